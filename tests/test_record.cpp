// The children's record on temporary stores: the name and photo rules, migrations from the
// fixture of every earlier version, the life of a try, removal down to the file's bytes,
// stores that cannot be used, and a writer killed in the middle of its writes.

#include "record/child_photo.h"
#include "record/child_rules.h"
#include "record/record_store.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace record;

// One executable plays three roles, which main picks from the arguments: the Qt Test run, a writer
// process that the kill test starts and kills, and the maker of the version 1 fixture. The tests
// share one temporary folder and one settable clock, so each works under its own file names, and
// tryLife sets the clock back before comparing times. Several tests write through a RecordStore,
// drop it and open the file again, so that what they compare has come from the disk. These first
// declarations let the two enums travel through the data tables.
Q_DECLARE_METATYPE(record::NameVerdict)
Q_DECLARE_METATYPE(record::OpenFailure)

namespace {

// One flat colour, so that a pixel can be compared exactly after scaling and storing, as the
// migration test does with red.
QImage colourPhoto(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Every byte of the store: the file and its write-ahead log.
QByteArray storeBytes(const QString& path)
{
    QByteArray all;
    // A committed row may still be only in the log until SQLite copies it into the main file, so a
    // search of the main file alone could miss it. A file that does not open is skipped, since the
    // log need not exist.
    for (const QString& p : {path, path + QStringLiteral("-wal")}) {
        QFile f(p);
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

// Gives an empty array both for an empty file and for one that cannot be opened; unusableStores
// therefore compares only when it had bytes to begin with.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder nobody may write in, not even root (whom permissions do not stop): as root the
// folder is made immutable. Undone by the destructor.
class ReadOnlyFolder {
public:
    // Either way of locking can fail, the flag for instance on a file system that has no such
    // attribute, so the caller must check ok() before relying on the folder.
    explicit ReadOnlyFolder(const QString& path)
        : m_path(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            m_ok = ::chmod(m_path.constData(), 0555) == 0;
            return;
        }
        m_immutable = setFlag(true);
        m_ok = m_immutable;
    }
    // Must run before the temporary folder is deleted, because entries of a locked folder cannot
    // be removed.
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            setFlag(false);
        else
            ::chmod(m_path.constData(), 0755);
    }
    bool ok() const { return m_ok; }

private:
    // Reads the present flags, changes the one bit and writes them all back, so that the folder's
    // other attributes survive. False if the opening, the reading or the writing fails.
    bool setFlag(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        // An int, because that is what the kernel reads and writes for these two requests,
        // although their macros are declared with long.
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QByteArray m_path;
    bool m_ok = false;
    // True only if the flag was really set here; it tells the destructor which of the two changes
    // to undo.
    bool m_immutable = false;
};

// Lies in the source tree. The migration test opens a copy, since opening the fixture itself at
// the current version would migrate it.
const char* const kFixtureV1 = KLOCKO_SOURCE_DIR "/tests/record/record-v1.sqlite";

// The writer of the kill test: plays tries for child 1 for ever, and tells the test each
// try it has finished, only once its last write is committed.
int runWriter(const char* path)
{
    // Every run starts from the same time, so tries of different runs can carry equal times; the
    // kill test tells them apart by id alone.
    SettableClock clock(1'000'000);
    OpenFailure failure = OpenFailure::None;
    QString message;
    auto store = RecordStore::open(QString::fromLocal8Bit(path), clock, &failure, &message);
    if (!store) {
        // The kill test quotes this text when the writer stops by itself. Exit code 2 means the
        // store did not open, 3 that a write was refused; the loop has no other way out.
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return 2;
    }
    for (int i = 0;; ++i) {
        clock.advance(1000);
        const std::optional<qint64> id = store->beginTry(
            1, {QStringLiteral("żaba"), QStringLiteral("żaba.jpg"), QStringLiteral("/z"), i % 3});
        // Each try gets the same calls: one move, one wrong band, one hint, the right band, then
        // the end. killedWriterLosesNoFinishedTry checks exactly these counts, so a change here
        // needs one there.
        if (!id || !store->tileMoved(*id) || !store->bandWrong(*id, QStringLiteral("abaż"))
            || !store->hintUsed(*id, Hint::WordSaid) || !store->bandRight(*id)
            || !store->endTry(*id, TryEnd::Solved))
            return 3;
        // Must stay after endTry: an id printed earlier could name a try whose end was never
        // committed, and the test would count it as lost.
        std::printf("%lld\n", static_cast<long long>(*id));
        // Output to a pipe is buffered in full, so without the flush the ids would wait in memory,
        // the test would wait for them, and SIGKILL would destroy them.
        std::fflush(stdout);
    }
}

// Writes the fixture of version 1 (tests/record/record-v1.sqlite), through the store at
// that version: `test_record --make-fixture-v1 PATH`.
int makeFixtureV1(const char* path)
{
    // A fixed time, so that whatever the store takes from the clock does not depend on the day the
    // fixture is made.
    SettableClock clock(1'600'000'000'000);
    // Without this, a second run would add the two children to the store the first run left.
    QFile::remove(QString::fromLocal8Bit(path));
    // The last argument holds the store at schema version 1 instead of the current one; the next
    // line makes sure that it did.
    auto store = RecordStore::open(QString::fromLocal8Bit(path), clock, nullptr, nullptr, 1);
    if (!store || store->schemaVersion() != 1)
        return 2;
    // The names, photos and settings written here are what migratesFromEveryEarlierVersion
    // expects. The 400 x 300 photo is larger than the kept size and comes back 192 high; the 50 x
    // 50 one is small enough to stay as it is.
    const std::optional<qint64> ola
        = store->addChild(QStringLiteral("Ola"), colourPhoto(400, 300, Qt::red));
    const std::optional<qint64> jas
        = store->addChild(QString::fromUtf8("Jaś"), colourPhoto(50, 50, Qt::blue));
    if (!ola || !jas || !store->saveSettings(*jas, "stan ustawień Jasia"))
        return 3;
    return 0;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row. A failed check returns from that slot at once, so
// clean-up has to be left to destructors.
class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void nameRules_data();
    void nameRules();
    void photoIsKeptAtTheChoosersSize();
    void photoFromFile_data();
    void photoFromFile();
    void migratesFromEveryEarlierVersion_data();
    void migratesFromEveryEarlierVersion();
    void tryLife_data();
    void tryLife();
    void childSettingsAreTheChilds();
    void removalErasesTheChildFromTheFile();
    void unusableStores_data();
    void unusableStores();
    void secondCopyIsToldAndLosesNothing();
    void killedWriterLosesNoFinishedTry();

private:
    // Shared by all tests and rows and deleted with this object, so files of one row are still
    // there for the next.
    QTemporaryDir m_dir;
    // An open store goes on reading this clock, as tryLife shows by advancing it between calls, so
    // it must outlive the stores. It carries its time over from one row to the next.
    SettableClock m_clock {1'700'000'000'000};
};

// ---------------------------------------------------------------- rules

void RecordTest::nameRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NameVerdict>("verdict");
    // Compared only for acceptable names; in the other rows the value has no effect.
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "Ola" << NameVerdict::Acceptable << "Ola";
    QTest::newRow("blanks trimmed") << "  Staś \t" << NameVerdict::Acceptable << "Staś";
    QTest::newRow("empty") << "" << NameVerdict::Empty << "";
    QTest::newRow("only blanks") << "   " << NameVerdict::Empty << "";
    // The longest name allowed: 30 letters pass, and the row below with 31 is the first to be
    // refused.
    QTest::newRow("30 letters") << QString(30, QChar(0x017C)) << NameVerdict::Acceptable
                                << QString(30, QChar(0x017C));
    QTest::newRow("31 letters") << QString(31, u'a') << NameVerdict::TooLong << QString(31, u'a');
    // 30 letters with combining accents are 60 UTF-16 units but 30 letters.
    QTest::newRow("decomposed accents")
        << QString(30, u'z').replace(QStringLiteral("z"), QStringLiteral("z\u0307"))
        << NameVerdict::Acceptable << QString(30, QChar(0x017C));
    // An emoji is one letter though it takes two UTF-16 units.
    QTest::newRow("emoji") << QString::fromUtf8("Zosia 🦊") << NameVerdict::Acceptable
                           << QString::fromUtf8("Zosia 🦊");
    QTest::newRow("other alphabet") << QString::fromUtf8("Мирослава") << NameVerdict::Acceptable
                                    << QString::fromUtf8("Мирослава");
    QTest::newRow("line break") << "Ola\nKasia" << NameVerdict::ForbiddenCharacter << "";
    // U+200E draws nothing, so a name holding it would look the same as one without it.
    QTest::newRow("invisible mark")
        << QString::fromUtf8("Ola\u200E") << NameVerdict::ForbiddenCharacter << "";
}

void RecordTest::nameRules()
{
    QFETCH(QString, typed);
    QFETCH(NameVerdict, verdict);
    QFETCH(QString, kept);
    QCOMPARE(checkChildName(typed), verdict);
    // The explanation is empty exactly when the name is accepted, so a caller may use either to
    // tell.
    QCOMPARE(nameVerdictText(verdict, typed).isEmpty(), verdict == NameVerdict::Acceptable);
    // Cleaning composes letters as well as trimming: in the decomposed row, each z followed by
    // U+0307 must come back as the single character U+017C.
    if (verdict == NameVerdict::Acceptable)
        QCOMPARE(cleanedName(typed), kept);
    // The text tells how long the typed name is, here 31, and not only that it is too long.
    if (verdict == NameVerdict::TooLong)
        QVERIFY(nameVerdictText(verdict, typed).contains(QStringLiteral("31")));
}

void RecordTest::photoIsKeptAtTheChoosersSize()
{
    // The longer side shrinks to kPhotoSide and the other keeps the proportion: 4000 x 3000
    // becomes 256 x 192. For 1 x 20000 the width would come to about 0.01, so it is held at 1. A
    // size with a zero side gives the default, invalid QSize.
    const struct {
        QSize in, out;
    } cases[] = {
        {{10000, 10000}, {kPhotoSide, kPhotoSide}},
        {{4000, 3000}, {kPhotoSide, 192}},
        {{3000, 4000}, {192, kPhotoSide}},
        {{100, 50}, {100, 50}}, // never enlarged
        {{1, 20000}, {1, kPhotoSide}},
        {{0, 10}, {}},
    };
    for (const auto& c : cases)
        QCOMPARE(keptPhotoSize(c.in), c.out);
}

void RecordTest::photoFromFile_data()
{
    // Chooses what photoFromFile puts on the disk and also names the file, so the rows do not
    // meet.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");
    QTest::newRow("large photo") << "large" << true;
    QTest::newRow("text named jpg") << "text" << false;
    // Opening a fifo for reading normally waits until somebody writes to it, so a reader that did
    // not turn it away first would hang here.
    QTest::newRow("fifo named jpg") << "fifo" << false;
    QTest::newRow("missing") << "missing" << false;
    // A file declaring 100 megapixels with almost no data: read at the kept size or refused,
    // never decoded whole.
    QTest::newRow("100 MP declared") << "huge" << true;
}

void RecordTest::photoFromFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);
    const QString path = m_dir.filePath(kind + QStringLiteral(".jpg"));
    if (kind == QLatin1String("large")) {
        // 1600 x 1200 is 4:3, which gives the height of 192 checked below.
        QVERIFY(colourPhoto(1600, 1200, Qt::darkGreen).save(path, "JPEG"));
    } else if (kind == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("to nie jest obrazek\n");
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("huge")) {
        // A real small JPEG whose frame header is rewritten to 10000 x 10000.
        QByteArray jpeg;
        {
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            colourPhoto(16, 16, Qt::blue).save(&b, "JPEG");
        }
        // FF C0 opens a baseline frame header. Two bytes of length and one of precision follow the
        // marker, so the height is at +5 and +6 and the width at +7 and +8, high byte first: 10000
        // is 0x2710, written as 0x27, 0x10.
        const qsizetype sof = jpeg.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        jpeg[sof + 5] = char(10000 >> 8);
        jpeg[sof + 6] = char(10000 & 0xFF);
        jpeg[sof + 7] = char(10000 >> 8);
        jpeg[sof + 8] = char(10000 & 0xFF);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
    }
    QString error;
    const QImage photo = readChildPhoto(path, &error);
    // The huge row is left out of both branches, since reading it small and refusing it are
    // equally right; only the two checks at the end bind it.
    if (readable && kind != QLatin1String("huge")) {
        QVERIFY2(!photo.isNull(), qPrintable(error));
        QCOMPARE(photo.size(), QSize(kPhotoSide, 192));
        QVERIFY(error.isEmpty());
    } else if (!readable) {
        QVERIFY(photo.isNull());
        // The message must name the file, whose name ends in .jpg in every row.
        QVERIFY(error.contains(QStringLiteral(".jpg")));
    }
    // Whatever is read is never kept whole.
    QVERIFY(photo.width() <= kPhotoSide && photo.height() <= kPhotoSide);
    // Exactly one of the two is given: a photo without an error, or an error with a null photo. A
    // null photo measures 0 x 0 and so passes the size check above.
    QCOMPARE(photo.isNull(), !error.isEmpty());
}

