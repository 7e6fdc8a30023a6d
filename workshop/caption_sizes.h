#pragma once
// The grid's item delegate, measuring each cell once. In icon mode the list view lays out
// every item again whenever items are added (the grid is filled a part at a time), and
// each measure shapes the item's wrapped caption: the same captions, shaped over and over,
// were most of the window's work while it filled. Drawing is the plain delegate's.

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

namespace workshop {

class CaptionSizes : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Everything the style's measure of a cell reads: the caption, its font, the cell and
    // the icon's size, the layout flags and the style.
    struct Key {
        QString text;
        QFont font;
        QSize cell;
        QSize icon;
        int features = 0;
        int layout = 0; // decoration position, alignment, eliding, check state
        const void* style = nullptr;
        friend bool operator==(const Key&, const Key&) = default;
    };

private:
    mutable QHash<Key, QSize> m_sizes;
};

size_t qHash(const CaptionSizes::Key& key, size_t seed = 0) noexcept;

} // namespace workshop
