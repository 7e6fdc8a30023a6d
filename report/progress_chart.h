#pragma once
// The chart of a child's days: per day, the puzzles right at once and those that needed a
// mistake or help, as stacked bars. The two are told apart by fill pattern and shade, not
// by colour, so that a black and white print reads as the screen does.

#include "report/progress_table.h"

#include <QList>

class QChart;
class QPainter;
class QRectF;

namespace report {

// At most this many days are drawn: the latest days played.
constexpr int kChartDays = 31;

// A new chart (the caller owns it) of the latest days of `days`.
QChart* dayChart(const QList<DayTotals>& days);
// Draws the same chart into `target` (a page of the printed report).
void paintDayChart(QPainter& painter, const QRectF& target, const QList<DayTotals>& days);

} // namespace report
