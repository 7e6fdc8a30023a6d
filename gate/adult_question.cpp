#include "gate/adult_question.h"

#include <QCoreApplication>
#include <QStringList>

namespace gate {

QString numberInWords(int n)
{
    static const char* const units[] = {"zero", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć",
        "siedem", "osiem", "dziewięć", "dziesięć", "jedenaście", "dwanaście", "trzynaście",
        "czternaście", "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
    static const char* const tens[] = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści",
        "pięćdziesiąt", "sześćdziesiąt", "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"};
    static const char* const hundreds[] = {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset",
        "sześćset", "siedemset", "osiemset", "dziewięćset"};
    if (n < 0 || n > 999)
        return {};
    if (n < 20)
        return QString::fromUtf8(units[n]);
    QStringList words;
    if (n >= 100)
        words << QString::fromUtf8(hundreds[n / 100]);
    const int rest = n % 100;
    if (rest >= 20) {
        words << QString::fromUtf8(tens[rest / 10]);
        if (rest % 10)
            words << QString::fromUtf8(units[rest % 10]);
    } else if (rest > 0) {
        words << QString::fromUtf8(units[rest]);
    }
    return words.join(QLatin1Char(' '));
}

Question adultQuestion(std::mt19937& rng)
{
    std::uniform_int_distribution<int> pick(11, 99);
    int n = pick(rng);
    // Round tens read as one short word a child may know by sight: move off them.
    if (n % 10 == 0)
        ++n;
    return {QCoreApplication::translate("gate", "Wpisz liczbę: %1").arg(numberInWords(n)), n};
}

bool isRightAnswer(const Question& q, const QString& typed)
{
    bool ok = false;
    const int value = typed.trimmed().toInt(&ok);
    return ok && value == q.answer;
}

} // namespace gate
