#pragma once
// Kiosk mode: the game alone on the screen for a child left at the computer. Full screen
// with no frame, the adults' gate before everything an adult does (closing the game too),
// and, when children have profiles, "Kto gra?" again once nobody has touched the computer
// for the idle time (the puzzle on the screen is recorded as unfinished).

#include <QObject>

class QTimer;
class QWidget;

namespace record {
class Clock;
}

namespace gate {

class Kiosk : public QObject {
    Q_OBJECT
public:
    Kiosk(QWidget* game, int idleSeconds, const record::Clock& clock);
    ~Kiosk() override;

    void setClock(const record::Clock& clock);
    int idleSeconds() const { return m_idleSeconds; }
    // Reads the clock: `idle` once the kiosk has been idle long enough. A timer calls it; a
    // test calls it after moving its clock.
    void checkIdle();

    static Kiosk* instance();

signals:
    // Nobody has touched the computer for the idle time: the start-up path sends this to
    // the children's session, which calls "Kto gra?" back.
    void idle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillScreen();

    QWidget* m_game;
    int m_idleSeconds;
    const record::Clock* m_clock;
    qint64 m_lastInput;
    QTimer* m_idleTimer;
};

// Reads the defaults for everyone and the user's choices (and --kiosk), and sets the game
// up by them: the gate, and kiosk mode with its idle time. Called once the windows exist.
void applySiteSettings(QWidget* game);

} // namespace gate
