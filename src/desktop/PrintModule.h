#pragma once
// Printing (QtPrinter: Qt Print Support and CUPS) is the module jigsaw-print.so, loaded at the first
// use of the printer (ProgramModules.h).

#include <memory>
#include <string>
#include <vector>

#include "Printer.h"

// The module's entry, which makes the printer; the caller owns it.
inline const char* const PrintModuleFile = "jigsaw-print.so";
inline const char* const PrintModuleEntry = "JigsawCreatePrinter";

// The module's printer, from the first of `folders` that holds the module. When none does, or it
// cannot be loaded, a printer whose every call raises PrinterError with a sentence that says so.
std::unique_ptr<Printer> LoadPrinter(const std::vector<std::string>& folders);
