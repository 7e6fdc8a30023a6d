#include "record/report_rows.h"

#include "record/record_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace record {

namespace {

QString readFailed(const QString& path)
{
    return QCoreApplication::translate("record", "Nie można odczytać postępów dzieci z pliku „%1”.")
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
    // One pass over the tries: the counts come from the indexes by try, not from a query
    // per try (a class's two years are 100,000 of them).
    if (!q.exec(QStringLiteral(
            "SELECT t.child_id, t.word, t.began, t.ended, t.outcome, t.right_first,"
            " (SELECT count(*) FROM wrong_bands w WHERE w.try_id = t.id),"
            " (SELECT count(*) FROM hints h WHERE h.try_id = t.id AND h.kind IN (1, 2)),"
            " (SELECT max(h.prompt_step) FROM hints h WHERE h.try_id = t.id AND h.kind = 3)"
            " FROM tries t ORDER BY t.child_id, t.id")))
        return false;
    while (q.next()) {
        TrySummary t;
        t.childId = q.value(0).toLongLong();
        t.word = q.value(1).toString();
        t.beganMs = q.value(2).toLongLong();
        if (!q.value(3).isNull())
            t.endedMs = q.value(3).toLongLong();
        t.end = q.value(4).isNull() ? 0 : q.value(4).toInt();
        if (!q.value(5).isNull())
            t.rightAtFirstFullBand = q.value(5).toInt() == 1;
        t.wrongBands = q.value(6).toInt();
        t.hints = q.value(7).toInt();
        t.highestPrompt = q.value(8).isNull() ? -1 : q.value(8).toInt();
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
    static std::atomic<int> counter {0};
    const QString connection = QStringLiteral("klocko-report-%1").arg(++counter);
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
            ReportSource source;
            if (known && db.transaction()) {
                // One snapshot: the game may write a try meanwhile.
                if (readInto(db, source))
                    result = std::move(source);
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
