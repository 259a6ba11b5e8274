#pragma once
// The main of a benchmark program with windows: Qt's offscreen platform, one application, then every
// benchmark asked for.

#include <benchmark/benchmark.h>

#include <QApplication>

inline int RunBenchmarksOffscreen(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
