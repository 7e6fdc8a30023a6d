// What the runtime group of scripts/install-deps (and so the package's dependencies) must
// bring to a fresh machine for the game's own features to work.

#include "platform/sound_probe.h"
#include "platform/system_platform.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QSqlDatabase>
#include <QtTest>

using namespace Qt::StringLiterals;

class RuntimePackagesTest : public QObject {
    Q_OBJECT
private slots:
    void systemRewardSoundPlays();
    void qtPolishTranslationsPresent();
    void sqliteDriverPresent();
};

void RuntimePackagesTest::systemRewardSoundPlays()
{
    // sound-theme-freedesktop's "complete" sound: "okrzyk 'tryumfu'" plays it in place of
    // the game's own where it is the louder one.
    platform::SystemPlatform system;
    const QString reward = system.systemRewardSound();
    QVERIFY2(QFileInfo(reward).isFile(),
        qPrintable(reward + u" is missing: install sound-theme-freedesktop"_s));
    const SoundProbe probe = probeSound(reward);
    QVERIFY2(probe.ok && probe.frames > 0, qPrintable(reward + u" does not decode"_s));
}

void RuntimePackagesTest::qtPolishTranslationsPresent()
{
    // Qt's own texts (dialog buttons, the folder chooser) in Polish: qt6-translations-l10n.
    const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_pl.qm"_s;
    QVERIFY2(
        QFileInfo(qm).isFile(), qPrintable(qm + u" is missing: install qt6-translations-l10n"_s));
}

void RuntimePackagesTest::sqliteDriverPresent()
{
    // The children's record is a SQLite file read through Qt's driver: libqt6sql6-sqlite.
    QVERIFY2(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")),
        "Qt's SQLite driver is missing: install libqt6sql6-sqlite");
}

QTEST_MAIN(RuntimePackagesTest)
#include "test_runtime_packages.moc"
