// Start-up of the three windows on picture folders made by the test: the defaults the
// game starts from, the folder check that stops the program, and the window fitting.

#include "about/u_oprogramie.h"
#include "app/command_line.h"
#include "app/startup.h"
#include "game/game_state.h"
#include "game/name_check.h"
#include "game/u_operacje.h"
#include "settings/u_parametry.h"
#include "sound/sound_weights.h"
#include "tests/support/fixtures.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(startup::CommandLine::Action)
Q_DECLARE_METATYPE(std::function<void()>)

using fixtures::Game;
using fixtures::Workspace;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsAtFirstPuzzle();
    void skipButtonFollowsTheFirstWord_data();
    void skipButtonFollowsTheFirstWord();
    void systemRewardSoundIsPreferredWhenPresent();
    void ownTriumphUnlessTheDesktopsIsLouder();
    void rewardSoundsAreWeighedOncePerContent();
    void badNameStopsTheProgram_data();
    void badNameStopsTheProgram();
    void firstBadNameInPolishOrderIsReported();
    void twentyLetterWordsPass();
    void folderWithoutPictures_data();
    void folderWithoutPictures();
    void windowFitsTheScreen();
    void menuOpensSettingsBesideTheGame();
    void closingTheGameHidesSettings();
    void qtDialogsSpeakPolish();
    void menuUsesTheDesktopMenuFont();
    void commandLine_data();
    void commandLine();
    void commandLineOpensASharedSet();
    void settingsWindowWaitsForItsFirstUse();
    void settingsWindowIsBuiltAtItsFirstUse_data();
    void settingsWindowIsBuiltAtItsFirstUse();
    void answersBeforeTheWindowAreTheWindows();
    void puzzlesAreTheSameWithTheWindowBuiltLater();
};

void StartupTest::defaultsAtFirstPuzzle()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s, u"żaba.jpg"_s, u"ciężarówka.jpg"_s});
    Game g;
    TFOperacje* w = g.window();
    QVERIFY(g.sys.messages.isEmpty() && g.sys.errors.isEmpty() && g.sys.exits.isEmpty());
    QCOMPARE(Shared.PicturesDir, QDir::currentPath() + u"/Zasoby/"_s);
    QVERIFY(FolderChanged); // "Zasoby" became the absolute folder
    QCOMPARE(FParametry->LCount->text(), QString(u"3"_s));
    QCOMPARE(FParametry->ListBox1->count(), 3);
    QCOMPARE(w->windowTitle(), QString(u"Liczba obrazkow : 3"_s));
    QCOMPARE(w->DragColor, QColor(255, 0, 0));
    QCOMPARE(w->TileMidY, 45);
    QCOMPARE(w->TileMidX, 40);
    QCOMPARE(w->RewardSound, QDir::currentPath() + u"/Zasoby/oklaski.wav"_s);
    QVERIFY(FParametry->RBOklaski->isChecked());
    QCOMPARE(w->WrongSound, QDir::currentPath() + u"/Zasoby/zle.wav"_s);
    QCOMPARE(w->SnapSound, QDir::currentPath() + u"/Zasoby/plusk_curbed.wav"_s);
    // The first puzzle: its tiles dealt in the sample letter's font, its word under the picture.
    const QByteArray word = w->currentWord();
    QVERIFY(!word.isEmpty());
    QCOMPARE(w->LetterCount, int(w->CountLetters(word)));
    QCOMPARE(qPopulationCount(w->VisibleTiles()), uint(w->LetterCount));
    QCOMPARE(w->form().Label7->font().pointSize(), 62);
    QCOMPARE(w->form().Label7->font().family(), FParametry->LLitera->font().family());
    QCOMPARE(w->form().LPodp->text(), QString::fromUtf8(word));
    QVERIFY(!w->form().BitBtnDalej->isEnabled());
    QVERIFY(w->form().BGraj->isVisible());
    QVERIFY(!w->form().BPodpowiedz->isVisible());
    QVERIFY(w->form().Image1->isVisible());
    QTRY_VERIFY(!w->form().Image1->pictureSize().isEmpty());
    QVERIFY(w->TimerOpozniacz->isActive());
}

