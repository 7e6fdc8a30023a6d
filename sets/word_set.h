#pragma once
// A teacher's set of words: a plain UTF-8 file beside the pictures, so that it can also be
// written by hand.
//
//   # Zestaw słów Klockomanii
//   Nazwa: Głoska sz na początku
//   szafa
//   szczur
//
// The first line is the header; "Nazwa:" names the set; every other line is a word (the
// picture's name without ".jpg"); blank lines and lines starting with "#" are left out.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace sets {

inline constexpr char kHeader[] = "# Zestaw słów Klockomanii";
inline constexpr char kSuffix[] = ".zestaw";
// A set file is a list of words: anything larger is not one.
constexpr qint64 kMaxSetFileBytes = 256 * 1024;

struct WordSet {
    QString name;
    QList<QByteArray> words; // composed UTF-8, in the file's order, each once
};

struct ParsedSet {
    WordSet set;
    QString error; // Polish; the set is not to be used when set
    QStringList skipped; // lines that are no word the game can use, as the parent wrote them
};

ParsedSet parseWordSet(const QByteArray& text);
QByteArray serialiseWordSet(const WordSet& set);

// The file name a set is saved under: its name with the characters a file name cannot
// carry replaced, at most 60 characters, and the suffix.
QString setFileName(const QString& name);

// Reads a set file through the guards of any file a parent brings (no FIFO, no device, no
// file past the size limit); the error says in Polish what was wrong.
ParsedSet readWordSetFile(const QString& path);
// Writes a set file whole or not at all; an empty string when written, else the reason.
QString writeWordSetFile(const QString& path, const WordSet& set);

} // namespace sets
