// The folder of the sound copy on a computer shared by several users: each user's copy
// lives in a folder of their own, and nothing another user left behind silences them.

#include "platform/user_temp.h"
#include "sound/u_pudlo.h"
#include "tests/support/fixtures.h"
#include "tests/support/recording_platform.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr uid_t kSecondUser = 65534; // nobody
const char* const kPlayOption = "--play-as-this-user";

// Mode bits and owner of a path itself (a link is not followed).
struct Owned {
    bool ok = false;
    bool dir = false;
    uid_t uid = 0;
    mode_t mode = 0;
};
Owned inspect(const QString& path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, S_ISDIR(st.st_mode), st.st_uid, mode_t(st.st_mode & 07777)};
}

// The child side of the shared-computer case: plays one file through the real player,
// as whatever user it was started as. Exit 0 when the copy held the file's bytes, with
// three lines on stdout: the copy's path, "uid mode" of its folder and of the copy (read
// here: a fallback folder is gone once the child has ended); 1 when nothing played.
int playAsThisUser(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RecordingPlatform sys;
    QTimer delay;
    TMediaPlayerVox player(&delay);
    player.FileName = QFile::decodeName(argv[2]);
    player.PlayNow();
    if (sys.sounds.size() != 1)
        return 1;
    QFile source(player.FileName);
    if (!source.open(QIODevice::ReadOnly) || source.readAll() != sys.sounds[0].content)
        return 2;
    const QString copy = sys.sounds[0].path;
    QTextStream out(stdout);
    out << copy << Qt::endl;
    for (const QString& p : {QFileInfo(copy).path(), copy}) {
        const Owned o = inspect(p);
        out << o.uid << ' ' << Qt::oct << o.mode << Qt::dec << (o.dir ? " dir" : " file")
            << Qt::endl;
    }
    return 0;
}

} // namespace

class UserTempTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderOrder_data();
    void folderOrder();
    void ownFolderIsClosedToOthers();
    void takenNameIsNotUsed_data();
    void takenNameIsNotUsed();
    void secondUserIsNeverSilenced_data();
    void secondUserIsNeverSilenced();

private:
    std::unique_ptr<QTemporaryDir> m_tmp; // stands in for the system temporary folder
    QByteArray m_saved[3];
    QString ownName() const
    {
        return m_tmp->path() + u"/klockomania-"_s + QString::number(::geteuid());
    }
};

static const char* const kVars[3] = {"TEMP", "XDG_RUNTIME_DIR", "TMPDIR"};

void UserTempTest::init()
{
    for (int i = 0; i < 3; ++i)
        m_saved[i] = qgetenv(kVars[i]);
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    qunsetenv("TEMP");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
}

void UserTempTest::cleanup()
{
    for (int i = 0; i < 3; ++i) {
        if (m_saved[i].isNull())
            qunsetenv(kVars[i]);
        else
            qputenv(kVars[i], m_saved[i]);
    }
    m_tmp.reset();
}

void UserTempTest::folderOrder_data()
{
    QTest::addColumn<bool>("temp");
    QTest::addColumn<QString>("runtime"); // "folder", "missing" or "" (unset)
    QTest::addColumn<QString>("expected"); // "temp", "runtime" or "own"
    QTest::newRow("TEMP wins over all") << true << "folder"
                                        << "temp";
    QTest::newRow("TEMP alone") << true << ""
                                << "temp";
    QTest::newRow("runtime folder") << false << "folder"
                                    << "runtime";
    QTest::newRow("runtime names no folder") << false << "missing"
                                             << "own";
    QTest::newRow("neither") << false << ""
                             << "own";
}

void UserTempTest::folderOrder()
{
    QFETCH(bool, temp);
    QFETCH(QString, runtime);
    QFETCH(QString, expected);
    const QString tempDir = m_tmp->path() + u"/temp"_s;
    const QString runtimeDir = m_tmp->path() + u"/run"_s;
    QVERIFY(QDir().mkpath(tempDir));
    if (temp)
        qputenv("TEMP", QFile::encodeName(tempDir));
    if (runtime == u"folder"_s)
        QVERIFY(QDir().mkpath(runtimeDir));
    if (!runtime.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    const QMap<QString, QString> folders {
        {u"temp"_s, tempDir}, {u"runtime"_s, runtimeDir}, {u"own"_s, ownName()}};
    QCOMPARE(platform::userTempFolder(), folders[expected]);
}

void UserTempTest::ownFolderIsClosedToOthers()
{
    // Made on first use, closed to everyone else.
    QCOMPARE(platform::userTempFolder(), ownName());
    Owned made = inspect(ownName());
    QVERIFY(made.ok && made.dir);
    QCOMPARE(made.uid, ::geteuid());
    QCOMPARE(made.mode, mode_t(0700));
    // Left open by someone's umask or chmod: closed again, and still used.
    QVERIFY(::chmod(QFile::encodeName(ownName()).constData(), 0777) == 0);
    QCOMPARE(platform::userTempFolder(), ownName());
    QCOMPARE(inspect(ownName()).mode, mode_t(0700));
}

void UserTempTest::takenNameIsNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a folder") << "link";
    QTest::newRow("plain file") << "file";
}

