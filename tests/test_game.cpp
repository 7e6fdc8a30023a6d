// Whole puzzles played with mouse events on the offscreen platform: dragging, snapping,
// judging the band, the reward, the hints and the tile commands.

#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using fixtures::drag;
using fixtures::Game;
using fixtures::sendMouse;
using fixtures::Workspace;

namespace {

QLabel* tileOfLetter(int i)
{
    return FOperacje->UchwytDoEtyk(
        QStringLiteral("label") + QString::number(Shared.TileOfLetter[i]));
}

// The effect files differ by sample level; which one a recorded sound was.
QString soundName(const RecordedSound& s)
{
    if (s.content == fixtures::wavBytes(800, 3000))
        return u"oklaski"_s;
    if (s.content == fixtures::wavBytes(800, 2000))
        return u"zle"_s;
    if (s.content == fixtures::wavBytes(800, 1500))
        return u"plusk"_s;
    if (s.content == fixtures::wavBytes(800, 1000))
        return u"word"_s;
    return u"?"_s;
}

// A letter typed on the keyboard, with a button focused.
void typeLetter(const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(FOperacje->form().BShiftLeft, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(FOperacje->form().BShiftLeft, &release);
}

// A press and release on the tile without moving.
void clickTile(QLabel* tile)
{
    const QPoint at = tile->mapToGlobal(QPoint(10, 10));
    sendMouse(tile, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(tile, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The tile as drawn; focused or not, only the focus mark can tell the two apart.
QImage drawn(QLabel* tile)
{
    return tile->grab().toImage();
}

QStringList soundNames(const QList<RecordedSound>& sounds)
{
    QStringList names;
    for (const RecordedSound& s : sounds)
        names << soundName(s);
    return names;
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rightBandIsRewarded();
    void wrongOrderGetsTheWrongSound();
    void dragFollowsOnlyTheLeftButton();
    void doubleClickStartsADragToo();
    void droppedOutsideTheBandStaysAndDisablesNext();
    void newPuzzleCancelsAPendingDisplay();
    void solvedDisplayAlwaysLetsTheChildGoOn();
    void solvedWordKeepsClearOfTheLeftLine_data();
    void solvedWordKeepsClearOfTheLeftLine();
    void noRepeatModeEndsAfterTheLastPicture();
    void emptyFolderInRepeatModeLeavesTheGameUsable();
    void brokenPictureKeepsThePreviousOne();
    void writtenHintToggles();
    void sayTheWordPlaysOnceAndHides();
    void skipStartsTheNextPuzzle();
    void shuffleDealsAgain();
    void shiftLeftPullsTheBandTiles();
    void longWordsAreSpread();
    void decomposedNamePlaysLikeAComposedOne();
    void nextPictureIsDecodedBeforeTheClick();
    void folderChangeDrawsTheNextPictureAgain();
    void tilesSentWithoutDraggingTakeTheDropPath();
    void rewardOnlyForABandStillRight();
    void shuffleWaitsForAPendingReward();
    void shiftLeftWorksWhenTheSameWordComesAgain();
    void everyTileLiesInsideTheWindow_data();
    void everyTileLiesInsideTheWindow();
    void menuSpacerKeepsItsBlanks();
    void everyLetterLiesWhollyInItsTile();
    void longWordsFitOnTheBand_data();
    void longWordsFitOnTheBand();
    void arrowDuringTheWaitStillRewards();
    void doubleClickOnSkipSkipsOnce();
    void tileDraggedOffTheWindowComesBack();
    void focusMarkOnlyAfterKeyboardUse();

private:
    void start(const QStringList& pictures, bool noRepeat = false);
    void solve();
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void GameTest::init()
{
    ws = std::make_unique<Workspace>();
    ws->addEffects();
}

void GameTest::cleanup()
{
    game.reset();
    ws.reset();
}

void GameTest::start(const QStringList& pictures, bool noRepeat)
{
    ws->addPictures(ws->zasoby(), pictures, true);
    game = std::make_unique<Game>(false);
    FParametry->CBNoRepeat->setChecked(noRepeat);
    game->window()->show();
    game->window()->Random.seed(42);
    // The next picture was drawn as the first was dealt, before the seed: draw it again
    // from the seeded generator, so that the whole game follows the seed.
    game->window()->choosePictureAhead();
    FOperacje->TimerOpozniacz->stop();
    game->sys.sounds.clear();
}

// Lays the word's tiles on the band in the right order, left to right.
void GameTest::solve()
{
    for (int i = 1; i <= FOperacje->LetterCount; ++i)
        drag(tileOfLetter(i), QPoint(40 + 110 * i, 470));
}

void GameTest::rightBandIsRewarded()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    QCOMPARE(w->LetterCount, 3);
    drag(tileOfLetter(1), QPoint(100, 470));
    QCOMPARE(tileOfLetter(1)->y(), w->band().middle() - w->TileMidY); // snapped vertically
    QCOMPARE(tileOfLetter(1)->x(), 100); // not horizontally
    drag(tileOfLetter(2), QPoint(230, 500));
    QCOMPARE(soundNames(game->sys.sounds), (QStringList {u"plusk"_s, u"plusk"_s}));
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
    drag(tileOfLetter(3), QPoint(360, 460));
    // At once: snap and beep, next enabled, skip hidden, say-word shown, display pending.
    QCOMPARE(Shared.ArrangedWord, QByteArray("kot"));
    QCOMPARE(soundNames(game->sys.sounds), (QStringList {u"plusk"_s, u"plusk"_s, u"plusk"_s}));
    QCOMPARE(game->sys.beeps, 1);
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    QVERIFY(!w->form().BPomin->isVisible());
    QVERIFY(w->form().BGraj->isVisible());
    QVERIFY(w->TimerOrderOk->isActive());
    // A release during the wait repeats the sounds but does not restart the wait.
    const int id = w->TimerOrderOk->timerId();
    drag(tileOfLetter(3), QPoint(360, 460));
    QCOMPARE(w->TimerOrderOk->timerId(), id);
    // 700 ms later: the whole word on Label1, the tiles gone, the reward heard.
    w->TimerOrderOkTimer(); // the wait, ended at once
    QCOMPARE(w->form().Label1->text(), QString(u"kot"_s));
    QCOMPARE(soundNames(game->sys.sounds).last(), QString(u"oklaski"_s));
    QCOMPARE(w->VisibleTiles(), rules::tileBit(1));
    QCOMPARE(w->form().Label1->x(), 100);
    QVERIFY(!w->label1Attached());
    QVERIFY(!w->TimerOrderOk->isActive());
    // The word label no longer moves.
    const QPoint before = w->form().Label1->pos();
    drag(w->form().Label1, QPoint(500, 200));
    QCOMPARE(w->form().Label1->pos(), before);
    // Shift-left now pulls the word halfway to the band's left line.
    w->form().BShiftLeft->click();
    QCOMPARE(w->form().Label1->x(), 100 - (100 - 7) / 2);
}

void GameTest::wrongOrderGetsTheWrongSound()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    FParametry->CBBeep->setChecked(false);
    drag(tileOfLetter(2), QPoint(100, 470));
    drag(tileOfLetter(1), QPoint(230, 470));
    drag(tileOfLetter(3), QPoint(360, 470));
    QCOMPARE(Shared.ArrangedWord, QByteArray("okt"));
    QCOMPARE(soundNames(game->sys.sounds), QStringList {u"zle"_s});
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
    QVERIFY(!w->TimerOrderOk->isActive());
    // Putting it right is rewarded without the snap sounds.
    drag(tileOfLetter(1), QPoint(20, 470));
    QCOMPARE(Shared.ArrangedWord, QByteArray("kot"));
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    QCOMPARE(game->sys.beeps, 0);
}

void GameTest::dragFollowsOnlyTheLeftButton()
{
    start({u"kot.jpg"_s});
    QLabel* t = tileOfLetter(1);
    const QPoint home = t->pos();
    drag(t, QPoint(300, 470), Qt::RightButton);
    QCOMPARE(t->pos(), home);
    // Hover colours the tile, leaving restores the default colour.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), t->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(t, &enter);
    QCOMPARE(t->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(t, &leave);
    QCOMPARE(
        t->palette().color(QPalette::WindowText), FOperacje->palette().color(QPalette::WindowText));
}

void GameTest::doubleClickStartsADragToo()
{
    // The second press of a double click arrives as a double-click event; without taking
    // the cursor there, the tile would jump by the distance from the previous drag.
    start({u"kot.jpg"_s});
    QLabel* t = tileOfLetter(1);
    drag(t, QPoint(300, 250));
    const QPoint grip = t->mapToGlobal(QPoint(12, 12));
    sendMouse(t, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouse(t, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    // The second click lands a few pixels away, as a child's hand does.
    sendMouse(t, QEvent::MouseButtonDblClick, grip + QPoint(3, 0), Qt::LeftButton, Qt::LeftButton);
    sendMouse(t, QEvent::MouseMove, grip + QPoint(8, 7), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(t->pos(), QPoint(305, 257));
}

void GameTest::droppedOutsideTheBandStaysAndDisablesNext()
{
    start({u"kot.jpg"_s});
    drag(tileOfLetter(1), QPoint(600, 300));
    QCOMPARE(tileOfLetter(1)->pos(), QPoint(600, 300));
    QVERIFY(game->sys.sounds.isEmpty());
    QVERIFY(!FOperacje->form().BitBtnDalej->isEnabled());
    // A test point exactly on the band's top line is inside; one pixel above is not.
    FOperacje->TileMidY = 45;
    tileOfLetter(1)->move(100, FOperacje->form().lg->y() - 45);
    QVERIFY(FOperacje->IsInBand(tileOfLetter(1)));
    tileOfLetter(1)->move(100, FOperacje->form().lg->y() - 46);
    QVERIFY(!FOperacje->IsInBand(tileOfLetter(1)));
}

void GameTest::newPuzzleCancelsAPendingDisplay()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    solve();
    QVERIFY(FOperacje->TimerOrderOk->isActive());
    FOperacje->BitBtnDalejClick(); // a new puzzle not asked by the arrow (the workshop's)
    QVERIFY(!FOperacje->TimerOrderOk->isActive());
    QVERIFY(FOperacje->label1Attached());
    QVERIFY(!FOperacje->form().BitBtnDalej->isEnabled());
}

void GameTest::solvedDisplayAlwaysLetsTheChildGoOn()
{
    start({u"kot.jpg"_s});
    solve();
    drag(tileOfLetter(2), QPoint(600, 250)); // off the band during the wait
    QVERIFY(!FOperacje->form().BitBtnDalej->isEnabled());
    FOperacje->TimerOrderOkTimer();
    QVERIFY(FOperacje->form().BitBtnDalej->isEnabled());
    QCOMPARE(FOperacje->form().Label1->text(), QString(u"kot"_s));
}

void GameTest::solvedWordKeepsClearOfTheLeftLine_data()
{
    QTest::addColumn<int>("firstLeft"); // relative to the band's left line
    QTest::addColumn<int>("wordLeft");
    QTest::newRow("10 left of the line") << -10 << 70;
    QTest::newRow("40 right of the line") << 40 << 40;
}

void GameTest::solvedWordKeepsClearOfTheLeftLine()
{
    QFETCH(int, firstLeft);
    QFETCH(int, wordLeft);
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    QCOMPARE(w->TileMidX, 40);
    const int line = w->form().ll->x();
    for (int i = 1; i <= 3; ++i)
        drag(tileOfLetter(i), QPoint(line + firstLeft + 150 * (i - 1), 470));
    QVERIFY(w->TimerOrderOk->isActive());
    w->TimerOrderOkTimer();
    QCOMPARE(w->form().Label1->x(), line + wordLeft);
    QCOMPARE(w->form().Label1->y(), w->band().middle() - w->TileMidY);
}

void GameTest::noRepeatModeEndsAfterTheLastPicture()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s}, true);
    QSet<QByteArray> seen {FOperacje->currentWord()};
    for (int k = 0; k < 2; ++k) {
        solve();
        FOperacje->form().BitBtnDalej->click(); // the reward first
        FOperacje->form().BitBtnDalej->click();
        seen.insert(FOperacje->currentWord());
    }
    QCOMPARE(seen, (QSet<QByteArray> {"kot", "dom", "las"}));
    QVERIFY(game->sys.exits.isEmpty());
    FOperacje->BitBtnDalejClick();
    QCOMPARE(game->sys.exits, QList<int> {0});
    QCOMPARE(game->sys.messages.size(), 1);
    QCOMPARE(game->sys.messages[0].caption, QString(u"Klockomania"_s));
    QCOMPARE(game->sys.messages[0].text,
        QString(u"Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\r\n"_s
                u"Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\r\n"_s
                u"opcję  'Nie powtarzaj obrazków'  w Ustawieniach."_s));
}

void GameTest::emptyFolderInRepeatModeLeavesTheGameUsable()
{
    start({u"kot.jpg"_s});
    QDir(ws->root()).mkdir(u"pusty"_s);
    FParametry->DEKatalog->setText(ws->path(u"pusty"_s));
    FParametry->BOK->setEnabled(true);
    FOperacje->BitBtnDalejClick();
    QCOMPARE(FOperacje->LetterCount, 0);
    QCOMPARE(FOperacje->VisibleTiles(), rules::TileSet(0));
    QVERIFY(game->sys.exits.isEmpty());
    FOperacje->BMieszajClick();
    FOperacje->BShiftLeftClick();
    FOperacje->BPodpowiedzClick();
    FOperacje->BGrajClick();
    QCOMPARE(FOperacje->VisibleTiles(), rules::TileSet(0));
}

void GameTest::brokenPictureKeepsThePreviousOne()
{
    start({u"kot.jpg"_s});
    // The first picture decodes on the worker.
    QTRY_VERIFY(!FOperacje->form().Image1->loading());
    const QImage before = FOperacje->form().Image1->shownImage();
    QVERIFY(!before.isNull());
    QFile bad(ws->zasoby() + u"/zepsuty.jpg"_s);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("to nie jest obrazek");
    bad.close();
    QFile(ws->zasoby() + u"/pusty.jpg"_s).open(QIODevice::WriteOnly);
    for (const char* name : {"/zepsuty.jpg", "/pusty.jpg"}) {
        QSignalSpy finished(FOperacje->form().Image1, &PictureBox::loadFinished);
        FOperacje->form().Image1->load(ws->zasoby() + QLatin1String(name));
        QVERIFY(finished.wait(30'000));
        QVERIFY(!finished.constFirst().constFirst().toBool());
    }
    QCOMPARE(FOperacje->form().Image1->shownImage(), before);
    // A puzzle whose picture is broken still deals its word.
    FParametry->DEKatalog->setText(ws->path(u"Zasoby/"_s));
    FParametry->CBNoRepeat->setChecked(true);
    for (int k = 0; k < 2; ++k) {
        FOperacje->BitBtnDalejClick();
        if (FOperacje->currentWord() == "zepsuty")
            break;
    }
    QCOMPARE(FOperacje->currentWord(), QByteArray("zepsuty"));
    QCOMPARE(qPopulationCount(FOperacje->VisibleTiles()), 7u);
    QTRY_VERIFY(!FOperacje->form().Image1->loading());
    QCOMPARE(FOperacje->form().Image1->shownImage(), before);
}

void GameTest::writtenHintToggles()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    FParametry->CBPodpPismo->setChecked(true);
    QVERIFY(w->form().BPodpowiedz->isVisible());
    QCOMPARE(w->windowTitle(), QString(u"Liczba obrazkow : 1"_s));
    w->form().BPodpowiedz->click();
    QCOMPARE(w->windowTitle(), QString(17, u' ') + u"kot"_s);
    QCOMPARE(w->form().LPodp->text(), QString(u"kot"_s));
    w->form().BPodpowiedz->click();
    QVERIFY(w->windowTitle().isEmpty());
    QVERIFY(w->form().LPodp->text().isEmpty());
    w->form().BPodpowiedz->click();
    QCOMPARE(w->form().LPodp->text(), QString(u"kot"_s));
    // The label sits under the picture, in half the tile size, grey.
    QVERIFY(w->form().LPodp->y() >= w->form().Image1->y());
    QCOMPARE(w->form().LPodp->font().pointSize(), w->form().Label1->font().pointSize() / 2);
}

void GameTest::sayTheWordPlaysOnceAndHides()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    w->PlayWav(w->wordRecording(), true); // the puzzle's pending recording
    w->form().BGraj->click();
    QCOMPARE(soundNames(game->sys.sounds), QStringList {u"word"_s});
    QVERIFY(!w->TimerOpozniacz->isActive());
    QVERIFY(!w->form().BGraj->isVisible());
    // With "do not say the word" ticked it plays nothing but still hides.
    w->form().BGraj->show();
    FParametry->CBNoGlos->setChecked(true);
    w->form().BGraj->click();
    QCOMPARE(game->sys.sounds.size(), 1);
    QVERIFY(!w->form().BGraj->isVisible());
}

void GameTest::skipStartsTheNextPuzzle()
{
    start({u"kaczka.jpg"_s, u"pociąg.jpg"_s});
    TFOperacje* w = game->window();
    QVERIFY(w->form().BPomin->isVisible());
    const QByteArray first = w->currentWord();
    w->form().BPomin->click();
    QVERIFY(w->currentWord() != first);
    QVERIFY(w->form().BPomin->isVisible()); // the next word has 6 letters too
    QVERIFY(w->TimerOpozniacz->isActive()); // its recording is on its way
    QVERIFY(w->windowTitle().isEmpty());
}

void GameTest::shuffleDealsAgain()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    solve();
    w->TimerOrderOkTimer();
    w->form().BMieszaj->click();
    QVERIFY(Shared.ArrangedWord.isEmpty());
    QVERIFY(w->label1Attached());
    QCOMPARE(qPopulationCount(w->VisibleTiles()), 3u);
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    QCOMPARE(w->form().LPodp->text(), QString(u"kot"_s)); // the permanent hint is written again
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(tileOfLetter(i)->pos(),
            QPoint(
                Shared.HomeLeft[Shared.TileOfLetter[i]], Shared.HomeTop[Shared.TileOfLetter[i]]));
}

void GameTest::shiftLeftPullsTheBandTiles()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    drag(tileOfLetter(1), QPoint(400, 470));
    drag(tileOfLetter(2), QPoint(600, 470));
    const QPoint offBand = tileOfLetter(3)->pos();
    const int width = tileOfLetter(1)->width();
    const int s = (width / 3 + 400 - 7) / 2;
    w->form().BShiftLeft->click();
    QCOMPARE(tileOfLetter(1)->x(), 400 - s);
    QCOMPARE(tileOfLetter(2)->x(), 600 - s);
    QCOMPARE(tileOfLetter(3)->pos(), offBand);
    // Repeated presses bring the first tile to rest, then close the gap.
    for (int k = 0; k < 20; ++k)
        w->form().BShiftLeft->click();
    QVERIFY(tileOfLetter(2)->x() - tileOfLetter(1)->x() <= 2 * (width / 3) + 1);
}

void GameTest::longWordsAreSpread()
{
    start({u"ośmiornica.jpg"_s});
    TFOperacje* w = game->window();
    QCOMPARE(w->LetterCount, 10);
    const int d = (w->width() - 1024) / 3;
    for (int n : {2, 6, 10, 14, 18}) {
        const int a = n - 1;
        const QLabel* t = w->UchwytDoEtyk(QString(u"label%1"_s).arg(n));
        const bool rowMoved = w->UchwytDoEtyk(QString(u"label%1"_s).arg(a))->isVisible();
        QCOMPARE(t->x(), Shared.HomeLeft[n] + (rowMoved ? d : 0));
    }
}

void GameTest::decomposedNamePlaysLikeAComposedOne()
{
    // "żaba" written on a Mac arrives as z + combining dot: the tiles, the hint and the
    // check use the composed word, while the recording is found by the name on disk.
    const QString nfd = QString::fromUtf8("żaba").normalized(QString::NormalizationForm_D);
    QVERIFY(nfd.toUtf8() != QByteArray("żaba"));
    start({nfd + u".jpg"_s});
    TFOperacje* w = game->window();
    QCOMPARE(w->LetterCount, 4);
    QCOMPARE(tileOfLetter(1)->text(), QString::fromUtf8(" ż "));
    QCOMPARE(w->form().LPodp->text().toUtf8(), QByteArray("żaba"));
    w->form().BGraj->click();
    QCOMPARE(soundNames(game->sys.sounds), QStringList {u"word"_s});
    FParametry->CBBeep->setChecked(false);
    solve();
    QCOMPARE(Shared.ArrangedWord, QByteArray("żaba"));
    QVERIFY(w->form().BitBtnDalej->isEnabled());
}

void GameTest::nextPictureIsDecodedBeforeTheClick()
{
    // Catches the arrow decoding on the spot, or showing another picture than the one
    // drawn and decoded for it.
    start({u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s}, true);
    PictureBox* box = FOperacje->form().Image1;
    for (int k = 0; k < 2; ++k) {
        QTRY_VERIFY(box->preparedReady());
        const QString next = box->preparedPath();
        QVERIFY(!next.endsWith(QString::fromUtf8(FParametry->catalogue().currentItem())));
        FOperacje->BitBtnDalejClick();
        QVERIFY(!box->loading());
        QVERIFY(!box->shownImage().isNull());
        QCOMPARE(
            Shared.PicturesDir + QString::fromUtf8(FParametry->catalogue().currentItem()), next);
    }
    // All three shown: nothing left to prepare, and the end comes only with the click.
    QVERIFY(box->preparedPath().isEmpty());
    QVERIFY(game->sys.messages.isEmpty());
    FOperacje->BitBtnDalejClick();
    QCOMPARE(game->sys.exits, QList<int> {0});
}

void GameTest::folderChangeDrawsTheNextPictureAgain()
{
    // The picture drawn for the old folder must not come after a change of folder.
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    ws->addPictures(ws->path(u"Inny"_s), {u"las.jpg"_s}, true);
    QVERIFY(FOperacje->form().Image1->preparedPath().startsWith(ws->zasoby()));
    FParametry->DEKatalog->setText(ws->path(u"Inny"_s));
    QCOMPARE(FOperacje->form().Image1->preparedPath(), ws->path(u"Inny"_s) + u"/las.jpg"_s);
    FParametry->BOKClick();
    QCOMPARE(FOperacje->currentWord(), QByteArray("las"));
    QTRY_VERIFY(!FOperacje->form().Image1->loading());
    QCOMPARE(FOperacje->form().Image1->pictureSize(), QSize(40, 30));
}

// Catches a placement that skips the drop path (no snap sound, no word check) or lays tiles
// over each other, and a way home that is not where the tile was dealt.
void GameTest::tilesSentWithoutDraggingTakeTheDropPath()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    const QPoint home = tileOfLetter(2)->pos();
    w->placeOnBand(tileOfLetter(2));
    QVERIFY(w->IsInBand(tileOfLetter(2)));
    QCOMPARE(tileOfLetter(2)->y(), w->band().middle() - w->TileMidY);
    QCOMPARE(soundNames(game->sys.sounds), QStringList {u"plusk"_s});
    QCOMPARE(w->tiles().rightmostBandTile(), tileOfLetter(2));
    w->sendHome(tileOfLetter(2));
    QCOMPARE(tileOfLetter(2)->pos(), home);
    QVERIFY(w->tiles().rightmostBandTile() == nullptr);
    for (int i = 1; i <= 3; ++i) {
        w->placeOnBand(tileOfLetter(i));
        if (i > 1)
            QVERIFY(
                tileOfLetter(i)->x() >= tileOfLetter(i - 1)->x() + tileOfLetter(i - 1)->width());
    }
    QCOMPARE(Shared.ArrangedWord, QByteArray("kot"));
    QVERIFY(w->TimerOrderOk->isActive());
    QVERIFY(w->form().BitBtnDalej->isEnabled());
}

// Catches a swap during the wait being rewarded as the misspelt word.
void GameTest::rewardOnlyForABandStillRight()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    solve();
    QVERIFY(w->TimerOrderOk->isActive());
    drag(tileOfLetter(1), QPoint(40 + 110 * 4, 470)); // "otk"
    QVERIFY(!w->TimerOrderOk->isActive());
    QCOMPARE(soundNames(game->sys.sounds).last(), QString(u"zle"_s));
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
    drag(tileOfLetter(1), QPoint(40, 470)); // right again
    QVERIFY(w->TimerOrderOk->isActive());
    // A tile taken off the band cancels it as well.
    drag(tileOfLetter(2), QPoint(400, 100));
    QVERIFY(!w->TimerOrderOk->isActive());
    QVERIFY(w->form().Label1->text() != QString(u"kot"_s) || w->label1Attached());
}

