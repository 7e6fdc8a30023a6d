// Children's profiles through the real windows on the offscreen platform: a computer with
// no profile touches nothing, the "Dzieci" window adds, renames and removes, the game starts
// on "Kto gra?" once a child exists, a child's settings are theirs, and every try of a child
// is recorded while the guest's are not.

#include "children/child_session.h"
#include "children/children_window.h"
#include "children/drawings.h"
#include "children/who_plays.h"
#include "game/u_operacje.h"
#include "record/child_rules.h"
#include "record/record_store.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;
using namespace record;

namespace {

QLabel* tileOfLetter(int i)
{
    return FOperacje->tileLabel(Shared.TileOfLetter[i]);
}

QImage colourPhoto(QColor colour)
{
    QImage img(60, 40, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Every file under a folder, however deep.
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(it.next());
    return out;
}

} // namespace

class ChildrenTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void computerWithNoProfileTouchesNothing();
    void childrenWindowAddsRenamesAndRemoves();
    void gameStartsOnTheChooser();
    void everyTryOfAChildIsRecorded();
    void childSettingsAreTheChilds();
    void unusableStoreMeansTheGuestToldOnce();
    void secondCopyPlaysAsTheGuest();

private:
    children::ChildSession& session() { return *children::ChildSession::instance(); }
    // Fills the store before the game starts, as an earlier run of the game would have.
    QList<qint64> makeChildren(const QStringList& names);
    void startGame(QSize screen = QSize(1920, 1080));
    void solve();

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
    SettableClock m_clock {1'700'000'000'000};
};

void ChildrenTest::init()
{
    // The user's data folder is a fresh temporary one for each test.
    m_data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    ws = std::make_unique<Workspace>();
    ws->addEffects();
    ws->addPictures(ws->zasoby(),
        {u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s, u"osa.jpg"_s, u"lis.jpg"_s, u"ul.jpg"_s,
            u"sok.jpg"_s, u"wąż.jpg"_s},
        true);
}

void ChildrenTest::cleanup()
{
    game.reset();
    ws.reset();
    m_data.reset();
}

QList<qint64> ChildrenTest::makeChildren(const QStringList& names)
{
    auto store = RecordStore::open(RecordStore::defaultPath(), m_clock);
    if (!store)
        return {};
    QList<qint64> ids;
    int hue = 0;
    for (const QString& n : names)
        ids.append(*store->addChild(n, colourPhoto(QColor::fromHsv((hue += 40) % 360, 200, 200))));
    return ids;
}

void ChildrenTest::startGame(QSize screen)
{
    game = std::make_unique<Game>(false);
    game->window()->setScreenSizeForFitting(screen);
    game->window()->show();
    game->window()->Random.seed(42);
    game->window()->choosePictureAhead();
    FOperacje->TimerOpozniacz->stop();
    QCoreApplication::processEvents();
}

void ChildrenTest::solve()
{
    for (int i = 1; i <= FOperacje->LetterCount; ++i)
        FOperacje->placeOnBand(tileOfLetter(i));
}

void ChildrenTest::computerWithNoProfileTouchesNothing()
{
    startGame();
    QVERIFY(!session().store());
    QVERIFY(!session().chooser());
    QVERIFY(!FOperacje->form().MainMenu1->cornerWidget(Qt::TopRightCorner));
    // No report of a record that does not exist: the menu is the guest's own.
    QVERIFY(!session().reportCommand()->isVisible());
    // The guest plays: a solved word, a skip, the hints.
    solve();
    FOperacje->BitBtnDalejClick();
    FOperacje->BGrajClick();
    FOperacje->BPodpowiedzClick();
    FOperacje->BitBtnDalejClick();
    // The children's window opened and closed without a child added creates nothing.
    {
        children::TFDzieci window(session(), FOperacje);
        window.EImie->setText(QStringLiteral("Ola"));
        window.BZamknij->click();
    }
    session().childrenChanged();
    FParametry->BOKClick();
    game.reset();
    QCOMPARE(filesUnder(m_data->path()), QStringList());
}

