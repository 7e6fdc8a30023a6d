// Where the game finds its own data when started from a folder with or without "Zasoby":
// the working folder's copy first (a build-tree run, or a parent's own folder), the
// installed copy beside the executable otherwise.

#include "platform/data_paths.h"

#include <QtTest>

#include <set>

using datapaths::Item;

class DataPathsTest : public QObject {
    Q_OBJECT
private slots:
    void lookupOrder_data();
    void lookupOrder();
};

void DataPathsTest::lookupOrder_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    const QString work = "/home/ola";
    const QString bin = "/usr/bin";
    // The data folder as this build installs it ("../share/klockomania" from "bin").
    const auto installed = [](const QString& binDir) {
        return QDir::cleanPath(binDir + "/" + QStringLiteral(KLOCKO_DATA_FROM_BIN));
    };
    const QString inst = installed(bin);
    const int folder = int(Item::PictureFolder), sound = int(Item::EffectSound),
              help = int(Item::HelpPage), translations = int(Item::Translations);

    // A start from the repository root (make run): both exist, the working copy wins.
    QTest::newRow("folder: both") << folder << QString() << bin
                                  << QStringList {work + "/Zasoby", inst + "/Zasoby"}
                                  << work + "/Zasoby";
    // A start from the desktop menu: the home folder holds no Zasoby.
    QTest::newRow("folder: installed only")
        << folder << QString() << bin << QStringList {inst + "/Zasoby"} << inst + "/Zasoby";
    QTest::newRow("folder: working only")
        << folder << QString() << bin << QStringList {work + "/Zasoby"} << work + "/Zasoby";
    // Nothing anywhere: the message names the working folder, as it always has.
    QTest::newRow("folder: neither")
        << folder << QString() << bin << QStringList {} << work + "/Zasoby";
    // Any prefix, found from the executable, the path cleaned of its "..".
    QTest::newRow("folder: other prefix") << folder << QString() << "/opt/gry/bin"
                                          << QStringList {installed("/opt/gry/bin") + "/Zasoby"}
                                          << installed("/opt/gry/bin") + "/Zasoby";

    QTest::newRow("sound: working copy")
        << sound << "zle.wav" << bin
        << QStringList {work + "/Zasoby/zle.wav", inst + "/Zasoby/zle.wav"}
        << work + "/Zasoby/zle.wav";
    QTest::newRow("sound: installed only")
        << sound << "zle.wav" << bin << QStringList {inst + "/Zasoby/zle.wav"}
        << inst + "/Zasoby/zle.wav";
    // A parent's own Zasoby without effect sounds still gets the installed ones.
    QTest::newRow("sound: working folder lacks it")
        << sound << "oklaski.wav" << bin
        << QStringList {work + "/Zasoby", inst + "/Zasoby/oklaski.wav"}
        << inst + "/Zasoby/oklaski.wav";
    QTest::newRow("sound: neither") << sound << "plusk_curbed.wav" << bin << QStringList {}
                                    << work + "/Zasoby/plusk_curbed.wav";

    // The build tree keeps the page beside the program; an install keeps it with the data.
    QTest::newRow("help: beside the program")
        << help << QString() << "/src/k/build" << QStringList {"/src/k/build/pomoc.html"}
        << "/src/k/build/pomoc.html";
    QTest::newRow("help: installed only")
        << help << QString() << bin << QStringList {inst + "/pomoc.html"} << inst + "/pomoc.html";
    QTest::newRow("help: both") << help << QString() << bin
                                << QStringList {bin + "/pomoc.html", inst + "/pomoc.html"}
                                << bin + "/pomoc.html";
    QTest::newRow("help: neither")
        << help << QString() << bin << QStringList {} << bin + "/pomoc.html";
    // The help page never comes from the working folder.
    QTest::newRow("help: working folder ignored")
        << help << QString() << bin << QStringList {work + "/pomoc.html", inst + "/pomoc.html"}
        << inst + "/pomoc.html";

    // The compiled translations: beside the program in the build tree, else installed.
    QTest::newRow("translations: build tree")
        << translations << QString() << "/src/k/build"
        << QStringList {"/src/k/build/translations", installed("/src/k/build") + "/translations"}
        << "/src/k/build/translations";
    QTest::newRow("translations: installed only")
        << translations << QString() << bin << QStringList {inst + "/translations"}
        << inst + "/translations";
}

void DataPathsTest::lookupOrder()
{
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, programDir);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    const std::set<QString> there(existing.begin(), existing.end());
    const QString found = datapaths::locate(Item(item), name, {"/home/ola", programDir},
        [&](const QString& p) { return there.count(p) > 0; });
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(DataPathsTest)
#include "test_data_paths.moc"
