// Faults while the game runs: the picture folder taken away, renamed or emptied, a
// picture swapped for something that is not one between listing and loading, the
// settings window open when its folder vanishes. The game must neither crash nor hang,
// tell the parent in Polish when nothing is left, and go on with what it can.

#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "tests/support/fixtures.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using fixtures::Game;
using fixtures::Workspace;

namespace {

enum class Swap { Fifo, Folder, Huge };

} // namespace
Q_DECLARE_METATYPE(Swap)

class FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderVanishes_data();
    void folderVanishes();
    void picturesTakenOutLeaveTheRest_data();
    void picturesTakenOutLeaveTheRest();
    void pictureSwappedBeforeLoading_data();
    void pictureSwappedBeforeLoading();
    void settingsOpenWhenTheFolderVanishes();

private:
    void start(const QStringList& pictures, bool noRepeat = false);
    // The one message the parent got about the folder; fails the test when there is none.
    void expectFolderMessage();
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void FaultsTest::init()
{
    ws = std::make_unique<Workspace>();
    ws->addEffects();
}

void FaultsTest::cleanup()
{
    game.reset();
    ws.reset();
}

void FaultsTest::start(const QStringList& pictures, bool noRepeat)
{
    ws->addPictures(ws->zasoby(), pictures, true);
    game = std::make_unique<Game>(false);
    FParametry->CBNoRepeat->setChecked(noRepeat);
    game->window()->show();
    game->window()->Random.seed(7);
    // The next picture was drawn as the first was dealt, before the seed: draw it again
    // from the seeded generator, so that the whole game follows the seed.
    game->window()->choosePictureAhead();
    QVERIFY(!FOperacje->currentWord().isEmpty());
    game->sys.sounds.clear();
}

void FaultsTest::expectFolderMessage()
{
    QCOMPARE(game->sys.messages.size(), 1);
    const RecordedMessage& m = game->sys.messages[0];
    QCOMPARE(m.caption, QString(u"Klockomania"_s));
    QCOMPARE(m.icon, platform::MessageIcon::Warning);
    QCOMPARE(m.text,
        QString(u"Katalog z obrazkami zniknął albo nie ma w nim już obrazków JPG:\r\n\r\n"_s)
            + ws->zasoby() + QString(u"\r\n\r\nWybierz inny katalog w Ustawieniach."_s));
}

void FaultsTest::folderVanishes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("removed") << "removed";
    QTest::newRow("renamed") << "renamed";
    QTest::newRow("emptied") << "emptied";
}

void FaultsTest::folderVanishes()
{
    QFETCH(QString, how);
    start({u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s});
    if (how == u"removed"_s) {
        QVERIFY(QDir(ws->zasoby()).removeRecursively());
    } else if (how == u"renamed"_s) {
        QVERIFY(QDir().rename(ws->zasoby(), ws->path(u"Zasoby-stare"_s)));
    } else {
        for (const QString& f : QDir(ws->zasoby()).entryList(QDir::Files))
            QVERIFY(QFile::remove(ws->zasoby() + u"/"_s + f));
    }
    // The next picture: a clear message, no puzzle, and the game still running.
    FOperacje->BitBtnDalejClick();
    expectFolderMessage();
    QVERIFY(game->sys.exits.isEmpty());
    QCOMPARE(FOperacje->LetterCount, 0);
    QVERIFY(FOperacje->currentWord().isEmpty());
    QCOMPARE(FOperacje->VisibleTiles(), rules::TileSet(0));
    QVERIFY(!FOperacje->form().BitBtnDalej->isEnabled());
    // The hints and tile commands have nothing to work on and do nothing.
    FOperacje->BMieszajClick();
    FOperacje->BShiftLeftClick();
    FOperacje->BPodpowiedzClick();
    FOperacje->BGrajClick();
    QCOMPARE(FOperacje->VisibleTiles(), rules::TileSet(0));
    // A folder chosen in the settings brings the game back.
    ws->addPictures(ws->path(u"nowe"_s), {u"sowa.jpg"_s}, true);
    FParametry->DEKatalog->setText(ws->path(u"nowe"_s));
    FParametry->BOKClick();
    QCOMPARE(FOperacje->currentWord(), QByteArray("sowa"));
    QCOMPARE(FOperacje->LetterCount, 4);
    QCOMPARE(game->sys.messages.size(), 1);
}

void FaultsTest::picturesTakenOutLeaveTheRest_data()
{
    QTest::addColumn<bool>("noRepeat");
    QTest::newRow("repeat") << false;
    QTest::newRow("no repeat") << true;
}

void FaultsTest::picturesTakenOutLeaveTheRest()
{
    QFETCH(bool, noRepeat);
    start({u"kot.jpg"_s, u"dom.jpg"_s, u"las.jpg"_s}, noRepeat);
    for (const QString& gone : {u"kot"_s, u"dom"_s}) {
        QVERIFY(QFile::remove(ws->zasoby() + u"/"_s + gone + u".jpg"_s));
        QVERIFY(QFile::remove(ws->zasoby() + u"/"_s + gone + u".wav"_s));
    }
    // The one left is played; in repeat mode again and again, in no-repeat mode once,
    // and then the game ends as it does after the last picture.
    for (int k = 0; k < (noRepeat ? 1 : 4); ++k) {
        FOperacje->BitBtnDalejClick();
        QCOMPARE(FOperacje->currentWord(), QByteArray("las"));
        QCOMPARE(qPopulationCount(FOperacje->VisibleTiles()), 3u);
        QTRY_VERIFY(!FOperacje->form().Image1->loading()); // decoded on the worker
        QCOMPARE(FOperacje->form().Image1->pictureSize(), QSize(40, 30));
    }
    QVERIFY(game->sys.messages.isEmpty());
    QVERIFY(game->sys.exits.isEmpty());
    if (noRepeat) {
        FOperacje->BitBtnDalejClick();
        QCOMPARE(game->sys.exits, QList<int> {0});
        QCOMPARE(game->sys.messages.size(), 1);
        QVERIFY(game->sys.messages[0].text.startsWith(u"Wszystkie obrazki zostaly wyswietlone."_s));
    }
}

