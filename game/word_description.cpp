#include "game/word_description.h"

#include "game/word_rules.h"

#include <QSet>
#include <QString>

namespace rules {

namespace {

bool isVowel(const QByteArray& letter)
{
    static const QSet<QByteArray> vowels {"a", "ą", "e", "ę", "i", "o", "ó", "u", "y"};
    return vowels.contains(letter);
}

bool isDigraphPair(const QByteArray& pair)
{
    static const QSet<QByteArray> digraphs {"ch", "cz", "dz", "dź", "dż", "rz", "sz"};
    return digraphs.contains(pair);
}

bool isMarked(const QByteArray& letter)
{
    static const QSet<QByteArray> marked {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"};
    return marked.contains(letter);
}

Place placeOf(int first, int last, int letterCount)
{
    if (first == 0)
        return Place::Start;
    return last == letterCount - 1 ? Place::End : Place::Middle;
}

// The syllables of a word that stays whole: splitSyllables deals such a word letter by
// letter, but as a syllable it is the word itself.
QList<QByteArray> syllablesOf(
    const QByteArray& lower, const SplitExceptions& exceptions, const Hyphenate& hyphenate)
{
    QList<QByteArray> parts = splitSyllables(lower, exceptions, hyphenate);
    if (parts.size() == splitLetters(lower).size() && parts.size() > 1) {
        int vowels = 0;
        for (const QByteArray& letter : parts)
            vowels += isVowel(letter) ? 1 : 0;
        // Letter by letter is how a one-syllable word comes back; a word of one-letter
        // syllables ("o·a") has a vowel in every part.
        if (vowels != parts.size())
            return {lower};
    }
    return parts;
}

} // namespace

WordDescription describeWord(
    const QByteArray& word, const SplitExceptions& exceptions, const Hyphenate& hyphenate)
{
    WordDescription d;
    const QByteArray lower
        = lowerCase(QString::fromUtf8(word).normalized(QString::NormalizationForm_C).toUtf8());
    const QList<QByteArray> letters = splitLetters(lower);
    const int n = static_cast<int>(letters.size());
    d.letters = n;
    if (n == 0)
        return d;
    d.syllables = syllablesOf(lower, exceptions, hyphenate);

    // The syllable each letter belongs to.
    QList<int> syllableAt;
    for (int s = 0; s < d.syllables.size(); ++s)
        for (qsizetype i = 0; i < splitLetters(d.syllables[s]).size(); ++i)
            syllableAt.append(s);
    if (syllableAt.size() != n) // a split that does not cover the word: one syllable
        syllableAt = QList<int>(n, 0);

    // Sounds: a digraph within one syllable is one sound, every other letter one.
    struct Sound {
        int first, last;
        QByteArray text;
    };
    QList<Sound> sounds;
    for (int i = 0; i < n; ++i) {
        if (i + 1 < n && syllableAt[i] == syllableAt[i + 1]
            && isDigraphPair(letters[i] + letters[i + 1])) {
            sounds.append({i, i + 1, letters[i] + letters[i + 1]});
            d.digraphs.append({letters[i] + letters[i + 1], placeOf(i, i + 1, n)});
            ++i;
        } else {
            sounds.append({i, i, letters[i]});
        }
    }

    d.openSyllables = true;
    for (const QByteArray& s : d.syllables) {
        const QList<QByteArray> l = splitLetters(s);
        if (l.isEmpty() || !isVowel(l.last()))
            d.openSyllables = false;
    }

    // Runs of consonant sounds inside one syllable.
    for (int i = 0; i < sounds.size();) {
        if (isVowel(sounds[i].text)) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < sounds.size() && !isVowel(sounds[j + 1].text)
            && syllableAt[sounds[j + 1].first] == syllableAt[sounds[i].first])
            ++j;
        if (j > i) {
            QByteArray run;
            for (int k = i; k <= j; ++k)
                run += sounds[k].text;
            d.clusters.append({run, placeOf(sounds[i].first, sounds[j].last, n)});
        }
        i = j + 1;
    }

    for (const QByteArray& letter : letters)
        if (isMarked(letter) && !d.marked.contains(letter))
            d.marked.append(letter);

    bool o = false, rz = false, h = false;
    for (const Sound& s : sounds) {
        o = o || s.text == "ó";
        rz = rz || s.text == "rz";
        h = h || s.text == "h";
    }
    if (o)
        d.traps.append(Trap::OForU);
    if (rz)
        d.traps.append(Trap::RzForZh);
    if (h)
        d.traps.append(Trap::HForCh);
    return d;
}

int readingLevel(const WordDescription& d)
{
    if (!d.traps.isEmpty())
        return 6;
    if (!d.digraphs.isEmpty() || !d.marked.isEmpty())
        return 5;
    if (!d.clusters.isEmpty())
        return 4;
    if (!d.openSyllables)
        return 3;
    return d.syllables.size() > 2 ? 2 : 1;
}

} // namespace rules