// Catches "@" taking away the reward of a right band.
void GameTest::shuffleWaitsForAPendingReward()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    solve();
    const QPoint placed = tileOfLetter(3)->pos();
    w->form().BMieszaj->click();
    QCOMPARE(tileOfLetter(3)->pos(), placed);
    QVERIFY(w->TimerOrderOk->isActive());
    w->TimerOrderOkTimer();
    QCOMPARE(w->form().Label1->text(), QString(u"kot"_s));
    QCOMPARE(soundNames(game->sys.sounds).last(), QString(u"oklaski"_s));
}

// Catches the previous puzzle's solved word making "<<<<" act on the hidden word label.
void GameTest::shiftLeftWorksWhenTheSameWordComesAgain()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    solve();
    w->TimerOrderOkTimer();
    w->form().BitBtnDalej->click();
    QCOMPARE(w->currentWord(), QByteArray("kot"));
    drag(tileOfLetter(1), QPoint(400, 470));
    w->form().BShiftLeft->click();
    QVERIFY(tileOfLetter(1)->x() < 400);
}

// Catches tiles left beyond the window's right edge (on 800x600 the word could not be
// built), and any change where the design places fit.
void GameTest::everyTileLiesInsideTheWindow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("picture");
    for (const QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
             QSize(1440, 900), QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440)})
        for (const char* word : {"balon.jpg", "ośmiornica.jpg", "wwwwwwwwwwwwwwwwwwww.jpg"})
            QTest::addRow("%dx%d %s", s.width(), s.height(), word) << s << QString::fromUtf8(word);
}

