// The game played with fingers on a touch screen (real touch events through the window
// system: one finger, two fingers, taps on tiles and buttons), on a classroom board, and
// with one or two switches in virtual time.

#include "children/settings_state.h"
#include "game/board_mode.h"
#include "game/board_sizes.h"
#include "game/switch_access.h"
#include "game/tile_field.h"
#include "game/touch_page.h"
#include "game/u_operacje.h"
#include "gate/gate_window.h"
#include "settings/more_settings.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QPointingDevice>
#include <QPropertyAnimation>
#include <QtTest>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;

namespace {

QLabel* tileOfLetter(int i)
{
    return FOperacje->tileLabel(Shared.TileOfLetter[i]);
}

// A point of a widget in the game window's coordinates.
QPoint inWindow(const QWidget* w, QPoint at = QPoint(12, 12))
{
    return w->mapTo(FOperacje, at);
}

QString announced()
{
    const auto* note = FOperacje->centralWidget()->findChild<QLabel*>(u"klockoAnnouncer"_s);
    return note && note->isVisible() ? note->accessibleName() : QString();
}

// A switch that types `key`, pressed for `holdMs` of the virtual clock.
void pressSwitch(QWidget* w, int key, qint64& now, qint64 holdMs)
{
    QTest::keyPress(w, Qt::Key(key));
    now += holdMs;
    QTest::keyRelease(w, Qt::Key(key));
}

} // namespace

class TouchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void oneFingerSolvesThePuzzle();
    void tapPlacesWhenTheOptionIsOn();
    void secondFingerLeavesTheDragAlone_data();
    void secondFingerLeavesTheDragAlone();
    void mouseTakesNoTileAFingerHolds();
    void buttonsAnswerAFinger();
    void boardTakesATouchBesideATile();
    void boardControlsAreTwoCentimetres();
    void oneSwitchSolvesAndGoesOn();
    void twoSwitchesStepAndPick();
    void optionsAreKeptPerChild();

private:
    void start(const QStringList& pictures);
    // One finger from `from` to `to` (window coordinates), in steps.
    void fingerDrag(const QPoint& from, const QPoint& to, int id = 1);
    QPointingDevice* screen = nullptr;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void TouchTest::init()
{
    if (!screen)
        screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    ws = std::make_unique<Workspace>();
    ws->addEffects();
}

void TouchTest::cleanupTestCase()
{
    // The test's own touch screen: Qt leaves it to the test to end.
    delete screen;
    screen = nullptr;
}

void TouchTest::cleanup()
{
    gate::setRequiredByBoard(false); // the process-wide gate outlives a game
    game.reset();
    ws.reset();
}

void TouchTest::start(const QStringList& pictures)
{
    ws->addPictures(ws->zasoby(), pictures, true);
    game = std::make_unique<Game>(false);
    FParametry->CBNoRepeat->setChecked(false);
    game->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(game->window()));
    // The first picture was drawn before the seed: the next one, and its deal, follow it.
    game->window()->Random.seed(7);
    game->window()->choosePictureAhead();
    game->window()->BitBtnDalejClick();
    FOperacje->TimerOpozniacz->stop();
}

void TouchTest::fingerDrag(const QPoint& from, const QPoint& to, int id)
{
    TFOperacje* w = game->window();
    QTest::touchEvent(w, screen).press(id, from, w);
    for (int step = 1; step <= 4; ++step)
        QTest::touchEvent(w, screen).move(id, from + (to - from) * step / 4, w);
    QTest::touchEvent(w, screen).release(id, to, w);
}

// Catches: tiles that answer only the mouse events made of the first finger, or a finger
// whose moves are not followed.
void TouchTest::oneFingerSolvesThePuzzle()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    FParametry->CBKlik->setChecked(false);
    const QPoint firstHome = tileOfLetter(1)->pos();
    for (int i = 1; i <= w->LetterCount; ++i) {
        QLabel* t = tileOfLetter(i);
        const QPoint target(60 + 110 * i, 470);
        fingerDrag(inWindow(t), inWindow(t) + (target - t->pos()));
        QVERIFY2(w->IsInBand(t), qPrintable(QString::number(i)));
    }
    QVERIFY(tileOfLetter(1)->pos() != firstHome);
    QCOMPARE(Shared.ArrangedWord, QByteArray("kot"));
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    QCOMPARE(w->tiles().heldTile(), nullptr);
}

