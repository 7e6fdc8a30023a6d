// The sound copy when the temporary folder fails: full, or read-only with an old copy in
// it. Either way the child hears nothing rather than a stale sound, and sound comes back
// once the folder does. Runs in a private mount namespace (see CMakeLists.txt), where
// it mounts a tiny tmpfs as TEMP.

#include "game/u_operacje.h"
#include "sound/u_pudlo.h"
#include "tests/support/fixtures.h"

#include <QProcess>
#include <QtTest>

using fixtures::Game;
using fixtures::Workspace;

namespace {

bool mountCommand(const QStringList& args)
{
    QProcess mount;
    mount.setProcessChannelMode(QProcess::ForwardedChannels);
    mount.start(QStringLiteral("mount"), args);
    return mount.waitForFinished(20'000) && mount.exitStatus() == QProcess::NormalExit
        && mount.exitCode() == 0;
}

} // namespace

class TempFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fullTempPlaysNothingStale();
    void readOnlyTempPlaysNothingStale();

private:
    void play(const QString& name) { FOperacje->PlayWav(ws->zasoby() + "/" + name, false); }
    QString copy() const { return temp.path() + "/kopia_ansii.wav"; }
    // A recording copied on the player's worker, and waited for.
    void playLong()
    {
        const QString name = "hipopotam.wav";
        fixtures::writeWav(
            ws->zasoby() + "/" + name, int(TMediaPlayerVox::kCopyAtOnceBytes / 2) + 1000, 555);
        play(name);
        QTRY_VERIFY_WITH_TIMEOUT(!Shared.Player->copying(), 20000);
    }
    QStringList inTemp() const
    {
        return QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir temp;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void TempFaultsTest::init()
{
    // 16 KB: room for a short recording, not for a long one.
    QVERIFY2(mountCommand({"-t", "tmpfs", "-o", "size=16k", "tmpfs", temp.path()}),
        "cannot mount a tmpfs; run this test through unshare --user --map-root-user --mount");
    qputenv("TEMP", QFile::encodeName(temp.path()));
    ws = std::make_unique<Workspace>();
    ws->addPictures(ws->zasoby(), {"kot.jpg"});
    fixtures::writeWav(ws->zasoby() + "/kot.wav", 400, 222); // under 1 KB
    fixtures::writeWav(ws->zasoby() + "/krokodyl.wav", 40000, 333); // 80 KB
    game = std::make_unique<Game>(false);
}

void TempFaultsTest::cleanup()
{
    game.reset();
    ws.reset();
    QVERIFY(mountCommand({"-o", "remount,rw", temp.path()}));
    QProcess::execute(QStringLiteral("umount"), {temp.path()});
}

void TempFaultsTest::fullTempPlaysNothingStale()
{
    play("kot.wav");
    QCOMPARE(game->sys.sounds.size(), 1);
    // The long recording does not fit: no sound at all, and no half copy left behind.
    play("krokodyl.wav");
    QCOMPARE(game->sys.sounds.size(), 1);
    QVERIFY(!QFile::exists(copy()));
    // A short one fits again.
    play("kot.wav");
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(game->sys.sounds.last().content, fixtures::wavBytes(400, 222));
    // Nor does a long one copied in the background: silence, and nothing left at all.
    playLong();
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(inTemp(), QStringList());
}

void TempFaultsTest::readOnlyTempPlaysNothingStale()
{
    play("kot.wav");
    QCOMPARE(game->sys.sounds.size(), 1);
    // The old copy stays where it is and cannot be replaced.
    QVERIFY(mountCommand({"-o", "remount,ro", temp.path()}));
    fixtures::writeWav(ws->zasoby() + "/pies.wav", 300, 444);
    play("pies.wav");
    QCOMPARE(game->sys.sounds.size(), 1);
    QVERIFY(QFile::exists(copy())); // the stale copy is there, and was not played
    playLong();
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(inTemp(), QStringList {"kopia_ansii.wav"});
    // Writable again: the new sound plays.
    QVERIFY(mountCommand({"-o", "remount,rw", temp.path()}));
    play("pies.wav");
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(game->sys.sounds.last().content, fixtures::wavBytes(300, 444));
}

QTEST_MAIN(TempFaultsTest)
#include "test_temp_faults.moc"
