#pragma once
// What a child's profile may hold: the name an adult types and the size the photo is kept
// at. Plain rules, tested by tables.

#include <QSize>
#include <QString>

namespace record {

// Names are counted in letters as a person sees them (a letter with its accents, an emoji),
// not in UTF-16 units.
constexpr int kMaxNameLetters = 30;
// The photo is kept at the size the chooser shows it (with room for a doubled screen
// scale), never whole: a 100-megapixel photo would make the store grow by megabytes.
constexpr int kPhotoSide = 256;

enum class NameVerdict { Acceptable, Empty, TooLong, ForbiddenCharacter };

// The name as it will be kept: composed (a name typed on a Mac arrives decomposed),
// without blanks at either end.
QString cleanedName(const QString& typed);
NameVerdict checkChildName(const QString& typed);
int nameLetters(const QString& name);
// A Polish sentence telling the adult why the name is refused; empty when acceptable.
QString nameVerdictText(NameVerdict verdict, const QString& typed);

// The size a photo of `picture` pixels is kept at: within kPhotoSide on its longer side,
// proportions kept, never enlarged.
QSize keptPhotoSize(QSize picture);

} // namespace record
