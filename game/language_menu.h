#pragma once
// The adults' command "Język" on the game window's menu bar: the language of the menus and
// the adults' windows for this computer's user, switched at once and remembered between
// starts. Like the settings, it opens only past the adults' gate when the gate is up.

#include <QMenu>

class QAction;
class QActionGroup;
class TFOperacje;

class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    explicit LanguageMenu(TFOperacje* game);

    // The menu bar's entry, and the choices: "" for the system's language, else a code.
    QAction* command() const { return m_command; }
    QAction* item(const QString& code) const;

    // The command: past the gate, the choices open under the menu bar's entry.
    void open();
    // Remembers the choice and puts its language in force.
    void choose(const QString& code);

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* addChoice(const QString& code, const QString& objectName);
    void retranslate();
    void markSaved();

    TFOperacje* m_game;
    QAction* m_command;
    QActionGroup* m_choices;
};
