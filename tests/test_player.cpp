// The sound player: what plays, when, and from which copy.

#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "sound/chunked_copy.h"
#include "sound/u_pudlo.h"
#include "tests/support/fixtures.h"

#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;

namespace {

// The real copy, with the player's first long copy held at a chosen point until the test
// releases it, so that the test makes its next request exactly there.
class HeldCopier {
public:
    enum Point {
        MidCopy, // before the second chunk
        Copied, // whole, before the player puts it in place
        InPlace, // not held: the test waits for the copy itself
    };
    explicit HeldCopier(Point point)
        : m_state(std::make_shared<State>())
    {
        m_state->point = point;
    }
    ~HeldCopier() { release(); } // a failed test must not leave the worker held

    TMediaPlayerVox::Copier copier() const
    {
        return [state = m_state](const QString& source, const QString& part, qint64 maxBytes,
                   const std::function<bool()>& stillWanted) {
            if (state->calls++ > 0 || state->point == InPlace)
                return copyInChunks(source, part, maxBytes, stillWanted);
            if (state->point == MidCopy) {
                int chunk = 0;
                return copyInChunks(source, part, maxBytes, [&] {
                    if (++chunk == 2)
                        state->hold(stillWanted);
                    return stillWanted();
                });
            }
            const CopyOutcome outcome = copyInChunks(source, part, maxBytes, stillWanted);
            state->hold(stillWanted);
            return outcome;
        };
    }
    bool waitUntilHeld()
    {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(
            lock, std::chrono::seconds(20), [&] { return m_state->held; });
    }
    void release()
    {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->released = true;
        }
        m_state->changed.notify_all();
    }

private:
    struct State {
        Point point = InPlace;
        int calls = 0; // the worker's alone
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false;
        bool released = false;
        // Until released, or until the player no longer wants the copy (a newer request,
        // or the player closing while it is held).
        void hold(const std::function<bool()>& stillWanted)
        {
            std::unique_lock lock(mutex);
            held = true;
            changed.notify_all();
            while (!released && stillWanted())
                changed.wait_for(lock, std::chrono::milliseconds(1));
        }
    };
    std::shared_ptr<State> m_state;
};

} // namespace

class PlayerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void missingFileLeavesThePlayerAlone();
    void immediatePlayCopiesAndPlaysTheCopy();
    void delayedRequestWaitsForTheTickWithoutRestarting();
    void immediateRequestCancelsThePendingOne();
    void firstTickWithNothingRequestedPlaysNothing();
    void failedCopyPlaysNothing();
    void withoutTempTheUsersOwnFolderIsUsed();
    void foldersAndFifosAreNotPlayed();
    void everyRequestEndsTheSoundBeforeIt();
    void longRecordingPlaysWholeOnceCopied();
    void newerRequestMakesTheLongCopyStale_data();
    void newerRequestMakesTheLongCopyStale();
    void failedLongCopyEndsSilent();
    void closingTheGameDuringALongCopy();
    void chunkedCopyNoticesTheSourceChanging_data();
    void chunkedCopyNoticesTheSourceChanging();

private:
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
    QTemporaryDir temp;
    QString copy() const { return temp.path() + u"/kopia_ansii.wav"_s; }
    // Just over the size copied at once: copied on the player's worker.
    static int longSamples(int extra = 0)
    {
        return int(TMediaPlayerVox::kCopyAtOnceBytes / 2) + 1000 + extra;
    }
    QString writeLongWav(const QString& name, qint16 level, int extra = 0)
    {
        const QString path = ws->zasoby() + u"/"_s + name;
        fixtures::writeWav(path, longSamples(extra), level);
        return path;
    }
    // Whatever lies in TEMP beside the copy: part files, old copies put aside.
    QStringList leftovers() const
    {
        QStringList names
            = QDir(temp.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("kopia_ansii.wav"));
        return names;
    }
};

void PlayerTest::init()
{
    qputenv("TEMP", temp.path().toUtf8());
    ws = std::make_unique<Workspace>();
    ws->addPictures(ws->zasoby(), {u"kot.jpg"_s});
    fixtures::writeWav(ws->zasoby() + u"/źdźbło.wav"_s, 400, 111);
    fixtures::writeWav(ws->zasoby() + u"/kot.wav"_s, 400, 222);
    game = std::make_unique<Game>(false); // not shown: no puzzle requests its word
}

void PlayerTest::cleanup()
{
    game.reset();
    ws.reset();
    QFile::remove(copy());
}

