// The sound copy when the temporary folder fails: full, or read-only with an old copy in
// it. Either way the child hears nothing rather than a stale sound, and sound comes back
// once the folder does. Runs in a private mount namespace (see CMakeLists.txt), where
// it mounts a tiny tmpfs as TEMP.

#include "game/u_operacje.h"
#include "sound/u_pudlo.h"
#include "tests/support/fixtures.h"

#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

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
    void play(const QString& name) { FOperacje->PlayWav(ws->zasoby() + u"/"_s + name, false); }
    QString copy() const { return temp.path() + u"/kopia_ansii.wav"_s; }
    // A recording copied on the player's worker, and waited for.
    void playLong()
    {
        const QString name = u"hipopotam.wav"_s;
        fixtures::writeWav(
            ws->zasoby() + u"/"_s + name, int(TMediaPlayerVox::kCopyAtOnceBytes / 2) + 1000, 555);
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
    QVERIFY2(mountCommand({u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=16k"_s, u"tmpfs"_s, temp.path()}),
        "cannot mount a tmpfs; run this test through unshare --user --map-root-user --mount");
    qputenv("TEMP", QFile::encodeName(temp.path()));
    ws = std::make_unique<Workspace>();
    ws->addPictures(ws->zasoby(), {u"kot.jpg"_s});
    fixtures::writeWav(ws->zasoby() + u"/kot.wav"_s, 400, 222); // under 1 KB
    fixtures::writeWav(ws->zasoby() + u"/krokodyl.wav"_s, 40000, 333); // 80 KB
    game = std::make_unique<Game>(false);
}

void TempFaultsTest::cleanup()
{
    game.reset();
    ws.reset();
    QVERIFY(mountCommand({u"-o"_s, u"remount,rw"_s, temp.path()}));
    QProcess::execute(QStringLiteral("umount"), {temp.path()});
}

void TempFaultsTest::fullTempPlaysNothingStale()
{
    play(u"kot.wav"_s);
    QCOMPARE(game->sys.sounds.size(), 1);
    // The long recording does not fit: no sound at all, and no half copy left behind.
    play(u"krokodyl.wav"_s);
    QCOMPARE(game->sys.sounds.size(), 1);
    QVERIFY(!QFile::exists(copy()));
    // A short one fits again.
    play(u"kot.wav"_s);
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(game->sys.sounds.last().content, fixtures::wavBytes(400, 222));
    // Nor does a long one copied in the background: silence, and nothing left at all.
    playLong();
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(inTemp(), QStringList());
}

void TempFaultsTest::readOnlyTempPlaysNothingStale()
{
    play(u"kot.wav"_s);
    QCOMPARE(game->sys.sounds.size(), 1);
    // The old copy stays where it is and cannot be replaced.
    QVERIFY(mountCommand({u"-o"_s, u"remount,ro"_s, temp.path()}));
    fixtures::writeWav(ws->zasoby() + u"/pies.wav"_s, 300, 444);
    play(u"pies.wav"_s);
    QCOMPARE(game->sys.sounds.size(), 1);
    QVERIFY(QFile::exists(copy())); // the stale copy is there, and was not played
    playLong();
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(inTemp(), QStringList {u"kopia_ansii.wav"_s});
    // Writable again: the new sound plays.
    QVERIFY(mountCommand({u"-o"_s, u"remount,rw"_s, temp.path()}));
    play(u"pies.wav"_s);
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(game->sys.sounds.last().content, fixtures::wavBytes(300, 444));
}

QTEST_MAIN(TempFaultsTest)
#include "test_temp_faults.moc"
