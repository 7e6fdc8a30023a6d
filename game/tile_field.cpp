#include "game/tile_field.h"

#include "game/form_fonts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

TileField::TileField(const Tiles& tiles, QObject* parent)
    : QObject(parent)
    , m_tiles(tiles)
{
    for (QLabel* t : m_tiles)
        t->installEventFilter(this);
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

void TileField::setFont(const QFont& font)
{
    for (QLabel* t : m_tiles) {
        t->setFont(font);
        fitToText(t);
    }
}

void TileField::setPointSize(int points)
{
    for (QLabel* t : m_tiles) {
        QFont f = t->font();
        f.setPointSize(points);
        t->setFont(f);
        fitToText(t);
    }
}

void TileField::setFamily(const QString& family)
{
    for (QLabel* t : m_tiles) {
        QFont f = t->font();
        f.setFamily(family);
        t->setFont(f);
        fitToText(t);
    }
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
}

bool TileField::isAttached(const QLabel* tile) const
{
    return !rules::hasTile(m_detached, numberOf(tile));
}

bool TileField::eventFilter(QObject* watched, QEvent* event)
{
    const int n = numberOf(watched);
    if (n == 0)
        return QObject::eventFilter(watched, event);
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
    case QEvent::MouseButtonDblClick: // a child's double click is a press like any other
        if (attached) {
            auto* me = static_cast<QMouseEvent*>(event);
            followPress(tile, me);
            emit pressed(tile, me->globalPosition().toPoint());
        }
        return true;
    case QEvent::MouseMove:
        if (attached) {
            auto* me = static_cast<QMouseEvent*>(event);
            followMove(me);
            emit moved(tile, me->buttons(), me->globalPosition().toPoint());
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (attached) {
            followRelease(tile, static_cast<QMouseEvent*>(event));
            emit released(tile);
        }
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void TileField::followPress(const QObject* tile, const QMouseEvent* event)
{
    m_pressedTile = event->button() == Qt::LeftButton ? tile : nullptr;
    m_pressedAt = event->globalPosition().toPoint();
    m_movedAway = false;
}

void TileField::followMove(const QMouseEvent* event)
{
    if ((event->globalPosition().toPoint() - m_pressedAt).manhattanLength()
        >= QApplication::startDragDistance())
        m_movedAway = true;
}

void TileField::followRelease(const QObject* tile, const QMouseEvent* event)
{
    followMove(event);
    m_click = tile == m_pressedTile && event->button() == Qt::LeftButton && !m_movedAway;
    m_pressedTile = nullptr;
}
