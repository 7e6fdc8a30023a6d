#pragma once
// The record as the progress report reads it: one flat row per try, with its wrong bands,
// hints and prompts already counted, read in one pass through a connection of its own so
// that it can run on a worker thread beside the game's writes.

#include <QList>
#include <QString>

#include <optional>

namespace record {

struct TrySummary {
    qint64 childId = 0;
    QString word;
    qint64 beganMs = 0;
    std::optional<qint64> endedMs; // none for a try in progress, or one the game was killed in
    int end = 0; // a TryEnd, 0 while not ended
    std::optional<bool> rightAtFirstFullBand;
    int wrongBands = 0;
    int hints = 0; // the word said or shown (prompts not counted here)
    int highestPrompt = -1; // the highest step of the teaching prompts given, -1 for none
};

struct ChildName {
    qint64 id = 0;
    QString name;
};

struct ReportSource {
    QList<ChildName> children; // in the order they were added
    QList<TrySummary> tries; // by child, then in the order played
};

// Reads the store at `path` without changing it. Safe on any thread (each call opens and
// closes its own connection). None when the file cannot be read, with a Polish reason.
std::optional<ReportSource> readReportSource(const QString& path, QString* error = nullptr);

} // namespace record
