// The word rules on arbitrary file names: the word of a file name, its composed form, its
// letters and the name check, with the promises the game's tiles rely on.

#include "fuzz/fuzz_input.h"
#include "game/name_check.h"
#include "game/word_rules.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray fileName(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray raw = rules::wordOfFileName(fileName);
    if (raw != fileName.left(qMax<qsizetype>(0, fileName.size() - 4)))
        std::abort();

    // Splitting never drops, adds or reorders a byte, and no letter is empty.
    for (const QByteArray& word : {raw, rules::composedWord(raw)}) {
        const QList<QByteArray> letters = rules::splitLetters(word);
        QByteArray joined;
        for (const QByteArray& letter : letters) {
            if (letter.isEmpty() || letter.size() > 8)
                std::abort();
            joined += letter;
        }
        if (joined != word)
            std::abort();
        if (letters.size() < 32768 && rules::countLetters(word) != letters.size())
            std::abort();
        for (qsizetype pos = 0; pos < word.size(); ++pos) {
            const int len = rules::utf8CharLength(word, int(pos));
            if (len < 1 || len > 4 || pos + len > word.size())
                std::abort();
        }
    }

    // The settings window checks the composed word; the game deals that same word. A word
    // the check lets through must fit the twenty tiles, and composing it again must not
    // change it.
    const QByteArray word = rules::composedWord(raw);
    if (rules::composedWord(word) != word)
        std::abort();
    switch (rules::checkWord(word)) {
    case rules::NameProblem::None:
        if (rules::wordCharCount(word) > rules::MaxWordChars
            || rules::countLetters(word) > rules::MaxWordChars)
            std::abort();
        break;
    case rules::NameProblem::TooLong:
        if (rules::tooLongMessage(QString::fromUtf8(word), rules::wordCharCount(word)).isEmpty())
            std::abort();
        break;
    case rules::NameProblem::ForbiddenChar:
        if (rules::forbiddenCharMessage(QString::fromUtf8(word)).isEmpty())
            std::abort();
        break;
    }
    return 0;
}
