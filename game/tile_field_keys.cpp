// The tile field with the keyboard and a screen reader: which tile a typed letter or
// Backspace concerns, the focus among the tiles and its mark, and the tiles' names.

#include "game/game_access.h"
#include "game/tile_field.h"
#include "game/tile_units.h"
#include "widgets/accessibility.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <vector>

void TileField::setBoard(QWidget* board, std::function<bool(const QLabel*)> onBand)
{
    m_board = board;
    m_onBand = std::move(onBand);
}

rules::TileSet TileField::onBand() const
{
    return m_onBand ? where(m_onBand) : 0;
}

QLabel* TileField::rightmostBandTile() const
{
    return tile(rules::rightmostTile(boxes(onBand() & visibleTo(m_board->window()))));
}

QLabel* TileField::tileWithLetter(const QString& text) const
{
    // Tiles that can go to the band, by number; the others have no caption to match.
    const QWidget* window = m_board->window();
    QStringList units;
    int focused = -1;
    for (int n = 1; n <= Count; ++n) {
        const QLabel* t = m_tiles[n - 1];
        const bool free = t->isVisibleTo(window) && isAttached(t) && !m_onBand(t);
        units << (free ? rules::typedForm(t->text()) : QString());
        if (t == window->focusWidget())
            focused = n - 1;
    }
    const int chosen = rules::tileForTyped(units, rules::typedForm(text), focused);
    return chosen >= 0 ? tile(chosen + 1) : nullptr;
}

bool TileField::takeKey(const QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        QLabel* last = rightmostBandTile();
        if (last && isAttached(last))
            emit takenBack(last);
        return true;
    }
    return typeLetter(event->text());
}

bool TileField::typeLetter(const QString& text)
{
    const QString key = rules::typedForm(text);
    if (key.isEmpty() || !key.at(0).isLetter())
        return false;
    QLabel* last = m_typedTile;
    const bool lastStillLast = last && last->isVisibleTo(m_board->window()) && isAttached(last)
        && m_onBand(last) && last == rightmostBandTile();
    const QString longer = m_typed + key;
    QLabel* longerTile = lastStillLast ? tileWithLetter(longer) : nullptr;
    switch (rules::typedAction(lastStillLast ? rules::typedForm(last->text()) : QString(), m_typed,
        key, longerTile != nullptr)) {
    case rules::TypedAction::Keep:
        m_typed = longer;
        return true;
    case rules::TypedAction::Swap:
        emit typed(longerTile, last);
        m_typedTile = longerTile;
        m_typed = longer;
        return true;
    case rules::TypedAction::SendNew:
        break;
    }
    QLabel* t = tileWithLetter(key);
    if (!t) {
        // Nothing moves; a listener still learns that the key was heard.
        a11y::announce(m_board, a11y::missingLetterText(key));
        return false;
    }
    emit typed(t, nullptr);
    m_typedTile = t;
    m_typed = key;
    return true;
}

void TileField::follow(QLabel* tile)
{
    if (!tile->isVisibleTo(m_board->window()) || tile->focusPolicy() == Qt::NoFocus)
        return;
    // A screen reader says a focused object when the focus comes to it, but may miss a
    // change of its name (Orca 43 with Qt 6.4 does): a tile that keeps the focus has its
    // new name announced.
    if (tile->hasFocus())
        a11y::announce(m_board, tile->accessibleName());
    else
        tile->setFocus(Qt::OtherFocusReason);
}

void TileField::describe(bool wrongWord)
{
    const rules::TileSet band = onBand();
    const QList<rules::TileBox> laid = boxes(band & visibleTo(m_board->window()));
    for (int n = 1; n <= Count; ++n) {
        QLabel* t = m_tiles[n - 1];
        if (!isAttached(t))
            continue; // the solved word keeps its own name
        const int place = rules::hasTile(band, n) ? rules::bandPlace(laid, n, t->x()) : 0;
        // The state is in the name: a screen reader says a focused object's name when it
        // changes, but not always its description.
        const QString name = t->text().isEmpty()
            ? QString()
            : a11y::tileName(t->text(), place, wrongWord && place > 0);
        if (t->accessibleName() != name)
            t->setAccessibleName(name);
    }
}

void TileField::showFocusMark(bool keyboard)
{
    if (m_keyboardInUse == keyboard)
        return;
    m_keyboardInUse = keyboard;
    for (QLabel* t : m_tiles)
        if (t->hasFocus())
            t->update();
}

void TileField::focusNeighbour(QLabel* from, int step)
{
    // Reading order: rows of tiles top to bottom (tiles of a row stand a few pixels apart
    // in height), each row left to right.
    const auto row = [](const QLabel* t) { return (t->y() + t->height() / 2) / 40; };
    std::vector<QLabel*> order;
    for (QLabel* t : m_tiles)
        if (t->isVisible() && t->focusPolicy() != Qt::NoFocus)
            order.push_back(t);
    std::stable_sort(order.begin(), order.end(), [&](const QLabel* a, const QLabel* b) {
        return row(a) != row(b) ? row(a) < row(b) : a->x() < b->x();
    });
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end() || order.size() < 2)
        return;
    const auto size = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t i = ((at - order.begin()) + step + size) % size;
    order[static_cast<std::size_t>(i)]->setFocus(Qt::OtherFocusReason);
}

void TileField::paintFocusMark(QLabel* tile)
{
    // A pale fill and a thick dark frame over the whole tile: seen from across the room,
    // and the tile keeps its size, so its place on the band is unchanged.
    QPainter p(tile);
    const int w = 3;
    p.fillRect(tile->rect(), QColor(0xFF, 0xF1, 0x9C));
    p.setPen(QPen(QColor(0x00, 0x3D, 0xA5), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(tile->rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
}
