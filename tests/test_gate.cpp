// The adult gate's rules: the question (a number in Polish words, answered in digits), the
// held button's ring, the kiosk's idle time, the defaults file's values, and --kiosk.

#include "app/command_line.h"
#include "gate/adult_question.h"
#include "gate/gate_rules.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace gate;

class GateTest : public QObject {
    Q_OBJECT

private slots:
    void numbersInWords_data();
    void numbersInWords();
    void questionsNeedReading();
    void holdFillsInThreeSeconds();
    void idleTime();
    void valuesOfTheDefaultsFile();
    void newChildState();
    void kioskOnTheCommandLine();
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

// Catches: a ring that fills too soon or never, or runs backwards for a clock gone back.
void GateTest::holdFillsInThreeSeconds()
{
    const struct {
        qint64 held;
        double share;
    } rows[] = {{-50, 0.0}, {0, 0.0}, {750, 0.25}, {1500, 0.5}, {2999, 2999 / 3000.0}, {3000, 1.0},
        {60000, 1.0}};
    for (const auto& r : rows)
        QCOMPARE(holdProgress(r.held), r.share);
}

// Catches: the chooser called back one tick early, or a kiosk with the idle time off (0)
// sending the child back at once.
void GateTest::idleTime()
{
    const struct {
        qint64 last, now;
        int seconds;
        bool expired;
    } rows[] = {
        {1000, 1000, 60, false},
        {1000, 60999, 60, false},
        {1000, 61000, 60, true},
        {1000, 900000, 60, true},
        {1000, 900000, 0, false},
        {1000, 900000, -5, false},
    };
    for (const auto& r : rows)
        QCOMPARE(idleExpired(r.last, r.now, r.seconds), r.expired);
}

// Catches: QVariant's own reading, for which any text but "false" and "0" is true ("nie"
// would switch the gate on), and idle times no clock can hold.
void GateTest::valuesOfTheDefaultsFile()
{
    const struct {
        const char* text;
        int flag; // -1: not a yes/no
    } flags[] = {{"tak", 1}, {"TAK", 1}, {"true", 1}, {" 1 ", 1}, {"on", 1}, {"yes", 1}, {"nie", 0},
        {"false", 0}, {"0", 0}, {"off", 0}, {"no", 0}, {"", -1}, {"może", -1}, {"2", -1}};
    for (const auto& f : flags) {
        const std::optional<bool> read = readFlag(QString::fromUtf8(f.text));
        QCOMPARE(read.has_value() ? int(*read) : -1, f.flag);
    }
    const struct {
        const char* text;
        int seconds; // -1: refused
    } idles[] = {{"300", 300}, {" 45 ", 45}, {"0", 0}, {"86400", 86400}, {"86401", -1}, {"-1", -1},
        {"5 minut", -1}, {"", -1}, {"1.5", -1}};
    for (const auto& i : idles)
        QCOMPARE(readIdleSeconds(QString::fromUtf8(i.text)).value_or(-1), i.seconds);
}

// Catches: "tak" stored as text (the check box then reads false), and a number such as the
// skip level "1" turned into a switch (its line would then read empty).
void GateTest::newChildState()
{
    const QByteArray state
        = gate::newChildState({{QStringLiteral("CBGloski"), QStringLiteral("tak")},
            {QStringLiteral("CBPomin"), QStringLiteral("nie")},
            {QStringLiteral("RBSylaby"), QStringLiteral("true")},
            {QStringLiteral("EPoziom"), QStringLiteral("1")},
            {QStringLiteral("DEKatalog"), QStringLiteral("/srv/obrazki")},
            {QString(), QStringLiteral("tak")}});
    const QJsonObject o = QJsonDocument::fromJson(state).object();
    QCOMPARE(o.size(), 5);
    QCOMPARE(o.value(QStringLiteral("CBGloski")), QJsonValue(true));
    QCOMPARE(o.value(QStringLiteral("CBPomin")), QJsonValue(false));
    QCOMPARE(o.value(QStringLiteral("RBSylaby")), QJsonValue(true));
    QCOMPARE(o.value(QStringLiteral("EPoziom")), QJsonValue(QStringLiteral("1")));
    QCOMPARE(o.value(QStringLiteral("DEKatalog")), QJsonValue(QStringLiteral("/srv/obrazki")));
}

// Catches: --kiosk refused as an unknown option, or read but not handed on.
void GateTest::kioskOnTheCommandLine()
{
    using startup::CommandLine;
    const struct {
        QStringList args;
        CommandLine::Action action;
        bool kiosk;
    } rows[] = {
        {{}, CommandLine::Action::Play, false},
        {{QStringLiteral("--kiosk")}, CommandLine::Action::Play, true},
        {{QStringLiteral("-kiosk")}, CommandLine::Action::Play, true},
        {{QStringLiteral("--kiosk"), QStringLiteral("-platform"), QStringLiteral("xcb")},
            CommandLine::Action::Play, true},
        {{QStringLiteral("--kiosk=tak")}, CommandLine::Action::Refuse, false},
    };
    for (const auto& r : rows) {
        const CommandLine line = startup::readCommandLine(
            QStringList {QStringLiteral("klockomania")} + r.args, QStringLiteral("1.0"));
        QCOMPARE(line.action, r.action);
        QCOMPARE(line.kiosk, r.kiosk);
    }
    const CommandLine help = startup::readCommandLine(
        {QStringLiteral("klockomania"), QStringLiteral("--help")}, QStringLiteral("1.0"));
    QVERIFY(help.text.contains(QStringLiteral("--kiosk")));
}

QTEST_GUILESS_MAIN(GateTest)
#include "test_gate.moc"
