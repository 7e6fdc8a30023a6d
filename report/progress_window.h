#pragma once
// "Postępy": a child's progress over a span of days (a table per day and word, the chart of
// the days, the words learned and the hard ones) and the class's table, a row per child.
// The record is read and the figures worked out on a worker thread; the window only shows
// them, and answers meanwhile.

#include "record/clock.h"
#include "report/progress_table.h"

#include <QDialog>

#include <memory>

class QChartView;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace report {

class CellTable;

// What a worker hands back: the record (read once), the class and the chosen child.
struct Figures {
    std::shared_ptr<const record::ReportSource> source;
    QString error; // a Polish reason when the record could not be read
    qint64 childId = 0;
    Span span = Span::Week;
    QList<ClassRow> classRows;
    ChildProgress child;
    QList<QStringList> wordRows; // the child's table as shown
    QList<QStringList> classRowsShown;
};

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    // `childId` is the child shown first (0: the first child).
    ProgressWindow(
        QString storePath, qint64 childId, const record::Clock& clock, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Where the exports are saved: the user's documents folder unless set.
    void setExportFolder(const QString& folder) { m_exportFolder = folder; }
    bool isLoaded() const { return m_figures.source != nullptr; }
    const Figures& figures() const { return m_figures; }

    void chooseChild(qint64 childId);
    void chooseSpan(Span span);

    // One click each: the file goes to the export folder under a name not yet taken.
    // The path written, or empty (the adult was told why).
    QString exportCsv();
    QString exportPdf();

signals:
    // The figures of the current choice are on the screen.
    void shown();

protected:
    void changeEvent(QEvent* event) override;

private:
    // What the line under the tabs says; kept as a state so that it is said again in a new
    // language.
    enum class Status { Loading, Failed, NotPlayed, Quiet, Saved };

    void retranslate();
    void recompute();
    void showFigures(const Figures& figures);
    // The figures' texts from m_figures: the tables, the chart, the lists.
    void showFiguresText();
    void setStatus(Status status);

    QString m_path;
    const record::Clock& m_clock;
    QString m_exportFolder;
    Figures m_figures;
    qint64 m_wantedChild = 0;
    int m_generation = 0; // of the latest computation asked for; older results are dropped
    int m_doneGeneration = 0; // of the latest computation shown

    Status m_status = Status::Loading;
    QString m_error; // why the record could not be read
    QString m_savedPath; // the last file saved, while the status tells of it

    QLabel* m_childLabel = nullptr;
    QLabel* m_spanLabel = nullptr;
    QPushButton* m_close = nullptr;
    QComboBox* m_child = nullptr;
    QComboBox* m_span = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTableView* m_wordView = nullptr;
    QTableView* m_classView = nullptr;
    CellTable* m_words = nullptr;
    CellTable* m_class = nullptr;
    QChartView* m_chart = nullptr;
    QPlainTextEdit* m_lists = nullptr; // the words learned and the hard ones
    QLabel* m_statusLine = nullptr;
    QPushButton* m_csv = nullptr;
    QPushButton* m_pdf = nullptr;
};

} // namespace report
