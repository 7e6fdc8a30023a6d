#pragma once
// The game window: the main window and the owner of the game state.

#include "game/band_rules.h"
#include "game/game_seam.h"
#include "game/game_state.h"
#include "game/picture_choice.h"
#include "game/tile_look.h"
#include "game/tile_rules.h"
#include "game/tile_units.h"
#include "ui_u_operacje.h"

#include <QByteArray>
#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class TMediaPlayerVox;
class TileField;
class SyllableSounds;

class TFOperacje : public QMainWindow, public GameWindowControls {
    Q_OBJECT
public:
    explicit TFOperacje(QWidget* parent = nullptr);
    ~TFOperacje() override;

    // The window's controls, for those that name, fit or drive them from outside: the
    // accessibility names, the start-up path, the children's menu, and tests.
    Ui::TFOperacje& form() const { return *ui; }

    QTimer* TimerOpozniacz;
    QTimer* TimerOrderOk;

    // Sound paths and tile settings the settings window writes here.
    QString RewardSound;
    QString WrongSound;
    QString SnapSound;
    QColor DragColor;
    QPoint DragStart;
    QPoint DragNow;
    int LetterCount = 0;
    int TileMidY = 0;
    int TileMidX = 0;

    // The random generator of the game; seeded from the clock when the window is shown.
    std::mt19937 Random;

    void FormCreate();
    void ApplySettings();
    void FitWindowToScreen();
    void PlaceBand();
    void PlaceButtonRow();

    QByteArray NazwaUcieta(const QByteArray& name) const;
    qint16 CountLetters(const QByteArray& word) const;
    QLabel* UchwytDoEtyk(const QString& name) const;
    QLabel* tileLabel(int n) const; // tile n, 1..20

    void PlayWav(const QString& fileName, bool delayed);

    // Letter tiles
    void ResetTiles();
    void DealTiles(const QByteArray& fileName);
    int ChooseTile(int maxTile, rules::TileSet used);
    rules::TileSet VisibleTiles() const;
    void SpreadTiles();
    // Showing tiles that stick out of the window are pulled in; records where each was dealt.
    void keepTilesInWindow();

    // Picture choice and puzzle flow
    void ChooseNextPicture();
    // Draws the picture after the current one and starts decoding it, so that the arrow
    // shows it at once; drawn again when the folder or the no-repeat option changes.
    void choosePictureAhead() override;
    // Draws the first picture and starts decoding it while the other windows are built.
    void prepareFirstPicture();
    // Rereads the picture folder when the chosen picture has vanished from it, and goes
    // on from what is left (or tells the parent nothing is); true when it took over.
    bool pictureFolderChanged();
    void PokazNazwePodObrazkiem(const QString& text) override;
    QByteArray currentWord() const override;
    QString wordRecording() const;

    // Dragging and the band
    bool IsInBand(const QLabel* tile) const;
    bool AllTilesInBand() const;
    rules::Band band() const;
    void wordCheck();
    int LeftmostTile(rules::TileSet set) const;
    void ZobrazujRownoUlozoneSlowo(const QByteArray& text);

    // A tile sent without dragging (a click, a key): to the band's next free place, or
    // back to where it was dealt; either way it then goes through the same drop path as a
    // tile let go by the mouse (band test, snap, sound, word check).
    void placeOnBand(QLabel* tile);
    void sendHome(QLabel* tile);
    QPoint homeOf(const QLabel* tile) const;
    // Space or Enter on a tile: off the band it is placed, on the band it goes home.
    void tileActivated(QLabel* tile);
    // Every tile's accessible name: its letter, whether and where it lies on the band, and
    // a full band read wrong.
    void describeTiles();
    // A tile sent by a key takes the focus (not when the band came out right).
    void focusFollows(QLabel* tile);
    // The focus leaves without going anywhere, so a screen reader announces nothing.
    void dropFocusQuietly();

