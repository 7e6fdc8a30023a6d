#include "game/picture_catalogue.h"

#include "game/name_order.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool hasJpgExtension(const QByteArray& name)
{
    return name.size() >= 4 && name.right(4).toLower() == ".jpg";
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes); // decoding is lazy until converted
    return !decoder.hasError();
}

// Regular file once links are followed: FIFOs, sockets, devices and folders would block
// or mislead whoever opens them.
bool isRegularFile(const QByteArray& path)
{
    struct stat st { };
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Sorts by the keys `keyOf` makes, once per name rather than at every comparison, so that
// folders of tens of thousands of pictures sort in a blink; equal keys fall back to the
// bytes, so the order never depends on the listing's.
template <typename KeyOf> void sortByKeys(QList<QByteArray>& names, KeyOf keyOf)
{
    using Key = decltype(keyOf(names.front()));
    std::vector<std::pair<Key, QByteArray>> keyed;
    keyed.reserve(names.size());
    for (QByteArray& name : names) {
        Key key = keyOf(name);
        keyed.emplace_back(std::move(key), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    names.clear();
    for (auto& entry : keyed)
        names.append(std::move(entry.second));
}

// Polish alphabetical order without regard to case (ł after l, ś after s, ż after z).
void sortInPolishOrder(QList<QByteArray>& names)
{
    if (names.isEmpty())
        return;
    // A folder of plain Polish names, as the game's words are, sorts by its letters: the
    // collation library then stays unloaded, which keeps a megabyte and a half of its
    // tables out of the game's memory.
    const bool plain = std::all_of(names.cbegin(), names.cend(), [](const QByteArray& name) {
        return rules::polishNameKey(QString::fromUtf8(name)).has_value();
    });
    if (plain) {
        sortByKeys(names,
            [](const QByteArray& name) { return *rules::polishNameKey(QString::fromUtf8(name)); });
        return;
    }
    QCollator collator {QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    sortByKeys(names,
        [&collator](const QByteArray& name) { return collator.sortKey(QString::fromUtf8(name)); });
}

} // namespace

void PictureCatalogue::setDirectory(const QString& folder)
{
    if (m_loaded && folder == m_folder)
        return;
    m_folder = folder;
    m_loaded = true;
    reread();
}

void PictureCatalogue::refresh()
{
    m_loaded = true;
    reread();
}

void PictureCatalogue::reread()
{
    m_items.clear();
    m_undecodable.clear();
    m_exceptions.clear();
    m_index = -1;
    m_readable = false;

    // The listing is read byte-wise: names that are not UTF-8 must be seen to be reported.
    const QByteArray dirPath = QFile::encodeName(m_folder);
    DIR* dir = ::opendir(dirPath.isEmpty() ? "." : dirPath.constData());
    if (!dir)
        return;
    m_readable = true;
    const QByteArray prefix = dirPath.isEmpty() ? QByteArray() : dirPath + '/';
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.') || !hasJpgExtension(name))
            continue;
        if (!isRegularFile(prefix + name))
            continue;
        if (isValidUtf8(name))
            m_items.append(name);
        else
            m_undecodable.append(name);
    }
    ::closedir(dir);

    sortInPolishOrder(m_items);
    std::sort(m_undecodable.begin(), m_undecodable.end());
    readExceptions(prefix + PictureCatalogue::exceptionsFileName());
}

void PictureCatalogue::readExceptions(const QByteArray& path)
{
    // A hand-written list is small; anything beyond this is not one, and only this much
    // of it is read.
    constexpr qint64 limit = 256 * 1024;
    if (!isRegularFile(path))
        return;
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray text = file.read(limit);
    // A line cut by the limit is no word.
    if (!file.atEnd())
        text.truncate(text.lastIndexOf('\n') + 1);
    m_exceptions = rules::parseSplitExceptions(text);
}

QByteArray PictureCatalogue::item(int index) const
{
    return index >= 0 && index < count() ? m_items[index] : QByteArray();
}

void PictureCatalogue::setItemIndex(int index)
{
    m_index = (index >= 0 && index < count()) ? index : -1;
}

QByteArray PictureCatalogue::currentItem() const
{
    return item(m_index);
}
