/*
 * Keeps the game window frameless and full screen, and signals when no input has come for the idle
 * time. The settings and the command line decide whether a kiosk is made; it is a child of the
 * game window and is destroyed with it. An event filter stamps the time of each input, and a timer
 * compares that stamp with the clock once a second.
 */
#include "gate/kiosk.h"

#include "gate/gate_rules.h"
#include "gate/gate_window.h"
#include "gate/site_settings.h"
#include "record/clock.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace gate {

namespace {
Kiosk* current = nullptr;

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}
} // namespace

Kiosk* Kiosk::instance()
{
    return current;
}

Kiosk::Kiosk(QWidget* game, int idleSeconds, const record::Clock& clock)
    : QObject(game)
    , m_game(game)
    , m_idleSeconds(idleSeconds)
    , m_clock(&clock)
    , m_lastInput(clock.nowMs())
{
    current = this;
    game->setWindowFlag(Qt::FramelessWindowHint, true);
    game->setWindowState(game->windowState() | Qt::WindowFullScreen);
    // The window fits itself to its design size when first shown: full screen again after.
    game->installEventFilter(this);
    // Installed on the application, the filter also sees input going to dialogs and other windows,
    // not just to the game.
    qApp->installEventFilter(this);
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(1000);
    connect(m_idleTimer, &QTimer::timeout, this, &Kiosk::checkIdle);
    m_idleTimer->start();
}

Kiosk::~Kiosk()
{
    if (current == this)
        current = nullptr;
}

void Kiosk::setClock(const record::Clock& clock)
{
    m_clock = &clock;
    // Stamped afresh, since a time read from the old clock cannot be compared with the new one.
    m_lastInput = clock.nowMs();
}

void Kiosk::fillScreen()
{
    if (!m_game->isFullScreen())
        m_game->setWindowState(m_game->windowState() | Qt::WindowFullScreen);
}

bool Kiosk::eventFilter(QObject* watched, QEvent* event)
{
    if (isInput(event->type()))
        m_lastInput = m_clock->nowMs();
    else if (watched == m_game && event->type() == QEvent::Show)
        QTimer::singleShot(0, this, &Kiosk::fillScreen);
    // The filter merely watches: false lets the event go on to its receiver.
    return false;
}

void Kiosk::checkIdle()
{
    if (!idleExpired(m_lastInput, m_clock->nowMs(), m_idleSeconds))
        return;
    // Starts a new idle period. Without it the signal would repeat each second; with 300 seconds
    // it comes again after another 300.
    m_lastInput = m_clock->nowMs();
    emit idle();
}

void applySiteSettings(QWidget* game)
{
    const site::Settings settings = site::read();
    const bool kiosk = settings.kiosk || site::kioskRequested();
    // Kiosk mode brings the gate with it, even where the settings switch the gate off.
    setOn(settings.gate || kiosk);
    if (kiosk)
        new Kiosk(game, settings.idleSeconds, record::SystemClock::instance());
}

} // namespace gate
