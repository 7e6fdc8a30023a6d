// The game window fits itself to the screen: its size and place, the band and the button
// row grown for a large screen, and the whole window shrunk as one for a small one.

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
        screen, availableArea(), titleBar, ui->MainMenu1->sizeHint().height());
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
    scaleWidgetTree(this, m_scale, [this](const QWidget* w) { return w == ui->MainMenu1; });
    for (int n = 1; n <= 20; ++n) {
        Shared.HomeLeft[n] = scaledLength(Shared.HomeLeft[n], m_scale);
        Shared.HomeTop[n] = scaledLength(Shared.HomeTop[n], m_scale);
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
    const rules::BandLines placed = rules::placeBand(
        {ui->lg->geometry(), ui->ld->geometry(), ui->ll->geometry(), ui->lp->geometry()}, width(),
        screenSize().height());
    ui->lg->setGeometry(placed.top);
    ui->ld->setGeometry(placed.bottom);
    ui->ll->setGeometry(placed.left);
    ui->lp->setGeometry(placed.right);
}

void TFOperacje::PlaceButtonRow()
{
    rules::ButtonRow placed = rules::placeButtonRow(
        {ui->BitBtnDalej->geometry(), ui->BMieszaj->geometry(), ui->BGraj->geometry(),
            ui->BPodpowiedz->geometry(), ui->BPomin->geometry(), ui->BShiftLeft->geometry()},
        width(), height(), ui->ld->y(), ui->ll->x(), screenSize().height());
    // A large desktop font makes the menu bar taller than the form's: the row keeps its top
    // and gives up its last pixels rather than leave the window.
    const int menu = ui->MainMenu1->heightForWidth(width()) > 0
        ? ui->MainMenu1->heightForWidth(width())
        : ui->MainMenu1->sizeHint().height();
    const int board = height() - menu;
    for (QRect* r : {&placed.dalej, &placed.mieszaj, &placed.graj, &placed.podpowiedz,
             &placed.pomin, &placed.shiftLeft})
        if (r->bottom() >= board)
            r->setBottom(board - 1);
    ui->BitBtnDalej->setGeometry(placed.dalej);
    ui->BMieszaj->setGeometry(placed.mieszaj);
    ui->BGraj->setGeometry(placed.graj);
    ui->BPodpowiedz->setGeometry(placed.podpowiedz);
    ui->BPomin->setGeometry(placed.pomin);
    ui->BShiftLeft->setGeometry(placed.shiftLeft);
}
