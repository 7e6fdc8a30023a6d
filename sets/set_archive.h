#pragma once
// A set shared as one file: its list, its pictures, their recordings and the word splits,
// packed in a ZIP archive. Taking one in treats it as hostile: only plain file names, only
// the kinds of file a picture folder holds, sizes counted while unpacking (never taken from
// the archive's word), nothing written outside the chosen folder, nothing replaced without
// asking.

#include <QString>
#include <QStringList>

#include <functional>

namespace sets {

inline constexpr char kPackageSuffix[] = ".klockozestaw";

// Limits on unpacking; the defaults hold any real set with room to spare.
struct PackageLimits {
    qint64 entryBytes = 64LL * 1024 * 1024; // one picture or recording
    qint64 totalBytes = 512LL * 1024 * 1024; // everything unpacked
    qint64 packageBytes = 512LL * 1024 * 1024; // the package file itself
    int entries = 2000;
};

// Packs the set file at `setPath` with what its words need from `folder` into `package`.
// An empty error when written; `notes` tells words left out (no picture).
struct ExportResult {
    QString error;
    QStringList notes;
};
ExportResult exportSet(const QString& folder, const QString& setPath, const QString& package);

// What to do with a file whose name is taken by a different one.
enum class Clash { Keep, Replace, Both };
// Asked with the Polish question and the file's name; the answer.
using AskClash = std::function<Clash(const QString& question)>;

struct ImportResult {
    QString error; // Polish; when set nothing in the folder was changed
    QStringList notes; // entries left out and why, files kept
    QStringList written; // names of the files added or replaced in the folder
    QString setFile; // the set's file name in the folder
};
ImportResult importSet(const QString& package, const QString& folder, const AskClash& ask,
    const PackageLimits& limits = {});

} // namespace sets
