#include "game/u_operacje.h"

#include "about/u_oprogramie.h"
#include "game/builtin_images.h"
#include "game/form_fonts.h"
#include "game/game_access.h"
#include "game/hint_placement.h"
#include "game/hyphenation.h"
#include "game/picture_choice.h"
#include "game/tile_field.h"
#include "game/touch_buttons.h"
#include "game/window_fit.h"
#include "game/window_scale.h"
#include "game/word_rules.h"
#include "platform/platform.h"
#include "platform/sound_probe.h"
#include "settings/u_parametry.h"
#include "sound/sound_rules.h"
#include "sound/syllable_sounds.h"
#include "sound/u_pudlo.h"
#include "workshop/workshop_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QShortcut>

#include <chrono>

TFOperacje* FOperacje = nullptr;
std::array<quint8, 21> TileOfLetter {};
std::vector<bool> ShownPictures;
TMediaPlayerVox* Player = nullptr;
QString PicturesDir;
QByteArray ArrangedWord;
std::array<int, 21> HomeLeft {};
std::array<int, 21> HomeTop {};
int LastPicture = -1;

// The pictures are bundled into the static library; pull them in explicitly (the macro
// must stand outside any namespace).
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

const QString kPictureCount = QStringLiteral("Liczba obrazkow : ");
const QString kHintIndent = QString(17, QLatin1Char(' '));

} // namespace

TFOperacje::TFOperacje(QWidget* parent)
    : QMainWindow(parent)
{
    initResources();
    setupUi(this);
    FOperacje = this;
    m_clock = [] {
        static QElapsedTimer sinceStart;
        if (!sinceStart.isValid())
            sinceStart.start();
        return sinceStart.elapsed();
    };
    // A fresh window starts from fresh shared state.
    TileOfLetter.fill(0);
    ShownPictures.clear();
    PicturesDir.clear();
    ArrangedWord.clear();
    LastPicture = -1;

    BitBtnDalej->setIcon(builtinIcon(QStringLiteral(":/arrow.png")));
    // The menu reads in the desktop's menu font, not in the window's fixed pixel font. Set
    // first, so that the window's font below does not lay the menu bar out once more.
    QFont menuFont = QApplication::font(MainMenu1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    MainMenu1->setFont(menuFont);
    setPalette(a11y::gamePalette());
    setPixelFont(this, 11, true);
    setPixelFont(BMieszaj, 18, true);
    setPixelFont(LPodp, 20, true);
    setTextColor(LPodp, a11y::hintTextColour());
    m_tiles = new TileField(
        {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
            Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20},
        this);
    for (int n = 1; n <= 20; ++n)
        setPixelFont(tileLabel(n), 24, false, QStringLiteral("Arial Black"));
    m_tiles->setTextColour(Qt::black);
    connect(m_tiles, &TileField::entered, this, &TFOperacje::Label1MouseEnter);
    connect(m_tiles, &TileField::left, this, &TFOperacje::Label1MouseLeave);
    connect(m_tiles, &TileField::pressed, this, &TFOperacje::Label1MouseDown);
    connect(m_tiles, &TileField::moved, this, &TFOperacje::Label1MouseMove);
    connect(m_tiles, &TileField::released, this, &TFOperacje::tileReleased);
    connect(m_tiles, &TileField::activated, this, &TFOperacje::tileActivated);
    // A finger beside a tile (board mode) is the tile's; the buttons answer fingers too.
    m_tiles->setTouchArea(centralWidget());
    acceptTouchOnButtons(centralWidget());
    // Keep the spacer between the two menu commands inert; the form compiler drops a
    // caption made only of blanks, so it is set here.
    MenuItem6->setText(QString(23, QLatin1Char(' ')));
    MenuItem6->setEnabled(false);

    TimerOpozniacz = new QTimer(this);
    TimerOpozniacz->setInterval(750);
    TimerOrderOk = new QTimer(this);
    TimerOrderOk->setInterval(700);
    m_syllables = new SyllableSounds(this);
    connect(m_syllables, &SyllableSounds::made, this, &TFOperacje::syllableMade);
    m_wrongWait = new QTimer(this);
    m_wrongWait->setSingleShot(true);
    connect(m_wrongWait, &QTimer::timeout, this, [this] { PlayWav(WrongSound, false); });

    connect(Parametry, &QAction::triggered, this, &TFOperacje::ParametryClick);
    connect(Warsztat, &QAction::triggered, this, &TFOperacje::WarsztatClick);
    connect(OProgramie, &QAction::triggered, this, &TFOperacje::OProgramieClick);
    connect(BitBtnDalej, &QPushButton::clicked, this, &TFOperacje::arrowPressed);
    connect(BPomin, &QPushButton::clicked, this, &TFOperacje::BPominClick);
    connect(BGraj, &QPushButton::clicked, this, &TFOperacje::BGrajClick);
    connect(BPodpowiedz, &QPushButton::clicked, this, &TFOperacje::BPodpowiedzClick);
    connect(BMieszaj, &QPushButton::clicked, this, &TFOperacje::BMieszajClick);
    connect(BShiftLeft, &QPushButton::clicked, this, &TFOperacje::BShiftLeftClick);
    connect(BRozsun, &QPushButton::clicked, this, &TFOperacje::BRozsunClick);
    connect(Button1, &QPushButton::clicked, this, &TFOperacje::Button1Click);
    connect(TimerOrderOk, &QTimer::timeout, this, &TFOperacje::TimerOrderOkTimer);
    // The picture arrives from its decode after the word is written: the word follows it.
    connect(Image1, &PictureBox::loadFinished, this, &TFOperacje::placeWordUnderPicture);
    // F1 opens the help page from any window of the program.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] { aboutWindow(this)->Image1Click(); });
    a11y::nameGameControls(*this);
    a11y::pressButtonsWithReturn(this);
    a11y::keepFocusOffMenuBar(*this);

    FormCreate();
    TimerOpozniacz->start();
}

TFOperacje::~TFOperacje()
{
    if (FOperacje == this)
        FOperacje = nullptr;
    delete Player;
    Player = nullptr;
}

void TFOperacje::FormCreate()
{
    for (int n = 1; n <= 20; ++n)
        HomeLeft[n] = tileLabel(n)->x();
    for (int n = 1; n <= 20; ++n)
        HomeTop[n] = tileLabel(n)->y();
    delete Player;
    Player = new TMediaPlayerVox(TimerOpozniacz);
    connect(TimerOpozniacz, &QTimer::timeout, this, &TFOperacje::TimerOpozniaczTimer,
        Qt::UniqueConnection);
}

// ---------------------------------------------------------------- window and settings

void TFOperacje::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFOperacje::closeEvent(QCloseEvent* event)
{
    if (FParametry)
        FParametry->hide();
    event->accept();
    QApplication::quit();
}

QSize TFOperacje::screenSize() const
{
    if (m_screenOverride.isValid())
        return m_screenOverride;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1024, 768);
}

