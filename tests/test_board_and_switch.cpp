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
