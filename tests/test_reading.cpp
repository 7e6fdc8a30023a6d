// The reading helps played through the windows: letter sounds on pick-up, tap to place,
// letter case, and tiles of digraphs or syllables, each off until a parent switches it on.

#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "sound/syllable_sounds.h"
#include "tests/support/fixtures.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using fixtures::drag;
using fixtures::Game;
using fixtures::sendMouse;
using fixtures::Workspace;

namespace {

// Press and release on the tile, the cursor `wobble` pixels apart.
void click(QLabel* tile, int wobble = 0)
{
    const QPoint at = tile->mapToGlobal(QPoint(10, 10));
    sendMouse(tile, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    if (wobble) {
        sendMouse(tile, QEvent::MouseMove, at + QPoint(wobble, 0), Qt::NoButton, Qt::LeftButton);
        sendMouse(
            tile, QEvent::MouseButtonRelease, at + QPoint(wobble, 0), Qt::LeftButton, Qt::NoButton);
    } else {
        sendMouse(tile, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
}

QLabel* tileOf(int i)
{
    return FOperacje->tileLabel(Shared.TileOfLetter[i]);
}

// The tiles' captions in dealing order, blanks dropped.
QStringList dealt()
{
    QStringList captions;
    for (int i = 1; i <= FOperacje->tileCount(); ++i)
        captions << tileOf(i)->text().trimmed();
    return captions;
}

// A letter typed on the keyboard, with a button focused.
void type(const QString& text)
{
    QWidget* target = FOperacje->form().BShiftLeft;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}
// Lays the tiles on the band in dealing order, each right of the one before.
void solveByDragging()
{
    int x = 40;
    for (int i = 1; i <= FOperacje->tileCount(); ++i) {
        drag(tileOf(i), QPoint(x, 470));
        x += tileOf(i)->width() + 8;
    }
}

// OK in the settings window as a parent presses it: the window open, the folder as it was.
void ok()
{
    FParametry->show();
    FParametry->BOK->click();
}

} // namespace

class ReadingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void helpsAreOffByDefault();
    void tilesFollowTheChosenUnitsAndCase_data();
    void tilesFollowTheChosenUnitsAndCase();
    void splitWordsComeFromTheFolder();
    void okDealsAgainOnlyWhenTheTilesChange();
    void tapSendsTilesToTheBandAndHome();
    void aDragIsNoTap();
    void pickedUpTileSaysItsSound();
    void placedTileIsHeardWithoutTheClick();
    void wrongSoundWaitsForTheLetterSound();
    void installedLetterSoundsWhereTheFolderHasNone();
    void syllableTileSaysItsSyllable_data();
    void syllableTileSaysItsSyllable();
    void syllableTilesNeverLieOnEachOther();
    void typedLetterSendsTheTileItBegins();
    void typedSyllablesTakeTheShortestFirst();
    void plainLetterTypesTheMarkedOne_data();
    void plainLetterTypesTheMarkedOne();

private:
    void start(const QStringList& pictures, const QString& folder = QString());
    std::unique_ptr<Workspace> ws;
    std::unique_ptr<Game> game;
};

void ReadingTest::init()
{
    ws = std::make_unique<Workspace>();
    ws->addEffects();
    // The player copies every sound to one fixed name in TEMP; other test programs running
    // at the same time must not race this one for it.
    QDir().mkpath(ws->path(u"temp"_s));
    qputenv("TEMP", QFile::encodeName(ws->path(u"temp"_s)));
}

void ReadingTest::cleanup()
{
    game.reset();
    ws.reset();
    qunsetenv("TEMP");
}

void ReadingTest::start(const QStringList& pictures, const QString& folder)
{
    ws->addPictures(folder.isEmpty() ? ws->zasoby() : folder, pictures, true);
    game = std::make_unique<Game>(false);
    if (!folder.isEmpty())
        FParametry->DEKatalog->setText(folder);
    FParametry->CBNoRepeat->setChecked(false);
    FParametry->CBBeep->setChecked(false); // only the sounds under test are recorded
    game->window()->show();
    FOperacje->TimerOpozniacz->stop();
    game->window()->Random.seed(7);
    FOperacje->BMieszajClick();
    game->sys.sounds.clear();
}

// Catches a help that is on from the start or is not put back by the defaults button,
// and controls a screen reader cannot name.
void ReadingTest::helpsAreOffByDefault()
{
    start({u"szafa.jpg"_s});
    TFParametry* s = FParametry;
    const auto check = [s] {
        QVERIFY(!s->letterSounds());
        QVERIFY(!s->tapToPlace());
        QCOMPARE(s->letterCase(), rules::LetterCase::AsWritten);
        QCOMPARE(s->tileUnits(), rules::TileUnits::Letters);
    };
    check();
    QCOMPARE(dealt(), (QStringList {u"s"_s, u"z"_s, u"a"_s, u"f"_s, u"a"_s}));
    s->CBGloski->setChecked(true);
    s->CBKlik->setChecked(true);
    s->RBWielkie->setChecked(true);
    s->RBSylaby->setChecked(true);
    s->BDomyslne->click();
    check();
    for (QWidget* w : s->GBCzytanie->findChildren<QWidget*>())
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    QCOMPARE(s->GBCzytanie->title(), QStringLiteral("Pomoc w czytaniu"));
}

void ReadingTest::tilesFollowTheChosenUnitsAndCase_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("units"); // the radio button
    QTest::addColumn<QString>("letterCase");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QString>("word");
    QTest::newRow("capitals") << "żaba.jpg"
                              << "RBLitera" << u"RBWielkie"_s
                              << QStringList {u"Ż"_s, u"A"_s, u"B"_s, u"A"_s} << u"ŻABA"_s;
    QTest::newRow("small") << "Żółw.jpg"
                           << "RBLitera" << u"RBMale"_s
                           << QStringList {u"ż"_s, u"ó"_s, u"ł"_s, u"w"_s} << u"żółw"_s;
    QTest::newRow("digraphs") << "szafa.jpg"
                              << "RBDwuznaki" << u"RBJakWNazwie"_s
                              << QStringList {u"sz"_s, u"a"_s, u"f"_s, u"a"_s} << u"szafa"_s;
    QTest::newRow("digraphs in capitals")
        << "dżem.jpg"
        << "RBDwuznaki" << u"RBWielkie"_s << QStringList {u"DŻ"_s, u"E"_s, u"M"_s} << u"DŻEM"_s;
    QTest::newRow("syllables") << "samochód.jpg"
                               << "RBSylaby" << u"RBJakWNazwie"_s
                               << QStringList {u"sa"_s, u"mo"_s, u"chód"_s} << u"samochód"_s;
    QTest::newRow("one syllable") << "kot.jpg"
                                  << "RBSylaby" << u"RBJakWNazwie"_s
                                  << QStringList {u"k"_s, u"o"_s, u"t"_s} << u"kot"_s;
}

// Catches tiles that ignore the options, a band read in another case than the word, and
// a count of tiles taken from the letters (the band would never be complete).
void ReadingTest::tilesFollowTheChosenUnitsAndCase()
{
    QFETCH(QString, picture);
    QFETCH(QString, units);
    QFETCH(QString, letterCase);
    QFETCH(QStringList, tiles);
    QFETCH(QString, word);
    start({picture});
    FParametry->findChild<QRadioButton*>(units)->setChecked(true);
    FParametry->findChild<QRadioButton*>(letterCase)->setChecked(true);
    ok();
    QCOMPARE(dealt(), tiles);
    QCOMPARE(FOperacje->tileCount(), tiles.size());
    QCOMPARE(qPopulationCount(FOperacje->VisibleTiles()), uint(tiles.size()));
    FParametry->CBPodpStale->setChecked(false);
    FParametry->CBPodpStale->setChecked(true);
    QCOMPARE(FOperacje->form().LPodp->text(), word);
    solveByDragging();
    QCOMPARE(QString::fromUtf8(Shared.ArrangedWord), word);
    QVERIFY(FOperacje->form().BitBtnDalej->isEnabled());
    QVERIFY(FOperacje->TimerOrderOk->isActive());
    FOperacje->TimerOrderOkTimer(); // the reward's wait, ended at once
    QCOMPARE(FOperacje->form().Label1->text(), word);
}

// Catches an exceptions file that is not read with the folder, or read as a picture.
void ReadingTest::splitWordsComeFromTheFolder()
{
    QFile list(ws->zasoby() + u"/podzialy.txt"_s);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("# nasze podziały\nod|zież\n\xff|\xfe\n");
    list.close();
    start({u"odzież.jpg"_s});
    QCOMPARE(FParametry->catalogue().count(), 1);
    FParametry->RBDwuznaki->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"o"_s, u"d"_s, u"z"_s, u"i"_s, u"e"_s, u"ż"_s}));
    FParametry->RBSylaby->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"od"_s, u"zież"_s}));
}