QRect TFOperacje::availableArea() const
{
    if (m_screenOverride.isValid())
        return QRect(QPoint(0, 0), m_screenOverride);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TFOperacje::FitWindowToScreen()
{
    const QSize screen = screenSize();
    const QRect r = rules::fitWindowToScreen(screen.width(), screen.height());
    move(r.topLeft());
    resize(r.size());
    m_designWidth = r.width();
    // The title bar is not known before the window manager frames the window; a common
    // height is assumed.
    const int titleBar = 30;
    const rules::ScaledWindow scaled = rules::scaleWindowToScreen(
        screen, availableArea(), titleBar, MainMenu1->sizeHint().height());
    m_pendingScale = scaled.factor;
    m_scaledGeometry = scaled.window;
}

void TFOperacje::applyWindowScale()
{
    if (m_pendingScale >= 1.0 || m_scale < 1.0)
        return;
    m_scale = m_pendingScale;
    // Everything under the menu bar, laid out for the fitted window, shrinks as one; the
    // menu keeps the desktop's font.
    scaleWidgetTree(this, m_scale, [this](const QWidget* w) { return w == MainMenu1; });
    for (int n = 1; n <= 20; ++n) {
        HomeLeft[n] = scaledLength(HomeLeft[n], m_scale);
        HomeTop[n] = scaledLength(HomeTop[n], m_scale);
    }
    TileMidX = scaledLength(TileMidX, m_scale);
    TileMidY = scaledLength(TileMidY, m_scale);
    move(m_scaledGeometry.topLeft());
    resize(m_scaledGeometry.size());
}

void TFOperacje::PlaceBand()
{
    // The band grows from its design place once; a second run would move it again.
    if (m_bandPlaced)
        return;
    m_bandPlaced = true;
    const rules::BandLines placed
        = rules::placeBand({lg->geometry(), ld->geometry(), ll->geometry(), lp->geometry()},
            width(), screenSize().height());
    lg->setGeometry(placed.top);
    ld->setGeometry(placed.bottom);
    ll->setGeometry(placed.left);
    lp->setGeometry(placed.right);
}

void TFOperacje::PlaceButtonRow()
{
    rules::ButtonRow placed = rules::placeButtonRow(
        {BitBtnDalej->geometry(), BMieszaj->geometry(), BGraj->geometry(), BPodpowiedz->geometry(),
            BPomin->geometry(), BShiftLeft->geometry()},
        width(), height(), ld->y(), ll->x(), screenSize().height());
    // A large desktop font makes the menu bar taller than the form's: the row keeps its top
    // and gives up its last pixels rather than leave the window.
    const int menu = MainMenu1->heightForWidth(width()) > 0 ? MainMenu1->heightForWidth(width())
                                                            : MainMenu1->sizeHint().height();
    const int board = height() - menu;
    for (QRect* r : {&placed.dalej, &placed.mieszaj, &placed.graj, &placed.podpowiedz,
             &placed.pomin, &placed.shiftLeft})
        if (r->bottom() >= board)
            r->setBottom(board - 1);
    BitBtnDalej->setGeometry(placed.dalej);
    BMieszaj->setGeometry(placed.mieszaj);
    BGraj->setGeometry(placed.graj);
    BPodpowiedz->setGeometry(placed.podpowiedz);
    BPomin->setGeometry(placed.pomin);
    BShiftLeft->setGeometry(placed.shiftLeft);
}

QColor TFOperacje::selectedDragColor() const
{
    const std::optional<rules::DragColour> chosen = FParametry->dragColour();
    return chosen ? rules::dragColour(*chosen) : DragColor;
}

void TFOperacje::ApplySettings()
{
    DragColor = selectedDragColor();
    Image1->setVisible(!FParametry->pictureHidden());
    BPodpowiedz->setVisible(FParametry->writtenHint());
    BGraj->setVisible(FParametry->spokenHint());
    applySkipRule();
    applyTileFont();
    m_tiles->setTextColour(FParametry->tileTextColour());
    if (const std::optional<rules::LetterSize> size = FParametry->letterSize())
        setTestPoint(rules::startTestPoint(*size));
}

void TFOperacje::applyTileFont()
{
    m_tiles->setFont(scaledFont(FParametry->tileFont(), m_scale));
}

void TFOperacje::applySkipRule()
{
    BPomin->setVisible(FParametry->maySkip(LetterCount));
}

void TFOperacje::setEffectSounds(const QString& wrong, const QString& snap)
{
    WrongSound = wrong;
    SnapSound = snap;
}

void TFOperacje::setTestPoint(rules::TestPoint offsets)
{
    TileMidY = scaledLength(offsets.midY, m_scale);
    TileMidX = scaledLength(offsets.midX, m_scale);
}

void TFOperacje::setTilePointSize(int points)
{
    m_tiles->setPointSize(points * m_scale);
    QFont podp = LPodp->font();
    podp.setPointSizeF((points / 2) * m_scale);
    LPodp->setFont(podp);
    fitTile(LPodp);
}

void TFOperacje::setTileFamily(const QString& family)
{
    m_tiles->setFamily(family);
}

void TFOperacje::setPictureShown(bool shown)
{
    Image1->setVisible(shown);
}

void TFOperacje::setSpokenHintShown(bool shown)
{
    BGraj->setVisible(shown);
}

void TFOperacje::setWrittenHintShown(bool shown)
{
    BPodpowiedz->setVisible(shown);
}

void TFOperacje::setSkipShown(bool shown)
{
    BPomin->setVisible(shown);
}

void TFOperacje::ParametryClick()
{
    FParametry->exec();
}

void TFOperacje::WarsztatClick()
{
    {
        TFWarsztat workshop(FParametry->FileListBox1.directory(), this);
        workshop.fitToArea(availableArea());
        // A folder of the parent's own, started from the installed one, is played from now.
        connect(&workshop, &TFWarsztat::folderSwitched, FParametry, &TFParametry::usePictureFolder);
        workshop.exec();
    }
    // The folder is read again; the puzzle on the screen stays unless its picture is gone.
    if (FParametry->RereadCatalogue())
        return;
    if (FParametry->FileListBox1.count() > 0)
        BitBtnDalejClick();
    else
        ResetTiles();
}

void TFOperacje::OProgramieClick()
{
    aboutWindow(this)->exec();
}

// ---------------------------------------------------------------- words and sounds

QByteArray TFOperacje::NazwaUcieta(const QByteArray& name) const
{
    return rules::wordOfFileName(name);
}

qint16 TFOperacje::CountLetters(const QByteArray& word) const
{
    return rules::countLetters(word);
}

QByteArray TFOperacje::currentWord() const
{
    return rules::inCase(rules::composedWord(NazwaUcieta(FParametry->catalogue().currentItem())),
        FParametry->letterCase());
}

QString TFOperacje::wordRecording() const
{
    // Named like the picture on disk, whatever its composition.
    return PicturesDir + QString::fromUtf8(NazwaUcieta(FParametry->catalogue().currentItem()))
        + QStringLiteral(".wav");
}

void TFOperacje::PlayWav(const QString& fileName, bool delayed)
{
    // Any new request ends a wait for the letter sound: the latest sound is what counts.
    m_wrongWait->stop();
    m_letterSoundMs = 0;
    m_awaitedTile = nullptr;
    // Only ordinary files: a FIFO or a folder under a sound's name would block or fail.
    // A request that cannot be heard still ends the sound before it.
    if (!QFileInfo(fileName).isFile()) {
        if (!delayed)
            platform::current().stopSound();
        return;
    }
    Player->FileName = fileName;
    Player->Delayed = delayed;
    Player->Play();
}

void TFOperacje::TimerOpozniaczTimer()
{
    Player->PlayNow();
}

// ---------------------------------------------------------------- tiles

QLabel* TFOperacje::UchwytDoEtyk(const QString& name) const
{
    const QString upper = name.toUpper();
    if (!upper.startsWith(QStringLiteral("LABEL")))
        return nullptr;
    bool ok = false;
    const int n = QStringView(upper).mid(5).toInt(&ok);
    // "Label07" is no tile's name.
    return ok && upper == QStringLiteral("LABEL") + QString::number(n) ? tileLabel(n) : nullptr;
}

QLabel* TFOperacje::tileLabel(int n) const
{
    return m_tiles->tile(n);
}

void TFOperacje::fitTile(QLabel* label)
{
    fitToText(label);
}

void TFOperacje::setTextColor(QLabel* label, const QColor& color)
{
    setTextColour(label, color);
}

bool TFOperacje::label1Attached() const
{
    return m_tiles->isAttached(Label1);
}

void TFOperacje::ResetTiles()
{
    // A solved-word display still pending belongs to the puzzle being left.
    TimerOrderOk->stop();
    for (int n = 1; n <= 20; ++n) {
        stopGlide(n);
        QLabel* tile = tileLabel(n);
        tile->setText(QString());
        tile->setVisible(false);
        tile->setCursor(Qt::PointingHandCursor);
    }
    for (int n = 1; n <= 20; ++n) {
        QLabel* tile = tileLabel(n);
        tile->move(HomeLeft[n], HomeTop[n]);
    }
    setWindowTitle(QString());
    LPodp->setText(QString());
    m_tiles->setAttached(Label1, true);
    m_tilesSaid = 0;
    m_wrongWait->stop();
    m_typedTile = nullptr;
    // The word solved in the puzzle being left is not this puzzle's, even if it reads the same.
    ArrangedWord.clear();
}

int TFOperacje::ChooseTile(int maxTile, rules::TileSet used)
{
    return rules::chooseTile(maxTile, used, tileCount(), Random);
}

void TFOperacje::DealTiles(const QByteArray& fileName)
{
    const QList<QByteArray> letters = tileUnitsOf(fileName);
    rules::TileSet used = 0;
    int i = 0;
    for (const QByteArray& letter : letters) {
        if (i >= 20)
            break;
        ++i;
        const int t = ChooseTile(20, used);
        used |= rules::tileBit(t);
        TileOfLetter[i] = static_cast<quint8>(t);
        QLabel* tile = tileLabel(t);
        tile->setVisible(true);
        m_tiles->setCaption(tile, QLatin1Char(' ') + QString::fromUtf8(letter) + QLatin1Char(' '));
        fitTile(tile);
    }
    describeTiles();
}

rules::TileSet TFOperacje::VisibleTiles() const
{
    return m_tiles->visibleTo(this);
}

void TFOperacje::SpreadTiles()
{
    const rules::TileSet shown = VisibleTiles();
    std::array<bool, 21> visible {};
    for (int n = 1; n <= 20; ++n)
        visible[n] = rules::hasTile(shown, n);
    // Measured on the fitted window: a shrunken window moves its tiles alike, only less.
    const int designWidth = m_scale < 1.0 ? m_designWidth : width();
    const std::array<int, 21> shift = rules::fieldShifts(designWidth, tileCount(), visible);
    for (int n = 1; n <= 20; ++n)
        if (shift[n] != 0) {
            QLabel* t = tileLabel(n);
            t->move(t->x() + scaledLength(shift[n], m_scale), t->y());
        }
    keepTilesInWindow();
}

void TFOperacje::keepTilesInWindow()
{
    const rules::TileSet shown = VisibleTiles();
    std::array<bool, 21> visible {};
    std::array<int, 21> left {}, tileWidth {}, top {}, inkTop {};
    for (int n = 1; n <= 20; ++n) {
        const QLabel* t = tileLabel(n);
        visible[n] = rules::hasTile(shown, n);
        left[n] = t->x();
        tileWidth[n] = t->width();
        top[n] = t->y();
        inkTop[n] = visible[n] ? m_tiles->inkTop(t) : 0;
    }
    left = rules::keepTilesInside(left, tileWidth, visible, width());
    left = rules::separateTilesInRows(left, tileWidth, visible, width());
    // The fonts' measures put the ink within a pixel or two of where it is drawn.
    top = rules::keepInkOnBoard(top, inkTop, visible, 3);
    for (int n = 1; n <= 20; ++n) {
        QLabel* t = tileLabel(n);
        t->move(left[n], top[n]);
        m_dealtAt[n] = t->pos();
    }
    describeTiles();
}

// ---------------------------------------------------------------- picture and puzzle

void TFOperacje::ChooseNextPicture()
{
    PictureCatalogue& list = FParametry->catalogue();
    const int n = list.count();
    const bool noRepeat = FParametry->noRepeat();
    // Drawn when the puzzle before was dealt, unless the folder or the mode changed since.
    const int i
        = m_pictureAhead.take(list.directory(), n, noRepeat, ShownPictures, LastPicture, Random);
    if (noRepeat && i < 0) {
        platform::current().messageBox(this, QStringLiteral("Klockomania"),
            QStringLiteral("Wszystkie obrazki zostaly wyswietlone. Nastąpi zamknięcie programu.\r\n"
                           "Jeżeli chcesz, żeby program działał w pętli nieskończonej, wyłącz\r\n"
                           "opcję  'Nie powtarzaj obrazków'  w Ustawieniach."),
            platform::MessageIcon::Information);
        platform::current().exitProcess(0);
        return;
    }
    list.setItemIndex(i);
    if (pictureFolderChanged())
        return;
    // An empty folder in repeat mode: no picture and no tiles, the game waits for a folder.
    const QByteArray fileName = list.currentItem();
    LetterCount = CountLetters(rules::composedWord(NazwaUcieta(fileName)));
    m_unitCount = -1;
    if (fileName.isEmpty())
        return;
    Image1->load(PicturesDir + QString::fromUtf8(fileName));
    DealTiles(fileName);
    emit puzzleDealt();
    ChoosePictureAhead();
}

void TFOperacje::ChoosePictureAhead()
{
    const PictureCatalogue& list = FParametry->catalogue();
    m_pictureAhead.draw(
        list.directory(), list.count(), FParametry->noRepeat(), ShownPictures, LastPicture, Random);
    if (m_pictureAhead.index >= 0)
        Image1->prepare(PicturesDir + QString::fromUtf8(list.item(m_pictureAhead.index)));
}

void TFOperacje::PrepareFirstPicture()
{
    ShownPictures.clear();
    Random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    ChoosePictureAhead();
}

bool TFOperacje::pictureFolderChanged()
{
    PictureCatalogue& list = FParametry->catalogue();
    const QByteArray fileName = list.currentItem();
    if (fileName.isEmpty() || QFileInfo::exists(PicturesDir + QString::fromUtf8(fileName)))
        return false;
    // The folder was removed, renamed or emptied, or pictures were taken out of it, while
    // the game ran: go on with what is left, or tell the parent there is nothing left.
    list.refresh();
    ShownPictures.clear();
    LastPicture = -1;
    if (list.count() > 0) {
        ChooseNextPicture();
        return true;
    }
    LetterCount = 0;
    platform::current().messageBox(this, QStringLiteral("Klockomania"),
        QStringLiteral("Katalog z obrazkami zniknął albo nie ma w nim już obrazków JPG:\r\n\r\n")
            + QDir::toNativeSeparators(list.directory())
            + QStringLiteral("\r\n\r\nWybierz inny katalog w Ustawieniach."),
        platform::MessageIcon::Warning);
    return true;
}

void TFOperacje::FormShow()
{
    FitWindowToScreen();
    PlaceBand();
    PlaceButtonRow();
    applyWindowScale();
    ShownPictures.clear();
    Random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    // A change of the no-repeat option draws the next picture again (the settings window
    // does so for a change of folder once the folder is taken).
    connect(FParametry->CBNoRepeat, &QCheckBox::toggled, this, &TFOperacje::ChoosePictureAhead,
        Qt::UniqueConnection);
    setWindowTitle(kPictureCount + QString::number(FParametry->catalogue().count()));
    LPodp->setText(QString());
    // The tiles wear their font before the first deal (ApplySettings below gives it again),
    // so that the first letters are not laid out in the form's font only to be fitted anew.
    applyTileFont();
    ChooseNextPicture();
    SpreadTiles();
    BitBtnDalej->setEnabled(false);
    if (FParametry->sayWordOnEntry())
        PlayWav(wordRecording(), true);
    ApplySettings();
    // The letters took their size only now: they must still lie within the window.
    keepTilesInWindow();
    if (FParametry->permanentHint())
        PokazNazwePodObrazkiem(QString::fromUtf8(currentWord()));
}

void TFOperacje::BitBtnDalejClick()
{
    // A screen reader says whatever takes the focus, over the word that is about to play:
    // the focus goes nowhere, and the arrow or solved word that held it goes quietly.
    dropFocusQuietly();
    ResetTiles();
    ChooseNextPicture();
    SpreadTiles();
    BitBtnDalej->setEnabled(false);
    if (FParametry->sayWordOnEntry()) {
        PlayWav(wordRecording(), true);
        BGraj->setVisible(FParametry->spokenHint());
    }
    if (FParametry->maySkip(LetterCount))
        BPomin->setVisible(true);
    if (FParametry->permanentHint())
        PokazNazwePodObrazkiem(QString::fromUtf8(currentWord()));
}

void TFOperacje::arrowPressed()
{
    // A right band is always praised: an arrow pressed while its reward waits (Enter or a
    // second Space right after the last tile) brings the word and the reward now, and the
    // next press goes on.
    if (TimerOrderOk->isActive()) {
        TimerOrderOkTimer();
        return;
    }
    BitBtnDalejClick();
}

void TFOperacje::BPominClick()
{
    const qint64 now = m_clock();
    if (!rules::skipPressTaken(m_lastSkip, now, QApplication::doubleClickInterval()))
        return;
    m_lastSkip = now;
    emit puzzleSkipped();
    BPomin->setVisible(false);
    BitBtnDalejClick();
}

void TFOperacje::BGrajClick()
{
    if (FParametry->sayWordOnEntry())
        PlayWav(wordRecording(), false);
    emit hintUsed(1);
    if (BGraj->hasFocus())
        dropFocusQuietly(); // hidden with the focus, it would pass it on over the word
    BGraj->setVisible(false);
}

void TFOperacje::dropFocusQuietly()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

void TFOperacje::focusFollows(QLabel* tile)
{
    // A tile sent by a key takes the focus, so that a screen reader says where it went; a
    // right band has given the focus to the arrow.
    if (BitBtnDalej->isEnabled() || !tile->isVisibleTo(this) || tile->focusPolicy() == Qt::NoFocus)
        return;
    // A screen reader says a focused object when the focus comes to it, but may miss a
    // change of its name (Orca 43 with Qt 6.4 does): a tile that keeps the focus has its
    // new name announced.
    if (tile->hasFocus())
        a11y::announce(centralWidget(), tile->accessibleName());
    else
        tile->setFocus(Qt::OtherFocusReason);
}

void TFOperacje::BPodpowiedzClick()
{
    const QString title = windowTitle();
    if (title.isEmpty() || title.contains(QStringLiteral("Liczba obrazk"))) {
        const QString word = QString::fromUtf8(currentWord());
        setWindowTitle(kHintIndent + word);
        PokazNazwePodObrazkiem(word);
        emit hintUsed(2);
    } else {
        setWindowTitle(QString());
        LPodp->setText(QString());
    }
}

void TFOperacje::PokazNazwePodObrazkiem(const QString& text)
{
    LPodp->setText(text);
    QFont f = Label1->font();
    if (f.pointSize() > 0)
        f.setPointSize(std::max(1, Label1->font().pointSize() / 2));
    else
        f.setPixelSize(std::max(1, Label1->font().pixelSize() / 2));
    LPodp->setFont(f);
    setTextColor(LPodp, a11y::hintTextColour());
    fitTile(LPodp);
    placeWordUnderPicture();
}

void TFOperacje::placeWordUnderPicture()
{
    const QPoint under
        = rules::wordUnderPicture(Image1->geometry(), Image1->pictureSize(), LPodp->size());
    // The band's line must not run through the word: it is read, not crossed out.
    LPodp->move(
        rules::wordOffBand(under, LPodp->size(), lg->geometry(), 0, scaledLength(2, m_scale)));
}

// ---------------------------------------------------------------- dragging

void TFOperacje::Label1MouseEnter(QLabel* tile)
{
    setTextColor(tile, DragColor);
}

void TFOperacje::Label1MouseLeave(QLabel* tile)
{
    // The window's own text colour: the window keeps its light palette on a dark desktop.
    setTextColor(tile, palette().color(QPalette::WindowText));
}

void TFOperacje::Label1MouseDown(QLabel* tile, const QPoint& cursor)
{
    DragStart = cursor;
    // A tile still gliding from a tap is the child's again.
    stopGlide(m_tiles->numberOf(tile));
    pickUp(tile);
}

void TFOperacje::Label1MouseMove(QLabel* tile, Qt::MouseButtons buttons, const QPoint& cursor)
{
    if (!(buttons & Qt::LeftButton))
        return;
    DragNow = cursor;
    tile->move(tile->x() + (DragNow.x() - DragStart.x()), tile->y());
    tile->move(tile->x(), tile->y() + (DragNow.y() - DragStart.y()));
    DragStart = cursor;
}

rules::Band TFOperacje::band() const
{
    return {ll->x(), lp->x(), lg->y(), ld->y()};
}

bool TFOperacje::IsInBand(const QLabel* tile) const
{
    return band().contains(tile->x() + TileMidX, tile->y() + TileMidY);
}

bool TFOperacje::AllTilesInBand() const
{
    bool result = true;
    for (int i = 1; i <= tileCount() && i <= 20; ++i) {
        const QLabel* tile = tileLabel(TileOfLetter[i]);
        if (!tile || !IsInBand(tile))
            result = false;
    }
    return result;
}

void TFOperacje::Label1MouseUp(QLabel* tile)
{
    // A tile that said its sound as it was taken up lands without the click, which would cut
    // the sound short; the verdict on a full band is heard whatever came before.
    const rules::TileSet bit = rules::tileBit(m_tiles->numberOf(tile));
    const bool said = (m_tilesSaid & bit) != 0;
    m_tilesSaid &= ~bit;
    if (m_awaitedTile == tile)
        m_awaitedTile = nullptr;
    if (FParametry->snapToBand() && IsInBand(tile)) {
        tile->move(tile->x(), band().middle() - TileMidY);
        if (!AllTilesInBand() && FParametry->snapSound() && !said)
            PlayWav(SnapSound, false);
    }
    wordCheck();
    describeTiles();
    emit tileLetGo();
}

// ---------------------------------------------------------------- word check

QList<rules::TileBox> TFOperacje::boxesOf(rules::TileSet set) const
{
    return m_tiles->boxes(set);
}

rules::TileSet TFOperacje::bandTiles() const
{
    return m_tiles->where([this](const QLabel* t) { return IsInBand(t); });
}

int TFOperacje::LeftmostTile(rules::TileSet set) const
{
    return rules::leftmostTile(boxesOf(set));
}

void TFOperacje::wordCheck()
{
    // A reward still waiting belongs to a band that was right; a band no longer right
    // must not get it.
    if (!AllTilesInBand()) {
        TimerOrderOk->stop();
        BitBtnDalej->setEnabled(false);
        return;
    }
    ArrangedWord = rules::inCase(
        rules::readBand(m_tiles->bandTiles(VisibleTiles())), FParametry->letterCase());
    emit fullBandRead(ArrangedWord == currentWord(), ArrangedWord);
    if (ArrangedWord == currentWord()) {
        if (FParametry->snapSound()) {
            PlayWav(SnapSound, false);
            platform::current().beep();
        }
        if (!TimerOrderOk->isActive())
            TimerOrderOk->start();
        BitBtnDalej->setEnabled(true);
        BitBtnDalej->setFocus();
        BPomin->setVisible(false);
        BGraj->setVisible(true);
    } else {
        TimerOrderOk->stop();
        playWrongSound();
        BitBtnDalej->setEnabled(false);
    }
}

void TFOperacje::playWrongSound()
{
    const int wait = m_letterSoundMs > 0
        ? rules::wrongSoundWaitMs(m_letterSoundStartedMs, m_letterSoundMs, m_clock())
        : 0;
    if (wait > 0)
        m_wrongWait->start(wait);
    else
        PlayWav(WrongSound, false);
}

void TFOperacje::TimerOrderOkTimer()
{
    ZobrazujRownoUlozoneSlowo(ArrangedWord);
    TimerOrderOk->stop();
}

void TFOperacje::ZobrazujRownoUlozoneSlowo(const QByteArray& text)
{
    const int k = LeftmostTile(VisibleTiles());
    const std::optional<int> leftmost
        = k > 0 ? std::optional<int>(tileLabel(k)->x()) : std::nullopt;
    Label1->move(rules::solvedWordPlace(leftmost, Label1->x(), band(), TileMidX, TileMidY));
    Label1->setText(QString::fromUtf8(text));
    fitTile(Label1);
    for (int i = 1; i <= tileCount() && i <= 20; ++i)
        if (QLabel* tile = tileLabel(TileOfLetter[i]))
            tile->setVisible(false);
    Label1->setVisible(true);
    m_tiles->setAttached(Label1, false);
    Label1->setAccessibleName(a11y::solvedWordName(Label1->text()));
    Label1->setAccessibleDescription(QString());
    Label1->setCursor(Qt::ArrowCursor);
    // Whatever happened during the wait, the solved puzzle always lets the child go on.
    BitBtnDalej->setEnabled(true);
    // The solved word takes the focus, so that a screen reader praises the child; Return
    // or Space on it goes on as the arrow does.
    Label1->setFocusPolicy(Qt::StrongFocus);
    if (isActiveWindow())
        Label1->setFocus(Qt::OtherFocusReason);
    if (!FParametry->rewardSilent())
        PlayWav(RewardSound, false);
}

// ---------------------------------------------------------------- tile commands

void TFOperacje::BMieszajClick()
{
    // A right band waiting for its reward is not dealt again: the reward comes first.
    if (TimerOrderOk->isActive())
        return;
    ResetTiles();
    const QByteArray fileName = FParametry->catalogue().currentItem();
    if (!fileName.isEmpty())
        DealTiles(fileName);
    SpreadTiles();
    if (FParametry->permanentHint())
        PokazNazwePodObrazkiem(QString::fromUtf8(currentWord()));
}

void TFOperacje::describeTiles()
{
    const rules::TileSet onBand = bandTiles();
    const QList<rules::TileBox> band = boxesOf(onBand & VisibleTiles());
    // A full band read wrong says so on every tile, the one just laid included.
    const bool wrong = AllTilesInBand() && ArrangedWord != currentWord();
    for (int n = 1; n <= 20; ++n) {
        QLabel* t = tileLabel(n);
        if (!m_tiles->isAttached(t))
            continue; // the solved word keeps its own name
        int place = 0;
        if (rules::hasTile(onBand, n)) {
            place = 1;
            for (const rules::TileBox& b : band)
                if (b.number != n && (b.left < t->x() || (b.left == t->x() && b.number < n)))
                    ++place;
        }
        // The state is in the name: a screen reader says a focused object's name when it
        // changes, but not always its description.
        const QString name = t->text().isEmpty()
            ? QString()
            : a11y::tileName(t->text(), place, wrong && place > 0);
        if (t->accessibleName() != name)
            t->setAccessibleName(name);
    }
}

void TFOperacje::tileActivated(QLabel* tile)
{
    // A tile on the band goes back home; any other goes to the band's next free place.
    pickUp(tile); // a tile taken up by a key says its sound as one taken by the mouse
    if (IsInBand(tile))
        sendHome(tile);
    else
        placeOnBand(tile);
    focusFollows(tile);
}

QLabel* TFOperacje::tileWithLetter(const QString& text) const
{
    // Tiles that can go to the band, by number; the others have no caption to match.
    QStringList units;
    int focused = -1;
    for (int n = 1; n <= 20; ++n) {
        const QLabel* t = tileLabel(n);
        const bool free = t->isVisibleTo(this) && m_tiles->isAttached(t) && !IsInBand(t);
        units << (free ? rules::typedForm(t->text()) : QString());
        if (t == focusWidget())
            focused = n - 1;
    }
    const int chosen = rules::tileForTyped(units, rules::typedForm(text), focused);
    return chosen >= 0 ? tileLabel(chosen + 1) : nullptr;
}

// Letters typed one after another spell a tile of several letters: "s" sends a tile s, and
// a "z" right after it takes that back for the tile sz; "l" sends lo, and the "o" that
// follows is part of it.
bool TFOperacje::typeLetter(const QString& text)
{
    const QString key = rules::typedForm(text);
    if (key.isEmpty() || !key.at(0).isLetter())
        return false;
    QLabel* last = m_typedTile;
    if (last && last->isVisibleTo(this) && m_tiles->isAttached(last) && IsInBand(last)
        && last == rightmostBandTile()) {
        const QString longer = m_typed + key;
        if (rules::typedBegins(rules::typedForm(last->text()), longer)) {
            m_typed = longer;
            return true;
        }
        if (QLabel* t = tileWithLetter(longer)) {
            sendHome(last);
            pickUp(t);
            placeOnBand(t);
            focusFollows(t);
            m_typedTile = t;
            m_typed = longer;
            return true;
        }
    }
    QLabel* t = tileWithLetter(key);
    if (!t) {
        // Nothing moves; a listener still learns that the key was heard.
        a11y::announce(centralWidget(), a11y::missingLetterText(key));
        return false;
    }
    pickUp(t);
    placeOnBand(t);
    focusFollows(t);
    m_typedTile = t;
    m_typed = key;
    return true;
}

void TFOperacje::keyPressEvent(QKeyEvent* event)
{
    // Keys no control took: Backspace takes back the last placed tile; a letter (as the
    // keyboard layout typed it, so Polish letters come through) sends a tile with it.
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        QLabel* last = rightmostBandTile();
        if (last && m_tiles->isAttached(last)) {
            sendHome(last);
            focusFollows(last);
        }
        return;
    }
    // The solved word holds the focus: Return or Space on it goes on to the next picture.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)
        && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat() && Label1->hasFocus()
        && !label1Attached()) {
        BitBtnDalej->click();
        return;
    }
    if (typeLetter(event->text()))
        return;
    QMainWindow::keyPressEvent(event);
}

