#include "engine/storage/Files.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace engine {
namespace {

using File = Handle<std::FILE, std::fclose>;

bool writeWhole(const std::filesystem::path& path, std::string_view content, Durability durability)
{
    File file(std::fopen(path.c_str(), "wbe"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 &&
           (durability == Durability::Cached || fsync(fileno(file.get())) == 0) &&
           std::fclose(file.release()) == 0;
}

void syncFolder(const std::filesystem::path& path)
{
    if (const Handle<DIR, closedir> folder{opendir(path.c_str())})
        fsync(dirfd(folder.get()));
}

} // namespace

Files::Files(std::filesystem::path resources, std::filesystem::path writable)
    : resources_(std::move(resources)), writable_(std::move(writable))
{
    std::error_code error;
    std::filesystem::create_directories(writable_, error);
    if (error)
        logError("cannot make the folder %s: %s", writable_.c_str(), error.message().c_str());
}

std::string Files::fullPath(const std::string& path) const
{
    return resources_ / path;
}

std::string Files::writablePath(const std::string& name) const
{
    return writable_ / name;
}

std::optional<std::string> Files::read(const std::string& path) const
{
    std::error_code error;
    const auto size = std::filesystem::file_size(fullPath(path), error);
    if (error)
        return std::nullopt;
    const File file(std::fopen(fullPath(path).c_str(), "rbe"));
    std::string content(size, '\0');
    if (!file || std::fread(content.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return content;
}

void Files::reportUnusable(const std::string& path, const std::string& reason)
{
    if (unusable_.insert(path).second)
        logError("cannot load %s: %s", path.c_str(), reason.c_str());
}

bool replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability)
{
    // Renaming would put a plain file in the place of a device or a pipe.
    if (std::error_code error; std::filesystem::is_other(path, error)) {
        logError("cannot write %s: it is not a plain file", path.c_str());
        return false;
    }
    const std::string draft = path.string() + ".part";
    if (!writeWhole(draft, content, durability) || std::rename(draft.c_str(), path.c_str()) != 0) {
        logError("cannot write %s: %s", path.c_str(), std::strerror(errno));
        unlink(draft.c_str());
        return false;
    }
    if (durability == Durability::Synced)
        syncFolder(path.parent_path());
    return true;
}

} // namespace engine
