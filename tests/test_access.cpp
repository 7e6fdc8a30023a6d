// The game as a screen reader and a keyboard meet it, on the offscreen platform: the
// accessible tree and its Polish names, keyboard play through the mouse's drop path, the
// focus mark, and the contrast of the tiles and the word on the rendered window.

#include "about/u_oprogramie.h"
#include "game/game_access.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"
#include "workshop/workshop_window.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

#include <map>

using namespace Qt::StringLiterals;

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
    return FOperacje->tileLabel(Shared.TileOfLetter[i]);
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

// Whether `image` holds a line of `colour` at least two pixels thick: two neighbouring rows
// sharing a run of ten pixels, and two neighbouring columns sharing one of eight.
bool hasThickLine(const QImage& image, const QColor& colour)
{
    const QRgb c = colour.rgb() & 0xFFFFFF;
    const auto is = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == c; };
    bool across = false, down = false;
    for (int y = 0; y + 1 < image.height() && !across; ++y)
        for (int x = 0, run = 0; x < image.width() && !across; ++x) {
            run = is(x, y) && is(x, y + 1) ? run + 1 : 0;
            across = run >= 10;
        }
    for (int x = 0; x + 1 < image.width() && !down; ++x)
        for (int y = 0, run = 0; y < image.height() && !down; ++y) {
            run = is(x, y) && is(x + 1, y) ? run + 1 : 0;
            down = run >= 8;
        }
    return across && down;
}

// A dark desktop theme, as a desktop gives it (the button colour sets the rest).
QPalette darkDesktop()
{
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7F, 0x7F, 0x7F));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x22, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x55, 0x55, 0x55));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

// Where a control's text is drawn: a button's or a box's label, not its frame or box.
QRect textBoxOf(QWidget* w)
{
    QStyleOptionButton option;
    option.initFrom(w);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        option.text = b->text();
    QStyle* style = w->style();
    QRect r = w->rect();
    if (qobject_cast<QCheckBox*>(w))
        r = style->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
    else if (qobject_cast<QRadioButton*>(w))
        r = style->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
    else if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w))
        r = w->rect().adjusted(5, 5, -5, -5);
    return r.intersected(w->rect());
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
    void tileNameSaysWhereItLies();
    void screenReaderHearsTheBandAndTheVerdict();
    void newPuzzleMovesNoFocusOverTheWord();
    void aboutLinkIsAFocusableLink();
    void settingsControlsHaveNames();
    void keyboardPlaysAWholePuzzle();
    void polishLettersTypedOnAnyLayout();
    void arrowsAndTabMoveAmongTiles();
    void returnPressesButtonsAndF1OpensHelp();
    void focusMarkCoversTheTileWithoutResizingIt();
    void tilesAndWordKeepTheirContrast_data();
    void tilesAndWordKeepTheirContrast();
    void dialogButtonsTakeReturnAndEscapeLeavesAsOk();
    void dialogsOpenAtTheirFirstControlAndSayTheirNames();
    void focusIsMarkedOnEveryControl();
    void menuEntriesLightUp();
    void focusLeavesTheMenuBarAfterADialog();
    void dialogTextsKeepTheirContrast_data();
    void dialogTextsKeepTheirContrast();
    void largeDesktopFontClipsNothing();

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
    QDir(ws->root()).mkdir(u"temp"_s);
    qputenv("TEMP", QFile::encodeName(ws->path(u"temp"_s)));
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
    start({u"kot.jpg"_s});
    FParametry->CBPodpPismo->setChecked(true);
    QStringList names;
    int tiles = 0;
    for (const Node& n : treeOf(FOperacje)) {
        auto* w = qobject_cast<QWidget*>(n.object);
        if (w) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QVERIFY2(!n.name.trimmed().isEmpty() || w == FOperacje->form().MainMenu1,
                qPrintable(w->objectName() + u" has no name"_s));
            QVERIFY2(!n.name.startsWith(u"Label"_s) && n.name != u"..."_s, qPrintable(n.name));
        }
        if (FOperacje->tiles().numberOf(n.object) > 0) {
            ++tiles;
            QVERIFY2(QRegularExpression(u"^litera [kot], poza taśmą$"_s).match(n.name).hasMatch(),
                qPrintable(n.name));
        }
        names << n.name;
    }
    QCOMPARE(tiles, 3);
    for (const char* expected : {"Następny obrazek", "Powiedz słowo", "Pokaż słowo",
             "Wymieszaj litery", "Przesuń litery w lewo", "Obrazek", "Ustawienia", "o programie"})
        QVERIFY2(names.contains(QString::fromUtf8(expected)), expected);
    // Skipping a three-letter word is off: the button is hidden, and named for when it shows.
    QVERIFY(!names.contains(QString::fromUtf8("Pomiń obrazek")));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(FOperacje->form().BPomin)->text(QAccessible::Name),
        QString::fromUtf8("Pomiń obrazek"));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(FOperacje->form().Image1);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    // A hidden picture leaves the tree.
    FParametry->CBNoObraz->setChecked(true);
    for (const Node& n : treeOf(FOperacje))
        QVERIFY(n.object != FOperacje->form().Image1);
}