void GameTest::everyTileLiesInsideTheWindow()
{
    QFETCH(QSize, screen);
    QFETCH(QString, picture);
    ws->addPictures(ws->zasoby(), {picture}, true);
    game = std::make_unique<Game>(false);
    FParametry->CBNoRepeat->setChecked(false);
    TFOperacje* w = game->window();
    w->setScreenSizeForFitting(screen);
    for (unsigned seed = 1; seed <= 5; ++seed) {
        if (!w->isVisible())
            w->show();
        w->Random.seed(seed);
        w->BitBtnDalejClick();
        const rules::TileSet shown = w->VisibleTiles();
        QCOMPARE(qPopulationCount(shown), uint(w->LetterCount));
        std::array<bool, 21> visible {};
        for (int n = 1; n <= 20; ++n)
            visible[n] = rules::hasTile(shown, n);
        const std::array<int, 21> spread = rules::spreadShifts(w->width(), w->LetterCount, visible);
        for (int n = 1; n <= 20; ++n) {
            if (!visible[n])
                continue;
            const QRect r = w->tileLabel(n)->geometry();
            QVERIFY2(r.left() >= 0 && r.right() < w->width(),
                qPrintable(QString(u"tile %1 at %2..%3 in %4"_s)
                               .arg(n)
                               .arg(r.left())
                               .arg(r.right())
                               .arg(w->width())));
            if (w->width() >= rules::DesignFieldWidth
                && Shared.HomeLeft[n] + spread[n] + r.width() <= w->width() - 5)
                QCOMPARE(r.left(), Shared.HomeLeft[n] + spread[n]);
        }
    }
}

