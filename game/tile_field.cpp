#include "game/tile_field.h"

#include "game/tile_look.h"
#include "widgets/form_fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>
#include <vector>

TileField::TileField(const Tiles& tiles, QObject* parent)
    : QObject(parent)
    , m_tiles(tiles)
{
    // Tiles take the keyboard focus once dealt (setCaption): a label that can take the focus
    // carries a whole text document, and building twenty of them for tiles nobody sees yet
    // was a good part of the game's start-up.
    for (QLabel* t : m_tiles) {
        t->installEventFilter(this);
        // A finger is followed as a finger, not through the mouse events the toolkit would
        // make of it (which know one pointer only).
        t->setAttribute(Qt::WA_AcceptTouchEvents);
    }
}

void TileField::setTouchArea(QWidget* area)
{
    m_touchArea = area;
    area->setAttribute(Qt::WA_AcceptTouchEvents);
    area->installEventFilter(this);
}

void TileField::setCaption(QLabel* tile, const QString& caption)
{
    // A child who cannot use a mouse plays with Tab, the arrows and Space. Set before the
    // caption, so that every dealt tile is laid out and drawn the same way.
    tile->setFocusPolicy(isAttached(tile) ? Qt::StrongFocus : Qt::NoFocus);
    tile->setText(caption);
}

QLabel* TileField::tile(int n) const
{
    return n >= 1 && n <= Count ? m_tiles[n - 1] : nullptr;
}

int TileField::numberOf(const QObject* tile) const
{
    for (int n = 1; n <= Count; ++n)
        if (m_tiles[n - 1] == tile)
            return n;
    return 0;
}

rules::TileSet TileField::where(const std::function<bool(const QLabel*)>& test) const
{
    rules::TileSet s = 0;
    for (int n = 1; n <= Count; ++n)
        if (test(m_tiles[n - 1]))
            s |= rules::tileBit(n);
    return s;
}

rules::TileSet TileField::visibleTo(const QWidget* window) const
{
    return where([window](const QLabel* t) { return t->isVisibleTo(window); });
}

QList<rules::TileBox> TileField::boxes(rules::TileSet set) const
{
    QList<rules::TileBox> result;
    for (int n = 1; n <= Count; ++n)
        if (rules::hasTile(set, n)) {
            const QLabel* t = m_tiles[n - 1];
            result.append({n, t->x(), t->width()});
        }
    return result;
}

QList<rules::BandTile> TileField::bandTiles(rules::TileSet set) const
{
    QList<rules::BandTile> result;
    for (const rules::TileBox& box : boxes(set))
        result.append({box, m_tiles[box.number - 1]->text().toUtf8()});
    return result;
}

int TileField::inkTop(const QLabel* tile) const
{
    const QString caption = tile->text().trimmed();
    if (caption.isEmpty())
        return 0;
    // The caption's line stands in the middle of the contents, as the label draws it.
    const QFontMetricsF fm(tile->font());
    const QRect contents = tile->contentsRect();
    const double line = contents.top() + (contents.height() - fm.height()) / 2;
    return static_cast<int>(std::floor(line + fm.ascent() + fm.tightBoundingRect(caption).top()));
}

// A hidden tile is fitted when it is next dealt: fitting all twenty to their old captions
// at every change of font (three times at start-up) costs more than the rest of the change.
void TileField::fitShown()
{
    makeRoomForInk();
    for (QLabel* t : m_tiles)
        if (!t->isHidden())
            fitToText(t);
}

void TileField::setFont(const QFont& font)
{
    for (QLabel* t : m_tiles)
        t->setFont(font);
    fitShown();
}

// Some faces draw the marks of capitals (Ż, Ó, Ć) above their ascent: the tile makes room,
// so that no mark is cut by its edge.
void TileField::makeRoomForInk()
{
    static const QString letters
        = QStringLiteral("AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż");
    const QFont font = m_tiles[0]->font();
    if (m_roomMeasured && font == m_roomFont)
        return; // a font is measured once: it is set several times at start-up
    m_roomMeasured = true;
    m_roomFont = font;
    const QFontMetricsF fm(font);
    double above = 0, below = 0;
    for (const QChar c : letters) {
        const QRectF ink = fm.tightBoundingRect(QString(c));
        above = std::max(above, -ink.top());
        below = std::max(below, ink.bottom());
    }
    const rules::InkRoom room = rules::inkRoom(fm.ascent(), fm.descent(), above, below);
    for (QLabel* t : m_tiles)
        t->setContentsMargins(0, room.top, 0, room.bottom);
}

