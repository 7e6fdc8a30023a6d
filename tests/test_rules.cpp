// The game's pure rules, checked as tables of cases.

#include "about/browser_command.h"
#include "game/band_rules.h"
#include "game/hint_placement.h"
#include "game/hyphenation.h"
#include "game/name_check.h"
#include "game/picture_choice.h"
#include "game/tile_look.h"
#include "game/tile_rules.h"
#include "game/tile_units.h"
#include "game/window_fit.h"
#include "game/word_rules.h"
#include "sound/sound_rules.h"
#include "sound/sound_weights.h"
#include "sound/syllable_sounds.h"
#include "widgets/dialog_fit.h"

#include <QtTest>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void triumphChoice_data();
    void triumphChoice();
    void weighingsCache_data();
    void weighingsCache();
    void weighingsKeepTheNewestFirst();
    void wrongSoundWait_data();
    void wrongSoundWait();
    void spokenSyllableIsTrimmed_data();
    void spokenSyllableIsTrimmed();
    void wordAndLetters_data();
    void wordAndLetters();
    void lettersNeverSplitACharacter();
    void screenFitting_data();
    void screenFitting();
    void screenFittingEdges();
    void windowScaling_data();
    void windowScaling();
    void dialogFitting();
    void buttonRowOnFullHd();
    void nameCheck_data();
    void nameCheck();
    void nameMessages();
    void tilePatternFrequencies();
    void everyLetterGetsItsOwnTile();
    void spreadShifts();
    void noRepeatShowsEachPictureOnce();
    void noRepeatRecordsIndicesBeyond256();
    void repeatModeAvoidsOnlyThePrevious();
    void pictureDrawnAheadFollowsTheSameRules();
    void pictureDrawnAheadIsDrawnAgainWhenItNoLongerHolds_data();
    void pictureDrawnAheadIsDrawnAgainWhenItNoLongerHolds();
    void switchingModesNeverRepeatsThePrevious();
    void droppedTileComesBackInside_data();
    void droppedTileComesBackInside();
    void inkRoomAroundTheCaption();
    void inkStaysOnTheBoard();
    void keepTilesInside();
    void separateTilesInRows_data();
    void separateTilesInRows();
    void bandEdgesAreInside();
    void leftmostTieGoesToLowerNumber();
    void lastTileIsReadLast();
    void shiftLeftSteps();
    void closeWidestGap();
    void readBand_data();
    void readBand();
    void shiftLeftAction_data();
    void shiftLeftAction();
    void solvedWordPlacement();
    void letterSizes();
    void dragColours();
    void skipRule_data();
    void skipRule();
    void wordUnderPicture();
    void browserCommand_data();
    void browserCommand();
    void tileUnits_data();
    void tileUnits();
    void skipPressRule_data();
    void skipPressRule();
    void tileForTyped_data();
    void tileForTyped();
    void typedLetterAction_data();
    void typedLetterAction();
    void bandPlaceInReadingOrder();
    void hintInTitle();
    void shippedWordsInEveryMode_data();
    void shippedWordsInEveryMode();
    void exceptionsFileSurvivesHostileLines();
    void polishCase_data();
    void polishCase();
    void missingPatternsLeaveLetters();
};

// ---- words: catches cutting the wrong bytes or counting bytes instead of letters

void RulesTest::wordAndLetters_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("letters");
    QTest::newRow("kot") << QByteArray("kot.jpg") << QByteArray("kot") << 3;
    QTest::newRow("Ala") << QByteArray("Ala.jpg") << QByteArray("Ala") << 3;
    QTest::newRow("żaba") << QByteArray("żaba.jpg") << QByteArray("żaba") << 4;
    QTest::newRow("żółw") << QByteArray("żółw.jpg") << QByteArray("żółw") << 4;
    QTest::newRow("upper ext") << QByteArray("A.JPG") << QByteArray("A") << 1;
    QTest::newRow("only ext") << QByteArray(".jpg") << QByteArray() << 0;
    QTest::newRow("3 bytes") << QByteArray("abc") << QByteArray() << 0;
    QTest::newRow("apostrophe") << QByteArray("o'k.jpg") << QByteArray("o'k") << 2;
    QTest::newRow("trailing apostrophe") << QByteArray("ab'.jpg") << QByteArray("ab'") << 3;
    QTest::newRow("trailing dot") << QByteArray("kot..jpg") << QByteArray("kot.") << 4;
    QTest::newRow("euro sign") << QByteArray("a€b.jpg") << QByteArray("a€b") << 3;
    QTest::newRow("emoji") << QByteArray("🐈.jpg") << QByteArray("🐈") << 1;
    QTest::newRow("sign before Polish letter") << QByteArray("o'ż.jpg") << QByteArray("o'ż") << 2;
    QTest::newRow("invalid byte joins the next")
        << QByteArray("k\xb3o.jpg") << QByteArray("k\xb3o") << 2;
}

void RulesTest::wordAndLetters()
{
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, word);
    QFETCH(int, letters);
    QCOMPARE(rules::wordOfFileName(fileName), word);
    QCOMPARE(int(rules::countLetters(word)), letters);
    QCOMPARE(rules::splitLetters(word).join(), word); // nothing lost, nothing invented
}

void RulesTest::lettersNeverSplitACharacter()
{
    const QList<QByteArray> letters = rules::splitLetters(QByteArray("żółw"));
    QCOMPARE(letters, (QList<QByteArray> {"ż", "ó", "ł", "w"}));
    for (const QByteArray& l : rules::splitLetters("x€'🐈ą."))
        QVERIFY2(QString::fromUtf8(l).toUtf8() == l, l.toHex().constData());
}

// ---- window fitting: the table of screens

void RulesTest::screenFitting_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QList<int>>("bandTopBottomRight");
    QTest::addColumn<QList<int>>("dalejLeftTopHeight");
    QTest::newRow("800x600") << QSize(800, 600) << QRect(1, 10, 788, 690)
                             << QList<int> {446, 599, 781} << QList<int> {625, 612, 54};
    QTest::newRow("1024x768") << QSize(1024, 768) << QRect(1, 10, 1009, 690)
                              << QList<int> {446, 599, 1002} << QList<int> {846, 612, 54};
    QTest::newRow("1280x1024") << QSize(1280, 1024) << QRect(5, 40, 1261, 712)
                               << QList<int> {453, 606, 1254} << QList<int> {1098, 617, 68};
    QTest::newRow("1366x768") << QSize(1366, 768) << QRect(5, 10, 1346, 690)
                              << QList<int> {446, 599, 1339} << QList<int> {1183, 612, 54};
    QTest::newRow("1440x900") << QSize(1440, 900) << QRect(6, 40, 1419, 690)
                              << QList<int> {453, 606, 1412} << QList<int> {1256, 615, 48};
    QTest::newRow("1600x900") << QSize(1600, 900) << QRect(262, 40, 1066, 690)
                              << QList<int> {453, 606, 1059} << QList<int> {903, 615, 48};
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(315, 40, 1280, 750)
                               << QList<int> {453, 606, 1273} << QList<int> {1117, 621, 102};
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QRect(422, 40, 1706, 990)
                               << QList<int> {453, 606, 1699} << QList<int> {1543, 645, 318};
}

static const rules::BandLines kDesignBand {
    QRect(7, 443, 650, 1), QRect(7, 520, 650, 1), QRect(7, 443, 1, 77), QRect(656, 443, 1, 77)};
static const rules::ButtonRow kDesignRow {QRect(850, 592, 158, 52), QRect(802, 588, 39, 60),
    QRect(762, 587, 39, 62), QRect(722, 587, 39, 62), QRect(626, 588, 91, 61),
    QRect(16, 600, 112, 49)};

void RulesTest::screenFitting()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, window);
    QFETCH(QList<int>, bandTopBottomRight);
    QFETCH(QList<int>, dalejLeftTopHeight);
    const QRect w = rules::fitWindowToScreen(screen.width(), screen.height());
    QCOMPARE(w, window);
    const rules::BandLines b = rules::placeBand(kDesignBand, w.width(), screen.height());
    QCOMPARE((QList<int> {b.top.top(), b.bottom.top(), b.right.left()}), bandTopBottomRight);
    QCOMPARE(b.top.top(), b.left.top());
    QCOMPARE(b.right.top(), b.left.top());
    QCOMPARE(b.left.height(), 154);
    QCOMPARE(b.bottom.width(), w.width() - 14);
    const rules::ButtonRow r = rules::placeButtonRow(
        kDesignRow, w.width(), w.height(), b.bottom.top(), b.left.left(), screen.height());
    QCOMPARE((QList<int> {r.dalej.left(), r.dalej.top(), r.dalej.height()}), dalejLeftTopHeight);
}

void RulesTest::screenFittingEdges()
{
    // 1536 wide: T = 1024 is not above 1024, so the width is 1536 - 23.
    QCOMPARE(rules::fitWindowToScreen(1536, 900).width(), 1513);
    QCOMPARE(rules::fitWindowToScreen(1024, 900).left(), 1);
    QCOMPARE(rules::fitWindowToScreen(1025, 900).left(), 512 - 1010 / 2 - 5);
    QCOMPARE(rules::fitWindowToScreen(1920, 960).height(), 690); // 640 + 30 is still below 690
    QCOMPARE(rules::fitWindowToScreen(1920, 1050).height(), 730);
    QCOMPARE(rules::fitWindowToScreen(1920, 959).height(), 690);
    QCOMPARE(rules::fitWindowToScreen(1920, 1035).height(), 690 + 30); // 960 and up add 30
    QCOMPARE(rules::fitWindowToScreen(640, 480).height(), 690);
    QCOMPARE(rules::fitWindowToScreen(640, 480).top(), 10);
    QCOMPARE(rules::fitWindowToScreen(640, 800).top(), 40);
}

void RulesTest::windowScaling_data()
{
    QTest::addColumn<QSize>("screen"); // device-independent pixels
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("window");
    // The eight screens of the fitting table: only 800x600 is lower than the window.
    const QList<QSize> fitting {{1024, 768}, {1280, 1024}, {1366, 768}, {1440, 900}, {1600, 900},
        {1920, 1080}, {2560, 1440}};
    for (const QSize s : fitting)
        QTest::addRow("%dx%d", s.width(), s.height())
            << s << 1.0 << rules::fitWindowToScreen(s.width(), s.height());
    // (600 - 10 - 30 - 20) / (690 - 20): the board shrinks, the menu bar does not.
    QTest::newRow("800x600") << QSize(800, 600) << 540.0 / 670 << QRect(1, 10, 635, 20 + 540);
    QTest::newRow("1024x600 netbook") << QSize(1024, 600) << 540.0 / 670 << QRect(1, 10, 813, 560);
    // 1920x1080 at 150 %: 10 + 30 + 690 leaves no room for the title bar in 720.
    QTest::newRow("1920x1080 at 150%")
        << QSize(1280, 720) << 660.0 / 670 << QRect(5, 10, 1242, 680);
    QTest::newRow("1920x1080 at 200%") << QSize(960, 540) << 480.0 / 670 << QRect(1, 10, 677, 500);
}

