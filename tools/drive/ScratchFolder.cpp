/*
 * Makes a folder with a unique name among the system's temporary files, and ties its life to an
 * object.
 */
#include "tools/drive/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>

ScratchFolder::ScratchFolder()
{
    // mkdtemp writes the chosen name over the XXXXXX in place.
    std::string pattern = std::filesystem::temp_directory_path() / "sizzle-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
