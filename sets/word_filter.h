#pragma once
// The filters a teacher picks a set's words by, each a Polish label and a test of a word's
// description: "sz na początku", "tylko otwarte sylaby", "ó/u", a level…

#include "game/word_description.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace sets {

struct WordFilter {
    QString label; // Polish, the filter's name whatever the language shown
    const char* pattern; // the label's translatable source ("%1 na początku")
    QString argument; // what fills the pattern's %1 ("sz"), empty when nothing does
    std::function<bool(const QByteArray& lowerWord, const rules::WordDescription&)> matches;
};

// The label as the list of filters shows it, in the user's language.
QString caption(const WordFilter& filter);

// Every filter, "Wszystkie wyrazy" first.
const QList<WordFilter>& wordFilters();

// The filter of a label, or null.
const WordFilter* filterNamed(const QString& label);

} // namespace sets
