#pragma once
// Busy feedback for work that can take more than a moment on a large picture.
//
// BusyPointer shows the busy pointer over the whole program for as long as it lives; guards nest.
// RunWhileBusy runs the work on a thread of its own under a BusyPointer and keeps the event loop
// turning meanwhile, without user input, so that the windows keep painting; it gives back the work's
// result or raises what the work raised. The work must touch nothing that the event loop touches.

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

template <class Work>
std::invoke_result_t<Work> RunWhileBusy(Work&& work)
{
    BusyPointer busy;
    std::future<std::invoke_result_t<Work>> result = std::async(std::launch::async, std::forward<Work>(work));
    while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    return result.get();
}
