#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Knows where the game's assets lie and where it may write.
class Files {
public:
    Files(std::filesystem::path resources, std::filesystem::path writable);

    /// Where an asset lies on disk. An absolute path stays as it is.
    std::string fullPath(const std::string& path) const;

    /// The full path of a file in the game's own writable folder.
    std::string writablePath(const std::string& name) const;

    /// The whole content of an asset or of a file at an absolute path.
    std::optional<std::string> read(const std::string& path) const;

    /// Logs that an asset is missing or damaged, once for each path.
    void reportUnusable(const std::string& path, const std::string& reason);
    const std::set<std::string>& unusable() const { return unusable_; }

private:
    std::filesystem::path resources_;
    std::filesystem::path writable_;
    std::set<std::string> unusable_;
};

Files& files();

enum class Durability {
    Cached, ///< survives the process
    Synced, ///< survives a power cut
};

/// Replaces a file in one step: a failure (which is logged) or a kill leaves what was there before.
bool replaceFile(const std::filesystem::path& path, std::string_view content, Durability durability);

} // namespace engine
