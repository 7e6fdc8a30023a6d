#include "record/record_store.h"

#include "record/child_rules.h"
#include "record/schema.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace record {

namespace {

// Qt keeps connections in one table for the whole process, and adding a name again replaces the
// earlier connection. The atomic counter gives two stores different names even when they are
// opened from different threads.
QString newConnectionName()
{
    static std::atomic<int> counter {0};
    return QStringLiteral("klocko-record-%1").arg(++counter);
}

// Removes a connection once its last handle is gone (Qt warns otherwise).
void dropConnection(const QString& name)
{
    {
        // The false keeps the lookup from opening a closed connection just to close it. The block
        // ends this handle before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Applies the size limit here as well, so the stored photo is small whoever passed it: 1024x512 is
// kept as 256x128. PNG loses nothing, so a photo read back and saved again does not get worse.
// Callers turn a null photo away first.
QByteArray photoBytes(const QImage& photo)
{
    const QSize size = keptPhotoSize(photo.size());
    const QImage kept = size == photo.size()
        ? photo
        : photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    kept.save(&buffer, "PNG");
    return bytes;
}

// Bytes that do not decode as PNG give a null image, so a child with an unreadable photo is still
// listed.
QImage photoOf(const QByteArray& bytes)
{
    QImage image;
    image.loadFromData(bytes, "PNG");
    return image;
}

// A text column's value: an empty text is stored as empty, not as NULL (Qt binds a null
// QString as NULL).
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

bool pragma(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery q(db);
    return q.exec(statement);
}

} // namespace

// Clock is abstract, so the store refers to the caller's clock, which must outlive it. Nothing is
// opened here: open() adds the connection under this name afterwards.
RecordStore::RecordStore(QString path, QString connection, const Clock& clock)
    : m_path(std::move(path))
    , m_connection(std::move(connection))
    , m_clock(clock)
{ }

RecordStore::~RecordStore()
{
    // The connection closes before the lock is released: closing can still move the log into the
    // file, and a second copy must not start meanwhile. A refused open() also cleans up through
    // here once the store object exists.
    dropConnection(m_connection);
    if (m_lock)
        m_lock->unlock();
}

QString RecordStore::defaultPath()
{
    // Qt builds this folder from the application's and organisation's names, so they must be set
    // before the call; changing them later would point the game at a different, empty record.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("dzieci.sqlite"));
}

QString RecordStore::failureText(OpenFailure failure, const QString& path)
{
    // Each reason keeps its %1 until the end, where the path is filled in and the sentence about
    // playing as a guest is added. None returns before that.
    const QString where = QDir::toNativeSeparators(path);
    QString why;
    switch (failure) {
    case OpenFailure::None:
        return {};
    case OpenFailure::Unwritable:
        why = QCoreApplication::translate("RecordStore",
            "Nie można zapisywać w katalogu, w którym gra przechowuje profile dzieci i ich "
            "postępy („%1”): katalog jest tylko do odczytu, brak do niego uprawnień albo "
            "brak miejsca na dysku.");
        break;
    case OpenFailure::NotADatabase:
        why = QCoreApplication::translate("RecordStore",
            "Plik z profilami dzieci i ich postępami („%1”) jest uszkodzony albo nie jest "
            "plikiem tej gry. Gra niczego w nim nie zmieniła.");
        break;
    case OpenFailure::Newer:
        why = QCoreApplication::translate("RecordStore",
            "Plik z profilami dzieci i ich postępami („%1”) zapisała nowsza wersja gry. Ta "
            "wersja nie umie go odczytać i niczego w nim nie zmieniła; zainstaluj nowszą "
            "wersję gry.");
        break;
    case OpenFailure::InUse:
        why = QCoreApplication::translate("RecordStore",
            "Gra jest już uruchomiona i to ona zapisuje postępy dzieci („%1”). Zamknij "
            "drugie okno gry, aby grać jako wybrane dziecko.");
        break;
    case OpenFailure::Other:
        why = QCoreApplication::translate(
            "RecordStore", "Nie można otworzyć pliku z profilami dzieci i ich postępami („%1”).");
        break;
    }
    return why.arg(where) + QLatin1Char(' ')
        + QCoreApplication::translate(
            "RecordStore", "Teraz gra toczy się jako gość: nic nie zostanie zapisane.");
}

std::unique_ptr<RecordStore> RecordStore::open(
    const QString& path, const Clock& clock, OpenFailure* failure, QString* message, int schemaUpTo)
{
    OpenFailure dummyFailure = OpenFailure::None;
    QString dummyMessage;
    // Either pointer may be null; a local then takes its place, so the code below writes to both
    // without checking.
    if (!failure)
        failure = &dummyFailure;
    if (!message)
        message = &dummyMessage;
    *failure = OpenFailure::None;
    message->clear();
    auto refuse = [&](OpenFailure why) -> std::unique_ptr<RecordStore> {
        *failure = why;
        *message = failureText(why, path);
        return nullptr;
    };

    // Also remembers whether the file was there before SQLite had a chance to create it; the
    // failed db.open() below relies on that.
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return refuse(OpenFailure::Unwritable);
    // A FIFO or a folder under the store's name would block or fail inside SQLite.
    if (info.exists() && !info.isFile())
        return refuse(OpenFailure::NotADatabase);

    // One copy of the game at a time writes the record: a second copy is told so and plays
    // as the guest. A lock left by a copy that was killed is taken over (its process is
    // gone).
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // With the default limit of 30 seconds, the lock of a game that has run longer would count as
    // stale and a second copy could take it. Zero turns the age test off, so a lock goes stale
    // only when its process is gone.
    lock->setStaleLockTime(0);
    // Does not wait. LockFailedError means another copy holds the lock; the other errors mean the
    // lock file itself could not be made, so the folder is the trouble.
    if (!lock->tryLock(0)) {
        return refuse(lock->error() == QLockFile::LockFailedError ? OpenFailure::InUse
                                                                  : OpenFailure::Unwritable);
    }

    const QString connection = newConnectionName();
    // Made before the connection is added, so that a refusal further down destroys it and thereby
    // drops the connection and the lock. The handles in the block below are declared later and so
    // are gone by then.
    std::unique_ptr<RecordStore> store(new RecordStore(path, connection, clock));
    store->m_lock = std::move(lock);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // Should two writers ever meet (the lock file removed by hand), the second waits
        // for the first rather than failing the write.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        // A file that was there but will not open is reported as no database; one that was missing
        // could not be created, so the folder is to blame.
        if (!db.open())
            return refuse(info.exists() ? OpenFailure::NotADatabase : OpenFailure::Unwritable);
        // SQLite opens a file without reading it, so foreign content first shows here, when the
        // version is read.
        bool ok = false;
        const int version = schema::versionOf(db, &ok);
        if (!ok)
            return refuse(OpenFailure::NotADatabase);
        if (version > kSchemaVersion)
            return refuse(OpenFailure::Newer);
        // The write-ahead log keeps every committed row through a kill and lets a
        // reader (a report) run beside the game's writes; a commit is then one append.
        // NORMAL synchronisation in that mode loses nothing when the process dies, only
        // possibly the last moments of play when the power does.
        QSqlQuery q(db);
        // SQLite answers with the mode now in force and may keep the old one without an error, so
        // the answer is compared as well as the result of exec.
        if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !q.next())
            return refuse(OpenFailure::Unwritable);
        if (q.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
            return refuse(OpenFailure::Unwritable);
        // Ends the statement, so that it is not still active when the migration changes the
        // tables.
        q.finish();
        // These settings belong to the connection, not the file, and must be made at each open.
        // Foreign keys are normally off in SQLite; without them removeChild would leave a child's
        // tries behind.
        if (!pragma(db, QStringLiteral("PRAGMA foreign_keys = ON"))
            || !pragma(db, QStringLiteral("PRAGMA synchronous = NORMAL"))
            // A removed child's rows are overwritten, not left in free pages.
            || !pragma(db, QStringLiteral("PRAGMA secure_delete = ON")))
            return refuse(OpenFailure::Other);
        QString error;
        // schemaUpTo can stop the migration at an earlier version; the minimum keeps it from
        // asking for one beyond kSchemaVersion.
        if (!schema::migrate(db, std::min(schemaUpTo, kSchemaVersion), &error)) {
            // Only text comes back from the migration, so the cause is found by SQLite's wording,
            // such as "database or disk is full" or "attempt to write a readonly database".
            const bool full = error.contains(QLatin1String("full"), Qt::CaseInsensitive)
                || error.contains(QLatin1String("readonly"), Qt::CaseInsensitive)
                || error.contains(QLatin1String("read-only"), Qt::CaseInsensitive);
            return refuse(full ? OpenFailure::Unwritable : OpenFailure::NotADatabase);
        }
    }
    return store;
}

bool RecordStore::removeFiles(const QString& path)
{
    // A file that is not there counts as removed, and one that cannot be removed does not stop the
    // others. Close the store first: SQLite must not lose its files while it uses them.
    bool all = true;
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"),
             QStringLiteral(""), QStringLiteral(".lock")}) {
        const QString file = path + suffix;
        if (QFileInfo::exists(file) && !QFile::remove(file))
            all = false;
    }
    return all;
}