void RulesTest::windowScaling()
{
    // Catches a window left below the screen, a shrink where the window fits (the table
    // of screens must hold), and a factor that differs between width and height.
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    QFETCH(QRect, window);
    const int titleBar = 30, menuBar = 20;
    const rules::ScaledWindow s
        = rules::scaleWindowToScreen(screen, QRect(QPoint(0, 0), screen), titleBar, menuBar);
    QVERIFY2(qAbs(s.factor - factor) < 1e-9, qPrintable(QString::number(s.factor)));
    QCOMPARE(s.window, window);
    QVERIFY(s.window.top() + titleBar + s.window.height() <= screen.height());
    QVERIFY(s.window.left() + s.window.width() <= screen.width());
    // A panel at the top of the screen: the window, put under it, still fits.
    const QRect belowPanel(0, 32, screen.width(), screen.height() - 32);
    const rules::ScaledWindow p = rules::scaleWindowToScreen(screen, belowPanel, titleBar, menuBar);
    QVERIFY(std::max(p.window.top(), 32) + titleBar + p.window.height() <= screen.height());
    QVERIFY(p.factor <= s.factor);
}

void RulesTest::buttonRowOnFullHd()
{
    const rules::ButtonRow r = rules::placeButtonRow(kDesignRow, 1280, 750, 606, 7, 1080);
    QCOMPARE(r.mieszaj.left(), 1075);
    QCOMPARE(r.graj.left(), 1033);
    QCOMPARE(r.podpowiedz.left(), 991);
    QCOMPARE(r.pomin.left(), 897);
    QCOMPARE(r.shiftLeft.left(), 7);
    for (const QRect& b : {r.mieszaj, r.graj, r.podpowiedz, r.pomin, r.shiftLeft}) {
        QCOMPARE(b.top(), 621);
        QCOMPARE(b.height(), 102);
    }
    QCOMPARE(r.pomin.width(), 91); // widths stay as designed
}

// ---- names

void RulesTest::nameCheck_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("problem");
    using P = rules::NameProblem;
    QTest::newRow("kot") << QByteArray("kot") << int(P::None);
    QTest::newRow("ząb") << QByteArray("ząb") << int(P::None);
    QTest::newRow("hyphen digit") << QByteArray("pies-2") << int(P::ForbiddenChar);
    QTest::newRow("space") << QByteArray("mały kot") << int(P::ForbiddenChar);
    QTest::newRow("underscore") << QByteArray("a_b") << int(P::ForbiddenChar);
    QTest::newRow("digit only") << QByteArray("7") << int(P::ForbiddenChar);
    QTest::newRow("other punctuation") << QByteArray("kot.mały") << int(P::None);
    QTest::newRow("empty") << QByteArray() << int(P::None);
    QTest::newRow("20 letters") << QByteArray(20, 'a') << int(P::None);
    QTest::newRow("21 letters") << QByteArray(21, 'a') << int(P::TooLong);
    QTest::newRow("20 Polish letters") << QString(20, QChar(0x017C)).toUtf8() << int(P::None);
    // Characters that make a tile show nothing are refused like a space.
    QTest::newRow("newline") << QByteArray("ko\nt") << int(P::ForbiddenChar);
    QTest::newRow("tab") << QByteArray("ko\tt") << int(P::ForbiddenChar);
    QTest::newRow("DEL") << QByteArray("ko\x7ft") << int(P::ForbiddenChar);
    QTest::newRow("zero-width space") << QByteArray("ko\u200Bt") << int(P::ForbiddenChar);
    QTest::newRow("soft hyphen") << QByteArray("ko\u00ADt") << int(P::ForbiddenChar);
    QTest::newRow("right-to-left override") << QByteArray("ko\u202Et") << int(P::ForbiddenChar);
    QTest::newRow("no-break space") << QByteArray("ko\u00A0t") << int(P::ForbiddenChar);
    QTest::newRow("line separator") << QByteArray("ko\u2028t") << int(P::ForbiddenChar);
    QTest::newRow("combining accent stays") << QByteArray("z\u0307aba") << int(P::None);
}

void RulesTest::nameCheck()
{
    QFETCH(QByteArray, word);
    QFETCH(int, problem);
    QCOMPARE(int(rules::checkWord(word)), problem);
}

void RulesTest::nameMessages()
{
    QCOMPARE(rules::forbiddenCharMessage(QStringLiteral("pies-2")),
        QStringLiteral("W katalogu z obrazkami znaleziono plik o niedozwolonej nazwie :\r\n\r\n"
                       "pies-2\r\n\r\nSpacje, cyfry i kreski są niedozwolone. Popraw tę nazwę "
                       "i spróbuj jeszcze raz. Nastąpi zamknięcie programu."));
    QCOMPARE(rules::tooLongMessage(QStringLiteral("abc"), 21),
        QStringLiteral("W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest max. "
                       "20 znaków) :\r\n\r\nabc   - 21 znaków!\r\n\r\nPopraw tę nazwę i spróbuj "
                       "jeszcze raz. Nastąpi zamknięcie programu."));
    QCOMPARE(rules::wordCharCount("ząb"), 3);
    // Invisible characters are named in words.
    QCOMPARE(rules::readableWord(QString::fromUtf8("ko\nt\u200B\u00A0a\tż")),
        QString::fromUtf8("ko[nowy wiersz]t[znak niewidoczny][twarda spacja]a[tabulator]ż"));
    QVERIFY(rules::notUtf8Message(QStringLiteral("x")).contains(QStringLiteral("UTF-8")));
}

// ---- tiles

// Deals a word of `letters` letters many times and counts which tile each letter got.
static std::vector<std::map<int, int>> dealMany(int letters, int deals)
{
    std::mt19937 random(12345);
    std::vector<std::map<int, int>> counts(letters + 1);
    for (int d = 0; d < deals; ++d) {
        rules::TileSet used = 0;
        for (int i = 1; i <= letters; ++i) {
            const int t = rules::chooseTile(20, used, letters, random);
            [&] { QVERIFY(t >= 1 && t <= 20 && !rules::hasTile(used, t)); }();
            used |= rules::tileBit(t);
            ++counts[i][t];
        }
    }
    return counts;
}

void RulesTest::tilePatternFrequencies()
{
    const int deals = 4000;
    // One letter: tile 7 or 10, about half each.
    auto one = dealMany(1, deals);
    QCOMPARE(one[1].size(), size_t(2));
    QVERIFY(one[1][7] > deals * 0.45 && one[1][10] > deals * 0.45);
    // Four letters: 7 and 10 first, then evenly over the other eighteen (2 and 3 not preferred).
    auto four = dealMany(4, deals);
    QCOMPARE(four[2][7] + four[2][10], deals);
    QCOMPARE(four[1][7], four[2][10]);
    QCOMPARE(four[3].size(), size_t(18));
    for (const auto& [tile, n] : four[3])
        QVERIFY2(n > deals / 18 * 0.7 && n < deals / 18 * 1.3, qPrintable(QString::number(tile)));
    // Five letters: 2 and 3 for letters 3 and 4, the fifth evenly over the other sixteen.
    auto five = dealMany(5, deals);
    QCOMPARE(five[3][2] + five[3][3], deals);
    QCOMPARE(five[3][2], five[4][3]);
    QVERIFY(five[3][2] > deals * 0.45 && five[3][3] > deals * 0.45);
    QCOMPARE(five[5].size(), size_t(16));
    for (int t : {2, 3, 7, 10})
        QCOMPARE(five[5].count(t), size_t(0));
}

void RulesTest::everyLetterGetsItsOwnTile()
{
    auto twenty = dealMany(20, 50);
    std::set<int> tiles;
    for (int i = 1; i <= 20; ++i)
        for (const auto& [t, n] : twenty[i])
            tiles.insert(t);
    QCOMPARE(tiles.size(), size_t(20));
}

void RulesTest::spreadShifts()
{
    std::array<bool, 21> visible {};
    visible[1] = visible[9] = true; // rows 1 and 3 start with a letter; row 2 does not
    // Six letters are never spread.
    QCOMPARE(rules::spreadShifts(1261, 6, visible), (std::array<int, 21> {}));
    // 1024 wide: d = 0, only the row corrections of the fourth column.
    auto s = rules::spreadShifts(1024, 7, visible);
    QCOMPARE(s[4], -20);
    QCOMPARE(s[12], -25);
    QCOMPARE(s[2], 0);
    QCOMPARE(rules::spreadShifts(1022, 7, visible)[4], -20);
    // 1261 wide: d = 79; a row whose first tile is hidden stays.
    visible[5] = true;
    s = rules::spreadShifts(1261, 7, visible);
    QCOMPARE((QList<int> {s[6], s[7], s[8]}), (QList<int> {79, 158, 237}));
    visible[5] = false;
    s = rules::spreadShifts(1261, 7, visible);
    QCOMPARE((QList<int> {s[6], s[7], s[8]}), (QList<int> {0, 0, 0}));
    // Narrow windows move left, truncating toward zero.
    QCOMPARE(rules::spreadShifts(788, 7, visible)[2], -78);
    QCOMPARE(rules::spreadShifts(1009, 7, visible)[2], -5);
}

// ---- pictures

void RulesTest::noRepeatShowsEachPictureOnce()
{
    std::mt19937 random(7);
    std::vector<bool> shown;
    std::set<int> seen;
    for (int k = 0; k < 3; ++k)
        seen.insert(rules::nextUnshownPicture(shown, 3, random));
    QCOMPARE(seen, (std::set<int> {0, 1, 2}));
    QCOMPARE(rules::nextUnshownPicture(shown, 3, random), -1);
    // An empty list ends at once; recorded indices of an old list count for a new one.
    std::vector<bool> none;
    QCOMPARE(rules::nextUnshownPicture(none, 0, random), -1);
    QVERIFY(rules::allPicturesShown(shown, 2));
    QVERIFY(!rules::allPicturesShown(shown, 4));
}

void RulesTest::noRepeatRecordsIndicesBeyond256()
{
    std::mt19937 random(1);
    std::vector<bool> shown;
    std::set<int> seen;
    for (int k = 0; k < 300; ++k)
        QVERIFY(seen.insert(rules::nextUnshownPicture(shown, 300, random)).second);
    QCOMPARE(rules::nextUnshownPicture(shown, 300, random), -1);
}

void RulesTest::repeatModeAvoidsOnlyThePrevious()
{
    std::mt19937 random(3);
    int last = -1;
    // One picture: always it, and nothing remembered.
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(rules::nextRepeatPicture(last, 1, random), 0);
        QCOMPARE(last, -1);
    }
    last = 5; // left from a longer list before a change of folder
    QCOMPARE(rules::nextRepeatPicture(last, 1, random), 0);
    // Two pictures alternate strictly.
    int prev = rules::nextRepeatPicture(last, 2, random);
    for (int k = 0; k < 20; ++k) {
        const int i = rules::nextRepeatPicture(last, 2, random);
        QCOMPARE(i, 1 - prev);
        prev = i;
    }
    QCOMPARE(rules::nextRepeatPicture(last, 0, random), -1);
}

