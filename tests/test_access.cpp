// The game as a screen reader and a keyboard meet it, on the offscreen platform: the
// accessible tree and its Polish names, keyboard play through the mouse's drop path, the
// focus mark, and the contrast of the tiles and the word on the rendered window.

#include "about/u_oprogramie.h"
#include "game/game_access.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

#include <map>

using fixtures::Game;
using fixtures::Workspace;

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    QString description;
    QObject* object;
};

// Every node under `iface`, depth first, as a screen reader walks the tree.
void walk(QAccessibleInterface* iface, QList<Node>& out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* c = iface->child(i);
        if (!c)
            continue;
        out.append({c->role(), c->text(QAccessible::Name), c->text(QAccessible::Description),
            c->object()});
        walk(c, out);
    }
}

QList<Node> treeOf(QWidget* window)
{
    QList<Node> nodes;
    walk(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

QLabel* tileOfLetter(int i)
{
    return FOperacje->tileLabel(TileOfLetter[i]);
}

void key(QWidget* target, int k, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// The text colour of a label as rendered: the commonest colour in its box that is not the
// background, the background being the commonest of all.
struct Ink {
    QColor text, background;
};
Ink inkOf(const QImage& image, const QRect& box)
{
    std::map<QRgb, int> count;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++count[image.pixel(x, y) & 0xFFFFFF];
    QRgb bg = 0;
    int most = -1;
    for (const auto& [rgb, n] : count)
        if (n > most)
            most = n, bg = rgb;
    // Anti-aliased edges lie between the two; only colours far from the background count.
    QRgb ink = bg;
    most = -1;
    for (const auto& [rgb, n] : count)
        if (a11y::contrastRatio(QColor(rgb), QColor(bg)) > 1.5 && n > most)
            most = n, ink = rgb;
    return {QColor(ink), QColor(bg)};
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void contrastRatioFollowsTheDefinition();
    void screenReaderReadsPolishNamesAndNoHiddenTiles();
    void namesNeverGiveTheWordAway();
    void tileDescriptionFollowsTheBand();
    void aboutLinkIsAFocusableLink();
    void settingsControlsHaveNames();
    void keyboardPlaysAWholePuzzle();
    void polishLettersTypedOnAnyLayout();
    void arrowsAndTabMoveAmongTiles();
    void returnPressesButtonsAndF1OpensHelp();
    void focusMarkCoversTheTileWithoutResizingIt();
    void tilesAndWordKeepTheirContrast_data();
    void tilesAndWordKeepTheirContrast();

private:
    void start(const QStringList& pictures, bool permanentHint = false);
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void AccessTest::init()
{
    ws = std::make_unique<Workspace>();
    // The player copies each sound into TEMP under one name: a private TEMP keeps this
    // program from replacing the copy another test program is playing.
    QDir(ws->root()).mkdir("temp");
    qputenv("TEMP", QFile::encodeName(ws->path("temp")));
    ws->addEffects();
}

void AccessTest::cleanup()
{
    game.reset();
    ws.reset();
}

void AccessTest::start(const QStringList& pictures, bool permanentHint)
{
    ws->addPictures(ws->zasoby(), pictures, true);
    game = std::make_unique<Game>(false);
    FParametry->CBPodpStale->setChecked(permanentHint);
    game->window()->show();
    game->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game->window()));
    // The first deal happened at showing, with the clock's seed: deal again from a fixed one.
    game->window()->Random.seed(42);
    game->window()->BMieszajClick();
    FOperacje->TimerOpozniacz->stop();
    game->sys.sounds.clear();
}

void AccessTest::contrastRatioFollowsTheDefinition()
{
    const struct {
        QColor a, b;
        double ratio;
    } rows[] = {{Qt::black, Qt::white, 21.0}, {Qt::white, Qt::white, 1.0},
        {QColor(0xBE, 0xBE, 0xBE), QColor(0xEF, 0xEF, 0xEF), 1.6}, // the old hint
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54}};
    for (const auto& r : rows) {
        QVERIFY2(qAbs(a11y::contrastRatio(r.a, r.b) - r.ratio) < 0.02,
            qPrintable(QString::number(a11y::contrastRatio(r.a, r.b))));
        QCOMPARE(a11y::contrastRatio(r.a, r.b), a11y::contrastRatio(r.b, r.a));
    }
}

void AccessTest::screenReaderReadsPolishNamesAndNoHiddenTiles()
{
    // Catches unnamed or "..." buttons, a tile read as " k ", hidden tiles ("Label4")
    // in the tree, and an unnamed picture.
    start({"kot.jpg"});
    FParametry->CBPodpPismo->setChecked(true);
    QStringList names;
    int tiles = 0;
    for (const Node& n : treeOf(FOperacje)) {
        auto* w = qobject_cast<QWidget*>(n.object);
        if (w) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QVERIFY2(!n.name.trimmed().isEmpty() || w == FOperacje->MainMenu1,
                qPrintable(w->objectName() + " has no name"));
            QVERIFY2(!n.name.startsWith("Label") && n.name != "...", qPrintable(n.name));
        }
        if (FOperacje->tiles().numberOf(n.object) > 0) {
            ++tiles;
            QVERIFY2(
                QRegularExpression("^litera [kot]$").match(n.name).hasMatch(), qPrintable(n.name));
        }
        names << n.name;
    }
    QCOMPARE(tiles, 3);
    for (const char* expected : {"Następny obrazek", "Powiedz słowo", "Pokaż słowo",
             "Wymieszaj litery", "Przesuń litery w lewo", "Obrazek", "Ustawienia", "o programie"})
        QVERIFY2(names.contains(QString::fromUtf8(expected)), expected);
    // Skipping a three-letter word is off: the button is hidden, and named for when it shows.
    QVERIFY(!names.contains(QString::fromUtf8("Pomiń obrazek")));
    QCOMPARE(QAccessible::queryAccessibleInterface(FOperacje->BPomin)->text(QAccessible::Name),
        QString::fromUtf8("Pomiń obrazek"));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(FOperacje->Image1);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    // A hidden picture leaves the tree.
    FParametry->CBNoObraz->setChecked(true);
    for (const Node& n : treeOf(FOperacje))
        QVERIFY(n.object != FOperacje->Image1);
}