void AccessTest::namesNeverGiveTheWordAway()
{
    // The written hint is off: nothing a screen reader reads may spell the word.
    start({u"ciężarówka.jpg"_s});
    const QString word = QString::fromUtf8(FOperacje->currentWord());
    for (const Node& n : treeOf(FOperacje)) {
        QVERIFY2(!n.name.contains(word), qPrintable(n.name));
        QVERIFY2(!n.description.contains(word), qPrintable(n.description));
    }
    QVERIFY(
        !QAccessible::queryAccessibleInterface(FOperacje)->text(QAccessible::Name).contains(word));
}

void AccessTest::tileNameSaysWhereItLies()
{
    // The state is in the name, which a screen reader says when it changes on the focused
    // tile; a description it may leave out.
    start({u"kot.jpg"_s});
    TFOperacje* w = FOperacje;
    const auto name = [](int i) {
        return QAccessible::queryAccessibleInterface(tileOfLetter(i))->text(QAccessible::Name);
    };
    QCOMPARE(name(1), QString(u"litera k, poza taśmą"_s));
    w->placeOnBand(tileOfLetter(3));
    w->placeOnBand(tileOfLetter(1));
    QCOMPARE(name(3), QString(u"litera t, na taśmie, miejsce 1"_s));
    QCOMPARE(name(1), QString(u"litera k, na taśmie, miejsce 2"_s));
    w->sendHome(tileOfLetter(3));
    QCOMPARE(name(3), QString(u"litera t, poza taśmą"_s));
    QCOMPARE(name(1), QString(u"litera k, na taśmie, miejsce 1"_s));
    // A full band read wrong says so on each of its tiles; one taken off, it no longer does.
    w->placeOnBand(tileOfLetter(3));
    w->placeOnBand(tileOfLetter(2));
    QCOMPARE(name(2), QString(u"litera o, na taśmie, miejsce 3, wyraz ułożony źle"_s));
    QCOMPARE(name(1), QString(u"litera k, na taśmie, miejsce 1, wyraz ułożony źle"_s));
    w->sendHome(tileOfLetter(3));
    QCOMPARE(name(1), QString(u"litera k, na taśmie, miejsce 1"_s));
    QCOMPARE(name(2), QString(u"litera o, na taśmie, miejsce 2"_s));
}

namespace {

// What a screen reader hears: the name of each object that takes the focus as it takes it,
// and afterwards the focused object's name (it says a change of that name). Focus moves are
// what the accessibility bridge announces; the offscreen platform has no bridge to listen to.
struct Listener : QObject {
    QStringList focusedNames;
    Listener()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now)
                focusedNames << QAccessible::queryAccessibleInterface(now)->text(QAccessible::Name);
        });
    }
    static QString lastSaid()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name) : QString();
    }
    int focusMoves() const { return static_cast<int>(focusedNames.size()); }
};

} // namespace

