#include "record/schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace record::schema {

namespace {

bool run(QSqlDatabase& db, const QStringList& statements, QString* error)
{
    QSqlQuery q(db);
    for (const QString& s : statements)
        if (!q.exec(s)) {
            *error = q.lastError().text();
            return false;
        }
    return true;
}

// 1: who plays. A child's photo is kept small (the chooser's size) inside the store, so
// that removing the child removes it with the rows. The settings are the settings
// window's state as one value: the store need not know the options.
bool toVersion1(QSqlDatabase& db, QString* error)
{
    return run(db,
        {QStringLiteral("CREATE TABLE children ("
                        " id INTEGER PRIMARY KEY,"
                        " name TEXT NOT NULL CHECK (length(name) BETWEEN 1 AND 200),"
                        " photo BLOB NOT NULL,"
                        " created INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE child_settings ("
                           " child_id INTEGER PRIMARY KEY"
                           "  REFERENCES children(id) ON DELETE CASCADE,"
                           " state BLOB NOT NULL,"
                           " saved INTEGER NOT NULL)")},
        error);
}

// 2: what each child did. A try is one puzzle from its deal to its end; its wrong bands and
// the hints used hang off it, so a child's removal cascades through all of them. `outcome`
// and `ended` stay empty while the try is in progress: a row left so is a puzzle the game
// was killed in. `prompt_step` is the step of the teaching prompts where the hint is one.
bool toVersion2(QSqlDatabase& db, QString* error)
{
    return run(db,
        {QStringLiteral("CREATE TABLE tries ("
                        " id INTEGER PRIMARY KEY,"
                        " child_id INTEGER NOT NULL REFERENCES children(id) ON DELETE CASCADE,"
                        " word TEXT NOT NULL,"
                        " picture TEXT NOT NULL,"
                        " folder TEXT NOT NULL,"
                        " tile_mode INTEGER NOT NULL,"
                        " began INTEGER NOT NULL,"
                        " ended INTEGER,"
                        " outcome INTEGER CHECK (outcome BETWEEN 1 AND 5),"
                        " right_first INTEGER CHECK (right_first IN (0, 1)),"
                        " tiles_moved INTEGER NOT NULL DEFAULT 0)"),
            QStringLiteral("CREATE INDEX tries_by_child ON tries(child_id, began)"),
            QStringLiteral("CREATE TABLE wrong_bands ("
                           " id INTEGER PRIMARY KEY,"
                           " try_id INTEGER NOT NULL REFERENCES tries(id) ON DELETE CASCADE,"
                           " at INTEGER NOT NULL,"
                           " read TEXT NOT NULL)"),
            QStringLiteral("CREATE INDEX wrong_bands_by_try ON wrong_bands(try_id)"),
            QStringLiteral("CREATE TABLE hints ("
                           " id INTEGER PRIMARY KEY,"
                           " try_id INTEGER NOT NULL REFERENCES tries(id) ON DELETE CASCADE,"
                           " at INTEGER NOT NULL,"
                           " kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 3),"
                           " prompt_step INTEGER)"),
            QStringLiteral("CREATE INDEX hints_by_try ON hints(try_id)")},
        error);
}

using Step = bool (*)(QSqlDatabase&, QString*);
// steps[n] brings version n to n + 1.
constexpr Step steps[] = {toVersion1, toVersion2};

} // namespace

int versionOf(QSqlDatabase& db, bool* ok)
{
    QSqlQuery q(db);
    *ok = q.exec(QStringLiteral("PRAGMA user_version")) && q.next();
    return *ok ? q.value(0).toInt() : -1;
}

bool migrate(QSqlDatabase& db, int target, QString* error)
{
    bool ok = false;
    int version = versionOf(db, &ok);
    if (!ok) {
        *error = db.lastError().text();
        return false;
    }
    constexpr int known = int(std::size(steps));
    if (target > known)
        target = known;
    while (version < target) {
        if (!db.transaction()) {
            *error = db.lastError().text();
            return false;
        }
        QSqlQuery q(db);
        if (!steps[version](db, error)
            || !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1))) {
            if (error->isEmpty())
                *error = q.lastError().text();
            db.rollback();
            return false;
        }
        if (!db.commit()) {
            *error = db.lastError().text();
            db.rollback();
            return false;
        }
        ++version;
    }
    return true;
}

} // namespace record::schema