QPoint TFOperacje::bandPlaceFor(const QLabel* tile)
{
    const int gap = scaledLength(4, m_scale);
    const int self = m_tiles->numberOf(tile);
    rules::TileSet others = bandTiles() & VisibleTiles() & ~rules::tileBit(self);
    QList<rules::TileBox> taken;
    // A tile on its way to the band holds its place there already.
    for (int n = 1; n <= 20; ++n)
        if (n != self && m_glides[n]) {
            others &= ~rules::tileBit(n);
            const QLabel* t = tileLabel(n);
            if (band().contains(m_glideTo[n].x() + TileMidX, m_glideTo[n].y() + TileMidY))
                taken.append({n, m_glideTo[n].x(), t->width()});
        }
    taken += boxesOf(others);
    const QList<rules::TileBox> laid
        = rules::layOnBand(taken, {self, 0, tile->width()}, ll->x(), lp->x(), gap, TileMidX);
    // Where the word would leave the band, the tiles on it close up to make room.
    for (const rules::TileBox& b : laid) {
        QLabel* t = tileLabel(b.number);
        if (b.number == self || !t)
            continue;
        if (m_glides[b.number]) {
            if (m_glideTo[b.number].x() != b.left)
                glide(t, QPoint(b.left, m_glideTo[b.number].y()));
        } else if (t->x() != b.left) {
            t->move(b.left, t->y());
        }
    }
    return {laid.last().left, band().middle() - TileMidY};
}