void RulesTest::pictureDrawnAheadFollowsTheSameRules()
{
    // Playing through the advance choice as the game does (take, then draw the next):
    // no-repeat shows each of five pictures once and only then ends; repeat mode never
    // shows a picture twice running and shows each about equally often.
    const QString folder(u"/z"_s);
    std::mt19937 random(11);
    std::vector<bool> shown;
    int last = -1;
    rules::PictureAhead ahead;
    std::set<int> seen;
    for (int k = 0; k < 5; ++k) {
        const int i = ahead.take(folder, 5, true, shown, last, random);
        QVERIFY(i >= 0 && seen.insert(i).second);
        ahead.draw(folder, 5, true, shown, last, random);
    }
    QCOMPARE(ahead.index, -1); // drawn as "none left", but nothing said yet
    QCOMPARE(ahead.take(folder, 5, true, shown, last, random), -1);

    std::array<int, 4> counts {};
    int previous = -1;
    for (int k = 0; k < 4000; ++k) {
        const int i = ahead.take(folder, 4, false, shown, last, random);
        QVERIFY(i != previous);
        ++counts[i];
        previous = i;
        ahead.draw(folder, 4, false, shown, last, random);
        QVERIFY(ahead.index != i);
    }
    for (int c : counts)
        QVERIFY2(c > 850 && c < 1150, qPrintable(QString::number(c)));
}

void RulesTest::pictureDrawnAheadIsDrawnAgainWhenItNoLongerHolds_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("noRepeat");
    QTest::addColumn<bool>("shownMeanwhile"); // the drawn picture recorded as shown
    QTest::addColumn<bool>("holds");
    QTest::newRow("nothing changed") << "/z" << 3 << true << false << true;
    QTest::newRow("another folder") << "/inny" << 3 << true << false << false;
    QTest::newRow("a picture more") << "/z" << 4 << true << false << false;
    QTest::newRow("no-repeat switched off") << "/z" << 3 << false << false << false;
    QTest::newRow("shown meanwhile") << "/z" << 3 << true << true << false;
}

void RulesTest::pictureDrawnAheadIsDrawnAgainWhenItNoLongerHolds()
{
    // Catches a picture drawn for one folder or mode being shown in another, or twice.
    QFETCH(QString, folder);
    QFETCH(int, count);
    QFETCH(bool, noRepeat);
    QFETCH(bool, shownMeanwhile);
    QFETCH(bool, holds);
    std::mt19937 random(5);
    std::vector<bool> shown {true, false, false};
    int last = 0;
    rules::PictureAhead ahead;
    ahead.draw(u"/z"_s, 3, true, shown, last, random);
    QVERIFY(ahead.index == 1 || ahead.index == 2);
    const int drawn = ahead.index;
    if (shownMeanwhile)
        shown[drawn] = true;
    QCOMPARE(ahead.holdsFor(folder, count, noRepeat, shown, last), holds);
    const int taken = ahead.take(folder, count, noRepeat, shown, last, random);
    if (holds)
        QCOMPARE(taken, drawn);
    QVERIFY(taken >= 0 && taken < count);
    if (noRepeat)
        QVERIFY(shown[taken]);
    QVERIFY(!ahead.drawn); // used up
    // "All shown" drawn in advance no longer holds once the record is cleared.
    std::vector<bool> all {true, true};
    ahead.draw(u"/z"_s, 2, true, all, last, random);
    QCOMPARE(ahead.index, -1);
    all.clear();
    QVERIFY(!ahead.holdsFor(u"/z"_s, 2, true, all, last));
}

// ---- band

// Catches a last picture remembered in one mode only: switching brought it straight back.
void RulesTest::switchingModesNeverRepeatsThePrevious()
{
    std::mt19937 random(7);
    std::mt19937 modes(99);
    for (const int n : {2, 3, 10}) {
        std::vector<bool> shown;
        int last = -1, previous = -1;
        for (int step = 0; step < 400; ++step) {
            const bool noRepeat = (modes() & 1) != 0;
            const int i = rules::nextPicture(noRepeat, shown, last, n, random);
            if (i < 0) { // no-repeat mode has shown them all: start over as the game would
                shown.clear();
                continue;
            }
            QVERIFY2(i != previous, qPrintable(QString(u"n=%1 step=%2"_s).arg(n).arg(step)));
            previous = i;
        }
    }
}

void RulesTest::separateTilesInRows_data()
{
    // Tiles 1-4 make row 1, 5-8 row 2; each entry: tile, left, width. A window 1000 wide.
    QTest::addColumn<QList<QList<int>>>("tiles");
    QTest::addColumn<QList<int>>("expected"); // the lefts, in the order given
    QTest::newRow("apart: unchanged") << QList<QList<int>> {{1, 404, 100}, {2, 586, 110},
        {3, 777, 90}, {4, 895, 100}} << QList<int> {404, 586, 777, 895};
    QTest::newRow("wide syllable pushes its right neighbour")
        << QList<QList<int>> {{1, 404, 220}, {2, 586, 150}} << QList<int> {404, 632};
    QTest::newRow("order by place, not by number")
        << QList<QList<int>> {{2, 404, 220}, {1, 586, 150}} << QList<int> {404, 632};
    QTest::newRow("pushed past the edge: the row moves back left")
        << QList<QList<int>> {{1, 404, 200}, {2, 586, 200}, {3, 777, 200}, {4, 931, 60}}
        << QList<int> {311, 519, 727, 935};
    QTest::newRow("rows never meet")
        << QList<QList<int>> {{4, 700, 200}, {5, 750, 100}} << QList<int> {700, 750};
    QTest::newRow("wider than the window: from the left edge") << QList<QList<int>> {
        {1, 100, 400}, {2, 200, 400}, {3, 300, 400}} << QList<int> {0, 408, 816};
}

// Catches wide tiles left on top of each other, a row pushed out of the window, tiles of
// different rows or hidden ones taken as neighbours, and tiles moved that lie apart.
void RulesTest::separateTilesInRows()
{
    QFETCH(QList<QList<int>>, tiles);
    QFETCH(QList<int>, expected);
    std::array<int, 21> left {}, width {};
    std::array<bool, 21> visible {};
    left[3] = 600; // hidden, in the way of row 1: never moved, never in the way
    width[3] = 300;
    for (const QList<int>& t : tiles) {
        left[t[0]] = t[1];
        width[t[0]] = t[2];
        visible[t[0]] = true;
    }
    const std::array<int, 21> out = rules::separateTilesInRows(left, width, visible, 1000);
    QList<int> got;
    for (const QList<int>& t : tiles)
        got << out[t[0]];
    QCOMPARE(got, expected);
    if (!visible[3])
        QCOMPARE(out[3], 600);
}

// Catches a tile clamped past the left edge or moved although it fits.
// Catches a tile let go off the board left there (lost until "@"), a tile mostly on the
// board moved, and a tile brought back further than the nearest place inside.
void RulesTest::droppedTileComesBackInside_data()
{
    QTest::addColumn<QRect>("tile");
    QTest::addColumn<QPoint>("stays");
    const QRect board(0, 0, 1000, 700);
    QTest::newRow("inside") << QRect(300, 200, 80, 90) << QPoint(300, 200);
    QTest::newRow("mostly inside, right") << QRect(950, 200, 80, 90) << QPoint(950, 200);
    QTest::newRow("half outside") << QRect(960, 200, 80, 90) << QPoint(960, 200);
    QTest::newRow("mostly outside, right") << QRect(961, 200, 80, 90) << QPoint(920, 200);
    QTest::newRow("wholly outside, right") << QRect(1500, 300, 80, 90) << QPoint(920, 300);
    QTest::newRow("wholly outside, below") << QRect(100, 900, 80, 90) << QPoint(100, 610);
    QTest::newRow("above and left") << QRect(-300, -60, 80, 90) << QPoint(0, 0);
    QTest::newRow("corner, mostly outside") << QRect(-50, 660, 80, 90) << QPoint(0, 610);
}

void RulesTest::droppedTileComesBackInside()
{
    QFETCH(QRect, tile);
    QFETCH(QPoint, stays);
    QCOMPARE(rules::dropInside(tile, QRect(0, 0, 1000, 700)), stays);
}

// Catches a mark reaching past the font's ascent cut by the tile's edge, and room added to
// tiles whose ink stays within the font's line.
void RulesTest::inkRoomAroundTheCaption()
{
    const auto room = [](double above, double below) {
        const rules::InkRoom r = rules::inkRoom(70.0, 20.0, above, below);
        return QPair<int, int>(r.top, r.bottom);
    };
    QCOMPARE(room(65.0, 15.0), (QPair<int, int>(0, 0)));
    QCOMPARE(room(70.0, 20.0), (QPair<int, int>(0, 0)));
    QCOMPARE(room(72.3, 20.0), (QPair<int, int>(4, 0)));
    QCOMPARE(room(60.0, 20.5), (QPair<int, int>(0, 2)));
    QCOMPARE(room(71.0, 23.0), (QPair<int, int>(2, 4)));
}

// Catches a mark hidden under the menu left there, and a tile moved whose ink shows.
void RulesTest::inkStaysOnTheBoard()
{
    std::array<int, 21> top {}, ink {};
    std::array<bool, 21> visible {};
    top.fill(-10);
    ink.fill(8);
    for (const int n : {1, 2, 3, 4, 5})
        visible[n] = true;
    ink[1] = 12; // a small letter: its ink starts low enough
    ink[2] = 2; // Ż: its dot is near the tile's top
    ink[3] = 11; // just clear
    ink[4] = -3; // ink above the tile's own top
    top[5] = 200; // a lower row
    ink[5] = -3;
    ink[6] = 0; // hidden tiles stay
    const std::array<int, 21> out = rules::keepInkOnBoard(top, ink, visible);
    QCOMPARE(out[1], -10);
    QCOMPARE(out[2], -1);
    QCOMPARE(out[3], -10);
    QCOMPARE(out[4], 4);
    QCOMPARE(out[5], 200);
    QCOMPARE(out[6], -10);
}

void RulesTest::keepTilesInside()
{
    std::array<int, 21> left {}, width {};
    std::array<bool, 21> visible {};
    left[4] = 931;
    width[4] = 100;
    visible[4] = true;
    left[3] = 600;
    width[3] = 100;
    visible[3] = true;
    left[9] = 931;
    width[9] = 100; // hidden: never moved
    const std::array<int, 21> out = rules::keepTilesInside(left, width, visible, 788);
    QCOMPARE(out[4], 683);
    QCOMPARE(out[3], 600);
    QCOMPARE(out[9], 931);
    width[4] = 900;
    QCOMPARE(rules::keepTilesInside(left, width, visible, 788)[4], 0);
    // A narrow window spreads every word; a wide one only long words.
    std::array<bool, 21> row1 {};
    row1[1] = row1[2] = row1[3] = row1[4] = true;
    QCOMPARE(rules::fieldShifts(788, 5, row1)[4], 3 * ((788 - 1024) / 3) - 20);
    QCOMPARE(rules::fieldShifts(788, 3, {})[7], 2 * ((788 - 1024) / 3)); // row's first tile hidden
    QCOMPARE(rules::fieldShifts(1009, 5, row1)[4], 0);
    QCOMPARE(rules::fieldShifts(1009, 7, row1)[4], rules::spreadShifts(1009, 7, row1)[4]);
}