void AccessTest::screenReaderHearsTheBandAndTheVerdict()
{
    // Catches a typed tile whose going to the band reaches no screen reader (the focus
    // stayed on a button, the place only in a description), a wrong word that is not said,
    // and a right word praised only by a sound.
    start({u"kot.jpg"_s});
    TFOperacje* w = FOperacje;
    Listener listen;
    w->form().BShiftLeft->setFocus();
    key(w->form().BShiftLeft, Qt::Key_K, u"k"_s);
    QCOMPARE(QApplication::focusWidget(), tileOfLetter(1));
    QCOMPARE(listen.lastSaid(), QString(u"litera k, na taśmie, miejsce 1"_s));
    key(QApplication::focusWidget(), Qt::Key_T, u"t"_s);
    QCOMPARE(listen.lastSaid(), QString(u"litera t, na taśmie, miejsce 2"_s));
    const auto announced = [] {
        auto* note = FOperacje->centralWidget()->findChild<QLabel*>(u"klockoAnnouncer"_s);
        QAccessibleInterface* i = note ? QAccessible::queryAccessibleInterface(note) : nullptr;
        return i && note->isVisible() && i->role() == QAccessible::Notification
            ? i->text(QAccessible::Name)
            : QString();
    };
    // A letter the word lacks moves nothing, and says so without moving the focus.
    const int before = listen.focusMoves();
    key(QApplication::focusWidget(), Qt::Key_X, u"x"_s);
    QCOMPARE(listen.focusMoves(), before);
    QCOMPARE(listen.lastSaid(), QString(u"litera t, na taśmie, miejsce 2"_s));
    QCOMPARE(announced(), QString(u"nie ma litery x"_s));
    key(QApplication::focusWidget(), Qt::Key_O, u"o"_s);
    QCOMPARE(listen.lastSaid(), QString(u"litera o, na taśmie, miejsce 3, wyraz ułożony źle"_s));
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
    // Backspace takes the last tile back, and says where it went.
    key(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), tileOfLetter(2));
    QCOMPARE(listen.lastSaid(), QString(u"litera o, poza taśmą"_s));
    key(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(listen.lastSaid(), QString(u"litera t, poza taśmą"_s));
    // Space on the focused tile lays it, and its new place is announced (a screen reader
    // may leave the change of a focused object's name unsaid).
    QLabel* t = tileOfLetter(3);
    QCOMPARE(QApplication::focusWidget(), t);
    key(t, Qt::Key_Space, u" "_s);
    QCOMPARE(announced(), QString(u"litera t, na taśmie, miejsce 2"_s));
    key(t, Qt::Key_Space, u" "_s);
    QCOMPARE(announced(), QString(u"litera t, poza taśmą"_s));
    QCOMPARE(QApplication::focusWidget(), t);
    key(QApplication::focusWidget(), Qt::Key_O, u"o"_s);
    key(QApplication::focusWidget(), Qt::Key_T, u"t"_s);
    // The right word: the arrow takes the focus at once, then the solved word with praise.
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w->form().BitBtnDalej);
    w->TimerOrderOkTimer();
    QCOMPARE(QApplication::focusWidget(), w->form().Label1);
    QCOMPARE(listen.lastSaid(), QString(u"Dobrze! Ułożony wyraz: kot"_s));
    // Space or Return on the solved word goes on, as the arrow does.
    const QByteArray solved = w->currentWord();
    ws->addPictures(ws->zasoby(), {u"dom.jpg"_s}, true);
    FParametry->rereadCatalogue();
    key(w->form().Label1, Qt::Key_Space, u" "_s);
    QVERIFY(w->currentWord() != solved);
}