// ---------------------------------------------------------------- migration

void RecordTest::migratesFromEveryEarlierVersion_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("no store yet") << 0;
    QTest::newRow("version 1 (profiles only)") << 1;
}

void RecordTest::migratesFromEveryEarlierVersion()
{
    QFETCH(int, from);
    const QString path = m_dir.filePath(QStringLiteral("migrate-%1.sqlite").arg(from));
    // QFile::copy does not overwrite, so the path must be free.
    QFile::remove(path);
    if (from == 1) {
        QVERIFY(QFile::copy(QString::fromUtf8(kFixtureV1), path));
        // The copy takes over the fixture's permissions, and a read-only source tree would leave a
        // file that the store cannot write.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // Proves that the fixture is still at version 1; had it been migrated by mistake, the rest
        // would pass without migrating anything.
        QCOMPARE(RecordStore::versionOf(path), 1);
    }
    auto store = RecordStore::open(path, m_clock);
    QVERIFY(store);
    QCOMPARE(store->schemaVersion(), kSchemaVersion);
    QVERIFY(store->integrityOk());
    if (from == 1) {
        // What the first version held is all there.
        const QList<Child> kids = store->children();
        QCOMPARE(kids.size(), 2);
        QCOMPARE(kids[0].name, QString::fromUtf8("Ola"));
        QCOMPARE(kids[1].name, QString::fromUtf8("Jaś"));
        QCOMPARE(kids[0].photo.size(), QSize(kPhotoSide, 192));
        // An exact match, so the photo has to come through scaling, storage and migration with its
        // colour unchanged.
        QCOMPARE(kids[0].photo.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(store->settingsOf(kids[1].id), QByteArray("stan ustawień Jasia"));
    }
    // The latest version's tables work on the migrated store.
    std::optional<qint64> kid = store->addChild(QStringLiteral("Ada"), colourPhoto(8, 8, Qt::red));
    QVERIFY(kid);
    const std::optional<qint64> t = store->beginTry(*kid, {QStringLiteral("kot"), {}, {}, 0});
    QVERIFY(t);
    QVERIFY(store->hintUsed(*t, Hint::Prompt, 2));
    QVERIFY(store->endTry(*t, TryEnd::Solved));
    QCOMPARE(store->triesOf(*kid).size(), 1);
    // The old store has to go first. In the assignment below, open would run before the old store
    // is released and would find the file in use.
    store.reset();
    // Opened again, nothing is migrated twice.
    store = RecordStore::open(path, m_clock);
    QVERIFY(store);
    QCOMPARE(store->schemaVersion(), kSchemaVersion);
    // The one try begun above: neither lost nor doubled by the second opening.
    QCOMPARE(store->tryCount(), 1);
}

// ---------------------------------------------------------------- a try's life

namespace {
// One step of a try, as the game tells it to the store.
struct Step {
    char what; // m moved, w wrong band, r right band, s said, h shown, p prompt, e end
    // What the full band read; used by 'w' steps only.
    QString read = {};
    int value = 0; // the prompt's step, the end's kind
};
} // namespace

// The macro specialises a Qt template, so it has to stand outside the namespaces and after Step is
// complete.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(std::optional<TryEnd>)
Q_DECLARE_METATYPE(std::optional<bool>)

void RecordTest::tryLife_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<std::optional<TryEnd>>("end");
    // No value means that no band has been full yet, which is not the same as false. In the same
    // way, no value in the end column means the try is still in progress.
    QTest::addColumn<std::optional<bool>>("rightFirst");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QStringList>("wrong");
    QTest::addColumn<QList<int>>("hints"); // kind * 10 + prompt step (or 9 for none)

    // As int, because a Step has one number for both ends and prompt steps; tryLife casts it back.
    const int solved = int(TryEnd::Solved);
    QTest::newRow("right at once") << QList<Step> {{'m'}, {'m'}, {'m'}, {'r'}, {'e', {}, solved}}
                                   << std::optional(TryEnd::Solved) << std::optional(true) << 3
                                   << QStringList {} << QList<int> {};
    QTest::newRow("wrong, then right")
        << QList<Step> {{'m'}, {'w', QStringLiteral("otk")}, {'m'}, {'w', QStringLiteral("tko")},
               {'m'}, {'r'}, {'e', {}, solved}}
        << std::optional(TryEnd::Solved) << std::optional(false) << 3
        << QStringList {QStringLiteral("otk"), QStringLiteral("tko")} << QList<int> {};
    // 19 and 29 are the said and the shown word, which have no prompt step; 32 and 33 are the
    // prompt, kind 3, at steps 2 and 3. No band was filled, so the right-at-first answer stays
    // without a value.
    QTest::newRow("hints, then skipped")
        << QList<Step> {{'s'}, {'h'}, {'p', {}, 2}, {'p', {}, 3}, {'e', {}, int(TryEnd::Skipped)}}
        << std::optional(TryEnd::Skipped) << std::optional<bool>() << 0 << QStringList {}
        << QList<int> {19, 29, 32, 33};
    // A later end (the game closed after the child moved on) does not rewrite the first.
    QTest::newRow("ends once") << QList<Step> {{'m'}, {'e', {}, int(TryEnd::NextPicture)},
        {'e', {}, int(TryEnd::Closed)}}
                               << std::optional(TryEnd::NextPicture) << std::optional<bool>() << 1
                               << QStringList {} << QList<int> {};
    // One wrong band settles the answer as false, even though no right band ever follows.
    QTest::newRow("child changed mid-way")
        << QList<Step> {{'m'}, {'w', QStringLiteral("ab")}, {'e', {}, int(TryEnd::ChildChanged)}}
        << std::optional(TryEnd::ChildChanged) << std::optional(false) << 1
        << QStringList {QStringLiteral("ab")} << QList<int> {};
    // A right band after a wrong one does not make the first one right.
    QTest::newRow("in progress") << QList<Step> {{'w', QStringLiteral("x")}, {'r'}}
                                 << std::optional<TryEnd>() << std::optional(false) << 0
                                 << QStringList {QStringLiteral("x")} << QList<int> {};
}

