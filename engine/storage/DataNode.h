#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of a JSON text or a plist file. Children keep their order, and names may repeat.
struct DataNode {
    std::string name; ///< empty for the top value and for the items of an array
    std::string text; ///< empty for an object or an array
    std::vector<DataNode> children;

    /// The first child of that name, or null.
    const DataNode* find(std::string_view childName) const;

    /// The text of the first child of that name; empty when there is none.
    std::string textOf(std::string_view childName) const;
    float numberOf(std::string_view childName, float fallback = 0) const;
};

std::optional<DataNode> parseJson(const std::string& text);

/// Reads a plist asset. A missing or damaged one is reported.
std::optional<DataNode> loadPlist(const std::string& path);

/// The text as a JSON string, quotes included.
std::string quoteJson(const std::string& text);

} // namespace engine