void RulesTest::bandEdgesAreInside()
{
    const rules::Band b {7, 1273, 453, 606};
    QCOMPARE(b.middle(), 529);
    QCOMPARE((rules::Band {0, 10, 100, 111}.middle()), 105);
    QVERIFY(b.contains(7, 453) && b.contains(1273, 606));
    QVERIFY(!b.contains(6, 500) && !b.contains(1274, 500));
    QVERIFY(!b.contains(100, 452) && !b.contains(100, 607));
}

void RulesTest::leftmostTieGoesToLowerNumber()
{
    QCOMPARE(rules::leftmostTile({{5, 100, 60}, {3, 100, 60}, {9, 120, 60}}), 3);
    QCOMPARE(rules::leftmostTile({{9, 50, 60}, {3, 100, 60}}), 9);
    QCOMPARE(rules::leftmostTile({}), -1);
}

// Catches the last tile taken by its right edge (a wide tile overlapping the narrow one laid
// after it on a full band) or a tie read otherwise than the band's reading order.
void RulesTest::lastTileIsReadLast()
{
    QCOMPARE(rules::rightmostTile({{4, 300, 120}, {6, 340, 30}}), 6);
    QCOMPARE(rules::rightmostTile({{9, 100, 60}, {3, 100, 60}, {5, 20, 60}}), 9);
    QCOMPARE(rules::rightmostTile({{2, 10, 60}}), 2);
    QCOMPARE(rules::rightmostTile({}), -1);
    // The last of the reading order is the one whose place is the count of the band.
    const QList<rules::TileBox> band {{7, 100, 30}, {3, 40, 30}, {9, 100, 30}};
    QCOMPARE(rules::bandPlace(band, rules::rightmostTile(band), 100), 3);
}

void RulesTest::shiftLeftSteps()
{
    // A tile 60 wide at 207 with the left line at 7: 110, 55, 27, 14, 7, then 3.
    int left = 207;
    QList<int> steps;
    for (int k = 0; k < 6; ++k) {
        const int s = rules::shiftLeftStep({1, left, 60}, 7);
        steps << s;
        if (s > 5)
            left -= s;
    }
    QCOMPARE(steps, (QList<int> {110, 55, 27, 14, 7, 3}));
    QCOMPARE(left, -6);
}

void RulesTest::closeWidestGap()
{
    // Two tiles 41 apart stay; 42 apart the right one moves by 21.
    QVERIFY(rules::closeWidestGap({{1, 0, 60}, {2, 41, 60}}).tiles.isEmpty());
    const auto m = rules::closeWidestGap({{1, 0, 60}, {2, 42, 60}});
    QCOMPARE(m.tiles, QList<int> {2});
    QCOMPARE(m.by, 21);
    // Three tiles at x, x+60, x+200: the third to x+130, then x+95, then the second and
    // third by 30, then nothing.
    QList<rules::TileBox> t {{4, 10, 60}, {8, 70, 60}, {2, 210, 60}};
    QList<int> lefts;
    for (int press = 0; press < 4; ++press) {
        const auto mv = rules::closeWidestGap(t);
        for (auto& box : t)
            if (mv.tiles.contains(box.number))
                box.left -= mv.by;
        lefts << t[1].left << t[2].left;
    }
    QCOMPARE(lefts, (QList<int> {70, 140, 70, 105, 40, 75, 40, 75}));
    QVERIFY(rules::closeWidestGap({{1, 0, 60}}).tiles.isEmpty());
    // Equal widest gaps: the first one wins.
    QCOMPARE(
        rules::closeWidestGap({{1, 0, 30}, {2, 100, 30}, {3, 200, 30}}).tiles, (QList<int> {2, 3}));
}

// ---- reading the band: catches reading in tile-number order or keeping the padding

void RulesTest::readBand_data()
{
    QTest::addColumn<QList<rules::BandTile>>("tiles");
    QTest::addColumn<QByteArray>("word");
    QTest::newRow("left to right") << QList<rules::BandTile> {{{3, 300, 60}, " t "},
        {{9, 100, 60}, " k "}, {{1, 200, 60}, " o "}}
                                   << QByteArray("kot");
    QTest::newRow("tie to lower number") << QList<rules::BandTile> {{{5, 100, 60}, " a "},
        {{3, 100, 60}, " b "}} << QByteArray("ba");
    QTest::newRow("Polish letters") << QList<rules::BandTile> {{{2, 40, 60}, " ż "},
        {{4, -20, 60}, " ó "}, {{7, 90, 60}, " w "}}
                                    << QByteArray("óżw");
    QTest::newRow("several letters on one tile") << QList<rules::BandTile> {{{6, 10, 90}, " sz "},
        {{8, 120, 60}, " a "}} << QByteArray("sza");
    QTest::newRow("empty band") << QList<rules::BandTile> {} << QByteArray();
}

void RulesTest::readBand()
{
    QFETCH(QList<rules::BandTile>, tiles);
    QFETCH(QByteArray, word);
    QCOMPARE(rules::readBand(tiles), word);
}

// ---- "<<<<": catches a changed threshold between sliding and closing a gap

void RulesTest::shiftLeftAction_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("closeGap");
    QTest::addColumn<int>("by");
    // A tile 0 wide, the band's left line at 7: the step is half the distance.
    QTest::newRow("step 5 closes a gap") << 17 << true << 0;
    QTest::newRow("step 6 slides") << 19 << false << 6;
    QTest::newRow("step 10 slides") << 27 << false << 10;
    QTest::newRow("step 110 slides") << 227 << false << 110;
    QTest::newRow("left of the line") << -30 << true << 0;
}

void RulesTest::shiftLeftAction()
{
    QFETCH(int, left);
    QFETCH(bool, closeGap);
    QFETCH(int, by);
    const rules::ShiftLeft a = rules::shiftLeftAction({1, left, 0}, 7);
    QCOMPARE(a.closeGap, closeGap);
    QCOMPARE(a.by, by);
}

// ---- the solved word: catches a lost half step or a missing step right of the line

void RulesTest::solvedWordPlacement()
{
    // Sent to the band: right of the rightmost edge, or right of the left line.
    QCOMPARE(rules::nextFreeLeft({}, 7, 4), 11);
    QCOMPARE(rules::nextFreeLeft({{3, 300, 60}, {5, 100, 250}, {1, 20, 60}}, 7, 4), 364);
    QCOMPARE(rules::nextFreeLeft({{2, -200, 60}}, 7, 4), 11);
    // Catches a tile sent past the band's right line, a tile moved while there is room,
    // and tiles brought out of reading order.
    const auto lefts = [](const QList<rules::TileBox>& tiles) {
        QList<int> l;
        for (const rules::TileBox& t : tiles)
            l << t.left;
        return l;
    };
    QCOMPARE(lefts(rules::layOnBand({}, {4, 0, 60}, 7, 657, 4, 40)), QList<int> {11});
    QCOMPARE(lefts(rules::layOnBand({{2, 300, 60}, {1, 100, 60}}, {4, 0, 60}, 7, 657, 4, 40)),
        (QList<int> {100, 300, 364}));
    QCOMPARE(
        rules::layOnBand({{2, 300, 60}, {1, 100, 60}}, {4, 0, 60}, 7, 657, 4, 40).last().number, 4);
    // No room right of the last tile: the gaps close where the word begins...
    QCOMPARE(lefts(rules::layOnBand({{1, 100, 60}, {2, 560, 60}}, {3, 0, 60}, 7, 657, 4, 40)),
        (QList<int> {100, 164, 228}));
    // ... or from the left line, when the word begins too far right.
    QCOMPARE(lefts(rules::layOnBand({{1, 500, 60}, {2, 564, 60}}, {3, 0, 60}, 7, 657, 4, 40)),
        (QList<int> {11, 75, 139}));
    // A tile narrower than the test point's offset ends with its test point on the line.
    QCOMPARE(
        lefts(rules::layOnBand({{1, 11, 602}}, {2, 0, 20}, 7, 657, 4, 40)), (QList<int> {11, 616}));
    // Twenty wide tiles on a narrow band lie closer, in order, all on the band.
    for (const int width : {60, 100, 240}) {
        QList<rules::TileBox> band;
        for (int n = 1; n <= 20; ++n)
            band = rules::layOnBand(band, {n, 0, width}, 7, 657, 4, 45);
        QCOMPARE(band.size(), 20);
        QCOMPARE(band.first().left, 11);
        for (int i = 0; i < band.size(); ++i) {
            QCOMPARE(band[i].number, i + 1);
            QVERIFY(band[i].left + width <= 657);
            if (i > 0)
                QVERIFY(band[i].left > band[i - 1].left);
        }
        QVERIFY(band.last().left + width >= 657 - 20); // the band's length is used
    }
    QCOMPARE(rules::solvedWordLeft(407, 7), 207);
    QCOMPARE(rules::solvedWordLeft(8, 7), 8);
    QCOMPARE(rules::solvedWordLeft(3, 7), 5);
    const rules::Band b {7, 1273, 453, 606}; // middle 529
    QCOMPARE(rules::solvedWordPlace(200, 900, b, 40, 45), QPoint(200, 484));
    QCOMPARE(rules::solvedWordPlace(47, 900, b, 40, 45), QPoint(47, 484));
    QCOMPARE(rules::solvedWordPlace(46, 900, b, 40, 45), QPoint(126, 484));
    QCOMPARE(rules::solvedWordPlace(-50, 900, b, 40, 45), QPoint(30, 484));
    QCOMPARE(rules::solvedWordPlace(std::nullopt, 300, b, 45, 40), QPoint(300, 489));
}

// ---- tile look: catches the two tables of offsets being made one, or a swapped colour

void RulesTest::letterSizes()
{
    using rules::LetterSize;
    const auto row = [](LetterSize s) {
        const rules::LetterSizeRow r = rules::letterSizeRow(s);
        return QList<int> {r.points, r.offsets.midY, r.offsets.midX};
    };
    QCOMPARE(row(LetterSize::Small), (QList<int> {42, 40, 40}));
    QCOMPARE(row(LetterSize::Medium), (QList<int> {52, 40, 40}));
    QCOMPARE(row(LetterSize::Big), (QList<int> {62, 45, 45}));
    const auto start = [](LetterSize s) {
        const rules::TestPoint p = rules::startTestPoint(s);
        return QList<int> {p.midY, p.midX};
    };
    QCOMPARE(start(LetterSize::Small), (QList<int> {40, 40}));
    QCOMPARE(start(LetterSize::Medium), (QList<int> {40, 40}));
    QCOMPARE(start(LetterSize::Big), (QList<int> {45, 40}));
}

