#pragma once
// The report as files an adult takes away: the tables as CSV rows, a child's report as
// printable A4 pages (the chart, the lists, the table), and the name a file is saved under.

#include "report/progress_table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace report {

// Column captions of the table per day and word, and of the class table, as shown.
QStringList wordColumns();
QStringList classColumns();
// A row as shown in the window and on paper (the time as "3 min 05 s").
QStringList wordCells(const WordDay& w);
QStringList classCells(const ClassRow& r);

// The CSV rows: captions first, then the rows, the time in seconds so that a spreadsheet
// can add it up.
QList<QStringList> wordCsvRows(const ChildProgress& progress);
QList<QStringList> classCsvRows(const QList<ClassRow>& rows);

// The span in words, for titles: "ostatnie 7 dni (10.12.2026–16.12.2026)".
QString spanText(Span span, QDate today);

// A file in `folder` not yet taken: "Postępy – Zosia – 2026-12-16.csv", then " (2)", …
// Characters a file name cannot hold are replaced.
QString freeFileName(const QString& folder, const QString& title, QDate day, const QString& suffix);

struct PrintedReport {
    QString childName;
    QString span;
    QDate printed;
    ChildProgress progress;
};

// Writes the A4 pages whole or not at all; an empty string when written, else a Polish
// reason.
QString writeProgressPdf(const QString& path, const PrintedReport& report);

} // namespace report
