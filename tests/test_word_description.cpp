// What makes a word hard to read: syllables, open syllables, clusters, digraphs, marked
// letters, spelling traps, and the level that follows.

#include "game/hyphenation.h"
#include "game/word_description.h"
#include "game/word_rules.h"

#include <QFile>
#include <QtTest>

using namespace rules;

namespace {

// "kacz·ka" -> the breaks a hyphenator would give for "kaczka".
Hyphenate breaksFrom(const QByteArray& split)
{
    QList<int> breaks;
    int letters = 0;
    for (const QByteArray& part : split.split('|')) {
        letters += static_cast<int>(splitLetters(part).size());
        breaks.append(letters);
    }
    breaks.removeLast();
    return [breaks](const QByteArray&) { return breaks; };
}

QByteArray joined(const QList<QByteArray>& parts)
{
    return parts.join('|');
}

QByteArray placed(const QList<PlacedUnit>& units)
{
    QList<QByteArray> out;
    for (const PlacedUnit& u : units)
        out.append(u.unit + '@'
            + (u.place == Place::Start         ? "S"
                    : u.place == Place::Middle ? "M"
                                               : "E"));
    return out.join(' ');
}

QByteArray traps(const QList<Trap>& t)
{
    QList<QByteArray> out;
    for (const Trap trap : t)
        out.append(trap == Trap::OForU ? "ó" : trap == Trap::RzForZh ? "rz" : "h");
    return out.join(' ');
}

} // namespace

class WordDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void describesWords_data();
    void describesWords();
    void exceptionsSplitDigraphs();
    void shippedWordsSplitAsTheTableSays();
    void shippedWordsSpanEveryLevel();
};

