/*
 * Turns a number into words of the language in force and builds from it the question an adult
 * answers in digits. The number is drawn first, its words are put together from three tables, and
 * the prompt is wrapped round them. The result carries both the text and the number, so a typed
 * answer is compared as a number and the words are never parsed back. The random generator belongs
 * to the caller, and nothing is remembered between calls.
 */
#include "gate/adult_question.h"

#include <QCoreApplication>
#include <QStringList>

namespace gate {

QString numberInWords(int n)
{
    // Each word in the adult's language: the question is read by the adult, in Polish or not.
    static const char* const units[] = {QT_TRANSLATE_NOOP("NumberWords", "zero"),
        QT_TRANSLATE_NOOP("NumberWords", "jeden"), QT_TRANSLATE_NOOP("NumberWords", "dwa"),
        QT_TRANSLATE_NOOP("NumberWords", "trzy"), QT_TRANSLATE_NOOP("NumberWords", "cztery"),
        QT_TRANSLATE_NOOP("NumberWords", "pięć"), QT_TRANSLATE_NOOP("NumberWords", "sześć"),
        QT_TRANSLATE_NOOP("NumberWords", "siedem"), QT_TRANSLATE_NOOP("NumberWords", "osiem"),
        QT_TRANSLATE_NOOP("NumberWords", "dziewięć"), QT_TRANSLATE_NOOP("NumberWords", "dziesięć"),
        QT_TRANSLATE_NOOP("NumberWords", "jedenaście"),
        QT_TRANSLATE_NOOP("NumberWords", "dwanaście"),
        QT_TRANSLATE_NOOP("NumberWords", "trzynaście"),
        QT_TRANSLATE_NOOP("NumberWords", "czternaście"),
        QT_TRANSLATE_NOOP("NumberWords", "piętnaście"),
        QT_TRANSLATE_NOOP("NumberWords", "szesnaście"),
        QT_TRANSLATE_NOOP("NumberWords", "siedemnaście"),
        QT_TRANSLATE_NOOP("NumberWords", "osiemnaście"),
        QT_TRANSLATE_NOOP("NumberWords", "dziewiętnaście")};
    // Indexed by the tens digit. The first two places are null because a remainder below 20 is
    // read from the units table instead.
    static const char* const tens[]
        = {nullptr, nullptr, QT_TRANSLATE_NOOP("NumberWords", "dwadzieścia"),
            QT_TRANSLATE_NOOP("NumberWords", "trzydzieści"),
            QT_TRANSLATE_NOOP("NumberWords", "czterdzieści"),
            QT_TRANSLATE_NOOP("NumberWords", "pięćdziesiąt"),
            QT_TRANSLATE_NOOP("NumberWords", "sześćdziesiąt"),
            QT_TRANSLATE_NOOP("NumberWords", "siedemdziesiąt"),
            QT_TRANSLATE_NOOP("NumberWords", "osiemdziesiąt"),
            QT_TRANSLATE_NOOP("NumberWords", "dziewięćdziesiąt")};
    static const char* const hundreds[] = {nullptr, QT_TRANSLATE_NOOP("NumberWords", "sto"),
        QT_TRANSLATE_NOOP("NumberWords", "dwieście"), QT_TRANSLATE_NOOP("NumberWords", "trzysta"),
        QT_TRANSLATE_NOOP("NumberWords", "czterysta"), QT_TRANSLATE_NOOP("NumberWords", "pięćset"),
        QT_TRANSLATE_NOOP("NumberWords", "sześćset"), QT_TRANSLATE_NOOP("NumberWords", "siedemset"),
        QT_TRANSLATE_NOOP("NumberWords", "osiemset"),
        QT_TRANSLATE_NOOP("NumberWords", "dziewięćset")};
    // The tables hold source texts merely marked for translation. The lookup happens here on each
    // call, so a changed language shows at once; the context must stay "NumberWords", as in the
    // marks.
    const auto word
        = [](const char* source) { return QCoreApplication::translate("NumberWords", source); };
    if (n < 0 || n > 999)
        return {};
    if (n < 20)
        return word(units[n]);
    // For 342: hundreds[3] gives "trzysta", the rest 42 gives tens[4] and units[2], and the result
    // is "trzysta czterdzieści dwa". For 300 the rest is 0 and adds nothing, so no "zero" is read
    // at the end.
    QStringList words;
    if (n >= 100)
        words << word(hundreds[n / 100]);
    const int rest = n % 100;
    if (rest >= 20) {
        if (rest % 10)
            //: Tens and units, as "forty-two" is written ("%1-%2" in English).
            words << QCoreApplication::translate("NumberWords", "%1 %2")
                         .arg(word(tens[rest / 10]), word(units[rest % 10]));
        else
            words << word(tens[rest / 10]);
    } else if (rest > 0) {
        words << word(units[rest]);
    }
    return words.join(QLatin1Char(' '));
}

QString questionText(int answer)
{
    return QCoreApplication::translate("AdultQuestion", "Wpisz liczbę: %1")
        .arg(numberInWords(answer));
}

Question adultQuestion(std::mt19937& rng)
{
    // The largest round ten that can be drawn is 90, which becomes 91, so the step up below cannot
    // leave the range.
    std::uniform_int_distribution<int> pick(11, 99);
    int n = pick(rng);
    // Round tens read as one short word a child may know by sight: move off them.
    if (n % 10 == 0)
        ++n;
    return {questionText(n), n};
}

bool isRightAnswer(const Question& q, const QString& typed)
{
    bool ok = false;
    // A failed conversion returns 0, so the flag has to be tested as well as the value. Empty
    // text, letters and numbers too large for an int all fail; "017" reads as 17.
    const int value = typed.trimmed().toInt(&ok);
    return ok && value == q.answer;
}

} // namespace gate