// Catches the form compiler's dropping of a caption made only of blanks.
void GameTest::menuSpacerKeepsItsBlanks()
{
    start({u"kot.jpg"_s});
    QCOMPARE(game->window()->form().MenuItem6->text(), QString(23, QLatin1Char(' ')));
}

// Catches a letter's marks cut off (Ż's dot and Ó's accent on the top row, which the design
// lets reach under the menu, with capitals): every Polish letter, small and capital, in each
// font and size of the settings, laid on a tile of the top row at its home place, drawn by a
// twin of the tile with room all round, must have its ink inside the tile and on the board.
void GameTest::everyLetterLiesWhollyInItsTile()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    QLabel* tile = w->tileLabel(2);
    tile->show();
    const QString letters = QString::fromUtf8("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ");
    const int room = 60;
    for (QRadioButton* family : {FParametry->RBTimesNewRoman, FParametry->RBArial})
        for (QRadioButton* size : {FParametry->RBSmall, FParametry->RBMedium, FParametry->RBBig}) {
            family->setChecked(true);
            size->setChecked(true);
            for (const QString& letter : letters.split(QString(), Qt::SkipEmptyParts)
                    + letters.toLower().split(QString(), Qt::SkipEmptyParts)) {
                w->tiles().setCaption(tile, u' ' + letter + u' ');
                TFOperacje::fitTile(tile);
                tile->move(Shared.HomeLeft[2], Shared.HomeTop[2]);
                w->keepTilesInWindow();
                QLabel twin;
                twin.setFont(tile->font());
                twin.setAlignment(tile->alignment());
                twin.setFocusPolicy(tile->focusPolicy());
                twin.setText(tile->text());
                const QMargins m = tile->contentsMargins();
                twin.setContentsMargins(m + QMargins(room, room, room, room));
                twin.resize(tile->size() + QSize(2 * room, 2 * room));
                QImage image(twin.size(), QImage::Format_RGB32);
                image.fill(Qt::white);
                twin.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                QRect ink;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixel(x, y) != qRgb(255, 255, 255))
                            ink |= QRect(x - room, y - room, 1, 1);
                QVERIFY2(!ink.isEmpty(), qPrintable(letter));
                const QString where
                    = QString(u"%1 in %2 %3 pt: ink %4,%5..%6,%7 in a %8x%9 tile at y %10"_s)
                          .arg(letter, tile->font().family())
                          .arg(tile->font().pointSizeF())
                          .arg(ink.left())
                          .arg(ink.top())
                          .arg(ink.right())
                          .arg(ink.bottom())
                          .arg(tile->width())
                          .arg(tile->height())
                          .arg(tile->y());
                QVERIFY2(tile->rect().contains(ink), qPrintable(where));
                QVERIFY2(w->centralWidget()->rect().contains(ink.translated(tile->pos())),
                    qPrintable(where));
            }
        }
}