void WordDescriptionTest::describesWords_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("split"); // the syllable breaks given to the rule
    QTest::addColumn<bool>("open");
    QTest::addColumn<QByteArray>("clusters");
    QTest::addColumn<QByteArray>("digraphs");
    QTest::addColumn<QByteArray>("marked");
    QTest::addColumn<QByteArray>("traps");
    QTest::addColumn<int>("level");

    struct Row {
        const char *word, *split;
        bool open;
        const char *clusters, *digraphs, *marked, *traps;
        int level;
    };
    // clang-format off
    const Row rows[] = {
        // open syllables, one or two
        {"ja", "ja", true, "", "", "", "", 1},
        {"ty", "ty", true, "", "", "", "", 1},
        {"nie", "nie", true, "", "", "", "", 1},
        // two open syllables
        {"mama", "ma|ma", true, "", "", "", "", 1},
        {"koza", "ko|za", true, "", "", "", "", 1},
        {"woda", "wo|da", true, "", "", "", "", 1},
        {"kura", "ku|ra", true, "", "", "", "", 1}, // u is the common spelling: no trap
        {"ryba", "ry|ba", true, "", "", "", "", 1},
        {"dynia", "dy|nia", true, "", "", "", "", 1}, // i softens: no cluster "ni"
        {"Ala", "a|la", true, "", "", "", "", 1}, // capital written, lower case read
        // longer words of open syllables
        {"banany", "ba|na|ny", true, "", "", "", "", 2},
        {"papuga", "pa|pu|ga", true, "", "", "", "", 2},
        {"okulary", "o|ku|la|ry", true, "", "", "", "", 2},
        // closed syllables
        {"kot", "kot", false, "", "", "", "", 3},
        {"dom", "dom", false, "", "", "", "", 3},
        {"ul", "ul", false, "", "", "", "", 3},
        {"pies", "pies", false, "", "", "", "", 3}, // i softens: no cluster "pi"
        {"motyl", "mo|tyl", false, "", "", "", "", 3},
        {"balon", "ba|lon", false, "", "", "", "", 3},
        {"parasol", "pa|ra|sol", false, "", "", "", "", 3},
        {"rower", "ro|wer", false, "", "", "", "", 3},
        {"kotka", "kot|ka", false, "", "", "", "", 3}, // t|k across a break: no cluster
        {"lampa", "lam|pa", false, "", "", "", "", 3},
        // consonant clusters
        {"kret", "kret", false, "kr@S", "", "", "", 4},
        {"park", "park", false, "rk@E", "", "", "", 4},
        {"most", "most", false, "st@E", "", "", "", 4},
        {"sklep", "sklep", false, "skl@S", "", "", "", 4},
        {"trawa", "tra|wa", true, "tr@S", "", "", "", 4},
        {"krowa", "kro|wa", true, "kr@S", "", "", "", 4},
        {"pestka", "pest|ka", false, "st@M", "", "", "", 4},
        {"gwiazda", "gwiaz|da", false, "gw@S", "", "", "", 4},
        {"zmarzlina", "zmar|zli|na", false, "zm@S zl@M", "", "", "", 4}, // r|z: two sounds
        // digraphs and letters with marks
        {"szafa", "sza|fa", true, "", "sz@S", "", "", 5},
        {"mysz", "mysz", false, "", "sz@E", "", "", 5},
        {"kaczka", "kacz|ka", false, "", "cz@M", "", "", 5},
        {"czapka", "czap|ka", false, "", "cz@S", "", "", 5},
        {"mucha", "mu|cha", true, "", "ch@M", "", "", 5},
        {"chleb", "chleb", false, "chl@S", "ch@S", "", "", 5}, // ch is the common spelling
        {"chata", "cha|ta", true, "", "ch@S", "", "", 5},
        {"marchewka", "mar|chew|ka", false, "", "ch@M", "", "", 5},
        {"dzwon", "dzwon", false, "dzw@S", "dz@S", "", "", 5},
        {"dżem", "dżem", false, "", "dż@S", "ż", "", 5},
        {"brydż", "brydż", false, "br@S", "dż@E", "ż", "", 5}, // dż at the end
        {"szczur", "szczur", false, "szcz@S", "sz@S cz@M", "", "", 5},
        {"pszczoła", "pszczo|ła", true, "pszcz@S", "sz@M cz@M", "ł", "", 5},
        {"koń", "koń", false, "", "", "ń", "", 5},
        {"jeż", "jeż", false, "", "", "ż", "", 5},
        {"wąż", "wąż", false, "", "", "ą ż", "", 5},
        {"żaba", "ża|ba", true, "", "", "ż", "", 5}, // ż is the common spelling
        {"tęcza", "tę|cza", true, "", "cz@M", "ę", "", 5},
        {"słoń", "słoń", false, "sł@S", "", "ł ń", "", 5},
        {"jabłko", "jabł|ko", false, "bł@M", "", "ł", "", 5},
        {"księżyc", "księ|życ", false, "ks@S", "", "ę ż", "", 5},
        {"niedźwiedź", "niedź|wiedź", false, "", "dź@M dź@E", "ź", "", 5},
        {"liść", "liść", false, "ść@E", "", "ś ć", "", 5},
        {"marznąć", "mar|znąć", false, "zn@M", "", "ą ć", "", 5}, // r|z: no rz
        {"dziewczynka", "dziew|czyn|ka", false, "", "dz@S cz@M", "", "", 5}, // w|cz: no cluster
        // spelling traps
        {"góra", "gó|ra", true, "", "", "ó", "ó", 6},
        {"rzeka", "rze|ka", true, "", "rz@S", "", "rz", 6},
        {"morze", "mo|rze", true, "", "rz@M", "", "rz", 6},
        {"drzewo", "drze|wo", true, "drz@S", "rz@M", "", "rz", 6},
        {"krzesło", "krze|sło", true, "krz@S sł@M", "rz@M", "ł", "rz", 6},
        {"hak", "hak", false, "", "", "", "h", 6},
        {"herbata", "her|ba|ta", false, "", "", "", "h", 6},
        {"samochód", "sa|mo|chód", false, "", "ch@M", "ó", "ó", 6},
        {"wróbel", "wró|bel", false, "wr@S", "", "ó", "ó", 6},
        {"żółw", "żółw", false, "łw@E", "", "ż ó ł", "ó", 6},
        {"ciężarówka", "cię|ża|rów|ka", false, "", "", "ę ż ó", "ó", 6},
        {"chrzan", "chrzan", false, "chrz@S", "ch@S rz@M", "", "rz", 6},
    };
    // clang-format on
    for (const Row& r : rows)
        QTest::newRow(r.word) << QByteArray(r.word) << QByteArray(r.split) << r.open
                              << QByteArray(r.clusters) << QByteArray(r.digraphs)
                              << QByteArray(r.marked) << QByteArray(r.traps) << r.level;
}