void AccessTest::namesNeverGiveTheWordAway()
{
    // The written hint is off: nothing a screen reader reads may spell the word.
    start({"ciężarówka.jpg"});
    const QString word = QString::fromUtf8(FOperacje->currentWord());
    for (const Node& n : treeOf(FOperacje)) {
        QVERIFY2(!n.name.contains(word), qPrintable(n.name));
        QVERIFY2(!n.description.contains(word), qPrintable(n.description));
    }
    QVERIFY(
        !QAccessible::queryAccessibleInterface(FOperacje)->text(QAccessible::Name).contains(word));
}

void AccessTest::tileDescriptionFollowsTheBand()
{
    start({"kot.jpg"});
    TFOperacje* w = FOperacje;
    QCOMPARE(tileOfLetter(1)->accessibleDescription(), QString("poza taśmą"));
    w->placeOnBand(tileOfLetter(3));
    w->placeOnBand(tileOfLetter(1));
    QCOMPARE(tileOfLetter(3)->accessibleDescription(), QString("na taśmie, miejsce 1"));
    QCOMPARE(tileOfLetter(1)->accessibleDescription(), QString("na taśmie, miejsce 2"));
    w->sendHome(tileOfLetter(3));
    QCOMPARE(tileOfLetter(3)->accessibleDescription(), QString("poza taśmą"));
    QCOMPARE(tileOfLetter(1)->accessibleDescription(), QString("na taśmie, miejsce 1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(tileOfLetter(1))->text(QAccessible::Description),
        QString("na taśmie, miejsce 1"));
}

void AccessTest::aboutLinkIsAFocusableLink()
{
    // Catches a link that Tab skips, that Return does not follow, or that a screen reader
    // cannot press.
    start({"kot.jpg"});
    TFOprogramie* about = aboutWindow(FOperacje);
    about->show();
    QVERIFY(about->LWebLink->focusPolicy() & Qt::TabFocus);
    QWidget* w = about->Memo1;
    bool reached = false;
    for (int i = 0; i < 20 && !reached; ++i) {
        w = w->nextInFocusChain();
        reached = w == about->LWebLink;
    }
    QVERIFY(reached);
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(about->LWebLink);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QString("Pomoc i licencje"));
    QVERIFY(link->state().focusable);
    QAccessibleActionInterface* action = link->actionInterface();
    QVERIFY(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(game->sys.started.size(), 1);
    key(about->LWebLink, Qt::Key_Return);
    QCOMPARE(game->sys.started.size(), 2);
    QVERIFY(game->sys.started[1].args.join(' ').contains("pomoc.html"));
    about->hide();
}

void AccessTest::settingsControlsHaveNames()
{
    // Catches "+", "-" and "..." read out as the names of the settings window's buttons.
    start({"kot.jpg"});
    FParametry->show();
    for (const Node& n : treeOf(FParametry)) {
        auto* w = qobject_cast<QWidget*>(n.object);
        if (!w || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QString name = n.name.trimmed();
        QVERIFY2(QRegularExpression("\\p{L}\\p{L}").match(name).hasMatch(),
            qPrintable(w->objectName() + ": '" + n.name + "'"));
    }
    FParametry->hide();
}

void AccessTest::keyboardPlaysAWholePuzzle()
{
    // Catches keyboard placement that skips the mouse's drop path: the snap sound, the
    // word check and the reward must come exactly as with dragging.
    start({"kot.jpg", "dom.jpg"});
    TFOperacje* w = FOperacje;
    const QByteArray first = w->currentWord(); // either: the first is drawn at showing
    const QString letters = QString::fromUtf8(first);
    QCOMPARE(letters.size(), 3);
    // Space on a focused tile sends it to the band.
    QLabel* t0 = w->tileWithLetter(letters.mid(0, 1));
    QVERIFY(t0);
    t0->setFocus();
    key(t0, Qt::Key_Space, " ");
    QVERIFY(w->IsInBand(t0));
    QCOMPARE(t0->y(), w->band().middle() - w->TileMidY);
    // A typed letter sends the tile carrying it; Backspace takes the last one back.
    key(t0, Qt::Key_unknown, letters.mid(2, 1));
    QLabel* t2 = w->rightmostBandTile();
    QCOMPARE(t2->text().trimmed(), letters.mid(2, 1));
    const QPoint home = w->homeOf(t2);
    key(t0, Qt::Key_Backspace);
    QCOMPARE(t2->pos(), home);
    QCOMPARE(w->rightmostBandTile(), t0);
    key(w->BShiftLeft, Qt::Key_unknown, letters.mid(1, 1)); // typed with a button focused
    key(t0, Qt::Key_unknown, letters.mid(2, 1));
    QCOMPARE(ArrangedWord, first);
    QVERIFY(!game->sys.sounds.isEmpty()); // the snaps (their files are the player's copies)
    QCOMPARE(game->sys.beeps, 1);
    QVERIFY(w->BitBtnDalej->isEnabled());
    QCOMPARE(w->focusWidget(), w->BitBtnDalej);
    // Return on the focused arrow first brings the word whole with its reward, then goes on
    // to the next picture.
    key(w->BitBtnDalej, Qt::Key_Return);
    QCOMPARE(w->currentWord(), first);
    QVERIFY(!w->label1Attached());
    key(w->BitBtnDalej, Qt::Key_Return);
    QVERIFY(w->currentWord() != first);
    QVERIFY(!w->BitBtnDalej->isEnabled());
}

void AccessTest::polishLettersTypedOnAnyLayout()
{
    // The key code of "ż" differs between layouts; the event's text is what counts.
    start({"żaba.jpg"});
    TFOperacje* w = FOperacje;
    FParametry->CBBeep->setChecked(false);
    // An uppercase letter (Shift held) finds its tile too; a letter the word lacks does nothing.
    key(w->BShiftLeft, Qt::Key_Z, QString::fromUtf8("Ż"));
    QCOMPARE(w->rightmostBandTile()->text().trimmed(), QString::fromUtf8("ż"));
    key(w->BShiftLeft, Qt::Key_X, "x");
    QCOMPARE(qPopulationCount(w->bandTiles() & w->VisibleTiles()), 1u);
    for (const QString& letter : {QString("a"), QString("b"), QString("a")})
        key(w->BShiftLeft, Qt::Key_unknown, letter);
    QCOMPARE(ArrangedWord, QByteArray("żaba"));
    QVERIFY(w->BitBtnDalej->isEnabled());
}

void AccessTest::arrowsAndTabMoveAmongTiles()
{
    start({"ciężarówka.jpg"});
    TFOperacje* w = FOperacje;
    QList<QLabel*> shown;
    for (int n = 1; n <= 20; ++n)
        if (w->tileLabel(n)->isVisible())
            shown << w->tileLabel(n);
    QCOMPARE(shown.size(), 10);
    for (QLabel* t : shown)
        QCOMPARE(t->focusPolicy(), Qt::StrongFocus);
    // Right arrow visits every showing tile once and comes back round.
    shown.first()->setFocus();
    QSet<QWidget*> visited;
    for (int i = 0; i < shown.size(); ++i) {
        visited.insert(QApplication::focusWidget());
        key(QApplication::focusWidget(), Qt::Key_Right);
    }
    QCOMPARE(visited.size(), shown.size());
    QCOMPARE(QApplication::focusWidget(), shown.first());
    key(shown.first(), Qt::Key_Left);
    key(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), shown.first());
    // Tab skips the hidden tiles.
    for (QWidget* f = shown.first()->nextInFocusChain(); f != shown.first();
         f = f->nextInFocusChain())
        if (w->tiles().numberOf(f) > 0 && (f->focusPolicy() & Qt::TabFocus))
            QVERIFY(f->isVisible() || !f->isEnabled() || !shown.contains(static_cast<QLabel*>(f)));
    // The solved word takes no focus.
    w->ZobrazujRownoUlozoneSlowo("ciężarówka");
    QCOMPARE(w->Label1->focusPolicy(), Qt::NoFocus);
}

void AccessTest::returnPressesButtonsAndF1OpensHelp()
{
    start({"kot.jpg"});
    TFOperacje* w = FOperacje;
    FParametry->CBPodpPismo->setChecked(true);
    key(w->BPodpowiedz, Qt::Key_Return);
    QCOMPARE(w->LPodp->text(), QString("kot"));
    key(w->BMieszaj, Qt::Key_Enter); // the keypad's Enter too
    QVERIFY(w->LPodp->text().isEmpty());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->BShiftLeft, Qt::Key_F1);
    QCOMPARE(game->sys.started.size(), 1);
}

