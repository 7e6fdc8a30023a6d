/*
 * Gathers option pages as tabs and keeps, for a page added with a title function, that function
 * beside it, so a language change can ask for the title again and rename the tab in place.
 */
#include "settings/more_settings.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

MoreSettingsWindow::MoreSettingsWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Wiecej"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("TWStrony"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_close = buttons->button(QDialogButtonBox::Close);
    // Comes after m_close is set, as it writes that button's text.
    retranslate();
    // Close has the reject role, so its click arrives as rejected; exec() then returns Accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

void MoreSettingsWindow::addPage(QWidget* page, std::function<QString()> title)
{
    m_pages->addTab(page, title());
    m_titles.append({page, std::move(title)});
}

void MoreSettingsWindow::addPage(QWidget* page, const QString& title)
{
    // Left out of m_titles, so retranslate() passes this tab by.
    m_pages->addTab(page, title);
}

void MoreSettingsWindow::retranslate()
{
    setWindowTitle(tr("Więcej ustawień"));
    setAccessibleName(tr("Więcej ustawień"));
    m_close->setText(tr("Zamknij"));
    for (const auto& [page, title] : std::as_const(m_titles))
        m_pages->setTabText(m_pages->indexOf(page), title());
}

void MoreSettingsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