void RulesTest::dragColours()
{
    using rules::DragColour;
    QCOMPARE(rules::dragColour(DragColour::Black), QColor(0, 0, 0));
    QCOMPARE(rules::dragColour(DragColour::Green), QColor(0, 128, 0));
    QCOMPARE(rules::dragColour(DragColour::Blue), QColor(0, 0, 255));
    QCOMPARE(rules::dragColour(DragColour::Maroon), QColor(128, 0, 0));
    QCOMPARE(rules::dragColour(DragColour::Red), QColor(255, 0, 0));
}

// ---- skipping: catches ">=" turned into ">" (a word exactly at the level may be skipped)

void RulesTest::skipRule_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("at the level") << 5 << 5 << true;
    QTest::newRow("below") << 4 << 5 << false;
    QTest::newRow("above") << 11 << 5 << true;
    QTest::newRow("level 1, one letter") << 1 << 1 << true;
    QTest::newRow("no word") << 0 << 1 << false;
}

void RulesTest::skipRule()
{
    QFETCH(int, letters);
    QFETCH(int, level);
    QFETCH(bool, allowed);
    QCOMPARE(rules::skipAllowed(letters, level), allowed);
}

// Catches the second press of a double click skipping a second picture, and a later press
// (or one after the clock went back) refused.
void RulesTest::skipPressRule_data()
{
    QTest::addColumn<qint64>("last"); // -1: no skip yet
    QTest::addColumn<qint64>("now");
    QTest::addColumn<bool>("taken");
    QTest::newRow("first skip") << qint64(-1) << qint64(0) << true;
    QTest::newRow("same moment") << qint64(1000) << qint64(1000) << false;
    QTest::newRow("within the interval") << qint64(1000) << qint64(1399) << false;
    QTest::newRow("at the interval") << qint64(1000) << qint64(1400) << true;
    QTest::newRow("long after") << qint64(1000) << qint64(9000) << true;
    QTest::newRow("clock went back") << qint64(1000) << qint64(10) << true;
}

void RulesTest::skipPressRule()
{
    QFETCH(qint64, last);
    QFETCH(qint64, now);
    QFETCH(bool, taken);
    QCOMPARE(rules::skipPressTaken(last < 0 ? std::nullopt : std::optional<qint64>(last), now, 400),
        taken);
}

void RulesTest::wordUnderPicture()
{
    const QRect box(24, 26, 369, 361);
    const QSize label(100, 30);
    // Portrait 300x400: shown width 271, centred under it, just below the box.
    QCOMPARE(rules::wordUnderPicture(box, QSize(300, 400), label), QPoint(159 - 50, 387));
    // Landscape 400x300: shown height 277, a third of the label below.
    QCOMPARE(rules::wordUnderPicture(box, QSize(400, 300), label), QPoint(208 - 50, 303 + 10));
    // A very wide label stops at 10; no picture: centred under the box.
    QCOMPARE(rules::wordUnderPicture(box, QSize(400, 300), QSize(900, 30)).x(), 10);
    QCOMPARE(rules::wordUnderPicture(box, QSize(), label), QPoint(208 - 50, 387));
    // Catches the band's top line running through the word, and a word moved that was clear.
    const QRect line(7, 475, 1300, 1);
    QCOMPARE(rules::wordOffBand({500, 440}, label, line, 0, 2), QPoint(500, 440)); // 3 px clear
    QCOMPARE(rules::wordOffBand({500, 444}, label, line, 0, 2), QPoint(500, 443)); // 1 px short
    QCOMPARE(rules::wordOffBand({500, 460}, label, line, 0, 2), QPoint(500, 443)); // across it
    QCOMPARE(rules::wordOffBand({500, 480}, label, line, 0, 2), QPoint(500, 443)); // under it
    QCOMPARE(rules::wordOffBand({1310, 460}, label, line, 0, 2), QPoint(1310, 460)); // beside
    QCOMPARE(rules::wordOffBand({500, 20}, label, QRect(7, 30, 600, 1), 5, 2), QPoint(500, 5));
}

// ---- browser

void RulesTest::browserCommand_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("args");
    const QString url = QStringLiteral("file:///opt/k/pomoc.html");
    QTest::newRow("only %s") << QStringLiteral("%s") << QStringLiteral("/usr/bin/xdg-open ") + url
                             << QStringList {url};
    QTest::newRow("no %s") << QStringLiteral(" --new-window")
                           << QStringLiteral("/usr/bin/xdg-open ") + url
            + QStringLiteral(" --new-window")
                           << QStringList {url, QStringLiteral("--new-window")};
    QTest::newRow("first %s only")
        << QStringLiteral("-a %s %s")
        << QStringLiteral("/usr/bin/xdg-open -a ") + url + QStringLiteral(" %s")
        << QStringList {QStringLiteral("-a"), url, QStringLiteral("%s")};
}

void RulesTest::browserCommand()
{
    QFETCH(QString, params);
    QFETCH(QString, commandLine);
    QFETCH(QStringList, args);
    const QString url = QStringLiteral("file:///opt/k/pomoc.html");
    QCOMPARE(
        rules::browserCommandLine(QStringLiteral("/usr/bin/xdg-open"), params, url), commandLine);
    QCOMPARE(rules::browserArguments(params, url), args);
    // An address with a space or a leading dash stays one argument.
    QVERIFY(rules::browserArguments(QStringLiteral("%s"), QStringLiteral("-x y"))
        == QStringList {QStringLiteral("-x y")});
}

// ---- tile units: catches a digraph across a morpheme boundary, a split inside a
// character, a consonant-only "syllable", the exceptions file ignored, capitals missed

namespace {

QString joined(const QList<QByteArray>& units)
{
    return QString::fromUtf8(units.join("·"));
}

rules::Hyphenate polishPatterns()
{
    static const Hyphenator patterns;
    return [](const QByteArray& w) { return patterns.breaks(w); };
}

} // namespace

void RulesTest::tileForTyped_data()
{
    QTest::addColumn<QStringList>("units"); // "" for a tile that cannot go
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("preferred");
    QTest::addColumn<int>("expected");
    QTest::newRow("the letter itself") << QStringList {u"k"_s, u"o"_s, u"t"_s} << u"o"_s << -1 << 1;
    QTest::newRow("none") << QStringList {u"k"_s, u"o"_s, u"t"_s} << u"x"_s << -1 << -1;
    QTest::newRow("not a letter") << QStringList {u"k"_s, u"@"_s} << u"@"_s << -1 << -1;
    QTest::newRow("nothing typed") << QStringList {u"k"_s} << u""_s << -1 << -1;
    QTest::newRow("a tile that cannot go") << QStringList {u""_s, u"o"_s} << u"k"_s << -1 << -1;
    QTest::newRow("letter before digraph")
        << QStringList {u"sz"_s, u"o"_s, u"s"_s, u"a"_s} << u"s"_s << -1 << 2;
    QTest::newRow("digraph by its first letter")
        << QStringList {u"sz"_s, u"o"_s, u""_s, u"a"_s} << u"s"_s << -1 << 0;
    QTest::newRow("digraph by both letters") << QStringList {u"s"_s, u"sz"_s} << u"sz"_s << -1 << 1;
    QTest::newRow("shortest syllable first")
        << QStringList {u"nas"_s, u"a"_s, u"na"_s} << u"n"_s << -1 << 2;
    QTest::newRow("the focused one among equals")
        << QStringList {u"a"_s, u"na"_s, u"a"_s} << u"a"_s << 2 << 2;
    QTest::newRow("the first among equals")
        << QStringList {u"a"_s, u"na"_s, u"a"_s} << u"a"_s << 1 << 0;
    // A plain letter types the marked one when no tile has the plain one.
    const QList<std::pair<const char*, const char*>> marked {{"s", "ś"}, {"z", "ż"}, {"z", "ź"},
        {"l", "ł"}, {"a", "ą"}, {"e", "ę"}, {"o", "ó"}, {"c", "ć"}, {"n", "ń"}};
    for (const auto& [plain, mark] : marked)
        QTest::addRow("%s types %s", plain, mark)
            << QStringList {u"k"_s, QString::fromUtf8(mark)} << QString::fromUtf8(plain) << -1 << 1;
    QTest::newRow("the plain letter before the marked")
        << QStringList {u"ż"_s, u"z"_s} << u"z"_s << -1 << 1;
    QTest::newRow("the plain letter even when longer")
        << QStringList {u"ż"_s, u"za"_s} << u"z"_s << -1 << 1;
    QTest::newRow("a marked letter never types a plain one")
        << QStringList {u"z"_s, u"a"_s} << u"ż"_s << -1 << -1;
    QTest::newRow("another mark is another letter")
        << QStringList {u"ż"_s, u"a"_s} << u"ź"_s << -1 << -1;
    QTest::newRow("a marked syllable by plain letters")
        << QStringList {u"ża"_s, u"ba"_s} << u"za"_s << -1 << 0;
    QTest::newRow("a digraph with a mark") << QStringList {u"dź"_s, u"a"_s} << u"dz"_s << -1 << 0;
}

// Catches a longer unit chosen over a tile of just the typed letter or a shorter syllable,
// a tile that cannot go chosen, and the focused tile ignored among equals.
void RulesTest::tileForTyped()
{
    QFETCH(QStringList, units);
    QFETCH(QString, typed);
    QFETCH(int, preferred);
    QFETCH(int, expected);
    QCOMPARE(rules::tileForTyped(units, typed, preferred), expected);
}

