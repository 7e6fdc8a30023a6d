/*
 * Packs a word set into one zip file and takes such a file in again. Export looks up a picture for
 * each word of the set, adds recordings and syllable splits, and replaces the target file only at
 * the end. Import has two phases: entries are first checked and unpacked into a staging folder,
 * where a damaged or misplaced one refuses the whole package; then the files are moved into the
 * chosen folder one by one, where a failure becomes a note. Both directions match words by the
 * same composed, lower-case key.
 */
#include "sets/set_archive.h"

#include "game/folder_rules.h"
#include "game/name_check.h"
#include "game/picture_catalogue.h"
#include "game/tile_units.h"
#include "sets/word_set.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <memory>

namespace sets {

namespace {

// The context this file's texts are translated in.
struct SetArchive {
    Q_DECLARE_TR_FUNCTIONS(SetArchive)
};

// The step in which files are compared and archives are read, so that neither needs a whole
// picture in memory.
constexpr qint64 kChunk = 64 * 1024;
// The limit for the splits file, applied both when it is packed and when it is merged.
constexpr qint64 kSplitsBytes = 256 * 1024;

// Lets unique_ptr release a libarchive reader on every early return; readers and writers each have
// their own free function.
struct ArchiveReadFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct ArchiveWriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};

QString splitsName()
{
    return QString::fromUtf8(PictureCatalogue::exceptionsFileName());
}

// The key by which words are compared everywhere here. Composing comes first, because a letter
// typed as base plus accent has other bytes than the same letter as one character, and the two
// would not match.
QByteArray composedLower(const QByteArray& word)
{
    return rules::lowerCase(
        QString::fromUtf8(word).normalized(QString::NormalizationForm_C).toUtf8());
}

bool isRecordingName(const QString& name)
{
    return name.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive);
}

// The word a picture or recording stands for: its name less the four bytes of the extension.
QByteArray wordOfName(const QString& name)
{
    return name.toUtf8().chopped(4);
}

// A file of the folder read whole, only when it is a plain file within `limit`.
bool readPlainFile(const QString& path, qint64 limit, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > limit)
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Asks for one byte more than allowed, so a file that grew after the size check is still
    // caught: with a limit of 10, a file now 12 bytes long gives 11 and fails the test below.
    bytes = f.read(limit + 1);
    return bytes.size() <= limit;
}

// Sizes are compared first, then the bytes. A file that is missing or cannot be opened counts as
// different, so import treats the pair as a clash and does not pass over it as already present.
bool sameContent(const QString& a, const QString& b)
{
    const QFileInfo ia(a), ib(b);
    if (!ia.isFile() || !ib.isFile() || ia.size() != ib.size())
        return false;
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(kChunk) != fb.read(kChunk))
            return false;
    }
    return true;
}

// Taken: a file, a folder, a link (even a dangling one) under the name.
bool nameTaken(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is gone, hence the second test.
    return info.exists() || info.isSymLink();
}

// The split lines of the folder's splits file that split one of `words`, as written.
QByteArray splitLinesOf(const QByteArray& text, const QSet<QByteArray>& words)
{
    QByteArray out;
    for (const QByteArray& line : text.split('\n')) {
        // Each line is parsed on its own, so one that does not give exactly one split is dropped,
        // and one that does keeps its original bytes.
        const rules::SplitExceptions parsed = rules::parseSplitExceptions(line);
        if (parsed.size() == 1 && words.contains(parsed.constBegin().key()))
            out += line + '\n';
    }
    return out;
}

} // namespace