void StartupTest::skipButtonFollowsTheFirstWord_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("skipAllowed");
    QTest::addColumn<bool>("skipShown");
    QTest::newRow("5 letters") << "żabka.jpg" << true << true;
    QTest::newRow("4 letters") << "żaba.jpg" << true << false;
    QTest::newRow("5 letters, skip off") << "żabka.jpg" << false << false;
}

void StartupTest::skipButtonFollowsTheFirstWord()
{
    QFETCH(QString, picture);
    QFETCH(bool, skipAllowed);
    QFETCH(bool, skipShown);
    Workspace ws;
    ws.addPictures(ws.zasoby(), {picture});
    Game g(false);
    FParametry->CBPomin->setChecked(skipAllowed);
    g.window()->show();
    QCOMPARE(g.window()->form().BPomin->isVisible(), skipShown);
}

// Also catches a reward given before the program ever waited that finds no sound, or
// builds the settings window to find one; and the window built after it choosing otherwise.
void StartupTest::systemRewardSoundIsPreferredWhenPresent()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    fixtures::writeWav(ws.path(u"complete.oga"_s));
    RecordingPlatform sys;
    sys.rewardSound = ws.path(u"complete.oga"_s);
    std::unique_ptr<TFOperacje> game(startup::createWindows());
    QVERIFY(game->RewardSound.isEmpty());
    QVERIFY(!gameSettings().rewardSilent()); // as a reward asks
    QCOMPARE(game->RewardSound, ws.path(u"complete.oga"_s));
    QVERIFY(!FParametry.built());
    QVERIFY(FParametry->RBOkrzyk->isChecked());
    QCOMPARE(game->RewardSound, ws.path(u"complete.oga"_s));
}

// Catches the desktop's quiet "complete" sound chosen as the default reward over the
// game's own, and the desktop's sound refused where it is the louder one.
void StartupTest::ownTriumphUnlessTheDesktopsIsLouder()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    // 4000 samples at 8 kHz: as long as the wrong sound (0.5 s); the levels in full scale.
    fixtures::writeWav(ws.zasoby() + u"/zle.wav"_s, 4000, 6000);
    fixtures::writeWav(ws.zasoby() + u"/okrzyk_tryumfu.wav"_s, 8000, 9000);
    fixtures::writeWav(ws.path(u"complete.oga"_s), 8000, 2000);
    RecordingPlatform sys;
    sys.rewardSound = ws.path(u"complete.oga"_s);
    std::unique_ptr<TFOperacje> game(startup::createWindows());
    QVERIFY(FParametry->RBOkrzyk->isChecked());
    QCOMPARE(game->RewardSound, QDir::currentPath() + u"/Zasoby/okrzyk_tryumfu.wav"_s);

    fixtures::writeWav(ws.path(u"complete.oga"_s), 8000, 12000);
    FParametry->BDomyslne->click();
    QCOMPARE(game->RewardSound, ws.path(u"complete.oga"_s));
}

