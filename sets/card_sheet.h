#pragma once
// A set printed as cards to cut out: the picture above, the word below in the tiles' font,
// optionally split into syllables; 6 or 8 cards to an A4 page. The same painting serves the
// print dialog's printer and a PDF file.

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

class QPagedPaintDevice;

namespace sets {

struct Card {
    QString picturePath;
    QString word; // as shown: the word, or its syllables joined by "·"
};

struct CardLayout {
    int perPage = 6; // 6 (two columns of three) or 8 (two of four)
    QFont font; // the tiles' font; its size is fitted to each card
};

// The cards of `words` from `folder` (`<word>.jpg`), split into syllables by `split` where
// given ("ko·za"); a word whose picture is missing keeps its card, with the word alone.
QList<Card> cardsOf(const QString& folder, const QList<QByteArray>& words,
    const std::function<QList<QByteArray>(const QByteArray&)>& split = {});

// Paints every card on `device`, a new page after each `perPage`. False when the device
// could not be painted on.
bool paintCards(QPagedPaintDevice& device, const QList<Card>& cards, const CardLayout& layout);

// The cards as an A4 PDF file; an empty string when written, else a Polish reason.
QString writeCardsPdf(const QString& path, const QList<Card>& cards, const CardLayout& layout);

} // namespace sets