int RecordStore::versionOf(const QString& path)
{
    // 0 means nothing is there; -1 means a folder or other special file, or a file that would not
    // open.
    if (!QFileInfo(path).isFile())
        return QFileInfo::exists(path) ? -1 : 0;
    const QString connection = newConnectionName();
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            bool ok = false;
            version = schema::versionOf(db, &ok);
        }
    }
    dropConnection(connection);
    return version;
}

int RecordStore::schemaVersion() const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    bool ok = false;
    return schema::versionOf(db, &ok);
}

// Picks the sentence by words in the driver's message: "database or disk is full" gives the one
// about disk space, "attempt to write a readonly database" the one about read-only files, and the
// rest name the file. It returns false so that a caller can report and leave in one statement.
bool RecordStore::fail(const QString& what)
{
    const QString lower = what.toLower();
    if (lower.contains(QLatin1String("full")))
        m_lastError = QCoreApplication::translate(
            "RecordStore", "Nie można zapisać postępów dziecka: brak miejsca na dysku.");
    else if (lower.contains(QLatin1String("readonly")) || lower.contains(QLatin1String("read-only"))
        || lower.contains(QLatin1String("read only")))
        m_lastError = QCoreApplication::translate("RecordStore",
            "Nie można zapisać postępów dziecka: plik albo katalog jest tylko do "
            "odczytu.");
    else
        m_lastError = QCoreApplication::translate(
            "RecordStore", "Nie można zapisać postępów dziecka: błąd zapisu pliku „%1”.")
                          .arg(QDir::toNativeSeparators(m_path));
    return false;
}