// Catches the tiles of a long word sent past the band's right line by keys or clicks (read
// as off the band, the word was never judged) or piled on one spot, on every screen of the
// fitting table and on screens the window shrinks for.
void GameTest::longWordsFitOnTheBand_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("digraphs");
    QTest::addColumn<bool>("byKeys");
    const QString w20 = QString(20, u'w');
    const QString sz10 = QString(u"sz"_s).repeated(10);
    for (const QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1366, 768),
             QSize(1440, 900), QSize(1600, 900), QSize(1920, 1080), QSize(2560, 1440),
             QSize(1024, 600), QSize(1280, 720), QSize(960, 540)})
        for (const bool keys : {true, false}) {
            const char* how = keys ? "keys" : "clicks";
            QTest::addRow("%dx%d %s by %s", s.width(), s.height(), "w*20", how)
                << s << w20 << false << keys;
            QTest::addRow("%dx%d %s by %s", s.width(), s.height(), "sz*10", how)
                << s << sz10 << true << keys;
        }
}

void GameTest::longWordsFitOnTheBand()
{
    QFETCH(QSize, screen);
    QFETCH(QString, word);
    QFETCH(bool, digraphs);
    QFETCH(bool, byKeys);
    ws->addPictures(ws->zasoby(), {word + u".jpg"_s}, true);
    game = std::make_unique<Game>(false);
    TFOperacje* w = game->window();
    w->setScreenSizeForFitting(screen);
    w->show();
    FParametry->CBNoRepeat->setChecked(false);
    FParametry->CBBeep->setChecked(false);
    FParametry->CBKlik->setChecked(!byKeys);
    FParametry->RBDwuznaki->setChecked(digraphs);
    FParametry->RBBig->setChecked(true); // the widest tiles
    w->Random.seed(3);
    w->BMieszajClick();
    const int tiles = w->tileCount();
    QCOMPARE(tiles, digraphs ? 10 : 20);
    if (byKeys) {
        for (const QChar c : word)
            typeLetter(c);
    } else {
        for (int i = 1; i <= tiles; ++i)
            clickTile(tileOfLetter(i));
    }
    fixtures::finishAnimations(w);
    QCOMPARE(Shared.ArrangedWord, word.toUtf8());
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    for (int i = 1; i <= tiles; ++i) {
        const QRect r = tileOfLetter(i)->geometry();
        QVERIFY2(r.left() > w->form().ll->x() && r.right() < w->form().lp->x(),
            qPrintable(QString(u"tile %1 at %2..%3, band %4..%5"_s)
                           .arg(i)
                           .arg(r.left())
                           .arg(r.right())
                           .arg(w->form().ll->x())
                           .arg(w->form().lp->x())));
    }
}

