// The settings window's handlers acting on the game while the window is open.

#include "about/u_oprogramie.h"
#include "children/settings_state.h"
#include "game/u_operacje.h"
#include "platform/data_paths.h"
#include "settings/levels_page.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void permanentHintChain();
    void permanentHintWithoutAPicture();
    void levelStaysWithinBoundsAndDrivesSkip();
    void checkBoxesShowAndHideTheGameButtons();
    void letterSizeAndFontFollowTheSelectedButton();
    void tilesFitTheirLettersAfterASizeChange();
    void colourTakesEffectOnlyOnOk();
    void folderChangeThenOkStartsANewPuzzle();
    void okWithoutFolderChangeKeepsThePuzzle();
    void defaultsButtonReturnsToZasoby();
    void rewardChoiceWithoutTheSystemSound();
    void browseButtonUsesTheFolderChooser();
    void hintsShowAtOnce();
    void aboutLinkStartsTheBrowserWithoutAShell();
    void aboutTextHasTwentyLines();
    void typedFolderIsTakenWhenTypingPauses();
    void emptiedFolderEditNamesOneFolder();
    void countAndSelectedColourAreClear();
    void settingsFitSmallScreens_data();
    void settingsFitSmallScreens();
    void childLevelGoesWithTheChildsSettings();

private:
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void SettingsTest::init()
{
    ws = std::make_unique<Workspace>();
    ws->addEffects();
    ws->addPictures(ws->zasoby(), {u"żabka.jpg"_s});
    ws->addPictures(ws->path(u"inne"_s), {u"dom.jpg"_s});
    game = std::make_unique<Game>();
}

void SettingsTest::cleanup()
{
    game.reset();
    ws.reset();
}

void SettingsTest::permanentHintChain()
{
    TFOperacje* w = game->window();
    // Ticking "permanent" while "written hint" is ticked: both end unticked, the button is
    // hidden, and the word stands under the picture.
    FParametry->CBPodpStale->setChecked(false);
    FParametry->CBPodpPismo->setChecked(true);
    QVERIFY(w->form().BPodpowiedz->isVisible());
    FParametry->CBPodpStale->setChecked(true);
    QVERIFY(!FParametry->CBPodpStale->isChecked());
    QVERIFY(!FParametry->CBPodpPismo->isChecked());
    QVERIFY(!w->form().BPodpowiedz->isVisible());
    QCOMPARE(w->form().LPodp->text(), QString(u"żabka"_s));
    // Ticking "written hint" while "permanent" is ticked blanks the line.
    FParametry->CBPodpStale->setChecked(true);
    QCOMPARE(w->form().LPodp->text(), QString(u"żabka"_s));
    FParametry->CBPodpPismo->setChecked(true);
    QVERIFY(!FParametry->CBPodpStale->isChecked());
    QCOMPARE(w->form().LPodp->text(), QString(u" "_s));
}

void SettingsTest::permanentHintWithoutAPicture()
{
    QDir(ws->root()).mkdir(u"pusty"_s);
    FParametry->DEKatalog->setText(ws->path(u"pusty"_s));
    FParametry->CBPodpStale->setChecked(false);
    FParametry->CBPodpStale->setChecked(true); // no current picture: nothing fails
    QVERIFY(game->window()->form().LPodp->text().isEmpty());
}

void SettingsTest::levelStaysWithinBoundsAndDrivesSkip()
{
    TFOperacje* w = game->window();
    QCOMPARE(w->LetterCount, 5);
    QVERIFY(w->form().BPomin->isVisible());
    FParametry->BPlus->click();
    QCOMPARE(FParametry->EPoziom->text(), QString(u"6"_s));
    QVERIFY(!w->form().BPomin->isVisible());
    FParametry->BMinus->click();
    QVERIFY(w->form().BPomin->isVisible());
    for (int k = 0; k < 30; ++k)
        FParametry->BPlus->click();
    QCOMPARE(FParametry->EPoziom->text(), QString(u"18"_s));
    w->form().BPomin->show();
    FParametry->BPlus->click(); // at 18 nothing happens, not even a refresh
    QVERIFY(w->form().BPomin->isVisible());
    for (int k = 0; k < 30; ++k)
        FParametry->BMinus->click();
    QCOMPARE(FParametry->EPoziom->text(), QString(u"1"_s));
    // Ticking "skip" shows the button whatever the level.
    FParametry->EPoziom->setText(u"18"_s);
    FParametry->CBPomin->setChecked(false);
    QVERIFY(!w->form().BPomin->isVisible());
    FParametry->CBPomin->setChecked(true);
    QVERIFY(w->form().BPomin->isVisible());
}

