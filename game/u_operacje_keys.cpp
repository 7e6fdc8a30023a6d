// The game window with the keyboard and a screen reader: typed letters send tiles, the
// focus follows a tile a key moved, and every tile's accessible name says where it lies.

#include "game/game_access.h"
#include "game/hint_placement.h"
#include "game/hyphenation.h"
#include "game/picture_choice.h"
#include "game/settings_seam.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"
#include "game/window_fit.h"
#include "game/word_rules.h"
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

void TFOperacje::dropFocusQuietly()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

void TFOperacje::focusFollows(QLabel* tile)
{
    // A tile sent by a key takes the focus, so that a screen reader says where it went; a
    // right band has given the focus to the arrow.
    if (ui->BitBtnDalej->isEnabled() || !tile->isVisibleTo(this)
        || tile->focusPolicy() == Qt::NoFocus)
        return;
    // A screen reader says a focused object when the focus comes to it, but may miss a
    // change of its name (Orca 43 with Qt 6.4 does): a tile that keeps the focus has its
    // new name announced.
    if (tile->hasFocus())
        a11y::announce(centralWidget(), tile->accessibleName());
    else
        tile->setFocus(Qt::OtherFocusReason);
}

void TFOperacje::describeTiles()
{
    const rules::TileSet onBand = bandTiles();
    const QList<rules::TileBox> band = boxesOf(onBand & VisibleTiles());
    // A full band read wrong says so on every tile, the one just laid included.
    const bool wrong = AllTilesInBand() && Shared.ArrangedWord != currentWord();
    for (int n = 1; n <= 20; ++n) {
        QLabel* t = tileLabel(n);
        if (!m_tiles->isAttached(t))
            continue; // the solved word keeps its own name
        const int place = rules::hasTile(onBand, n) ? rules::bandPlace(band, n, t->x()) : 0;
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
    const bool lastStillLast = last && last->isVisibleTo(this) && m_tiles->isAttached(last)
        && IsInBand(last) && last == rightmostBandTile();
    const QString longer = m_typed + key;
    QLabel* longerTile = lastStillLast ? tileWithLetter(longer) : nullptr;
    switch (rules::typedAction(lastStillLast ? rules::typedForm(last->text()) : QString(), m_typed,
        key, longerTile != nullptr)) {
    case rules::TypedAction::Keep:
        m_typed = longer;
        return true;
    case rules::TypedAction::Swap:
        sendHome(last);
        pickUp(longerTile);
        placeOnBand(longerTile);
        focusFollows(longerTile);
        m_typedTile = longerTile;
        m_typed = longer;
        return true;
    case rules::TypedAction::SendNew:
        break;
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
        && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat() && ui->Label1->hasFocus()
        && !label1Attached()) {
        ui->BitBtnDalej->click();
        return;
    }
    if (typeLetter(event->text()))
        return;
    QMainWindow::keyPressEvent(event);
}
