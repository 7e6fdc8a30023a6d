/*
 * Builds a checkable list of languages and ties it to one command on the game's menu bar. A click
 * saves the code, puts it in force and then sets the check mark from the stored value, so the mark
 * follows what was saved. Translatable texts are set in one place, run at construction and again
 * on a language change.
 */
#include "game/language_menu.h"

#include "game/u_operacje.h"
#include "gate/gate_window.h"
#include "language/translations.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenuBar>

LanguageMenu::LanguageMenu(TFOperacje* game)
    : QMenu(game)
    , m_game(game)
    , m_command(new QAction(game))
    , m_choices(new QActionGroup(this))
{
    setObjectName(QStringLiteral("MenuJezyk"));
    m_command->setObjectName(QStringLiteral("Jezyk"));
    // Among the adults' commands, before the gap that sets "o programie" apart.
    game->form().MainMenu1->insertAction(game->form().MenuItem6, m_command);
    connect(m_command, &QAction::triggered, this, &LanguageMenu::open);

    addChoice(QString(), QStringLiteral("JezykSystemu"));
    addSeparator();
    // Each language by its own name, which no translation changes.
    addChoice(QStringLiteral("pl"), QStringLiteral("JezykPolski"))
        ->setText(QStringLiteral("Polski"));
    addChoice(QStringLiteral("uk"), QStringLiteral("JezykUkrainski"))
        ->setText(QStringLiteral("Українська"));
    addChoice(QStringLiteral("en"), QStringLiteral("JezykAngielski"))
        ->setText(QStringLiteral("English"));
    // These two calls use the entry with the empty code without a null check, so they must come
    // after the choices are added.
    retranslate();
    markSaved();
}

QAction* LanguageMenu::addChoice(const QString& code, const QString& objectName)
{
    auto* action = addAction(QString());
    action->setObjectName(objectName);
    action->setData(code);
    action->setCheckable(true);
    // The group is exclusive by default: checking one entry unchecks the one before.
    m_choices->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] { choose(code); });
    return action;
}

QAction* LanguageMenu::item(const QString& code) const
{
    for (QAction* action : m_choices->actions())
        if (action->data().toString() == code)
            return action;
    // An unknown code gives null; a null string and "" compare equal, so both find the system
    // entry.
    return nullptr;
}

void LanguageMenu::open()
{
    if (!gate::passed(m_game))
        return;
    markSaved();
    const QMenuBar* bar = m_game->form().MainMenu1;
    // The entry given second is the one placed at that point, so the saved choice lies right under
    // the command.
    popup(bar->mapToGlobal(bar->actionGeometry(m_command).bottomLeft()),
        item(translations::savedChoice()));
}

void LanguageMenu::choose(const QString& code)
{
    translations::saveChoice(code);
    translations::useChosen();
    markSaved();
}

void LanguageMenu::markSaved()
{
    // A stored code with no entry here falls back to the system's. setChecked() does not emit
    // triggered, so marking never runs choose() again.
    QAction* saved = item(translations::savedChoice());
    (saved ? saved : item(QString()))->setChecked(true);
}

void LanguageMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void LanguageMenu::retranslate()
{
    setTitle(tr("Język"));
    setAccessibleName(tr("Język"));
    m_command->setText(tr("Język"));
    m_command->setToolTip(tr("Język menu i okien dla dorosłych"));
    item(QString())->setText(tr("Jak w systemie"));
}