void SettingsTest::checkBoxesShowAndHideTheGameButtons()
{
    TFOperacje* w = game->window();
    FParametry->CBNoObraz->setChecked(true);
    QVERIFY(!w->form().Image1->isVisible());
    FParametry->CBNoObraz->setChecked(false);
    QVERIFY(w->form().Image1->isVisible());
    FParametry->CBPodpGlos->setChecked(false);
    QVERIFY(!w->form().BGraj->isVisible());
    FParametry->CBPodpGlos->setChecked(true);
    QVERIFY(w->form().BGraj->isVisible());
}

void SettingsTest::letterSizeAndFontFollowTheSelectedButton()
{
    TFOperacje* w = game->window();
    FParametry->RBSmall->setChecked(true);
    QCOMPARE(w->form().Label12->font().pointSize(), 42); // hidden tiles too
    QCOMPARE(w->form().LPodp->font().pointSize(), 21);
    QCOMPARE((QList<int> {w->TileMidX, w->TileMidY}), (QList<int> {40, 40}));
    FParametry->RBMedium->setChecked(true);
    QCOMPARE(w->form().Label1->font().pointSize(), 52);
    FParametry->RBBig->setChecked(true);
    QCOMPARE(w->form().Label1->font().pointSize(), 62);
    QCOMPARE(w->form().LPodp->font().pointSize(), 31);
    QCOMPARE((QList<int> {w->TileMidX, w->TileMidY}), (QList<int> {45, 45}));
    FParametry->RBTimesNewRoman->setChecked(true);
    QCOMPARE(w->form().Label20->font().family(), QString(u"Times New Roman"_s));
    QCOMPARE(w->form().Label20->font().pointSize(), 62);
    FParametry->RBArial->setChecked(true);
    QCOMPARE(w->form().Label20->font().family(), QString(u"Arial"_s));
}

void SettingsTest::tilesFitTheirLettersAfterASizeChange()
{
    TFOperacje* w = game->window();
    w->Random.seed(42);
    FParametry->CBNoRepeat->setChecked(false); // the one picture comes again and again
    // How many tiles show, or -1 when one of them is not the size of its letter.
    const auto fitted = [w] {
        int shown = 0;
        for (int n = 1; n <= 20; ++n) {
            const QLabel* t = w->tileLabel(n);
            if (t->isHidden())
                continue;
            if (t->size() != t->sizeHint())
                return -1;
            ++shown;
        }
        return shown;
    };
    QCOMPARE(fitted(), 5);
    FParametry->RBSmall->setChecked(true); // the tiles on the table shrink at once
    QCOMPARE(fitted(), 5);
    // Tiles hidden during the change take the new size when they are dealt.
    for (int i = 0; i < 4; ++i) {
        w->BitBtnDalejClick();
        QCOMPARE(fitted(), 5);
    }
    FParametry->RBTimesNewRoman->setChecked(true);
    QCOMPARE(fitted(), 5);
    w->BitBtnDalejClick();
    QCOMPARE(fitted(), 5);
}

void SettingsTest::colourTakesEffectOnlyOnOk()
{
    TFOperacje* w = game->window();
    FParametry->RBBlue->setChecked(true);
    QCOMPARE(w->DragColor, QColor(255, 0, 0));
    FParametry->BOKClick();
    QCOMPARE(w->DragColor, QColor(0, 0, 255));
    FParametry->RBMaroon->setChecked(true);
    FParametry->BOKClick();
    QCOMPARE(w->DragColor, QColor(128, 0, 0));
}