void TFOperacje::placeOnBand(QLabel* tile)
{
    tile->move(bandPlaceFor(tile));
    Label1MouseUp(tile);
}

void TFOperacje::sendHome(QLabel* tile)
{
    tile->move(homeOf(tile));
    Label1MouseUp(tile);
}

QPoint TFOperacje::homeOf(const QLabel* tile) const
{
    const int n = m_tiles->numberOf(tile);
    return n > 0 ? m_dealtAt[n] : tile->pos();
}

QLabel* TFOperacje::rightmostBandTile() const
{
    // The last in reading order: on a full band the tiles overlap, and a wide tile may reach
    // past the narrow one laid after it.
    QLabel* best = nullptr;
    for (const rules::TileBox& b : boxesOf(bandTiles() & VisibleTiles()))
        if (!best || b.left >= best->x())
            best = tileLabel(b.number);
    return best;
}

QLabel* TFOperacje::LeftmostBandTile() const
{
    const int best = LeftmostTile(bandTiles());
    return best > 0 ? tileLabel(best) : nullptr;
}

void TFOperacje::CloseWidestGap()
{
    const rules::GapMove move = rules::closeWidestGap(boxesOf(bandTiles()));
    for (const int n : move.tiles) {
        QLabel* t = tileLabel(n);
        t->move(t->x() - move.by, t->y());
    }
}

