// The adult gate's question: a number in Polish words, answered in digits.

#include "gate/adult_question.h"

#include <QtTest>

using namespace gate;

class GateTest : public QObject {
    Q_OBJECT

private slots:
    void numbersInWords_data();
    void numbersInWords();
    void questionsNeedReading();
};

void GateTest::numbersInWords_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("words");
    const struct {
        int n;
        const char* words;
    } rows[] = {
        {0, "zero"},
        {5, "pięć"},
        {11, "jedenaście"},
        {14, "czternaście"},
        {17, "siedemnaście"},
        {19, "dziewiętnaście"},
        {20, "dwadzieścia"},
        {42, "czterdzieści dwa"},
        {55, "pięćdziesiąt pięć"},
        {69, "sześćdziesiąt dziewięć"},
        {90, "dziewięćdziesiąt"},
        {100, "sto"},
        {215, "dwieście piętnaście"},
        {999, "dziewięćset dziewięćdziesiąt dziewięć"},
        {-1, ""},
        {1000, ""},
    };
    for (const auto& r : rows)
        QTest::newRow(QByteArray::number(r.n).constData()) << r.n << QString::fromUtf8(r.words);
}

// Catches: the teens written as "dziesięć siedem", wrong tens ("czterydzieści"), a gate
// question that cannot be answered.
void GateTest::numbersInWords()
{
    QFETCH(int, n);
    QFETCH(QString, words);
    QCOMPARE(numberInWords(n), words);
}

void GateTest::questionsNeedReading()
{
    std::mt19937 rng(5);
    for (int i = 0; i < 200; ++i) {
        const Question q = adultQuestion(rng);
        QVERIFY(q.answer >= 11 && q.answer <= 99 && q.answer % 10 != 0);
        QVERIFY(q.text.endsWith(numberInWords(q.answer)));
        QVERIFY(!q.text.contains(QString::number(q.answer))); // no digits to copy
        QVERIFY(isRightAnswer(q, QStringLiteral(" %1 ").arg(q.answer)));
        QVERIFY(!isRightAnswer(q, QString::number(q.answer + 1)));
        QVERIFY(!isRightAnswer(q, QString()));
    }
}

QTEST_GUILESS_MAIN(GateTest)
#include "test_gate.moc"
