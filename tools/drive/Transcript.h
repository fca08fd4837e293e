#pragma once

#include <filesystem>
#include <fstream>

/// A script for drive in the making. Each command reaches the file at once, so that a process that dies
/// while carrying it out leaves the whole story behind.
class Transcript {
public:
    /// Throws std::runtime_error when the file cannot be written.
    explicit Transcript(const std::filesystem::path& script);

    void add(const std::string& command);
    /// Waits that follow each other become one line.
    void addWait(double seconds);

private:
    std::ofstream file_;
    std::streamoff settledLength_ = 0;
    std::streamoff waitLength_ = 0;
    double waited_ = 0;
};