void RecordTest::tryLife()
{
    QFETCH(QList<Step>, steps);
    QFETCH(std::optional<TryEnd>, end);
    QFETCH(std::optional<bool>, rightFirst);
    QFETCH(int, moved);
    QFETCH(QStringList, wrong);
    QFETCH(QList<int>, hints);

    // The row's tag is part of the file name, so each row starts with no store. A tag with a slash
    // in it would point into a folder that does not exist.
    const QString path = m_dir.filePath(
        QStringLiteral("life-%1.sqlite").arg(QString::fromLatin1(QTest::currentDataTag())));
    // Earlier rows have advanced the shared clock; setting it back lets the beginning be compared
    // with a fixed number.
    m_clock.set(1'700'000'000'000);
    auto store = RecordStore::open(path, m_clock);
    QVERIFY(store);
    const qint64 kid = *store->addChild(QStringLiteral("Ola"), colourPhoto(8, 8, Qt::red));
    const Puzzle puzzle {QString::fromUtf8("żółw"), QString::fromUtf8("żółw.jpg"),
        QStringLiteral("/home/ola/Zasoby"), 2};
    const qint64 id = *store->beginTry(kid, puzzle);
    QList<qint64> stamps;
    for (const Step& s : steps) {
        // Advanced before the call, so that stamps[i] is the very time the store sees for step i;
        // the first step comes 1500 ms after the try began.
        m_clock.advance(1500);
        stamps.append(m_clock.nowMs());
        switch (s.what) {
        case 'm':
            QVERIFY(store->tileMoved(id));
            break;
        case 'w':
            QVERIFY(store->bandWrong(id, s.read));
            break;
        case 'r':
            QVERIFY(store->bandRight(id));
            break;
        case 's':
            QVERIFY(store->hintUsed(id, Hint::WordSaid));
            break;
        case 'h':
            QVERIFY(store->hintUsed(id, Hint::WordShown));
            break;
        case 'p':
            QVERIFY(store->hintUsed(id, Hint::Prompt, s.value));
            break;
        case 'e':
            QVERIFY(store->endTry(id, TryEnd(s.value)));
            break;
        }
    }
    // What is stored is read back through a fresh opening of the file.
    store.reset();
    store = RecordStore::open(path, m_clock);
    QVERIFY(store);
    const QList<TryRecord> tries = store->triesOf(kid);
    QCOMPARE(tries.size(), 1);
    const TryRecord& t = tries.first();
    QCOMPARE(t.puzzle.word, puzzle.word);
    QCOMPARE(t.puzzle.pictureFile, puzzle.pictureFile);
    QCOMPARE(t.puzzle.folder, puzzle.folder);
    QCOMPARE(t.puzzle.tileMode, 2);
    QCOMPARE(t.beganMs, 1'700'000'000'000);
    QCOMPARE(t.end, end);
    // The end's time is that of the first end.
    qsizetype firstEnd = -1;
    // Stops at the first end. In the "ends once" row that is step 1, stamped 3000 ms after the
    // beginning, and the second end at 4500 ms must not show.
    for (qsizetype i = 0; i < steps.size() && firstEnd < 0; ++i)
        if (steps[i].what == 'e')
            firstEnd = i;
    QCOMPARE(t.endedMs, firstEnd < 0 ? std::optional<qint64>() : std::optional(stamps[firstEnd]));
    QCOMPARE(t.rightAtFirstFullBand, rightFirst);
    QCOMPARE(t.tilesMoved, moved);
    QStringList reads;
    for (const WrongBand& w : t.wrongBands)
        reads.append(w.read);
    QCOMPARE(reads, wrong);
    QList<int> used;
    // The same code as in the hints column: a negative step means none and becomes 9, so a real
    // step has to stay below 9 to be told from it.
    for (const HintUse& h : t.hints)
        used.append(int(h.kind) * 10 + (h.promptStep < 0 ? 9 : h.promptStep));
    QCOMPARE(used, hints);
    QVERIFY(store->integrityOk());
}