void TFOperacje::BShiftLeftClick()
{
    if (ArrangedWord != currentWord()) {
        const QLabel* t = LeftmostBandTile();
        if (!t)
            return;
        const rules::ShiftLeft step = rules::shiftLeftAction({0, t->x(), t->width()}, ll->x());
        if (step.closeGap) {
            CloseWidestGap();
        } else {
            for (int n = 1; n <= 20; ++n) {
                QLabel* tile = tileLabel(n);
                if (IsInBand(tile))
                    tile->move(tile->x() - step.by, tile->y());
            }
        }
    } else {
        Label1->move(rules::solvedWordLeft(Label1->x(), ll->x()), Label1->y());
    }
    describeTiles();
}

void TFOperacje::BRozsunClick()
{
    SpreadTiles();
}

void TFOperacje::Button1Click()
{
    Button1->setText(QString::number(width()) + QLatin1Char('x') + QString::number(height()));
}

// ---------------------------------------------------------------- reading helps

QList<QByteArray> TFOperacje::tileUnitsOf(const QByteArray& fileName)
{
    m_dealtCase = FParametry->letterCase();
    m_dealtUnits = FParametry->tileUnits();
    const QByteArray word = rules::inCase(rules::composedWord(NazwaUcieta(fileName)), m_dealtCase);
    if (m_dealtUnits == rules::TileUnits::Letters) {
        m_unitCount = -1;
        return rules::splitLetters(word);
    }
    if (m_dealtUnits == rules::TileUnits::Syllables && !m_hyphenator)
        m_hyphenator = std::make_unique<Hyphenator>();
    const Hyphenator* h = m_hyphenator.get();
    const QList<QByteArray> units
        = rules::splitUnits(word, m_dealtUnits, FParametry->catalogue().splitExceptions(),
            [h](const QByteArray& lower) { return h ? h->breaks(lower) : QList<int>(); });
    m_unitCount = static_cast<int>(units.size());
    return units;
}