// Catches OK dealing afresh when nothing about the tiles changed (the child's band would
// be swept away), and keeping stale tiles when it did.
void ReadingTest::okDealsAgainOnlyWhenTheTilesChange()
{
    start({u"szafa.jpg"_s});
    drag(tileOf(1), QPoint(100, 470));
    const QPoint placed = tileOf(1)->pos();
    FParametry->CBGloski->setChecked(true);
    ok();
    QCOMPARE(tileOf(1)->pos(), placed);
    FParametry->RBDwuznaki->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"sz"_s, u"a"_s, u"f"_s, u"a"_s}));
    QVERIFY(!FOperacje->IsInBand(tileOf(1)));
}

// Catches a tap that does nothing, skips the drop path, lands on a tile already on the
// band (even one still gliding there), or does not bring a band tile back home.
void ReadingTest::tapSendsTilesToTheBandAndHome()
{
    start({u"kot.jpg"_s});
    TFOperacje* w = FOperacje;
    // Off: a click leaves the tile where it lies.
    const QPoint home1 = tileOf(1)->pos();
    click(tileOf(1));
    QCOMPARE(tileOf(1)->pos(), home1);

    FParametry->CBKlik->setChecked(true);
    FParametry->CBBeep->setChecked(true);
    game->sys.sounds.clear();
    click(tileOf(1), 1); // a wobble under the drag distance is still a click
    QVERIFY(game->sys.sounds.isEmpty()); // gliding: not there yet
    fixtures::finishAnimations(w);
    QCOMPARE(game->sys.sounds.size(), 1); // the snap sound of the drop path, on arrival
    QVERIFY(w->IsInBand(tileOf(1)));
    QCOMPARE(tileOf(1)->y(), w->band().middle() - w->TileMidY);
    click(tileOf(1));
    fixtures::finishAnimations(w);
    QCOMPARE(tileOf(1)->pos(), home1);
    QCOMPARE(game->sys.sounds.size(), 1); // off the band: neither a snap nor a judgement
    QVERIFY(!w->IsInBand(tileOf(1)));

    // Three taps in a row, before the first tile has arrived.
    for (int i = 1; i <= 3; ++i)
        click(tileOf(i));
    fixtures::finishAnimations(w);
    QCOMPARE(Shared.ArrangedWord, QByteArray("kot"));
    for (int i = 2; i <= 3; ++i)
        QVERIFY(tileOf(i)->x() >= tileOf(i - 1)->x() + tileOf(i - 1)->width());
    QVERIFY(w->form().BitBtnDalej->isEnabled());
}