void TouchTest::tapPlacesWhenTheOptionIsOn()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    QLabel* t = tileOfLetter(2);
    FParametry->CBKlik->setChecked(false);
    const QPoint home = t->pos();
    QTest::touchEvent(w, screen).press(1, inWindow(t), w);
    QTest::touchEvent(w, screen).release(1, inWindow(t), w);
    // A tap without the option moves nothing, now or later (no glide started).
    QCOMPARE(t->pos(), home);
    QVERIFY(w->findChildren<QPropertyAnimation*>().isEmpty());
    FParametry->CBKlik->setChecked(true);
    QTest::touchEvent(w, screen).press(1, inWindow(t), w);
    QTest::touchEvent(w, screen).release(1, inWindow(t), w);
    QTRY_VERIFY(w->IsInBand(t));
}

void TouchTest::secondFingerLeavesTheDragAlone_data()
{
    QTest::addColumn<int>("where"); // 0: on another tile, 1: on the band, 2: on the held tile
    QTest::addColumn<bool>("liftsFirst"); // the second finger is lifted before the first
    QTest::newRow("another tile, lifted first") << 0 << true;
    QTest::newRow("another tile, lifted last") << 0 << false;
    QTest::newRow("the band, lifted first") << 1 << true;
    QTest::newRow("the band, lifted last") << 1 << false;
    QTest::newRow("beside the finger, lifted last") << 2 << false;
}

// Catches: a second child's finger dropping the tile where it lands, starting a second drag
// of another tile, or taking over the first finger's tile.
void TouchTest::secondFingerLeavesTheDragAlone()
{
    QFETCH(int, where);
    QFETCH(bool, liftsFirst);
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    FParametry->CBKlik->setChecked(true); // a second finger's tap must not place either
    QLabel* held = tileOfLetter(1);
    QLabel* other = tileOfLetter(3);
    const QPoint otherHome = other->pos();
    const QPoint grip = inWindow(held);
    const QPoint second = where == 0 ? inWindow(other)
        : where == 1                 ? QPoint(w->form().lp->x() - 60, w->band().middle())
                                     : grip + QPoint(30, 5);
    const QPoint bandPlace(200, 470);
    const QPoint end = grip + (bandPlace - held->pos());
    const QPoint half = grip + (end - grip) / 2;

    QTest::touchEvent(w, screen).press(1, grip, w);
    QTest::touchEvent(w, screen).move(1, half, w);
    QTest::touchEvent(w, screen).move(1, half, w).press(2, second, w);
    QCOMPARE(w->tiles().heldTile(), held);
    // The second finger slides across the board while the first goes on.
    QTest::touchEvent(w, screen).move(1, end, w).move(2, second + QPoint(-150, 40), w);
    QCOMPARE(held->pos(), bandPlace);
    QCOMPARE(other->pos(), otherHome);
    if (liftsFirst) {
        QTest::touchEvent(w, screen).stationary(1).release(2, second + QPoint(-150, 40), w);
        QCOMPARE(w->tiles().heldTile(), held); // the first finger still holds it
        QTest::touchEvent(w, screen).release(1, end, w);
    } else {
        QTest::touchEvent(w, screen).release(1, end, w).stationary(2);
        QCOMPARE(w->tiles().heldTile(), nullptr);
        // Lifted after, the second finger starts nothing.
        QTest::touchEvent(w, screen).move(2, second + QPoint(-100, 60), w);
        QTest::touchEvent(w, screen).release(2, second + QPoint(-100, 60), w);
    }
    QVERIFY(w->findChildren<QPropertyAnimation*>().isEmpty()); // no tap's glide either
    QCOMPARE(held->pos(), QPoint(bandPlace.x(), w->band().middle() - w->TileMidY));
    QVERIFY(w->IsInBand(held));
    QCOMPARE(other->pos(), otherHome);
    QCOMPARE(w->tiles().heldTile(), nullptr);
}