void TFOperacje::redealIfTilesChanged()
{
    if (FParametry->letterCase() == m_dealtCase && FParametry->tileUnits() == m_dealtUnits)
        return;
    BMieszajClick();
}

QString TFOperacje::tileUnit(const QLabel* tile)
{
    return QString::fromUtf8(
        rules::lowerCase(rules::composedWord(tile->text().trimmed().toUtf8())));
}

QString TFOperacje::tileSound(const QLabel* tile) const
{
    const QString unit = tileUnit(tile);
    if (unit.isEmpty())
        return {};
    const QString name = QStringLiteral("gloski/") + unit + QStringLiteral(".wav");
    for (const QString& file : {PicturesDir + name, zasobyFile(name.toUtf8().constData())})
        if (QFileInfo(file).isFile())
            return file;
    // A syllable has no recording of its own: espeak-ng's, once made.
    if (m_dealtUnits == rules::TileUnits::Syllables)
        return SyllableSounds::recording(unit);
    return {};
}

void TFOperacje::sayTileSound(QLabel* tile, const QString& sound)
{
    PlayWav(sound, false);
    m_tilesSaid |= rules::tileBit(m_tiles->numberOf(tile));
    m_letterSoundStartedMs = m_clock();
    m_letterSoundMs = int(probeSound(sound).seconds() * 1000);
}

