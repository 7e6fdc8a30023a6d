/*
 * Turns words into cards and paints them in two columns on a paged device, each with its picture
 * above and its word below. cardsOf only builds paths and texts; a picture is read while its card
 * is painted, so one decoded picture is held at a time. writeCardsPdf runs the same paintCards on
 * a PDF writer and puts the file in place only once the painting has succeeded.
 */
#include "sets/card_sheet.h"

#include "sets/card_print.h"

#include "pictures/picture_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace sets {

namespace {

// Enough pixels for a picture a few centimetres wide at print resolution, and no more:
// a 48 MP photo is decoded at this size, never whole.
constexpr int kPrintLongSide = 1200;

void paintCard(QPainter& p, const QRectF& box, const Card& card, const QFont& baseFont)
{
    p.save();
    // A pen of width 0 is drawn one device pixel wide at whatever resolution the device has.
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0, Qt::DashLine)); // the line to cut along
    p.drawRect(box);
    const qreal pad = box.width() * 0.06;
    const QRectF inner = box.adjusted(pad, pad, -pad, -pad);
    // The picture takes the upper 72% of the padded card and the word the remaining 28%.
    const QRectF pictureBox(inner.left(), inner.top(), inner.width(), inner.height() * 0.72);
    const QRectF wordBox(
        inner.left(), pictureBox.bottom(), inner.width(), inner.bottom() - pictureBox.bottom());

    const QImage picture = workshop::readPictureFile(card.picturePath, kPrintLongSide, nullptr);
    if (!picture.isNull()) {
        QSizeF size = picture.size();
        size.scale(pictureBox.size(), Qt::KeepAspectRatio);
        const QRectF target(pictureBox.center().x() - size.width() / 2,
            pictureBox.center().y() - size.height() / 2, size.width(), size.height());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, picture);
    }

    // The largest size at which the word fits its box.
    QFont font = baseFont;
    // Starts from 70% of the box height, then shrinks in proportion if the word is too wide. In a
    // box 300 wide and 100 high the size starts at 70; a word that measures 400 gets int(70 * 300
    // / 400) = 52. The lower bound of 1 is there because setPixelSize refuses zero.
    font.setPixelSize(std::max(1, int(wordBox.height() * 0.7)));
    const qreal width = QFontMetricsF(font).horizontalAdvance(card.word);
    if (width > wordBox.width())
        font.setPixelSize(std::max(1, int(font.pixelSize() * wordBox.width() / width)));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(wordBox, Qt::AlignCenter, card.word);
    p.restore();
}

} // namespace

QList<Card> cardsOf(const QString& folder, const QList<QByteArray>& words,
    const std::function<QList<QByteArray>(const QByteArray&)>& split)
{
    QList<Card> cards;
    const QDir dir(folder);
    for (const QByteArray& w : words) {
        const QString shown = QString::fromUtf8(split ? split(w).join("·") : w);
        cards.append({dir.filePath(QString::fromUtf8(w) + QStringLiteral(".jpg")), shown});
    }
    return cards;
}

bool paintCards(QPagedPaintDevice& device, const QList<Card>& cards, const CardLayout& layout)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    // Anything other than 8 counts as 6, so there are always two columns, with three or four rows.
    const int perPage = layout.perPage == 8 ? 8 : 6;
    const int rows = perPage / 2;
    // In the device's own units, inside its margins.
    const QRectF page(0, 0, device.width(), device.height());
    const QSizeF cell(page.width() / 2, page.height() / rows);
    for (int i = 0; i < cards.size(); ++i) {
        const int at = i % perPage;
        // The page is turned just before the first card of the next one, so no blank page follows
        // a full last page: with six to a page, card 6 turns it.
        if (i > 0 && at == 0 && !device.newPage()) {
            p.end();
            return false;
        }
        // Cards run left to right, then down: place 3 is column 1, row 1.
        const QRectF box(page.left() + (at % 2) * cell.width(),
            page.top() + (at / 2) * cell.height(), cell.width(), cell.height());
        paintCard(p, box, cards[i], layout.font);
    }
    return p.end();
}

QString writeCardsPdf(const QString& path, const QList<Card>& cards, const CardLayout& layout)
{
    const QString failed
        = QCoreApplication::translate("CardSheet", "Nie udało się zapisać kart do pliku „%1”.")
              .arg(QFileInfo(path).fileName());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed;
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Klockomania"));
        pdf.setTitle(QCoreApplication::translate("CardSheet", "Karty do wycięcia"));
        pdf.setResolution(300);
        pdf.setPageLayout(cardPageLayout());
        // Leaving here without commit discards what was written, and a file already at the path
        // stays as it was. On success the braces end the PDF writer before the commit below.
        if (!paintCards(pdf, cards, layout))
            return failed;
    }
    return file.commit() ? QString() : failed;
}

} // namespace sets
