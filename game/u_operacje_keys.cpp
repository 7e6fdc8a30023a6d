// The game window with the keyboard: what a key sends a tile to do (the tile field tells
// which tile a key concerns), and where the focus goes after it.

#include "game/tile_field.h"
#include "game/u_operacje.h"

#include <QKeyEvent>

void TFOperacje::dropFocusQuietly()
{
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

void TFOperacje::focusFollows(QLabel* tile)
{
    // A right band has given the focus to the arrow.
    if (!ui->BitBtnDalej->isEnabled())
        m_tiles->follow(tile);
}

void TFOperacje::describeTiles()
{
    // A full band read wrong says so on every tile, the one just laid included.
    m_tiles->describe(AllTilesInBand() && Shared.ArrangedWord != currentWord());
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

void TFOperacje::tileTyped(QLabel* tile, QLabel* replacing)
{
    if (replacing)
        sendHome(replacing);
    pickUp(tile);
    placeOnBand(tile);
    focusFollows(tile);
}

void TFOperacje::tileTakenBack(QLabel* tile)
{
    sendHome(tile);
    focusFollows(tile);
}

void TFOperacje::keyPressEvent(QKeyEvent* event)
{
    // The solved word holds the focus: Return or Space on it goes on to the next picture.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)
        && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat() && ui->Label1->hasFocus()
        && !label1Attached()) {
        ui->BitBtnDalej->click();
        return;
    }
    // Keys no control took: a typed letter or Backspace.
    if (m_tiles->takeKey(event))
        return;
    QMainWindow::keyPressEvent(event);
}