void RulesTest::typedLetterAction_data()
{
    QTest::addColumn<QString>("lastTile"); // "" when the last typed tile is not last on the band
    QTest::addColumn<QString>("typedSoFar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("longerTileFree");
    QTest::addColumn<int>("expected");
    const int keep = int(rules::TypedAction::Keep);
    const int swap = int(rules::TypedAction::Swap);
    const int sendNew = int(rules::TypedAction::SendNew);
    QTest::newRow("first letter") << ""
                                  << ""
                                  << "k" << false << sendNew;
    QTest::newRow("nothing typed last") << ""
                                        << "s"
                                        << "z" << true << sendNew;
    QTest::newRow("second letter of the tile sz") << "sz"
                                                  << "s"
                                                  << "z" << false << keep;
    QTest::newRow("a syllable typed on") << "nas"
                                         << "na"
                                         << "s" << true << keep;
    QTest::newRow("s then z for a free sz") << "s"
                                            << "s"
                                            << "z" << true << swap;
    QTest::newRow("s then z with no sz") << "s"
                                         << "s"
                                         << "z" << false << sendNew;
    QTest::newRow("plain letters type the marked syllable on") << "ża"
                                                               << "z"
                                                               << "a" << true << keep;
    QTest::newRow("l then o within lo") << "lo"
                                        << "l"
                                        << "o" << false << keep;
    QTest::newRow("a letter past the tile") << "sz"
                                            << "sz"
                                            << "a" << true << swap;
    QTest::newRow("another letter") << "k"
                                    << "k"
                                    << "o" << false << sendNew;
}

// Catches a second letter that could lengthen the last tile sent as a new tile, a swap with
// no longer tile to take, and a swap where the letters still begin the last tile.
void RulesTest::typedLetterAction()
{
    QFETCH(QString, lastTile);
    QFETCH(QString, typedSoFar);
    QFETCH(QString, key);
    QFETCH(bool, longerTileFree);
    QFETCH(int, expected);
    QCOMPARE(int(rules::typedAction(lastTile, typedSoFar, key, longerTileFree)), expected);
}

// Catches tiles at the same left counted twice or not at all, and a tile counted before
// itself.
void RulesTest::bandPlaceInReadingOrder()
{
    const QList<rules::TileBox> band {{7, 100, 30}, {3, 40, 30}, {9, 100, 30}, {12, 160, 30}};
    QCOMPARE(rules::bandPlace(band, 3, 40), 1);
    QCOMPARE(rules::bandPlace(band, 7, 100), 2); // same left as 9, lower number first
    QCOMPARE(rules::bandPlace(band, 9, 100), 3);
    QCOMPARE(rules::bandPlace(band, 12, 160), 4);
    QCOMPARE(rules::bandPlace({{5, 10, 30}}, 5, 10), 1);
}

// Catches the picture count (in any language) or an empty title taken for a shown hint.
void RulesTest::hintInTitle()
{
    QVERIFY(!rules::hintInTitle(QString()));
    QVERIFY(!rules::hintInTitle(QStringLiteral("Liczba obrazkow : 40")));
    QVERIFY(!rules::hintInTitle(QStringLiteral("Кількість зображень: 40")));
    QVERIFY(!rules::hintInTitle(QStringLiteral("Pictures: 40")));
    QVERIFY(rules::hintInTitle(QStringLiteral("                 kot")));
    QVERIFY(rules::hintInTitle(QStringLiteral("                 ćma")));
}

void RulesTest::tileUnits_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<rules::TileUnits>("units");
    QTest::addColumn<QByteArray>("exceptions");
    QTest::addColumn<QString>("tiles");
    using U = rules::TileUnits;
    const QByteArray none;
    const QByteArray ours = "od|zież\nmar|znąć\n";
    QTest::newRow("letters stay letters") << "szafa" << U::Letters << none << "s·z·a·f·a";
    QTest::newRow("sz") << "szafa" << U::Digraphs << none << "sz·a·f·a";
    QTest::newRow("four in a row") << "chrząszcz" << U::Digraphs << none << "ch·rz·ą·sz·cz";
    QTest::newRow("dż at the end") << "brydż" << U::Digraphs << none << "b·r·y·dż";
    QTest::newRow("dź twice") << "niedźwiedź" << U::Digraphs << none << "n·i·e·dź·w·i·e·dź";
    QTest::newRow("d before rz") << "drzewo" << U::Digraphs << none << "d·rz·e·w·o";
    QTest::newRow("r before ch") << "marchewka" << U::Digraphs << none << "m·a·r·ch·e·w·k·a";
    QTest::newRow("capital digraph") << "Szymon" << U::Digraphs << none << "Sz·y·m·o·n";
    QTest::newRow("capitals") << "SZAFA" << U::Digraphs << none << "SZ·A·F·A";
    QTest::newRow("rz kept apart by hand") << "marznąć" << U::Digraphs << ours << "m·a·r·z·n·ą·ć";
    QTest::newRow("dz kept apart by hand") << "odzież" << U::Digraphs << ours << "o·d·z·i·e·ż";
    QTest::newRow("exception matched in capitals")
        << "ODZIEŻ" << U::Digraphs << ours << "O·D·Z·I·E·Ż";
    QTest::newRow("rz without the file") << "marznąć" << U::Digraphs << none << "m·a·rz·n·ą·ć";
    QTest::newRow("ż·a") << "żaba" << U::Syllables << none << "ża·ba";
    QTest::newRow("ma·ma") << "mama" << U::Syllables << none << "ma·ma";
    QTest::newRow("ó") << "samochód" << U::Syllables << none << "sa·mo·chód";
    QTest::newRow("ę") << "ręka" << U::Syllables << none << "rę·ka";
    QTest::newRow("ą") << "mąka" << U::Syllables << none << "mą·ka";
    QTest::newRow("one-letter first") << "oko" << U::Syllables << none << "o·ko";
    QTest::newRow("one-letter inside") << "ulica" << U::Syllables << none << "u·li·ca";
    QTest::newRow("a lone z joins the next") << "marznąć" << U::Syllables << none << "mar·znąć";
    QTest::newRow("a lone psz joins the next") << "pszczoła" << U::Syllables << none << "pszczo·ła";
    QTest::newRow("exception wins") << "odzież" << U::Syllables << ours << "od·zież";
    QTest::newRow("capitals split like small") << "ŻABA" << U::Syllables << none << "ŻA·BA";
    QTest::newRow("one syllable: letters") << "kot" << U::Syllables << none << "k·o·t";
    QTest::newRow("one syllable with ó: letters") << "żółw" << U::Syllables << none << "ż·ó·ł·w";
    QTest::newRow("outside the patterns' letters")
        << "señor" << U::Syllables << none << "s·e·ñ·o·r";
    QTest::newRow("exception of another length ignored")
        << "odzieża" << U::Syllables << ours << "o·dzie·ża";
}

void RulesTest::tileUnits()
{
    QFETCH(QString, word);
    QFETCH(rules::TileUnits, units);
    QFETCH(QByteArray, exceptions);
    QFETCH(QString, tiles);
    const QList<QByteArray> got = rules::splitUnits(
        word.toUtf8(), units, rules::parseSplitExceptions(exceptions), polishPatterns());
    QCOMPARE(joined(got), tiles);
    QCOMPARE(got.join(), word.toUtf8());
}

