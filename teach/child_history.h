#pragma once
// A child's record read as the teaching rules want it: the tries in order with the day each
// was played, the help each needed, and the words an adult should look at.

#include "record/record_store.h"
#include "teach/ladder.h"
#include "teach/schedule.h"

namespace teach {

// The word as the record and the scheduler compare it: composed, in small letters (the
// letter case of the tiles may change between tries).
QByteArray wordKey(const QString& word);

// The day of a moment as the scheduler counts days: the local calendar's.
int dayOf(qint64 msSinceEpoch);

// The highest step of the prompt ladder a try reached (None when no prompt came).
Prompt promptReached(const record::TryRecord& t);

// Every try the child really played, in order; one ended by closing the game or changing
// the child before its band was ever full is left out (nothing was read). A try still in
// progress is the puzzle just played and counts.
QList<Try> scheduleHistory(const QList<record::TryRecord>& tries);

// The earlier finished tries of one word, for the ladder's start and waiting time.
QList<PastTry> ladderHistory(const QList<record::TryRecord>& tries, const QByteArray& word);

// The adults' "trudne" list of a child: the words missed four times or more.
QList<QByteArray> hardWordsOf(const record::RecordStore& store, qint64 childId);

} // namespace teach