ExportResult exportSet(const QString& folder, const QString& setPath, const QString& package)
{
    ExportResult result;
    const ParsedSet parsed = readWordSetFile(setPath);
    if (!parsed.error.isEmpty())
        return {parsed.error, {}};
    // The file is read a second time as raw bytes, because it is packed as it stands: a word left
    // out below for want of a picture still remains in the packed list.
    QByteArray setBytes;
    if (!readPlainFile(setPath, kMaxSetFileBytes, setBytes))
        return {
            SetArchive::tr("Nie można odczytać zestawu „%1”.").arg(QFileInfo(setPath).fileName()),
            {}};

    // The folder's pictures by word, whatever their case.
    const QDir dir(folder);
    QHash<QByteArray, QString> pictures;
    // Sorted by name, and the first picture for a key wins, so the choice between names differing
    // only in case is the same on each run.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (workshop::isPlayedPictureName(name.toUtf8())
            && !pictures.contains(composedLower(wordOfName(name))))
            pictures.insert(composedLower(wordOfName(name)), name);
    }
    struct Entry {
        QString name;
        QString path; // empty: `bytes`
        QByteArray bytes;
    };
    // The list goes in first, from the bytes already read; pictures and recordings carry only a
    // path and are read when their turn comes to be written.
    QList<Entry> entries {{QFileInfo(setPath).fileName(), {}, setBytes}};
    QSet<QByteArray> words;
    const PackageLimits limits;
    for (const QByteArray& w : parsed.set.words) {
        const QString picture = pictures.value(composedLower(w));
        const QFileInfo info(dir.filePath(picture));
        if (picture.isEmpty() || !info.isFile() || info.size() > limits.entryBytes) {
            result.notes << SetArchive::tr("Wyraz „%1” nie ma obrazka w katalogu: pominięto go.")
                                .arg(QString::fromUtf8(w));
            continue;
        }
        words.insert(composedLower(w));
        entries.append({picture, info.filePath(), {}});
        const QString recording = QString::fromUtf8(workshop::recordingNameOf(picture.toUtf8()));
        const QFileInfo rec(dir.filePath(recording));
        // A recording that is missing or too large is left out without a note, since the word can
        // do without it.
        if (rec.isFile() && rec.size() <= limits.entryBytes)
            entries.append({recording, rec.filePath(), {}});
    }
    QByteArray splits;
    if (readPlainFile(dir.filePath(splitsName()), kSplitsBytes, splits)) {
        // Only the words that found a picture keep their split lines; if none is left, the file is
        // not packed at all.
        splits = splitLinesOf(splits, words);
        if (!splits.isEmpty())
            entries.append({splitsName(), {}, splits});
    }

    const QString failed
        = SetArchive::tr("Nie udało się zapisać pakietu „%1”.").arg(QFileInfo(package).fileName());
    // The archive is written to a temporary file. Every return before commit leaves an earlier
    // package of the same name untouched.
    QSaveFile out(package);
    if (!out.open(QIODevice::WriteOnly))
        return {failed, result.notes};
    // Declared after the save file and so destroyed before it, while the handle it writes to is
    // still open.
    std::unique_ptr<archive, ArchiveWriteFree> a(archive_write_new());
    archive_write_set_format_zip(a.get());
    archive_write_set_option(a.get(), "zip", "hdrcharset", "UTF-8");
    if (archive_write_open_fd(a.get(), out.handle()) != ARCHIVE_OK)
        return {failed, result.notes};
    for (const Entry& e : entries) {
        QByteArray bytes = e.bytes;
        // Read again under the same limit, because the file may have changed or gone since it was
        // listed. The size given in the header below comes from these bytes, so the two agree.
        if (!e.path.isEmpty() && !readPlainFile(e.path, limits.entryBytes, bytes))
            return {SetArchive::tr("Nie można odczytać pliku „%1”.").arg(e.name), result.notes};
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(
            archive_entry_new(), &archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), e.name.toUtf8().constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), bytes.size());
        // Entries made from memory, the list and the splits, take the time of the set file.
        archive_entry_set_mtime(entry.get(),
            QFileInfo(e.path.isEmpty() ? setPath : e.path).lastModified().toSecsSinceEpoch(), 0);
        if (archive_write_header(a.get(), entry.get()) != ARCHIVE_OK
            || archive_write_data(a.get(), bytes.constData(), size_t(bytes.size())) != bytes.size())
            return {failed, result.notes};
    }
    // The order matters: closing writes the zip's central directory, without which the package
    // cannot be read properly, and only then may the file take its final name.
    if (archive_write_close(a.get()) != ARCHIVE_OK || !out.commit())
        return {failed, result.notes};
    return result;
}