// Catches the arrow pressed while the reward waits (Enter after the last typed letter, a
// second Space, a quick click) going on at once: the word never shown, the praise never heard.
void GameTest::arrowDuringTheWaitStillRewards()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    TFOperacje* w = game->window();
    const QByteArray first = w->currentWord();
    solve();
    QVERIFY(w->TimerOrderOk->isActive());
    w->form().BitBtnDalej->click();
    QCOMPARE(w->currentWord(), first);
    QCOMPARE(w->form().Label1->text(), QString::fromUtf8(first));
    QVERIFY(!w->label1Attached());
    QCOMPARE(soundNames(game->sys.sounds).last(), QString(u"oklaski"_s));
    QCOMPARE(soundNames(game->sys.sounds).count(u"oklaski"_s), 1);
    QVERIFY(!w->TimerOrderOk->isActive());
    w->form().BitBtnDalej->click(); // the next press goes on
    QVERIFY(w->currentWord() != first);
    QCOMPARE(soundNames(game->sys.sounds).count(u"oklaski"_s), 1);
    // Enter on the arrow, which a right band focuses, alike.
    const QByteArray second = w->currentWord();
    solve();
    QCOMPARE(w->focusWidget(), w->form().BitBtnDalej);
    QTest::keyClick(w->form().BitBtnDalej, Qt::Key_Return);
    QCOMPARE(w->currentWord(), second);
    QCOMPARE(w->form().Label1->text(), QString::fromUtf8(second));
    QCOMPARE(soundNames(game->sys.sounds).count(u"oklaski"_s), 2);
}