void AccessTest::newPuzzleMovesNoFocusOverTheWord()
{
    // Catches the focus sent to "<<<<" (or passed on by the arrow going grey, or by the
    // hidden "..." button) as the word is about to play: a screen reader would talk over it.
    start({u"kot.jpg"_s, u"dom.jpg"_s, u"lew.jpg"_s});
    TFOperacje* w = FOperacje;
    for (const QChar letter : QString::fromUtf8(w->currentWord()))
        key(w, Qt::Key_unknown, QString(letter));
    QCOMPARE(QApplication::focusWidget(), w->form().BitBtnDalej);
    // Return during the reward's wait brings the reward at once; the next Return goes on.
    key(w->form().BitBtnDalej, Qt::Key_Return);
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    Listener listen;
    key(w->form().BitBtnDalej, Qt::Key_Return);
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
    QVERIFY(w->TimerOpozniacz->isActive() || !game->sys.sounds.isEmpty()); // the word is on its way
    QCOMPARE(listen.focusMoves(), 0);
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == w);
    // Typing goes on with no focus anywhere.
    key(w, Qt::Key_unknown, QString::fromUtf8(w->currentWord()).left(1));
    QCOMPARE(qPopulationCount(w->bandTiles() & w->VisibleTiles()), 1u);
    // "..." says the word and hides itself: the focus it had goes nowhere either.
    FParametry->CBPodpGlos->setChecked(true);
    w->form().BGraj->setVisible(true);
    w->form().BGraj->setFocus();
    listen.focusedNames.clear();
    key(w->form().BGraj, Qt::Key_Return);
    QVERIFY(!w->form().BGraj->isVisible());
    QCOMPARE(listen.focusMoves(), 0);
}

void AccessTest::aboutLinkIsAFocusableLink()
{
    // Catches a link that Tab skips, that Return does not follow, or that a screen reader
    // cannot press.
    start({u"kot.jpg"_s});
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
    QCOMPARE(link->text(QAccessible::Name), QString(u"Pomoc i licencje"_s));
    QVERIFY(link->state().focusable);
    QAccessibleActionInterface* action = link->actionInterface();
    QVERIFY(action && action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(game->sys.started.size(), 1);
    key(about->LWebLink, Qt::Key_Return);
    QCOMPARE(game->sys.started.size(), 2);
    QVERIFY(game->sys.started[1].args.join(u' ').contains(u"pomoc.html"_s));
    about->hide();
}

void AccessTest::settingsControlsHaveNames()
{
    // Catches "+", "-" and "..." read out as the names of the settings window's buttons.
    start({u"kot.jpg"_s});
    FParametry->show();
    for (const Node& n : treeOf(FParametry)) {
        auto* w = qobject_cast<QWidget*>(n.object);
        if (!w || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QString name = n.name.trimmed();
        QVERIFY2(QRegularExpression(u"\\p{L}\\p{L}"_s).match(name).hasMatch(),
            qPrintable(w->objectName() + u": '"_s + n.name + u"'"_s));
    }
    FParametry->hide();
}

void AccessTest::keyboardPlaysAWholePuzzle()
{
    // Catches keyboard placement that skips the mouse's drop path: the snap sound, the
    // word check and the reward must come exactly as with dragging.
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    TFOperacje* w = FOperacje;
    const QByteArray first = w->currentWord(); // either: the first is drawn at showing
    const QString letters = QString::fromUtf8(first);
    QCOMPARE(letters.size(), 3);
    // Space on a focused tile sends it to the band.
    QLabel* t0 = w->tiles().tileWithLetter(letters.mid(0, 1));
    QVERIFY(t0);
    t0->setFocus();
    key(t0, Qt::Key_Space, u" "_s);
    QVERIFY(w->IsInBand(t0));
    QCOMPARE(t0->y(), w->band().middle() - w->TileMidY);
    // A typed letter sends the tile carrying it; Backspace takes the last one back.
    key(t0, Qt::Key_unknown, letters.mid(2, 1));
    QLabel* t2 = w->tiles().rightmostBandTile();
    QCOMPARE(t2->text().trimmed(), letters.mid(2, 1));
    const QPoint home = w->homeOf(t2);
    key(t0, Qt::Key_Backspace);
    QCOMPARE(t2->pos(), home);
    QCOMPARE(w->tiles().rightmostBandTile(), t0);
    key(w->form().BShiftLeft, Qt::Key_unknown, letters.mid(1, 1)); // typed with a button focused
    key(t0, Qt::Key_unknown, letters.mid(2, 1));
    QCOMPARE(Shared.ArrangedWord, first);
    QVERIFY(!game->sys.sounds.isEmpty()); // the snaps (their files are the player's copies)
    QCOMPARE(game->sys.beeps, 1);
    QVERIFY(w->form().BitBtnDalej->isEnabled());
    QCOMPARE(w->focusWidget(), w->form().BitBtnDalej);
    // Return on the focused arrow first brings the word whole with its reward, then goes on
    // to the next picture.
    key(w->form().BitBtnDalej, Qt::Key_Return);
    QCOMPARE(w->currentWord(), first);
    QVERIFY(!w->label1Attached());
    key(w->form().BitBtnDalej, Qt::Key_Return);
    QVERIFY(w->currentWord() != first);
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
}

void AccessTest::polishLettersTypedOnAnyLayout()
{
    // The key code of "ż" differs between layouts; the event's text is what counts.
    start({u"żaba.jpg"_s});
    TFOperacje* w = FOperacje;
    FParametry->CBBeep->setChecked(false);
    // An uppercase letter (Shift held) finds its tile too; a letter the word lacks does nothing.
    key(w->form().BShiftLeft, Qt::Key_Z, QString::fromUtf8("Ż"));
    QCOMPARE(w->tiles().rightmostBandTile()->text().trimmed(), QString::fromUtf8("ż"));
    key(w->form().BShiftLeft, Qt::Key_X, u"x"_s);
    QCOMPARE(qPopulationCount(w->bandTiles() & w->VisibleTiles()), 1u);
    for (const QString& letter : {QString(u"a"_s), QString(u"b"_s), QString(u"a"_s)})
        key(w->form().BShiftLeft, Qt::Key_unknown, letter);
    QCOMPARE(Shared.ArrangedWord, QByteArray("żaba"));
    QVERIFY(w->form().BitBtnDalej->isEnabled());
}

void AccessTest::arrowsAndTabMoveAmongTiles()
{
    start({u"ciężarówka.jpg"_s});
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
}

void AccessTest::returnPressesButtonsAndF1OpensHelp()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = FOperacje;
    FParametry->CBPodpPismo->setChecked(true);
    key(w->form().BPodpowiedz, Qt::Key_Return);
    QCOMPARE(w->form().LPodp->text(), QString(u"kot"_s));
    key(w->form().BMieszaj, Qt::Key_Enter); // the keypad's Enter too
    QVERIFY(w->form().LPodp->text().isEmpty());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->form().BShiftLeft, Qt::Key_F1);
    QCOMPARE(game->sys.started.size(), 1);
}