// The words of the default folder as they are dealt, with the folder's own split words; each
// mode's tiles spell the word.
void RulesTest::shippedWordsInEveryMode_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("digraphs");
    QTest::addColumn<QString>("syllables");
    const char* const table[][3] = {
        {"kot", "k·o·t", "k·o·t"},
        {"dom", "d·o·m", "d·o·m"},
        {"jeż", "j·e·ż", "j·e·ż"},
        {"wąż", "w·ą·ż", "w·ą·ż"},
        {"lew", "l·e·w", "l·e·w"},
        {"koń", "k·o·ń", "k·o·ń"},
        {"pies", "p·i·e·s", "p·i·e·s"},
        {"żaba", "ż·a·b·a", "ża·ba"},
        {"żółw", "ż·ó·ł·w", "ż·ó·ł·w"},
        {"ryba", "r·y·b·a", "ry·ba"},
        {"słoń", "s·ł·o·ń", "s·ł·o·ń"},
        {"liść", "l·i·ś·ć", "l·i·ś·ć"},
        {"rower", "r·o·w·e·r", "ro·wer"},
        {"motyl", "m·o·t·y·l", "mo·tyl"},
        {"piłka", "p·i·ł·k·a", "pił·ka"},
        {"balon", "b·a·l·o·n", "ba·lon"},
        {"małpa", "m·a·ł·p·a", "mał·pa"},
        {"tęcza", "t·ę·cz·a", "tę·cza"},
        {"łyżka", "ł·y·ż·k·a", "łyż·ka"},
        {"jabłko", "j·a·b·ł·k·o", "jabł·ko"},
        {"słońce", "s·ł·o·ń·c·e", "słoń·ce"},
        {"drzewo", "d·rz·e·w·o", "drze·wo"},
        {"kaczka", "k·a·cz·k·a", "kacz·ka"},
        {"świnia", "ś·w·i·n·i·a", "świ·nia"},
        {"ślimak", "ś·l·i·m·a·k", "śli·mak"},
        {"żyrafa", "ż·y·r·a·f·a", "ży·ra·fa"},
        {"gruszka", "g·r·u·sz·k·a", "grusz·ka"},
        {"książka", "k·s·i·ą·ż·k·a", "książ·ka"},
        {"księżyc", "k·s·i·ę·ż·y·c", "księ·życ"},
        {"gwiazda", "g·w·i·a·z·d·a", "gwiaz·da"},
        {"parasol", "p·a·r·a·s·o·l", "pa·ra·sol"},
        {"samolot", "s·a·m·o·l·o·t", "sa·mo·lot"},
        {"samochód", "s·a·m·o·ch·ó·d", "sa·mo·chód"},
        {"pszczoła", "p·sz·cz·o·ł·a", "pszczo·ła"},
        {"truskawka", "t·r·u·s·k·a·w·k·a", "tru·skaw·ka"},
        {"marchewka", "m·a·r·ch·e·w·k·a", "mar·chew·ka"},
        {"niedźwiedź", "n·i·e·dź·w·i·e·dź", "niedź·wiedź"},
        {"ośmiornica", "o·ś·m·i·o·r·n·i·c·a", "o·śmior·ni·ca"},
        {"ciężarówka", "c·i·ę·ż·a·r·ó·w·k·a", "cię·ża·rów·ka"},
        {"dziewczynka", "dz·i·e·w·cz·y·n·k·a", "dziew·czyn·ka"},
        {"lis", "l·i·s", "l·i·s"},
        {"nos", "n·o·s", "n·o·s"},
        {"oko", "o·k·o", "o·ko"},
        {"ser", "s·e·r", "s·e·r"},
        {"foka", "f·o·k·a", "fo·ka"},
        {"kiwi", "k·i·w·i", "ki·wi"},
        {"koza", "k·o·z·a", "ko·za"},
        {"krab", "k·r·a·b", "k·r·a·b"},
        {"lama", "l·a·m·a", "la·ma"},
        {"lupa", "l·u·p·a", "lu·pa"},
        {"miód", "m·i·ó·d", "m·i·ó·d"},
        {"mysz", "m·y·sz", "m·y·s·z"},
        {"noga", "n·o·g·a", "no·ga"},
        {"róża", "r·ó·ż·a", "ró·ża"},
        {"smok", "s·m·o·k", "s·m·o·k"},
        {"sowa", "s·o·w·a", "so·wa"},
        {"tort", "t·o·r·t", "t·o·r·t"},
        {"wilk", "w·i·l·k", "w·i·l·k"},
        {"banan", "b·a·n·a·n", "ba·nan"},
        {"dynia", "d·y·n·i·a", "dy·nia"},
        {"grzyb", "g·rz·y·b", "g·r·z·y·b"},
        {"klucz", "k·l·u·cz", "k·l·u·c·z"},
        {"koala", "k·o·a·l·a", "ko·a·la"},
        {"kogut", "k·o·g·u·t", "ko·gut"},
        {"krowa", "k·r·o·w·a", "kro·wa"},
        {"kwiat", "k·w·i·a·t", "k·w·i·a·t"},
        {"ogień", "o·g·i·e·ń", "o·gień"},
        {"orzeł", "o·rz·e·ł", "o·rzeł"},
        {"panda", "p·a·n·d·a", "pan·da"},
        {"radio", "r·a·d·i·o", "ra·dio"},
        {"robot", "r·o·b·o·t", "ro·bot"},
        {"zamek", "z·a·m·e·k", "za·mek"},
        {"zebra", "z·e·b·r·a", "ze·bra"},
        {"ananas", "a·n·a·n·a·s", "a·na·nas"},
        {"cebula", "c·e·b·u·l·a", "ce·bu·la"},
        {"chomik", "ch·o·m·i·k", "cho·mik"},
        {"delfin", "d·e·l·f·i·n", "del·fin"},
        {"frytki", "f·r·y·t·k·i", "fryt·ki"},
        {"gitara", "g·i·t·a·r·a", "gi·ta·ra"},
        {"jagody", "j·a·g·o·d·y", "ja·go·dy"},
        {"kaktus", "k·a·k·t·u·s", "kak·tus"},
        {"korona", "k·o·r·o·n·a", "ko·ro·na"},
        {"królik", "k·r·ó·l·i·k", "kró·lik"},
        {"mrówka", "m·r·ó·w·k·a", "mrów·ka"},
        {"namiot", "n·a·m·i·o·t", "na·miot"},
        {"ogórek", "o·g·ó·r·e·k", "o·gó·rek"},
        {"ołówek", "o·ł·ó·w·e·k", "o·łó·wek"},
        {"papuga", "p·a·p·u·g·a", "pa·pu·ga"},
        {"pociąg", "p·o·c·i·ą·g", "po·ciąg"},
        {"tygrys", "t·y·g·r·y·s", "ty·grys"},
        {"autobus", "a·u·t·o·b·u·s", "au·to·bus"},
        {"awokado", "a·w·o·k·a·d·o", "a·wo·ka·do"},
        {"choinka", "ch·o·i·n·k·a", "cho·in·ka"},
        {"cytryna", "c·y·t·r·y·n·a", "cy·try·na"},
        {"okulary", "o·k·u·l·a·r·y", "o·ku·la·ry"},
        {"pingwin", "p·i·n·g·w·i·n", "pin·gwin"},
        {"pomidor", "p·o·m·i·d·o·r", "po·mi·dor"},
        {"prezent", "p·r·e·z·e·n·t", "pre·zent"},
        {"rakieta", "r·a·k·i·e·t·a", "ra·kie·ta"},
        {"traktor", "t·r·a·k·t·o·r", "trak·tor"},
        {"żarówka", "ż·a·r·ó·w·k·a", "ża·rów·ka"},
        {"chłopiec", "ch·ł·o·p·i·e·c", "chło·piec"},
        {"dinozaur", "d·i·n·o·z·a·u·r", "di·no·zaur"},
        {"krokodyl", "k·r·o·k·o·d·y·l", "kro·ko·dyl"},
        {"wielbłąd", "w·i·e·l·b·ł·ą·d", "wiel·błąd"},
        {"żaglówka", "ż·a·g·l·ó·w·k·a", "ża·glów·ka"},
        {"biedronka", "b·i·e·d·r·o·n·k·a", "bie·dron·ka"},
        {"gąsienica", "g·ą·s·i·e·n·i·c·a", "gą·sie·ni·ca"},
        {"hipopotam", "h·i·p·o·p·o·t·a·m", "hi·po·po·tam"},
        {"hulajnoga", "h·u·l·a·j·n·o·g·a", "hu·laj·no·ga"},
        {"wiewiórka", "w·i·e·w·i·ó·r·k·a", "wie·wiór·ka"},
        {"helikopter", "h·e·l·i·k·o·p·t·e·r", "he·li·kop·ter"},
        {"jednorożec", "j·e·d·n·o·r·o·ż·e·c", "jed·no·ro·żec"},
        {"pomarańcza", "p·o·m·a·r·a·ń·cz·a", "po·ma·rań·cza"},
        {"tyranozaur", "t·y·r·a·n·o·z·a·u·r", "ty·ra·no·zaur"},
    };
    QSet<QString> listed;
    for (const auto& row : table) {
        QTest::newRow(row[0]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                              << QString::fromUtf8(row[2]);
        listed << QString::fromUtf8(row[0]);
    }
    // The table is the shipped word list, no more and no less.
    QFile list(QStringLiteral(KLOCKO_SOURCE_DIR "/scripts/zasoby/words.tsv"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QSet<QString> shipped;
    for (const QByteArray& line : list.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            shipped << QString::fromUtf8(line.split('\t').first());
    QCOMPARE(listed, shipped);
}

void RulesTest::shippedWordsInEveryMode()
{
    QFETCH(QString, word);
    QFETCH(QString, digraphs);
    QFETCH(QString, syllables);
    QFile splits(QStringLiteral(KLOCKO_SOURCE_DIR "/Zasoby/podzialy.txt"));
    QVERIFY(splits.open(QIODevice::ReadOnly));
    const rules::SplitExceptions folder = rules::parseSplitExceptions(splits.readAll());
    const QByteArray w = word.toUtf8();
    QCOMPARE(joined(rules::splitUnits(w, rules::TileUnits::Digraphs, folder, polishPatterns())),
        digraphs);
    QCOMPARE(joined(rules::splitUnits(w, rules::TileUnits::Syllables, folder, polishPatterns())),
        syllables);
    // In capitals the tiles are the same, only bigger.
    const QByteArray upper = rules::inCase(w, rules::LetterCase::Capitals);
    QCOMPARE(
        joined(rules::splitUnits(upper, rules::TileUnits::Syllables, folder, polishPatterns())),
        QLocale(QLocale::Polish).toUpper(syllables));
}

// Catches a crash, a hang or a wrong split from a file a parent typed (or anything else
// saved under its name).
void RulesTest::exceptionsFileSurvivesHostileLines()
{
    QByteArray text = "# Podziały wyrazów\r\n"
                      "od|zież\r\n"
                      "\n"
                      "   MAR|ZNĄĆ   \n"
                      "z\xcc\x87"
                      "ab|a\n" // decomposed ż
                      "kot\n" // no mark
                      "|ab\nab|\na||b\n" // empty parts
                      "ab|c d\nab|1\nab|-c\n" // not letters
                      "\xff\xfe|ab\n" // not UTF-8
                      "ab|\xf0\x9f\x90\x88\n" // an emoji
                      "\0|\0\n";
    text += QByteArray(100000, 'a') + "|b\n"; // a very long line is just a word
    text += "zmar|zli|na"; // no final newline
    const rules::SplitExceptions got = rules::parseSplitExceptions(text);
    QCOMPARE(got.value("odzież"), (QList<int> {2, 4}));
    QCOMPARE(got.value("marznąć"), (QList<int> {3, 4}));
    QCOMPARE(got.value("żaba"), (QList<int> {3, 1}));
    QCOMPARE(got.value("zmarzlina"), (QList<int> {4, 3, 2}));
    QCOMPARE(got.size(), 5);
    QVERIFY(got.contains(QByteArray(100000, 'a') + "b"));
    QVERIFY(rules::parseSplitExceptions(QByteArray()).isEmpty());
}

void RulesTest::polishCase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<rules::LetterCase>("letterCase");
    QTest::addColumn<QString>("shown");
    using C = rules::LetterCase;
    QTest::newRow("as written") << "Ala" << C::AsWritten << "Ala";
    QTest::newRow("ż to Ż") << "żółw" << C::Capitals << "ŻÓŁW";
    QTest::newRow("every Polish capital") << "ąćęłńóśźż" << C::Capitals << "ĄĆĘŁŃÓŚŹŻ";
    QTest::newRow("every Polish small") << "ĄĆĘŁŃÓŚŹŻ" << C::Small << "ąćęłńóśźż";
    QTest::newRow("mixed to small") << "ŹdŹbŁo" << C::Small << "źdźbło";
}

void RulesTest::polishCase()
{
    QFETCH(QString, word);
    QFETCH(rules::LetterCase, letterCase);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromUtf8(rules::inCase(word.toUtf8(), letterCase)), shown);
}

// Catches a crash or a one-tile word when the patterns are not installed.
void RulesTest::missingPatternsLeaveLetters()
{
    const Hyphenator none(QStringLiteral("/nonexistent/hyph_pl_PL.dic"));
    QVERIFY(!none.loaded());
    QVERIFY(none.breaks("żaba").isEmpty());
    const Hyphenator folder(QDir::tempPath()); // a folder under the name
    QVERIFY(!folder.loaded());
    const QList<QByteArray> tiles = rules::splitSyllables(
        "żaba", {}, [&none](const QByteArray& w) { return none.breaks(w); });
    QCOMPARE(joined(tiles), QStringLiteral("ż·a·b·a"));
    QVERIFY(Hyphenator().loaded()); // the patterns this machine must have
}

void RulesTest::dialogFitting()
{
    // The settings (1010x619) and the workshop (980x640) on the screens where the game window
    // shrinks: catches a dialog that keeps its design and loses its right or bottom edge.
    const struct {
        QSize design;
        QRect area;
        double atMost;
        double factor;
    } factors[] = {
        {{1010, 619}, {0, 0, 1366, 768}, 1.0, 1.0}, {{1010, 619}, {0, 0, 800, 600}, 1.0, 0.792},
        {{1010, 619}, {0, 0, 800, 600}, 0.7, 0.7}, // the game window's own, smaller
        {{980, 640}, {0, 0, 1024, 600}, 1.0, 0.891},
        {{980, 640}, {0, 24, 1024, 576}, 1.0, 0.853}, // under a top panel
        {{980, 640}, {0, 0, 960, 540}, 1.0, 0.797},
        {{980, 640}, {0, 0, 10, 10}, 1.0, 0.1}, // never to nothing
    };
    for (const auto& f : factors)
        QVERIFY2(qAbs(rules::dialogFactor(f.design, f.area, 30, f.atMost) - f.factor) < 0.001,
            qPrintable(QString::number(rules::dialogFactor(f.design, f.area, 30, f.atMost))));
    const QRect area(0, 24, 800, 576);
    QCOMPARE(rules::keptOnArea({11, 32, 798, 504}, area, 30), QRect(2, 32, 798, 504));
    QCOMPARE(rules::keptOnArea({100, 100, 600, 500}, area, 30), QRect(100, 70, 600, 500));
    QCOMPARE(rules::keptOnArea({-50, 0, 300, 200}, area, 30), QRect(0, 24, 300, 200));
    QCOMPARE(rules::keptOnArea({10, 40, 900, 700}, area, 30), QRect(0, 24, 900, 700));
}

// ---- sounds

void RulesTest::triumphChoice_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<double>("desktopDb");
    QTest::addColumn<double>("desktopSeconds");
    QTest::addColumn<int>("expected");
    const int none = int(rules::Triumph::None), own = int(rules::Triumph::Own),
              desktop = int(rules::Triumph::Desktop);
    // The game's own is at -13 dBFS for 1 s, the wrong sound at -15 dBFS for 0.5 s.
    QTest::newRow("the desktop's quieter (Debian's complete.oga)")
        << true << true << -23.3 << 1.09 << own;
    QTest::newRow("the desktop's louder") << true << true << -10.0 << 1.0 << desktop;
    QTest::newRow("as loud as ours: ours") << true << true << -13.0 << 1.0 << own;
    QTest::newRow("louder but shorter than the wrong sound") << true << true << -10.0 << 0.3 << own;
    QTest::newRow("no desktop sound") << true << false << 0.0 << 0.0 << own;
    QTest::newRow("ours missing: the desktop's as it is")
        << false << true << -23.3 << 1.09 << desktop;
    QTest::newRow("neither") << false << false << 0.0 << 0.0 << none;
}