// Catches the reward's sounds decoded again at every start, figures kept for a sound whose
// bytes have changed since, a FIFO behind the desktop sound's name waited on, and a cache
// that cannot be used failing the weighing.
void StartupTest::rewardSoundsAreWeighedOncePerContent()
{
    Workspace ws;
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(ws.path(u"cache"_s)));
    const auto restore = qScopeGuard([&oldCache] { qputenv("XDG_CACHE_HOME", oldCache); });
    const QString cache = sound::weighingsFile();
    QVERIFY(cache.startsWith(ws.path(u"cache/"_s)));
    const QString sound = ws.path(u"complete.oga"_s);
    fixtures::writeWav(sound, 8000, 4000); // one second at 8 kHz
    const rules::SoundFacts first = sound::weighedSound(sound);
    QVERIFY(first.present);
    QCOMPARE(first.seconds, 1.0);
    QFile file(cache);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readAll();
    file.close();
    QCOMPARE(line.count('\n'), 1);
    // Figures changed by hand are believed: the sound is not decoded again.
    QList<QByteArray> fields = line.trimmed().split(' ');
    fields[4] = "-1.5";
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(fields.join(' ') + '\n');
    file.close();
    QCOMPARE(sound::weighedSound(sound).rmsDb, -1.5);
    // Other bytes of the same size are weighed anew, and kept first.
    fixtures::writeWav(sound, 8000, 8000);
    const rules::SoundFacts louder = sound::weighedSound(sound);
    QVERIFY(louder.present);
    QVERIFY(louder.rmsDb > first.rmsDb + 5.0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<rules::Weighing> kept = rules::parseWeighings(file.readAll());
    file.close();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.first().second.rmsDb, louder.rmsDb);
    // Not an ordinary file: not present, and nothing read.
    const QString fifo = ws.path(u"fifo.oga"_s);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    QVERIFY(!sound::weighedSound(fifo).present);
    QVERIFY(!sound::weighedSound(ws.path(u"missing.oga"_s)).present);
    // A cache that is not a file: the sound is decoded every time, with the same figures.
    QVERIFY(QFile::remove(cache));
    QVERIFY(QDir().mkpath(cache));
    fixtures::writeWav(sound, 8000, 4000);
    const rules::SoundFacts uncached = sound::weighedSound(sound);
    QVERIFY(uncached.present);
    QCOMPARE(uncached.rmsDb, first.rmsDb);
}

void StartupTest::badNameStopsTheProgram_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    const QString tail
        = "\r\n\r\nSpacje, cyfry i kreski są niedozwolone. Popraw tę nazwę i spróbuj "
          u"jeszcze raz. Nastąpi zamknięcie programu."_s;
    const QString head
        = u"W katalogu z obrazkami znaleziono plik o niedozwolonej nazwie :\r\n\r\n"_s;
    QTest::newRow("hyphen") << QByteArray("pies-2.jpg") << head + u"pies-2"_s + tail;
    QTest::newRow("space") << QByteArray("mały kot.jpg") << head + u"mały kot"_s + tail;
    QTest::newRow("underscore") << QByteArray("a_b.jpg") << head + u"a_b"_s + tail;
    QTest::newRow("too long")
        << QByteArray("abcdefghijklmnopqrstu.jpg")
        << "W katalogu z obrazkami znaleziono zbyt długie słowo (dozwolone jest "
           "max. 20 znaków) :\r\n\r\nabcdefghijklmnopqrstu   - 21 znaków!\r\n\r\n"
           "Popraw tę nazwę i spróbuj jeszcze raz. Nastąpi zamknięcie programu.";
    QTest::newRow("not UTF-8") << QByteArray("\xbf"
                                             "aba.jpg")
                               << rules::notUtf8Message(QString(QChar(0xFFFD)) + u"aba"_s);
    QTest::newRow("newline") << QByteArray("ko\nt.jpg") << head + u"ko[nowy wiersz]t"_s + tail;
    QTest::newRow("zero-width space")
        << QByteArray("ko\u200Bt.jpg") << head + u"ko[znak niewidoczny]t"_s + tail;
}

void StartupTest::badNameStopsTheProgram()
{
    // Catches a bad name slipping through, a wrong text, or the stop not being orderly.
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    QImage img(4, 4, QImage::Format_RGB32);
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    fixtures::writeRawNamedFile(ws.zasoby(), name, buf.data());
    {
        Game g(false);
        QCOMPARE(g.sys.messages.size(), 1);
        QCOMPARE(g.sys.messages[0].caption, QString(u"Klockomania"_s));
        QCOMPARE(int(g.sys.messages[0].icon), int(platform::MessageIcon::Warning));
        QCOMPARE(g.sys.messages[0].text, text);
        QCOMPARE(g.sys.exits, QList<int> {0});
    }
    ::unlink((QFile::encodeName(ws.zasoby()) + '/' + name).constData());
}

