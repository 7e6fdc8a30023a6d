/*
 * Turns the tile settings into numbers and colours, and decides when a word or a press may skip.
 * Each function works from its arguments alone and keeps no state, so the order of calls is free.
 */
#include "game/tile_look.h"

#include <cmath>

namespace rules {

LetterSizeRow letterSizeRow(LetterSize size)
{
    switch (size) {
    case LetterSize::Small:
        return {42, {40, 40}};
    case LetterSize::Medium:
        return {52, {40, 40}};
    case LetterSize::Big:
        break;
    }
    return {62, {45, 45}};
}

TestPoint startTestPoint(LetterSize size)
{
    return size == LetterSize::Big ? TestPoint {45, 40} : TestPoint {40, 40};
}

InkRoom inkRoom(double ascent, double descent, double inkAbove, double inkBelow)
{
    // Ink 0.2 beyond the line rounds up to 1 and gets one pixel more, so 2; ink that just reaches
    // the line gives 0.
    const auto room
        = [](double beyond) { return beyond > 0 ? static_cast<int>(std::ceil(beyond)) + 1 : 0; };
    return {room(inkAbove - ascent), room(inkBelow - descent)};
}

namespace {

QColor colorFromBgr(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace

QColor dragColour(DragColour choice)
{
    switch (choice) {
    case DragColour::Black:
        return colorFromBgr(0x000000);
    case DragColour::Green:
        return colorFromBgr(0x008000);
    case DragColour::Blue:
        return colorFromBgr(0xFF0000);
    case DragColour::Maroon:
        return colorFromBgr(0x000080);
    case DragColour::Red:
        break;
    }
    return colorFromBgr(0x0000FF);
}

bool skipAllowed(int letterCount, int level)
{
    return letterCount >= level;
}

bool skipPressTaken(std::optional<qint64> lastSkipMs, qint64 nowMs, int doubleClickMs)
{
    // A time before the last skip is taken too, so a clock set back does not block the button.
    // With an interval of 400, a press 399 ms later is refused and one at 400 is taken.
    return !lastSkipMs || nowMs < *lastSkipMs || nowMs - *lastSkipMs >= doubleClickMs;
}

} // namespace rules
