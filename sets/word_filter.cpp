/*
 * Builds the fixed list of filters that decide which words a teacher sees, pairing each label with
 * a test. A test gets the word in lower case and its description; most look only at the
 * description, while the spelling pairs also search the word's bytes. The list is made once, on
 * first use, and later calls share it. Lookup goes by the Polish label, whereas the caption is
 * translated afresh at each call, so a change of language leaves the lookup keys alone.
 */
#include "sets/word_filter.h"

#include <QCoreApplication>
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
    // The word must already be in lower case, as a capital "H" is not found. "wahadło" passes
    // because its "h" follows an "a"; "duch" does not, its only "h" coming after a "c".
    for (qsizetype i = 0; i < word.size(); ++i)
        if (word[i] == 'h' && (i == 0 || word[i - 1] != 'c'))
            return true;
    return false;
}

QList<WordFilter> makeFilters()
{
    QList<WordFilter> f;
    // The label is its pattern in Polish, filled with the argument if any.
    auto add
        = [&f](const char* pattern, const QString& argument, decltype(WordFilter::matches) test) {
              const QString polish = QString::fromUtf8(pattern);
              // The pattern is kept as a bare pointer, so it has to be a string literal that lives
              // as long as the filter. "%1 na początku" with "sz" gives the label "sz na
              // początku".
              f.append({argument.isEmpty() ? polish : polish.arg(argument), pattern, argument,
                  std::move(test)});
          };
    add(QT_TRANSLATE_NOOP("WordFilter", "Wszystkie wyrazy"), {}, [](auto&, auto&) { return true; });
    add(QT_TRANSLATE_NOOP("WordFilter", "Tylko otwarte sylaby"), {},
        [](auto&, const WordDescription& d) { return d.openSyllables; });
    add(QT_TRANSLATE_NOOP("WordFilter", "Jedna sylaba"), {},
        [](auto&, const WordDescription& d) { return d.syllables.size() == 1; });
    add(QT_TRANSLATE_NOOP("WordFilter", "Dwie sylaby"), {},
        [](auto&, const WordDescription& d) { return d.syllables.size() == 2; });
    add(QT_TRANSLATE_NOOP("WordFilter", "Trzy sylaby i więcej"), {},
        [](auto&, const WordDescription& d) { return d.syllables.size() >= 3; });
    add(QT_TRANSLATE_NOOP("WordFilter", "Zbitki spółgłosek"), {},
        [](auto&, const WordDescription& d) { return !d.clusters.isEmpty(); });
    add(QT_TRANSLATE_NOOP("WordFilter", "Dwuznaki"), {},
        [](auto&, const WordDescription& d) { return !d.digraphs.isEmpty(); });
    const struct {
        Place place;
        const char* pattern;
    } places[] = {{Place::Start, QT_TRANSLATE_NOOP("WordFilter", "%1 na początku")},
        {Place::Middle, QT_TRANSLATE_NOOP("WordFilter", "%1 w środku")},
        {Place::End, QT_TRANSLATE_NOOP("WordFilter", "%1 na końcu")}};
    // Seven digraphs in three places give 21 filters, grouped by digraph. Each test holds its own
    // copy of the digraph and the place, because it outlives both the loop variables and the local
    // array.
    for (const char* digraph : {"sz", "cz", "rz", "ch", "dz", "dź", "dż"})
        for (const auto& p : places)
            add(p.pattern, QString::fromUtf8(digraph),
                [unit = QByteArray(digraph), place = p.place](auto&, const WordDescription& d) {
                    return hasUnitAt(d.digraphs, unit, place);
                });
    add(QT_TRANSLATE_NOOP("WordFilter", "Litery ze znakami"), {},
        [](auto&, const WordDescription& d) { return !d.marked.isEmpty(); });
    for (const char* letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"})
        add(QT_TRANSLATE_NOOP("WordFilter", "Z literą %1"), QString::fromUtf8(letter),
            [l = QByteArray(letter)](
                auto&, const WordDescription& d) { return d.marked.contains(l); });
    // The spelling traps practised as pairs: both spellings of the sound.
    add("ó/u", {}, [](const QByteArray& w, auto&) { return w.contains("ó") || w.contains('u'); });
    // Searching the bytes for "ż" also accepts words where it is part of "dż". The "rz" is taken
    // from the description's digraphs rather than from the letters of the word.
    add("rz/ż", {}, [](const QByteArray& w, const WordDescription& d) {
        return w.contains("ż")
            || std::any_of(d.digraphs.begin(), d.digraphs.end(),
                [](const rules::PlacedUnit& u) { return u.unit == "rz"; });
    });
    add("ch/h", {}, [](const QByteArray& w, const WordDescription& d) {
        return hasLoneH(w)
            || std::any_of(d.digraphs.begin(), d.digraphs.end(),
                [](const rules::PlacedUnit& u) { return u.unit == "ch"; });
    });
    // Each level's filter matches that level exactly, not the ones below it, so a word appears
    // under one level at most.
    for (int level = 1; level <= rules::kLevelCount; ++level)
        add(QT_TRANSLATE_NOOP("WordFilter", "Poziom %1"), QString::number(level),
            [level](auto&, const WordDescription& d) { return rules::readingLevel(d) == level; });
    return f;
}

} // namespace

const QList<WordFilter>& wordFilters()
{
    // Because the list is never changed after it is built, the pointers that filterNamed() hands
    // out stay valid while the program runs.
    static const QList<WordFilter> filters = makeFilters();
    return filters;
}

QString caption(const WordFilter& filter)
{
    // The spelling pairs are letters, the same in every language.
    if (!QByteArray(filter.pattern).contains('/'))
        return filter.argument.isEmpty()
            ? QCoreApplication::translate("WordFilter", filter.pattern)
            : QCoreApplication::translate("WordFilter", filter.pattern).arg(filter.argument);
    return filter.label;
}

const WordFilter* filterNamed(const QString& label)
{
    // The comparison is exact and against the Polish label. A caption shown in another language
    // finds nothing here and yields null.
    for (const WordFilter& f : wordFilters())
        if (f.label == label)
            return &f;
    return nullptr;
}

} // namespace sets
