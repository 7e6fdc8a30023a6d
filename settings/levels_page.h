#pragma once
// The "Poziomy" page of "Więcej ustawień": whether the chosen child reads by levels and the
// child's level now. Off by default: the whole folder plays, as for the guest.

#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;

class LevelsPage : public QWidget {
    Q_OBJECT
public:
    explicit LevelsPage(QWidget* parent = nullptr);

    // The child's level, 1 to 6, or 0 when reading by levels is off.
    int childLevel() const;
    // Moves the child to `level` (1 to 6); turns levels on. Out of range: nothing changes.
    void setChildLevel(int level);
    void setDefaults();

signals:
    // The level in force changed (0: off).
    void childLevelChanged(int level);

protected:
    void changeEvent(QEvent* event) override;

private:
    void announce();
    void retranslate();

    QCheckBox* m_on = nullptr;
    QLabel* m_note = nullptr;
    QList<QRadioButton*> m_levels;
    int m_announced = 0;
};
