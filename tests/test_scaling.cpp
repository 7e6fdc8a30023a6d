// Screens the fitting table leaves out, on the offscreen platform: a game window that does
// not fit shrinks as one, keeps every control on the screen and plays as before; the
// settings window keeps its OK button on the screen.

#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "game/window_fit.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"
#include "widgets/window_scale.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using fixtures::drag;
using fixtures::Game;
using fixtures::sendMouse;
using fixtures::Workspace;

namespace {

const int kTitleBar = 30; // as the window assumes

// Within one pixel of the design rectangle at the factor (edges are rounded).
bool nearScaled(const QRect& actual, const QRect& design, double f)
{
    const QRect want(QPoint(scaledLength(design.left(), f), scaledLength(design.top(), f)),
        QPoint(scaledLength(design.left() + design.width(), f) - 1,
            scaledLength(design.top() + design.height(), f) - 1));
    return qAbs(actual.left() - want.left()) <= 1 && qAbs(actual.top() - want.top()) <= 1
        && qAbs(actual.right() - want.right()) <= 1 && qAbs(actual.bottom() - want.bottom()) <= 1;
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void shrunkWindowFitsAndPlays_data();
    void shrunkWindowFitsAndPlays();
    void fittingScreenLeavesTheWindowAlone();
    void settingsOkButtonStaysOnTheScreen();
    void writtenWordKeepsOffTheBand_data();
    void writtenWordKeepsOffTheBand();

private:
    TFOperacje* start(QSize screen);
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void ScalingTest::init()
{
    ws = std::make_unique<Workspace>();
    // The player copies each sound into TEMP under one name: a private TEMP keeps this
    // program from replacing the copy another test program is playing.
    QDir(ws->root()).mkdir(u"temp"_s);
    qputenv("TEMP", QFile::encodeName(ws->path(u"temp"_s)));
    ws->addEffects();
    ws->addPictures(ws->zasoby(), {u"jabłko.jpg"_s}, true);
}

void ScalingTest::cleanup()
{
    game.reset();
    ws.reset();
}

TFOperacje* ScalingTest::start(QSize screen)
{
    game = std::make_unique<Game>(false);
    TFOperacje* w = game->window();
    w->setScreenSizeForFitting(screen);
    w->show();
    w->Random.seed(7);
    w->BMieszajClick();
    w->TimerOpozniacz->stop();
    return w;
}

void ScalingTest::shrunkWindowFitsAndPlays_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1920x1080 at 150%") << QSize(1280, 720);
    QTest::newRow("1920x1080 at 200%") << QSize(960, 540);
}

void ScalingTest::shrunkWindowFitsAndPlays()
{
    // Catches a button row below the screen, a part of the window left at its design size
    // (band, home places, test point, fonts), and play that differs from the design's.
    QFETCH(QSize, screen);
    TFOperacje* w = start(screen);
    const double f = w->windowScale();
    QVERIFY(f < 1.0);
    QVERIFY(w->y() + kTitleBar + w->height() <= screen.height());
    QVERIFY(w->x() + w->width() <= screen.width());
    const QRect board = w->centralWidget()->rect();
    // Every control whole on the board; the tiles (whose top row the design lets reach a
    // little above the board) across its whole width and with their middle on it.
    for (QWidget* c : w->centralWidget()->findChildren<QWidget*>())
        if (c->isVisible())
            QVERIFY2(w->tiles().numberOf(c) == 0 ? board.contains(c->geometry())
                                                 : board.contains(c->geometry().center())
                        && c->x() >= 0 && c->x() + c->width() <= board.width(),
                qPrintable(c->objectName()
                    + QString(u" at %1,%2 %3x%4 outside %5x%6"_s)
                          .arg(c->x())
                          .arg(c->y())
                          .arg(c->width())
                          .arg(c->height())
                          .arg(board.width())
                          .arg(board.height())));
    // The design's layout, at the factor.
    const QRect fitted = rules::fitWindowToScreen(screen.width(), screen.height());
    const rules::BandLines band
        = rules::placeBand({QRect(7, 443, 650, 1), QRect(7, 520, 650, 1), QRect(7, 443, 1, 77),
                               QRect(656, 443, 1, 77)},
            fitted.width(), screen.height());
    const rules::ButtonRow row = rules::placeButtonRow(
        {QRect(850, 592, 158, 52), QRect(802, 588, 39, 60), QRect(762, 587, 39, 62),
            QRect(722, 587, 39, 62), QRect(626, 588, 91, 61), QRect(16, 600, 112, 49)},
        fitted.width(), fitted.height(), band.bottom.top(), band.left.left(), screen.height());
    QVERIFY(nearScaled(w->form().ld->geometry(), band.bottom, f));
    QVERIFY(nearScaled(w->form().lp->geometry(), band.right, f));
    QVERIFY(nearScaled(w->form().BitBtnDalej->geometry(), row.dalej, f));
    QVERIFY(nearScaled(w->form().BShiftLeft->geometry(), row.shiftLeft, f));
    QVERIFY(nearScaled(w->form().Image1->geometry(), QRect(24, 26, 369, 361), f));
    QCOMPARE(Shared.HomeLeft[7], scaledLength(753, f));
    QCOMPARE(Shared.HomeTop[7], scaledLength(81, f));
    QCOMPARE(w->TileMidY, scaledLength(45, f));
    QCOMPARE(w->TileMidX, scaledLength(40, f));
    QVERIFY(qAbs(w->form().Label7->font().pointSizeF() - 62 * f) < 0.01);
    QCOMPARE(w->form().BMieszaj->font().pixelSize(), int(18 * f));
    QCOMPARE(
        w->form().MainMenu1->font(), QApplication::font("QMenuBar")); // the menu keeps its font
    // Played with the mouse, letter after letter along the band, as on a big screen.
    const QByteArray word = w->currentWord();
    int x = w->form().ll->x() + scaledLength(10, f);
    for (int i = 1; i <= w->LetterCount; ++i) {
        QLabel* t = w->tileLabel(Shared.TileOfLetter[i]);
        drag(t, QPoint(x, w->band().middle() - w->TileMidY + 2));
        QCOMPARE(t->y(), w->band().middle() - w->TileMidY); // snapped
        x += t->width() + 2;
    }
    QCOMPARE(Shared.ArrangedWord, word);
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    // The next puzzle deals from the scaled home places.
    w->BitBtnDalejClick();
    for (int n = 1; n <= 20; ++n)
        if (w->tileLabel(n)->isVisible())
            QCOMPARE(w->tileLabel(n)->y(), Shared.HomeTop[n]);
}

void ScalingTest::fittingScreenLeavesTheWindowAlone()
{
    TFOperacje* w = start(QSize(1366, 768));
    QCOMPARE(w->windowScale(), 1.0);
    QCOMPARE(QRect(w->pos(), w->size()), QRect(5, 10, 1346, 690));
    QCOMPARE(Shared.HomeLeft[7], 753);
    QCOMPARE(w->TileMidY, 45);
    QCOMPARE(w->form().Label7->font().pointSize(), 62);
    QCOMPARE(w->form().BitBtnDalej->geometry(), QRect(1183, 612, 158, 54));
}

void ScalingTest::settingsOkButtonStaysOnTheScreen()
{
    TFOperacje* w = start(QSize(800, 600));
    FParametry->show();
    const int okBottom = FParametry->BOK->geometry().bottom();
    QVERIFY(okBottom < FParametry->height());
    QVERIFY2(FParametry->y() + kTitleBar + okBottom < 600,
        qPrintable(QString(u"OK ends at %1"_s).arg(FParametry->y() + kTitleBar + okBottom)));
    // The sample letter keeps the size the tiles take their font from.
    QCOMPARE(FParametry->LLitera->font().pointSize(), 62);
    QVERIFY(qAbs(w->form().Label7->font().pointSizeF() - 62 * w->windowScale()) < 0.01);
    FParametry->hide();
}

// Catches the band's top line running through the word written under the picture (on
// 1366x768 it crossed "księżyc"), on fitted and shrunk windows, for pictures of any shape.
void ScalingTest::writtenWordKeepsOffTheBand_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("picture");
    for (const QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1280, 1024),
             QSize(1920, 1080), QSize(1024, 600), QSize(1280, 720), QSize(960, 540)})
        for (const QSize p : {QSize(40, 30), QSize(40, 40), QSize(30, 40), QSize(40, 20)})
            QTest::addRow("%dx%d %dx%d", s.width(), s.height(), p.width(), p.height()) << s << p;
}

void ScalingTest::writtenWordKeepsOffTheBand()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, picture);
    QFile::remove(ws->zasoby() + u"/jabłko.jpg"_s);
    fixtures::writeJpeg(ws->zasoby() + QString::fromUtf8("/księżyc.jpg"), picture);
    TFOperacje* w = start(screen);
    FParametry->CBPodpStale->setChecked(true);
    w->BMieszajClick();
    QTRY_VERIFY(!w->form().Image1->loading());
    QCOMPARE(w->form().LPodp->text(), QString::fromUtf8("księżyc"));
    const QRect word = w->form().LPodp->geometry();
    for (const QFrame* line : {w->form().lg, w->form().ld, w->form().ll, w->form().lp})
        QVERIFY2(!word.intersects(line->geometry()),
            qPrintable(line->objectName()
                + QString(u" at y %1, the word %2..%3"_s)
                      .arg(line->y())
                      .arg(word.top())
                      .arg(word.bottom())));
    QVERIFY(word.bottom() < w->form().lg->y());
    QVERIFY(word.top() >= 0);
}

QTEST_MAIN(ScalingTest)
#include "test_scaling.moc"
