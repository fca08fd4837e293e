#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// Switches and numbers that outlast the process. Changes reach the disk together, at a flush.
class KeyValueStore {
public:
    /// Reads the file. One that cannot be understood is set aside, and the store starts empty.
    explicit KeyValueStore(std::filesystem::path file);

    /// An absent key reads false or 0.
    bool getBool(const std::string& key) const;
    float getFloat(const std::string& key) const;
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);

    /// False when the file could not be replaced; the changes then wait for the next flush.
    bool flush();

private:
    bool load();
    void setAside() const;
    void set(const std::string& key, const std::string& value);

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

KeyValueStore& store();

} // namespace engine