void PlayerTest::missingFileLeavesThePlayerAlone()
{
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, true);
    FOperacje->PlayWav(ws->zasoby() + u"/brak.wav"_s, false);
    QCOMPARE(Shared.Player->FileName, ws->zasoby() + u"/kot.wav"_s);
    QVERIFY(Shared.Player->Delayed);
    QVERIFY(game->sys.sounds.isEmpty());
}

void PlayerTest::immediatePlayCopiesAndPlaysTheCopy()
{
    // A Polish name plays: only the copy's plain name reaches the sound output.
    FOperacje->PlayWav(ws->zasoby() + u"/źdźbło.wav"_s, false);
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.sounds[0].path, copy());
    QCOMPARE(Shared.Player->CopyPath, copy());
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(400, 111));
    QVERIFY(!FOperacje->TimerOpozniacz->isActive());
    // The copy stays behind holding the last sound.
    QFile f(copy());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), fixtures::wavBytes(400, 111));
}

void PlayerTest::delayedRequestWaitsForTheTickWithoutRestarting()
{
    QTimer* timer = FOperacje->TimerOpozniacz;
    timer->stop();
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, true);
    QVERIFY(timer->isActive());
    const int id = timer->timerId();
    FOperacje->PlayWav(ws->zasoby() + u"/źdźbło.wav"_s, true);
    QCOMPARE(timer->timerId(), id); // the running count was not restarted
    QVERIFY(game->sys.sounds.isEmpty());
    // The tick plays the newest request once.
    FOperacje->TimerOpozniaczTimer(); // the delay's tick, at once
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(400, 111));
    QVERIFY(!timer->isActive());
}

void PlayerTest::immediateRequestCancelsThePendingOne()
{
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, true);
    FOperacje->PlayWav(ws->zasoby() + u"/źdźbło.wav"_s, false);
    QVERIFY(!FOperacje->TimerOpozniacz->isActive());
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(400, 111));
}

void PlayerTest::firstTickWithNothingRequestedPlaysNothing()
{
    // A copy left by an earlier run must never be played in place of nothing.
    fixtures::writeWav(copy(), 400, 999);
    QVERIFY(FOperacje->TimerOpozniacz->isActive()); // armed from creation
    FOperacje->TimerOpozniaczTimer();
    QVERIFY(game->sys.sounds.isEmpty());
    QVERIFY(!FOperacje->TimerOpozniacz->isActive());
    QVERIFY(game->sys.beeps == 0);
}

void PlayerTest::failedCopyPlaysNothing()
{
    // First a sound that plays, then one whose copy cannot be made: the old copy must
    // not be heard again.
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, false);
    QCOMPARE(game->sys.sounds.size(), 1);
    qputenv("TEMP", "/nonexistent/klockomania-temp");
    FOperacje->PlayWav(ws->zasoby() + u"/źdźbło.wav"_s, false);
    QCOMPARE(game->sys.sounds.size(), 1);
    // The source vanishing between request and tick: nothing plays either.
    qputenv("TEMP", temp.path().toUtf8());
    FOperacje->PlayWav(ws->zasoby() + u"/źdźbło.wav"_s, true);
    QFile::remove(ws->zasoby() + u"/źdźbło.wav"_s);
    FOperacje->TimerOpozniaczTimer();
    QCOMPARE(game->sys.sounds.size(), 1);
    QVERIFY(!QFile::exists(copy()));
}

void PlayerTest::withoutTempTheUsersOwnFolderIsUsed()
{
    // The system temporary folder is shared by every user of the computer: the copy goes
    // to a folder of this user's own inside it.
    qunsetenv("TEMP");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, false);
    if (!runtime.isNull())
        qputenv("XDG_RUNTIME_DIR", runtime);
    const QFileInfo folder(QFileInfo(Shared.Player->CopyPath).path());
    QCOMPARE(folder.path(), QDir::tempPath());
    QCOMPARE(folder.ownerId(), ::geteuid());
    QCOMPARE(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QFileInfo(Shared.Player->CopyPath).fileName(), QStringLiteral("kopia_ansii.wav"));
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(400, 222));
}

void PlayerTest::foldersAndFifosAreNotPlayed()
{
    // Opening a FIFO blocks for ever; a folder is no sound.
    QDir(ws->zasoby()).mkdir(u"katalog.wav"_s);
    QVERIFY(::mkfifo(QFile::encodeName(ws->zasoby() + u"/fifo.wav"_s).constData(), 0644) == 0);
    QVERIFY(QFile::link(ws->zasoby() + u"/fifo.wav"_s, ws->zasoby() + u"/link.wav"_s));
    for (const char* name : {"/katalog.wav", "/fifo.wav", "/link.wav"})
        FOperacje->PlayWav(ws->zasoby() + QLatin1String(name), false);
    QVERIFY(game->sys.sounds.isEmpty());
    QVERIFY(Shared.Player->FileName.isEmpty());
}

