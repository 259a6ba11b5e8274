#pragma once
// Busy feedback for work that can take more than a moment on a large picture.
//
// BusyPointer shows the busy pointer over the whole program for as long as it lives; guards nest.
// RunWhileBusy runs the work on a thread of its own under a BusyPointer and keeps the event loop
// turning meanwhile, without user input, so that the windows keep painting; work that goes on for
// more than a second shows a running bar in the active window's status bar, where it has one. It gives
// back the work's result or raises what the work raised. The work must touch nothing that the event
// loop touches.

#include <QCoreApplication>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <chrono>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// While it lives, a running bar (no end is known) at the right of the active window's status bar.
class StatusBarProgress {
public:
    StatusBarProgress()
    {
        QWidget* window = QApplication::activeWindow();
        QStatusBar* bar = window ? window->findChild<QStatusBar*>() : nullptr;
        if (bar == nullptr)
            return;
        indicator_ = new QProgressBar(bar);
        indicator_->setRange(0, 0);
        indicator_->setMaximumWidth(100);
        indicator_->setAccessibleName(QCoreApplication::translate("BusyPointer", "Working"));
        bar->addPermanentWidget(indicator_);
    }
    ~StatusBarProgress() { delete indicator_.data(); }
    StatusBarProgress(const StatusBarProgress&) = delete;
    StatusBarProgress& operator=(const StatusBarProgress&) = delete;

private:
    QPointer<QProgressBar> indicator_;
};

template <class Work>
std::invoke_result_t<Work> RunWhileBusy(Work&& work)
{
    BusyPointer busy;
    std::unique_ptr<StatusBarProgress> progress;
    const auto start = std::chrono::steady_clock::now();
    std::future<std::invoke_result_t<Work>> result = std::async(std::launch::async, std::forward<Work>(work));
    while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (!progress && std::chrono::steady_clock::now() - start > std::chrono::seconds(1))
            progress = std::make_unique<StatusBarProgress>();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    return result.get();
}
