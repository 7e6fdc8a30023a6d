#pragma once
// A set's cards on paper: the printer set up as the PDF is (A4, the same margins), so the
// print dialog's pages and the PDF file are the same pages.

#include "sets/card_sheet.h"

#include <QPageLayout>

class QPrinter;
class QWidget;

namespace sets {

// A4, portrait, 10 mm margins: the page the cards are laid out on.
QPageLayout cardPageLayout();

// Sets the printer's page to the cards' page and paints them on it. False when the printer
// could not be painted on.
bool printCards(QPrinter& printer, const QList<Card>& cards, const CardLayout& layout);

// The system's print dialog, then the cards on the printer chosen; false when cancelled or
// not printed.
bool printCardsWithDialog(QWidget* parent, const QList<Card>& cards, const CardLayout& layout);

} // namespace sets