void RecordTest::childSettingsAreTheChilds()
{
    const QString path = m_dir.filePath(QStringLiteral("settings.sqlite"));
    auto store = RecordStore::open(path, m_clock);
    QVERIFY(store);
    const qint64 ola = *store->addChild(QStringLiteral("Ola"), colourPhoto(8, 8, Qt::red));
    const qint64 jas = *store->addChild(QStringLiteral("Jaś"), colourPhoto(8, 8, Qt::blue));
    QVERIFY(store->settingsOf(ola).isEmpty()); // a new child starts from the defaults
    QVERIFY(store->saveSettings(ola, "pierwszy"));
    QVERIFY(store->saveSettings(jas, "Jasia"));
    // A second save replaces the first and leaves the other child's settings alone.
    QVERIFY(store->saveSettings(ola, "drugi"));
    QCOMPARE(store->settingsOf(ola), QByteArray("drugi"));
    QCOMPARE(store->settingsOf(jas), QByteArray("Jasia"));
    // Names are checked by the store too, and a refused rename changes nothing.
    QVERIFY(!store->renameChild(ola, QString(31, u'x')));
    // The refusal names the limit, 30.
    QVERIFY(store->lastError().contains(QStringLiteral("30")));
    QVERIFY(!store->addChild(QString(), colourPhoto(8, 8, Qt::red)));
    // The store trims as it renames, so the blanks at both ends are gone when the name is read
    // back.
    QVERIFY(store->renameChild(ola, QStringLiteral(" Aleksandra ")));
    QCOMPARE(store->child(ola)->name, QStringLiteral("Aleksandra"));
    // Still two: the refused child left no row behind.
    QCOMPARE(store->childCount(), 2);
}

