#pragma once

#include <stdexcept>

// Raised by every picture reader and writer: one clear sentence naming the file and the fault.
class PictureFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