// Catches a drag taken for a tap when tap to place is on: the tile stays where it is let go.
void ReadingTest::aDragIsNoTap()
{
    start({u"kot.jpg"_s});
    FParametry->CBKlik->setChecked(true);
    drag(tileOf(2), QPoint(300, 120));
    QTest::qWait(50);
    QCOMPARE(tileOf(2)->pos(), QPoint(300, 120));
    // A right click is no tap either.
    const QPoint before = tileOf(3)->pos();
    const QPoint at = tileOf(3)->mapToGlobal(QPoint(5, 5));
    sendMouse(tileOf(3), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    sendMouse(tileOf(3), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    QTest::qWait(50);
    QCOMPARE(tileOf(3)->pos(), before);
}

// Catches a silent tile, the sound of another letter, a digraph read as its first letter,
// a capital looked up as itself, and a sound when the option is off.
void ReadingTest::pickedUpTileSaysItsSound()
{
    const QString own = ws->path(u"wlasne"_s);
    QDir().mkpath(own + u"/gloski"_s);
    QDir().mkpath(ws->zasoby() + u"/gloski"_s);
    fixtures::writeWav(own + u"/gloski/sz.wav"_s, 800, 101);
    fixtures::writeWav(ws->zasoby() + u"/gloski/a.wav"_s, 800, 102); // the default folder's
    fixtures::writeWav(
        ws->zasoby() + u"/gloski/sz.wav"_s, 800, 103); // not used: the folder's own wins
    start({u"szafa.jpg"_s}, own);
    QCOMPARE(FParametry->catalogue().directory(), own);
    FParametry->RBDwuznaki->setChecked(true);
    FParametry->RBWielkie->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"SZ"_s, u"A"_s, u"F"_s, u"A"_s}));
    game->sys.sounds.clear();

    const auto press = [](QLabel* tile) {
        const QPoint at = tile->mapToGlobal(QPoint(5, 5));
        sendMouse(tile, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(tile, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    press(tileOf(1));
    QCOMPARE(game->sys.sounds.size(), 0); // off

    FParametry->CBGloski->setChecked(true);
    for (int i = 1; i <= 3; ++i)
        press(tileOf(i)); // SZ, A, F: f has no recording anywhere
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(800, 101));
    QCOMPARE(game->sys.sounds[1].content, fixtures::wavBytes(800, 102));
}

// Catches the landing click cutting short the sound of the tile just taken up (by the
// mouse or by a key), a tile without a recording landing without its click, and the
// verdict on the full band lost after the last tile's sound.
void ReadingTest::placedTileIsHeardWithoutTheClick()
{
    QDir().mkpath(ws->zasoby() + u"/gloski"_s);
    fixtures::writeWav(ws->zasoby() + u"/gloski/k.wav"_s, 800, 201);
    fixtures::writeWav(ws->zasoby() + u"/gloski/o.wav"_s, 800, 202);
    start({u"kotek.jpg"_s}); // t and e have no recording
    FParametry->CBGloski->setChecked(true);
    FParametry->CBBeep->setChecked(true);
    const QByteArray k = fixtures::wavBytes(800, 201), o = fixtures::wavBytes(800, 202);
    const QByteArray snap = fixtures::wavBytes(800, 1500);
    const auto heard = [this] {
        QList<QByteArray> contents;
        for (const auto& sound : game->sys.sounds)
            contents << sound.content;
        return contents;
    };
    // Each tile right of the ones already on the band.
    const auto dragToBand = [](QLabel* tile) {
        int x = 40;
        for (int i = 1; i <= FOperacje->tileCount(); ++i)
            if (tileOf(i) != tile && FOperacje->IsInBand(tileOf(i)))
                x = std::max(x, tileOf(i)->x() + tileOf(i)->width() + 8);
        drag(tile, QPoint(x, 470));
    };
    game->sys.sounds.clear();
    dragToBand(tileOf(1));
    QVERIFY(FOperacje->IsInBand(tileOf(1)));
    QCOMPARE(heard(), (QList<QByteArray> {k}));

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(tileOf(2), &space);
    QVERIFY(FOperacje->IsInBand(tileOf(2)));
    QCOMPARE(heard(), (QList<QByteArray> {k, o}));

    dragToBand(tileOf(3));
    dragToBand(tileOf(4));
    QCOMPARE(heard(), (QList<QByteArray> {k, o, snap, snap}));

    const int beeps = game->sys.beeps;
    dragToBand(tileOf(5));
    QCOMPARE(Shared.ArrangedWord, QByteArray("kotek"));
    QCOMPARE(heard(), (QList<QByteArray> {k, o, snap, snap, k, snap}));
    QCOMPARE(game->sys.beeps, beeps + 1);
}

// Catches the wrong-answer sound cutting short the sound of the tile that completed the
// band, a wait where the letter sound is already over, and a wait that outlives a newer
// sound. The clock is the test's: no real time passes.
void ReadingTest::wrongSoundWaitsForTheLetterSound()
{
    QDir().mkpath(ws->zasoby() + u"/gloski"_s);
    // 1920 samples at 8 kHz: 240 ms.
    for (const auto& [letter, level] : {std::pair {"k", 201}, {"o", 202}, {"t", 203}})
        fixtures::writeWav(
            ws->zasoby() + u"/gloski/"_s + QLatin1String(letter) + u".wav"_s, 1920, qint16(level));
    start({u"kot.jpg"_s});
    FParametry->CBGloski->setChecked(true);
    QCOMPARE(dealt(), (QStringList {u"k"_s, u"o"_s, u"t"_s}));
    qint64 now = 50'000, step = 0; // each reading of the clock moves it on by `step`
    FOperacje->setClock([&] { return now += step; });
    const QByteArray wrong = fixtures::wavBytes(800, 2000), k = fixtures::wavBytes(1920, 201);
    const auto last = [this] { return game->sys.sounds.last().content; };
    const auto dragToBand = [](QLabel* tile, int x) { drag(tile, QPoint(x, 470)); };

    // "t o k": k is taken up and said; the verdict waits for the rest of its 240 ms.
    dragToBand(tileOf(3), 40);
    dragToBand(tileOf(2), 160);
    dragToBand(tileOf(1), 280);
    QCOMPARE(Shared.ArrangedWord, QByteArray("tok"));
    QCOMPARE(last(), k);
    QTimer* wait = FOperacje->wrongSoundWait();
    QVERIFY(wait->isActive());
    QCOMPARE(wait->interval(), 240);
    QMetaObject::invokeMethod(wait, "timeout");
    QCOMPARE(last(), wrong);

    // Taken up again, held past its sound's end: the verdict comes at once.
    step = 300;
    dragToBand(tileOf(1), 300);
    QVERIFY(!wait->isActive());
    QCOMPARE(last(), wrong);

    // A newer sound (the word, asked for) ends the wait: no verdict after it.
    step = 0;
    dragToBand(tileOf(1), 320);
    QVERIFY(wait->isActive());
    FOperacje->BGrajClick();
    QVERIFY(!wait->isActive());
}

// Catches letter sounds lost when the working folder has a "Zasoby" of its own without
// "gloski" (a parent's pictures), and the installed ones winning over the folder's own.
// The installed data is where this test program would find it: beside its folder as the
// install lays it out, made for the test and removed after.
void ReadingTest::installedLetterSoundsWhereTheFolderHasNone()
{
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/"_s
        + QStringLiteral(KLOCKO_DATA_FROM_BIN) + u"/Zasoby"_s);
    QDir(QDir::cleanPath(installed + u"/../.."_s)).removeRecursively(); // left by a crash
    const auto removeInstalled
        = qScopeGuard([&] { QDir(QDir::cleanPath(installed + u"/../.."_s)).removeRecursively(); });
    QVERIFY(QDir().mkpath(installed + u"/gloski"_s));
    fixtures::writeWav(installed + u"/gloski/k.wav"_s, 800, 301);
    fixtures::writeWav(installed + u"/gloski/o.wav"_s, 800, 302);
    QVERIFY(!QFileInfo::exists(ws->zasoby() + u"/gloski"_s));
    start({u"kot.jpg"_s});
    QCOMPARE(FParametry->catalogue().directory(), ws->zasoby());
    FParametry->CBGloski->setChecked(true);
    const auto press = [](QLabel* tile) {
        const QPoint at = tile->mapToGlobal(QPoint(5, 5));
        sendMouse(tile, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(tile, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    QCOMPARE(dealt(), (QStringList {u"k"_s, u"o"_s, u"t"_s}));
    press(tileOf(1));
    QCOMPARE(game->sys.sounds.size(), 1);
    QCOMPARE(game->sys.sounds[0].content, fixtures::wavBytes(800, 301));

    // The folder's own recording, where it has one, wins.
    QDir().mkpath(ws->zasoby() + u"/gloski"_s);
    fixtures::writeWav(ws->zasoby() + u"/gloski/o.wav"_s, 800, 402);
    press(tileOf(2));
    QCOMPARE(game->sys.sounds.size(), 2);
    QCOMPARE(game->sys.sounds[1].content, fixtures::wavBytes(800, 402));
}

void ReadingTest::syllableTileSaysItsSyllable_data()
{
    QTest::addColumn<bool>("espeak");
    QTest::newRow("espeak-ng installed") << true;
    QTest::newRow("espeak-ng missing") << false;
}

// Catches a syllable tile silent with letter sounds on, espeak-ng asked again for a
// syllable already made (or already refused), its raw output played or kept untrimmed,
// and a missing espeak-ng leaving a file, a message or a sound behind.
void ReadingTest::syllableTileSaysItsSyllable()
{
    QFETCH(bool, espeak);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(ws->path(u"cache"_s)));
    // What espeak-ng writes: the syllable between stretches of silence.
    QByteArray speech = fixtures::wavBytes(2400, 4000);
    speech.replace(44, 1600, QByteArray(1600, '\0'));
    speech.replace(speech.size() - 1600, 1600, QByteArray(1600, '\0'));
    start({u"mama.jpg"_s});
    game->sys.speechAnswer = espeak ? speech : QByteArray();
    FParametry->RBSylaby->setChecked(true);
    FParametry->CBGloski->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"ma"_s, u"ma"_s}));
    game->sys.sounds.clear();
    const auto press = [](QLabel* tile) {
        const QPoint at = tile->mapToGlobal(QPoint(5, 5));
        sendMouse(tile, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        sendMouse(tile, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    press(tileOf(1));
    press(tileOf(2));
    QCOMPARE(game->sys.spoken, QStringList {u"ma"_s});
    const QString kept = ws->path(u"cache/klockomania/sylaby/ma.wav"_s);
    if (espeak) {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray made = file.readAll();
        QCOMPARE(made, trimmedSpeech(speech));
        QCOMPARE(game->sys.sounds.size(), 2);
        QCOMPARE(game->sys.sounds[0].content, made);
        QCOMPARE(game->sys.sounds[1].content, made);
    } else {
        QVERIFY(!QFileInfo::exists(kept));
        QVERIFY(game->sys.sounds.isEmpty());
        QVERIFY(game->sys.errors.isEmpty() && game->sys.messages.isEmpty());
    }
    qunsetenv("XDG_CACHE_HOME");
}

// Catches wide tiles of one row dealt on top of each other, or pushed out of the window.
void ReadingTest::syllableTilesNeverLieOnEachOther()
{
    start({u"lokomotywa.jpg"_s, u"samochodzik.jpg"_s});
    FParametry->RBSylaby->setChecked(true);
    ok();
    TFOperacje* w = FOperacje;
    for (int seed = 1; seed <= 40; ++seed) {
        w->Random.seed(seed);
        w->BMieszajClick();
        QVERIFY(w->tileCount() >= 4);
        for (int first = 1; first <= 17; first += 4)
            for (int a = first; a < first + 4; ++a)
                for (int b = first; b < first + 4; ++b) {
                    const QLabel* ta = w->tileLabel(a);
                    const QLabel* tb = w->tileLabel(b);
                    if (a == b || ta->isHidden() || tb->isHidden() || ta->x() > tb->x())
                        continue;
                    QVERIFY2(ta->x() + ta->width() <= tb->x(),
                        qPrintable(QStringLiteral("seed %1: tiles %2 and %3 overlap")
                                       .arg(seed)
                                       .arg(a)
                                       .arg(b)));
                    QVERIFY(tb->x() + tb->width() <= w->width());
                }
    }
}

// Catches a digraph or syllable tile that no key can send, a letter tile passed over for
// a longer one that merely begins with the same letter, and the rest of a syllable's
// letters sending further tiles.
void ReadingTest::typedLetterSendsTheTileItBegins()
{
    start({u"szosa.jpg"_s});
    FParametry->RBDwuznaki->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"sz"_s, u"o"_s, u"s"_s, u"a"_s}));
    type(u"s"_s); // the letter s itself: no z follows yet
    QVERIFY(FOperacje->IsInBand(tileOf(3)));
    type(u"z"_s); // s and z make the tile sz: the s goes back home
    QVERIFY(FOperacje->IsInBand(tileOf(1)));
    QVERIFY(!FOperacje->IsInBand(tileOf(3)));
    for (const char* letter : {"o", "s", "a"})
        type(QString::fromLatin1(letter));
    QCOMPARE(Shared.ArrangedWord, QByteArray("szosa"));

    FOperacje->BitBtnDalejClick();
    FParametry->RBSylaby->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"szo"_s, u"sa"_s}));
    for (const char* letter : {"s", "z", "o", "s", "a"})
        type(QString::fromLatin1(letter)); // the letters of a syllable send it once
    QCOMPARE(Shared.ArrangedWord, QByteArray("szosa"));
}