void StartupTest::firstBadNameInPolishOrderIsReported()
{
    // Byte order would report "wąż1" ("w" sorts before the bytes of "ś"); the list is in
    // Polish order, so "ślimak2" comes first and is the one named.
    Workspace ws;
    ws.addPictures(ws.zasoby(),
        {u"kot.jpg"_s, QString::fromUtf8("wąż1.jpg"), QString::fromUtf8("ślimak2.jpg")});
    Game g(false);
    QCOMPARE(g.sys.messages.size(), 1);
    QVERIFY2(g.sys.messages[0].text.contains(QString::fromUtf8("ślimak2")),
        qPrintable(g.sys.messages[0].text));
}

void StartupTest::twentyLetterWordsPass()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(),
        {u"abcdefghijklmnopqrst.jpg"_s, QString(20, QChar(0x017C)) + u".jpg"_s, u"kot.mały.jpg"_s});
    Game g;
    QVERIFY(g.sys.messages.isEmpty());
    QVERIFY(g.sys.exits.isEmpty());
}

void StartupTest::folderWithoutPictures_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("empty folder") << true;
    QTest::newRow("no folder") << false;
}

void StartupTest::folderWithoutPictures()
{
    // The parent is told, OK is disabled, and the game neither crashes nor deals.
    QFETCH(bool, folderExists);
    Workspace ws;
    if (!folderExists)
        QDir(ws.zasoby()).removeRecursively();
    Game g(false);
    QCOMPARE(g.sys.errors,
        QStringList {u"Brak obrazków typu JPG w wybranym katalogu. Wybierz inny katalog !"_s});
    QVERIFY(FParametry->BOK->isEnabled()); // the defaults enable OK in any case
    FParametry->DEKatalog->setText(ws.path(u"nic"_s));
    QVERIFY(!FParametry->BOK->isEnabled());
    QCOMPARE(FParametry->LCount->text(), QString(u"0"_s));
    QCOMPARE(FParametry->ListBox1->count(), 0);
    QVERIFY(Shared.PicturesDir.isEmpty());
    // No-repeat mode ends at the first puzzle with the end message.
    g.window()->show();
    QCOMPARE(g.sys.exits, QList<int> {0});
    QCOMPARE(g.sys.messages.size(), 1);
    QCOMPARE(int(g.sys.messages[0].icon), int(platform::MessageIcon::Information));
    QVERIFY(g.sys.messages[0].text.startsWith(u"Wszystkie obrazki zostaly wyswietlone."_s));
}

void StartupTest::windowFitsTheScreen()
{
    // The real window on a 1920 x 1080 screen, the table's row for it.
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    Game g;
    TFOperacje* w = g.window();
    QCOMPARE(w->size(), QSize(1280, 750));
    QCOMPARE(
        (QList<int> {w->form().lg->y(), w->form().ld->y(), w->form().lp->x(), w->form().ll->x()}),
        (QList<int> {453, 606, 1273, 7}));
    QCOMPARE(w->form().ll->height(), 154);
    QCOMPARE(w->form().BitBtnDalej->geometry(), QRect(1117, 621, 158, 102));
    QCOMPARE(w->form().BMieszaj->x(), 1075);
    QCOMPARE(w->form().BPomin->geometry(), QRect(897, 621, 91, 102));
    QCOMPARE(w->form().BShiftLeft->x(), 7);
    // A second showing does not move the band again.
    w->hide();
    w->show();
    QCOMPARE(w->form().lg->y(), 453);
}

void StartupTest::menuOpensSettingsBesideTheGame()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    Game g;
    TFOperacje* w = g.window();
    bool checked = false;
    QTimer::singleShot(0, [&] {
        checked = FParametry->isVisible() && FParametry->isModal();
        QCOMPARE(FParametry->pos(), w->pos() + QPoint(8, 20));
        QCOMPARE(FParametry->height(), (w->height() / 10) * 9);
        FParametry->BOK->click();
    });
    w->form().Parametry->trigger();
    QVERIFY(checked);
    QVERIFY(!FParametry->isVisible());
    QTimer::singleShot(0, [&] {
        checked = FOprogramie->isVisible();
        QCOMPARE(FOprogramie->pos(), w->pos() + QPoint(8, 37));
        FOprogramie->Button1->click();
    });
    checked = false;
    w->form().OProgramie->trigger();
    QVERIFY(checked);
}

