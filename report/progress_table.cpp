/*
 * Counts a child's tries into figures per day and word, per day and over the whole history, and
 * lays the children side by side for the class. Small rules decide what a try counts as, and
 * childProgress applies them in two passes: one over the rows from the chosen day on, one over all
 * the child's rows for the learned and hard words. classTable runs childProgress for each child
 * and adds up its days. No state is kept between calls.
 */
#include "report/progress_table.h"

#include "record/record_store.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <map>

namespace report {

namespace {

QCollator polishOrder()
{
    QCollator c {QLocale(QLocale::Polish, QLocale::Poland)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// The child's rows: the source lists them together, by child.
QList<record::TrySummary> rowsOf(const QList<record::TrySummary>& tries, qint64 childId)
{
    QList<record::TrySummary> out;
    for (const record::TrySummary& t : tries)
        if (t.childId == childId)
            out.append(t);
    return out;
}

} // namespace

// Both ends count, so a week goes back 6 days and not 7: from 16 December to 10 December.
QDate firstDay(Span span, QDate today)
{
    switch (span) {
    case Span::Today:
        return today;
    case Span::Week:
        return today.addDays(-6);
    case Span::Month:
        return today.addDays(-29);
    case Span::All:
        break;
    }
    return {};
}

QDate dayOf(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

bool attempted(const record::TrySummary& t)
{
    return t.rightAtFirstFullBand.has_value() || t.end == int(record::TryEnd::Skipped);
}

// A highest prompt of 0 is a step given, as none is -1, so it counts as help; a try with no full
// band counts as not right.
bool rightFirstTime(const record::TrySummary& t)
{
    return t.rightAtFirstFullBand.value_or(false) && t.hints == 0 && t.highestPrompt < 0;
}

// An end before the beginning, as after the clock was set back, gives 0 and takes nothing off the
// sums.
qint64 timeSpentMs(const record::TrySummary& t)
{
    return t.endedMs ? std::max<qint64>(0, *t.endedMs - t.beganMs) : 0;
}

// Two wrong bands and then the right one make 3, enough to mark the word; two wrong ones in a try
// left unsolved make 2 and do not.
int bandsLaid(const record::TrySummary& t)
{
    const bool solved = t.end == int(record::TryEnd::Solved);
    return t.wrongBands + (solved && t.rightAtFirstFullBand.has_value() ? 1 : 0);
}

QList<teach::Try> teachHistory(const QList<record::TrySummary>& tries, qint64 childId)
{
    QList<teach::Try> out;
    for (const record::TrySummary& t : tries)
        if (t.childId == childId && attempted(t))
            out.append({t.word.toUtf8(), int(dayOf(t.beganMs).toJulianDay()),
                t.rightAtFirstFullBand.value_or(false), t.highestPrompt >= 0});
    return out;
}

ChildProgress childProgress(const QList<record::TrySummary>& tries, qint64 childId, QDate from)
{
    ChildProgress out;
    const QList<record::TrySummary> rows = rowsOf(tries, childId);
    // A day from the computer's time zone costs more than the rest of a try's counting:
    // each try's is found once.
    QList<QDate> dayOfRow;
    dayOfRow.reserve(rows.size());
    for (const record::TrySummary& t : rows)
        dayOfRow.append(dayOf(t.beganMs));
    // The outer map keeps the days in date order, which gives out.days oldest first; the inner
    // hash has no order, so the words of a day are sorted below.
    std::map<QDate, QHash<QString, WordDay>> byDay;
    // The day totals count tries, not words: a word dealt twice counts twice.
    std::map<QDate, DayTotals> totals;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const record::TrySummary& t = rows[i];
        const QDate day = dayOfRow[i];
        // Skips the try for the counts alone: the history further down is built from rows again,
        // without this limit.
        if (from.isValid() && day < from)
            continue;
        WordDay& w = byDay[day][t.word];
        w.day = day;
        w.word = t.word;
        ++w.puzzles;
        // Looser than atOnce below: a puzzle right at the first full band after a hint adds to
        // rightFirst here but to withHelp in the day.
        if (t.rightAtFirstFullBand.value_or(false))
            ++w.rightFirst;
        w.bands += bandsLaid(t);
        w.highestPrompt = std::max(w.highestPrompt, t.highestPrompt);
        w.timeMs += timeSpentMs(t);
        DayTotals& d = totals[day];
        ++d.puzzles;
        if (rightFirstTime(t))
            ++d.atOnce;
        else if (attempted(t))
            ++d.withHelp;
        d.timeMs += timeSpentMs(t);
    }
    const QCollator order = polishOrder();
    for (auto& [day, words] : byDay) {
        QList<WordDay> list = words.values();
        std::sort(list.begin(), list.end(),
            [&](const WordDay& a, const WordDay& b) { return order.compare(a.word, b.word) < 0; });
        out.words.append(list);
        DayTotals d = totals[day];
        d.day = day;
        d.words = int(list.size());
        out.days.append(d);
    }

    // The same conversion as in teachHistory, with the days already found; the two have to change
    // together.
    QList<teach::Try> history;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (attempted(rows[i]))
            history.append({rows[i].word.toUtf8(), int(dayOfRow[i].toJulianDay()),
                rows[i].rightAtFirstFullBand.value_or(false), rows[i].highestPrompt >= 0});
    QSet<QByteArray> seen;
    for (const teach::Try& t : history)
        if (!seen.contains(t.word)) {
            seen.insert(t.word);
            if (teach::isLearned(history, t.word))
                out.learned.append(QString::fromUtf8(t.word));
        }
    std::sort(out.learned.begin(), out.learned.end(),
        [&](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    for (const QByteArray& w : teach::hardWords(history))
        out.hard.append(QString::fromUtf8(w));
    return out;
}

QList<ClassRow> classTable(const record::ReportSource& source, QDate from)
{
    QList<ClassRow> out;
    for (const record::ChildName& child : source.children) {
        ClassRow row;
        row.childId = child.id;
        row.name = child.name;
        const ChildProgress p = childProgress(source.tries, child.id, from);
        // A set, because p.words has an entry per day: a word dealt on two days is two entries and
        // one word.
        QSet<QString> words;
        for (const WordDay& w : p.words)
            words.insert(w.word);
        row.words = int(words.size());
        row.days = int(p.days.size());
        for (const DayTotals& d : p.days) {
            row.puzzles += d.puzzles;
            row.atOnce += d.atOnce;
            row.withHelp += d.withHelp;
            row.timeMs += d.timeMs;
        }
        row.learned = int(p.learned.size());
        row.hard = int(p.hard.size());
        out.append(row);
    }
    return out;
}

QString durationText(qint64 ms)
{
    // Rounding comes before the split into units, so 59 600 ms is 60 s and reads "1 min 00 s", not
    // "60 s".
    const qint64 s = (ms + 500) / 1000;
    if (s < 60)
        return QCoreApplication::translate("ProgressTable", "%1 s").arg(s);
    if (s < 3600)
        return QCoreApplication::translate("ProgressTable", "%1 min %2 s")
            .arg(s / 60)
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("ProgressTable", "%1 godz. %2 min")
        .arg(s / 3600)
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'));
}

QString promptText(int step)
{
    return step < 0 ? QStringLiteral("—") : QString::number(step);
}

} // namespace report