// ---------------------------------------------------------------- removal

void RecordTest::removalErasesTheChildFromTheFile()
{
    const QString path = m_dir.filePath(QStringLiteral("removal.sqlite"));
    auto store = RecordStore::open(path, m_clock);
    QVERIFY(store);
    const QString gone = QString::fromUtf8("Bożydarka");
    const qint64 leaving = *store->addChild(gone, colourPhoto(300, 300, Qt::magenta));
    const qint64 staying = *store->addChild(QStringLiteral("Jaś"), colourPhoto(8, 8, Qt::blue));
    QVERIFY(store->saveSettings(leaving, "ustawienia Bożydarki"));
    QVERIFY(store->saveSettings(staying, "ustawienia Jasia"));
    for (qint64 kid : {leaving, staying})
        for (int i = 0; i < 50; ++i) {
            const qint64 t = *store->beginTry(kid, {QStringLiteral("kot"), {}, {}, 0});
            // The leaving child's name even in what a band read.
            QVERIFY(store->bandWrong(t, kid == leaving ? gone : QStringLiteral("tko")));
            QVERIFY(store->hintUsed(t, Hint::WordShown));
            QVERIFY(store->endTry(t, TryEnd::Solved));
        }
    // Shows that the search can find the name while it is there; without this, the checks after
    // the removal could pass for the wrong reason.
    QVERIFY(storeBytes(path).contains(gone.toUtf8()));

    QVERIFY(store->removeChild(leaving));
    QVERIFY(!store->child(leaving));
    QVERIFY(store->triesOf(leaving).isEmpty());
    QVERIFY(store->settingsOf(leaving).isEmpty());
    // The rest stays.
    QCOMPARE(store->childCount(), 1);
    QCOMPARE(store->triesOf(staying).size(), 50);
    QCOMPARE(store->triesOf(staying).first().wrongBands.size(), 1);
    QCOMPARE(store->settingsOf(staying), QByteArray("ustawienia Jasia"));
    QVERIFY(store->integrityOk());
    // Nowhere in the file or its log, not even in free pages.
    const QByteArray bytes = storeBytes(path);
    QVERIFY(!bytes.contains(gone.toUtf8()));
    // The settings held the name in another form, Bożydarki, which the search for Bożydarka cannot
    // find. The shared beginning, with ż as the UTF-8 bytes C5 BC, catches both.
    QVERIFY(!bytes.contains("Bo\xC5\xBC"));
    // Closing can move the log's contents into the main file, so the file is searched once more
    // afterwards.
    store.reset();
    QVERIFY(!storeBytes(path).contains(gone.toUtf8()));
}