void SettingsTest::folderChangeThenOkStartsANewPuzzle()
{
    // Repeat mode: in no-repeat mode index 0, shown in the old folder, counts as shown.
    FParametry->CBNoRepeat->setChecked(false);
    FParametry->show(); // showing clears the change flag
    FParametry->DEKatalog->setText(ws->path(u"inne"_s));
    QVERIFY(FolderChanged);
    QCOMPARE(Shared.PicturesDir, ws->path(u"inne"_s) + u"/"_s);
    FParametry->BOK->click();
    QCOMPARE(game->window()->currentWord(), QByteArray("dom"));
    QCOMPARE(game->window()->LetterCount, 3);
    QVERIFY(!FParametry->isVisible());
    QVERIFY(game->sys.exits.isEmpty());
}

void SettingsTest::okWithoutFolderChangeKeepsThePuzzle()
{
    TFOperacje* w = game->window();
    const QPoint tile = w->UchwytDoEtyk(QString(u"label%1"_s).arg(Shared.TileOfLetter[3]))->pos();
    FParametry->show();
    QVERIFY(!FolderChanged);
    FParametry->BOK->click();
    QCOMPARE(w->currentWord(), QByteArray("żabka"));
    QCOMPARE(w->UchwytDoEtyk(QString(u"label%1"_s).arg(Shared.TileOfLetter[3]))->pos(), tile);
}

void SettingsTest::defaultsButtonReturnsToZasoby()
{
    FParametry->show();
    FParametry->DEKatalog->setText(ws->path(u"inne"_s));
    FParametry->CBPodpStale->setChecked(false);
    FParametry->BDomyslne->click();
    QCOMPARE(FParametry->DEKatalog->text(), QDir::currentPath() + u"/Zasoby"_s);
    QVERIFY(FolderChanged);
    QVERIFY(!FParametry->CBPodpStale->isChecked()); // the defaults leave it alone
    FParametry->BOK->click();
    QCOMPARE(game->window()->currentWord(), QByteArray("żabka"));
}

void SettingsTest::rewardChoiceWithoutTheSystemSound()
{
    // Only the user's click runs the handler, after it changed the selection.
    TFOperacje* w = game->window();
    QTest::mouseClick(FParametry->RBOkrzyk, Qt::LeftButton);
    QTRY_COMPARE(game->sys.errors.size(), 1);
    QCOMPARE(
        game->sys.errors[0], QString(u"Nie mogę znaleźć odpowiednigo pliku na tym komputerze!"_s));
    QVERIFY(FParametry->RBOklaski->isChecked());
    QCOMPARE(w->RewardSound, ws->zasoby() + u"/oklaski.wav"_s);
    // Selected by the program, nothing is said.
    FParametry->RBOkrzyk->setChecked(true);
    QTest::qWait(10);
    QCOMPARE(game->sys.errors.size(), 1);
    // With the system sound present a click picks it.
    fixtures::writeWav(ws->path(u"complete.oga"_s));
    game->sys.rewardSound = ws->path(u"complete.oga"_s);
    FParametry->RBOklaski->setChecked(true);
    QTest::mouseClick(FParametry->RBOkrzyk, Qt::LeftButton);
    QTRY_COMPARE(w->RewardSound, ws->path(u"complete.oga"_s));
    QTest::mouseClick(FParametry->RBOklaski, Qt::LeftButton);
    QTRY_COMPARE(w->RewardSound, ws->zasoby() + u"/oklaski.wav"_s);
}

void SettingsTest::browseButtonUsesTheFolderChooser()
{
    game->sys.folderAnswer = ws->path(u"inne"_s);
    FParametry->DEKatalogBrowse->click();
    QCOMPARE(FParametry->DEKatalog->text(), ws->path(u"inne"_s));
    game->sys.folderAnswer.clear(); // cancelled: the folder stays
    FParametry->DEKatalogBrowse->click();
    QCOMPARE(FParametry->DEKatalog->text(), ws->path(u"inne"_s));
}

void SettingsTest::hintsShowAtOnce()
{
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1);
    QCOMPARE(game->window()->form().BGraj->toolTip(), QString(u"Powiedz słowo"_s));
}