void AccessTest::focusMarkCoversTheTileWithoutResizingIt()
{
    start({u"kot.jpg"_s});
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
    start({u"kot.jpg"_s}, true);
    TFOperacje* w = FOperacje;
    QVERIFY(!w->form().LPodp->text().isEmpty());
    const QImage shot = w->grab().toImage();
    const QPoint origin = w->centralWidget()->mapTo(w, QPoint(0, 0));
    QList<QWidget*> texts {w->form().LPodp};
    for (int i = 1; i <= w->LetterCount; ++i)
        texts << tileOfLetter(i);
    for (QWidget* label : texts) {
        const Ink ink = inkOf(shot, label->geometry().translated(origin));
        const double ratio = a11y::contrastRatio(ink.text, ink.background);
        qInfo("%s: %s on %s, %.2f:1", qPrintable(label->objectName()), qPrintable(ink.text.name()),
            qPrintable(ink.background.name()), ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(label->objectName() + QString(u" %1"_s).arg(ratio)));
    }
    QApplication::setPalette(before);
}

void AccessTest::dialogButtonsTakeReturnAndEscapeLeavesAsOk()
{
    // Catches Return doing nothing on the settings and workshop buttons, and Escape
    // swallowed by the settings window (or closing it without what OK does).
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    TFParametry* s = FParametry;
    s->show();
    QCOMPARE(s->poziom(), 5);
    key(s->BPlus, Qt::Key_Return);
    QCOMPARE(s->poziom(), 6);
    key(s->BMinus, Qt::Key_Enter);
    key(s->BMinus, Qt::Key_Return);
    QCOMPARE(s->poziom(), 4);
    key(s->BDomyslne, Qt::Key_Return);
    QCOMPARE(s->poziom(), 5);
    game->sys.folderAnswer = ws->zasoby();
    s->DEKatalog->setText(ws->root());
    key(s->DEKatalogBrowse, Qt::Key_Return); // the folder chooser's button too
    QCOMPARE(s->DEKatalog->text(), ws->zasoby());
    // Return in the folder field is not a button's: the window stays.
    key(s->DEKatalog, Qt::Key_Return);
    QVERIFY(s->isVisible());
    // Escape leaves as OK: the drag colour chosen is taken by the game.
    s->RBBlue->setChecked(true);
    QVERIFY(FOperacje->DragColor != QColor(Qt::blue));
    key(s->CBNoGlos, Qt::Key_Escape);
    QVERIFY(!s->isVisible());
    QCOMPARE(s->result(), int(QDialog::Accepted));
    QCOMPARE(FOperacje->DragColor, QColor(Qt::blue));
    // Return on OK leaves too.
    s->show();
    key(s->BOK, Qt::Key_Return);
    QVERIFY(!s->isVisible());

    WorkshopWindow workshop(ws->zasoby(), FOperacje);
    workshop.show();
    key(workshop.BZamknij, Qt::Key_Return);
    QVERIFY(!workshop.isVisible());
    QCOMPARE(workshop.result(), int(QDialog::Accepted));
    workshop.show();
    key(workshop.LWObrazki, Qt::Key_Escape);
    QVERIFY(!workshop.isVisible());
}

