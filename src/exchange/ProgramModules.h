#pragma once
// Parts of the program that the start does not need (reading HEIC and AVIF, printing, the Results
// window's chart) are shared modules of their own, loaded when first needed, so that the libraries they
// bring along (libheif and its decoders, Qt Print Support and CUPS, Qt Charts) cost the start nothing. A module is found beside the
// program (where the build puts it) or in the program's module folder (where it is installed,
// `../lib/jigsaw` from the program's folder when both are installed under one prefix).

#include <stdexcept>
#include <string>
#include <vector>

// Raised when a module is missing or cannot be loaded; its text says which and why.
class ProgramModuleMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folders searched for modules, in turn: the running program's folder, then its module folder.
std::vector<std::string> ProgramModuleFolders();

// The address of `entry` in the module file `file`, from the first of `folders` that holds the file.
// The module is loaded once and kept for the run. Raises ProgramModuleMissing when no folder holds it,
// or when it cannot be loaded or lacks the entry.
void* ProgramModuleEntry(const std::string& file, const char* entry, const std::vector<std::string>& folders);