// Catches a double click on "p o m i ń" skipping two pictures: the button is back at once
// for the next long word and took the second press.
void GameTest::doubleClickOnSkipSkipsOnce()
{
    start({u"kaczka.jpg"_s, u"pociąg.jpg"_s, u"lokomotywa.jpg"_s}, true);
    TFOperacje* w = game->window();
    qint64 now = 5000;
    w->setClock([&now] { return now; });
    const auto next = [w] { return w->form().Image1->preparedPath(); };
    const auto shown = [w] {
        return Shared.PicturesDir + QString::fromUtf8(FParametry->catalogue().currentItem());
    };
    QVERIFY(w->form().BPomin->isVisible());
    const QString second = next();
    w->form().BPomin->click();
    QVERIFY(w->form().BPomin->isVisible()); // the next word may be skipped too
    now += QApplication::doubleClickInterval() - 1;
    w->form().BPomin->click(); // the second press of the same double click
    QCOMPARE(shown(), second);
    const QString third = next();
    now += 1; // a new press, a moment later
    w->form().BPomin->click();
    QCOMPARE(shown(), third); // no picture was lost to the run
    QVERIFY(game->sys.exits.isEmpty());
}

// Catches a tile let go off the window staying there (the word could not be finished until
// "@"), and a tile let go on the button row lying under the buttons, unseen.
void GameTest::tileDraggedOffTheWindowComesBack()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    const QRect board = w->centralWidget()->rect();
    QLabel* t = tileOfLetter(1);
    drag(t, QPoint(board.width() + 200, 150));
    QVERIFY2(
        board.contains(t->geometry()), qPrintable(QString(u"%1,%2"_s).arg(t->x()).arg(t->y())));
    QCOMPARE(t->x(), board.width() - t->width());
    QCOMPARE(t->y(), 150);
    drag(t, QPoint(100, board.height() + 50));
    QVERIFY(board.contains(t->geometry()));
    QCOMPARE(t->pos(), QPoint(100, board.height() - t->height()));
    // Mostly on the board: it stays where it was let go.
    drag(t, QPoint(-t->width() / 4, 150));
    QCOMPARE(t->pos(), QPoint(-t->width() / 4, 150));
    // Let go on the arrow: drawn over the buttons, not under them.
    drag(t, w->form().BitBtnDalej->pos());
    QCOMPARE(w->centralWidget()->childAt(w->form().BitBtnDalej->geometry().center()), t);
}

