/*
 * Gives printer and PDF output one page layout, and hands the cards to paintCards, either on a
 * printer given by the caller or on one chosen in the system dialog.
 */
#include "sets/card_print.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace sets {

QPageLayout cardPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
        QPageLayout::Millimeter);
}

bool printCards(QPrinter& printer, const QList<Card>& cards, const CardLayout& layout)
{
    // Set even when the dialog has just run: the adult may have picked another paper or
    // orientation there, and the cards are fitted to this page.
    printer.setPageLayout(cardPageLayout());
    printer.setDocName(QCoreApplication::translate("CardPrint", "Karty do wycięcia"));
    return paintCards(printer, cards, layout);
}

bool printCardsWithDialog(QWidget* parent, const QList<Card>& cards, const CardLayout& layout)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(cardPageLayout());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("CardPrint", "Drukuj karty"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printCards(printer, cards, layout);
}

} // namespace sets