void ChildrenTest::childrenWindowAddsRenamesAndRemoves()
{
    startGame();
    QVERIFY(FOperacje->form().MainMenu1->actions().contains(session().childrenCommand()));
    QCOMPARE(session().childrenCommand()->text(), QStringLiteral("Dzieci"));
    // Beside "Warsztat".
    const QList<QAction*> menu = FOperacje->form().MainMenu1->actions();
    QCOMPARE(
        menu.indexOf(session().childrenCommand()), menu.indexOf(FOperacje->form().Warsztat) + 1);

    children::TFDzieci window(session(), FOperacje);
    QVERIFY(children::drawings().size() >= 12);
    QCOMPARE(window.LWRysunki->count(), children::drawings().size());
    for (const children::Drawing& d : children::drawings())
        QVERIFY2(!children::drawingImage(d).isNull(), qPrintable(d.resource));
    // Every control a person reaches has a Polish name.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&window))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

    // A name needs a picture; a name too long is refused as it is typed.
    window.EImie->setText(QString(31, u'a'));
    QVERIFY(window.LPowod->text().contains(QStringLiteral("30")));
    window.EImie->setText(QString::fromUtf8("Zuzia"));
    QVERIFY(!window.BDodaj->isEnabled());
    // A file that is no picture is refused with a message; a drawing is taken.
    const QString text = ws->path(QStringLiteral("list.jpg"));
    {
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nie obrazek");
    }
    game->sys.fileAnswer = text;
    window.BZdjecie->click();
    QCOMPARE(game->sys.errors.size(), 1);
    QVERIFY(game->sys.errors.first().contains(QStringLiteral("list.jpg")));
    QVERIFY(!window.BDodaj->isEnabled());
    // The store does not exist until the first child is added.
    QCOMPARE(filesUnder(m_data->path()), QStringList());
    window.LWRysunki->setCurrentRow(2);
    QVERIFY(!window.chosenPicture().isNull());
    QVERIFY(window.BDodaj->isEnabled());
    window.BDodaj->click();
    QVERIFY(session().store());
    QVERIFY(QFileInfo(RecordStore::defaultPath()).isFile());
    QCOMPARE(window.LWDzieci->count(), 1);
    QCOMPARE(session().store()->children().first().name, QStringLiteral("Zuzia"));

    // A photo from a file, scaled to what the chooser shows.
    const QString photo = ws->path(QStringLiteral("zdjecie.jpg"));
    fixtures::writeJpeg(photo, QSize(2000, 1500), Qt::green);
    game->sys.fileAnswer = photo;
    window.BZdjecie->click();
    window.EImie->setText(QString::fromUtf8("Staś"));
    window.BDodaj->click();
    QCOMPARE(window.LWDzieci->count(), 2);
    const Child stas = session().store()->children().last();
    QCOMPARE(stas.photo.size(), QSize(kPhotoSide, 192));

    // Renaming the selected child.
    window.selectChild(stas.id);
    QCOMPARE(window.EImie->text(), QString::fromUtf8("Staś"));
    window.EImie->setText(QString::fromUtf8("Stanisław"));
    window.BZmienImie->click();
    QCOMPARE(session().store()->child(stas.id)->name, QString::fromUtf8("Stanisław"));

    // Removal asks first; "Nie" keeps the child.
    game->sys.yesNoAnswer = false;
    window.selectChild(stas.id);
    window.BUsun->click();
    QCOMPARE(game->sys.questions.size(), 1);
    QVERIFY(game->sys.questions.first().contains(QString::fromUtf8("Stanisław")));
    QCOMPARE(session().store()->childCount(), 2);
    game->sys.yesNoAnswer = true;
    window.BUsun->click();
    QCOMPARE(session().store()->childCount(), 1);
    QCOMPARE(window.LWDzieci->count(), 1);
    // With the last child gone, the computer is one with no profile again: no file left.
    window.selectChild(session().store()->children().first().id);
    window.BUsun->click();
    QVERIFY(!session().store());
    QCOMPARE(window.LWDzieci->count(), 0);
    QCOMPARE(filesUnder(m_data->path()), QStringList());
}

