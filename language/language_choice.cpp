/*
 * Picks the language of the adults' texts from a saved choice or the environment, and the help
 * page to match. Codes and locale names go through one parser, so "uk" and "uk_UA.UTF-8" mean the
 * same. The environment and the test for a page's existence are passed in, so the choice itself
 * touches neither.
 */
#include "language/language_choice.h"

#include <QFileInfo>

namespace language {

Environment Environment::current()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
        qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString code(Language language)
{
    switch (language) {
    case Language::Ukrainian:
        return QStringLiteral("uk");
    case Language::English:
        return QStringLiteral("en");
    case Language::Polish:
        break;
    }
    return QStringLiteral("pl");
}

std::optional<Language> fromCode(const QString& codeOrLocale)
{
    // A locale name is language[_territory][.codeset][@modifier]; only the language counts.
    QString lang = codeOrLocale.trimmed().toLower();
    for (qsizetype i = 0; i < lang.size(); ++i)
        if (QStringView(u"_.@-").contains(lang.at(i))) {
            // Cut at the first separator: "en_US.UTF-8" becomes "en", and "en@quot" does too.
            lang.truncate(i);
            break;
        }
    if (lang == QLatin1String("pl"))
        return Language::Polish;
    if (lang == QLatin1String("uk"))
        return Language::Ukrainian;
    if (lang == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language choose(const QString& saved, const Environment& env)
{
    if (const auto chosen = fromCode(saved))
        return *chosen;
    // With LANGUAGE unset the list is empty and the locale variables below decide. "de:uk:en"
    // gives Ukrainian, while "de:C:en" stops at "C" and gives Polish.
    const QStringList preferred = env.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : preferred) {
        if (entry == QLatin1String("C") || entry == QLatin1String("POSIX"))
            return Language::Polish;
        if (const auto found = fromCode(entry))
            return *found;
    }
    // Only languages without a translation: the texts as written.
    if (!preferred.isEmpty())
        return Language::Polish;
    // The first variable that is set decides, even if its language is not one of ours: LC_ALL
    // "de_DE" with LANG "en_US" gives Polish, not English.
    for (const QString* locale : {&env.lcAll, &env.lcMessages, &env.lang})
        if (!locale->isEmpty())
            return fromCode(*locale).value_or(Language::Polish);
    return Language::Polish;
}

QString helpPage(
    const QString& polishPage, Language language, const std::function<bool(const QString&)>& exists)
{
    if (language == Language::Polish)
        return polishPage;
    const QFileInfo page(polishPage);
    // "help/pomoc.html" in English becomes "help/pomoc_en.html".
    const QString translated = page.path() + QLatin1Char('/') + page.completeBaseName()
        + QLatin1Char('_') + code(language) + QLatin1Char('.') + page.suffix();
    return exists(translated) ? translated : polishPage;
}

} // namespace language
