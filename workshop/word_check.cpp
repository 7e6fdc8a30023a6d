/*
 * Turns typed text into the word a picture file would carry and judges whether that word may be
 * used. Both savedWord() and wordKey() go through rules::composedWord, so words are compared in
 * one composed form however they were typed or stored. checkNewWord() runs its tests in a fixed
 * order and returns the first verdict that applies; verdictText() then puts that verdict into
 * Polish. Nothing here touches the disk: the caller passes in the folder's words.
 */
#include "workshop/word_check.h"

#include "game/name_check.h"
#include "game/word_rules.h"

#include <QCoreApplication>

namespace workshop {

namespace {

// The context this file's texts are translated in.
struct WordCheck {
    Q_DECLARE_TR_FUNCTIONS(WordCheck)
};

} // namespace

QByteArray savedWord(const QString& typed)
{
    return rules::composedWord(typed.trimmed().toUtf8());
}

QString wordKey(const QByteArray& word)
{
    return QString::fromUtf8(rules::composedWord(word)).toCaseFolded();
}

bool gameAcceptsWord(const QByteArray& word)
{
    return rules::checkWord(rules::composedWord(word)) == rules::NameProblem::None;
}

WordVerdict checkNewWord(
    const QString& typed, const QList<QByteArray>& existingWords, const QByteArray& ownWord)
{
    const QByteArray word = savedWord(typed);
    if (word.isEmpty())
        return WordVerdict::Empty;
    // These are ASCII bytes, which never occur inside a longer UTF-8 sequence, so searching the
    // bytes cannot hit half of a Polish letter.
    if (word.contains('/') || word.startsWith('.') || word.contains('\0'))
        return WordVerdict::NotAFileName;
    // Told apart from the visible refused characters: the parent cannot see what to fix.
    const QString text = QString::fromUtf8(word);
    // Whole code points, not UTF-16 halves, are tested. A plain space is let past here so that
    // checkWord decides on it.
    for (const char32_t c : text.toUcs4())
        if (c != U' ' && rules::isInvisibleChar(c))
            return WordVerdict::Invisible;
    // Any problem the game's check may learn later lands in Refused, so that this stays
    // in step with the folder check without being edited.
    const rules::NameProblem problem = rules::checkWord(word);
    if (problem == rules::NameProblem::ForbiddenChar)
        return WordVerdict::ForbiddenChar;
    if (problem == rules::NameProblem::TooLong)
        return WordVerdict::TooLong;
    if (problem != rules::NameProblem::None)
        return WordVerdict::Refused;
    const QString key = wordKey(word);
    for (const QByteArray& existing : existingWords) {
        // The word being renamed must not collide with itself, or changing "kot" to "Kot" would
        // end in Exists, as both have the key "kot".
        if (!ownWord.isEmpty() && existing == ownWord)
            continue;
        if (wordKey(existing) == key)
            return WordVerdict::Exists;
    }
    // Renaming to exactly the same word changes nothing.
    if (!ownWord.isEmpty() && word == rules::composedWord(ownWord))
        return WordVerdict::Exists;
    return WordVerdict::Acceptable;
}

QString verdictText(WordVerdict verdict, const QString& typed)
{
    // There is no default branch, so a compiler can warn when a new verdict has no text; the empty
    // return below serves only values outside the enum.
    switch (verdict) {
    case WordVerdict::Acceptable:
        return WordCheck::tr("Słowo jest dobre.");
    case WordVerdict::Empty:
        return WordCheck::tr("Wpisz słowo, które pasuje do obrazka.");
    case WordVerdict::ForbiddenChar:
        return WordCheck::tr("Słowo nie może zawierać spacji, cyfr ani kresek „-” i „_”.");
    case WordVerdict::TooLong:
        return WordCheck::tr("Słowo jest za długie: ma %1 liter, a może mieć najwyżej %2.")
            .arg(rules::wordCharCount(savedWord(typed)))
            .arg(rules::MaxWordChars);
    case WordVerdict::Invisible:
        return WordCheck::tr("Słowo zawiera niewidoczny znak: %1. Usuń go albo wpisz słowo "
                             "jeszcze raz z klawiatury.")
            .arg(rules::readableWord(QString::fromUtf8(savedWord(typed))));
    case WordVerdict::NotAFileName:
        return WordCheck::tr("Słowo nie może zawierać znaku „/” ani zaczynać się od kropki.");
    case WordVerdict::Refused:
        return WordCheck::tr("Słowo zawiera znaki, których gra nie przyjmie (na przykład "
                             "niewidoczne). Wpisz je jeszcze raz z klawiatury.");
    case WordVerdict::Exists:
        return WordCheck::tr("Takie słowo już jest w katalogu.");
    }
    return {};
}

} // namespace workshop