// Catches an earlier sound playing on under a request that could not be heard.
void PlayerTest::everyRequestEndsTheSoundBeforeIt()
{
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, false);
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.stops, 0);
    FOperacje->PlayWav(ws->zasoby() + u"/brak.wav"_s, false); // no such file
    QCOMPARE(game->sys.stops, 1);
    qputenv("TEMP", "/nonexistent/klockomania-temp"); // the copy cannot be made
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, false);
    QCOMPARE(game->sys.stops, 2);
    QCOMPARE(game->sys.sounds.size(), 1);
    qputenv("TEMP", temp.path().toUtf8());
}

// Catches a long recording copied on the window's thread, played before it is whole, or
// a delayed request whose copy starts before the tick.
void PlayerTest::longRecordingPlaysWholeOnceCopied()
{
    const QString longWav = writeLongWav(u"hipopotam.wav"_s, 555);
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, false);
    FOperacje->PlayWav(longWav, true);
    QVERIFY(!Shared.Player->copying());
    QCOMPARE(game->sys.stops, 0);
    FOperacje->TimerOpozniaczTimer();
    // The request returns with the copy still to be made; the sound before it is over.
    QVERIFY(Shared.Player->copying());
    QCOMPARE(game->sys.stops, 1);
    QCOMPARE(game->sys.sounds.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!Shared.Player->copying(), 20000);
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(game->sys.sounds[1].path, copy());
    QVERIFY(game->sys.sounds[1].content == fixtures::wavBytes(longSamples(), 555));
    QCOMPARE(leftovers(), QStringList());
    // A short sound after it is again copied and played at once.
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, false);
    QCOMPARE(game->sys.sounds.size(), 3);
    QCOMPARE(game->sys.sounds[2].content, fixtures::wavBytes(400, 222));
    QTRY_VERIFY_WITH_TIMEOUT(!Shared.Player->copying(), 20000); // the long copy is deleted aside
    QCOMPARE(leftovers(), QStringList());
}

void PlayerTest::newerRequestMakesTheLongCopyStale_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("newerIsLong");
    for (const auto& [point, name] : {std::pair {HeldCopier::MidCopy, "mid-copy"},
             std::pair {HeldCopier::Copied, "copied, not yet in place"},
             std::pair {HeldCopier::InPlace, "in place, not yet played"}}) {
        QTest::addRow("short after long, %s", name) << int(point) << false;
        QTest::addRow("long after long, %s", name) << int(point) << true;
    }
}

// Catches a stale copy played, or put over the newer request's copy, or its part file
// left behind, wherever the newer request finds it.
void PlayerTest::newerRequestMakesTheLongCopyStale()
{
    QFETCH(int, point);
    QFETCH(bool, newerIsLong);
    const QString first = writeLongWav(u"hipopotam.wav"_s, 555);
    const QString newer
        = newerIsLong ? writeLongWav(u"krokodyl.wav"_s, 666, 10) : ws->zasoby() + u"/kot.wav"_s;
    const QByteArray newerBytes
        = newerIsLong ? fixtures::wavBytes(longSamples(10), 666) : fixtures::wavBytes(400, 222);
    HeldCopier held {static_cast<HeldCopier::Point>(point)};
    delete Shared.Player;
    Shared.Player = new TMediaPlayerVox(FOperacje->TimerOpozniacz, held.copier());

    FOperacje->PlayWav(first, false);
    if (point == HeldCopier::InPlace) {
        // The copy is put in place and its result posted under one lock: once the whole
        // copy is there and the lock is free (copying() takes it), the result waits in
        // the event queue.
        QDeadlineTimer deadline(20000);
        while (QFileInfo(copy()).size() != fixtures::wavBytes(longSamples(), 555).size()
            && !deadline.hasExpired())
            QThread::usleep(500);
        QVERIFY(Shared.Player->copying());
    } else {
        QVERIFY(held.waitUntilHeld());
    }
    FOperacje->PlayWav(newer, false);
    held.release();
    QTRY_VERIFY_WITH_TIMEOUT(!Shared.Player->copying(), 20000);
    QCoreApplication::processEvents(); // a stale result still queued would play now
    QCOMPARE(game->sys.sounds.size(), 1);
    QVERIFY(game->sys.sounds[0].content == newerBytes);
    QFile f(copy());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == newerBytes);
    QCOMPARE(leftovers(), QStringList());
}

