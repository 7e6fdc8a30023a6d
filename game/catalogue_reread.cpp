/*
 * Carries marks and a single index over from one list of names to another by matching the names
 * byte for byte.
 */
#include "game/catalogue_reread.h"

#include <QHash>

namespace workshop {

std::vector<bool> followShown(
    const QList<QByteArray>& before, const std::vector<bool>& shown, const QList<QByteArray>& after)
{
    QHash<QByteArray, int> place;
    place.reserve(after.size());
    // A name listed twice keeps its last place here, while followIndex finds the first.
    for (int i = 0; i < after.size(); ++i)
        place.insert(after[i], i);
    std::vector<bool> out;
    for (std::size_t i = 0; i < shown.size() && i < std::size_t(before.size()); ++i) {
        if (!shown[i])
            continue;
        const auto it = place.constFind(before[qsizetype(i)]);
        if (it == place.constEnd())
            continue;
        // Grows only to the highest marked place, so the result may be shorter than `after`.
        if (out.size() <= std::size_t(*it))
            out.resize(std::size_t(*it) + 1, false);
        out[std::size_t(*it)] = true;
    }
    return out;
}

int followIndex(const QList<QByteArray>& before, int index, const QList<QByteArray>& after)
{
    if (index < 0 || index >= before.size())
        return -1;
    return int(after.indexOf(before[index]));
}

} // namespace workshop
