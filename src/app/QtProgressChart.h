#pragma once
// The progress chart drawn with Qt Charts (the module jigsaw-chart.so): the median time and the median
// moves beyond the fewest of each day's won games as lines, the day's games as squares, over the days
// of the period; the time on the left axis, the moves and games on the right. Or the highest training
// step of each day on the right axis alone.

#include "ProgressChart.h"

class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;

class QtProgressChart : public ProgressChart {
public:
    QtProgressChart();

    QWidget* View() override;
    void Show(const ProgressPlot& plot) override;

    QChartView* ChartView;
    QLineSeries* TimeSeries;       // seconds, a point for each day with a won game
    QLineSeries* MovesSeries;      // moves beyond the fewest, a point for each day with a won game
    QScatterSeries* GamesSeries;   // games, a point for each day with games
    QLineSeries* StepSeries;       // the highest training step, a point for each day with training

private:
    QChart* chart_;
};
