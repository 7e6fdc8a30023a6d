#pragma once
// The adults' side in the language chosen for this computer's user: the program's own
// translation and Qt's (file choosers, standard buttons), loaded at start and swapped at
// any time without a restart. Swapping sends QEvent::LanguageChange to every widget.

#include "language/language_choice.h"

#include <QString>

namespace translations {

// The choice of this computer's user, kept in ~/.config/klockomania/klockomania.conf (key
// "jezyk"; a value in the computer's defaults file below it counts too): "pl", "uk", "en",
// or empty for the system's language.
QString savedChoice();
// Remembers a choice; an empty code forgets it, so the system's language holds again.
void saveChoice(const QString& code);

// The language in force.
language::Language current();

// Puts a language in force and returns the one in force after: Polish (the language the
// texts are written in) when the program's translation file cannot be read, which is
// logged and never shown to a child. Nothing happens when it is in force already.
language::Language use(language::Language wanted);

// The saved choice, else the environment's language: the start-up path calls it.
language::Language useChosen();

// Where the program's translation files (klockomania_<code>.qm) are read from: beside the
// program in the build tree, else in the installed data folder. A test names its own.
QString folder();
void setFolder(const QString& folder);

} // namespace translations
