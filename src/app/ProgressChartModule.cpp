#include "ProgressChart.h"

#include <QCoreApplication>
#include <QLabel>

#include "exchange/ProgramModules.h"

namespace {

// Stands for the chart when its module is not installed: a sentence that says so, where the chart
// would be; the table of its figures still shows them.
class MissingProgressChart : public ProgressChart {
public:
    explicit MissingProgressChart(const std::string& why)
        : sentence_(new QLabel(QCoreApplication::translate("TfrmResults", "The progress chart cannot be shown: %1.")
                                   .arg(QString::fromStdString(why))))
    {
        sentence_->setObjectName("ProgressChart");
        sentence_->setAccessibleName(QCoreApplication::translate("TfrmResults", "Progress chart"));
        sentence_->setWordWrap(true);
        sentence_->setAlignment(Qt::AlignCenter);
    }

    QWidget* View() override { return sentence_; }
    void Show(const ProgressPlot&) override {}

private:
    QLabel* sentence_;
};

}  // namespace

std::unique_ptr<ProgressChart> LoadProgressChart(const std::vector<std::string>& folders)
{
    try {
        const auto create = reinterpret_cast<ProgressChart* (*)()>(
            ProgramModuleEntry(ProgressChartModuleFile, ProgressChartModuleEntry, folders));
        return std::unique_ptr<ProgressChart>(create());
    } catch (const ProgramModuleMissing& missing) {
        return std::make_unique<MissingProgressChart>(missing.what());
    }
}
