#pragma once
// The one owner of the record: a SQLite file (Qt SQL) holding the children's profiles,
// their settings and every try they made. Windows never see SQL: they ask the store for
// values and tell it what happened. Each event is one short transaction, so a game killed
// at any moment loses at most the puzzle in progress.

#include "record/clock.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

namespace record {

// The schema this program writes; older stores are brought up to it when opened.
constexpr int kSchemaVersion = 2;

struct Child {
    qint64 id = 0;
    QString name;
    QImage photo; // at most kPhotoSide on its longer side
};

// How a try ended. The numbers are stored: never renumber.
enum class TryEnd {
    Solved = 1,
    Skipped = 2, // "p o m i ń"
    NextPicture = 3, // left unsolved for the next picture (the workshop, a folder change)
    Closed = 4, // the game was closed
    ChildChanged = 5, // the chooser was called back
};

// A help the child used during a try. The numbers are stored: never renumber.
enum class Hint {
    WordSaid = 1, // the spoken hint
    WordShown = 2, // the written hint
    Prompt = 3, // a step of the teaching prompts, with its step number
};

// What a try is about, given when it begins.
struct Puzzle {
    QString word;
    QString pictureFile; // the file name within the folder
    QString folder;
    int tileMode = 0; // letters, digraphs or syllables, as the settings number them
};

struct WrongBand {
    qint64 atMs = 0;
    QString read;
};

struct HintUse {
    Hint kind = Hint::WordSaid;
    qint64 atMs = 0;
    int promptStep = -1; // -1 where the hint is not a prompt
};

// One try as stored, for reports and tests.
struct TryRecord {
    qint64 id = 0;
    qint64 childId = 0;
    Puzzle puzzle;
    qint64 beganMs = 0;
    std::optional<qint64> endedMs; // none while in progress (or when the game was killed)
    std::optional<TryEnd> end;
    std::optional<bool> rightAtFirstFullBand; // none until the band was first full
    int tilesMoved = 0;
    QList<WrongBand> wrongBands;
    QList<HintUse> hints;
};

// Why a store could not be opened.
enum class OpenFailure {
    None,
    Unwritable, // the data folder cannot be made or written (read-only, no permission)
    NotADatabase, // the file is something else, or damaged
    Newer, // written by a newer version of the game
    InUse, // another copy of the game holds it
    Other,
};

class RecordStore {
public:
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The file under the user's data folder (QStandardPaths::AppDataLocation).
    static QString defaultPath();
    // Opens (creating it and its folder when missing) and brings the schema up to date.
    // Null on failure, with the reason in `failure` and a Polish sentence in `message`.
    // `schemaUpTo` stops at an earlier version (how the fixtures of earlier versions are
    // made).
    static std::unique_ptr<RecordStore> open(const QString& path, const Clock& clock,
        OpenFailure* failure = nullptr, QString* message = nullptr,
        int schemaUpTo = kSchemaVersion);
    // The Polish sentence for a failure to open `path`.
    static QString failureText(OpenFailure failure, const QString& path);
    // Removes a store that is not open, with its log and lock: the computer is again one
    // with no profile. False when a file stays.
    static bool removeFiles(const QString& path);
    // The schema version of a store file without changing it (0 for a new file, -1 when it
    // cannot be read).
    static int versionOf(const QString& path);

    QString path() const { return m_path; }
    int schemaVersion() const;
    // The last error of a write, in Polish; empty after a success.
    QString lastError() const { return m_lastError; }

    // ---- children
    QList<Child> children() const;
    std::optional<Child> child(qint64 id) const;
    int childCount() const;
    // The name is checked (record::checkChildName); refused with a message in lastError().
    std::optional<qint64> addChild(const QString& name, const QImage& photo);
    bool renameChild(qint64 id, const QString& name);
    bool setPhoto(qint64 id, const QImage& photo);
    // Every row of the child and the photo go; the freed pages are overwritten and the file
    // rewritten, so that the name is not left anywhere in it.
    bool removeChild(qint64 id);

    // ---- settings: the settings window's state, opaque to the store
    QByteArray settingsOf(qint64 childId) const;
    bool saveSettings(qint64 childId, const QByteArray& state);

    // ---- tries; each call is one transaction
    std::optional<qint64> beginTry(qint64 childId, const Puzzle& puzzle);
    bool bandWrong(qint64 tryId, const QString& read);
    bool bandRight(qint64 tryId);
    bool tileMoved(qint64 tryId);
    bool hintUsed(qint64 tryId, Hint kind, int promptStep = -1);
    bool endTry(qint64 tryId, TryEnd end);
    QList<TryRecord> triesOf(qint64 childId) const;
    int tryCount() const;

    // SQLite's own check of the whole file: true when it finds nothing wrong.
    bool integrityOk() const;

private:
    RecordStore(QString path, QString connection, const Clock& clock);
    bool fail(const QString& what);

    QString m_path;
    QString m_connection;
    const Clock& m_clock;
    std::unique_ptr<QLockFile> m_lock;
    QString m_lastError;
};

} // namespace record