void StartupTest::closingTheGameHidesSettings()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    Game g;
    FParametry->show();
    g.window()->close();
    QVERIFY(!FParametry->isVisible());
    QVERIFY(!g.window()->isVisible());
}

QTEST_MAIN(StartupTest)

void StartupTest::qtDialogsSpeakPolish()
{
    // Catches Qt's translations not being loaded: the folder chooser and the standard
    // buttons would speak English in an otherwise Polish program.
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    Game g(false);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString(u"Szukaj w:"_s));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString(u"Anuluj"_s));
}

void StartupTest::menuUsesTheDesktopMenuFont()
{
    // Catches the menu inheriting the window's bold 11-pixel form font.
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s});
    Game g(false);
    TFOperacje* w = g.window();
    QCOMPARE(w->form().MainMenu1->font(), QApplication::font("QMenuBar"));
    QVERIFY(w->form().MainMenu1->font() != w->font());
    QCOMPARE(w->font().pixelSize(), 11); // the form's font stays where the form sets it
}

void StartupTest::commandLine_data()
{
    using Action = startup::CommandLine::Action;
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");
    QTest::newRow("nothing: play") << QStringList() << Action::Play << 0 << QString();
    QTest::newRow("--help") << QStringList {u"--help"_s} << Action::Print << 0 << u"Użycie:"_s;
    QTest::newRow("-h") << QStringList {u"-h"_s} << Action::Print << 0 << u"Opcje:"_s;
    QTest::newRow("-?") << QStringList {u"-?"_s} << Action::Print << 0 << u"--version"_s;
    QTest::newRow("--version") << QStringList {u"--version"_s} << Action::Print << 0
                               << "Klockomania 9.9\n";
    QTest::newRow("-v") << QStringList {u"-v"_s} << Action::Print << 0 << u"Klockomania 9.9\n"_s;
    QTest::newRow("unknown long") << QStringList {u"--bogus"_s} << Action::Refuse << 2
                                  << "nieznana opcja „--bogus”";
    QTest::newRow("unknown short")
        << QStringList {u"-x"_s} << Action::Refuse << 2 << u"nieznana opcja „-x”"_s;
    QTest::newRow("the toolkit's own: -platform xcb")
        << QStringList {u"-platform"_s, u"xcb"_s} << Action::Play << 0 << QString();
    QTest::newRow("the toolkit's own: --style=Fusion")
        << QStringList {u"--style=Fusion"_s} << Action::Play << 0 << QString();
    QTest::newRow("the toolkit's own: -reverse")
        << QStringList {u"-reverse"_s} << Action::Play << 0 << QString();
}

void StartupTest::commandLine()
{
    // Catches options parsed after the toolkit needs a display (an abort, exit 134, in a
    // terminal without one), an English help frame, and an unknown option left unrefused.
    QFETCH(QStringList, args);
    QFETCH(startup::CommandLine::Action, action);
    QFETCH(int, code);
    QFETCH(QString, says);
    const startup::CommandLine line
        = startup::readCommandLine(QStringList {u"/usr/bin/klockomania"_s} + args, u"9.9"_s);
    QCOMPARE(line.action, action);
    QCOMPARE(line.exitCode, code);
    QVERIFY2(line.text.contains(says), qPrintable(line.text));
    QVERIFY(!line.text.contains(u"Usage"_s) && !line.text.contains(u"Options"_s));
    if (action == startup::CommandLine::Action::Refuse)
        QCOMPARE(line.text.count(u'\n'), 1); // one line
    QCOMPARE(line.package, QString());
}

void StartupTest::commandLineOpensASharedSet()
{
    // Catches: a file handed over by the file manager refused as an option, or lost.
    for (const QStringList& args : {QStringList {u"/home/ala/Pobrane/Głoska sz.klockozestaw"_s},
             QStringList {
                 u"-platform"_s, u"xcb"_s, u"/home/ala/Pobrane/Głoska sz.klockozestaw"_s}}) {
        const startup::CommandLine line
            = startup::readCommandLine(QStringList {u"/usr/bin/klockomania"_s} + args, u"9.9"_s);
        QCOMPARE(line.action, startup::CommandLine::Action::Play);
        QCOMPARE(line.package, QString(u"/home/ala/Pobrane/Głoska sz.klockozestaw"_s));
    }
}

