/*
 * Reads and writes the text files that hold a set of words. Reading checks the file's kind and
 * size first, then decodes, checks the header and sorts the lines into name, words and skipped
 * entries. A bad line is only set aside, while a bad encoding or header rejects the whole file
 * through the error text. Words leave the parser composed and without repeats, which callers rely
 * on when they compare bytes.
 */
#include "sets/word_set.h"

#include "game/name_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace sets {

namespace {

// The context this file's texts are translated in.
struct WordSetFile {
    Q_DECLARE_TR_FUNCTIONS(WordSetFile)
};

const QString kNameKey = QStringLiteral("Nazwa:");

} // namespace

ParsedSet parseWordSet(const QByteArray& text)
{
    ParsedSet out;
    // Stateless tells the decoder that this is the complete text, so a character cut short at the
    // end counts as an error instead of waiting for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString all = decoder.decode(text);
    if (decoder.hasError()) {
        out.error = WordSetFile::tr("Plik zestawu nie jest zapisany w UTF-8.");
        return out;
    }
    // A byte order mark left in place would keep the first line from equalling the header.
    if (all.startsWith(QChar(0xFEFF)))
        all.remove(0, 1);
    const QStringList lines = all.split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first().trimmed() != QString::fromUtf8(kHeader)) {
        out.error = WordSetFile::tr("To nie jest plik zestawu słów (brak nagłówka „%1”).")
                        .arg(QString::fromUtf8(kHeader));
        return out;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Trimming also removes the "\r" of Windows line ends. Composing makes equal words equal
        // byte for byte, which the check for repeats below depends on.
        const QString line = lines[i].trimmed().normalized(QString::NormalizationForm_C);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(kNameKey, Qt::CaseInsensitive)) {
            // The first name that isn't empty wins. Later name lines are dropped here too, so they
            // never end up among the words.
            if (out.set.name.isEmpty())
                out.set.name = line.mid(kNameKey.size()).trimmed().left(60);
            continue;
        }
        const QByteArray word = line.toUtf8();
        bool visible = true;
        for (const char32_t c : line.toUcs4())
            visible = visible && !rules::isInvisibleChar(c);
        // A word is a picture's file name without ".jpg": one that names a path or a hidden
        // file can never be one, and must not reach code that builds paths from words.
        const bool pathLike = line.contains(QLatin1Char('/')) || line.contains(QLatin1Char('\\'))
            || line.startsWith(QLatin1Char('.'));
        if (!visible || pathLike || rules::checkWord(word) != rules::NameProblem::None) {
            out.skipped.append(rules::readableWord(line));
            continue;
        }
        if (!out.set.words.contains(word))
            out.set.words.append(word);
    }
    if (out.set.name.isEmpty())
        out.set.name = WordSetFile::tr("Zestaw bez nazwy");
    return out;
}

QByteArray serialiseWordSet(const WordSet& set)
{
    QByteArray text = QByteArray(kHeader) + '\n';
    QString name = set.name;
    // A line break inside the name would start a new line in the file, and its remainder would be
    // read back as a word.
    name.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    text += kNameKey.toUtf8() + ' ' + name.trimmed().toUtf8() + '\n';
    for (const QByteArray& w : set.words)
        text += w + '\n';
    return text;
}

QString setFileName(const QString& name)
{
    QString base;
    // The limit applies before the replacements, which swap one character for one and so keep the
    // length: "sz/cz" becomes "sz_cz".
    for (const QChar c : name.trimmed().left(60)) {
        const bool bad = c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20
            || c == QChar(0x7F) || rules::isInvisibleChar(c.unicode());
        base += bad ? QLatin1Char('_') : c;
    }
    // An empty name gives "zestaw.zestaw", and ".x" gives "zestaw.x.zestaw", so the file is never
    // a hidden one that a plain folder listing would leave out.
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base.prepend(QStringLiteral("zestaw"));
    return base + QString::fromUtf8(kSuffix);
}

ParsedSet readWordSetFile(const QString& path)
{
    ParsedSet out;
    const QFileInfo info(path);
    // isFile() follows links and is false for a FIFO, a device or a folder under the name.
    if (!info.isFile()) {
        out.error = WordSetFile::tr("Nie można odczytać zestawu „%1”: to nie jest zwykły plik.")
                        .arg(info.fileName());
        return out;
    }
    if (info.size() > kMaxSetFileBytes) {
        out.error = WordSetFile::tr("Plik „%1” jest za duży na zestaw słów.").arg(info.fileName());
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = WordSetFile::tr("Nie można odczytać zestawu „%1”.").arg(info.fileName());
        return out;
    }
    // Read no more than the limit even if the file grew since it was measured.
    const QByteArray text = file.read(kMaxSetFileBytes + 1);
    // The one extra byte asked for tells a full file from an oversized one: 262144 bytes pass,
    // 262145 are refused.
    if (text.size() > kMaxSetFileBytes) {
        out.error = WordSetFile::tr("Plik „%1” jest za duży na zestaw słów.").arg(info.fileName());
        return out;
    }
    out = parseWordSet(text);
    // Both values go in with a single call, so a "%2" within the file name is not taken for the
    // place of the reason.
    if (!out.error.isEmpty())
        out.error = WordSetFile::tr("Zestaw „%1” pominięto: %2").arg(info.fileName(), out.error);
    return out;
}

QString writeWordSetFile(const QString& path, const WordSet& set)
{
    QSaveFile file(path);
    // The data goes to a temporary file that replaces the target only on commit. If an earlier
    // step fails, the commit is not reached and a set already saved there stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(serialiseWordSet(set)) < 0 || !file.commit())
        return WordSetFile::tr("Nie udało się zapisać zestawu „%1”.")
            .arg(QFileInfo(path).fileName());
    return {};
}

} // namespace sets
