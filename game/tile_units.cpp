/*
 * Cuts a word into the pieces its tiles carry and matches typed text against such pieces.
 * splitUnits picks the way of cutting; the digraph and syllable ways both start from single
 * letters and consult the exceptions that parseSplitExceptions has read, keyed by the lower-case
 * word. For typing, texts go through typedForm first, then tileForTyped finds a tile and
 * typedAction decides whether a further letter belongs to the last tile, swaps it or starts a new
 * one. Words are UTF-8 bytes, typed text is QString.
 */
#include "game/tile_units.h"

#include "game/name_order.h"
#include "game/word_rules.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringDecoder>

#include <numeric>

namespace rules {

namespace {

const QLocale& polish()
{
    // Built at the first call, which comes only when a word is beyond plainPolishCase.
    static const QLocale locale(QLocale::Polish, QLocale::Poland);
    return locale;
}

bool isDigraph(const QByteArray& first, const QByteArray& second)
{
    static const QSet<QByteArray> digraphs {"ch", "cz", "dz", "dź", "dż", "rz", "sz"};
    // Lower-casing the pair lets "Sz" and "SZ" match as well as "sz".
    return digraphs.contains(lowerCase(first + second));
}

bool hasVowel(const QByteArray& part)
{
    static const QString vowels = QStringLiteral("aąeęioóuy");
    for (const QChar c : QString::fromUtf8(lowerCase(part)))
        if (vowels.contains(c))
            return true;
    return false;
}

// The letter counts of the parts, when they cover exactly the letters of the word.
QList<int> exceptionFor(const QByteArray& word, int letterCount, const SplitExceptions& exceptions)
{
    const auto it = exceptions.constFind(lowerCase(word));
    if (it == exceptions.constEnd())
        return {};
    int sum = 0;
    for (const int n : *it)
        sum += n;
    // Counts that do not add up to this word's letters are dropped, as joinParts would otherwise
    // read past the end or lose letters.
    return sum == letterCount ? *it : QList<int>();
}

// The sizes must not add up to more than the number of letters, since the index is not checked
// here. Sizes 1 and 2 over k, o, t give "k" and "ot".
QList<QByteArray> joinParts(const QList<QByteArray>& letters, const QList<int>& sizes)
{
    QList<QByteArray> parts;
    int at = 0;
    for (const int n : sizes) {
        QByteArray part;
        for (int i = 0; i < n; ++i)
            part += letters[at++];
        parts.append(part);
    }
    return parts;
}

} // namespace

QByteArray inCase(const QByteArray& word, LetterCase letterCase)
{
    switch (letterCase) {
    case LetterCase::Small:
        return lowerCase(word);
    case LetterCase::Capitals:
        return upperCase(word);
    case LetterCase::AsWritten:
        break;
    }
    return word;
}

QByteArray lowerCase(const QByteArray& word)
{
    // Plain Polish needs no locale library (whose casing tables would stay in memory).
    const QString text = QString::fromUtf8(word);
    if (const auto cased = plainPolishCase(text, false))
        return cased->toUtf8();
    return polish().toLower(text).toUtf8();
}

QByteArray upperCase(const QByteArray& word)
{
    const QString text = QString::fromUtf8(word);
    if (const auto cased = plainPolishCase(text, true))
        return cased->toUtf8();
    return polish().toUpper(text).toUtf8();
}

// Takes one word a line with its parts divided by bars. A line that is not valid UTF-8, has no bar
// or holds anything but letters between the bars is skipped, and the other lines still count.
SplitExceptions parseSplitExceptions(const QByteArray& text)
{
    SplitExceptions result;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        // Stateless makes a character cut off at the end of the line an error instead of waiting
        // for more bytes. The error can be asked for only after the text has been decoded into the
        // QString.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError() || !decoded.contains(QLatin1Char('|')))
            continue;
        // Composing first turns a letter followed by a combining mark into one letter; a mark left
        // loose would fail the isLetter test below.
        const QString composed = decoded.normalized(QString::NormalizationForm_C);
        bool good = true;
        QList<int> sizes;
        QByteArray whole;
        for (const QString& part : composed.split(QLatin1Char('|'))) {
            const QByteArray bytes = part.toUtf8();
            const QList<QByteArray> letters = splitLetters(bytes);
            for (const QChar c : part)
                if (!c.isLetter())
                    good = false;
            // An empty part, as between two bars in a row, spoils the whole line.
            if (letters.isEmpty())
                good = false;
            sizes.append(static_cast<int>(letters.size()));
            whole += bytes;
        }
        // Parts must be whole letters of the whole word.
        if (good && splitLetters(whole).size() == std::accumulate(sizes.begin(), sizes.end(), 0))
            result.insert(lowerCase(whole), sizes);
    }
    return result;
}

QList<QByteArray> splitDigraphs(const QByteArray& word, const SplitExceptions& exceptions)
{
    const QList<QByteArray> letters = splitLetters(word);
    const int n = static_cast<int>(letters.size());
    // Letter counts before which the parent put a mark.
    QSet<int> marks;
    int at = 0;
    // Running sums: "mar|znąć" has sizes 3 and 4, so the marks are 3 and 7. The mark at 3 keeps r
    // and z apart; the one at the word's end has no effect.
    for (const int size : exceptionFor(word, n, exceptions))
        marks.insert(at += size);
    QList<QByteArray> units;
    for (int i = 0; i < n; ++i) {
        if (i + 1 < n && !marks.contains(i + 1) && isDigraph(letters[i], letters[i + 1])) {
            units.append(letters[i] + letters[i + 1]);
            // The second letter is used up with the first, so it cannot also begin the next
            // digraph.
            ++i;
        } else {
            units.append(letters[i]);
        }
    }
    return units;
}

