#include "game/name_order.h"

#include <iterator>

namespace rules {

namespace {

// The Polish alphabet with q, v and x where the Latin one has them, small and capital.
// Only these exact characters: a general case mapping would also take letters such as the
// Kelvin sign or a dotted capital I, which the collation does not count as plain ones.
constexpr char16_t kSmall[] = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
constexpr char16_t kCapital[] = u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";
static_assert(std::size(kSmall) == std::size(kCapital));
constexpr auto kLetters = std::size(kSmall) - 1;

// The letter's place in the alphabet, or -1.
int placeOf(char16_t c)
{
    for (size_t i = 0; i < kLetters; ++i)
        if (kSmall[i] == c || kCapital[i] == c)
            return int(i);
    return -1;
}

} // namespace

std::optional<QByteArray> polishNameKey(QStringView name)
{
    QByteArray key;
    key.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'.') {
            key.append(char(1)); // punctuation comes before every letter
            continue;
        }
        const int place = placeOf(c.unicode());
        if (place < 0)
            return std::nullopt;
        key.append(char(2 + place));
    }
    return key;
}

std::optional<QString> plainPolishCase(QStringView text, bool capitals)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            // ASCII cases the same in every locale but Turkish and Azeri ones.
            out.append(capitals ? c.toUpper() : c.toLower());
            continue;
        }
        const int place = placeOf(u);
        if (place < 0)
            return std::nullopt;
        out.append(QChar(capitals ? kCapital[place] : kSmall[place]));
    }
    return out;
}

} // namespace rules
