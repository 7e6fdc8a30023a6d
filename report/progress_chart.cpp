/*
 * Turns day totals into a stacked bar chart and draws it on any painter. dayChart builds the chart
 * with its series and axes, and paintDayChart puts it in a temporary scene and scales that onto
 * the target. Both keep just the last kChartDays entries, so days must come oldest first.
 */
#include "report/progress_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLegend>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace report {

// The returned chart has no parent: the caller owns it until a scene or view takes it. It owns the
// series, which owns both bar sets, and the axes.
QChart* dayChart(const QList<DayTotals>& days)
{
    // The max keeps the start at 0 when there are fewer days than the limit.
    const QList<DayTotals> shown = days.mid(std::max<qsizetype>(0, days.size() - kChartDays));
    auto* atOnce
        = new QBarSet(QCoreApplication::translate("ProgressChart", "Od razu dobrze, bez pomocy"));
    auto* helped
        = new QBarSet(QCoreApplication::translate("ProgressChart", "Po błędzie lub z pomocą"));
    // Solid dark against white with black diagonal lines: apart in grey too.
    atOnce->setBrush(QBrush(QColor(40, 40, 40)));
    atOnce->setPen(QPen(Qt::black, 1));
    helped->setBrush(QBrush(Qt::black, Qt::BDiagPattern));
    helped->setPen(QPen(Qt::black, 1));
    QStringList labels;
    int highest = 0;
    for (const DayTotals& d : shown) {
        atOnce->append(d.atOnce);
        helped->append(d.withHelp);
        labels.append(d.day.toString(QStringLiteral("dd.MM")));
        // The bars are stacked, so the axis must fit the sum of both parts, not the larger one.
        highest = std::max(highest, d.atOnce + d.withHelp);
    }
    auto* series = new QStackedBarSeries;
    series->append(atOnce);
    series->append(helped);

    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->addSeries(series);
    chart->setTitle(days.size() > shown.size()
            ? QCoreApplication::translate(
                "ProgressChart", "Obrazki ułożone w ostatnich %1 dniach gry")
                  .arg(kChartDays)
            : QCoreApplication::translate("ProgressChart", "Obrazki ułożone w kolejnych dniach"));
    chart->setBackgroundBrush(Qt::white);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    chart->addAxis(x, Qt::AlignBottom);
    // An axis can be attached only once both it and the series belong to the chart, hence
    // addSeries and addAxis come first.
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // With no days or only zero totals, highest is 0; the floor of 1 keeps the range from being
    // empty.
    y->setRange(0, std::max(highest, 1));
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTickCount(std::min(std::max(highest, 1), 5) + 1);
    y->setTitleText(QCoreApplication::translate("ProgressChart", "obrazki"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

void paintDayChart(QPainter& painter, const QRectF& target, const QList<DayTotals>& days)
{
    // The chart lays itself out at screen size in points; the page scales the drawing.
    const QSizeF size(700, 700 * target.height() / target.width());
    QGraphicsScene scene;
    QChart* chart = dayChart(days);
    // The scene takes ownership, so the chart is deleted with it when the function returns.
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    scene.render(&painter, target, scene.sceneRect());
}

} // namespace report
