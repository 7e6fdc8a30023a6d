/*
 * Shows the progress figures in a window with a child page, a class page and buttons that save
 * them as CSV or PDF. A choice of child or span leads to recompute, which reads and counts on a
 * worker thread and hands the finished Figures back to showFigures on the window's own thread.
 * m_figures holds the figures shown; both exports and a change of language work from it. A running
 * number tells the newest computation from older ones, and the rows once read are shared with
 * later computations through a shared pointer.
 */
#include "report/progress_window.h"

#include "platform/platform.h"
#include "report/csv_table.h"
#include "report/progress_chart.h"
#include "report/progress_export.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace report {

// A table of ready-made cells; a marked row is bold on grey (not told by colour alone).
class CellTable final : public QAbstractTableModel {
public:
    CellTable(QStringList columns, QObject* parent)
        : QAbstractTableModel(parent)
        , m_columns(std::move(columns))
    { }

    // Announces new captions and no new shape, so the number of columns has to stay the same; for
    // another count the views would need a model reset.
    void setColumns(QStringList columns)
    {
        m_columns = std::move(columns);
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    }

    // markColumn is the column whose text marks a row, or -1 for a table without marks. The reset
    // makes the views drop their selection.
    void setRows(QList<QStringList> rows, int markColumn)
    {
        beginResetModel();
        m_rows = std::move(rows);
        m_markColumn = markColumn;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const QStringList& row = m_rows[index.row()];
        // The mark is read from the text itself: wordCells fills the last cell when the word is
        // marked and leaves it empty otherwise.
        const bool marked = m_markColumn >= 0 && !row.value(m_markColumn).isEmpty();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return row.value(index.column());
        case Qt::FontRole:
            if (marked) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            return marked ? QVariant(QColor(220, 220, 220)) : QVariant();
        // The text colour is fixed along with the grey, since a dark theme's light letters would
        // hardly show on it.
        case Qt::ForegroundRole:
            return marked ? QVariant(QColor(Qt::black)) : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_columns.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList m_columns;
    QList<QStringList> m_rows;
    int m_markColumn = -1;
};

namespace {

// Runs on the worker thread, so it works from its arguments alone and touches no widget. The texts
// of the cells are made here as well, which leaves the window's thread with filling the tables.
Figures compute(
    std::shared_ptr<const record::ReportSource> source, qint64 childId, Span span, QDate today)
{
    Figures f;
    f.source = std::move(source);
    f.span = span;
    // An id of 0 stands for the first child of the list; with an empty list it stays 0.
    if (childId == 0 && !f.source->children.isEmpty())
        childId = f.source->children.first().id;
    f.childId = childId;
    const QDate from = firstDay(span, today);
    f.classRows = classTable(*f.source, from);
    f.child = childProgress(f.source->tries, childId, from);
    for (const WordDay& w : f.child.words)
        f.wordRows.append(wordCells(w));
    for (const ClassRow& r : f.classRows)
        f.classRowsShown.append(classCells(r));
    return f;
}

QTableView* tableView(CellTable* model, const QString& name)
{
    auto* view = new QTableView;
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(false);
    view->verticalHeader()->hide();
    // Column widths from the first rows only: two years of rows would be measured all.
    view->horizontalHeader()->setResizeContentsPrecision(50);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// The position ties three things together: the index in the box, the span here and the name in
// retranslate(). Index 1, chosen at the start, is Week.
const Span kSpans[] = {Span::Today, Span::Week, Span::Month, Span::All};

} // namespace

ProgressWindow::ProgressWindow(
    QString storePath, qint64 childId, const record::Clock& clock, QWidget* parent)
    : QDialog(parent)
    , m_path(std::move(storePath))
    , m_clock(clock)
    , m_exportFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
    , m_wantedChild(childId)
{
    setObjectName(QStringLiteral("Postepy"));
    resize(980, 720);

    m_child = new QComboBox;
    m_child->setObjectName(QStringLiteral("PostepyDziecko"));
    m_span = new QComboBox;
    m_span->setObjectName(QStringLiteral("PostepyOkres"));
    for (std::size_t i = 0; i < std::size(kSpans); ++i)
        m_span->addItem(QString()); // named by retranslate()
    m_span->setCurrentIndex(1);
    m_childLabel = new QLabel;
    m_childLabel->setBuddy(m_child);
    m_spanLabel = new QLabel;
    m_spanLabel->setBuddy(m_span);
    m_csv = new QPushButton;
    m_csv->setObjectName(QStringLiteral("PostepyCsv"));
    m_pdf = new QPushButton;
    m_pdf->setObjectName(QStringLiteral("PostepyPdf"));
    m_csv->setEnabled(false);
    m_pdf->setEnabled(false);
    auto* top = new QHBoxLayout;
    top->addWidget(m_childLabel);
    top->addWidget(m_child, 1);
    top->addWidget(m_spanLabel);
    top->addWidget(m_span);
    top->addStretch();
    top->addWidget(m_csv);
    top->addWidget(m_pdf);

    m_words = new CellTable(wordColumns(), this);
    m_class = new CellTable(classColumns(), this);
    m_wordView = tableView(m_words, QStringLiteral("PostepySlowa"));
    m_classView = tableView(m_class, QStringLiteral("PostepyKlasa"));

    m_chart = new QChartView;
    m_chart->setObjectName(QStringLiteral("PostepyWykres"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(240);
    m_lists = new QPlainTextEdit;
    m_lists->setObjectName(QStringLiteral("PostepyListy"));
    m_lists->setReadOnly(true);
    m_lists->setMaximumHeight(m_lists->fontMetrics().lineSpacing() * 5);

    auto* childPage = new QWidget;
    auto* childLayout = new QVBoxLayout(childPage);
    childLayout->addWidget(m_chart, 2);
    childLayout->addWidget(m_lists);
    childLayout->addWidget(m_wordView, 3);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("PostepyZakladki"));
    m_tabs->addTab(childPage, QString());
    m_tabs->addTab(m_classView, QString());

    m_statusLine = new QLabel;
    m_statusLine->setObjectName(QStringLiteral("PostepyStan"));
    m_statusLine->setWordWrap(true);
    // A button of our own: the box would give a standard one Qt's text again on a language
    // change.
    auto* buttons = new QDialogButtonBox;
    m_close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_statusLine, 1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);
    // Sets texts on the widgets above, the empty span items and tabs among them, so it has to come
    // after they are made.
    retranslate();

    // activated comes from the user's choice and not from setCurrentIndex, so the calls that set
    // the box in code do not start another computation.
    connect(m_child, &QComboBox::activated, this,
        [this](int index) { chooseChild(m_child->itemData(index).toLongLong()); });
    connect(m_span, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(std::size(kSpans)))
            chooseSpan(kSpans[index]);
    });
    connect(m_csv, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { exportPdf(); });