// ---------------------------------------------------------------- bad stores

void RecordTest::unusableStores_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<OpenFailure>("failure");
    QTest::newRow("not a database") << "text" << OpenFailure::NotADatabase;
    QTest::newRow("damaged header") << "damaged" << OpenFailure::NotADatabase;
    QTest::newRow("newer version") << "newer" << OpenFailure::Newer;
    QTest::newRow("folder under its name") << "folder" << OpenFailure::NotADatabase;
    QTest::newRow("fifo under its name") << "fifo" << OpenFailure::NotADatabase;
    QTest::newRow("read-only folder, no store yet") << "ro-new" << OpenFailure::Unwritable;
    QTest::newRow("read-only folder with a store") << "ro-old" << OpenFailure::Unwritable;
    QTest::newRow("data folder is a file") << "parent-file" << OpenFailure::Unwritable;
}

void RecordTest::unusableStores()
{
    QFETCH(QString, kind);
    QFETCH(OpenFailure, failure);
    const QString folder = m_dir.filePath(QStringLiteral("bad-") + kind);
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + QStringLiteral("/dzieci.sqlite");
    // Declared outside the branches so that the folder stays locked during the opening and the
    // comparisons, and is unlocked even when a failed check leaves the test early.
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (kind == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 200 lines of 30 bytes make 6000, well over SQLite's 100-byte header, so the file has to
        // be refused for its content and not for being short.
        f.write(QByteArray("Lista zakupów: mleko, chleb.\n").repeated(200));
    } else if (kind == QLatin1String("damaged") || kind == QLatin1String("newer")
        || kind == QLatin1String("ro-old")) {
        {
            // The inner block closes the store before its file is overwritten, given a new version
            // or locked in its folder.
            auto store = RecordStore::open(path, m_clock);
            QVERIFY(store);
            QVERIFY(store->addChild(QStringLiteral("Ola"), colourPhoto(8, 8, Qt::red)));
        }
        if (kind == QLatin1String("damaged")) {
            QFile f(path);
            // ReadWrite keeps the rest of the file, where WriteOnly would cut it to nothing. The
            // text is 23 bytes long and so covers the whole 16-byte string by which SQLite knows
            // its files.
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.write("To już nie jest SQLite");
        } else if (kind == QLatin1String("newer")) {
            // A later version of the game would have raised the version.
            const QString name = QStringLiteral("newer-maker");
            {
                // The connection and the query must be gone before removeDatabase, which otherwise
                // warns that the connection is still in use; hence the block.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1)));
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        } else {
            readOnly = std::make_unique<ReadOnlyFolder>(folder);
            QVERIFY(readOnly->ok());
        }
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == QLatin1String("ro-new")) {
        // The store's own folder does not exist yet and cannot be made, because the folder above
        // it is locked.
        path = folder + QStringLiteral("/Klockomania/dzieci.sqlite");
        readOnly = std::make_unique<ReadOnlyFolder>(folder);
        QVERIFY(readOnly->ok());
    } else if (kind == QLatin1String("parent-file")) {
        // A plain file stands where the store's folder should be, so nothing can be created
        // beneath it.
        QFile f(folder + QStringLiteral("/Klockomania"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        path = folder + QStringLiteral("/Klockomania/dzieci.sqlite");
    }
    // Listed once the case is set up, so that any difference later comes from the attempt to open.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // isFile keeps the read away from the fifo, where it would wait for a writer, and from the
    // folder. Both leave bytesBefore empty and skip the comparison.
    const QByteArray bytesBefore = QFileInfo(path).isFile() ? fileBytes(path) : QByteArray();

    OpenFailure why = OpenFailure::None;
    QString message;
    QVERIFY(!RecordStore::open(path, m_clock, &why, &message));
    QCOMPARE(why, failure);
    // A Polish sentence that names the file and says the game goes on as the guest.
    QVERIFY(message.contains(QStringLiteral("gość")));
    // When the place cannot be written, the message need not name the store file.
    if (failure != OpenFailure::Unwritable)
        QVERIFY(message.contains(QStringLiteral("dzieci.sqlite")));
    // Nothing was changed or left behind.
    if (!bytesBefore.isEmpty())
        QCOMPARE(fileBytes(path), bytesBefore);
    QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The lock file is the one thing that a refused opening may leave.
    after.removeAll(QStringLiteral("dzieci.sqlite.lock"));
    QCOMPARE(after, before);
}

void RecordTest::secondCopyIsToldAndLosesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("two-copies.sqlite"));
    auto first = RecordStore::open(path, m_clock);
    QVERIFY(first);
    const qint64 kid = *first->addChild(QStringLiteral("Ola"), colourPhoto(8, 8, Qt::red));
    OpenFailure why = OpenFailure::None;
    QString message;
    // Both openings are in this one process, so the lock has to hold against its own process as
    // well as against others.
    QVERIFY(!RecordStore::open(path, m_clock, &why, &message));
    QCOMPARE(why, OpenFailure::InUse);
    QVERIFY(message.contains(QStringLiteral("już uruchomiona")));
    // The first copy goes on writing; once it is closed the next copy finds every row.
    const qint64 t = *first->beginTry(kid, {QStringLiteral("kot"), {}, {}, 0});
    QVERIFY(first->endTry(t, TryEnd::Closed));
    first.reset();
    auto second = RecordStore::open(path, m_clock);
    QVERIFY(second);
    QCOMPARE(second->triesOf(kid).size(), 1);
}

// ---------------------------------------------------------------- killed writer

void RecordTest::killedWriterLosesNoFinishedTry()
{
    const QString path = m_dir.filePath(QStringLiteral("killed.sqlite"));
    {
        // Closed at the end of the block, or the writers would find the store in use.
        auto store = RecordStore::open(path, m_clock);
        QVERIFY(store);
        // The writer is not told the id; it plays for child 1 by number.
        QCOMPARE(*store->addChild(QStringLiteral("Ola"), colourPhoto(40, 30, Qt::red)), 1);
    }
    // The fixed seed repeats the same counts and pauses in every run, though where the kill lands
    // still depends on the system's timing.
    std::mt19937 random(20261215);
    QSet<qint64> finished;
    constexpr int kRuns = 300;
    for (int run = 0; run < kRuns; ++run) {
        QProcess writer;
        // Starts this same program again; main sees the two arguments and calls runWriter instead
        // of the tests.
        writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), path});
        QVERIFY2(writer.waitForStarted(10'000), "the writer did not start");
        // Killed after a random number of finished tries, at a random moment of the next.
        const int wanted = int(random() % 4);
        QByteArray out;
        // Zero to three tries. With zero there is no waiting at all, so the kill can also land
        // while the writer is starting or opening the store.
        while (out.count('\n') < wanted) {
            if (!writer.waitForReadyRead(20'000))
                QFAIL(qPrintable(QStringLiteral("the writer stopped: %1")
                                     .arg(QString::fromLocal8Bit(writer.readAllStandardError()))));
            out += writer.readAllStandardOutput();
        }
        // Up to 2999 microseconds, which spreads the kills over the steps of a try.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(10'000));
        // A crash exit shows that the signal ended the writer; a writer that gave up by itself
        // would have exited normally with 2 or 3.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // Ids may still be in the pipe after the kill, and their tries were committed, so they
        // count too. Each was flushed as one short line; the empty piece after the last line break
        // is skipped.
        out += writer.readAllStandardOutput();
        for (const QByteArray& line : out.split('\n'))
            if (!line.isEmpty())
                finished.insert(line.toLongLong());
    }
    // Opens what the last killed writer left, so neither its lock nor its log may stand in the
    // way.
    auto store = RecordStore::open(path, m_clock);
    QVERIFY(store);
    QVERIFY(store->integrityOk());
    // The runs wait for 1.5 tries on average, about 450 in all, so more than 300 is expected even
    // without the extra ones.
    QVERIFY(finished.size() > kRuns); // the writers did get on with their work
    int complete = 0;
    for (const TryRecord& t : store->triesOf(1)) {
        if (!t.end) {
            QVERIFY(!finished.contains(t.id)); // only a try in progress is left open
            continue;
        }
        ++complete;
        // These values mirror the calls in runWriter; the first full band was the wrong one, hence
        // false below.
        QCOMPARE(*t.end, TryEnd::Solved);
        QCOMPARE(t.wrongBands.size(), 1);
        QCOMPARE(t.hints.size(), 1);
        QCOMPARE(t.tilesMoved, 1);
        QCOMPARE(t.rightAtFirstFullBand, std::optional(false));
        // Whatever is left in the set afterwards was reported as finished but has no finished row.
        // The store may hold more than was reported, as a kill can fall between the last commit
        // and the printing.
        finished.remove(t.id);
    }
    QVERIFY2(finished.isEmpty(),
        qPrintable(QStringLiteral("%1 finished tries are missing").arg(finished.size())));
    QVERIFY(complete > kRuns);
}

int main(int argc, char* argv[])
{
    // Both special modes need exactly one path after the option; any other arguments go on to Qt
    // Test.
    if (argc == 3 && std::strcmp(argv[1], "--writer") == 0) {
        // The writer makes no images, so the application object without a GUI is enough; the
        // fixture maker and the tests, which do, use QGuiApplication.
        QCoreApplication app(argc, argv);
        return runWriter(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "--make-fixture-v1") == 0) {
        QGuiApplication app(argc, argv);
        return makeFixtureV1(argv[2]);
    }
    QGuiApplication app(argc, argv);
    RecordTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_record.moc"