// Catches a first letter sending the longest of the syllables it begins, which then cannot be
// taken back: "n" must send "na" (and the "s" after "na" the tile "nas" in its place).
void ReadingTest::typedSyllablesTakeTheShortestFirst()
{
    start({u"ananas.jpg"_s});
    FParametry->RBSylaby->setChecked(true);
    ok();
    QCOMPARE(dealt(), (QStringList {u"a"_s, u"na"_s, u"nas"_s}));
    for (const char* letter : {"a", "n", "a", "n", "a", "s"})
        type(QString::fromLatin1(letter));
    QCOMPARE(Shared.ArrangedWord, QByteArray("ananas"));
    FOperacje->BitBtnDalejClick(); // the same word again: the folder has no other
    for (const char* letter : {"a", "n", "a", "s"})
        type(QString::fromLatin1(letter)); // a, na, then s: nas takes the place of na
    QCOMPARE(FOperacje->tiles().rightmostBandTile()->text().trimmed(), QString(u"nas"_s));
    QVERIFY(!FOperacje->IsInBand(tileOf(2)));
}

// Catches a plain letter typed for a Polish one doing nothing (most words need AltGr, which
// a young child cannot use), a marked letter taken while the plain one lies ready, and the
// marked tile laid without its sound.
void ReadingTest::plainLetterTypesTheMarkedOne_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("digraphs");
    QTest::newRow("żółw") << "żółw"
                          << "zolw" << false;
    QTest::newRow("gęś") << "gęś"
                         << "ges" << false;
    QTest::newRow("źrebię") << "źrebię"
                            << "zrebie" << false;
    QTest::newRow("łańcuch") << "łańcuch"
                             << "lancuch" << false;
    QTest::newRow("ćma, wąż") << "ćmawąż"
                              << "cmawaz" << false;
    QTest::newRow("zżółkły, plain letters kept for plain keys") << "zżółkły"
                                                                << "zzolkly" << false;
    QTest::newRow("dźwig in digraphs") << "dźwig"
                                       << "dzwig" << true;
}

void ReadingTest::plainLetterTypesTheMarkedOne()
{
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(bool, digraphs);
    QDir().mkpath(ws->zasoby() + u"/gloski"_s);
    fixtures::writeWav(ws->zasoby() + QString::fromUtf8("/gloski/ż.wav"), 800, 104);
    start({word + u".jpg"_s});
    if (digraphs) {
        FParametry->RBDwuznaki->setChecked(true);
        ok();
    }
    FParametry->CBGloski->setChecked(true);
    game->sys.sounds.clear();
    for (const QChar c : typed)
        type(c);
    QCOMPARE(QString::fromUtf8(Shared.ArrangedWord), word);
    if (word.contains(QString::fromUtf8("ż")))
        QVERIFY(std::any_of(game->sys.sounds.cbegin(), game->sys.sounds.cend(),
            [](const RecordedSound& s) { return s.content == fixtures::wavBytes(800, 104); }));
}

QTEST_MAIN(ReadingTest)
#include "test_reading.moc"
