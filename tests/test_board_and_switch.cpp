// Board mode's sizes from the screen's physical size, and switch scanning in virtual time.

#include "game/board_sizes.h"
#include "game/switch_scan.h"

#include <QtTest>

using namespace rules;

class BoardAndSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void sizesFollowTheGlass_data();
    void sizesFollowTheGlass();
    void rowGrowsApartWithinTheBoard_data();
    void rowGrowsApartWithinTheBoard();
    void oneSwitchScansByItself();
    void tremorAndBounceAreIgnored();
    void twoSwitchesStepAndPick();
};

void BoardAndSwitchTest::sizesFollowTheGlass_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSizeF>("mm");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("control");
    // 65-inch 16:9 board: 1439 mm wide; its driver says 96 dpi.
    QTest::newRow("65-inch 4K board") << 96.0 << QSize(3840, 2160) << QSizeF(1439, 809) << 27 << 54;
    QTest::newRow("24-inch 1080p monitor")
        << 92.0 << QSize(1920, 1080) << QSizeF(531, 299) << 37 << 73;
    QTest::newRow("10-inch tablet")
        << 151.0 << QSize(1280, 800) << QSizeF(215.4, 134.6) << 60 << 119;
    QTest::newRow("size unknown, dpi known") << 96.0 << QSize(1920, 1080) << QSizeF() << 38 << 76;
    QTest::newRow("nothing sensible") << 0.0 << QSize() << QSizeF() << 38 << 76;
}

// Catches: a board's 96 dpi taken at its word (controls a third of the size a finger needs),
// or a size in inches taken for centimetres.
void BoardAndSwitchTest::sizesFollowTheGlass()
{
    QFETCH(double, dpi);
    QFETCH(QSize, pixels);
    QFETCH(QSizeF, mm);
    QFETCH(int, margin);
    QFETCH(int, control);
    const BoardSizes s = boardSizes(pixelsPerCm(dpi, pixels, mm));
    QCOMPARE(s.tileMargin, margin);
    QCOMPARE(s.minControl, control);
}

void BoardAndSwitchTest::rowGrowsApartWithinTheBoard_data()
{
    QTest::addColumn<QList<QRect>>("row");
    QTest::addColumn<int>("least");
    QTest::addColumn<QRect>("within");
    QTest::addColumn<QList<QRect>>("grown");
    const QRect window(0, 0, 1016, 660);
    // The three narrow hint buttons of the window, side by side.
    QTest::newRow("narrow neighbours")
        << QList<QRect> {{722, 587, 39, 62}, {762, 587, 39, 62}, {802, 588, 39, 61}} << 54 << window
        << QList<QRect> {{714, 587, 54, 62}, {768, 587, 54, 62}, {822, 588, 54, 61}};
    QTest::newRow("short ones grow upwards")
        << QList<QRect> {{16, 600, 112, 49}} << 60 << window << QList<QRect> {{16, 589, 112, 60}};
    QTest::newRow("pushed back from the right edge")
        << QList<QRect> {{950, 600, 40, 40}, {995, 600, 20, 40}} << 54 << window
        << QList<QRect> {{908, 586, 54, 54}, {962, 586, 54, 54}};
    QTest::newRow("wider than the room keeps its left end")
        << QList<QRect> {{10, 50, 10, 10}, {30, 50, 10, 10}, {50, 50, 10, 10}} << 54
        << QRect(0, 0, 100, 100)
        << QList<QRect> {{0, 6, 54, 54}, {54, 6, 54, 54}, {108, 6, 54, 54}};
    QTest::newRow("taller than the board stays in it")
        << QList<QRect> {{100, 20, 30, 30}} << 119 << window << QList<QRect> {{56, 0, 119, 119}};
    QTest::newRow("below a shorter board comes up")
        << QList<QRect> {{1122, 661, 158, 52}} << 92 << QRect(0, 0, 1280, 696)
        << QList<QRect> {{1122, 604, 158, 92}};
    QTest::newRow("large enough already")
        << QList<QRect> {{100, 500, 80, 80}, {200, 500, 80, 80}} << 54 << window
        << QList<QRect> {{100, 500, 80, 80}, {200, 500, 80, 80}};
}

// Catches: grown buttons covering each other or leaving the window on a tablet.
void BoardAndSwitchTest::rowGrowsApartWithinTheBoard()
{
    QFETCH(QList<QRect>, row);
    QFETCH(int, least);
    QFETCH(QRect, within);
    QFETCH(QList<QRect>, grown);
    QCOMPARE(grownRow(row, least, within), grown);
}

void BoardAndSwitchTest::oneSwitchScansByItself()
{
    SwitchScan scan(3, {2000, 0, 250, false}, 10000);
    QCOMPARE(scan.highlighted(10000), 0);
    QCOMPARE(scan.highlighted(11999), 0);
    QCOMPARE(scan.highlighted(12000), 1);
    QCOMPARE(scan.nextMoveMs(12500), 14000);
    QCOMPARE(scan.highlighted(16000), 0); // round again
    // Picked is what was lit when the switch went down, even if released after a move.
    scan.press(Switch::Select, 13900);
    QCOMPARE(scan.release(Switch::Select, 14100), 1);
    scan.reset(2, 20000);
    QCOMPARE(scan.highlighted(20000), 0);
    scan.reset(0, 21000);
    QCOMPARE(scan.highlighted(21000), -1);
    QCOMPARE(scan.nextMoveMs(21000), -1);
    // The adult's step is kept within 1 to 5 s.
    SwitchScan fast(3, {200, 0, 0, false}, 0);
    QCOMPARE(fast.highlighted(999), 0);
    QCOMPARE(fast.highlighted(1000), 1);
}

// Catches: a tremor's short press or a switch's bounce taken as a choice.
void BoardAndSwitchTest::tremorAndBounceAreIgnored()
{
    SwitchScan scan(4, {3000, 400, 500, false}, 0);
    scan.press(Switch::Select, 100);
    QCOMPARE(scan.release(Switch::Select, 399), -1); // held 299 ms
    scan.press(Switch::Select, 500);
    QCOMPARE(scan.release(Switch::Select, 900), 0); // held 400 ms
    scan.press(Switch::Select, 1000); // 100 ms after the last: a bounce
    QCOMPARE(scan.release(Switch::Select, 1500), -1);
    scan.press(Switch::Select, 3500);
    QCOMPARE(scan.release(Switch::Select, 4000), 1);
    // A second switch pressed while the first is down does not count.
    scan.press(Switch::Select, 7000);
    scan.press(Switch::Step, 7100);
    QCOMPARE(scan.release(Switch::Step, 7600), -1);
    QCOMPARE(scan.release(Switch::Select, 7600), 2);
}

void BoardAndSwitchTest::twoSwitchesStepAndPick()
{
    SwitchScan scan(3, {2000, 0, 0, true}, 0);
    QCOMPARE(scan.highlighted(60000), 0); // nothing moves by itself
    QCOMPARE(scan.nextMoveMs(0), -1);
    scan.press(Switch::Step, 100);
    QCOMPARE(scan.release(Switch::Step, 200), -1);
    QCOMPARE(scan.highlighted(90000), 1);
    scan.press(Switch::Step, 300);
    scan.release(Switch::Step, 400);
    scan.press(Switch::Step, 500);
    scan.release(Switch::Step, 600);
    QCOMPARE(scan.highlighted(700), 0); // wrapped
    scan.press(Switch::Select, 800);
    QCOMPARE(scan.release(Switch::Select, 900), 0);
}

QTEST_GUILESS_MAIN(BoardAndSwitchTest)
#include "test_board_and_switch.moc"
