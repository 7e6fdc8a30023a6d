/*
 * Reads a store's children and tries into plain rows over a read-only connection that lives for
 * one call. readReportSource checks the file and its schema version, then hands the open database
 * to readInto inside a transaction. readInto loads the counts into hashes keyed by try id before
 * it walks the tries, so the join happens in memory. The caller gets the complete result or none.
 */
#include "record/report_rows.h"

#include "record/record_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace record {

namespace {

QString readFailed(const QString& path)
{
    return QCoreApplication::translate(
        "ReportRows", "Nie można odczytać postępów dzieci z pliku „%1”.")
        .arg(QDir::toNativeSeparators(path));
}

bool readInto(QSqlDatabase& db, ReportSource& out)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, name FROM children ORDER BY id")))
        return false;
    while (q.next())
        out.children.append({q.value(0).toLongLong(), q.value(1).toString()});
    q.finish();
    // The counts per try come from one grouped pass over each table, not from a query per
    // try (a class's two years are 100,000 of them).
    QHash<qint64, int> wrong;
    if (!q.exec(QStringLiteral("SELECT try_id, count(*) FROM wrong_bands GROUP BY try_id")))
        return false;
    while (q.next())
        wrong.insert(q.value(0).toLongLong(), q.value(1).toInt());
    q.finish();
    // The defaults stand for a try with no row in hints, since helps.value() returns them for an
    // unknown id.
    struct Helps {
        int hints = 0;
        int highestPrompt = -1;
    };
    QHash<qint64, Helps> helps;
    // A comparison is 1 or 0 in SQLite, so the sum counts the hints of kinds 1 and 2. The CASE
    // gives NULL for these and max skips NULLs: kinds 1, 3 (step 2) and 3 (step 4) give 1 and 4,
    // while a try without prompts gives NULL, stored as -1.
    if (!q.exec(QStringLiteral("SELECT try_id, sum(kind IN (1, 2)),"
                               " max(CASE WHEN kind = 3 THEN prompt_step END)"
                               " FROM hints GROUP BY try_id")))
        return false;
    while (q.next())
        helps.insert(q.value(0).toLongLong(),
            {q.value(1).toInt(), q.value(2).isNull() ? -1 : q.value(2).toInt()});
    q.finish();
    if (!q.exec(QStringLiteral("SELECT id, child_id, word, began, ended, outcome, right_first"
                               " FROM tries ORDER BY child_id, id")))
        return false;
    out.tries.reserve(q.size() > 0 ? q.size() : 0);
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        TrySummary t;
        t.childId = q.value(1).toLongLong();
        t.word = q.value(2).toString();
        t.beganMs = q.value(3).toLongLong();
        // NULL must be tested first: toLongLong() would turn it into 0, a real time, and a try in
        // progress would look ended.
        if (!q.value(4).isNull())
            t.endedMs = q.value(4).toLongLong();
        t.end = q.value(5).isNull() ? 0 : q.value(5).toInt();
        if (!q.value(6).isNull())
            t.rightAtFirstFullBand = q.value(6).toInt() == 1;
        t.wrongBands = wrong.value(id);
        const Helps h = helps.value(id);
        t.hints = h.hints;
        t.highestPrompt = h.highestPrompt;
        out.tries.append(t);
    }
    return true;
}

} // namespace

std::optional<ReportSource> readReportSource(const QString& path, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = readFailed(path);
        return std::nullopt;
    }
    // Qt connection names are shared by the whole process, so the atomic counter keeps calls on
    // different threads from replacing each other's connection.
    static std::atomic<int> counter {0};
    const QString connection = QStringLiteral("klocko-report-%1").arg(++counter);
    // The inner block destroys db and its queries before removeDatabase, which needs the
    // connection to be out of use.
    std::optional<ReportSource> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery v(db);
            // A store of a newer game may have moved the columns this reads.
            const bool known = v.exec(QStringLiteral("PRAGMA user_version")) && v.next()
                && v.value(0).toInt() >= 2 && v.value(0).toInt() <= kSchemaVersion;
            v.finish();
            // Filled apart from result, so that a query failing halfway leaves no partial rows to
            // return.
            ReportSource source;
            if (known && db.transaction()) {
                // One snapshot: the game may write a try meanwhile.
                if (readInto(db, source))
                    result = std::move(source);
                // Nothing was written; the rollback just ends the snapshot, after success and
                // failure alike.
                db.rollback();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!result && error)
        *error = readFailed(path);
    return result;
}

} // namespace record