// Returns early with an error up to the point where the word list has been parsed; from there on
// it always runs to the end and reports troubles in the notes.
ImportResult importSet(
    const QString& package, const QString& folder, const AskClash& ask, const PackageLimits& limits)
{
    ImportResult result;
    const QString packageName = QFileInfo(package).fileName();
    const QFileInfo packageInfo(package);
    if (!packageInfo.isFile())
        return {SetArchive::tr("„%1” nie jest plikiem z zestawem.").arg(packageName), {}, {}, {}};
    if (packageInfo.size() > limits.packageBytes)
        return {SetArchive::tr("Plik „%1” jest za duży na zestaw.").arg(packageName), {}, {}, {}};
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isWritable())
        return {SetArchive::tr("Do katalogu „%1” nie można zapisywać: zestawu nie przyjęto.")
                    .arg(QDir::toNativeSeparators(folder)),
            {}, {}, {}};
    QFile in(package);
    if (!in.open(QIODevice::ReadOnly))
        return {SetArchive::tr("Nie można odczytać pliku „%1”.").arg(packageName), {}, {}, {}};

    // Unpacked into a hidden folder inside the chosen one first, under numbers: nothing
    // reaches the folder itself until the whole package was read and found sound.
    QTemporaryDir staging(QDir(folder).filePath(QStringLiteral(".przyjmowany-zestaw-XXXXXX")));
    // The staging folder is removed with its contents on every way out. Being inside the target
    // folder, it also lies on the same file system, which the rename in move needs.
    if (!staging.isValid())
        return {SetArchive::tr("Do katalogu „%1” nie można zapisywać: zestawu nie przyjęto.")
                    .arg(QDir::toNativeSeparators(folder)),
            {}, {}, {}};

    std::unique_ptr<archive, ArchiveReadFree> a(archive_read_new());
    archive_read_support_format_zip(a.get());
    // A refusal carries only its reason: the notes gathered so far are dropped, as nothing was
    // taken in.
    auto refused = [&](const QString& why) {
        return ImportResult {
            SetArchive::tr("Zestawu z pliku „%1” nie przyjęto: %2").arg(packageName, why), {}, {},
            {}};
    };
    if (archive_read_open_fd(a.get(), in.handle(), kChunk) != ARCHIVE_OK)
        return refused(SetArchive::tr("to nie jest plik z zestawem słów."));

    struct Staged {
        QString name; // as it goes into the folder
        QString path; // in the staging folder
    };
    QList<Staged> pictures, recordings, setFiles, splitFiles;
    QSet<QString> seen;
    qint64 total = 0;
    int count = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return refused(SetArchive::tr("plik jest uszkodzony."));
        // Every entry counts, including those skipped later, so a package cannot hold the loop
        // with endless unwanted files.
        if (++count > limits.entries)
            return refused(SetArchive::tr("zawiera za wiele plików."));
        const char* utf8 = archive_entry_pathname_utf8(entry);
        const QByteArray rawName
            = utf8 ? QByteArray(utf8) : QByteArray(archive_entry_pathname(entry));
        // Stateless makes a sequence cut off at the end of the name an error too. The error flag
        // is valid only after the conversion to QString below, which is what runs the decoder.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name
            = QString(decoder.decode(rawName)).normalized(QString::NormalizationForm_C);
        // One bad name refuses the whole package, not just its entry. Without separators, a
        // leading dot or an empty name, the result can only be a visible file directly in the
        // folder; the length is counted in UTF-8 bytes, where a letter such as „ż” takes two.
        bool plainName = !decoder.hasError() && !name.isEmpty()
            && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
            && !name.contains(QLatin1Char('\\')) && rawName.size() <= 255;
        for (const char32_t c : name.toUcs4())
            plainName = plainName && !rules::isInvisibleChar(c) && c != U':';
        if (!plainName)
            return refused(
                SetArchive::tr("plik „%1” miałby trafić poza wybrany katalog. Nic nie zapisano.")
                    .arg(rules::readableWord(QString::fromUtf8(rawName))));
        if (archive_entry_filetype(entry) != AE_IFREG)
            return refused(
                SetArchive::tr("„%1” nie jest zwykłym plikiem (dowiązanie lub katalog). Nic nie "
                               "zapisano.")
                    .arg(name));

        // Stays null for an entry that is to be skipped, and skip then holds the reason. Otherwise
        // it points to the list the entry joins.
        QList<Staged>* kind = nullptr;
        QString skip;
        const QByteArray word = wordOfName(name);
        if (workshop::isPlayedPictureName(name.toUtf8()) || isRecordingName(name)) {
            const rules::NameProblem problem = rules::checkWord(word);
            if (problem == rules::NameProblem::ForbiddenChar)
                skip = SetArchive::tr(
                    "Plik „%1” pominięto: spacje, cyfry, kreski i podkreślenia są w "
                    "nazwie obrazka niedozwolone.")
                           .arg(name);
            else if (problem == rules::NameProblem::TooLong)
                skip = SetArchive::tr("Plik „%1” pominięto: wyraz ma więcej niż %2 liter.")
                           .arg(name)
                           .arg(rules::MaxWordChars);
            else
                kind = isRecordingName(name) ? &recordings : &pictures;
        } else if (name.endsWith(QString::fromUtf8(kSuffix))) {
            kind = &setFiles;
        } else if (name == splitsName()) {
            kind = &splitFiles;
        } else {
            skip = SetArchive::tr("Plik „%1” pominięto: zestaw nie potrzebuje takich plików.")
                       .arg(name);
        }
        // Compared in lower case, so „kot.jpg” and „KOT.JPG” are the same name here and the first
        // one is kept. On a file system that ignores case they would be one file.
        if (kind && seen.contains(name.toLower())) {
            skip = SetArchive::tr("Plik „%1” pominięto: jest w pakiecie dwa razy.").arg(name);
            kind = nullptr;
        }
        // The data of a skipped entry is never unpacked, since reading the next header passes over
        // it, and so it does not add to the total.
        if (!kind) {
            result.notes << skip;
            continue;
        }
        seen.insert(name.toLower());

        // The sizes counted as the bytes come: an archive's own word of a size is no limit.
        const QString stagedPath = staging.filePath(QString::number(count));
        QFile out(stagedPath);
        if (!out.open(QIODevice::WriteOnly))
            return refused(SetArchive::tr("nie udało się rozpakować pliku „%1”.").arg(name));
        qint64 size = 0;
        QByteArray buffer(kChunk, Qt::Uninitialized);
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), buffer.data(), size_t(buffer.size()));
            if (n < 0)
                return refused(SetArchive::tr("plik jest uszkodzony."));
            if (n == 0)
                break;
            size += n;
            total += n;
            // Checked before the chunk is written, so the disk never receives more than the limits
            // allow. The message gives the limit that was passed, in whole megabytes: 10 * 1024 *
            // 1024 is shown as 10.
            if (size > limits.entryBytes || total > limits.totalBytes)
                return refused(
                    SetArchive::tr("po rozpakowaniu byłby za duży (plik „%1” przekracza %2 MB). "
                                   "Nic nie zapisano.")
                        .arg(name)
                        .arg((size > limits.entryBytes ? limits.entryBytes : limits.totalBytes)
                            / (1024 * 1024)));
            if (out.write(buffer.constData(), n) != n)
                return refused(SetArchive::tr("nie udało się rozpakować pliku „%1”.").arg(name));
        }
        // Flushed here because the destructor would close the file without reporting a failed
        // write, and a full disk would leave a truncated picture to be moved in.
        if (!out.flush())
            return refused(SetArchive::tr("nie udało się rozpakować pliku „%1”.").arg(name));
        kind->append({name, stagedPath});
    }

    // Exactly one list is needed, since the words to take in, the order of the work and the name
    // of the set's file all come from it.
    if (setFiles.size() != 1)
        return refused(setFiles.isEmpty() ? SetArchive::tr("nie ma w nim listy słów zestawu.")
                                          : SetArchive::tr("zawiera więcej niż jedną listę słów."));
    QByteArray setBytes;
    if (!readPlainFile(setFiles.first().path, kMaxSetFileBytes, setBytes))
        return refused(SetArchive::tr("lista słów jest za duża."));
    const ParsedSet parsed = parseWordSet(setBytes);
    // The last point of refusal: until now the folder has received nothing but the staging folder.
    if (!parsed.error.isEmpty())
        return refused(parsed.error);
    QSet<QByteArray> setWords;
    for (const QByteArray& w : parsed.set.words)
        setWords.insert(composedLower(w));

    // What the folder holds now, by word.
    const QDir dir(folder);
    // What is found here is the state before any move and is not updated later. Hidden and system
    // entries are listed as well, so that dangling links are among them; for each word the first
    // name in order counts.
    QHash<QByteArray, QString> existingPictures, existingRecordings;
    for (const QString& name :
        dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
        const QByteArray key = composedLower(wordOfName(name));
        if (workshop::isPlayedPictureName(name.toUtf8()) && !existingPictures.contains(key))
            existingPictures.insert(key, name);
        else if (isRecordingName(name) && !existingRecordings.contains(key))
            existingRecordings.insert(key, name);
    }

    // Brings one staged file into the folder and records the outcome, in written or in notes.
    // Without replace, a name already taken is a failure and the file under it stays;
    // QFile::rename does not overwrite either.
    auto move = [&](const QString& from, const QString& toName, bool replace) {
        const QString to = dir.filePath(toName);
        // rename(2) replaces the name itself: a link under it is replaced, not followed.
        const bool ok = replace
            ? std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())
                == 0
            : (!nameTaken(to) && QFile::rename(from, to));
        if (ok)
            result.written << toName;
        else
            result.notes << SetArchive::tr("Nie udało się zapisać pliku „%1”.").arg(toName);
        return ok;
    };
    // One answer per word: a question put for the picture also settles the recording, so the
    // parent is not asked twice about the same word.
    QHash<QByteArray, Clash> answered;
    auto clashFor = [&](const QByteArray& key, const QString& word) {
        if (!answered.contains(key))
            answered.insert(key,
                ask(SetArchive::tr(
                    "W katalogu jest już inny obrazek lub nagranie wyrazu „%1”. Zostawić "
                    "obecne, zastąpić je nowymi czy zachować oba?")
                        .arg(word)));
        return answered.value(key);
    };

    // Points into the pictures list, which must therefore not change from here on.
    QHash<QByteArray, const Staged*> picturesByWord;
    for (const Staged& p : pictures) {
        const QByteArray key = composedLower(wordOfName(p.name));
        if (!setWords.contains(key))
            result.notes << SetArchive::tr(
                "Obrazek „%1” pominięto: jego wyrazu nie ma na liście zestawu.")
                                .arg(p.name);
        else
            picturesByWord.insert(key, &p);
    }
    // Goes by the set's list, not by the package's files, so what comes in follows the order of
    // the words.
    for (const QByteArray& w : parsed.set.words) {
        const QByteArray key = composedLower(w);
        const Staged* picture = picturesByWord.value(key);
        if (!picture) {
            // No note when the folder has a picture of its own for the word. Either way the rest
            // of the round is skipped, the recording included.
            if (!existingPictures.contains(key))
                result.notes << SetArchive::tr("Wyraz „%1” nie ma obrazka w pakiecie.")
                                    .arg(QString::fromUtf8(w));
            continue;
        }
        const QString word = QString::fromUtf8(wordOfName(picture->name));
        const QString existing = existingPictures.value(key);
        if (existing.isEmpty()) {
            move(picture->path, picture->name, false);
        } else if (!sameContent(picture->path, dir.filePath(existing))) {
            switch (clashFor(key, word)) {
            case Clash::Keep:
                result.notes << SetArchive::tr("Obrazek „%1” zostawiono bez zmian.").arg(existing);
                break;
            case Clash::Replace:
                // The new picture takes the name of the present one: „Kot.jpg” from the package
                // goes in under „kot.jpg” if that is what the folder has, so no second file
                // appears.
                move(picture->path, existing, true);
                break;
            case Clash::Both: {
                // The same word under another spelling of the extension: the game plays both.
                QString other;
                // With „kot.jpg” in the folder, a different „kot.jpg” from the package becomes
                // „kot.JPG”. Where the file system ignores case, all eight spellings are taken and
                // the picture ends as a note.
                for (const char* ext :
                    {".JPG", ".Jpg", ".jPg", ".jpG", ".JPg", ".JpG", ".jPG", ".jpg"}) {
                    const QString candidate = word + QString::fromLatin1(ext);
                    if (!nameTaken(dir.filePath(candidate))
                        && !existingPictures.values().contains(candidate)) {
                        other = candidate;
                        break;
                    }
                }
                if (other.isEmpty())
                    result.notes << SetArchive::tr("Obrazka „%1” nie można dodać obok obecnego.")
                                        .arg(picture->name);
                else
                    move(picture->path, other, false);
                break;
            }
            }
        }
        // The recording of the word, if the package has one.
        for (const Staged& rec : recordings) {
            if (composedLower(wordOfName(rec.name)) != key)
                continue;
            const QString existingRec = existingRecordings.value(key);
            if (existingRec.isEmpty())
                move(rec.path, rec.name, false);
            else if (!sameContent(rec.path, dir.filePath(existingRec))) {
                // Usually answered already for the picture; the question comes up here only if the
                // pictures did not clash. Just Replace changes the recording, and the other two
                // answers leave the present one.
                const Clash c = clashFor(key, word);
                if (c == Clash::Replace)
                    move(rec.path, existingRec, true);
                else
                    result.notes
                        << SetArchive::tr("Nagranie „%1” zostawiono bez zmian.").arg(existingRec);
            }
        }
    }

    // The set's own list.
    const Staged& setFile = setFiles.first();
    // The name is made from the set's own title, not from the name its file had in the package.
    const QString setTarget = setFileName(parsed.set.name);
    if (!nameTaken(dir.filePath(setTarget))) {
        if (move(setFile.path, setTarget, false))
            result.setFile = setTarget;
    } else if (sameContent(setFile.path, dir.filePath(setTarget))) {
        // Nothing is written, yet the name is reported, since the set is in the folder.
        result.setFile = setTarget;
    } else {
        const Clash c
            = ask(SetArchive::tr("W katalogu jest już inny zestaw w pliku „%1”. Zostawić obecny, "
                                 "zastąpić go nowym czy zachować oba?")
                      .arg(setTarget));
        if (c == Clash::Replace) {
            // A folder under this name, or a link to one, is left alone: renaming onto a link
            // would otherwise replace the link itself.
            if (QFileInfo(dir.filePath(setTarget)).isDir())
                result.notes << SetArchive::tr("Nie udało się zapisać pliku „%1”.").arg(setTarget);
            else if (move(setFile.path, setTarget, true))
                result.setFile = setTarget;
        } else if (c == Clash::Both) {
            const QString stem = setTarget.chopped(int(qstrlen(kSuffix)));
            // Numbers start at 2, giving the title followed by „ (2)”, then „ (3)” and so on up to
            // 999; the loop stops at the first one saved.
            for (int n = 2; n < 1000 && result.setFile.isEmpty(); ++n) {
                const QString candidate
                    = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(QString::fromUtf8(kSuffix));
                if (!nameTaken(dir.filePath(candidate)) && move(setFile.path, candidate, false))
                    result.setFile = candidate;
            }
        } else {
            result.notes << SetArchive::tr("Zestaw „%1” zostawiono bez zmian.").arg(setTarget);
        }
    }

    // The word splits: the folder's own stay, the package's are added for words it lacks.
    if (!splitFiles.isEmpty()) {
        QByteArray incoming;
        readPlainFile(splitFiles.first().path, kSplitsBytes, incoming);
        const QString target = dir.filePath(splitsName());
        // With no splits file in the folder, the package's file becomes it as a whole.
        if (!nameTaken(target)) {
            move(splitFiles.first().path, splitsName(), false);
        } else if (QFileInfo(target).isSymLink()) {
            // Saving through a link would write wherever it points.
            result.notes << SetArchive::tr(
                "Podziałów na sylaby nie dopisano: „%1” jest dowiązaniem.")
                                .arg(splitsName());
        } else {
            QByteArray current;
            if (!readPlainFile(target, kSplitsBytes, current)) {
                result.notes << SetArchive::tr(
                    "Podziałów na sylaby nie dopisano: pliku „%1” nie można odczytać.")
                                    .arg(splitsName());
            } else {
                const rules::SplitExceptions known = rules::parseSplitExceptions(current);
                QByteArray added;
                // If the folder splits „kot” and the package brings lines for „kot” and „koza”,
                // only the line for „koza” is added. Lines without a single split, such as blank
                // ones, are left behind.
                for (const QByteArray& line : incoming.split('\n')) {
                    const rules::SplitExceptions one = rules::parseSplitExceptions(line);
                    if (one.size() == 1 && !known.contains(one.constBegin().key()))
                        added += line + '\n';
                }
                if (!added.isEmpty()) {
                    // Without this the first added line would run on from the folder's last one
                    // and spoil both.
                    if (!current.isEmpty() && !current.endsWith('\n'))
                        current += '\n';
                    // Old and new lines are written together to a temporary file that replaces the
                    // old one at commit, so a failed write leaves the folder's own splits whole.
                    QSaveFile save(target);
                    if (save.open(QIODevice::WriteOnly) && save.write(current + added) >= 0
                        && save.commit())
                        result.written << splitsName();
                    else
                        result.notes << SetArchive::tr("Nie udało się zapisać pliku „%1”.")
                                            .arg(splitsName());
                }
            }
        }
    }
    return result;
}

} // namespace sets
