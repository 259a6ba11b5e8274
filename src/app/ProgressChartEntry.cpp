// The entry of the module jigsaw-chart.so: the progress chart drawn with Qt Charts.
#include "QtProgressChart.h"

extern "C" __attribute__((visibility("default"))) ProgressChart* JigsawCreateProgressChart()
{
    return new QtProgressChart();
}
