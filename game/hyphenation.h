#pragma once
// Debian's hyphenation patterns through libhyphen, asked where a word may break. The
// patterns are read once, on first use; without them no word breaks (syllable tiles then
// fall back to letters).

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

struct _HyphenDict;

class Hyphenator {
public:
    static QString polishPatterns(); // the hyphen-pl file
    // The Polish patterns, read once for the whole program, on first use: the game, the
    // levels and the set builder all ask this one.
    static const Hyphenator& polish();

    explicit Hyphenator(const QString& patternFile = polishPatterns());
    ~Hyphenator();
    Hyphenator(const Hyphenator&) = delete;
    Hyphenator& operator=(const Hyphenator&) = delete;

    bool loaded() const { return m_dict != nullptr; }

    // Breaks of a lower-case UTF-8 word as numbers of letters before each break, with
    // minima of one letter on either side. Empty when the word has a character the
    // patterns' encoding cannot hold.
    QList<int> breaks(const QByteArray& lowerWord) const;

private:
    _HyphenDict* m_dict = nullptr;
    QByteArray m_charset;
};
