/*
 * Turns the worked-out figures into cells of text, CSV rows and a printed report. The column and
 * cell functions agree by position alone, and the CSV functions start from the shown cells and
 * overwrite a few of them by index. writeProgressPdf opens the file and the painter, then hands
 * over to paintReport, which works down the paper with one running height and builds its table
 * from the same wordCells as the window. The file takes its place on disk at the final commit.
 */
#include "report/progress_export.h"

#include "report/progress_chart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

namespace {

QString manyText()
{
    return QCoreApplication::translate("ProgressExport", "więcej niż %1 próby").arg(kManyBands);
}

} // namespace

// The order is a contract: wordCells fills the same eight places, wordCsvRows replaces places 0, 5
// and 6, paintReport has a width for each, and the window takes the last one as the mark of a row.
// A column added or moved here has to be followed in these.
QStringList wordColumns()
{
    return {QCoreApplication::translate("ProgressExport", "Dzień"),
        QCoreApplication::translate("ProgressExport", "Słowo"),
        QCoreApplication::translate("ProgressExport", "Ułożenia"),
        QCoreApplication::translate("ProgressExport", "Od razu dobrze"),
        QCoreApplication::translate("ProgressExport", "Próby"),
        QCoreApplication::translate("ProgressExport", "Najwyższa podpowiedź"),
        QCoreApplication::translate("ProgressExport", "Czas"),
        QCoreApplication::translate("ProgressExport", "Uwagi")};
}

QStringList classColumns()
{
    return {QCoreApplication::translate("ProgressExport", "Dziecko"),
        QCoreApplication::translate("ProgressExport", "Dni gry"),
        QCoreApplication::translate("ProgressExport", "Słowa"),
        QCoreApplication::translate("ProgressExport", "Obrazki"),
        QCoreApplication::translate("ProgressExport", "Od razu dobrze"),
        QCoreApplication::translate("ProgressExport", "Po błędzie lub z pomocą"),
        QCoreApplication::translate("ProgressExport", "Czas"),
        QCoreApplication::translate("ProgressExport", "Nauczone"),
        QCoreApplication::translate("ProgressExport", "Trudne")};
}

// The last cell is empty unless the row is marked, and the window's table tells a marked row by
// that cell having text.
QStringList wordCells(const WordDay& w)
{
    return {w.day.toString(QStringLiteral("dd.MM.yyyy")), w.word, QString::number(w.puzzles),
        QString::number(w.rightFirst), QString::number(w.bands), promptText(w.highestPrompt),
        durationText(w.timeMs), w.marked() ? manyText() : QString()};
}

QStringList classCells(const ClassRow& r)
{
    return {r.name, QString::number(r.days), QString::number(r.words), QString::number(r.puzzles),
        QString::number(r.atOnce), QString::number(r.withHelp), durationText(r.timeMs),
        QString::number(r.learned), QString::number(r.hard)};
}

QList<QStringList> wordCsvRows(const ChildProgress& progress)
{
    QStringList head = wordColumns();
    head[6] = QCoreApplication::translate("ProgressExport", "Czas (s)");
    QList<QStringList> rows {head};
    for (const WordDay& w : progress.words) {
        QStringList cells = wordCells(w);
        cells[0] = w.day.toString(Qt::ISODate);
        // The dash shown for no prompt becomes an empty cell, which keeps the column to numbers;
        // step 0 is a step given and is written as 0.
        cells[5] = w.highestPrompt < 0 ? QString() : QString::number(w.highestPrompt);
        // Half a second is added before the whole division, so the time is rounded and not cut:
        // 1499 ms gives 1, 1500 ms gives 2.
        cells[6] = QString::number((w.timeMs + 500) / 1000);
        rows.append(cells);
    }
    return rows;
}

QList<QStringList> classCsvRows(const QList<ClassRow>& classRows)
{
    QStringList head = classColumns();
    head[6] = QCoreApplication::translate("ProgressExport", "Czas (s)");
    QList<QStringList> rows {head};
    for (const ClassRow& r : classRows) {
        QStringList cells = classCells(r);
        cells[6] = QString::number((r.timeMs + 500) / 1000);
        rows.append(cells);
    }
    return rows;
}

QString spanText(Span span, QDate today)
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    switch (span) {
    case Span::Today:
        return QCoreApplication::translate("ProgressExport", "dziś (%1)")
            .arg(today.toString(format));
    case Span::Week:
    case Span::Month:
        // The counts 7 and 30 have to agree with the 6 and 29 days that firstDay goes back, as
        // both ends of the range are counted.
        return QCoreApplication::translate("ProgressExport", "ostatnie %1 dni (%2–%3)")
            .arg(span == Span::Week ? 7 : 30)
            .arg(firstDay(span, today).toString(format), today.toString(format));
    case Span::All:
        break;
    }
    return QCoreApplication::translate("ProgressExport", "cała historia");
}

QString freeFileName(const QString& folder, const QString& title, QDate day, const QString& suffix)
{
    QString name = title;
    // Works on a copy of the title. A slash or backslash left in would be read as a folder: "A/B"
    // becomes "A_B".
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    // Both texts go in with one call of arg, so a %2 inside the title stays as it is and does not
    // swallow the date.
    const QString base = QCoreApplication::translate("ProgressExport", "Postępy – %1 – %2")
                             .arg(name, day.toString(Qt::ISODate));
    const QDir dir(folder);
    QString path = dir.filePath(base + suffix);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return path;
}