// ---------------------------------------------------------------- children

QList<Child> RecordStore::children() const
{
    // Sorted by id, so a rename does not move a child in the list. A failed query gives an empty
    // list, the same as a record without children.
    QList<Child> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT id, name, photo FROM children ORDER BY id")))
        return out;
    while (q.next())
        out.append(
            {q.value(0).toLongLong(), q.value(1).toString(), photoOf(q.value(2).toByteArray())});
    return out;
}

std::optional<Child> RecordStore::child(qint64 id) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT id, name, photo FROM children WHERE id = ?"));
    q.addBindValue(id);
    // An unknown id and a failed query both give nullopt.
    if (!q.exec() || !q.next())
        return std::nullopt;
    return Child {
        q.value(0).toLongLong(), q.value(1).toString(), photoOf(q.value(2).toByteArray())};
}

int RecordStore::childCount() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM children")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

std::optional<qint64> RecordStore::addChild(const QString& name, const QImage& photo)
{
    // The check cleans the name itself, and the insert stores cleanedName too, so the text that
    // was judged is the text that is kept.
    const NameVerdict verdict = checkChildName(name);
    if (verdict != NameVerdict::Acceptable) {
        m_lastError = nameVerdictText(verdict, name);
        return std::nullopt;
    }
    if (photo.isNull()) {
        m_lastError = QCoreApplication::translate(
            "RecordStore", "Wybierz obrazek dziecka: zdjęcie z pliku albo jeden z rysunków.");
        return std::nullopt;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT INTO children (name, photo, created) VALUES (?, ?, ?)"));
    q.addBindValue(cleanedName(name));
    q.addBindValue(photoBytes(photo));
    q.addBindValue(m_clock.nowMs());
    if (!q.exec()) {
        fail(q.lastError().text());
        return std::nullopt;
    }
    m_lastError.clear();
    return q.lastInsertId().toLongLong();
}

bool RecordStore::renameChild(qint64 id, const QString& name)
{
    const NameVerdict verdict = checkChildName(name);
    if (verdict != NameVerdict::Acceptable) {
        m_lastError = nameVerdictText(verdict, name);
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE children SET name = ? WHERE id = ?"));
    q.addBindValue(cleanedName(name));
    q.addBindValue(id);
    if (!q.exec())
        return fail(q.lastError().text());
    m_lastError.clear();
    // An unknown id is no SQL error: no row changes, and the result is false with m_lastError
    // empty. SQLite counts matched rows, so giving a child the same name again still returns true.
    return q.numRowsAffected() == 1;
}

bool RecordStore::setPhoto(qint64 id, const QImage& photo)
{
    // A null image has no PNG form to store. m_lastError is left as it was.
    if (photo.isNull())
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("UPDATE children SET photo = ? WHERE id = ?"));
    q.addBindValue(photoBytes(photo));
    q.addBindValue(id);
    if (!q.exec())
        return fail(q.lastError().text());
    m_lastError.clear();
    return q.numRowsAffected() == 1;
}

bool RecordStore::removeChild(qint64 id)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    {
        // The block destroys this query before the clean-up, because VACUUM fails while another
        // statement is active on the connection.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM children WHERE id = ?"));
        q.addBindValue(id);
        // The settings, tries, wrong bands and hints follow through their foreign keys.
        if (!q.exec())
            return fail(q.lastError().text());
    }
    // secure_delete zeroed the rows in their pages; the rewrite also drops the pages the
    // log still held and the old copies in free space, so the name is nowhere in the file.
    for (const QString& statement : {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"),
             QStringLiteral("VACUUM"), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")}) {
        // A fresh query for each statement, for the same reason. In WAL mode VACUUM writes its new
        // copy through the log, hence the second checkpoint. The delete is already committed by
        // now, so false from here means the child is gone but the clean-up did not finish.
        QSqlQuery q(db);
        if (!q.exec(statement))
            return fail(q.lastError().text());
    }
    m_lastError.clear();
    return true;
}

// ---------------------------------------------------------------- settings

QByteArray RecordStore::settingsOf(qint64 childId) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT state FROM child_settings WHERE child_id = ?"));
    q.addBindValue(childId);
    // Empty bytes stand for no saved settings as well as for a failed query.
    if (!q.exec() || !q.next())
        return {};
    return q.value(0).toByteArray();
}

