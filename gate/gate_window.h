#pragma once
// The adults' gate: a window a child who cannot read cannot pass. The adult holds the big
// button for three seconds while its ring fills (with the mouse, or Space on the focused
// button), or types the number the question writes out in words.

#include "gate/adult_question.h"

#include <QDialog>
#include <QPushButton>

class QLabel;
class QLineEdit;
class QTimer;

namespace record {
class Clock;
}

namespace gate {

// The button to hold: a ring round it fills as it is held.
class HoldButton : public QPushButton {
    Q_OBJECT
public:
    explicit HoldButton(QWidget* parent = nullptr);
    void setProgress(double share);
    double progress() const { return m_progress; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_progress = 0.0;
};

class GateWindow : public QDialog {
    Q_OBJECT
public:
    GateWindow(const record::Clock& clock, const Question& question, QWidget* parent = nullptr);

    HoldButton* BPrzytrzymaj;
    QLabel* LPytanie;
    QLineEdit* EOdpowiedz;
    QPushButton* BSprawdz;
    QPushButton* BAnuluj;

    const Question& question() const { return m_question; }
    // Reads the clock: the ring follows the time held, and a full ring lets the adult in.
    // A timer calls it while the button is down; a test calls it after moving its clock.
    void tick();

public slots:
    void BSprawdzClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void holdStarted();
    void holdEnded();

    const record::Clock& m_clock;
    Question m_question;
    QLabel* m_intro = nullptr;
    QLabel* m_or = nullptr;
    QTimer* m_ticker;
    qint64 m_heldSince = -1; // by m_clock; -1 while the button is up
};

// Whether the gate stands before the adults' windows and closing the game.
bool isOn();
void setOn(bool on);
// A classroom board in board mode keeps the gate up as well, whatever the adult's own
// choice above (which this does not change).
void setRequiredByBoard(bool required);
bool requiredByBoard();

// The clock the hold is timed on (the system's unless a test sets its own) and the seed of
// the questions.
void setClock(const record::Clock* clock);
void seedQuestions(unsigned seed);

// True at once when the gate is off; else asks the adult, and true once they passed.
// Never two gates at once: a second request while one is open is refused.
bool passed(QWidget* parent);

} // namespace gate