void ChildrenTest::gameStartsOnTheChooser()
{
    QStringList names;
    for (int i = 1; i <= 30; ++i)
        names.append(QStringLiteral("Dziecko %1").arg(i));
    const QList<qint64> ids = makeChildren(names);
    QCOMPARE(ids.size(), 30);
    startGame(QSize(800, 600));
    children::WhoPlays* chooser = session().chooser();
    QVERIFY(chooser);
    QVERIFY(chooser->isVisible());
    // The adults' report, beside the children's window.
    QVERIFY(session().reportCommand()->isVisible());
    QCOMPARE(session().reportCommand()->text(), QStringLiteral("Postępy"));
    const QList<QAction*> menu = FOperacje->form().MainMenu1->actions();
    QCOMPARE(
        menu.indexOf(session().reportCommand()), menu.indexOf(session().childrenCommand()) + 1);
    const QList<QToolButton*> buttons = chooser->buttons();
    QCOMPARE(buttons.size(), 31);
    QCOMPARE(buttons.last(), chooser->guestButton());
    QCOMPARE(buttons[4]->text(), QStringLiteral("Dziecko 5"));
    QCOMPARE(buttons[4]->accessibleName(), QStringLiteral("Gra Dziecko 5"));
    // Thirty children do not fit a small screen: the rest scroll.
    QVERIFY(chooser->scrollArea()->verticalScrollBar()->maximum() > 0);
    // The chooser covers the game and has the keyboard; letters typed do not reach the tiles.
    QVERIFY(buttons.first()->hasFocus() || QApplication::focusWidget() == buttons.first());
    QTest::keyClick(buttons.first(), Qt::Key_K);
    QVERIFY(FOperacje->bandTiles() == 0);
    QTest::keyClick(buttons.first(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), buttons[1]);

    // One click and the child plays; their picture and name are in the menu bar.
    buttons[29]->click();
    QVERIFY(!chooser->isVisible());
    QCOMPARE(session().childId(), ids[29]);
    QToolButton* badge = session().badge();
    QVERIFY(badge && badge->isVisible());
    QCOMPARE(badge->text(), QStringLiteral("Dziecko 30"));
    QCOMPARE(FOperacje->form().MainMenu1->cornerWidget(Qt::TopRightCorner), badge);
    // A click on it returns to the chooser; the puzzle is ended as unfinished.
    badge->click();
    QVERIFY(chooser->isVisible());
    const QList<TryRecord> tries = session().store()->triesOf(ids[29]);
    QCOMPARE(tries.size(), 1);
    QCOMPARE(tries.first().end, std::optional(TryEnd::ChildChanged));
    // A puzzle dealt beneath the chooser (the workshop closed, say) is nobody's try.
    FOperacje->BitBtnDalejClick();
    QCOMPARE(session().store()->tryCount(), 1);
    // The guest's button: the guest plays, nothing recorded.
    chooser->guestButton()->click();
    QVERIFY(session().isGuest());
    QCOMPARE(badge->text(), QStringLiteral("Gość"));
    solve();
    FOperacje->BitBtnDalejClick();
    QCOMPARE(session().store()->tryCount(), 1);
}

void ChildrenTest::everyTryOfAChildIsRecorded()
{
    const QList<qint64> ids = makeChildren({QStringLiteral("Ola"), QStringLiteral("Jaś")});
    startGame();
    session().chooser()->buttons()[0]->click();
    RecordStore* store = session().store();
    QCOMPARE(store->triesOf(ids[0]).size(), 1);
    const QByteArray word = FOperacje->currentWord();
    QCOMPARE(store->triesOf(ids[0]).first().puzzle.word, QString::fromUtf8(word));
    QCOMPARE(store->triesOf(ids[0]).first().puzzle.folder, FParametry->catalogue().directory());

    // A wrong full band (the letters reversed), the hints, then the right band.
    for (int i = FOperacje->LetterCount; i >= 1; --i)
        FOperacje->placeOnBand(tileOfLetter(i));
    FOperacje->BGrajClick();
    FOperacje->BPodpowiedzClick();
    for (int i = 1; i <= FOperacje->LetterCount; ++i)
        FOperacje->sendHome(tileOfLetter(i));
    solve();
    FOperacje->BitBtnDalejClick();
    // A skipped puzzle, then one left for the next picture, then the game closes.
    FOperacje->BPominClick();
    FOperacje->BitBtnDalejClick();
    game.reset();

    auto reopened = RecordStore::open(RecordStore::defaultPath(), m_clock);
    QVERIFY(reopened);
    const QList<TryRecord> tries = reopened->triesOf(ids[0]);
    QCOMPARE(tries.size(), 4);
    const TryRecord& first = tries[0];
    QCOMPARE(first.end, std::optional(TryEnd::Solved));
    QCOMPARE(first.rightAtFirstFullBand, std::optional(false));
    QCOMPARE(first.wrongBands.size(), 1);
    QString reversed = QString::fromUtf8(word);
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(first.wrongBands.first().read, reversed);
    QCOMPARE(first.hints.size(), 2);
    QCOMPARE(first.hints[0].kind, Hint::WordSaid);
    QCOMPARE(first.hints[1].kind, Hint::WordShown);
    // Each letter laid wrong, sent home and laid right.
    QCOMPARE(first.tilesMoved, 3 * int(QString::fromUtf8(word).size()));
    QCOMPARE(tries[1].end, std::optional(TryEnd::Skipped));
    QCOMPARE(tries[2].end, std::optional(TryEnd::NextPicture));
    QCOMPARE(tries[3].end, std::optional(TryEnd::Closed));
    QVERIFY(reopened->triesOf(ids[1]).isEmpty());
    QVERIFY(reopened->integrityOk());
}

