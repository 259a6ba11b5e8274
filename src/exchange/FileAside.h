#pragma once
// A damaged file the program cannot use is set aside, never deleted: renamed to
// "<name>.damaged-<today>", with "-2", "-3", … when that name is taken, so that the player (or a
// bug report) still has it and the program can start a new one in its place.

#include <string>
#include <vector>

// Renames the file (and each companion beside it, "<name><suffix>", that exists) without ever
// replacing a file that is there; gives the new name, or empty when it cannot be renamed.
std::string SetFileAside(const std::string& path, const std::string& today, const std::vector<std::string>& companions = {});
