/*
 * Moves a file out of the way by renaming it, together with its companions, to the first numbered
 * name that is free for the file and for every companion suffix. The existence checks pick a
 * candidate; the rename itself then refuses a taken name, so a file that appears between the two
 * steps is not overwritten.
 */
#include "FileAside.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& path)
{
    // lstat does not follow links, so a dangling symbolic link also counts as a taken name.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Renames without ever replacing a file that is there.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a second name (which fails if taken), then the first goes.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

}  // namespace

std::string SetFileAside(const std::string& path, const std::string& today, const std::vector<std::string>& companions)
{
    for (int counter = 1; counter < 1000; ++counter) {
        const std::string aside = path + ".damaged-" + today + (counter > 1 ? "-" + std::to_string(counter) : "");
        if (Exists(aside) ||
            std::any_of(companions.begin(), companions.end(), [&](const std::string& c) { return Exists(aside + c); }))
            continue;
        if (!RenameNoReplace(path, aside)) {
            // The name was taken after the check above, so the next number is tried.
            if (errno == EEXIST)
                continue;
            return {};
        }
        for (const std::string& companion : companions)
            if (Exists(path + companion) && !RenameNoReplace(path + companion, aside + companion))
                return {};
        return aside;
    }
    return {};
}
