#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

constexpr std::size_t kLongestNumber = 32;

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file))
{
    std::error_code error;
    if (std::filesystem::exists(file_, error) && !load())
        setAside();
}

bool KeyValueStore::load()
{
    pugi::xml_document document;
    if (!document.load_file(file_.c_str()) || !document.child("store"))
        return false;
    for (const pugi::xml_node entry : document.child("store").children("entry"))
        values_[entry.attribute("key").value()] = entry.attribute("value").value();
    return true;
}

void KeyValueStore::setAside() const
{
    std::error_code error;
    std::string aside = file_.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = format("%s.damaged%d", file_.c_str(), number);
    std::filesystem::rename(file_, aside, error);
    const std::string fate = error ? "cannot set it aside: " + error.message() : "kept as " + aside;
    logError("cannot read %s (%s); starting with defaults", file_.c_str(), fate.c_str());
}

bool KeyValueStore::getBool(const std::string& key) const
{
    const auto entry = values_.find(key);
    return entry != values_.end() && entry->second == "true";
}

float KeyValueStore::getFloat(const std::string& key) const
{
    float value = 0;
    if (const auto entry = values_.find(key); entry != values_.end())
        std::from_chars(entry->second.data(), entry->second.data() + entry->second.size(), value);
    return std::isfinite(value) ? value : 0;
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    set(key, value ? "true" : "false");
}

void KeyValueStore::setFloat(const std::string& key, float value)
{
    // Not printf, whose decimal mark depends on the locale.
    std::string text(kLongestNumber, '\0');
    text.resize(std::to_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
    set(key, text);
}

void KeyValueStore::set(const std::string& key, const std::string& value)
{
    changed_ = changed_ || values_[key] != value;
    values_[key] = value;
}

bool KeyValueStore::flush()
{
    if (!changed_)
        return true;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("store");
    for (const auto& [key, value] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    changed_ = !replaceFile(file_, text.str(), Durability::Synced);
    return !changed_;
}

} // namespace engine
