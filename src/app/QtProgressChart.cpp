/*
 * Builds one chart with all its series and axes, then switches it between a level's figures and
 * its training steps. The constructor makes everything once; Show only changes visibility, points,
 * ranges and titles. Show finds the axes again through the series and the chart, so it relies on
 * the order in which the constructor attached them.
 */
#include "QtProgressChart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// An axis from 0 to a little above the largest figure, never shorter than least.
void SetCountRange(QValueAxis* axis, double largest, double least)
{
    // With least 60, a largest figure of 0 gives 0 to 60 and one of 100 gives 0 to about 110. The
    // least keeps an empty plot from having a range of no length; the rounding to nice numbers may
    // then move the ends.
    axis->setRange(0, std::max(largest * 1.1, least));
    axis->applyNiceNumbers();
}

}  // namespace

QtProgressChart::QtProgressChart()
{
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setBackgroundRoundness(0);
    TimeSeries = new QLineSeries(chart_);
    TimeSeries->setName(QCoreApplication::translate("TfrmResults", "Median time (seconds)"));
    TimeSeries->setPointsVisible(true);
    MovesSeries = new QLineSeries(chart_);
    MovesSeries->setName(QCoreApplication::translate("TfrmResults", "Median moves beyond the fewest"));
    MovesSeries->setPointsVisible(true);
    GamesSeries = new QScatterSeries(chart_);
    GamesSeries->setName(QCoreApplication::translate("TfrmResults", "Games"));
    GamesSeries->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    GamesSeries->setMarkerSize(9);
    StepSeries = new QLineSeries(chart_);
    StepSeries->setName(QCoreApplication::translate("TfrmResults", "Highest training step"));
    StepSeries->setPointsVisible(true);
    // A series must be in the chart before an axis can be attached to it, and so must the axis.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{TimeSeries, MovesSeries, GamesSeries, StepSeries})
        chart_->addSeries(series);
    auto* dayAxis = new QDateTimeAxis(chart_);
    dayAxis->setFormat(QLocale().dateFormat(QLocale::ShortFormat));
    auto* secondsAxis = new QValueAxis(chart_);
    secondsAxis->setTitleText(QCoreApplication::translate("TfrmResults", "Seconds"));
    secondsAxis->setLabelFormat("%d");
    auto* countAxis = new QValueAxis(chart_);
    countAxis->setTitleText(QCoreApplication::translate("TfrmResults", "Moves, games"));
    countAxis->setLabelFormat("%d");
    chart_->addAxis(dayAxis, Qt::AlignBottom);
    chart_->addAxis(secondsAxis, Qt::AlignLeft);
    chart_->addAxis(countAxis, Qt::AlignRight);
    // The day axis is attached first and the value axis after it, because Show takes the last
    // attached axis of a series as its value axis.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{TimeSeries, MovesSeries, GamesSeries, StepSeries})
        series->attachAxis(dayAxis);
    TimeSeries->attachAxis(secondsAxis);
    MovesSeries->attachAxis(countAxis);
    GamesSeries->attachAxis(countAxis);
    StepSeries->attachAxis(countAxis);

    // The view takes ownership of the chart, so whoever owns the view also ends the chart and its
    // series.
    ChartView = new QChartView(chart_);
    ChartView->setObjectName("ProgressChart");
    ChartView->setAccessibleName(QCoreApplication::translate("TfrmResults", "Progress chart"));
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setMinimumHeight(220);
}

QWidget* QtProgressChart::View()
{
    return ChartView;
}

void QtProgressChart::Show(const ProgressPlot& plot)
{
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{TimeSeries, MovesSeries, GamesSeries})
        series->setVisible(!plot.training);
    StepSeries->setVisible(plot.training);
    // The count axis is shared by moves, games and steps, so it is the right one in both modes,
    // even while the games are hidden.
    auto* countAxis = static_cast<QValueAxis*>(GamesSeries->attachedAxes().back());
    auto* secondsAxis = static_cast<QValueAxis*>(TimeSeries->attachedAxes().back());
    countAxis->setTitleText(plot.training ? QCoreApplication::translate("TfrmResults", "Step")
                                          : QCoreApplication::translate("TfrmResults", "Moves, games"));
    secondsAxis->setVisible(!plot.training);
    TimeSeries->replace(plot.times);
    MovesSeries->replace(plot.moves);
    GamesSeries->replace(plot.games);
    StepSeries->replace(plot.steps);
    auto* dayAxis = static_cast<QDateTimeAxis*>(chart_->axes(Qt::Horizontal).front());
    // For 30 days ending on 30 June the axis runs from the start of 1 June to the start of 1 July,
    // so the noon points of the first and last day both lie inside.
    dayAxis->setRange(plot.lastDay.addDays(1 - plot.days).startOfDay(), plot.lastDay.addDays(1).startOfDay());
    // Six ticks cut 30 days into five steps of 6 days; seven ticks cut 90 days into six steps of
    // 15.
    dayAxis->setTickCount(plot.days > 30 ? 7 : 6);
    SetCountRange(secondsAxis, plot.longestTime, 60);
    SetCountRange(countAxis, plot.mostCount, 5);
    chart_->setTitle(plot.title);
}
