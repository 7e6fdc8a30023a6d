#pragma once
// The figures of the progress report, from the record's rows: per day and word, per day,
// the words learned and the hard ones, and a row per child for the class. Plain values in
// and out, so that they are worked out on a worker thread and checked against a history
// whose answers are known.

#include "record/report_rows.h"
#include "teach/schedule.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace report {

enum class Span { Today, Week, Month, All };

// The first day a span covers, counting today; a null date for the whole history.
QDate firstDay(Span span, QDate today);
// The calendar day, on this computer's clock, of a moment of the record.
QDate dayOf(qint64 ms);

// How a try counts. A try the child left with no full band and no skip (the game closed,
// the chooser called back) was not attempted: it counts as dealt, not as right or helped.
bool attempted(const record::TrySummary& t);
// Right at the first full band with no hint and no prompt: what the chart calls "at once".
bool rightFirstTime(const record::TrySummary& t);
// Time from the deal to the end; nothing for a try that never ended.
qint64 timeSpentMs(const record::TrySummary& t);
// Full bands laid: each wrong one, and the right one of a solved puzzle.
int bandsLaid(const record::TrySummary& t);

// Above this many full bands of a word in a day, the word is marked.
constexpr int kManyBands = 2;

struct WordDay {
    QDate day;
    QString word;
    int puzzles = 0; // times the word was dealt
    int rightFirst = 0; // puzzles right at the first full band
    int bands = 0; // full bands laid
    int highestPrompt = -1; // the highest prompt step given, -1 for none
    qint64 timeMs = 0;
    bool marked() const { return bands > kManyBands; }
};

struct DayTotals {
    QDate day;
    int words = 0; // different words dealt
    int puzzles = 0;
    int atOnce = 0; // right the first time, with no help
    int withHelp = 0; // attempted, and not at once
    qint64 timeMs = 0;
};

struct ChildProgress {
    QList<WordDay> words; // by day, then in Polish alphabetical order
    QList<DayTotals> days; // the days played, oldest first
    QStringList learned; // over the whole history, in Polish alphabetical order
    QStringList hard; // over the whole history, in the order they became hard
};

struct ClassRow {
    qint64 childId = 0;
    QString name;
    int days = 0;
    int words = 0;
    int puzzles = 0;
    int atOnce = 0;
    int withHelp = 0;
    qint64 timeMs = 0;
    int learned = 0;
    int hard = 0;
};

// The child's history as the teaching rules read it: the attempted tries in the order played.
QList<teach::Try> teachHistory(const QList<record::TrySummary>& tries, qint64 childId);

// `from` is a span's first day (null for all); learned and hard words ignore it.
ChildProgress childProgress(const QList<record::TrySummary>& tries, qint64 childId, QDate from);
QList<ClassRow> classTable(const record::ReportSource& source, QDate from);

// The shown forms of a duration ("3 min 05 s") and of a prompt step ("—" for none).
QString durationText(qint64 ms);
QString promptText(int step);

} // namespace report