void FaultsTest::pictureSwappedBeforeLoading_data()
{
    QTest::addColumn<Swap>("swap");
    QTest::newRow("fifo") << Swap::Fifo;
    QTest::newRow("folder") << Swap::Folder;
    QTest::newRow("2 GB file") << Swap::Huge;
}

void FaultsTest::pictureSwappedBeforeLoading()
{
    QFETCH(Swap, swap);
    // Two pictures: in repeat mode the next one is always the other.
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    if (FOperacje->currentWord() != "kot")
        FOperacje->BitBtnDalejClick();
    QCOMPARE(FOperacje->currentWord(), QByteArray("kot"));
    QTRY_VERIFY(!FOperacje->form().Image1->loading()); // decoded on the worker
    const QImage before = FOperacje->form().Image1->shownImage();
    QVERIFY(!before.isNull());
    FOperacje->TimerOpozniaczTimer(); // this puzzle's word, said after the delay
    game->sys.sounds.clear();

    // Listed as a picture, then swapped: the picture and its recording alike. Opening a
    // FIFO would block for ever, so a hang here fails the test by its time limit.
    for (const QString& ext : {u".jpg"_s, u".wav"_s}) {
        const QString path = ws->zasoby() + u"/dom"_s + ext;
        QVERIFY(QFile::remove(path));
        const QByteArray native = QFile::encodeName(path);
        switch (swap) {
        case Swap::Fifo:
            QCOMPARE(::mkfifo(native.constData(), 0644), 0);
            break;
        case Swap::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case Swap::Huge: {
            // Sparse: 2 GB long, a few bytes on disk, a JPEG start in front.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\xFF\xD8\xFF\xE0", 4);
            QVERIFY(f.resize(qint64(2) << 30));
            break;
        }
        }
    }
    FOperacje->BitBtnDalejClick();
    if (FOperacje->TimerOpozniacz->isActive())
        FOperacje->TimerOpozniaczTimer(); // the word's recording, due after the delay
    // The puzzle is dealt on the old picture, and no sound is heard.
    QCOMPARE(FOperacje->currentWord(), QByteArray("dom"));
    QCOMPARE(qPopulationCount(FOperacje->VisibleTiles()), 3u);
    QTRY_VERIFY(!FOperacje->form().Image1->loading());
    QCOMPARE(FOperacje->form().Image1->shownImage(), before);
    QVERIFY(game->sys.sounds.isEmpty());
    QVERIFY(game->sys.messages.isEmpty());
    // And the game goes on.
    FOperacje->BitBtnDalejClick();
    QCOMPARE(FOperacje->currentWord(), QByteArray("kot"));
    QVERIFY(game->sys.exits.isEmpty());
}

void FaultsTest::settingsOpenWhenTheFolderVanishes()
{
    start({u"kot.jpg"_s, u"dom.jpg"_s});
    FParametry->show(); // as the menu opens it, without its modal loop
    QCOMPARE(FParametry->ListBox1->count(), 2);
    QVERIFY(QDir(ws->zasoby()).removeRecursively());

    // The window's controls still work on what they hold, and OK closes it.
    FParametry->CBPodpStale->setChecked(!FParametry->CBPodpStale->isChecked());
    FParametry->CBPodpStale->setChecked(!FParametry->CBPodpStale->isChecked());
    FParametry->BPlusClick();
    FParametry->RBOklaskiMouseUp();
    QVERIFY(FParametry->BOK->isEnabled());
    FParametry->BOKClick();
    QVERIFY(!FParametry->isVisible());
    QVERIFY(game->sys.messages.isEmpty());
    // The next picture tells the parent.
    FOperacje->BitBtnDalejClick();
    expectFolderMessage();
    QCOMPARE(FOperacje->LetterCount, 0);

    // Opened again, it shows the folder as it is now and refuses OK until a folder with
    // pictures is chosen; the game then goes on from it.
    FParametry->show();
    FParametry->DEKatalog->setText(ws->path(u"nie-ma"_s));
    QCOMPARE(game->sys.errors,
        QStringList {u"Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !"_s});
    QVERIFY(!FParametry->BOK->isEnabled());
    ws->addPictures(ws->path(u"nowe"_s), {u"sowa.jpg"_s}, true);
    FParametry->DEKatalog->setText(ws->path(u"nowe"_s));
    QVERIFY(FParametry->BOK->isEnabled());
    FParametry->BOKClick();
    QCOMPARE(FOperacje->currentWord(), QByteArray("sowa"));
    QCOMPARE(game->sys.messages.size(), 1);
    QVERIFY(game->sys.exits.isEmpty());
}

QTEST_MAIN(FaultsTest)
#include "test_faults.moc"