void ChildrenTest::childSettingsAreTheChilds()
{
    const QList<qint64> ids = makeChildren({QStringLiteral("Ola"), QStringLiteral("Jaś")});
    const QString own = ws->path(QStringLiteral("Oli"));
    ws->addPictures(own, {u"ryba.jpg"_s, u"rak.jpg"_s});
    startGame();
    session().chooser()->buttons()[0]->click();
    // Ola's settings: syllables, repeats allowed, small letters, her own folder.
    FParametry->RBSylaby->setChecked(true);
    FParametry->CBNoRepeat->setChecked(false);
    FParametry->RBSmall->setChecked(true);
    FParametry->DEKatalog->setText(own);
    FParametry->BOKClick();
    const QFont olaFont = FParametry->tileFont();

    // Jaś is new: the defaults.
    session().showChooser();
    session().chooser()->buttons()[1]->click();
    QVERIFY(FParametry->RBLitera->isChecked());
    QVERIFY(FParametry->CBNoRepeat->isChecked());
    QVERIFY(FParametry->RBBig->isChecked());
    QVERIFY(FParametry->catalogue().directory() != own);

    // Ola again: hers.
    session().showChooser();
    session().chooser()->buttons()[0]->click();
    QVERIFY(FParametry->RBSylaby->isChecked());
    QVERIFY(!FParametry->CBNoRepeat->isChecked());
    QVERIFY(FParametry->RBSmall->isChecked());
    QCOMPARE(FParametry->tileFont().pointSize(), olaFont.pointSize());
    QCOMPARE(FParametry->catalogue().directory(), own);
    QCOMPARE(session().store()->triesOf(ids[0]).last().puzzle.folder, own);

    // Her folder gone: the default folder, and the adult is told.
    QVERIFY(QDir(own).removeRecursively());
    game->sys.messages.clear();
    session().showChooser();
    session().chooser()->buttons()[0]->click();
    QCOMPARE(game->sys.messages.size(), 1);
    QVERIFY(game->sys.messages.first().text.contains(QStringLiteral("Ola")));
    QVERIFY(game->sys.messages.first().text.contains(QStringLiteral("nie istnieje")));
    QVERIFY(FParametry->catalogue().directory() != own);
    QVERIFY(FParametry->catalogue().count() > 0);
    QVERIFY(FParametry->RBSylaby->isChecked()); // the rest of her settings stay

    // The own folder the workshop makes is hers without a press of OK.
    const QString made = ws->path(QStringLiteral("Moje"));
    ws->addPictures(made, {u"ryba.jpg"_s, u"rak.jpg"_s});
    FParametry->usePictureFolder(made);
    session().showChooser();
    session().chooser()->buttons()[1]->click();
    session().showChooser();
    session().chooser()->buttons()[0]->click();
    QCOMPARE(FParametry->catalogue().directory(), made);

    // The guest plays from the defaults.
    session().showChooser();
    session().chooser()->guestButton()->click();
    QVERIFY(FParametry->RBLitera->isChecked());
    QVERIFY(FParametry->CBNoRepeat->isChecked());
}

void ChildrenTest::unusableStoreMeansTheGuestToldOnce()
{
    QDir().mkpath(QFileInfo(RecordStore::defaultPath()).absolutePath());
    const QByteArray garbage = QByteArray("zeszyt w kratkę\n").repeated(300);
    {
        QFile f(RecordStore::defaultPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    startGame();
    QCOMPARE(game->sys.messages.size(), 1);
    QVERIFY(game->sys.messages.first().text.contains(QStringLiteral("gość")));
    QVERIFY(!session().store());
    QVERIFY(!session().chooser() || session().chooser()->isHidden());
    // The guest plays on, and is not told again.
    solve();
    FOperacje->BitBtnDalejClick();
    QCOMPARE(game->sys.messages.size(), 1);
    game.reset();
    QFile f(RecordStore::defaultPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), garbage);
}

void ChildrenTest::secondCopyPlaysAsTheGuest()
{
    const QList<qint64> ids = makeChildren({QStringLiteral("Ola")});
    // Another copy of the game holds the store.
    auto first = RecordStore::open(RecordStore::defaultPath(), m_clock);
    QVERIFY(first);
    startGame();
    QCOMPARE(game->sys.messages.size(), 1);
    QVERIFY(game->sys.messages.first().text.contains(QStringLiteral("już uruchomiona")));
    QVERIFY(!session().store());
    QVERIFY(!session().chooser());
    solve();
    FOperacje->BitBtnDalejClick();
    game.reset();
    // The first copy's record is untouched and it goes on writing.
    QCOMPARE(first->childCount(), 1);
    QVERIFY(first->triesOf(ids[0]).isEmpty());
    QVERIFY(first->beginTry(ids[0], {QStringLiteral("kot"), {}, {}, 0}));
}

QTEST_MAIN(ChildrenTest)
#include "test_children.moc"