void AccessTest::focusMarkCoversTheTileWithoutResizingIt()
{
    start({"kot.jpg"});
    QLabel* t = tileOfLetter(1);
    const QSize size = t->size();
    const QImage plain = t->grab().toImage();
    t->setFocus(Qt::TabFocusReason); // reached by the keyboard: the mark shows
    QVERIFY(t->hasFocus());
    const QImage marked = t->grab().toImage();
    QCOMPARE(t->size(), size);
    QCOMPARE(marked.size(), plain.size());
    // The frame runs round the whole tile: every corner and mid-edge pixel is the mark's.
    const QColor frame(0x00, 0x3D, 0xA5);
    const int r = marked.width() - 1, b = marked.height() - 1;
    for (const QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b), QPoint(r / 2, 0),
             QPoint(0, b / 2)})
        QCOMPARE(marked.pixelColor(p), frame);
    QVERIFY(a11y::contrastRatio(frame, FOperacje->palette().color(QPalette::Window)) >= 3.0);
    // The letter still reads on the mark.
    const Ink ink = inkOf(marked, marked.rect().adjusted(4, 4, -4, -4));
    QVERIFY2(a11y::contrastRatio(ink.text, ink.background) >= 4.5,
        qPrintable(QString::number(a11y::contrastRatio(ink.text, ink.background))));
    t->clearFocus();
    QCOMPARE(t->grab().toImage(), plain);
}

