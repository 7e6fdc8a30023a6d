#include "workshop/caption_sizes.h"

#include <QStyle>
#include <QWidget>

namespace workshop {

namespace {
// A folder's worth and more; past it the measures start afresh (renames leave old ones).
constexpr qsizetype kMaxSizes = 20'000;
} // namespace

size_t qHash(const CaptionSizes::Key& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.font, key.cell.width(), key.cell.height(),
        key.icon.width(), key.icon.height(), key.features, key.layout, key.style);
}

QSize CaptionSizes::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    Key key {opt.text, opt.font, opt.rect.size(), opt.decorationSize, int(opt.features),
        int(opt.decorationPosition) | int(opt.displayAlignment) << 4 | int(opt.textElideMode) << 16
            | int(opt.checkState) << 20,
        opt.widget ? opt.widget->style() : nullptr};
    if (const auto known = m_sizes.constFind(key); known != m_sizes.cend())
        return *known;
    if (m_sizes.size() >= kMaxSizes)
        m_sizes.clear();
    // Measured from the option as the view gave it, exactly as the plain delegate does.
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(std::move(key), size);
    return size;
}

} // namespace workshop
