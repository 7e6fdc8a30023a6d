#pragma once
// The page "Dotyk i przełączniki" of "Więcej ustawień": board mode and switch access, with
// the switch keys, the scan step and the time a press must last. Its controls carry unique
// names, so a chosen child's settings keep them; all are off for the guest.

#include "game/switch_access.h"

#include <QLineEdit>
#include <QWidget>

class BoardMode;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TFOperacje;

// A key chosen by pressing it: the edit shows its name (Tab still moves on).
class KeyChoiceEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit KeyChoiceEdit(QWidget* parent = nullptr);
    // The key the text names; `fallback` when it names none.
    int key(int fallback) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TouchPage : public QWidget {
    Q_OBJECT
public:
    explicit TouchPage(TFOperacje* game, QWidget* parent = nullptr);

    BoardMode* boardMode() const { return m_board; }
    SwitchAccess* switchAccess() const { return m_switch; }
    // The options as the controls show them.
    SwitchAccess::Options switchOptions() const;

    // Everything off, the times at their defaults.
    void setDefaults();
    // The page's title in "Więcej ustawień".
    static QString title();

    QCheckBox* CBTablica = nullptr;
    QCheckBox* CBPrzelacznik = nullptr;
    QRadioButton* RBJedenPrzelacznik = nullptr;
    QRadioButton* RBDwaPrzelaczniki = nullptr;
    KeyChoiceEdit* LEKlawiszWyboru = nullptr;
    KeyChoiceEdit* LEKlawiszKroku = nullptr;
    QList<QRadioButton*> RBKrok; // 1 to 5 s
    QList<QRadioButton*> RBPrzytrzymanie; // 0, 0.3, 0.6, 1 s

protected:
    void changeEvent(QEvent* event) override;

private:
    void apply();
    // Sets again every text, in the language now installed.
    void retranslate();

    QGroupBox* m_touchBox = nullptr;
    QGroupBox* m_switchBox = nullptr;
    QLabel* m_selectKeyLabel = nullptr;
    QLabel* m_stepKeyLabel = nullptr;
    QLabel* m_stepLabel = nullptr;
    QLabel* m_holdLabel = nullptr;

    BoardMode* m_board = nullptr;
    SwitchAccess* m_switch = nullptr;
};
