#pragma once
// The twenty letter tiles of the game window, held once: their queries (which show, which
// lie on the band, their boxes and captions), the mouse, touch and keyboard handling they
// share (a tap told from a drag, a typed letter or Backspace told to the tile it concerns),
// the glide of a tile sent without dragging, the keyboard focus among them and their
// accessible names. What a tile is sent to do is passed on as signals that name the tile;
// where it goes, and judging the band, is the window's.

#include "game/band_rules.h"
#include "game/tile_rules.h"

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QEventPoint;
class QPropertyAnimation;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QTouchEvent;
class QWidget;

class TileField : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = 20;
    using Tiles = std::array<QLabel*, Count>; // [0] is tile 1

    explicit TileField(const Tiles& tiles, QObject* parent = nullptr);

    QLabel* tile(int n) const; // 1..20; nullptr otherwise
    int numberOf(const QObject* tile) const; // 0 for anything that is not a tile

    // Tiles for which `test` holds.
    rules::TileSet where(const std::function<bool(const QLabel*)>& test) const;
    // Tiles that would show whenever `window` shows.
    rules::TileSet visibleTo(const QWidget* window) const;
    QList<rules::TileBox> boxes(rules::TileSet set) const;
    QList<rules::BandTile> bandTiles(rules::TileSet set) const;
    // How far below its top edge the highest ink of a tile's caption lies (negative above it).
    int inkTop(const QLabel* tile) const;

    // Every tile gets the font (or only its size or family); the tiles shown are fitted to
    // their captions, the hidden ones when they are dealt.
    void setFont(const QFont& font);
    void setPointSize(qreal points);
    void setFamily(const QString& family);
    void setTextColour(const QColor& colour);

    // The caption of a tile being dealt; the tile takes the keyboard focus from now on.
    void setCaption(QLabel* tile, const QString& caption);
    // A detached tile only reports the mouse leaving it; its other mouse events are
    // swallowed (the solved word shown on tile 1 must not be dragged), and it takes no
    // keyboard focus.
    void setAttached(const QLabel* tile, bool attached);
    bool isAttached(const QLabel* tile) const;

    // A tile sent without dragging shows where it went: it glides there, short enough to
    // feel immediate, and is `landed` once there. A tile pressed again stops where it is.
    void glide(QLabel* tile, const QPoint& to);
    void stopGlide(const QLabel* tile);
    // Where a gliding tile is going; nothing for a tile at rest.
    std::optional<QPoint> glideTarget(const QLabel* tile) const;

    // Where the tiles lie: the board (announcements go on it, and a tile shows when it
    // would show with the board's window), and the test of a tile lying on the band.
    void setBoard(QWidget* board, std::function<bool(const QLabel*)> onBand);
    rules::TileSet onBand() const; // tiles whose test point lies on the band
    // The band tile read last (the furthest Left), if any.
    QLabel* rightmostBandTile() const;
    // A showing tile off the band whose letter is `text` (the focused one first), if any.
    QLabel* tileWithLetter(const QString& text) const;

    // A key no control took: Backspace takes back the last band tile; a letter (as the
    // keyboard layout typed it, so Polish letters come through) sends a tile with it.
    // Whether the key was used.
    bool takeKey(const QKeyEvent* event);
    // Letters typed one after another spell a tile of several letters: "s" sends a tile s,
    // and a "z" right after it takes that back for the tile sz; "l" sends lo, and the "o"
    // that follows is part of it. Whether a tile went or the letter lengthened one.
    bool typeLetter(const QString& text);
    // A new puzzle: the letters typed so far spell nothing in it.
    void forgetTyping() { m_typedTile = nullptr; }
    // A tile sent by a key takes the focus, so that a screen reader says where it went.
    void follow(QLabel* tile);
    // Every tile's accessible name: its letter, whether and where it lies on the band, and
    // a full band read wrong (`wrongWord`). The solved word keeps its own name.
    void describe(bool wrongWord);

    // Touch: one finger holds one tile; other fingers are ignored until they are lifted, and
    // no tile is taken while another is held (by a finger or the mouse). A touch that lands
    // on `area` within `margin` pixels of a tile takes that tile (0: only on the tile).
    void setTouchArea(QWidget* area);
    void setTouchMargin(int margin) { m_touchMargin = margin; }
    int touchMargin() const { return m_touchMargin; }
    // The tile a finger or the mouse holds now, if any.
    QLabel* heldTile() const { return m_held; }

signals:
    void entered(QLabel* tile);
    void left(QLabel* tile);
    void pressed(QLabel* tile, const QPoint& globalPos);
    void moved(QLabel* tile, Qt::MouseButtons buttons, const QPoint& globalPos);
    // Let go after a drag (or taken away from a finger by the system).
    void released(QLabel* tile);
    // Let go after a click: a left press and release without moving as far as the
    // platform's drag distance (a tap, for a finger).
    void tapped(QLabel* tile);
    // Space or Enter on the focused tile.
    void activated(QLabel* tile);
    // A typed letter sends `tile` to the band, in place of `replacing` (a tile the letters
    // before it sent, which now goes home) when that is not null.
    void typed(QLabel* tile, QLabel* replacing);
    // Backspace: the last band tile goes home.
    void takenBack(QLabel* tile);
    // A glide came to its end.
    void landed(QLabel* tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitShown();
    void makeRoomForInk();
    // The arrow keys: the next (or previous) tile in reading order, among those showing.
    void focusNeighbour(QLabel* from, int step);
    static void paintFocusMark(QLabel* tile);
    // Whether the focused tile shows its mark: after keyboard use, not after the mouse.
    void showFocusMark(bool keyboard);
    void followPress(const QObject* tile, bool left, const QPoint& global);
    void followMove(const QPoint& global);
    void followRelease(const QObject* tile, bool left, const QPoint& global);
    // The end of a press that was followed: a tap or a drop.
    void letGo(QLabel* tile);
    // A touch event on a tile or on the touch area; whether it was taken.
    bool followTouch(QObject* receiver, QTouchEvent* event);
    // Whether a finger, or the mouse with its button down, holds a tile now.
    bool tileHeld() const;
    // The attached, showing tile at (or, on the touch area, within the margin of) a point.
    QLabel* tileForTouch(QObject* receiver, const QPoint& global) const;

    Tiles m_tiles;
    rules::TileSet m_detached = 0;
    // The press being followed, for telling a click from a drag.
    const QObject* m_pressedTile = nullptr;
    QPoint m_pressedAt;
    bool m_movedAway = false;
    bool m_click = false;
    // The tile held by the mouse or a finger; the finger's id and the widget its events
    // come to (the tile, or the touch area when the finger landed beside it).
    QLabel* m_held = nullptr;
    int m_touchId = -1;
    QObject* m_touchReceiver = nullptr;
    QWidget* m_touchArea = nullptr;
    int m_touchMargin = 0;
    bool m_keyboardInUse = false;
    std::array<QPointer<QPropertyAnimation>, Count> m_glides {};
    std::array<QPoint, Count> m_glideTo {};
    QWidget* m_board = nullptr;
    std::function<bool(const QLabel*)> m_onBand;
    // The tile the last typed letter sent, and the letters typed for it so far.
    QLabel* m_typedTile = nullptr;
    QString m_typed;
    bool m_roomMeasured = false;
    QFont m_roomFont; // the font the tiles' room for ink was measured in
};
