#pragma once
// The words a game draws from when a set is chosen: the folder's words that the set names.
// With no set chosen the pool stays the whole folder, as the game has always played.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace sets {

struct NarrowedPool {
    QList<QByteArray> words; // the pool to draw from
    QString error; // Polish; when set, the set was ignored and `words` is the whole pool
};

// `pool` narrowed to the words of the set file at `setPath` (empty: no set), in the pool's
// order; a word matches whatever its letter case. A set that cannot be read, or that names
// none of the pool's words, is ignored with a message.
NarrowedPool narrowToSet(const QList<QByteArray>& pool, const QString& setPath);

// The set files of a folder, sorted by name ("Głoska sz.zestaw").
QStringList setFilesIn(const QString& folder);

} // namespace sets
