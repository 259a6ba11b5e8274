/*
 * Finds the module's entry function, calls it and returns a copy of the decoder table it points
 * to.
 */
#include "HeifModule.h"

#include "PictureFileError.h"
#include "ProgramModules.h"

HeifDecoders LoadHeifDecoders(const std::string& name, const std::vector<std::string>& folders)
{
    try {
        // The compiler cannot check this cast: the type must match JigsawHeifDecoders in
        // HeifModuleEntry.cpp.
        const auto entry =
            reinterpret_cast<const HeifDecoders* (*)()>(ProgramModuleEntry(HeifModuleFile, HeifModuleEntry, folders));
        return *entry();
    } catch (const ProgramModuleMissing& missing) {
        throw PictureFileError("The picture \"" + name + "\" cannot be read as HEIC or AVIF: " + missing.what() + ".");
    }
}
