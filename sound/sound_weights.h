#pragma once
// The reward's default is chosen by weighing three sounds (whether each decodes, how long
// and how loud it is). Decoding them at every start, an Ogg above all, costs the start its
// time and the decoders' memory, so their figures are kept in the program's cache folder,
// by the file's content: a sound is decoded again only when its bytes change.

#include "sound/sound_rules.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace sound {

// The figures of the sound at path: not present when it is not an ordinary file or does not
// decode. Read from the cache when its content was weighed before; otherwise decoded, and
// kept. A cache that cannot be read or written only costs the decoding.
rules::SoundFacts weighedSound(const QString& path);

// The cache file: "<cache folder>/klockomania/dzwieki.txt".
QString weighingsFile();

} // namespace sound

namespace rules {

// One remembered weighing: the content's key (SHA-256 in hex, a space, the size in bytes)
// and its figures.
using Weighing = std::pair<QByteArray, SoundFacts>;

// The cache's text, one weighing a line: "<sha256 hex> <bytes> <1|0> <seconds> <rms dB>".
// A line that is not exactly that (a wrong count of fields, a key that is not 64 hex
// digits, a figure that is not a finite number) is passed over.
QList<Weighing> parseWeighings(const QByteArray& text);
QByteArray formatWeighings(const QList<Weighing>& weighings);
// The figures kept for key, if any.
std::optional<SoundFacts> weighingOf(const QList<Weighing>& weighings, const QByteArray& key);
// The list with key's figures first, any older line for it gone, and at most
// kKeptWeighings lines: the longest-unused sounds fall out.
inline constexpr int kKeptWeighings = 32;
QList<Weighing> withWeighing(QList<Weighing> weighings, const Weighing& newest);

} // namespace rules
