#pragma once

#include <string>

/// Plain work on files and directories. Nothing here throws or logs: the results tell.
class FileUtility {
public:
    /// Makes one directory, open to all, but not its parents. True when the directory is there afterwards.
    static bool createDirectory(const std::string& path);
    /// Whether it can be opened for reading.
    static bool isFileExist(const std::string& path);
    /// Makes an empty file, or empties the one that is there.
    static bool createFile(const std::string& path);
    /// What comes before the last slash; the whole path when that is less than two characters.
    static std::string getFileDirectory(const std::string& path);
    /// Where the player's pictures go; empty when there is no such place.
    static std::string getStoragePath();

    /// Neither follows a link.
    static bool is_file(const std::string& path);
    static bool is_dir(const std::string& path);

    /// Joins the two with one slash.
    static std::string get_file_path(const std::string& directory, const std::string& name);

    /// Removes a regular file, or empties a directory and leaves it in place. Links and special files
    /// stay. False when something could not be removed.
    static bool removeDir(const std::string& path);
};