namespace {

// Paints the pages on an open painter; false when a new page could not be begun.
bool paintReport(QPdfWriter& pdf, QPainter& p, const PrintedReport& report)
{
    // The writer's width and height are those of the area inside the margins, in dots: with A4, 15
    // mm margins and 300 dots to the inch, about 2126 by 3153.
    const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    const double mm = pdf.resolution() / 25.4;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(9);
    QFont bold = body;
    bold.setBold(true);
    QFont caption = bold;
    caption.setPointSizeF(8);
    QFont title = bold;
    title.setPointSizeF(16);
    double y = 0;

    // Writes a paragraph at y and moves y below it. The font is set first because boundingRect
    // measures with the painter's font, and the measured box says how far the wrapped text
    // reaches.
    auto line = [&](const QFont& font, const QString& text) {
        p.setFont(font);
        const QRectF box = p.boundingRect(
            QRectF(0, y, page.width(), page.height()), Qt::TextWordWrap | Qt::AlignLeft, text);
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, text);
        y = box.bottom() + 1.5 * mm;
    };

    line(title, QCoreApplication::translate("ProgressExport", "Postępy: %1").arg(report.childName));
    line(body,
        QCoreApplication::translate("ProgressExport", "Okres: %1. Wydrukowano %2.")
            .arg(report.span, report.printed.toString(QStringLiteral("dd.MM.yyyy"))));
    // Puzzles may exceed the other two together: a try left without a full band or a skip is
    // counted as dealt and as neither right nor helped.
    int puzzles = 0, atOnce = 0, helped = 0;
    qint64 time = 0;
    for (const DayTotals& d : report.progress.days) {
        puzzles += d.puzzles;
        atOnce += d.atOnce;
        helped += d.withHelp;
        time += d.timeMs;
    }
    line(body,
        QCoreApplication::translate("ProgressExport",
            "Dni gry: %1. Obrazki: %2, od razu dobrze: %3, po błędzie lub z pomocą: %4. Czas: %5.")
            .arg(report.progress.days.size())
            .arg(puzzles)
            .arg(atOnce)
            .arg(helped)
            .arg(durationText(time)));

    const QRectF chartBox(0, y, page.width(), 80 * mm);
    paintDayChart(p, chartBox, report.progress.days);
    y = chartBox.bottom() + 3 * mm;

    const QString none = QCoreApplication::translate("ProgressExport", "(brak)");
    line(bold, QCoreApplication::translate("ProgressExport", "Nauczone słowa"));
    line(body,
        report.progress.learned.isEmpty() ? none
                                          : report.progress.learned.join(QStringLiteral(", ")));
    line(bold, QCoreApplication::translate("ProgressExport", "Trudne słowa"));
    line(body,
        report.progress.hard.isEmpty() ? none : report.progress.hard.join(QStringLiteral(", ")));
    y += 2 * mm;

    // The table: columns in proportion to what they hold; a marked row is bold on grey, so
    // that it shows in black and white.
    const QStringList head = wordColumns();
    // One share of the page width for each column, adding up to 1; row() looks them up by cell
    // number, so a ninth column without a ninth share would read past the end.
    const QList<double> widths {0.13, 0.17, 0.09, 0.09, 0.07, 0.12, 0.12, 0.21};
    const double rowHeight = QFontMetricsF(body, &pdf).height() * 1.5;
    // The captions wrap onto two lines; the cells are cut short rather than run over.
    auto row = [&](const QStringList& cells, bool header, bool marked) {
        const double height = header ? 2 * rowHeight : rowHeight;
        if (marked)
            p.fillRect(QRectF(0, y, page.width(), height), QColor(215, 215, 215));
        p.setFont(header ? caption : marked ? bold : body);
        double x = 0;
        for (int c = 0; c < cells.size(); ++c) {
            const double w = widths[c] * page.width();
            const QRectF cell(x + mm, y, w - 2 * mm, height);
            if (header)
                p.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, cells[c]);
            else
                p.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                    p.fontMetrics().elidedText(cells[c], Qt::ElideRight, int(cell.width())));
            x += w;
        }
        y += height;
        p.setPen(QPen(Qt::black, 0.2 * mm));
        p.drawLine(QPointF(0, y), QPointF(page.width(), y));
    };
    row(head, true, false);
    for (const WordDay& w : report.progress.words) {
        // Tested before the row is drawn, so a row is not split between pages; the new page starts
        // at the top with the captions again.
        if (y + rowHeight > page.height()) {
            if (!pdf.newPage())
                return false;
            y = 0;
            row(head, true, false);
        }
        row(wordCells(w), false, w.marked());
    }
    if (report.progress.words.isEmpty())
        line(body,
            QCoreApplication::translate("ProgressExport", "W tym okresie dziecko nie grało."));
    return true;
}

} // namespace

// The painter writes into a QSaveFile, which keeps its data apart until commit. An early return
// drops it uncommitted, and a report already at that path stays as it was.
QString writeProgressPdf(const QString& path, const PrintedReport& report)
{
    const QString failed = QCoreApplication::translate(
        "ProgressExport", "Nie udało się zapisać raportu do pliku „%1”.")
                               .arg(QFileInfo(path).fileName());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Klockomania"));
        pdf.setTitle(
            QCoreApplication::translate("ProgressExport", "Postępy: %1").arg(report.childName));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter p;
        if (!p.begin(&pdf))
            return failed;
        const bool painted = paintReport(pdf, p, report);
        // end() stands first so that the painter is closed even when painting failed; the other
        // order would skip it.
        if (!p.end() || !painted)
            return failed;
    }
    return file.commit() ? QString() : failed;
}

} // namespace report