bool RecordStore::saveSettings(qint64 childId, const QByteArray& state)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // One row per child: "excluded" is the row that could not be inserted, so saving A and then B
    // leaves B with B's time. The clause needs child_id to be unique in the table.
    q.prepare(QStringLiteral("INSERT INTO child_settings (child_id, state, saved) VALUES (?, ?, ?)"
                             " ON CONFLICT(child_id) DO UPDATE SET state = excluded.state,"
                             " saved = excluded.saved"));
    q.addBindValue(childId);
    q.addBindValue(state);
    q.addBindValue(m_clock.nowMs());
    if (!q.exec())
        return fail(q.lastError().text());
    m_lastError.clear();
    return true;
}

// ---------------------------------------------------------------- tries

std::optional<qint64> RecordStore::beginTry(qint64 childId, const Puzzle& puzzle)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // outcome and right_first are not given here: endTry, bandRight and bandWrong write them only
    // while they are NULL.
    q.prepare(QStringLiteral("INSERT INTO tries (child_id, word, picture, folder, tile_mode, began)"
                             " VALUES (?, ?, ?, ?, ?, ?)"));
    q.addBindValue(childId);
    q.addBindValue(text(puzzle.word));
    q.addBindValue(text(puzzle.pictureFile));
    q.addBindValue(text(puzzle.folder));
    q.addBindValue(puzzle.tileMode);
    q.addBindValue(m_clock.nowMs());
    if (!q.exec()) {
        fail(q.lastError().text());
        return std::nullopt;
    }
    m_lastError.clear();
    // This id is what the other recording methods take as tryId.
    return q.lastInsertId().toLongLong();
}

bool RecordStore::bandWrong(qint64 tryId, const QString& read)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The wrong band and the verdict on the first band are stored together or not at all.
    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO wrong_bands (try_id, at, read) VALUES (?, ?, ?)"));
    q.addBindValue(tryId);
    q.addBindValue(m_clock.nowMs());
    q.addBindValue(text(read));
    bool ok = q.exec();
    if (ok) {
        // Only the first full band decides. Wrong and then right leaves right_first at 0; if the
        // first was right, a later wrong band adds its row but the 1 stays.
        q.prepare(QStringLiteral(
            "UPDATE tries SET right_first = 0 WHERE id = ? AND right_first IS NULL"));
        q.addBindValue(tryId);
        ok = q.exec();
    }
    if (!ok || !db.commit()) {
        // Read before the rollback, which could replace the error. If both statements worked, it
        // was the commit that failed, and its error is on the connection, not the query.
        const QString error = ok ? db.lastError().text() : q.lastError().text();
        db.rollback();
        return fail(error);
    }
    m_lastError.clear();
    return true;
}

bool RecordStore::bandRight(qint64 tryId)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(
        QStringLiteral("UPDATE tries SET right_first = 1 WHERE id = ? AND right_first IS NULL"));
    q.addBindValue(tryId);
    if (!q.exec())
        return fail(q.lastError().text());
    m_lastError.clear();
    // Also true when no row changed because an earlier band had already decided.
    return true;
}