void TileField::setPointSize(qreal points)
{
    for (QLabel* t : m_tiles) {
        QFont f = t->font();
        f.setPointSizeF(points);
        t->setFont(f);
    }
    fitShown();
}

void TileField::setFamily(const QString& family)
{
    for (QLabel* t : m_tiles) {
        QFont f = t->font();
        f.setFamily(family);
        t->setFont(f);
    }
    fitShown();
}

void TileField::setTextColour(const QColor& colour)
{
    for (QLabel* t : m_tiles)
        ::setTextColour(t, colour);
}

void TileField::setAttached(const QLabel* tile, bool attached)
{
    const int n = numberOf(tile);
    if (n == 0)
        return;
    if (attached)
        m_detached &= ~rules::tileBit(n);
    else
        m_detached |= rules::tileBit(n);
    m_tiles[n - 1]->setFocusPolicy(attached ? Qt::StrongFocus : Qt::NoFocus);
}

bool TileField::isAttached(const QLabel* tile) const
{
    return !rules::hasTile(m_detached, numberOf(tile));
}

bool TileField::eventFilter(QObject* watched, QEvent* event)
{
    const bool touch = event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate
        || event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
    if (watched == m_touchArea && m_touchArea) {
        if (!touch)
            return false;
        // Not taken: the touch goes on to the toolkit's mouse events (a button, the menu).
        const bool took = followTouch(watched, static_cast<QTouchEvent*>(event));
        event->setAccepted(took);
        return took;
    }
    const int n = numberOf(watched);
    if (n == 0)
        return QObject::eventFilter(watched, event);
    if (touch) {
        followTouch(watched, static_cast<QTouchEvent*>(event));
        event->accept();
        return true;
    }
    QLabel* tile = m_tiles[n - 1];
    const bool attached = !rules::hasTile(m_detached, n);
    switch (event->type()) {
    case QEvent::Enter:
        if (attached)
            emit entered(tile);
        return false;
    case QEvent::Leave:
        emit left(tile);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: { // a child's double click is a press like any other
        showFocusMark(false);
        auto* me = static_cast<QMouseEvent*>(event);
        // While a finger holds a tile, the mouse takes none.
        if (attached && m_touchId < 0) {
            const bool left = me->button() == Qt::LeftButton;
            followPress(tile, left, me->globalPosition().toPoint());
            if (left)
                m_held = tile;
            emit pressed(tile, me->globalPosition().toPoint());
        }
        return true;
    }
    case QEvent::MouseMove:
        if (attached && m_touchId < 0) {
            auto* me = static_cast<QMouseEvent*>(event);
            followMove(me->globalPosition().toPoint());
            emit moved(tile, me->buttons(), me->globalPosition().toPoint());
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (attached && m_touchId < 0) {
            auto* me = static_cast<QMouseEvent*>(event);
            followRelease(tile, me->button() == Qt::LeftButton, me->globalPosition().toPoint());
            if (!(me->buttons() & Qt::LeftButton))
                m_held = nullptr;
            letGo(tile);
        }
        return true;
    case QEvent::KeyPress: {
        if (!attached)
            return false;
        showFocusMark(true);
        auto* ke = static_cast<QKeyEvent*>(event);
        switch (ke->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!ke->isAutoRepeat())
                emit activated(tile);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNeighbour(tile, -1);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNeighbour(tile, +1);
            return true;
        default:
            // Letters and Backspace are typed whatever has the focus: they come back
            // through the window (takeKey), once no control took them.
            return false;
        }
    }
    case QEvent::FocusIn: {
        // The mark follows the way the focus came, as desktop toolkits show it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason)
            showFocusMark(false);
        else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason)
            showFocusMark(true);
        tile->update();
        return false;
    }
    case QEvent::FocusOut:
        tile->update();
        return false;
    case QEvent::Paint:
        // Drawn under the caption, which the label paints next; only after keyboard use: a
        // mouse-only child would read a frame left by a drag as "chosen" or "wrong".
        if (tile->hasFocus() && m_keyboardInUse)
            paintFocusMark(tile);
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void TileField::followPress(const QObject* tile, bool left, const QPoint& global)
{
    m_pressedTile = left ? tile : nullptr;
    m_pressedAt = global;
    m_movedAway = false;
}

void TileField::followMove(const QPoint& global)
{
    if ((global - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
        m_movedAway = true;
}

void TileField::followRelease(const QObject* tile, bool left, const QPoint& global)
{
    followMove(global);
    m_click = tile == m_pressedTile && left && !m_movedAway;
    m_pressedTile = nullptr;
}

void TileField::letGo(QLabel* tile)
{
    if (m_click)
        emit tapped(tile);
    else
        emit released(tile);
}

bool TileField::followTouch(QObject* receiver, QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        // The system took the touch away: the tile stays where the finger left it.
        if (m_touchReceiver == receiver && m_held) {
            QLabel* tile = m_held;
            m_held = nullptr;
            m_touchId = -1;
            m_touchReceiver = nullptr;
            m_pressedTile = nullptr;
            m_click = false;
            emit released(tile);
        }
        return receiver != m_touchArea;
    }
    bool took = false;
    for (const QEventPoint& point : event->points()) {
        const QPoint global = point.globalPosition().toPoint();
        if (m_touchId >= 0 && point.id() == m_touchId && receiver == m_touchReceiver) {
            took = true;
            if (point.state() == QEventPoint::State::Released) {
                QLabel* tile = m_held;
                m_held = nullptr;
                m_touchId = -1;
                m_touchReceiver = nullptr;
                followRelease(tile, true, global);
                letGo(tile);
            } else if (point.state() == QEventPoint::State::Updated) {
                followMove(global);
                emit moved(m_held, Qt::LeftButton, global);
            }
        } else if (point.state() == QEventPoint::State::Pressed && !tileHeld()) {
            if (QLabel* tile = tileForTouch(receiver, global)) {
                took = true;
                m_held = tile;
                m_touchId = point.id();
                m_touchReceiver = receiver;
                showFocusMark(false);
                followPress(tile, true, global);
                emit pressed(tile, global);
            }
        }
        // Any other finger (a second child at the board) is let be: it neither drops the
        // tile held nor takes another.
    }
    return took || receiver != m_touchArea;
}

bool TileField::tileHeld() const
{
    if (!m_held)
        return false;
    if (m_touchId >= 0)
        return true;
    // The mouse's: only while its button is down (a tile hidden under the pointer, as the
    // solved word is shown, never hears its release).
    return m_held->isVisible() && (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

QLabel* TileField::tileForTouch(QObject* receiver, const QPoint& global) const
{
    const int n = numberOf(receiver);
    if (n > 0)
        return isAttached(m_tiles[n - 1]) ? m_tiles[n - 1] : nullptr;
    if (receiver != m_touchArea || m_touchMargin <= 0)
        return nullptr;
    // Beside a tile: the nearest within the margin.
    QLabel* best = nullptr;
    int bestDistance = 0;
    for (QLabel* t : m_tiles) {
        if (!t->isVisible() || !isAttached(t))
            continue;
        const QRect box(t->mapToGlobal(QPoint(0, 0)), t->size());
        const int dx = std::max({box.left() - global.x(), 0, global.x() - box.right()});
        const int dy = std::max({box.top() - global.y(), 0, global.y() - box.bottom()});
        const int distance = std::max(dx, dy);
        if (distance <= m_touchMargin && (!best || distance < bestDistance)) {
            best = t;
            bestDistance = distance;
        }
    }
    return best;
}

void TileField::glide(QLabel* tile, const QPoint& to)
{
    const int n = numberOf(tile);
    if (n == 0)
        return;
    stopGlide(tile);
    auto* animation = new QPropertyAnimation(tile, "pos", this);
    // Short enough to feel immediate, long enough to show where the tile went.
    animation->setDuration(180);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    m_glides[n - 1] = animation;
    m_glideTo[n - 1] = to;
    connect(animation, &QPropertyAnimation::finished, this, [this, tile, n] {
        m_glides[n - 1] = nullptr;
        emit landed(tile);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void TileField::stopGlide(const QLabel* tile)
{
    const int n = numberOf(tile);
    if (n == 0 || !m_glides[n - 1])
        return;
    QPropertyAnimation* animation = m_glides[n - 1];
    m_glides[n - 1] = nullptr;
    animation->disconnect(this);
    animation->stop(); // deletes it
}

std::optional<QPoint> TileField::glideTarget(const QLabel* tile) const
{
    const int n = numberOf(tile);
    if (n == 0 || !m_glides[n - 1])
        return std::nullopt;
    return m_glideTo[n - 1];
}