// Catches a long copy that cannot be made playing an old copy, or leaving it behind.
void PlayerTest::failedLongCopyEndsSilent()
{
    const QString longWav = writeLongWav(u"hipopotam.wav"_s, 555);
    FOperacje->PlayWav(ws->zasoby() + u"/kot.wav"_s, false);
    // A folder under the part file's name: the copy cannot be written.
    QVERIFY(QDir(temp.path()).mkdir(u"kopia_ansii.wav.part"_s));
    FOperacje->PlayWav(longWav, false);
    QTRY_VERIFY_WITH_TIMEOUT(!Shared.Player->copying(), 20000);
    QVERIFY(QDir(temp.path()).rmdir(u"kopia_ansii.wav.part"_s));
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.stops, 1);
    QVERIFY(!QFile::exists(copy()));
    QCOMPARE(leftovers(), QStringList());
}

// Catches a worker that outlives the player (a crash, or a result arriving at a player
// that is gone) and a part file left behind by a cancelled copy.
void PlayerTest::closingTheGameDuringALongCopy()
{
    HeldCopier held {HeldCopier::MidCopy};
    delete Shared.Player;
    Shared.Player = new TMediaPlayerVox(FOperacje->TimerOpozniacz, held.copier());
    FOperacje->PlayWav(writeLongWav(u"hipopotam.wav"_s, 555), false);
    QVERIFY(held.waitUntilHeld());
    QVERIFY(QFile::exists(temp.path() + u"/kopia_ansii.wav.part"_s));
    game.reset();
    QVERIFY(!Shared.Player);
    RecordingPlatform after;
    QCoreApplication::processEvents();
    QVERIFY(after.sounds.isEmpty());
    QCOMPARE(leftovers(), QStringList());
}

void PlayerTest::chunkedCopyNoticesTheSourceChanging_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("outcome");
    QTest::newRow("none") << "" << int(CopyOutcome::Whole);
    QTest::newRow("no longer wanted") << "stale" << int(CopyOutcome::Stale);
    QTest::newRow("source removed") << "remove" << int(CopyOutcome::Failed);
    QTest::newRow("source now a FIFO") << "fifo" << int(CopyOutcome::Failed);
    QTest::newRow("source now a folder") << "folder" << int(CopyOutcome::Failed);
    QTest::newRow("source replaced") << "replace" << int(CopyOutcome::Failed);
    QTest::newRow("source grown") << "grow" << int(CopyOutcome::Failed);
}

// Catches a copy of a recording removed or replaced mid-way passed off as whole, a FIFO
// in its place blocking the worker, and a part file left after anything but success.
void PlayerTest::chunkedCopyNoticesTheSourceChanging()
{
    QFETCH(QString, change);
    QFETCH(int, outcome);
    const QString source = writeLongWav(u"hipopotam.wav"_s, 555); // a few chunks long
    const QString part = temp.path() + u"/kopia.part"_s;
    fixtures::writeWav(part, 100, 1); // left by an earlier run: replaced
    const QByteArray path = QFile::encodeName(source);
    int chunk = 0;
    const auto stillWanted = [&] {
        if (++chunk != 2)
            return true;
        if (change == u"stale"_s)
            return false;
        if (change == u"grow"_s) {
            QFile f(source);
            return f.open(QIODevice::Append) && f.write("more") == 4;
        }
        if (!change.isEmpty())
            QFile::remove(source);
        if (change == u"fifo"_s)
            return ::mkfifo(path.constData(), 0644) == 0;
        if (change == u"folder"_s)
            return QDir().mkdir(source);
        if (change == u"replace"_s)
            fixtures::writeWav(source, longSamples(), 555);
        return true;
    };
    QCOMPARE(int(copyInChunks(source, part, 128 << 20, stillWanted)), outcome);
    QVERIFY(chunk >= 2);
    if (outcome == int(CopyOutcome::Whole)) {
        QFile f(part);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == fixtures::wavBytes(longSamples(), 555));
        QFile::remove(part);
    }
    QVERIFY(!QFile::exists(part));
    if (change == u"folder"_s)
        QDir().rmdir(source);
    else
        QFile::remove(source);
}

QTEST_MAIN(PlayerTest)
#include "test_player.moc"
