#include "settings/more_settings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

MoreSettingsWindow::MoreSettingsWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Wiecej"));
    setWindowTitle(tr("Więcej ustawień"));
    setAccessibleName(tr("Więcej ustawień"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("TWStrony"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Zamknij"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

void MoreSettingsWindow::addPage(QWidget* page, const QString& title)
{
    m_pages->addTab(page, title);
}
