// Reading by levels: the parent's level file, the words a child plays at a level, moving up,
// and the settings page that holds the child's level.

#include "settings/levels_page.h"
#include "teach/level_overrides.h"
#include "teach/levels.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace teach;

namespace {

using Words = QList<QByteArray>;

// Three right, unprompted tries on three days: learned.
QList<Try> learnedOnce(const QByteArray& word, int firstDay = 1)
{
    return {{word, firstDay, true, false}, {word, firstDay + 1, true, false},
        {word, firstDay + 2, true, false}};
}

const QHash<QByteArray, int> kLevels {{"kot", 3}, {"ryba", 1}, {"sowa", 1}, {"papuga", 2},
    {"krowa", 4}, {"kaczka", 5}, {"żółw", 6}, {"oko", 1}, {"korona", 2}};
const Words kFolder {"kaczka", "kot", "korona", "krowa", "oko", "papuga", "ryba", "sowa", "żółw"};

} // namespace

class LevelsTest : public QObject {
    Q_OBJECT

private slots:
    void overridesFileReadsGoodLinesAndNamesBadOnes();
    void overridesFileFromFolder();
    void wordsInPlay_data();
    void wordsInPlay();
    void overrideMovesAWord();
    void levelsFromRealSplits();
    void nextLevel_data();
    void nextLevel();
    void pageHoldsTheChildsLevel();
};