// ---------------------------------------------------------------- the settings window later

namespace {

// Notes that a window was painted.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// What the child sees of the puzzle, and what the game keeps of it.
QStringList puzzleState(TFOperacje* w)
{
    const auto shown = [w](const QWidget* widget) { return widget->isVisibleTo(w) ? 1 : 0; };
    QStringList state {QString::fromUtf8(w->currentWord()),
        QString::fromUtf8(gameSettings().catalogue().currentItem()),
        u"tiles %1, midpoint %2,%3, drag %4"_s.arg(w->VisibleTiles())
            .arg(w->TileMidX)
            .arg(w->TileMidY)
            .arg(w->DragColor.name()),
        u"hint '%1', say %2, written %3, skip %4, picture %5"_s.arg(w->form().LPodp->text())
            .arg(shown(w->form().BGraj))
            .arg(shown(w->form().BPodpowiedz))
            .arg(shown(w->form().BPomin))
            .arg(shown(w->form().Image1))};
    for (int i = 1; i <= 20; ++i)
        if (const QLabel* t = w->tileLabel(i); t && t->isVisibleTo(w))
            state << u"%1 %2 at %3,%4 size %5x%6 in %7"_s.arg(i)
                         .arg(t->text())
                         .arg(t->x())
                         .arg(t->y())
                         .arg(t->width())
                         .arg(t->height())
                         .arg(t->font().toString());
    QString shownPictures;
    for (bool picture : Shared.ShownPictures)
        shownPictures += picture ? u'1' : u'0';
    state << shownPictures << QString::number(Shared.LastPicture);
    return state;
}

// Every answer the game asks of its settings, by name.
QList<std::pair<QString, QVariant>> answersOf(GameSettings& s)
{
    const auto optional = [](auto value) { return value ? int(*value) : -1; };
    QVariantList skips;
    for (int letters = 0; letters <= 21; ++letters)
        skips << s.maySkip(letters);
    return {{u"sayWordOnEntry"_s, s.sayWordOnEntry()}, {u"pictureHidden"_s, s.pictureHidden()},
        {u"spokenHint"_s, s.spokenHint()}, {u"writtenHint"_s, s.writtenHint()},
        {u"permanentHint"_s, s.permanentHint()}, {u"maySkip"_s, skips},
        {u"snapToBand"_s, s.snapToBand()}, {u"snapSound"_s, s.snapSound()},
        {u"noRepeat"_s, s.noRepeat()}, {u"dragColour"_s, optional(s.dragColour())},
        {u"letterSize"_s, optional(s.letterSize())}, {u"tileFont"_s, s.tileFont()},
        {u"tileFont as text"_s, s.tileFont().toString()}, {u"tileTextColour"_s, s.tileTextColour()},
        {u"letterSounds"_s, s.letterSounds()}, {u"tapToPlace"_s, s.tapToPlace()},
        {u"letterCase"_s, int(s.letterCase())}, {u"tileUnits"_s, int(s.tileUnits())},
        {u"catalogue"_s, QVariant::fromValue(quintptr(&s.catalogue()))},
        {u"catalogue's folder"_s, s.catalogue().directory()}};
}

} // namespace

