#pragma once
// The Results window's chart of a level's progress. It is drawn with Qt Charts in the module
// jigsaw-chart.so (QtProgressChart), loaded when the Results window is first made
// (ProgramModules.h), so that the start loads no Qt Charts.

#include <QDate>
#include <QList>
#include <QPointF>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// What the chart shows: a level's days over a period up to its last day, or the training steps of those
// days, a point for each day at the day's noon (milliseconds since the epoch).
struct ProgressPlot {
    QString title;
    QDate lastDay;
    int days = 30;
    QList<QPointF> times;   // the median time of the day's won games, in seconds
    QList<QPointF> moves;   // the median moves beyond the fewest of the day's won games
    QList<QPointF> games;   // the day's games
    double longestTime = 0; // the largest of `times`
    QList<QPointF> steps;   // the highest training step of the day
    bool training = false;  // the steps shown, not the level's figures
    double mostCount = 0;   // the largest of `moves` and `games`, or of `steps`
};

class ProgressChart {
public:
    virtual ~ProgressChart() = default;
    // The chart's view, which the window places among its own controls (and which it then owns).
    virtual QWidget* View() = 0;
    virtual void Show(const ProgressPlot& plot) = 0;
};

// The module's entry, which makes the chart; the caller owns it.
inline const char* const ProgressChartModuleFile = "jigsaw-chart.so";
inline const char* const ProgressChartModuleEntry = "JigsawCreateProgressChart";

// The module's chart, from the first of `folders` that holds the module. When none does, or it cannot
// be loaded, a chart that says so in a sentence in place of the chart.
std::unique_ptr<ProgressChart> LoadProgressChart(const std::vector<std::string>& folders);
