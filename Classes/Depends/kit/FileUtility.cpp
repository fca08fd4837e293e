/*
 * Wraps std::filesystem and file streams so that failures come back as results. Deletion is a
 * mutual recursion: emptyDirectory passes each entry to removeEntry, which empties a subdirectory
 * before removing it. Both rely on kindOf, which looks at a link itself and so keeps the recursion
 * from leaving the tree.
 */
#include "Classes/Depends/kit/FileUtility.h"

#include "Classes/Depends/platform/WMSystemFunction.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/// file_type::none when it cannot be told.
fs::file_type kindOf(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

bool emptyDirectory(const fs::path& directory);

bool removeEntry(const fs::path& path)
{
    std::error_code error;
    switch (kindOf(path)) {
    case fs::file_type::directory: return emptyDirectory(path) && fs::remove(path, error);
    case fs::file_type::regular: return fs::remove(path, error);
    case fs::file_type::none: return false;
    // A path that does not exist lands here as well and counts as success. A link is left alone,
    // so a subdirectory holding one cannot be removed and gives false.
    default: return true;
    }
}

bool emptyDirectory(const fs::path& directory)
{
    bool removedAll = true;
    std::error_code error;
    // The &= does not short-circuit, so the remaining entries are still removed after one has
    // failed.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error))
        removedAll &= removeEntry(entry->path());
    return removedAll && !error;
}

} // namespace

bool FileUtility::createDirectory(const std::string& path)
{
    std::error_code error;
    // Opened up afterwards: clearing the creation mask would do so for every other thread's files too.
    if (fs::create_directory(path, error))
        fs::permissions(path, fs::perms::all, fs::perm_options::add, error);
    return fs::is_directory(path, error);
}

bool FileUtility::isFileExist(const std::string& path)
{
    return std::ifstream(path).is_open();
}

bool FileUtility::createFile(const std::string& path)
{
    return std::ofstream(path).is_open();
}

std::string FileUtility::getFileDirectory(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // "/a/b" gives "/a", but "/a" and "a/b" come back whole. Without a slash, rfind gives npos and
    // substr keeps everything.
    return slash <= 1 ? path : path.substr(0, slash);
}

std::string FileUtility::getStoragePath()
{
    return WMSystemFunction().getSDCardPath();
}

bool FileUtility::is_file(const std::string& path)
{
    return kindOf(path) == fs::file_type::regular;
}

bool FileUtility::is_dir(const std::string& path)
{
    return kindOf(path) == fs::file_type::directory;
}

std::string FileUtility::get_file_path(const std::string& directory, const std::string& name)
{
    // Only the end of the directory is checked, so an empty directory gives "/name".
    return directory + (directory.ends_with('/') ? "" : "/") + name;
}

bool FileUtility::removeDir(const std::string& path)
{
    return is_dir(path) ? emptyDirectory(path) : removeEntry(path);
}
