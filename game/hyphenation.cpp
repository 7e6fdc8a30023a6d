#include "game/hyphenation.h"

#include "game/word_rules.h"

#include <QFile>
#include <QFileInfo>

#include <hyphen.h>
#include <iconv.h>

#include <vector>

QString Hyphenator::polishPatterns()
{
    return QStringLiteral("/usr/share/hyphen/hyph_pl_PL.dic");
}

const Hyphenator& Hyphenator::polish()
{
    static const Hyphenator patterns;
    return patterns;
}

Hyphenator::Hyphenator(const QString& patternFile)
{
    // A FIFO or a folder under the name would block or fail inside the library.
    if (!QFileInfo(patternFile).isFile())
        return;
    m_dict = hnj_hyphen_load(QFile::encodeName(patternFile).constData());
    if (m_dict)
        m_charset = m_dict->utf8 ? QByteArray("UTF-8") : QByteArray(m_dict->cset).trimmed();
}

Hyphenator::~Hyphenator()
{
    if (m_dict)
        hnj_hyphen_free(m_dict);
}

namespace {

// One byte per code point in the patterns' 8-bit encoding; empty when a character does
// not exist there.
QByteArray encode(const QByteArray& utf8, const QByteArray& charset)
{
    iconv_t cd = iconv_open(charset.constData(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray in = utf8;
    QByteArray out(in.size() + 1, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = static_cast<size_t>(in.size());
    size_t ol = static_cast<size_t>(out.size());
    const size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || il != 0)
        return {};
    out.truncate(op - out.data());
    return out;
}

} // namespace

QList<int> Hyphenator::breaks(const QByteArray& lowerWord) const
{
    if (!m_dict || lowerWord.isEmpty())
        return {};
    const bool utf8 = m_dict->utf8 != 0;
    const QByteArray word = utf8 ? lowerWord : encode(lowerWord, m_charset);
    if (word.isEmpty())
        return {};
    // Where each letter ends, in the bytes the library sees.
    QList<int> letterEnds;
    int end = 0;
    for (const QByteArray& letter : rules::splitLetters(lowerWord)) {
        end += utf8 ? static_cast<int>(letter.size())
                    : static_cast<int>(QString::fromUtf8(letter).toUcs4().size());
        letterEnds.append(end);
    }
    if (end != word.size())
        return {};

    const int n = static_cast<int>(word.size());
    std::vector<char> hyphens(static_cast<size_t>(n) + 5, '\0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    const int failed = hnj_hyphen_hyphenate3(
        m_dict, word.constData(), n, hyphens.data(), nullptr, &rep, &pos, &cut, 1, 1, 1, 1);
    if (rep) {
        for (int i = 0; i < n; ++i)
            free(rep[i]);
        free(rep);
        free(pos);
        free(cut);
    }
    QList<int> result;
    if (failed)
        return result;
    // A break after byte i counts only where a whole letter ends.
    for (int k = 0; k + 1 < letterEnds.size(); ++k)
        if (hyphens[static_cast<size_t>(letterEnds[k] - 1)] & 1)
            result.append(k + 1);
    return result;
}