QList<QByteArray> splitSyllables(
    const QByteArray& word, const SplitExceptions& exceptions, const Hyphenate& hyphenate)
{
    const QList<QByteArray> letters = splitLetters(word);
    const int n = static_cast<int>(letters.size());
    // An exception is taken as it stands: its parts are not tested for vowels below.
    if (const QList<int> sizes = exceptionFor(word, n, exceptions); !sizes.isEmpty())
        return joinParts(letters, sizes);

    QList<int> sizes;
    int last = 0;
    // Breaks are letter counts from the word's start and must rise; one that is out of order, 0 or
    // at the end is passed over. For 7 letters, breaks 3 and 5 give sizes 3, 2 and 2. Without a
    // hyphenate function the word stays one part.
    for (const int b : hyphenate ? hyphenate(lowerCase(word)) : QList<int>())
        if (b > last && b < n) {
            sizes.append(b - last);
            last = b;
        }
    sizes.append(n - last);
    QList<QByteArray> parts = joinParts(letters, sizes);
    // A part without a vowel is no syllable: it joins the next one, or the one before
    // when it ends the word.
    for (int i = 0; i < parts.size() && parts.size() > 1;) {
        if (hasVowel(parts[i])) {
            ++i;
        } else if (i + 1 < parts.size()) {
            // The index stays put, so the joined part is tested in its turn and may join on again
            // if it still has no vowel.
            parts[i + 1].prepend(parts[i]);
            parts.removeAt(i);
        } else {
            // There is a part before this one: it is the last of at least two, so i is 1 or more.
            parts[i - 1] += parts[i];
            parts.removeAt(i);
        }
    }
    // A word left as a single part goes out as letters, since one tile would give nothing to put
    // in order. An empty word ends here too, with an empty list.
    return parts.size() > 1 ? parts : letters;
}

QList<QByteArray> splitUnits(const QByteArray& word, TileUnits units,
    const SplitExceptions& exceptions, const Hyphenate& hyphenate)
{
    switch (units) {
    case TileUnits::Digraphs:
        return splitDigraphs(word, exceptions);
    case TileUnits::Syllables:
        return splitSyllables(word, exceptions, hyphenate);
    case TileUnits::Letters:
        break;
    }
    return splitLetters(word);
}

QString typedForm(const QString& text)
{
    // Both sides of a comparison need this form: composed, so that ż is one QChar however it was
    // typed, and in lower case.
    return text.trimmed().normalized(QString::NormalizationForm_C).toLower();
}

namespace {

// The letter without its mark: the first of its canonical decomposition, and l for ł, which
// has none.
QChar unmarked(QChar c)
{
    if (c == QChar(0x0142))
        return QLatin1Char('l');
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    return d.isEmpty() ? c : d.at(0);
}

// Returns an index into units, or -1. The shortest match wins, so "s" takes a tile s before sz;
// among equal lengths the first wins unless `preferred` is one of them. Empty entries only hold
// their place, so that indexes still match the caller's tiles.
int shortestBeginning(const QStringList& units, const QString& typed, int preferred,
    bool (*begins)(const QString&, const QString&))
{
    int found = -1;
    for (int i = 0; i < units.size(); ++i) {
        const QString& unit = units[i];
        if (unit.isEmpty() || !begins(unit, typed))
            continue;
        if (found < 0 || unit.size() < units[found].size()
            || (unit.size() == units[found].size() && i == preferred))
            found = i;
    }
    return found;
}

bool beginsExactly(const QString& unit, const QString& typed)
{
    return unit.startsWith(typed);
}

} // namespace

bool typedBegins(const QString& unit, const QString& typed)
{
    // This also keeps unit[i] below within bounds.
    if (typed.size() > unit.size())
        return false;
    // The leniency goes one way: a typed z fits ż, but a typed ż does not fit z.
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (typed[i] != unit[i] && typed[i] != unmarked(unit[i]))
            return false;
    return true;
}

int tileForTyped(const QStringList& units, const QString& typed, int preferred)
{
    if (typed.isEmpty() || !typed.at(0).isLetter())
        return -1;
    // Exact matches are tried over all the units first, so a typed z takes "zi" before "ż", though
    // "ż" is shorter. Marks are overlooked only when no unit matches exactly.
    const int exact = shortestBeginning(units, typed, preferred, beginsExactly);
    return exact >= 0 ? exact : shortestBeginning(units, typed, preferred, typedBegins);
}

TypedAction typedAction(
    const QString& lastTile, const QString& typedSoFar, const QString& key, bool longerTileFree)
{
    // An empty caption means the last typed tile no longer counts, so the key starts afresh.
    if (lastTile.isEmpty())
        return TypedAction::SendNew;
    // Tested before the swap: with "lo" sent by "l", the key "o" keeps that tile even if another
    // free one also begins with "lo".
    if (typedBegins(lastTile, typedSoFar + key))
        return TypedAction::Keep;
    return longerTileFree ? TypedAction::Swap : TypedAction::SendNew;
}

} // namespace rules
