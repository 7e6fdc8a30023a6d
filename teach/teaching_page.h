#pragma once
// The "Nauka" page of "Więcej ustawień": the teaching options, all off for the guest and
// with no profile, the recommended set on for a new child. The controls' object names are
// what a child's saved settings keep: never rename them.

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;

class TeachingPage : public QWidget {
    Q_OBJECT
public:
    explicit TeachingPage(QWidget* parent = nullptr);

    bool markWrongTiles() const;
    bool promptLadder() const;
    int promptWaitSeconds() const;
    bool scheduleWords() const;
    bool praise() const;

    // The saved settings a new child's profile starts from: the recommended options on, the
    // rest of the settings at their defaults.
    static QByteArray recommendedState();

    // The property holding a control's value for the guest; a child's settings are restored
    // over it.
    static constexpr const char* kGuestValue = "guestValue";

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QCheckBox* m_wrong = nullptr;
    QCheckBox* m_ladder = nullptr;
    QSpinBox* m_wait = nullptr;
    QLabel* m_waitLabel = nullptr;
    QCheckBox* m_schedule = nullptr;
    QCheckBox* m_praise = nullptr;
};