bool RecordStore::tileMoved(qint64 tryId)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // Adding inside SQL needs no read first, so the count cannot be based on an old value. An
    // unknown id changes nothing and still returns true.
    q.prepare(QStringLiteral("UPDATE tries SET tiles_moved = tiles_moved + 1 WHERE id = ?"));
    q.addBindValue(tryId);
    if (!q.exec())
        return fail(q.lastError().text());
    m_lastError.clear();
    return true;
}

bool RecordStore::hintUsed(qint64 tryId, Hint kind, int promptStep)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(
        QStringLiteral("INSERT INTO hints (try_id, at, kind, prompt_step) VALUES (?, ?, ?, ?)"));
    q.addBindValue(tryId);
    q.addBindValue(m_clock.nowMs());
    // Stored as the enum's number and cast back in triesOf, so renumbering Hint would change the
    // meaning of rows already saved.
    q.addBindValue(int(kind));
    // A negative step means none and is stored as NULL, which triesOf turns back into -1. Step 0
    // is a real step and stays 0.
    q.addBindValue(promptStep >= 0 ? QVariant(promptStep) : QVariant(QMetaType::fromType<int>()));
    if (!q.exec())
        return fail(q.lastError().text());
    m_lastError.clear();
    return true;
}

bool RecordStore::endTry(qint64 tryId, TryEnd end)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // A try ends once: a second end (a close after a skip) keeps the first.
    q.prepare(
        QStringLiteral("UPDATE tries SET ended = ?, outcome = ? WHERE id = ? AND outcome IS NULL"));
    q.addBindValue(m_clock.nowMs());
    // Stored as a number like the hint kind, so TryEnd must keep its values too.
    q.addBindValue(int(end));
    q.addBindValue(tryId);
    if (!q.exec())
        return fail(q.lastError().text());
    m_lastError.clear();
    return true;
}

QList<TryRecord> RecordStore::triesOf(qint64 childId) const
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QList<TryRecord> out;
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT id, word, picture, folder, tile_mode, began, ended, outcome,"
                       " right_first, tiles_moved FROM tries WHERE child_id = ? ORDER BY id"));
    q.addBindValue(childId);
    if (!q.exec())
        return out;
    // The tries are read in full first; their bands and hints follow in two queries per try, so 10
    // tries take 21 queries.
    while (q.next()) {
        TryRecord t;
        t.id = q.value(0).toLongLong();
        t.childId = childId;
        t.puzzle = {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toInt()};
        t.beganMs = q.value(5).toLongLong();
        // NULL in ended, outcome or right_first leaves the field at its default, so a try that was
        // cut off can be told from one that ended, and an undecided first band from a wrong one.
        if (!q.value(6).isNull())
            t.endedMs = q.value(6).toLongLong();
        if (!q.value(7).isNull())
            t.end = TryEnd(q.value(7).toInt());
        if (!q.value(8).isNull())
            t.rightAtFirstFullBand = q.value(8).toInt() == 1;
        t.tilesMoved = q.value(9).toInt();
        out.append(t);
    }
    // A detail query that fails leaves that list empty or short; the try itself is still returned.
    for (TryRecord& t : out) {
        QSqlQuery w(db);
        w.prepare(QStringLiteral("SELECT at, read FROM wrong_bands WHERE try_id = ? ORDER BY id"));
        w.addBindValue(t.id);
        if (w.exec())
            while (w.next())
                t.wrongBands.append({w.value(0).toLongLong(), w.value(1).toString()});
        QSqlQuery h(db);
        h.prepare(
            QStringLiteral("SELECT kind, at, prompt_step FROM hints WHERE try_id = ? ORDER BY id"));
        h.addBindValue(t.id);
        if (h.exec())
            while (h.next())
                t.hints.append({Hint(h.value(0).toInt()), h.value(1).toLongLong(),
                    h.value(2).isNull() ? -1 : h.value(2).toInt()});
    }
    return out;
}

int RecordStore::tryCount() const
{
    // Counts the tries of all children together; 0 also when the query fails.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM tries")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

bool RecordStore::integrityOk() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next())
        return false;
    // A sound file gives a single row "ok"; otherwise there is a row for each problem, so a second
    // row counts as failure.
    const bool ok = q.value(0).toString() == QLatin1String("ok") && !q.next();
    q.finish();
    QSqlQuery fk(QSqlDatabase::database(m_connection, false));
    return ok && fk.exec(QStringLiteral("PRAGMA foreign_key_check")) && !fk.next();
}

} // namespace record