void SettingsTest::aboutLinkStartsTheBrowserWithoutAShell()
{
    TFOprogramie* about = aboutWindow(game->window());
    game->sys.browser = {u"/usr/bin/xdg-open"_s, u"%s"_s};
    QTest::mouseClick(about->LWebLink, Qt::LeftButton);
    QTest::mouseClick(about->Image1, Qt::LeftButton);
    QCOMPARE(game->sys.started.size(), 2);
    QCOMPARE(game->sys.started[0].program, QString(u"/usr/bin/xdg-open"_s));
    QCOMPARE(game->sys.started[0].args, QStringList {TFOprogramie::makerAddress()});
    QVERIFY(TFOprogramie::makerAddress().startsWith(u"file://"_s));
    QCOMPARE(game->sys.diagnostics[0], QString(u"Path=/usr/bin/xdg-open Params=%s"_s));
    // No browser: the parent reads where the help page is, from the link and from F1.
    game->sys.startResult = false;
    QTest::mouseClick(about->LWebLink, Qt::LeftButton);
    QCOMPARE(game->sys.errors.size(), 1);
    const QString page = QDir::toNativeSeparators(datapaths::locate(datapaths::Item::HelpPage));
    QVERIFY2(game->sys.errors[0].contains(page), qPrintable(game->sys.errors[0]));
    QVERIFY(game->sys.errors[0].startsWith(QString(u"Nie udało się otworzyć przeglądarki"_s)));
    // F1 (the offscreen platform delivers no shortcut to an inactive window).
    for (QShortcut* shortcut : game->window()->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_F1))
            emit shortcut->activated();
    QCOMPARE(game->sys.errors.size(), 2);
    QCOMPARE(game->sys.errors[1], game->sys.errors[0]);
    // Hand cursor over the link, default when the mouse leaves.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(about->Image1, &enter);
    QCOMPARE(about->Image1->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(about->Image1, &leave);
    QCOMPARE(about->Image1->cursor().shape(), Qt::ArrowCursor);
}

void SettingsTest::aboutTextHasTwentyLines()
{
    TFOprogramie* about = aboutWindow(game->window());
    QCOMPARE(about->Memo1->document()->blockCount(), 20);
    QVERIFY(about->Memo1->document()->firstBlock().text().contains(QStringLiteral(KLOCKO_VERSION)));
    QVERIFY(about->Memo1->toPlainText().contains(u"Noto Emoji"_s));
    QCOMPARE(about->windowTitle(), QString(u"  O programie..."_s));
}

