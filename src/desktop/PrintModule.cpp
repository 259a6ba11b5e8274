/*
 * Gets the printer from a module loaded at run time, or puts a substitute in its place.
 * LoadPrinter therefore returns a Printer even when the module is missing, and the failure shows
 * up as a PrinterError once the printer is used.
 */
#include "PrintModule.h"

#include <QCoreApplication>

#include "exchange/ProgramModules.h"

namespace {

// Stands for the printer when printing is not installed: every question says so.
class MissingPrinter : public Printer {
public:
    // The sentence is built and translated once, here, and each call throws the same text.
    explicit MissingPrinter(const std::string& why)
        : sentence_(QCoreApplication::translate("PrintModule", "Nothing can be printed: %1.")
                        .arg(QString::fromStdString(why))
                        .toStdString())
    {
    }

    bool IsAvailable() override { throw PrinterError(sentence_); }
    bool RunSetupDialog(QWidget*, PrinterDialogPurpose) override { throw PrinterError(sentence_); }
    PrinterResolution Resolution() override { throw PrinterError(sentence_); }
    PrinterPage Page() override { throw PrinterError(sentence_); }
    PrintJobReport PrintStretched(const QImage&, const QRect&) override { throw PrinterError(sentence_); }
    PrintJobReport FollowJob(const PrintJobReport&) override { throw PrinterError(sentence_); }

private:
    std::string sentence_;
};

}  // namespace

std::unique_ptr<Printer> LoadPrinter(const std::vector<std::string>& folders)
{
    try {
        // The cast must match the entry's real signature, which the compiler cannot check.
        const auto create = reinterpret_cast<Printer* (*)()>(ProgramModuleEntry(PrintModuleFile, PrintModuleEntry, folders));
        return std::unique_ptr<Printer>(create());
    } catch (const ProgramModuleMissing& missing) {
        return std::make_unique<MissingPrinter>(missing.what());
    }
}
