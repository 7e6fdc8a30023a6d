#pragma once
// "Więcej ustawień": the options beyond the settings window's own form (teaching, levels
// and sets, touch and switches, the adults' gate), one page each. The window belongs to
// the settings window, so a chosen child's settings keep its controls with the rest.

#include <QDialog>

#include <functional>
#include <utility>

class QPushButton;
class QTabWidget;

class MoreSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit MoreSettingsWindow(QWidget* parent);

    // A page of options under its title; its controls need unique object names (a child's
    // saved settings find them by name). The title is asked for again when the language
    // changes; a plain text stays as given.
    void addPage(QWidget* page, std::function<QString()> title);
    void addPage(QWidget* page, const QString& title);
    QTabWidget* pages() const { return m_pages; }
    // The settings window's defaults reach every page that listens.
    void setDefaults() { emit defaultsRequested(); }

signals:
    void defaultsRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QTabWidget* m_pages = nullptr;
    QPushButton* m_close = nullptr;
    QList<std::pair<QWidget*, std::function<QString()>>> m_titles;
};