void UserTempTest::takenNameIsNotUsed()
{
    // Someone made the folder's name first: a link to a folder they read, or a file.
    QFETCH(QString, kind);
    const QString target = m_tmp->path() + u"/theirs"_s;
    QVERIFY(QDir().mkpath(target));
    if (kind == u"link"_s)
        QVERIFY(QFile::link(target, ownName()));
    else
        fixtures::writeWav(ownName());

    const QString folder = platform::userTempFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY2(folder != ownName() && !folder.startsWith(target), qPrintable(folder));
    const Owned used = inspect(folder);
    QVERIFY(used.ok && used.dir);
    QCOMPARE(used.uid, ::geteuid());
    QCOMPARE(used.mode, mode_t(0700));
    // The same private folder for the rest of the run.
    QCOMPARE(platform::userTempFolder(), folder);
    QVERIFY(QDir(target).isEmpty());
}

void UserTempTest::secondUserIsNeverSilenced_data()
{
    QTest::addColumn<bool>("takenFolder");
    // The first user's copy lies in the shared temporary folder, where this code used
    // to put every user's copy.
    QTest::newRow("first user's copy in the shared folder") << false;
    // The first user made the second user's folder name, with a copy in it.
    QTest::newRow("second user's folder name taken") << true;
}

void UserTempTest::secondUserIsNeverSilenced()
{
    QFETCH(bool, takenFolder);
    if (::geteuid() != 0)
        QSKIP("acting as a second user needs root (setpriv); run the tests as root");
    if (QStandardPaths::findExecutable(u"setpriv"_s).isEmpty())
        QFAIL("setpriv is missing: run scripts/install-deps test");

    // A shared temporary folder, as /tmp: anyone writes, only owners remove.
    const QString shared = m_tmp->path();
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    // This user (root) plays the first user; the child runs as the second.
    const QString stale
        = takenFolder ? shared + u"/klockomania-"_s + QString::number(kSecondUser) : shared;
    if (takenFolder) {
        QVERIFY(QDir().mkpath(stale));
        QVERIFY(::chmod(QFile::encodeName(stale).constData(), 0777) == 0);
    }
    fixtures::writeWav(stale + u"/kopia_ansii.wav"_s, 400, 999);
    QVERIFY(QFile::setPermissions(
        stale + u"/kopia_ansii.wav"_s, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString sound = shared + u"/kot.wav"_s;
    fixtures::writeWav(sound, 400, 222);
    QVERIFY(QFile::setPermissions(
        sound, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // The child runs a copy of this program, so the build folder's own permissions do not matter.
    const QString self = shared + u"/player"_s;
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), self));
    QVERIFY(QFile::setPermissions(
        self, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"TEMP"_s);
    env.remove(u"XDG_RUNTIME_DIR"_s);
    env.insert(u"TMPDIR"_s, shared);
    child.setProcessEnvironment(env);
    child.start(u"setpriv"_s,
        {u"--reuid="_s + QString::number(kSecondUser), u"--regid="_s + QString::number(kSecondUser),
            u"--clear-groups"_s, u"--"_s, self, QLatin1String(kPlayOption), sound});
    QVERIFY(child.waitForFinished(60000));
    const QStringList out
        = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(u'\n');
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
        qPrintable(QString(u"second user's play: exit %1, %2"_s)
                       .arg(child.exitCode())
                       .arg(QString::fromLocal8Bit(child.readAllStandardError()))));

    // The copy is the second user's own, in a folder only they can enter.
    QCOMPARE(out.size(), 3);
    const QString folder = QFileInfo(out[0]).path();
    QVERIFY2(folder != shared && folder != stale, qPrintable(out[0]));
    QCOMPARE(QFileInfo(folder).path(), shared);
    QCOMPARE(out[1], QString(u"%1 700 dir"_s).arg(kSecondUser));
    QVERIFY2(out[2].startsWith(QString(u"%1 "_s).arg(kSecondUser)) && out[2].endsWith(u" file"_s),
        qPrintable(out[2]));
    // The first user's copy is left as it was.
    QFile first(stale + u"/kopia_ansii.wav"_s);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), fixtures::wavBytes(400, 999));
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kPlayOption) == 0)
        return playAsThisUser(argc, argv);
    QApplication app(argc, argv);
    UserTempTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_user_temp.moc"