    // Reading helps. The tiles of the current word (letters, digraphs or syllables, in
    // the chosen case) and how many there are: the letter count while tiles are letters.
    QList<QByteArray> tileUnitsOf(const QByteArray& fileName);
    int tileCount() const { return m_unitCount >= 0 ? m_unitCount : LetterCount; }
    // A tile picked up (a press, a tap, a key) says its sound when the option is on.
    void pickUp(QLabel* tile);
    // The recording of a tile's letter or digraph: "gloski/<lower case>.wav" of the
    // picture folder, else of the default folder; for a syllable with neither, the one
    // espeak-ng made; empty when there is none.
    QString tileSound(const QLabel* tile) const;
    // A tile's letter, digraph or syllable in small letters, composed.
    static QString tileUnit(const QLabel* tile);
    // After the settings: deal the same word again when the case or the units changed.
    void redealIfTilesChanged() override;

    // Tile commands
    QLabel* LeftmostBandTile() const;
    rules::TileSet bandTiles() const; // tiles whose test point lies on the band
    void CloseWidestGap();

    // The colour of the selected colour button of the settings window.
    QColor selectedDragColor() const;
    // A label takes the size of its caption in its font.
    static void fitTile(QLabel* label);
    static void setTextColor(QLabel* label, const QColor& color);
    // Whether Label1 still answers the mouse (not while it shows the solved word).
    bool label1Attached() const;
    TileField& tiles() const { return *m_tiles; }

    // What the settings window may do to the game: its sounds, the tiles' look and the
    // test point, and which of the picture and hint buttons show.
    void setRewardSound(const QString& path) override { RewardSound = path; }
    void setEffectSounds(const QString& wrong, const QString& snap) override;
    void setTestPoint(rules::TestPoint offsets) override;
    void setTilePointSize(int points) override; // the written word under the picture takes half
    void setTileFamily(const QString& family) override;
    void refreshDragColor() override { DragColor = selectedDragColor(); }
    void setPictureShown(bool shown) override;
    void setSpokenHintShown(bool shown) override;
    void setWrittenHintShown(bool shown) override;
    void setSkipShown(bool shown) override;
    int letterCount() const override { return LetterCount; }

    // Holds the wrong-answer sound back while the letter sound before it plays.
    QTimer* wrongSoundWait() const { return m_wrongWait; }

    // Screen size the window fits itself to; tests may fix it (the whole screen is then
    // the available area).
    void setScreenSizeForFitting(QSize size) { m_screenOverride = size; }
    // The clock the window's own timing rules read (a skip's double press, the wrong sound's
    // wait for a letter sound), in milliseconds: a monotonic one unless a test sets its own.
    void setClock(std::function<qint64()> msNow) { m_clock = std::move(msNow); }
    qint64 clockNow() const { return m_clock(); }
    // Teaching's hooks: the next picture's index (-1: the game's own choice), and the praise
    // of a solved word (true when it gives the reward itself).
    void setPictureChooser(std::function<int()> choose) { m_pictureChooser = std::move(choose); }
    void setPraise(std::function<bool()> praise) { m_praise = std::move(praise); }
    // A tile sent with the animation of a tapped one: to the band's next place, or home.
    void glideToBand(QLabel* tile);
    void glideHome(QLabel* tile);
    // The factor the window is drawn at: 1 where the fitted window fits the screen.
    double windowScale() const override { return m_scale; }
    // The screen's area for windows (the whole fixed screen in tests); the settings and
    // the workshop fit themselves to it.
    QRect availableArea() const override;

public slots:
    void FormShow();
    void ParametryClick();
    void WarsztatClick();
    void OProgramieClick();
    // F1: the help page opens a browser, an adults' way out of a kiosk, so it is gated too.
    void helpKeyPressed();
    void TimerOpozniaczTimer();
    void BitBtnDalejClick() override;
    // The arrow's press: the next picture, once a pending reward was given.
    void arrowPressed();
    void BPominClick();
    void BGrajClick();
    void BPodpowiedzClick();
    void BMieszajClick();
    void BShiftLeftClick();
    void BRozsunClick();
    void Button1Click();
    void TimerOrderOkTimer();