// Catches: a mouse (the board's pen, a second pointer) taking a second tile while a finger
// holds one.
void TouchTest::mouseTakesNoTileAFingerHolds()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    FParametry->CBKlik->setChecked(false);
    QLabel* held = tileOfLetter(1);
    QLabel* other = tileOfLetter(2);
    const QPoint otherHome = other->pos();
    QTest::touchEvent(w, screen).press(1, inWindow(held), w);
    fixtures::drag(other, QPoint(300, 470));
    QCOMPARE(other->pos(), otherHome);
    QCOMPARE(w->tiles().heldTile(), held);
    QTest::touchEvent(w, screen).release(1, inWindow(held), w);
    fixtures::drag(other, QPoint(300, 470)); // the finger gone, the mouse may
    QVERIFY(w->IsInBand(other));
    // A press whose tile is hidden before its release (the solved word shown) keeps neither
    // the mouse nor a finger from the tiles.
    QLabel* third = tileOfLetter(3);
    const QPoint at = third->mapToGlobal(QPoint(10, 10));
    fixtures::sendMouse(third, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    third->hide();
    third->show();
    fixtures::drag(held, QPoint(450, 470));
    QVERIFY(w->IsInBand(held));
    fingerDrag(inWindow(third), inWindow(third) + (QPoint(600, 470) - third->pos()));
    QVERIFY(w->IsInBand(third));
}

// Catches: buttons that answer a finger only through the toolkit's mouse events (a second
// finger on the board then loses the press).
void TouchTest::buttonsAnswerAFinger()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    TFOperacje* w = game->window();
    FParametry->CBPodpPismo->setChecked(true);
    QVERIFY(w->form().BPodpowiedz->isVisible());
    const QPoint hint = inWindow(w->form().BPodpowiedz, w->form().BPodpowiedz->rect().center());
    QTest::touchEvent(w, screen).press(1, hint, w);
    QVERIFY(w->form().BPodpowiedz->isDown());
    QTest::touchEvent(w, screen).release(1, hint, w);
    QCOMPARE(w->form().LPodp->text(), QString::fromUtf8(w->currentWord()));
    // A second finger presses a button while the first holds a tile: the hint goes away.
    QLabel* held = tileOfLetter(1);
    QTest::touchEvent(w, screen).press(1, inWindow(held), w);
    QTest::touchEvent(w, screen).stationary(1).press(2, hint, w);
    QTest::touchEvent(w, screen).stationary(1).release(2, hint, w);
    QCOMPARE(w->form().LPodp->text(), QString());
    QCOMPARE(w->tiles().heldTile(), held);
    QTest::touchEvent(w, screen).release(1, inWindow(held), w);
    QTest::touchEvent(w, screen).press(1, hint, w);
    QTest::touchEvent(w, screen).release(1, hint, w);
    QCOMPARE(w->form().LPodp->text(), QString::fromUtf8(w->currentWord()));
    // A finger that slides off the button before it is lifted does not press it.
    QTest::touchEvent(w, screen).press(1, hint, w);
    QTest::touchEvent(w, screen).move(1, hint + QPoint(0, 200), w);
    QTest::touchEvent(w, screen).release(1, hint + QPoint(0, 200), w);
    QCOMPARE(w->form().LPodp->text(), QString::fromUtf8(w->currentWord()));
    // The arrow after a puzzle laid by fingers: the reward, then the next picture.
    for (int i = 1; i <= w->LetterCount; ++i) {
        QLabel* t = tileOfLetter(i);
        fingerDrag(inWindow(t), inWindow(t) + (QPoint(60 + 110 * i, 470) - t->pos()));
    }
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    const QByteArray first = w->currentWord();
    const QPoint arrow = inWindow(w->form().BitBtnDalej, w->form().BitBtnDalej->rect().center());
    for (int press = 0; press < 2; ++press) {
        QTest::touchEvent(w, screen).press(1, arrow, w);
        QTest::touchEvent(w, screen).release(1, arrow, w);
    }
    QVERIFY(w->currentWord() != first);
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
}

// Catches: board mode's margin not reaching a finger that lands just beside a tile, or
// reaching it with the mode off.
void TouchTest::boardTakesATouchBesideATile()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    FParametry->CBKlik->setChecked(false);
    BoardMode* board = FParametry->moreSettings()->findChild<TouchPage*>()->boardMode();
    board->setPixelsPerCm(40);
    QLabel* t = tileOfLetter(2);
    const QPoint home = t->pos();
    // Half a centimetre left of the tile, on the board itself.
    const QPoint beside = inWindow(t, QPoint(-20, t->height() / 2));
    QCOMPARE(w->tiles().numberOf(w->childAt(beside)), 0);
    QVERIFY(!qobject_cast<QAbstractButton*>(w->childAt(beside)));
    const QPoint shift(0, 470 - home.y());
    fingerDrag(beside, beside + shift);
    QCOMPARE(t->pos(), home);
    QVERIFY(!gate::requiredByBoard());
    FParametry->moreSettings()->findChild<TouchPage*>()->CBTablica->setChecked(true);
    QVERIFY(board->isOn());
    QVERIFY(gate::requiredByBoard()); // the adults' windows behind the gate on a board
    QCOMPARE(w->tiles().touchMargin(), 40);
    fingerDrag(beside, beside + shift);
    QVERIFY(w->IsInBand(t));
    // Farther than a centimetre from every tile: nothing.
    QLabel* u = tileOfLetter(3);
    const QPoint uHome = u->pos();
    const QPoint far = inWindow(u, QPoint(u->width() + 45, u->height() / 2));
    for (int n = 1; n <= 20; ++n) {
        const QLabel* any = w->tileLabel(n);
        if (any->isVisible())
            QVERIFY(!QRect(inWindow(any, QPoint(0, 0)), any->size())
                         .adjusted(-41, -41, 41, 41)
                         .contains(far));
    }
    fingerDrag(far, far + QPoint(0, 100));
    QCOMPARE(u->pos(), uHome);
}