void AccessTest::dialogsOpenAtTheirFirstControlAndSayTheirNames()
{
    // Catches the settings opening with the focus in the middle of the window, the default
    // button read as "Wartości domyśne", the about window's OK read as something else, and
    // a settings window a screen reader calls only "Parametry" where the menu says
    // "Ustawienia".
    start({u"kot.jpg"_s});
    TFParametry* s = FParametry;
    for (int opening = 0; opening < 2; ++opening) {
        s->show();
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(s->focusWidget(), s->CBNoGlos);
        s->BPlus->setFocus(); // somewhere else: the next opening starts at the top again
        s->BOKClick();
    }
    QCOMPARE(s->BDomyslne->text(), QString::fromUtf8("Wartości domyśne"));
    QCOMPARE(QAccessible::queryAccessibleInterface(s->BDomyslne)->text(QAccessible::Name),
        QString::fromUtf8("Wartości domyślne"));
    QCOMPARE(s->windowTitle(), QString(u"Parametry"_s));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s);
    QVERIFY2((window->text(QAccessible::Name) + window->text(QAccessible::Description))
                 .contains(FOperacje->form().Parametry->text().remove(u'&')),
        qPrintable(window->text(QAccessible::Name)));
    TFOprogramie* about = aboutWindow(FOperacje);
    QCOMPARE(QAccessible::queryAccessibleInterface(about->Button1)->text(QAccessible::Name),
        QString(u"OK"_s));
}