// Catches the settings window built while nobody asked for it (a guest's game never needs
// it), and the reward's sound not chosen once the program waits.
void StartupTest::settingsWindowWaitsForItsFirstUse()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s, u"żaba.jpg"_s});
    Game g(false);
    PaintSeen frame;
    g.window()->installEventFilter(&frame);
    g.window()->show();
    QVERIFY(g.window()->VisibleTiles() != 0); // the puzzle is dealt without it
    // Painted and the work after the frame done, the loop driven without ever waiting:
    // the sounds are not weighed yet.
    QTRY_VERIFY(frame.seen);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(g.window()->RewardSound.isEmpty());
    // The loop waits for events: the reward's sound is chosen then, and still no window.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &g] {
        if (!g.window()->RewardSound.isEmpty())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a guard, not a measure
    loop.exec();
    QCOMPARE(g.window()->RewardSound, QDir::currentPath() + u"/Zasoby/oklaski.wav"_s);
    QVERIFY(!FParametry.built());
    QVERIFY(g.sys.messages.isEmpty() && g.sys.errors.isEmpty());
    // Opened at last, the window shows the same choice.
    QVERIFY(FParametry->RBOklaski->isChecked());
    QCOMPARE(FParametry->ListBox1->count(), 2);
    QCOMPARE(g.window()->RewardSound, QDir::currentPath() + u"/Zasoby/oklaski.wav"_s);
}

void StartupTest::settingsWindowIsBuiltAtItsFirstUse_data()
{
    QTest::addColumn<std::function<void()>>("use");
    QTest::newRow("a control") << std::function<void()>([] { FParametry->CBNoRepeat->toggle(); });
    QTest::newRow("a reread folder")
        << std::function<void()>([] { QVERIFY(gameSettings().rereadCatalogue()); });
}

// Catches a use of the window before it is built that finds nothing, or a second window.
void StartupTest::settingsWindowIsBuiltAtItsFirstUse()
{
    QFETCH(std::function<void()>, use);
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s, u"żaba.jpg"_s});
    Game g(false);
    g.window()->show();
    QVERIFY(!FParametry.built());
    use();
    TFParametry* built = FParametry.built();
    QVERIFY(built);
    QCOMPARE(g.window()->findChildren<TFParametry*>(), QList<TFParametry*> {built});
    QCOMPARE(built->ListBox1->count(), 2);
}

// Catches an early answer that is not the one the window gives once built (two lists of
// defaults drifting apart), or a catalogue of the window's own.
void StartupTest::answersBeforeTheWindowAreTheWindows()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(), {u"kot.jpg"_s, u"żaba.jpg"_s});
    Game g(false);
    const auto early = answersOf(gameSettings());
    QVERIFY(!FParametry.built());
    FParametry.window();
    QCOMPARE(&gameSettings(), static_cast<GameSettings*>(FParametry.built()));
    const auto built = answersOf(gameSettings());
    QCOMPARE(early.size(), built.size());
    for (qsizetype i = 0; i < early.size(); ++i)
        QVERIFY2(early[i].second == built[i].second,
            qPrintable(early[i].first + u": "_s + early[i].second.toString() + u" before, "_s
                + built[i].second.toString() + u" built"_s));
}

// Catches the window's late building re-dealing, re-reading the folder, drawing another
// picture or sounding again, and a first frame that differs from the window's.
void StartupTest::puzzlesAreTheSameWithTheWindowBuiltLater()
{
    Workspace ws;
    ws.addPictures(ws.zasoby(),
        {u"kot.jpg"_s, u"żaba.jpg"_s, u"ciężarówka.jpg"_s, u"dom.jpg"_s, u"żabka.jpg"_s}, true);
    const auto play = [](bool windowFirst) {
        Game g(false);
        if (windowFirst)
            FParametry.window();
        TFOperacje* w = g.window();
        w->show();
        w->Random.seed(7);
        Shared.ShownPictures.clear();
        Shared.LastPicture = -1;
        w->choosePictureAhead();
        w->BitBtnDalejClick();
        QStringList states = puzzleState(w);
        if (!windowFirst) {
            [&] {
                QVERIFY(!FParametry.built());
                const qsizetype sounds = g.sys.sounds.size();
                const int stops = g.sys.stops;
                FParametry.window();
                QCOMPARE(puzzleState(w), states);
                QCOMPARE(g.sys.sounds.size(), sounds);
                QCOMPARE(g.sys.stops, stops);
            }();
        }
        w->BitBtnDalejClick();
        return states + puzzleState(w);
    };
    const QStringList later = play(false);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(later, play(true));
}

#include "test_startup.moc"