// Catches: controls smaller than two centimetres on the glass in board mode, grown controls
// overlapping or leaving the window, and the design not given back with the mode off.
void TouchTest::boardControlsAreTwoCentimetres()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    const QList<QPushButton*> buttons = {w->form().BitBtnDalej, w->form().BMieszaj, w->form().BGraj,
        w->form().BPodpowiedz, w->form().BPomin, w->form().BShiftLeft};
    QList<QRect> design;
    for (const QPushButton* b : buttons)
        design.append(b->geometry());
    BoardMode* board = FParametry->moreSettings()->findChild<TouchPage*>()->boardMode();
    for (const double ppcm : {26.7, 34.7, 59.6}) { // the board, the monitor, the tablet
        board->setPixelsPerCm(ppcm);
        board->setOn(true);
        const int least = rules::boardSizes(ppcm).minControl;
        QVERIFY(w->form().MainMenu1->height() >= least);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            const QRect r = buttons[i]->geometry();
            QVERIFY2(
                r.width() >= least && r.height() >= least, qPrintable(buttons[i]->objectName()));
            QVERIFY2(w->centralWidget()->rect().contains(r),
                qPrintable(QString(u"%1 at %2,%3 %4x%5 in %6x%7"_s)
                               .arg(buttons[i]->objectName())
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())
                               .arg(w->centralWidget()->width())
                               .arg(w->centralWidget()->height())));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY2(!r.intersects(buttons[j]->geometry()),
                    qPrintable(buttons[i]->objectName() + u" "_s + buttons[j]->objectName()));
        }
        board->setOn(false);
        for (qsizetype i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons[i]->geometry(), design[i]);
    }
}