void AccessTest::focusIsMarkedOnEveryControl()
{
    // Catches a focus shown only after a key was pressed, or as a 1 px frame in a pale
    // colour: every focused control wears a mark of 2 px or more, 3:1 against the window.
    start({u"kot.jpg"_s});
    TFOperacje* w = FOperacje;
    TFParametry* s = FParametry;
    s->show();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    const QList<QWidget*> settings {s->CBNoGlos, s->CBGloski, s->RBBig, s->RBBlue, s->BPlus, s->BOK,
        s->BDomyslne, s->DEKatalogBrowse, s->DEKatalog};
    // The offscreen platform leaves the game window active under a window shown beside it.
    QApplication::setActiveWindow(s);
    for (QWidget* c : settings) {
        const QColor mark = a11y::focusMarkColour(c->palette());
        c->clearFocus();
        const QImage plain = c->grab().toImage();
        QVERIFY2(!hasThickLine(plain, mark), qPrintable(c->objectName()));
        // Against what surrounds it: the window, or a colour button's own colour.
        const QColor around = inkOf(plain, plain.rect()).background;
        QVERIFY2(a11y::contrastRatio(mark, around) >= 3.0,
            qPrintable(c->objectName() + u": "_s + mark.name() + u" on "_s + around.name()));
        c->setFocus(Qt::MouseFocusReason); // a mouse click gives it: no key pressed yet
        QVERIFY2(c->hasFocus(),
            qPrintable(c->objectName() + u" "_s
                + (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                : QString(u"none"_s))));
        QVERIFY2(hasThickLine(c->grab().toImage(), mark), qPrintable(c->objectName()));
    }
    s->BOKClick();
    QApplication::setActiveWindow(w);
    for (QWidget* c : QList<QWidget*> {w->form().BShiftLeft, w->form().BMieszaj}) {
        const QColor mark = a11y::focusMarkColour(c->palette());
        QVERIFY(a11y::contrastRatio(mark, w->palette().color(QPalette::Window)) >= 3.0);
        c->setFocus(Qt::MouseFocusReason);
        QVERIFY2(hasThickLine(c->grab().toImage(), mark), qPrintable(c->objectName()));
    }
    // On a dark window the mark is light.
    QPalette dark = darkDesktop();
    QVERIFY(a11y::contrastRatio(a11y::focusMarkColour(dark), dark.color(QPalette::Window)) >= 3.0);
    QVERIFY(a11y::contrastRatio(a11y::focusMarkColour(dark), dark.color(QPalette::Button)) >= 3.0);
}

void AccessTest::menuEntriesLightUp()
{
    // Catches a menu entry that looks the same under the mouse, or chosen with Alt and the
    // arrows, as when nothing chooses it.
    start({u"kot.jpg"_s});
    QMenuBar* bar = FOperacje->form().MainMenu1;
    const QRect entry = bar->actionGeometry(FOperacje->form().Parametry);
    QVERIFY(entry.isValid());
    const QColor lit = bar->palette().color(QPalette::Highlight);
    const auto litShare = [&] {
        const QImage shot = bar->grab().toImage();
        int n = 0;
        for (int y = entry.top(); y <= entry.bottom(); ++y)
            for (int x = entry.left(); x <= entry.right(); ++x)
                n += (shot.pixel(x, y) & 0xFFFFFF) == (lit.rgb() & 0xFFFFFF);
        return double(n) / (entry.width() * entry.height());
    };
    QVERIFY(litShare() < 0.1);
    QMouseEvent hover(QEvent::MouseMove, QPointF(entry.center()), bar->mapToGlobal(entry.center()),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &hover);
    QCOMPARE(bar->activeAction(), FOperacje->form().Parametry);
    QVERIFY2(litShare() > 0.5, qPrintable(QString::number(litShare())));
    QVERIFY(a11y::contrastRatio(lit, bar->palette().color(QPalette::Window)) >= 3.0);
    QVERIFY(a11y::contrastRatio(lit, bar->palette().color(QPalette::HighlightedText)) >= 4.5);
    bar->setActiveAction(nullptr);
    QVERIFY(litShare() < 0.1);
    bar->setActiveAction(FOperacje->form().Parametry); // as Alt and the arrows choose it
    QVERIFY2(litShare() > 0.5, qPrintable(QString::number(litShare())));
}

void AccessTest::focusLeavesTheMenuBarAfterADialog()
{
    // Catches the focus left on the menu bar (which the menu takes while used with Alt)
    // when a dialog opened from it closes: nothing on the board would show it.
    start({u"kot.jpg"_s});
    TFOperacje* w = FOperacje;
    QLabel* tile = tileOfLetter(2);
    tile->setFocus();
    w->form().MainMenu1->setFocus(Qt::MenuBarFocusReason);
    TFOprogramie* about = aboutWindow(w);
    about->show();
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    about->accept();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTRY_VERIFY(w->focusWidget() != w->form().MainMenu1);
    QCOMPARE(w->focusWidget(), tile);
}