void RulesTest::triumphChoice()
{
    QFETCH(bool, own);
    QFETCH(bool, desktop);
    QFETCH(double, desktopDb);
    QFETCH(double, desktopSeconds);
    QFETCH(int, expected);
    const rules::SoundFacts ours {own, 1.0, -13.0};
    const rules::SoundFacts theirs {desktop, desktopSeconds, desktopDb};
    const rules::SoundFacts wrong {true, 0.5, -15.0};
    QCOMPARE(int(rules::triumphChoice(ours, theirs, wrong)), expected);
}

namespace {
const QByteArray kKeyA(64, 'a');
const QByteArray kKeyB = QByteArray(63, '0') + '9';
} // namespace

void RulesTest::weighingsCache_data()
{
    QTest::addColumn<QByteArray>("text");
    // What is kept: "key bytes" -> "present seconds rms", in order.
    QTest::addColumn<QStringList>("kept");
    const QByteArray a = kKeyA, b = kKeyB;
    QTest::newRow("two lines") << QByteArray(a + " 100 1 0.5 -12.25\n" + b + " 7 0 0 -200\n")
                               << QStringList {QString::fromLatin1(a) + u" 100: 1 0.5 -12.25"_s,
                                      QString::fromLatin1(b) + u" 7: 0 0 -200"_s};
    QTest::newRow("no final newline, CR LF")
        << QByteArray(a + " 100 1 0.5 -12\r\n" + b + " 7 1 2 -3")
        << QStringList {QString::fromLatin1(a) + u" 100: 1 0.5 -12"_s,
               QString::fromLatin1(b) + u" 7: 1 2 -3"_s};
    QTest::newRow("the first of two lines for a key")
        << QByteArray(a + " 100 1 0.5 -12\n" + a + " 100 0 9 -9\n")
        << QStringList {QString::fromLatin1(a) + u" 100: 1 0.5 -12"_s};
    QTest::newRow("same content digest, other size: another sound")
        << QByteArray(a + " 100 1 0.5 -12\n" + a + " 101 0 9 -9\n")
        << QStringList {QString::fromLatin1(a) + u" 100: 1 0.5 -12"_s,
               QString::fromLatin1(a) + u" 101: 0 9 -9"_s};
    const QByteArray good = b + " 7 1 2 -3\n";
    const QStringList goodKept {QString::fromLatin1(b) + u" 7: 1 2 -3"_s};
    for (const auto& [name, line] : std::initializer_list<std::pair<const char*, QByteArray>> {
             {"a field short", a + " 100 1 0.5"}, {"a field more", a + " 100 1 0.5 -12 x"},
             {"a short key", a.left(63) + " 100 1 0.5 -12"},
             {"capital hex", a.toUpper() + " 100 1 0.5 -12"},
             {"not hex", QByteArray(64, 'g') + " 100 1 0.5 -12"},
             {"negative size", a + " -1 1 0.5 -12"}, {"size not a number", a + " 1e3 1 0.5 -12"},
             {"present neither 0 nor 1", a + " 100 2 0.5 -12"},
             {"seconds not a number", a + " 100 1 half -12"},
             {"infinite loudness", a + " 100 1 0.5 -inf"}, {"NaN seconds", a + " 100 1 nan -12"},
             {"two spaces", a + "  100 1 0.5 -12"}, {"binary", QByteArray("\0\xff\x01", 3)}})
        QTest::newRow(name) << QByteArray(line + '\n' + good) << goodKept;
    QTest::newRow("empty") << QByteArray() << QStringList {};
}

// Catches a damaged or foreign cache line taken for a sound's figures (a reward chosen
// from them), and a good line lost beside a bad one.
void RulesTest::weighingsCache()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, kept);
    const QList<rules::Weighing> parsed = rules::parseWeighings(text);
    QStringList seen;
    for (const auto& [key, f] : parsed)
        seen << QString::fromLatin1(key) + u": "_s + QString::number(int(f.present)) + u' '
                + QString::number(f.seconds) + u' ' + QString::number(f.rmsDb);
    QCOMPARE(seen, kept);
    // What is written reads back the same, to the last bit.
    const QList<rules::Weighing> again = rules::parseWeighings(rules::formatWeighings(parsed));
    QCOMPARE(again.size(), parsed.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        QCOMPARE(again[i].first, parsed[i].first);
        QCOMPARE(again[i].second.present, parsed[i].second.present);
        QCOMPARE(again[i].second.seconds, parsed[i].second.seconds);
        QCOMPARE(again[i].second.rmsDb, parsed[i].second.rmsDb);
    }
}

// Catches a weighing added behind the others (the newest would fall out first), two lines
// for one sound, and a cache that grows without end.
void RulesTest::weighingsKeepTheNewestFirst()
{
    QList<rules::Weighing> list;
    for (int i = 0; i < rules::kKeptWeighings + 5; ++i)
        list = rules::withWeighing(std::move(list),
            {QByteArray(64, 'a') + ' ' + QByteArray::number(i), {true, double(i), -10.0}});
    QCOMPARE(list.size(), rules::kKeptWeighings);
    QCOMPARE(list.first().second.seconds, double(rules::kKeptWeighings + 4));
    QCOMPARE(list.last().second.seconds, 5.0);
    const QByteArray again = list[10].first;
    list = rules::withWeighing(std::move(list), {again, {false, 1.5, -20.0}});
    QCOMPARE(list.size(), rules::kKeptWeighings);
    QCOMPARE(list.first().first, again);
    QCOMPARE(list.first().second.seconds, 1.5);
    QCOMPARE(std::count_if(list.cbegin(), list.cend(),
                 [&again](const rules::Weighing& w) { return w.first == again; }),
        1);
    QCOMPARE(rules::weighingOf(list, again)->rmsDb, -20.0);
    QVERIFY(!rules::weighingOf(list, QByteArray(64, 'b') + " 1"));
}

void RulesTest::wrongSoundWait_data()
{
    QTest::addColumn<qint64>("started");
    QTest::addColumn<int>("length");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("expected");
    QTest::newRow("just started") << qint64(1000) << 240 << qint64(1000) << 240;
    QTest::newRow("part heard") << qint64(1000) << 240 << qint64(1160) << 80;
    QTest::newRow("over") << qint64(1000) << 240 << qint64(1240) << 0;
    QTest::newRow("long over") << qint64(1000) << 240 << qint64(90000) << 0;
    QTest::newRow("a long recording waits at most a second")
        << qint64(0) << 5000 << qint64(100) << rules::kMaxWrongWaitMs;
}

void RulesTest::wrongSoundWait()
{
    QFETCH(qint64, started);
    QFETCH(int, length);
    QFETCH(qint64, now);
    QFETCH(int, expected);
    QCOMPARE(rules::wrongSoundWaitMs(started, length, now), expected);
}

// A 16-bit WAV at 8 kHz: `silence` zero samples, `sound` samples alternating +-level,
// `silence` zero samples; `dataSize` overrides the data chunk's size field.
static QByteArray speechWav(
    int silence, int sound, qint16 level, int channels = 1, quint32 dataSize = 0)
{
    QByteArray samples;
    const auto put16
        = [&](QByteArray& to, quint16 v) { to.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto put32 = [&](QByteArray& to, quint32 v) {
        put16(to, quint16(v & 0xffff));
        put16(to, quint16(v >> 16));
    };
    for (int i = 0; i < silence; ++i)
        put16(samples, 0);
    for (int i = 0; i < sound; ++i)
        put16(samples, quint16(i % 2 ? level : -level));
    for (int i = 0; i < silence; ++i)
        put16(samples, 0);
    QByteArray wav("RIFF");
    put32(wav, 36 + quint32(samples.size()));
    wav.append("WAVEfmt ");
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, quint16(channels));
    put32(wav, 8000);
    put32(wav, 16000 * quint32(channels));
    put16(wav, quint16(2 * channels));
    put16(wav, 16);
    wav.append("data");
    put32(wav, dataSize ? dataSize : quint32(samples.size()));
    return wav + samples;
}

void RulesTest::spokenSyllableIsTrimmed_data()
{
    QTest::addColumn<QByteArray>("wav");
    QTest::addColumn<int>("frames"); // 0: refused
    QTest::newRow("silence around") << speechWav(1000, 800, 3000) << 400 + 800 + 400;
    QTest::newRow("no silence") << speechWav(0, 800, 3000) << 400 + 800 + 400;
    // espeak-ng writing to a pipe leaves the data size at its largest.
    QTest::newRow("size unknown") << speechWav(100, 800, 3000, 1, 0x7fffffff) << 400 + 800 + 400;
    QTest::newRow("only silence") << speechWav(1000, 0, 0) << 0;
    QTest::newRow("below the threshold") << speechWav(100, 800, 20) << 0;
    QTest::newRow("stereo") << speechWav(100, 800, 3000, 2) << 0;
    QTest::newRow("no WAV") << QByteArray("ID3 not a wave at all") << 0;
    QTest::newRow("cut header") << speechWav(100, 800, 3000).left(30) << 0;
}

// Catches espeak-ng's silence kept (the sound comes late), a quiet syllable left quiet, a
// clipped one, and bytes that are no WAV played as one.
void RulesTest::spokenSyllableIsTrimmed()
{
    QFETCH(QByteArray, wav);
    QFETCH(int, frames);
    const QByteArray out = trimmedSpeech(wav);
    if (frames == 0) {
        QVERIFY(out.isEmpty());
        return;
    }
    QCOMPARE(out.size(), 44 + 2 * frames);
    QCOMPARE(out.left(4), QByteArray("RIFF"));
    const auto at = [&](int frame) {
        return qint16(quint8(out[44 + 2 * frame]) | (quint8(out[45 + 2 * frame]) << 8));
    };
    QCOMPARE(at(399), qint16(0)); // 50 ms of silence before
    QCOMPARE(int(std::abs(at(400))), 29195); // -1 dBFS
    QCOMPARE(at(frames - 400), qint16(0)); // and after
}

QTEST_APPLESS_MAIN(RulesTest)
#include "test_rules.moc"