// Catches: a bad line taking good ones down with it, a level out of range or a hostile word
// let through, a word matched only in the case or form it was written in.
void LevelsTest::overridesFileReadsGoodLinesAndNamesBadOnes()
{
    const QByteArray text
        = "\xEF\xBB\xBF# poziomy moich obrazków\r\n"
          "Kot 1\r\n"
          "\n"
          "  żaba\t 2  \n"
          "z\xCC\x87o\xCC\x81\xC5\x82w 5\n" // żółw written decomposed, as on a Mac
          "pies 7\n"
          "lis zero\n"
          "koń\n"
          "słoń 3 4\n"
          "mysz 0\n"
          "kot-bury 2\n"
          "\xC5\x82\xFF 2\n" // not UTF-8
          "kot 4\n" // a second level for kot
          "jeż 6";
    LevelOverrides o;
    o.parse(text);
    QCOMPARE(
        o.levels(), (QHash<QByteArray, int> {{"kot", 1}, {"żaba", 2}, {"żółw", 5}, {"jeż", 6}}));
    QCOMPARE(o.levelOf("KOT"), 1);
    QCOMPARE(o.levelOf("żółw"), 5);
    QCOMPARE(o.levelOf("pies"), 0);
    const QStringList problems = o.problems();
    QCOMPARE(problems.size(), 8);
    const int badLines[] = {6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(problems[i].startsWith(QStringLiteral("wiersz %1:").arg(badLines[i])),
            qPrintable(problems[i]));
    QVERIFY(o.message().contains(QStringLiteral("poziomy.txt")));

    // A file of nothing but rubbish names a few lines and counts the rest.
    o.parse(QByteArray("x\n").repeated(500));
    QVERIFY(o.levels().isEmpty());
    QVERIFY(o.message().contains(QStringLiteral("492")));
    o.parse("");
    QVERIFY(o.problems().isEmpty() && o.message().isEmpty());
}

void LevelsTest::overridesFileFromFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LevelOverrides o;
    o.read(dir.path()); // no file: no overrides, no message
    QVERIFY(o.levels().isEmpty() && o.message().isEmpty());

    // A folder named like the file is not read.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("poziomy.txt")));
    o.read(dir.path());
    QVERIFY(o.levels().isEmpty() && o.message().isEmpty());
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("poziomy.txt")));

    // Only the start of a huge file is read; its last, cut line is not taken.
    QFile file(dir.filePath(QStringLiteral("poziomy.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kot 2\n");
    file.write(QByteArray("# ").append(QByteArray(98, 'x')).append('\n').repeated(700));
    file.write("pies 4\n");
    file.close();
    o.read(dir.path());
    QCOMPARE(o.levels(), (QHash<QByteArray, int> {{"kot", 2}}));
    QVERIFY(o.message().contains(QStringLiteral("za duży")));
}

void LevelsTest::wordsInPlay_data()
{
    QTest::addColumn<int>("childLevel");
    QTest::addColumn<Words>("folder");
    QTest::addColumn<Words>("expected");
    QTest::newRow("off: the whole folder") << 0 << kFolder << kFolder;
    QTest::newRow("out of range: the whole folder") << 9 << kFolder << kFolder;
    QTest::newRow("level 2 keeps level 1")
        << 2 << kFolder << Words {"korona", "oko", "papuga", "ryba", "sowa"};
    // Three words are too few to play: the next level comes in.
    QTest::newRow("level 1 of three words")
        << 1 << kFolder << Words {"korona", "oko", "papuga", "ryba", "sowa"};
    QTest::newRow("level 1 of four words")
        << 1 << kFolder + Words {"koza"} << Words {"oko", "ryba", "sowa", "koza"};
    QTest::newRow("level 4") << 4 << kFolder
                             << Words {"kot", "korona", "krowa", "oko", "papuga", "ryba", "sowa"};
    QTest::newRow("level 6: everything") << 6 << kFolder << kFolder;
    // A folder with little of the child's level takes the next levels' words in.
    QTest::newRow("too few: widened") << 1 << Words {"kaczka", "kot", "krowa", "ryba", "żółw"}
                                      << Words {"kaczka", "kot", "krowa", "ryba"};
    QTest::newRow("tiny folder: all of it") << 1 << Words {"żółw", "kot"} << Words {"żółw", "kot"};
    QTest::newRow("empty folder") << 3 << Words {} << Words {};
}

// Catches: earlier levels dropped, later ones let in, a child left with one or two pictures,
// the guest's whole folder narrowed.
void LevelsTest::wordsInPlay()
{
    QFETCH(int, childLevel);
    QFETCH(Words, folder);
    QFETCH(Words, expected);
    QHash<QByteArray, int> levels = kLevels;
    levels.insert("koza", 1);
    QCOMPARE(teach::wordsInPlay(folder, levels, childLevel), expected);
}

void LevelsTest::overrideMovesAWord()
{
    const rules::Hyphenate none = [](const QByteArray&) { return QList<int>(); };
    QCOMPARE(wordLevel("kot", {}, {}, none), 3);
    QCOMPARE(wordLevel("Kot", {{"kot", 1}}, {}, none), 1);
    QCOMPARE(wordLevel("kot", {{"kot", 0}}, {}, none), 3); // no level: the description's
    QCOMPARE(levelsOf({"kot", "dom"}, {{"dom", 6}}, {}, none),
        (QHash<QByteArray, int> {{"kot", 3}, {"dom", 6}}));
}

// With the real patterns and a parent's split, as the game calls it.
void LevelsTest::levelsFromRealSplits()
{
    const Words folder {"ryba", "papuga", "kot", "krowa", "kaczka", "drzewo", "marznąć", "oko"};
    QCOMPARE(teach::wordsInPlay(folder, 2, {}), (Words {"ryba", "papuga", "kot", "oko"}));
    QCOMPARE(teach::wordsInPlay(folder, 3, {{"drzewo", 3}}),
        (Words {"ryba", "papuga", "kot", "drzewo", "oko"}));
    QCOMPARE(teach::wordsInPlay(folder, 0, {}), folder);
}

void LevelsTest::nextLevel_data()
{
    QTest::addColumn<int>("childLevel");
    QTest::addColumn<QList<Try>>("history");
    QTest::addColumn<int>("expected");
    const QList<Try> none;
    QTest::newRow("nothing learned") << 1 << none << 1;
    QTest::newRow("two of three learned: not most")
        << 1 << learnedOnce("ryba") + learnedOnce("sowa") << 1;
    QTest::newRow("all three learned")
        << 1 << learnedOnce("ryba") + learnedOnce("sowa") + learnedOnce("oko") << 2;
    // A missed try after the three days: not learned again yet.
    QTest::newRow("one missed again") << 1
                                      << learnedOnce("ryba") + learnedOnce("sowa")
            + learnedOnce("oko") + QList<Try> {{"oko", 5, false, false}}
                                      << 1;
    QTest::newRow("prompted tries do not count") << 1
                                                 << learnedOnce("ryba") + learnedOnce("sowa")
            + QList<Try> {{"oko", 1, true, true}, {"oko", 2, true, true}, {"oko", 3, true, true}}
                                                 << 1;
    QTest::newRow("earlier levels' words do not move a child")
        << 2 << learnedOnce("ryba") + learnedOnce("sowa") + learnedOnce("oko") << 2;
    QTest::newRow("level 2 learned") << 2 << learnedOnce("papuga") + learnedOnce("korona") << 3;
    QTest::newRow("one word of a level: learned") << 3 << learnedOnce("kot") << 4;
    QTest::newRow("last level stays") << 6 << learnedOnce("żółw") << 6;
    QTest::newRow("off stays off") << 0 << learnedOnce("ryba") << 0;
}

void LevelsTest::nextLevel()
{
    QFETCH(int, childLevel);
    QFETCH(QList<Try>, history);
    QFETCH(int, expected);
    QCOMPARE(teach::nextLevel(childLevel, kFolder, kLevels, history), expected);
}

void LevelsTest::pageHoldsTheChildsLevel()
{
    LevelsPage page;
    QSignalSpy changed(&page, &LevelsPage::childLevelChanged);
    QCOMPARE(page.childLevel(), 0);
    auto* on = page.findChild<QCheckBox*>(QStringLiteral("CBPoziomy"));
    auto* three = page.findChild<QRadioButton*>(QStringLiteral("RBPoziom3"));
    QVERIFY(on && three);
    QVERIFY(!three->isEnabled());
    three->setChecked(true); // chosen while off: still off
    QCOMPARE(page.childLevel(), 0);
    on->setChecked(true);
    QVERIFY(three->isEnabled());
    QCOMPARE(page.childLevel(), 3);
    page.setChildLevel(4);
    QCOMPARE(page.childLevel(), 4);
    page.setChildLevel(7); // out of range: unchanged
    QCOMPARE(page.childLevel(), 4);
    page.setDefaults();
    QCOMPARE(page.childLevel(), 0);
    QVERIFY(!three->isEnabled());
    QCOMPARE(changed.size(), 3);
    QCOMPARE(changed.at(0).at(0).toInt(), 3);
    QCOMPARE(changed.at(1).at(0).toInt(), 4);
    QCOMPARE(changed.at(2).at(0).toInt(), 0);
}

QTEST_MAIN(LevelsTest)
#include "test_levels.moc"
