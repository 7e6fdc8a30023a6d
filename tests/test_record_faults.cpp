// The record on a data folder that fills up: the write that does not fit is refused with a
// Polish message, nothing written before is lost, and the store stays whole. Runs in a
// private mount namespace (see CMakeLists.txt), where it mounts a tiny tmpfs.

#include "record/record_store.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace record;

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

class RecordFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void fullFolderRefusesWithoutLosingRows();
};

void RecordFaultsTest::fullFolderRefusesWithoutLosingRows()
{
    QTemporaryDir dir;
    QVERIFY2(mountCommand({u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=256k"_s, u"tmpfs"_s, dir.path()}),
        "cannot mount a tmpfs; run this test through unshare --user --map-root-user --mount");
    const QString path = dir.filePath(QStringLiteral("dzieci.sqlite"));
    SettableClock clock(1'700'000'000'000);
    QList<qint64> finished;
    QString error;
    {
        auto store = RecordStore::open(path, clock);
        QVERIFY(store);
        QImage photo(64, 64, QImage::Format_RGB32);
        photo.fill(Qt::red);
        const qint64 kid = *store->addChild(QStringLiteral("Ola"), photo);
        // Tries until the folder is full; each long band read fills it sooner.
        const QString longRead(2000, u'x');
        for (int i = 0; i < 100'000 && error.isEmpty(); ++i) {
            const std::optional<qint64> t
                = store->beginTry(kid, {QStringLiteral("kot"), {}, {}, 0});
            if (!t || !store->bandWrong(*t, longRead) || !store->endTry(*t, TryEnd::Solved)) {
                error = store->lastError();
                break;
            }
            finished.append(*t);
        }
    }
    QVERIFY(!finished.isEmpty());
    QVERIFY2(error.contains(QStringLiteral("brak miejsca")), qPrintable(error));
    // Room again: every finished try is there and the file is whole.
    QVERIFY(mountCommand({u"-o"_s, u"remount,size=4m"_s, dir.path()}));
    auto store = RecordStore::open(path, clock);
    QVERIFY(store);
    QVERIFY(store->integrityOk());
    QList<qint64> stored;
    for (const TryRecord& t : store->triesOf(1))
        if (t.end)
            stored.append(t.id);
    for (qint64 id : finished)
        QVERIFY(stored.contains(id));
    store.reset();
    QProcess::execute(QStringLiteral("umount"), {dir.path()});
}

QTEST_GUILESS_MAIN(RecordFaultsTest)
#include "test_record_faults.moc"
