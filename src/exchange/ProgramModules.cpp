/*
 * Finds functions in shared modules by trying folders in order and loading the first file found
 * there with dlopen. A missing file moves the search on, but one that fails to load or lacks the
 * entry ends it with an exception. One mutex covers the whole search, so threads cannot race on
 * the map of handles.
 */
#include "ProgramModules.h"

#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#ifndef JIGSAW_MODULE_FOLDER
#define JIGSAW_MODULE_FOLDER "../lib/jigsaw"
#endif

std::vector<std::string> ProgramModuleFolders()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = program.parent_path();
    // With the default, a program in /usr/bin gives /usr/lib/jigsaw: the ".." is folded in the
    // text alone, without looking at the disk.
    return {folder.string(), (folder / JIGSAW_MODULE_FOLDER).lexically_normal().string()};
}

void* ProgramModuleEntry(const std::string& file, const char* entry, const std::vector<std::string>& folders)
{
    // Modules loaded so far, by their path; never unloaded, as objects made by them may outlive any
    // one use.
    static std::mutex guard;
    static std::map<std::string, void*> loaded;
    const std::lock_guard lock(guard);
    for (const std::string& folder : folders) {
        const std::string path = (std::filesystem::path(folder) / file).string();
        void* module = nullptr;
        if (const auto known = loaded.find(path); known != loaded.end()) {
            module = known->second;
        } else {
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error))
                continue;
            // RTLD_NOW makes unresolved functions fail here, where they can be reported, not at a
            // later call.
            module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module)
                throw ProgramModuleMissing("the program's module " + path + " cannot be loaded (" +
                                           ::dlerror() + ")");
            // Only successful loads are recorded, so a failed one is tried again.
            loaded[path] = module;
        }
        if (void* address = ::dlsym(module, entry))
            return address;
        throw ProgramModuleMissing("the program's module " + path + " lacks " + entry);
    }
    throw ProgramModuleMissing("the program's module " + file + " is not installed with the program");
}
