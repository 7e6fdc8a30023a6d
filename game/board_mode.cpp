/*
 * Switches the game window between its design layout and one with larger controls sized from the
 * screen's pixels per centimetre. Changes to the mode or the scale end in apply, which grows or
 * restores according to m_on. The menu font and button places saved while growing are the base for
 * later passes as well as for the way back, so sizes do not build up.
 */
#include "game/board_mode.h"

#include "game/board_sizes.h"
#include "game/tile_field.h"
#include "game/u_operacje.h"

#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

BoardMode::BoardMode(TFOperacje* game)
    : QObject(game)
    , m_game(game)
{ }

void BoardMode::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    apply();
    emit changed(on);
}

void BoardMode::setPixelsPerCm(double ppcm)
{
    m_ppcm = ppcm;
    if (m_on)
        apply();
}

double BoardMode::pixelsPerCm() const
{
    // A positive value set by the caller wins over the screen's own measurements; zero or less
    // falls back to them.
    if (m_ppcm > 0)
        return m_ppcm;
    const QScreen* screen = m_game->screen();
    if (!screen)
        return rules::pixelsPerCm(0);
    return rules::pixelsPerCm(
        screen->physicalDotsPerInch(), screen->size(), screen->physicalSize());
}

void BoardMode::apply()
{
    QMenuBar* bar = m_game->form().MainMenu1;
    if (!m_on) {
        m_game->tiles().setTouchMargin(0);
        if (m_menuFontSaved) {
            bar->setFont(m_menuFont);
            bar->setMinimumHeight(0);
            m_game->layout()->activate();
        }
        // The places the window had before the mode.
        for (auto it = m_design.cbegin(); it != m_design.cend(); ++it)
            if (it.key())
                it.key()->setGeometry(it.value());
        // Emptied so that the next switch-on records the buttons' places afresh.
        m_design.clear();
        return;
    }
    const rules::BoardSizes sizes = rules::boardSizes(pixelsPerCm());
    m_game->tiles().setTouchMargin(sizes.tileMargin);
    // The menu's commands: letters half the least side, the bar no lower than it.
    if (!m_menuFontSaved) {
        m_menuFont = bar->font();
        m_menuFontSaved = true;
    }
    QFont menu = m_menuFont;
    menu.setPixelSize(std::max(12, sizes.minControl / 2));
    bar->setFont(menu);
    bar->setMinimumHeight(sizes.minControl);
    m_game->layout()->activate(); // the board under the taller menu, now
    QList<QPushButton*> row;
    for (QPushButton* b : m_game->centralWidget()->findChildren<QPushButton*>())
        if (b != m_game->form().BRozsun && b != m_game->form().Button1) { // never shown
            row.append(b);
            if (!m_design.contains(b))
                m_design.insert(b, b->geometry());
            else
                b->setGeometry(m_design.value(b));
        }
    // The button row from the design's places, kept on the shorter board, then grown.
    m_game->PlaceButtonRow();
    // Buttons and places are paired by index below, so the order is fixed before the places are
    // collected.
    std::sort(row.begin(), row.end(),
        [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    QList<QRect> places;
    for (const QPushButton* b : row)
        places.append(b->geometry());
    places = rules::grownRow(places, sizes.minControl, m_game->centralWidget()->rect());
    for (qsizetype i = 0; i < row.size(); ++i)
        row[i]->setGeometry(places[i]);
}