    void Label1MouseEnter(QLabel* tile);
    void Label1MouseLeave(QLabel* tile);
    void Label1MouseDown(QLabel* tile, const QPoint& cursor);
    void Label1MouseMove(QLabel* tile, Qt::MouseButtons buttons, const QPoint& cursor);
    void Label1MouseUp(QLabel* tile);
    // A tile let go after a drag: kept in view, then the drop path.
    void tileDropped(QLabel* tile);
    // A tile clicked or tapped: with tap-to-place on it glides to the band's next place (or
    // home from the band), else it is dropped where it lies.
    void tileTapped(QLabel* tile);
    // A typed letter's tile goes to the band (the one it replaces home first); Backspace's
    // goes home. The focus follows either.
    void tileTyped(QLabel* tile, QLabel* replacing);
    void tileTakenBack(QLabel* tile);

signals:
    // The windows the menu and F1 open; the start-up path connects them, so that the game
    // builds none of them itself. A workshop request returns once the workshop is closed.
    void settingsRequested();
    void workshopRequested();
    void aboutRequested();
    void helpRequested();
    // What happens in a puzzle, for whoever keeps a record of it (a chosen child's session;
    // nothing listens in the guest's game).
    void puzzleDealt();
    void puzzleSkipped();
    void fullBandRead(bool right, const QByteArray& read);
    void tileLetGo();
    void hintUsed(int kind); // 1: the word said, 2: the word shown
    void tilesDealt(); // a word's tiles dealt anew (a new puzzle or a reshuffle)

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TFOperacje> ui;
    // Sets again every text set in code, in the language now installed.
    void retranslate();
    QSize screenSize() const;
    // Shrinks the laid-out window as one where the fitted window does not fit the screen.
    void applyWindowScale();
    QList<rules::TileBox> boxesOf(rules::TileSet set) const;
    void placeWordUnderPicture();
    void applySkipRule();
    void applyTileFont();
    // The band's next place for a tile; the tiles on the band close up when it is full.
    QPoint bandPlaceFor(const QLabel* tile);
    void keepDroppedTileInView(QLabel* tile);

    TileField* m_tiles = nullptr;
    std::array<QPoint, 21> m_dealtAt {}; // [1..20]: where each tile was dealt and spread
    bool m_shown = false;
    bool m_bandPlaced = false;
    bool m_noRepeatWatched = false;
    QSize m_screenOverride;
    rules::PictureAhead m_pictureAhead;
    double m_scale = 1.0; // the whole window's factor, decided when it is first shown
    int m_countInTitle = 0; // the picture count the title showed at start
    double m_pendingScale = 1.0;
    QRect m_scaledGeometry;
    int m_designWidth = 0; // the fitted width, which the tile spreading is measured on
    int m_unitCount = -1; // tiles dealt when they are not single letters
    rules::LetterCase m_dealtCase = rules::LetterCase::AsWritten;
    rules::TileUnits m_dealtUnits = rules::TileUnits::Letters;
    // Tiles whose letter sound their taking up started, each until it is let go.
    rules::TileSet m_tilesSaid = 0;
    // A tile's sound started, and a syllable's once espeak-ng has made it.
    void sayTileSound(QLabel* tile, const QString& sound);
    void syllableMade(const QString& syllable, const QString& path);
    // The wrong-answer sound, once the letter sound still playing has ended.
    void playWrongSound();
    SyllableSounds* m_syllables = nullptr;
    // The syllable tile taken up whose sound espeak-ng is making, until it lands or another
    // sound is asked for.
    QPointer<QLabel> m_awaitedTile;
    QString m_awaitedSyllable;
    // The letter sound last started and its length, until another sound is asked for:
    // the wrong-answer sound waits for its end instead of cutting it.
    qint64 m_letterSoundStartedMs = 0;
    int m_letterSoundMs = 0; // 0: the latest sound is no letter sound
    QTimer* m_wrongWait = nullptr;
    std::function<qint64()> m_clock;
    std::optional<qint64> m_lastSkip; // when "p o m i ń" last skipped, by m_clock
    std::function<int()> m_pictureChooser;
    std::function<bool()> m_praise;
};

// The game window of the process, as the settings window knows it.
extern TFOperacje* FOperacje;