// Catches: a puzzle that cannot be finished with one switch alone (a target never scanned, a
// tile picked that was not highlighted, the arrow out of the scan), a tremor taken as a
// choice, the highlight unseen or unsaid.
void TouchTest::oneSwitchSolvesAndGoesOn()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    TFOperacje* w = game->window();
    TouchPage* page = FParametry->moreSettings()->findChild<TouchPage*>();
    SwitchAccess* sw = page->switchAccess();
    qint64 now = 50000;
    sw->setClock([&now] { return now; });
    // The adult chooses Enter (a USB switch that types it), a 3 s step, a 0.3 s hold.
    page->LEKlawiszWyboru->setFocus();
    QTest::keyClick(page->LEKlawiszWyboru, Qt::Key_Return);
    QCOMPARE(page->LEKlawiszWyboru->text(), QStringLiteral("Return"));
    page->RBKrok[2]->setChecked(true);
    page->RBPrzytrzymanie[1]->setChecked(true);
    page->CBPrzelacznik->setChecked(true);
    const qint64 step = 3000;
    QCOMPARE(sw->options().scan.stepMs, step);
    w->TimerOrderOk->setInterval(3600 * 1000); // the reward waits for the arrow

    // Waits, in virtual time, until `target` is highlighted, and presses the switch.
    const auto pick = [&](QWidget* target) {
        now += 500; // not at once: that would be the last press bouncing
        sw->tick();
        const int at = int(sw->targets().indexOf(target));
        QVERIFY2(at >= 0, qPrintable(target->objectName()));
        for (int k = 0; k < at; ++k) {
            now += step;
            sw->tick();
        }
        QCOMPARE(sw->highlighted(), target);
        QVERIFY(sw->frame()->isVisible());
        QVERIFY(sw->frame()->geometry().contains(target->geometry().translated(
            target->parentWidget()->mapTo(w->centralWidget(), QPoint(0, 0)))));
        QCOMPARE(announced(), target->accessibleName());
        pressSwitch(w, Qt::Key_Return, now, 400);
    };

    QLabel* first = tileOfLetter(1);
    QCOMPARE(sw->highlighted(), sw->targets().first());
    // A tremor's short press picks nothing.
    const QPoint home = sw->targets().first()->pos();
    pressSwitch(w, Qt::Key_Return, now, 100);
    QCOMPARE(sw->targets().first()->pos(), home);
    now += 1000;
    sw->tick();
    for (int i = 1; i <= w->LetterCount; ++i) {
        pick(tileOfLetter(i));
        QVERIFY(w->IsInBand(tileOfLetter(i)));
        QCOMPARE(sw->highlighted(), sw->targets().first()); // started over
    }
    QVERIFY(w->IsInBand(first));
    QCOMPARE(Shared.ArrangedWord, w->currentWord());
    QVERIFY(sw->targets().contains(w->form().BitBtnDalej));
    QVERIFY(sw->targets().contains(w->form().BGraj));
    const QByteArray word = w->currentWord();
    pick(w->form().BitBtnDalej); // the reward first
    QVERIFY(!w->label1Attached());
    pick(w->form().BitBtnDalej);
    QVERIFY(w->currentWord() != word);
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
    QVERIFY(qobject_cast<QLabel*>(sw->highlighted()));
    // The time moves the highlight by itself, round and round.
    const QList<QWidget*> ring = sw->targets();
    for (int k = 1; k <= ring.size(); ++k) {
        now += step;
        sw->tick();
        QCOMPARE(sw->highlighted(), ring[k % ring.size()]);
    }
    QCOMPARE(sw->timer()->isActive(), true);
    page->CBPrzelacznik->setChecked(false);
    QVERIFY(!sw->frame()->isVisible());
}

// Catches: two switches still moving by themselves, or the step switch picking.
void TouchTest::twoSwitchesStepAndPick()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    TouchPage* page = FParametry->moreSettings()->findChild<TouchPage*>();
    SwitchAccess* sw = page->switchAccess();
    qint64 now = 1000;
    sw->setClock([&now] { return now; });
    page->RBDwaPrzelaczniki->setChecked(true);
    page->CBPrzelacznik->setChecked(true);
    const QList<QWidget*> ring = sw->targets();
    QVERIFY(ring.size() >= 3);
    QVERIFY(qobject_cast<QLabel*>(ring[1]));
    now += 60000;
    sw->tick();
    QCOMPARE(sw->highlighted(), ring[0]);
    QVERIFY(!sw->timer()->isActive());
    pressSwitch(w, Qt::Key_Return, now, 100); // the step switch
    now += 500;
    QCOMPARE(sw->highlighted(), ring[1]);
    const QPoint home = ring[1]->pos();
    pressSwitch(w, Qt::Key_Space, now, 100);
    QVERIFY(ring[1]->pos() != home);
    QVERIFY(w->IsInBand(static_cast<QLabel*>(ring[1])));
}

// Catches: the page's options lost between children, or a guest after a child still playing
// with a switch.
void TouchTest::optionsAreKeptPerChild()
{
    start({u"kot.jpg"_s});
    TouchPage* page = FParametry->moreSettings()->findChild<TouchPage*>();
    page->CBTablica->setChecked(true);
    page->CBPrzelacznik->setChecked(true);
    page->RBDwaPrzelaczniki->setChecked(true);
    page->RBKrok[3]->setChecked(true);
    page->LEKlawiszWyboru->setText(QStringLiteral("F5"));
    const QByteArray child = children::settingsState(*FParametry);
    children::restoreSettingsState(*FParametry, QByteArray());
    QVERIFY(!page->boardMode()->isOn());
    QVERIFY(!page->switchAccess()->options().on);
    QCOMPARE(page->switchAccess()->options().selectKey, int(Qt::Key_Space));
    children::restoreSettingsState(*FParametry, child);
    QVERIFY(page->boardMode()->isOn());
    const SwitchAccess::Options o = page->switchAccess()->options();
    QVERIFY(o.on);
    QVERIFY(o.scan.twoSwitches);
    QCOMPARE(o.scan.stepMs, 4000);
    QCOMPARE(o.selectKey, int(Qt::Key_F5));
}

QTEST_MAIN(TouchTest)
#include "test_touch.moc"