// Catches the focus frame left on a tile after a mouse drag, where a child who uses only the
// mouse reads it as "chosen" or "wrong"; after keys it shows.
void GameTest::focusMarkOnlyAfterKeyboardUse()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = game->window();
    // The first deal came before the seed: deal again, so the tiles lie where the seed says.
    w->BitBtnDalejClick();
    QLabel* a = tileOfLetter(1);
    QLabel* b = tileOfLetter(2);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The window may have given the tile its focus as it came up: the Tab must bring it.
    w->form().BShiftLeft->setFocus(Qt::OtherFocusReason);
    a->setFocus(Qt::TabFocusReason);
    QVERIFY(a->hasFocus());
    const QImage keyed = drawn(a);
    w->form().BShiftLeft->setFocus(Qt::TabFocusReason);
    QVERIFY(drawn(a) != keyed); // the keyboard's focus shows
    a->setFocus(Qt::TabFocusReason);
    // The child takes up a tile with the mouse: wherever the focus now is, no tile is marked.
    drag(b, QPoint(400, 250));
    for (QLabel* t : {a, b}) {
        const QImage shown = drawn(t);
        const bool focused = t->hasFocus();
        w->form().BShiftLeft->setFocus(Qt::OtherFocusReason);
        QVERIFY2(drawn(t) == shown, qPrintable(QString(u"focused %1"_s).arg(focused)));
        if (focused)
            t->setFocus(Qt::MouseFocusReason);
    }
    // An arrow key on the focused tile shows the mark again.
    QLabel* focused = qobject_cast<QLabel*>(QApplication::focusWidget());
    if (!focused || w->tiles().numberOf(focused) == 0) {
        b->setFocus(Qt::MouseFocusReason);
        focused = b;
    }
    QTest::keyClick(focused, Qt::Key_Right);
    QLabel* next = qobject_cast<QLabel*>(QApplication::focusWidget());
    QVERIFY(next && w->tiles().numberOf(next) > 0);
    const QImage marked = drawn(next);
    w->form().BShiftLeft->setFocus(Qt::OtherFocusReason);
    QVERIFY(drawn(next) != marked);
}

QTEST_MAIN(GameTest)
#include "test_game.moc"
