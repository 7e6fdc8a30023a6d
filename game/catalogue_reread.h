#pragma once
// The game remembers pictures by their place in the catalogue. When the folder is read
// again after the workshop, places move: these carry what was remembered over by name.

#include <QByteArray>
#include <QList>

#include <vector>

namespace workshop {

// The "already shown" marks of `before`, moved to the places of the same names in
// `after`; new names are not shown yet, removed ones are forgotten.
std::vector<bool> followShown(const QList<QByteArray>& before, const std::vector<bool>& shown,
    const QList<QByteArray>& after);

// The place in `after` of the name at `index` in `before`; -1 when it is gone or none.
int followIndex(const QList<QByteArray>& before, int index, const QList<QByteArray>& after);

} // namespace workshop
