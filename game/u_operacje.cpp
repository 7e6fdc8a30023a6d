#include "game/u_operacje.h"

#include "game/game_access.h"
#include "game/hint_placement.h"
#include "game/picture_choice.h"
#include "game/settings_seam.h"
#include "game/tile_field.h"
#include "game/touch_buttons.h"
#include "game/window_fit.h"
#include "game/word_rules.h"
#include "gate/gate_window.h"
#include "platform/platform.h"
#include "platform/sound_probe.h"
#include "sound/sound_rules.h"
#include "sound/syllable_sounds.h"
#include "sound/u_pudlo.h"
#include "widgets/builtin_images.h"
#include "widgets/form_fonts.h"
#include "widgets/window_scale.h"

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

GameWindowControls* gameWindow()
{
    return FOperacje;
}

// The pictures are bundled into the static library; pull them in explicitly (the macro
// must stand outside any namespace).
static void initResources()
{
    Q_INIT_RESOURCE(resources);
}

TFOperacje::TFOperacje(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TFOperacje>())
{
    initResources();
    ui->setupUi(this);
    FOperacje = this;
    m_clock = [] {
        static QElapsedTimer sinceStart;
        if (!sinceStart.isValid())
            sinceStart.start();
        return sinceStart.elapsed();
    };
    // A fresh window starts from fresh shared state.
    Shared.clearPuzzles();

    ui->BitBtnDalej->setIcon(builtinIcon(QStringLiteral(":/arrow.png")));
    // The menu reads in the desktop's menu font, not in the window's fixed pixel font. Set
    // first, so that the window's font below does not lay the menu bar out once more.
    QFont menuFont = QApplication::font(ui->MainMenu1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    ui->MainMenu1->setFont(menuFont);
    setPalette(a11y::gamePalette());
    setPixelFont(this, 11, true);
    setPixelFont(ui->BMieszaj, 18, true);
    setPixelFont(ui->LPodp, 20, true);
    setTextColor(ui->LPodp, a11y::hintTextColour());
    m_tiles = new TileField(
        {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7,
            ui->Label8, ui->Label9, ui->Label10, ui->Label11, ui->Label12, ui->Label13, ui->Label14,
            ui->Label15, ui->Label16, ui->Label17, ui->Label18, ui->Label19, ui->Label20},
        this);
    for (int n = 1; n <= 20; ++n)
        setPixelFont(tileLabel(n), 24, false, QStringLiteral("Arial Black"));
    m_tiles->setTextColour(Qt::black);
    connect(m_tiles, &TileField::entered, this, &TFOperacje::Label1MouseEnter);
    connect(m_tiles, &TileField::left, this, &TFOperacje::Label1MouseLeave);
    connect(m_tiles, &TileField::pressed, this, &TFOperacje::Label1MouseDown);
    connect(m_tiles, &TileField::moved, this, &TFOperacje::Label1MouseMove);
    connect(m_tiles, &TileField::released, this, &TFOperacje::tileDropped);
    connect(m_tiles, &TileField::tapped, this, &TFOperacje::tileTapped);
    // A glide ends as a drop: band test, snap, word check.
    connect(m_tiles, &TileField::landed, this, &TFOperacje::Label1MouseUp);
    connect(m_tiles, &TileField::activated, this, &TFOperacje::tileActivated);
    connect(m_tiles, &TileField::typed, this, &TFOperacje::tileTyped);
    connect(m_tiles, &TileField::takenBack, this, &TFOperacje::tileTakenBack);
    m_tiles->setBoard(centralWidget(), [this](const QLabel* t) { return IsInBand(t); });
    // A finger beside a tile (board mode) is the tile's; the buttons answer fingers too.
    m_tiles->setTouchArea(centralWidget());
    acceptTouchOnButtons(centralWidget());
    // Keep the spacer between the two menu commands inert; the form compiler drops a
    // caption made only of blanks, so it is set here.
    ui->MenuItem6->setText(QString(23, QLatin1Char(' ')));
    ui->MenuItem6->setEnabled(false);

    TimerOpozniacz = new QTimer(this);
    TimerOpozniacz->setInterval(750);
    TimerOrderOk = new QTimer(this);
    TimerOrderOk->setInterval(700);
    m_syllables = new SyllableSounds(this);
    connect(m_syllables, &SyllableSounds::made, this, &TFOperacje::syllableMade);
    m_wrongWait = new QTimer(this);
    m_wrongWait->setSingleShot(true);
    connect(m_wrongWait, &QTimer::timeout, this, [this] { PlayWav(WrongSound, false); });

    connect(ui->Parametry, &QAction::triggered, this, &TFOperacje::ParametryClick);
    connect(ui->Warsztat, &QAction::triggered, this, &TFOperacje::WarsztatClick);
    connect(ui->OProgramie, &QAction::triggered, this, &TFOperacje::OProgramieClick);
    connect(ui->BitBtnDalej, &QPushButton::clicked, this, &TFOperacje::arrowPressed);
    connect(ui->BPomin, &QPushButton::clicked, this, &TFOperacje::BPominClick);
    connect(ui->BGraj, &QPushButton::clicked, this, &TFOperacje::BGrajClick);
    connect(ui->BPodpowiedz, &QPushButton::clicked, this, &TFOperacje::BPodpowiedzClick);
    connect(ui->BMieszaj, &QPushButton::clicked, this, &TFOperacje::BMieszajClick);
    connect(ui->BShiftLeft, &QPushButton::clicked, this, &TFOperacje::BShiftLeftClick);
    connect(ui->BRozsun, &QPushButton::clicked, this, &TFOperacje::BRozsunClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TFOperacje::Button1Click);
    connect(TimerOrderOk, &QTimer::timeout, this, &TFOperacje::TimerOrderOkTimer);
    // The picture arrives from its decode after the word is written: the word follows it.
    connect(ui->Image1, &PictureBox::loadFinished, this, &TFOperacje::placeWordUnderPicture);
    // F1 opens the help page from any window of the program.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, &TFOperacje::helpKeyPressed);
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
    delete Shared.Player;
    Shared.Player = nullptr;
}

void TFOperacje::FormCreate()
{
    for (int n = 1; n <= 20; ++n)
        Shared.HomeLeft[n] = tileLabel(n)->x();
    for (int n = 1; n <= 20; ++n)
        Shared.HomeTop[n] = tileLabel(n)->y();
    delete Shared.Player;
    Shared.Player = new TMediaPlayerVox(TimerOpozniacz);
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

void TFOperacje::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TFOperacje::retranslate()
{
    ui->retranslateUi(this);
    a11y::nameGameControls(*this);
    describeTiles();
    if (!m_tiles->isAttached(ui->Label1))
        ui->Label1->setAccessibleName(a11y::solvedWordName(ui->Label1->text()));
    // The count stays until the hint first takes the title; the hint is the child's word.
    if (!windowTitle().isEmpty() && !rules::hintInTitle(windowTitle()))
        setWindowTitle(tr("Liczba obrazkow : %1").arg(m_countInTitle));
}

void TFOperacje::closeEvent(QCloseEvent* event)
{
    if (!gate::passed(this))
        return event->ignore();
    if (GameSettings* settings = gameSettingsWindow())
        settings->closeWithGame();
    event->accept();
    QApplication::quit();
}

QColor TFOperacje::selectedDragColor() const
{
    const std::optional<rules::DragColour> chosen = gameSettings().dragColour();
    return chosen ? rules::dragColour(*chosen) : DragColor;
}

void TFOperacje::ApplySettings()
{
    DragColor = selectedDragColor();
    ui->Image1->setVisible(!gameSettings().pictureHidden());
    ui->BPodpowiedz->setVisible(gameSettings().writtenHint());
    ui->BGraj->setVisible(gameSettings().spokenHint());
    applySkipRule();
    applyTileFont();
    m_tiles->setTextColour(gameSettings().tileTextColour());
    if (const std::optional<rules::LetterSize> size = gameSettings().letterSize())
        setTestPoint(rules::startTestPoint(*size));
}

void TFOperacje::applyTileFont()
{
    m_tiles->setFont(scaledFont(gameSettings().tileFont(), m_scale));
}

void TFOperacje::applySkipRule()
{
    ui->BPomin->setVisible(gameSettings().maySkip(LetterCount));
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
    QFont podp = ui->LPodp->font();
    podp.setPointSizeF((points / 2) * m_scale);
    ui->LPodp->setFont(podp);
    fitTile(ui->LPodp);
}

void TFOperacje::setTileFamily(const QString& family)
{
    m_tiles->setFamily(family);
}

void TFOperacje::setPictureShown(bool shown)
{
    ui->Image1->setVisible(shown);
}

void TFOperacje::setSpokenHintShown(bool shown)
{
    ui->BGraj->setVisible(shown);
}

void TFOperacje::setWrittenHintShown(bool shown)
{
    ui->BPodpowiedz->setVisible(shown);
}

void TFOperacje::setSkipShown(bool shown)
{
    ui->BPomin->setVisible(shown);
}

void TFOperacje::ParametryClick()
{
    if (!gate::passed(this))
        return;
    emit settingsRequested();
}

void TFOperacje::WarsztatClick()
{
    if (!gate::passed(this))
        return;
    emit workshopRequested();
    // The folder is read again; the puzzle on the screen stays unless its picture is gone.
    if (gameSettings().rereadCatalogue())
        return;
    if (gameSettings().catalogue().count() > 0)
        BitBtnDalejClick();
    else
        ResetTiles();
}

void TFOperacje::OProgramieClick()
{
    // The about window links to a web page: behind the gate, like every adults' window.
    if (!gate::passed(this))
        return;
    emit aboutRequested();
}

void TFOperacje::helpKeyPressed()
{
    if (!gate::passed(this))
        return;
    emit helpRequested();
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
    return rules::inCase(rules::composedWord(NazwaUcieta(gameSettings().catalogue().currentItem())),
        gameSettings().letterCase());
}

QString TFOperacje::wordRecording() const
{
    // Named like the picture on disk, whatever its composition.
    return Shared.PicturesDir
        + QString::fromUtf8(NazwaUcieta(gameSettings().catalogue().currentItem()))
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
    Shared.Player->FileName = fileName;
    Shared.Player->Delayed = delayed;
    Shared.Player->Play();
}

void TFOperacje::TimerOpozniaczTimer()
{
    Shared.Player->PlayNow();
}

// ---------------------------------------------------------------- picture and puzzle

void TFOperacje::FormShow()
{
    FitWindowToScreen();
    PlaceBand();
    PlaceButtonRow();
    applyWindowScale();
    Shared.ShownPictures.clear();
    Random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    // A change of the no-repeat option draws the next picture again (the settings window
    // does so for a change of folder once the folder is taken).
    if (!m_noRepeatWatched) {
        m_noRepeatWatched = true;
        gameSettings().whenNoRepeatChanges(this, [this] { choosePictureAhead(); });
    }
    m_countInTitle = gameSettings().catalogue().count();
    setWindowTitle(tr("Liczba obrazkow : %1").arg(m_countInTitle));
    ui->LPodp->setText(QString());
    // The tiles wear their font before the first deal (ApplySettings below gives it again),
    // so that the first letters are not laid out in the form's font only to be fitted anew.
    applyTileFont();
    ChooseNextPicture();
    SpreadTiles();
    ui->BitBtnDalej->setEnabled(false);
    if (gameSettings().sayWordOnEntry())
        PlayWav(wordRecording(), true);
    ApplySettings();
    // The letters took their size only now: they must still lie within the window.
    keepTilesInWindow();
    if (gameSettings().permanentHint())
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
    ui->BitBtnDalej->setEnabled(false);
    if (gameSettings().sayWordOnEntry()) {
        PlayWav(wordRecording(), true);
        ui->BGraj->setVisible(gameSettings().spokenHint());
    }
    if (gameSettings().maySkip(LetterCount))
        ui->BPomin->setVisible(true);
    if (gameSettings().permanentHint())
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
    ui->BPomin->setVisible(false);
    BitBtnDalejClick();
}

void TFOperacje::BGrajClick()
{
    if (gameSettings().sayWordOnEntry())
        PlayWav(wordRecording(), false);
    emit hintUsed(1);
    if (ui->BGraj->hasFocus())
        dropFocusQuietly(); // hidden with the focus, it would pass it on over the word
    ui->BGraj->setVisible(false);
}

void TFOperacje::BPodpowiedzClick()
{
    if (!rules::hintInTitle(windowTitle())) {
        const QString word = QString::fromUtf8(currentWord());
        setWindowTitle(rules::hintIndent() + word);
        PokazNazwePodObrazkiem(word);
        emit hintUsed(2);
    } else {
        setWindowTitle(QString());
        ui->LPodp->setText(QString());
    }
}

void TFOperacje::PokazNazwePodObrazkiem(const QString& text)
{
    ui->LPodp->setText(text);
    QFont f = ui->Label1->font();
    if (f.pointSize() > 0)
        f.setPointSize(std::max(1, ui->Label1->font().pointSize() / 2));
    else
        f.setPixelSize(std::max(1, ui->Label1->font().pixelSize() / 2));
    ui->LPodp->setFont(f);
    setTextColor(ui->LPodp, a11y::hintTextColour());
    fitTile(ui->LPodp);
    placeWordUnderPicture();
}

void TFOperacje::placeWordUnderPicture()
{
    const QPoint under = rules::wordUnderPicture(
        ui->Image1->geometry(), ui->Image1->pictureSize(), ui->LPodp->size());
    // The band's line must not run through the word: it is read, not crossed out.
    ui->LPodp->move(rules::wordOffBand(
        under, ui->LPodp->size(), ui->lg->geometry(), 0, scaledLength(2, m_scale)));
}

// ---------------------------------------------------------------- word check

void TFOperacje::wordCheck()
{
    // A reward still waiting belongs to a band that was right; a band no longer right
    // must not get it.
    if (!AllTilesInBand()) {
        TimerOrderOk->stop();
        ui->BitBtnDalej->setEnabled(false);
        return;
    }
    Shared.ArrangedWord = rules::inCase(
        rules::readBand(m_tiles->bandTiles(VisibleTiles())), gameSettings().letterCase());
    emit fullBandRead(Shared.ArrangedWord == currentWord(), Shared.ArrangedWord);
    if (Shared.ArrangedWord == currentWord()) {
        if (gameSettings().snapSound()) {
            PlayWav(SnapSound, false);
            platform::current().beep();
        }
        if (!TimerOrderOk->isActive())
            TimerOrderOk->start();
        ui->BitBtnDalej->setEnabled(true);
        ui->BitBtnDalej->setFocus();
        ui->BPomin->setVisible(false);
        ui->BGraj->setVisible(true);
    } else {
        TimerOrderOk->stop();
        playWrongSound();
        ui->BitBtnDalej->setEnabled(false);
    }
}

void TFOperacje::TimerOrderOkTimer()
{
    ZobrazujRownoUlozoneSlowo(Shared.ArrangedWord);
    TimerOrderOk->stop();
}

void TFOperacje::ZobrazujRownoUlozoneSlowo(const QByteArray& text)
{
    const int k = LeftmostTile(VisibleTiles());
    const std::optional<int> leftmost
        = k > 0 ? std::optional<int>(tileLabel(k)->x()) : std::nullopt;
    ui->Label1->move(rules::solvedWordPlace(leftmost, ui->Label1->x(), band(), TileMidX, TileMidY));
    ui->Label1->setText(QString::fromUtf8(text));
    fitTile(ui->Label1);
    for (int i = 1; i <= tileCount() && i <= 20; ++i)
        if (QLabel* tile = tileLabel(Shared.TileOfLetter[i]))
            tile->setVisible(false);
    ui->Label1->setVisible(true);
    m_tiles->setAttached(ui->Label1, false);
    ui->Label1->setAccessibleName(a11y::solvedWordName(ui->Label1->text()));
    ui->Label1->setAccessibleDescription(QString());
    ui->Label1->setCursor(Qt::ArrowCursor);
    // Whatever happened during the wait, the solved puzzle always lets the child go on.
    ui->BitBtnDalej->setEnabled(true);
    // The solved word takes the focus, so that a screen reader praises the child; Return
    // or Space on it goes on as the arrow does.
    ui->Label1->setFocusPolicy(Qt::StrongFocus);
    if (isActiveWindow())
        ui->Label1->setFocus(Qt::OtherFocusReason);
    if ((!m_praise || !m_praise()) && !gameSettings().rewardSilent())
        PlayWav(RewardSound, false);
}

void TFOperacje::Button1Click()
{
    ui->Button1->setText(QString::number(width()) + QLatin1Char('x') + QString::number(height()));
}