void TFOperacje::syllableMade(const QString& syllable, const QString& path)
{
    // Said only while it is still the latest sound asked for, by the tile still in hand.
    if (!m_awaitedTile || syllable != m_awaitedSyllable || !FParametry->letterSounds())
        return;
    QLabel* tile = m_awaitedTile;
    m_awaitedTile = nullptr;
    sayTileSound(tile, path);
}

void TFOperacje::pickUp(QLabel* tile)
{
    if (!FParametry->letterSounds())
        return;
    // A new sound cuts the one before: the child hears the tile in hand at once.
    const QString sound = tileSound(tile);
    if (!sound.isEmpty()) {
        sayTileSound(tile, sound);
    } else if (m_dealtUnits == rules::TileUnits::Syllables) {
        // Made now and said when ready, unless another sound or the tile's landing comes
        // first (the answer may come at once).
        m_awaitedTile = tile;
        m_awaitedSyllable = tileUnit(tile);
        m_syllables->request(m_awaitedSyllable);
    }
}

void TFOperacje::tileReleased(QLabel* tile)
{
    if (!FParametry->tapToPlace() || !m_tiles->releaseEndedClick()) {
        keepDroppedTileInView(tile);
        Label1MouseUp(tile);
        return;
    }
    glide(tile, IsInBand(tile) ? homeOf(tile) : bandPlaceFor(tile));
}

