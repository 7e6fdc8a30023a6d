/*
 * Reads a parent's word levels from a small text file into a hash, and collects a message for each
 * line it refuses. read() loads a limited part of the file and hands it to parse(), which takes
 * each line through a chain of checks and stores it only when all pass. Storing and looking up
 * share one normal form of the word, so levelOf finds it however it was typed.
 */
#include "teach/level_overrides.h"

#include "game/name_check.h"
#include "game/tile_units.h"
#include "game/word_description.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace teach {

namespace {

// A hand-written list of levels is small; anything larger is not one, and only this much of
// it is read.
constexpr qint64 kReadLimit = 64 * 1024;
// In bytes, so a Polish letter with a diacritic counts as two.
constexpr qsizetype kLongestLine = 200;
// A file of rubbish names this many lines one by one and counts the rest.
constexpr int kNamedProblems = 8;

// Composing first means an o followed by a combining accent and a ready-made ó end as the same
// key.
QByteArray normalWord(const QByteArray& word)
{
    return rules::lowerCase(
        QString::fromUtf8(word).normalized(QString::NormalizationForm_C).toUtf8());
}

} // namespace

void LevelOverrides::read(const QString& folder)
{
    m_levels.clear();
    m_problems.clear();
    m_unlisted = 0;
    const QString path = QDir(folder).filePath(QString::fromLatin1(fileName()));
    // isFile follows links and is false for FIFOs, devices and folders, which would block
    // or mislead a read.
    if (!QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_problems.append(
            QCoreApplication::translate("LevelOverrides", "Nie można odczytać pliku."));
        return;
    }
    QByteArray text = file.read(kReadLimit);
    // A file of exactly the limit is at its end here and is taken whole. In a longer one without a
    // line break lastIndexOf gives -1, so nothing is kept.
    if (!file.atEnd()) {
        // A line cut by the limit is no line.
        text.truncate(text.lastIndexOf('\n') + 1);
        m_problems.append(QCoreApplication::translate(
            "LevelOverrides", "Plik jest za duży: odczytano tylko jego początek."));
    }
    // parse() clears the problems, so the notice about size is set aside and put back in front. It
    // therefore takes none of the places for named lines.
    const QStringList tooLarge = m_problems;
    parse(text);
    m_problems = tooLarge + m_problems;
}

void LevelOverrides::parse(const QByteArray& input)
{
    m_levels.clear();
    m_problems.clear();
    m_unlisted = 0;
    QByteArray text = input;
    // Left in, the mark would hide a '#' that opens the first line.
    if (text.startsWith("\xEF\xBB\xBF")) // a byte-order mark left by some editors
        text.remove(0, 3);
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        const int lineNo = i + 1;
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.size() > kLongestLine) {
            refuse(lineNo, QCoreApplication::translate("LevelOverrides", "wiersz jest za długi."));
            continue;
        }
        // A new decoder for each line keeps one bad line from marking the next. A zero byte is
        // valid UTF-8 and needs its own test.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError() || line.contains('\0')) {
            refuse(lineNo,
                QCoreApplication::translate("LevelOverrides", "wiersz nie jest tekstem w UTF-8."));
            continue;
        }
        // simplified() turns tabs and runs of spaces into single spaces, so columns may be aligned
        // freely; a name of two words gives three fields and is refused.
        const QStringList fields = decoded.simplified().split(u' ');
        if (fields.size() != 2) {
            refuse(lineNo,
                QCoreApplication::translate("LevelOverrides",
                    "oczekiwano słowa i poziomu (na przykład „kot 3”), a jest „%1”.")
                    .arg(decoded.left(40)));
            continue;
        }
        bool number = false;
        const int level = fields[1].toInt(&number);
        if (!number || level < 1 || level > rules::kLevelCount) {
            refuse(lineNo,
                QCoreApplication::translate(
                    "LevelOverrides", "poziom „%1” nie jest liczbą od 1 do %2.")
                    .arg(fields[1].left(20))
                    .arg(rules::kLevelCount));
            continue;
        }
        const QByteArray word = normalWord(fields[0].toUtf8());
        if (rules::checkWord(word) != rules::NameProblem::None) {
            refuse(lineNo,
                QCoreApplication::translate("LevelOverrides", "„%1” nie może być nazwą obrazka.")
                    .arg(fields[0].left(40)));
            continue;
        }
        // The first line wins, compared in normal form: after "Kot 3", a line "kot 5" is refused
        // and the level stays 3.
        if (m_levels.contains(word)) {
            refuse(lineNo,
                QCoreApplication::translate(
                    "LevelOverrides", "słowo „%1” ma już poziom %2 we wcześniejszym wierszu.")
                    .arg(QString::fromUtf8(word))
                    .arg(m_levels.value(word)));
            continue;
        }
        m_levels.insert(word, level);
    }
}

int LevelOverrides::levelOf(const QByteArray& word) const
{
    // 0 is free to mean "none", since parse() stores no level below 1.
    return m_levels.value(normalWord(word), 0);
}

QString LevelOverrides::message() const
{
    // Lines are counted as unlisted only once the named ones are full, so an empty list means
    // there is nothing to tell.
    if (m_problems.isEmpty())
        return {};
    QString text = QCoreApplication::translate(
                       "LevelOverrides", "W pliku %1 pominięto wiersze, których gra nie rozumie:")
                       .arg(QString::fromLatin1(fileName()))
        + QLatin1Char('\n');
    text += m_problems.join(u'\n');
    if (m_unlisted > 0)
        text += QLatin1Char('\n')
            + QCoreApplication::translate("LevelOverrides", "…i %1 innych.").arg(m_unlisted);
    return text;
}

void LevelOverrides::refuse(int line, const QString& why)
{
    if (m_problems.size() >= kNamedProblems) {
        ++m_unlisted;
        return;
    }
    m_problems.append(
        QCoreApplication::translate("LevelOverrides", "wiersz %1: %2").arg(line).arg(why));
}

} // namespace teach