void AccessTest::tilesAndWordKeepTheirContrast_data()
{
    QTest::addColumn<QPalette>("desktop");
    QPalette dark(QColor(0x35, 0x35, 0x35)); // a dark theme: the button colour sets the rest
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QTest::newRow("light desktop") << QApplication::style()->standardPalette();
    QTest::newRow("dark desktop") << dark;
}

void AccessTest::tilesAndWordKeepTheirContrast()
{
    // Catches black tiles on a dark theme's grey and a pale word under the picture.
    QFETCH(QPalette, desktop);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktop);
    start({"kot.jpg"}, true);
    TFOperacje* w = FOperacje;
    QVERIFY(!w->LPodp->text().isEmpty());
    const QImage shot = w->grab().toImage();
    const QPoint origin = w->centralWidget()->mapTo(w, QPoint(0, 0));
    QList<QWidget*> texts {w->LPodp};
    for (int i = 1; i <= w->LetterCount; ++i)
        texts << tileOfLetter(i);
    for (QWidget* label : texts) {
        const Ink ink = inkOf(shot, label->geometry().translated(origin));
        const double ratio = a11y::contrastRatio(ink.text, ink.background);
        qInfo("%s: %s on %s, %.2f:1", qPrintable(label->objectName()), qPrintable(ink.text.name()),
            qPrintable(ink.background.name()), ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(label->objectName() + QString(" %1").arg(ratio)));
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(AccessTest)
#include "test_access.moc"