void TFOperacje::keepDroppedTileInView(QLabel* tile)
{
    // A tile let go off the window could not be taken again: it comes back in.
    tile->move(rules::dropInside(tile->geometry(), centralWidget()->rect()));
    // The buttons come after the tiles in the window, so a tile let go on them would lie
    // under them, unseen.
    for (const QPushButton* b : centralWidget()->findChildren<QPushButton*>())
        if (b->isVisible() && b->geometry().intersects(tile->geometry())) {
            tile->raise();
            break;
        }
}

void TFOperacje::glide(QLabel* tile, const QPoint& to)
{
    const int n = m_tiles->numberOf(tile);
    stopGlide(n);
    auto* animation = new QPropertyAnimation(tile, "pos", this);
    // Short enough to feel immediate, long enough to show where the tile went.
    animation->setDuration(180);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    m_glides[n] = animation;
    m_glideTo[n] = to;
    // Once there, the tile takes the path of a dropped one: band test, snap, word check.
    connect(animation, &QPropertyAnimation::finished, this, [this, tile, n] {
        m_glides[n] = nullptr;
        Label1MouseUp(tile);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TFOperacje::stopGlide(int n)
{
    if (n < 1 || n > 20 || !m_glides[n])
        return;
    QPropertyAnimation* animation = m_glides[n];
    m_glides[n] = nullptr;
    animation->disconnect(this);
    animation->stop(); // deletes it
}
