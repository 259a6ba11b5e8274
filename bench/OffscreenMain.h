#pragma once
// The main of a benchmark program with windows: Qt's offscreen platform, one application, then every
// benchmark asked for. The windows measured start on the usual settings, never on the user's.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

inline int RunBenchmarksOffscreen(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