    recompute();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ProgressWindow::retranslate()
{
    setWindowTitle(tr("Postępy"));
    setAccessibleName(tr("Postępy dzieci"));
    m_child->setAccessibleName(tr("Dziecko"));
    m_span->setAccessibleName(tr("Okres"));
    const QStringList spans {
        tr("Dziś"), tr("Ostatnie 7 dni"), tr("Ostatnie 30 dni"), tr("Wszystko")};
    for (int i = 0; i < spans.size(); ++i)
        m_span->setItemText(i, spans[i]);
    m_childLabel->setText(tr("&Dziecko:"));
    m_spanLabel->setText(tr("&Okres:"));
    m_csv->setText(tr("Zapisz &CSV"));
    m_csv->setAccessibleName(tr("Zapisz tabelę jako plik CSV"));
    m_csv->setToolTip(tr("Zapisuje widoczną tabelę w katalogu z dokumentami, do otwarcia w "
                         "arkuszu kalkulacyjnym."));
    m_pdf->setText(tr("Zapisz &PDF"));
    m_pdf->setAccessibleName(tr("Zapisz raport dziecka jako PDF do wydruku"));
    m_pdf->setToolTip(tr("Zapisuje stronę A4 z wykresem i tabelą w katalogu z dokumentami."));
    m_wordView->setAccessibleName(tr("Słowa w kolejnych dniach"));
    m_wordView->setAccessibleDescription(
        tr("Wiersz na każde słowo w każdym dniu; słowa, które wymagały więcej niż %1 prób, są "
           "pogrubione i opisane w kolumnie Uwagi.")
            .arg(kManyBands));
    m_classView->setAccessibleName(tr("Klasa: wiersz na dziecko"));
    m_chart->setAccessibleName(tr("Wykres dni gry"));
    m_lists->setAccessibleName(tr("Słowa nauczone i trudne"));
    m_tabs->setAccessibleName(tr("Widok raportu"));
    m_tabs->setTabText(0, tr("Dziecko"));
    m_tabs->setTabText(1, tr("Klasa"));
    m_close->setText(tr("Zamknij"));
    m_close->setAccessibleName(tr("Zamknij raport"));
    m_words->setColumns(wordColumns());
    m_class->setColumns(classColumns());

    // The figures' own words (times, the marks, the chart's captions) are made again from
    // the figures; a record that could not be read is read again, to say why anew, and a
    // computation under way is begun again, as its words may be in the old language.
    const bool underWay = m_doneGeneration != m_generation;
    if (isLoaded()) {
        m_figures.wordRows.clear();
        for (const WordDay& w : m_figures.child.words)
            m_figures.wordRows.append(wordCells(w));
        m_figures.classRowsShown.clear();
        for (const ClassRow& r : m_figures.classRows)
            m_figures.classRowsShown.append(classCells(r));
        showFiguresText();
    }
    if (underWay || (!isLoaded() && m_status == Status::Failed))
        recompute();
    // Puts the same status into the new language; a Failed text is still the old one until the new
    // read has finished.
    setStatus(m_status);
}

// Some texts come from m_error or m_savedPath, so these have to be set before the call.
void ProgressWindow::setStatus(Status status)
{
    m_status = status;
    switch (status) {
    case Status::Loading:
        m_statusLine->setText(tr("Wczytywanie postępów…"));
        break;
    case Status::Failed:
        m_statusLine->setText(m_error);
        break;
    case Status::NotPlayed:
        m_statusLine->setText(tr("W tym okresie dziecko nie grało."));
        break;
    case Status::Quiet:
        m_statusLine->clear();
        break;
    case Status::Saved:
        m_statusLine->setText(tr("Zapisano: %1").arg(QDir::toNativeSeparators(m_savedPath)));
        break;
    }
}

// The wish is kept apart from the box, since the box is empty until the first figures arrive;
// recompute goes by m_wantedChild.
void ProgressWindow::chooseChild(qint64 childId)
{
    m_wantedChild = childId;
    const int index = m_child->findData(childId);
    if (index >= 0)
        m_child->setCurrentIndex(index);
    recompute();
}

void ProgressWindow::chooseSpan(Span span)
{
    for (int i = 0; i < int(std::size(kSpans)); ++i)
        if (kSpans[i] == span)
            m_span->setCurrentIndex(i);
    recompute();
}

void ProgressWindow::recompute()
{
    // Results may finish in another order than they were begun. If computations 4 and 5 are both
    // running, m_generation is 5, so the result of 4 is dropped whenever it arrives.
    const int generation = ++m_generation;
    const Span span = kSpans[std::clamp(m_span->currentIndex(), 0, int(std::size(kSpans)) - 1)];
    const qint64 childId = m_wantedChild;
    // The day is taken here, so the worker does not touch m_clock, and anew at each call, so a
    // window left open past midnight counts from the new day at the next choice.
    const QDate today = dayOf(m_clock.nowMs());
    const QString path = m_path;
    // A shared hold on the rows: the worker keeps them alive even if m_figures is replaced
    // meanwhile. While it is null, before the first figures are shown, the worker reads the file
    // itself.
    std::shared_ptr<const record::ReportSource> source = m_figures.source;
    // The record is read once, on the worker; a new choice works from the same rows.
    auto* watcher = new QFutureWatcher<Figures>(this);
    // Connected before setFuture, so that a computation that ends at once is not missed.
    connect(watcher, &QFutureWatcher<Figures>::finished, this, [this, watcher, generation] {
        // Each computation has a watcher of its own, which goes even when its result is outdated;
        // it is deleted later because its own signal is being handled.
        watcher->deleteLater();
        if (generation == m_generation) {
            m_doneGeneration = generation;
            showFigures(watcher->result());
        }
    });
    // Captures copies and not the window, as the computation may outlast it. mutable lets the
    // lambda fill and move its own source.
    watcher->setFuture(QtConcurrent::run([path, source, childId, span, today]() mutable {
        if (!source) {
            QString error;
            std::optional<record::ReportSource> read = record::readReportSource(path, &error);
            if (!read) {
                Figures failed;
                failed.error = error;
                return failed;
            }
            source = std::make_shared<const record::ReportSource>(std::move(*read));
        }
        return compute(std::move(source), childId, span, today);
    }));
}

void ProgressWindow::showFigures(const Figures& figures)
{
    if (!figures.source) {
        m_error = figures.error;
        setStatus(Status::Failed);
        return;
    }
    const bool first = !m_figures.source;
    m_figures = figures;
    // A wish of 0 becomes the child really chosen, so a later change of span stays with that
    // child.
    m_wantedChild = figures.childId;
    if (first || m_child->count() != figures.source->children.size()) {
        m_child->clear();
        for (const record::ChildName& c : figures.source->children)
            m_child->addItem(c.name, c.id);
    }
    // clear() and addItem() move the current entry, so the child is set again afterwards; an id
    // not in the list gives -1, no choice.
    m_child->setCurrentIndex(m_child->findData(figures.childId));
    showFiguresText();
    const bool any = !figures.source->children.isEmpty();
    m_csv->setEnabled(any);
    m_pdf->setEnabled(any);
    // Also takes away the note of a saved file, as that file may hold other figures than those now
    // shown.
    setStatus(figures.child.days.isEmpty() ? Status::NotPlayed : Status::Quiet);
    emit shown();
}

void ProgressWindow::showFiguresText()
{
    const Figures& figures = m_figures;
    m_words->setRows(figures.wordRows, int(wordColumns().size()) - 1);
    m_class->setRows(figures.classRowsShown, -1);
    m_wordView->resizeColumnsToContents();
    m_classView->resizeColumnsToContents();

    // setChart takes over the new chart and gives the old one back to the caller, so the old one
    // is fetched first and deleted after the exchange; otherwise each change would leave a chart
    // behind.
    QChart* old = m_chart->chart();
    QChart* chart = dayChart(figures.child.days);
    m_chart->setChart(chart);
    delete old;
    int atOnce = 0, helped = 0;
    for (const DayTotals& d : figures.child.days) {
        atOnce += d.atOnce;
        helped += d.withHelp;
    }
    m_chart->setAccessibleDescription(
        tr("Dni gry: %1; obrazki od razu dobrze: %2; po błędzie lub z pomocą: %3.")
            .arg(figures.child.days.size())
            .arg(atOnce)
            .arg(helped));

    const QString none = tr("(brak)");
    m_lists->setPlainText(
        tr("Nauczone słowa (%1): %2")
            .arg(figures.child.learned.size())
            .arg(figures.child.learned.isEmpty() ? none
                                                 : figures.child.learned.join(QStringLiteral(", ")))
        + QLatin1Char('\n')
        + tr("Trudne słowa (%1): %2")
              .arg(figures.child.hard.size())
              .arg(figures.child.hard.isEmpty() ? none
                                                : figures.child.hard.join(QStringLiteral(", "))));
}

// Returns the path written, or an empty string when nothing is loaded or the write failed. A
// failed write leaves m_savedPath and the status line as they were.
QString ProgressWindow::exportCsv()
{
    if (!isLoaded())
        return {};
    // Tab 1 is the class by the order of addTab in the constructor; another order there needs a
    // change here.
    const bool classTab = m_tabs->currentIndex() == 1;
    const QString title = classTab ? tr("klasa") : m_child->currentText();
    QDir().mkpath(m_exportFolder);
    const QString path
        = freeFileName(m_exportFolder, title, dayOf(m_clock.nowMs()), QStringLiteral(".csv"));
    const QString error = writeCsvFile(
        path, classTab ? classCsvRows(m_figures.classRows) : wordCsvRows(m_figures.child));
    if (!error.isEmpty()) {
        platform::current().errorDialog(this, error);
        return {};
    }
    m_savedPath = path;
    setStatus(Status::Saved);
    return path;
}

// Prints the child's report whichever tab is in front, unlike exportCsv, which goes by the tab.
QString ProgressWindow::exportPdf()
{
    if (!isLoaded())
        return {};
    const QDate today = dayOf(m_clock.nowMs());
    // The result is not looked at: without a folder the file cannot be opened, and
    // writeProgressPdf then returns its reason.
    QDir().mkpath(m_exportFolder);
    const QString path
        = freeFileName(m_exportFolder, m_child->currentText(), today, QStringLiteral(".pdf"));
    // Filled by position, in the field order of PrintedReport. The span is that of the shown
    // figures, as the box may already stand on one still being computed.
    const QString error = writeProgressPdf(
        path, {m_child->currentText(), spanText(m_figures.span, today), today, m_figures.child});
    if (!error.isEmpty()) {
        platform::current().errorDialog(this, error);
        return {};
    }
    m_savedPath = path;
    setStatus(Status::Saved);
    return path;
}

} // namespace report
