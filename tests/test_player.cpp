// The sound player: what plays, when, and from which copy.

#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "sound/u_pudlo.h"
#include "tests/support/fixtures.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using fixtures::Game;
using fixtures::Workspace;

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

private:
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
    QTemporaryDir temp;
    QString copy() const { return temp.path() + "/kopia_ansii.wav"; }
};

void PlayerTest::init()
{
    qputenv("TEMP", temp.path().toUtf8());
    ws = std::make_unique<Workspace>();
    ws->addPictures(ws->zasoby(), {"kot.jpg"});
    fixtures::writeWav(ws->zasoby() + "/źdźbło.wav", 400, 111);
    fixtures::writeWav(ws->zasoby() + "/kot.wav", 400, 222);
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
    FOperacje->PlayWav(ws->zasoby() + "/kot.wav", true);
    FOperacje->PlayWav(ws->zasoby() + "/brak.wav", false);
    QCOMPARE(Player->FileName, ws->zasoby() + "/kot.wav");
    QVERIFY(Player->Delayed);
    QVERIFY(game->sys.sounds.isEmpty());
}

void PlayerTest::immediatePlayCopiesAndPlaysTheCopy()
{
    // A Polish name plays: only the copy's plain name reaches the sound output.
    FOperacje->PlayWav(ws->zasoby() + "/źdźbło.wav", false);
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.sounds[0].path, copy());
    QCOMPARE(Player->CopyPath, copy());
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
    FOperacje->PlayWav(ws->zasoby() + "/kot.wav", true);
    QVERIFY(timer->isActive());
    const int id = timer->timerId();
    FOperacje->PlayWav(ws->zasoby() + "/źdźbło.wav", true);
    QCOMPARE(timer->timerId(), id); // the running count was not restarted
    QVERIFY(game->sys.sounds.isEmpty());
    // The tick plays the newest request once.
    QTRY_COMPARE_WITH_TIMEOUT(game->sys.sounds.size(), 1, 10000);
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(400, 111));
    QVERIFY(!timer->isActive());
}

void PlayerTest::immediateRequestCancelsThePendingOne()
{
    FOperacje->PlayWav(ws->zasoby() + "/kot.wav", true);
    FOperacje->PlayWav(ws->zasoby() + "/źdźbło.wav", false);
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
    FOperacje->PlayWav(ws->zasoby() + "/kot.wav", false);
    QCOMPARE(game->sys.sounds.size(), 1);
    qputenv("TEMP", "/nonexistent/klockomania-temp");
    FOperacje->PlayWav(ws->zasoby() + "/źdźbło.wav", false);
    QCOMPARE(game->sys.sounds.size(), 1);
    // The source vanishing between request and tick: nothing plays either.
    qputenv("TEMP", temp.path().toUtf8());
    FOperacje->PlayWav(ws->zasoby() + "/źdźbło.wav", true);
    QFile::remove(ws->zasoby() + "/źdźbło.wav");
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
    FOperacje->PlayWav(ws->zasoby() + "/kot.wav", false);
    if (!runtime.isNull())
        qputenv("XDG_RUNTIME_DIR", runtime);
    const QFileInfo folder(QFileInfo(Player->CopyPath).path());
    QCOMPARE(folder.path(), QDir::tempPath());
    QCOMPARE(folder.ownerId(), ::geteuid());
    QCOMPARE(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QFileInfo(Player->CopyPath).fileName(), QStringLiteral("kopia_ansii.wav"));
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(400, 222));
}

void PlayerTest::foldersAndFifosAreNotPlayed()
{
    // Opening a FIFO blocks for ever; a folder is no sound.
    QDir(ws->zasoby()).mkdir("katalog.wav");
    QVERIFY(::mkfifo(QFile::encodeName(ws->zasoby() + "/fifo.wav").constData(), 0644) == 0);
    QVERIFY(QFile::link(ws->zasoby() + "/fifo.wav", ws->zasoby() + "/link.wav"));
    for (const char* name : {"/katalog.wav", "/fifo.wav", "/link.wav"})
        FOperacje->PlayWav(ws->zasoby() + name, false);
    QVERIFY(game->sys.sounds.isEmpty());
    QVERIFY(Player->FileName.isEmpty());
}

// Catches an earlier sound playing on under a request that could not be heard.
void PlayerTest::everyRequestEndsTheSoundBeforeIt()
{
    FOperacje->PlayWav(ws->zasoby() + "/kot.wav", false);
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.stops, 0);
    FOperacje->PlayWav(ws->zasoby() + "/brak.wav", false); // no such file
    QCOMPARE(game->sys.stops, 1);
    qputenv("TEMP", "/nonexistent/klockomania-temp"); // the copy cannot be made
    FOperacje->PlayWav(ws->zasoby() + "/kot.wav", false);
    QCOMPARE(game->sys.stops, 2);
    QCOMPARE(game->sys.sounds.size(), 1);
    qputenv("TEMP", temp.path().toUtf8());
}

QTEST_MAIN(PlayerTest)
#include "test_player.moc"
