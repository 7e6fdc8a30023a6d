#pragma once
// Which language the adults' side speaks, and which help page goes with it. The child's
// words, tiles and recordings are Polish whatever is chosen here.

#include <QString>

#include <functional>
#include <optional>

namespace language {

// Polish is the language the texts are written in: it needs no translation loaded.
enum class Language { Polish, Ukrainian, English };

// The variables gettext reads for the language of messages, as they were found.
struct Environment {
    QString language; // LANGUAGE, a colon-separated list of preferences
    QString lcAll; // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang; // LANG

    // This process's own.
    static Environment current();
};

// "pl", "uk", "en": the code in the names of the translation files and of the help pages,
// and the value kept for a saved choice.
QString code(Language language);
// The language of a code or a locale name ("uk", "uk_UA.UTF-8", "en@quot"); none for any
// other, and for "C" and "POSIX".
std::optional<Language> fromCode(const QString& codeOrLocale);

// The language to speak: a saved choice ("pl", "uk", "en") wins; without one (empty, or a
// value this version does not know) the environment decides as gettext would: the first
// entry of LANGUAGE that is one of ours (a "C" entry, or only languages we lack, means
// Polish), else the first set of LC_ALL, LC_MESSAGES, LANG. Anything but Ukrainian or
// English is Polish, so an untranslated system shows the texts as they were written.
Language choose(const QString& saved, const Environment& env);

// The help page for a language: pomoc_<code>.html beside the Polish page when the language
// is not Polish and that page exists, else the Polish page itself.
QString helpPage(const QString& polishPage, Language language,
    const std::function<bool(const QString&)>& exists);

} // namespace language
