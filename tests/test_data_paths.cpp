// Where the game finds its own data when started from a folder with or without "Zasoby":
// the working folder's copy first (a build-tree run, or a parent's own folder), the
// installed copy beside the executable otherwise.

#include "platform/data_paths.h"

#include <QtTest>

#include <set>

using namespace Qt::StringLiterals;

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

    const QString work = u"/home/ola"_s;
    const QString bin = u"/usr/bin"_s;
    // The data folder as this build installs it ("../share/klockomania" from "bin").
    const auto installed = [](const QString& binDir) {
        return QDir::cleanPath(binDir + u"/"_s + QStringLiteral(KLOCKO_DATA_FROM_BIN));
    };
    const QString inst = installed(bin);
    const int folder = int(Item::PictureFolder), sound = int(Item::EffectSound),
              help = int(Item::HelpPage), translations = int(Item::Translations);

    // A start from the repository root (make run): both exist, the working copy wins.
    QTest::newRow("folder: both") << folder << QString() << bin
                                  << QStringList {work + u"/Zasoby"_s, inst + u"/Zasoby"_s}
                                  << work + u"/Zasoby"_s;
    // A start from the desktop menu: the home folder holds no Zasoby.
    QTest::newRow("folder: installed only")
        << folder << QString() << bin << QStringList {inst + u"/Zasoby"_s} << inst + u"/Zasoby"_s;
    QTest::newRow("folder: working only")
        << folder << QString() << bin << QStringList {work + u"/Zasoby"_s} << work + u"/Zasoby"_s;
    // Nothing anywhere: the message names the working folder, as it always has.
    QTest::newRow("folder: neither")
        << folder << QString() << bin << QStringList {} << work + u"/Zasoby"_s;
    // Any prefix, found from the executable, the path cleaned of its "..".
    QTest::newRow("folder: other prefix")
        << folder << QString() << "/opt/gry/bin"
        << QStringList {installed(u"/opt/gry/bin"_s) + u"/Zasoby"_s}
        << installed(u"/opt/gry/bin"_s) + u"/Zasoby"_s;

    QTest::newRow("sound: working copy")
        << sound << "zle.wav" << bin
        << QStringList {work + u"/Zasoby/zle.wav"_s, inst + u"/Zasoby/zle.wav"_s}
        << work + u"/Zasoby/zle.wav"_s;
    QTest::newRow("sound: installed only")
        << sound << u"zle.wav"_s << bin << QStringList {inst + u"/Zasoby/zle.wav"_s}
        << inst + u"/Zasoby/zle.wav"_s;
    // A parent's own Zasoby without effect sounds still gets the installed ones.
    QTest::newRow("sound: working folder lacks it")
        << sound << "oklaski.wav" << bin
        << QStringList {work + u"/Zasoby"_s, inst + u"/Zasoby/oklaski.wav"_s}
        << inst + u"/Zasoby/oklaski.wav"_s;
    QTest::newRow("sound: neither") << sound << "plusk_curbed.wav" << bin << QStringList {}
                                    << work + u"/Zasoby/plusk_curbed.wav"_s;

    // The build tree keeps the page beside the program; an install keeps it with the data.
    QTest::newRow("help: beside the program")
        << help << QString() << u"/src/k/build"_s << QStringList {u"/src/k/build/pomoc.html"_s}
        << "/src/k/build/pomoc.html";
    QTest::newRow("help: installed only")
        << help << QString() << bin << QStringList {inst + u"/pomoc.html"_s}
        << inst + u"/pomoc.html"_s;
    QTest::newRow("help: both") << help << QString() << bin
                                << QStringList {bin + u"/pomoc.html"_s, inst + u"/pomoc.html"_s}
                                << bin + u"/pomoc.html"_s;
    QTest::newRow("help: neither")
        << help << QString() << bin << QStringList {} << bin + u"/pomoc.html"_s;
    // The help page never comes from the working folder.
    QTest::newRow("help: working folder ignored")
        << help << QString() << bin
        << QStringList {work + u"/pomoc.html"_s, inst + u"/pomoc.html"_s}
        << inst + u"/pomoc.html"_s;

    // The compiled translations: beside the program in the build tree, else installed.
    QTest::newRow("translations: build tree")
        << translations << QString() << "/src/k/build"
        << QStringList {u"/src/k/build/translations"_s,
               installed(u"/src/k/build"_s) + u"/translations"_s}
        << "/src/k/build/translations";
    QTest::newRow("translations: installed only")
        << translations << QString() << bin << QStringList {inst + u"/translations"_s}
        << inst + u"/translations"_s;
}

void DataPathsTest::lookupOrder()
{
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, programDir);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    const std::set<QString> there(existing.begin(), existing.end());
    const QString found = datapaths::locate(Item(item), name, {u"/home/ola"_s, programDir},
        [&](const QString& p) { return there.count(p) > 0; });
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(DataPathsTest)
#include "test_data_paths.moc"