// Catches a folder taken at every keystroke: a parent folder on the way holding a camera
// photo would end the game in the middle of typing.
void SettingsTest::typedFolderIsTakenWhenTypingPauses()
{
    ws->addPictures(ws->path(u"a"_s), {u"IMG_0001.jpg"_s});
    ws->addPictures(ws->path(u"a/b"_s), {u"kot.jpg"_s});
    FParametry->show();
    FParametry->DEKatalog->setFocus();
    FParametry->DEKatalog->selectAll();
    QTest::keyClicks(FParametry->DEKatalog, ws->path(u"a/b"_s));
    QVERIFY(game->sys.exits.isEmpty());
    QVERIFY(game->sys.errors.isEmpty() && game->sys.messages.isEmpty());
    QCOMPARE(FParametry->LCount->text(), QString(u"1"_s)); // still the first folder's count
    QTest::keyClick(FParametry->DEKatalog, Qt::Key_Return);
    QCOMPARE(Shared.PicturesDir, ws->path(u"a/b"_s) + u"/"_s);
    QCOMPARE(FParametry->ListBox1->item(0)->text(), QString(u"kot.jpg"_s));
    QVERIFY(game->sys.exits.isEmpty());
    // A pause is enough too; a folder without pictures is then reported once.
    QTest::keyClicks(FParametry->DEKatalog, u"x"_s);
    QVERIFY(game->sys.errors.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(game->sys.errors.size(), 1, 10000);
    // A folder set by the program is still taken at once.
    FParametry->DEKatalog->setText(ws->zasoby());
    QCOMPARE(Shared.PicturesDir, ws->zasoby() + u"/"_s);
    FParametry->hide();
}

// Catches the list read from the working folder while the pictures are looked for in "/".
void SettingsTest::emptiedFolderEditNamesOneFolder()
{
    ws->addPictures(ws->root(), {u"dom.jpg"_s});
    FParametry->DEKatalog->setText(QString());
    QCOMPARE(FParametry->FileListBox1.count(), 1);
    QCOMPARE(Shared.PicturesDir, QDir::currentPath() + u"/"_s);
    QVERIFY(
        QFileInfo(Shared.PicturesDir + QString::fromUtf8(FParametry->FileListBox1.items().first()))
            .isFile());
}

// Catches the count's label keeping a width of blanks and a colour choice with no mark.
void SettingsTest::countAndSelectedColourAreClear()
{
    FParametry->show();
    QCOMPARE(FParametry->LCount->text(), QString(u"1"_s));
    QCOMPARE(FParametry->LCount->width(), std::max(13, FParametry->LCount->sizeHint().width()));
    QCOMPARE(FParametry->Label5->x(), FParametry->LCount->x() + FParametry->LCount->width());
    // The selected colour is framed in black; the others are not.
    FParametry->RBBlue->setChecked(true);
    const QImage blue = FParametry->RBBlue->grab().toImage();
    const QImage red = FParametry->RBRed->grab().toImage();
    QCOMPARE(QColor(blue.pixel(1, blue.height() / 2)), QColor(Qt::black));
    QVERIFY(QColor(red.pixel(1, red.height() / 2)) != QColor(Qt::black));
    FParametry->hide();
}

void SettingsTest::settingsFitSmallScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("800x600") << QSize(800, 600);
    QTest::newRow("1024x600") << QSize(1024, 600);
    QTest::newRow("1920x1080 at 200%") << QSize(960, 540);
    QTest::newRow("1366x768, fitted as designed") << QSize(1366, 768);
}

void SettingsTest::settingsFitSmallScreens()
{
    // Catches the settings window's right edge (the reading helps) beyond an 800x600
    // screen, and any control drawn outside the window.
    QFETCH(QSize, screen);
    game.reset();
    game = std::make_unique<Game>(false);
    TFOperacje* g = game->window();
    g->setScreenSizeForFitting(screen);
    g->show();
    FParametry->show();
    const QRect w = FParametry->geometry();
    QVERIFY2(w.x() >= 0 && w.y() >= 0 && w.x() + w.width() <= screen.width()
            && w.y() + 30 + w.height() <= screen.height(),
        qPrintable(QString(u"%1,%2 %3x%4"_s).arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
    QStringList outside;
    for (QWidget* c : FParametry->findChildren<QWidget*>())
        if (c->isVisible() && c->window() == FParametry
            && !FParametry->rect().contains(QRect(c->mapTo(FParametry, QPoint(0, 0)), c->size())))
            outside << c->objectName();
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u' ')));
    // Where the design fits, it stays as drawn.
    if (screen == QSize(1366, 768))
        QCOMPARE(FParametry->width(), 1010);
    FParametry->hide();
}

// A child's level comes back with the child's settings; the defaults (the guest's) turn
// levels off, so one child's level never carries over to the guest.
void SettingsTest::childLevelGoesWithTheChildsSettings()
{
    LevelsPage* page = FParametry->levelsPage();
    QVERIFY(page);
    QCOMPARE(page->childLevel(), 0);
    const QByteArray guest = children::settingsState(*FParametry);
    page->setChildLevel(4);
    const QByteArray child = children::settingsState(*FParametry);
    FParametry->BDomyslneClick();
    QCOMPARE(page->childLevel(), 0);
    QVERIFY(children::restoreSettingsState(*FParametry, child).isEmpty());
    QCOMPARE(page->childLevel(), 4);
    QVERIFY(children::restoreSettingsState(*FParametry, guest).isEmpty());
    QCOMPARE(page->childLevel(), 0);
}

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