void AccessTest::dialogTextsKeepTheirContrast_data()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::newRow("light desktop") << QApplication::style()->standardPalette();
    QTest::newRow("dark desktop") << darkDesktop();
}

void AccessTest::dialogTextsKeepTheirContrast()
{
    // Catches the sample letter black on a dark window, the about link pure blue on it, and
    // the greyed skip level faint on either: every text of the settings and about windows
    // reads at 4.5:1 or more.
    QFETCH(QPalette, desktop);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(desktop);
    start({u"kot.jpg"_s});
    QVERIFY(!FParametry->EPoziom->isEnabled());
    TFOprogramie* about = aboutWindow(FOperacje);
    for (QDialog* d : QList<QDialog*> {FParametry, about}) {
        d->show();
        const QImage shot = d->grab().toImage();
        for (QWidget* c : d->findChildren<QWidget*>()) {
            if (!c->isVisible()
                || !(qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c)
                    || qobject_cast<QLineEdit*>(c)))
                continue;
            if (auto* l = qobject_cast<QLabel*>(c); l && l->text().trimmed().isEmpty())
                continue; // a picture
            const QRect box = textBoxOf(c).translated(c->mapTo(d, QPoint(0, 0)));
            // The colour the text is drawn in (small anti-aliased text never shows it whole)
            // on the colour it is drawn on, as rendered.
            Ink ink = inkOf(shot, box);
            ink.text = c->palette().color(
                c->isEnabled() ? QPalette::Active : QPalette::Disabled, c->foregroundRole());
            const double ratio = a11y::contrastRatio(ink.text, ink.background);
            QVERIFY2(ratio >= 4.5,
                qPrintable(QString(u"%1: %2 on %3, %4:1"_s)
                               .arg(c->objectName(), ink.text.name(), ink.background.name())
                               .arg(ratio)));
        }
        d->hide();
    }
    QApplication::setPalette(before);
}

void AccessTest::largeDesktopFontClipsNothing()
{
    // Catches the reward's captions cut in their group, and the game's button row pushed
    // out of the window by a menu bar grown with a 16 pt desktop font.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(16);
    QApplication::setFont(large);
    ws->addPictures(ws->zasoby(), {u"kot.jpg"_s}, true);
    game = std::make_unique<Game>(false);
    TFOperacje* w = FOperacje;
    w->setScreenSizeForFitting(QSize(1024, 768));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect board = w->centralWidget()->rect();
    for (QWidget* b : QList<QWidget*> {w->form().BitBtnDalej, w->form().BMieszaj, w->form().BGraj,
             w->form().BPodpowiedz, w->form().BPomin, w->form().BShiftLeft})
        QVERIFY2(board.contains(b->geometry()),
            qPrintable(QString(u"%1 bottom %2 > %3"_s)
                           .arg(b->objectName())
                           .arg(b->geometry().bottom())
                           .arg(board.bottom())));
    TFParametry* s = FParametry;
    s->show();
    const QRect inside = s->GroupBox6->contentsRect();
    QRect taken;
    for (QRadioButton* rb : {s->RBOkrzyk, s->RBOklaski, s->RBNoAward}) {
        QVERIFY2(rb->height() >= rb->sizeHint().height() && rb->width() >= rb->sizeHint().width(),
            qPrintable(rb->objectName()));
        QVERIFY2(inside.contains(rb->geometry()),
            qPrintable(QString(u"%1 %2,%3 %4x%5 in %6,%7 %8x%9"_s)
                           .arg(rb->objectName())
                           .arg(rb->x())
                           .arg(rb->y())
                           .arg(rb->width())
                           .arg(rb->height())
                           .arg(inside.x())
                           .arg(inside.y())
                           .arg(inside.width())
                           .arg(inside.height())));
        QVERIFY2(!taken.intersects(rb->geometry()), qPrintable(rb->objectName()));
        taken |= rb->geometry();
    }
    s->hide();
    game.reset();
    QApplication::setFont(before);
}

QTEST_MAIN(AccessTest)
#include "test_access.moc"
