#pragma once
// A parent's own reading levels for words of a picture folder, from a plain file beside the
// pictures: one "word level" a line (level 1 to 6), '#' starts a comment line. Lines that do
// not make sense are skipped and named in a message; the rest still count.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace teach {

class LevelOverrides {
public:
    static const char* fileName() { return "poziomy.txt"; }

    // Replaces what was read before. A missing file is no problem: no overrides.
    void read(const QString& folder);
    void parse(const QByteArray& text);

    // The parent's level for a word (any case, either Unicode form), or 0 when none.
    int levelOf(const QByteArray& word) const;
    // Lower-case words in composed form, each with its level.
    const QHash<QByteArray, int>& levels() const { return m_levels; }

    // One line per skipped line of the file, in the adult's language as it was when read;
    // empty when the file read cleanly.
    const QStringList& problems() const { return m_problems; }
    // All the problems as one message for the parent, or empty.
    QString message() const;

private:
    void refuse(int line, const QString& why);

    QHash<QByteArray, int> m_levels;
    QStringList m_problems;
    int m_unlisted = 0; // problems beyond those worth naming one by one
};

} // namespace teach
