#include "sets/word_filter.h"

#include <QStringList>

namespace sets {

namespace {

using rules::Place;
using rules::WordDescription;

bool hasUnitAt(const QList<rules::PlacedUnit>& units, const QByteArray& unit, Place place)
{
    for (const rules::PlacedUnit& u : units)
        if (u.unit == unit && u.place == place)
            return true;
    return false;
}

// "h" read on its own, not as the second letter of "ch".
bool hasLoneH(const QByteArray& word)
{
    for (qsizetype i = 0; i < word.size(); ++i)
        if (word[i] == 'h' && (i == 0 || word[i - 1] != 'c'))
            return true;
    return false;
}

QList<WordFilter> makeFilters()
{
    QList<WordFilter> f;
    auto add = [&f](const QString& label, decltype(WordFilter::matches) test) {
        f.append({label, std::move(test)});
    };
    add(QStringLiteral("Wszystkie wyrazy"), [](auto&, auto&) { return true; });
    add(QStringLiteral("Tylko otwarte sylaby"),
        [](auto&, const WordDescription& d) { return d.openSyllables; });
    add(QStringLiteral("Jedna sylaba"),
        [](auto&, const WordDescription& d) { return d.syllables.size() == 1; });
    add(QStringLiteral("Dwie sylaby"),
        [](auto&, const WordDescription& d) { return d.syllables.size() == 2; });
    add(QStringLiteral("Trzy sylaby i więcej"),
        [](auto&, const WordDescription& d) { return d.syllables.size() >= 3; });
    add(QStringLiteral("Zbitki spółgłosek"),
        [](auto&, const WordDescription& d) { return !d.clusters.isEmpty(); });
    add(QStringLiteral("Dwuznaki"),
        [](auto&, const WordDescription& d) { return !d.digraphs.isEmpty(); });
    const struct {
        Place place;
        const char* words;
    } places[]
        = {{Place::Start, "na początku"}, {Place::Middle, "w środku"}, {Place::End, "na końcu"}};
    for (const char* digraph : {"sz", "cz", "rz", "ch", "dz", "dź", "dż"})
        for (const auto& p : places)
            add(QStringLiteral("%1 %2").arg(QString::fromUtf8(digraph), QString::fromUtf8(p.words)),
                [unit = QByteArray(digraph), place = p.place](auto&, const WordDescription& d) {
                    return hasUnitAt(d.digraphs, unit, place);
                });
    add(QStringLiteral("Litery ze znakami"),
        [](auto&, const WordDescription& d) { return !d.marked.isEmpty(); });
    for (const char* letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"})
        add(QStringLiteral("Z literą %1").arg(QString::fromUtf8(letter)),
            [l = QByteArray(letter)](
                auto&, const WordDescription& d) { return d.marked.contains(l); });
    // The spelling traps practised as pairs: both spellings of the sound.
    add(QStringLiteral("ó/u"),
        [](const QByteArray& w, auto&) { return w.contains("ó") || w.contains('u'); });
    add(QStringLiteral("rz/ż"), [](const QByteArray& w, const WordDescription& d) {
        return w.contains("ż")
            || std::any_of(d.digraphs.begin(), d.digraphs.end(),
                [](const rules::PlacedUnit& u) { return u.unit == "rz"; });
    });
    add(QStringLiteral("ch/h"), [](const QByteArray& w, const WordDescription& d) {
        return hasLoneH(w)
            || std::any_of(d.digraphs.begin(), d.digraphs.end(),
                [](const rules::PlacedUnit& u) { return u.unit == "ch"; });
    });
    for (int level = 1; level <= rules::kLevelCount; ++level)
        add(QStringLiteral("Poziom %1").arg(level),
            [level](auto&, const WordDescription& d) { return rules::readingLevel(d) == level; });
    return f;
}

} // namespace

const QList<WordFilter>& wordFilters()
{
    static const QList<WordFilter> filters = makeFilters();
    return filters;
}

const WordFilter* filterNamed(const QString& label)
{
    for (const WordFilter& f : wordFilters())
        if (f.label == label)
            return &f;
    return nullptr;
}

} // namespace sets