// Catches: a digraph read across a syllable break, a cluster that spans two syllables, a
// softening i counted as a consonant, ch taken for the h trap, a one-syllable word taken
// as letters, the level of a word set by its easiest feature.
void WordDescriptionTest::describesWords()
{
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, split);
    QFETCH(bool, open);
    QFETCH(QByteArray, clusters);
    QFETCH(QByteArray, digraphs);
    QFETCH(QByteArray, marked);
    QFETCH(QByteArray, traps);
    QFETCH(int, level);

    const WordDescription d = describeWord(word, {}, breaksFrom(split));
    QCOMPARE(joined(d.syllables), split.toLower() == split ? split : lowerCase(split));
    QCOMPARE(d.openSyllables, open);
    QCOMPARE(placed(d.clusters), clusters);
    QCOMPARE(placed(d.digraphs), digraphs);
    QCOMPARE(d.marked.join(' '), marked);
    QCOMPARE(::traps(d.traps), traps);
    QCOMPARE(d.letters, int(splitLetters(word).size()));
    QCOMPARE(readingLevel(d), level);
}

// A parent's split ("od|zież") is a syllable break, so the d and z are two sounds; the
// same word without it reads dz as one.
void WordDescriptionTest::exceptionsSplitDigraphs()
{
    const Hyphenate none = [](const QByteArray&) { return QList<int>(); };
    const SplitExceptions split = parseSplitExceptions("od|zież\n");
    const WordDescription withSplit = describeWord("odzież", split, none);
    QCOMPARE(joined(withSplit.syllables), QByteArray("od|zież"));
    QVERIFY(withSplit.digraphs.isEmpty());
    const WordDescription without = describeWord("odzież", {}, none);
    QCOMPARE(placed(without.digraphs), QByteArray("dz@M"));
    QCOMPARE(without.syllables.size(), 1);
}

// The shipped words split by the real patterns and the folder's own splits as the teacher
// would split them, so their levels are those of the table above.
void WordDescriptionTest::shippedWordsSplitAsTheTableSays()
{
    static const Hyphenator patterns;
    QVERIFY(patterns.loaded());
    QFile file(QStringLiteral(KLOCKO_SOURCE_DIR "/Zasoby/podzialy.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SplitExceptions exceptions = parseSplitExceptions(file.readAll());
    const Hyphenate real = [](const QByteArray& w) { return patterns.breaks(w); };
    const struct {
        const char *word, *split;
        int level;
    } shipped[] = {
        {"balon", "ba|lon", 3},
        {"dom", "dom", 3},
        {"kot", "kot", 3},
        {"motyl", "mo|tyl", 3},
        {"parasol", "pa|ra|sol", 3},
        {"rower", "ro|wer", 3},
        {"ryba", "ry|ba", 1},
        {"papuga", "pa|pu|ga", 2},
        {"okulary", "o|ku|la|ry", 2},
        {"oko", "o|ko", 1},
        {"samolot", "sa|mo|lot", 3},
        {"kaczka", "kacz|ka", 5},
        {"żaba", "ża|ba", 5},
        {"marchewka", "mar|chew|ka", 5},
        {"gwiazda", "gwiaz|da", 4},
        {"księżyc", "księ|życ", 5},
        {"drzewo", "drze|wo", 6},
        {"samochód", "sa|mo|chód", 6},
    };
    for (const auto& s : shipped) {
        const WordDescription d = describeWord(s.word, exceptions, real);
        QCOMPARE(joined(d.syllables), QByteArray(s.split));
        QCOMPARE(readingLevel(d), s.level);
    }
}

// The default folder teaches the whole path: every level has words enough to play it.
void WordDescriptionTest::shippedWordsSpanEveryLevel()
{
    static const Hyphenator patterns;
    QVERIFY(patterns.loaded());
    QFile splits(QStringLiteral(KLOCKO_SOURCE_DIR "/Zasoby/podzialy.txt"));
    QVERIFY(splits.open(QIODevice::ReadOnly));
    const SplitExceptions exceptions = parseSplitExceptions(splits.readAll());
    const Hyphenate real = [](const QByteArray& w) { return patterns.breaks(w); };
    QFile list(QStringLiteral(KLOCKO_SOURCE_DIR "/scripts/zasoby/words.tsv"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QList<int> perLevel(kLevelCount + 1, 0);
    QByteArray table;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QByteArray word = line.split('\t').first();
        const int level = readingLevel(describeWord(word, exceptions, real));
        QVERIFY2(level >= 1 && level <= kLevelCount, word.constData());
        ++perLevel[level];
        table += word + ' ' + QByteArray::number(level) + '\n';
    }
    if (qEnvironmentVariableIsSet("KLOCKO_LEVEL_TABLE"))
        qInfo().noquote() << table;
    for (int level = 1; level <= kLevelCount; ++level)
        QVERIFY2(perLevel[level] >= 5,
            qPrintable(QStringLiteral("level %1: %2 words").arg(level).arg(perLevel[level])));
}

QTEST_GUILESS_MAIN(WordDescriptionTest)
#include "test_word_description.moc"
