/*
 * Reads JSON and XML property lists into one tree of named text nodes, so callers need not know
 * the format. Each parser's own document lives only during the call; the tree holds copies. Values
 * stay text until numberOf converts them.
 */
#include "engine/storage/DataNode.h"

#include "engine/core/Handle.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <cjson/cJSON.h>
#include <cmath>
#include <pugixml.hpp>

namespace engine {
namespace {

using Json = Handle<cJSON, cJSON_Delete>;

// Bounds the recursion of fromPlist: a node at this depth keeps its text but gets no children.
constexpr int kMaxPlistDepth = 32;

std::string printJson(const cJSON& value)
{
    const Handle<char, cJSON_free> text(cJSON_PrintUnformatted(&value));
    return text ? text.get() : "";
}

// The parser refuses deep nesting, which bounds this recursion.
DataNode fromJson(const cJSON& value)
{
    DataNode node;
    // Array elements and the top value have no key, so their name is empty.
    node.name = value.string ? value.string : "";
    if (cJSON_IsString(&value))
        node.text = value.valuestring;
    else if (cJSON_IsNumber(&value) || cJSON_IsBool(&value))
        node.text = printJson(value);
    // Objects and arrays are both linked lists here, so one loop serves them.
    for (const cJSON* child = value.child; child; child = child->next)
        node.children.push_back(fromJson(*child));
    return node;
}

DataNode fromPlist(pugi::xml_node value, std::string name, int depth)
{
    const std::string_view kind = value.name();
    // A plist boolean is an empty element such as <true/>, so its tag name becomes the text.
    DataNode node{
        std::move(name), kind == "true" || kind == "false" ? value.name() : value.child_value(), {}};
    // Holds the latest key for the value that follows it: a key "rate" before a real of 50 gives a
    // child "rate" with the text "50". Inside an array it stays empty.
    std::string key;
    for (const pugi::xml_node child : value.children()) {
        if (std::string_view(child.name()) == "key")
            key = child.child_value();
        else if (child.type() == pugi::node_element && depth < kMaxPlistDepth)
            node.children.push_back(fromPlist(child, key, depth + 1));
    }
    return node;
}

} // namespace

const DataNode* DataNode::find(std::string_view childName) const
{
    // With duplicate names the first wins. The pointer is valid only while the children stay
    // unchanged.
    const auto child = std::ranges::find(children, childName, &DataNode::name);
    return child == children.end() ? nullptr : &*child;
}

std::string DataNode::textOf(std::string_view childName) const
{
    const DataNode* child = find(childName);
    return child ? child->text : "";
}

float DataNode::numberOf(std::string_view childName, float fallback) const
{
    const std::string digits = textOf(childName);
    // from_chars leaves the number alone when it cannot parse, so the fallback survives. Trailing
    // characters are ignored: "12px" gives 12. The check below catches "inf" and "nan", which do
    // parse.
    float number = fallback;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::isfinite(number) ? number : fallback;
}

std::optional<DataNode> parseJson(const std::string& text)
{
    constexpr bool kNothingMayFollow = true;
    const Json top(cJSON_ParseWithOpts(text.c_str(), nullptr, kNothingMayFollow));
    return top ? std::optional(fromJson(*top)) : std::nullopt;
}

std::optional<DataNode> loadPlist(const std::string& path)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(files().fullPath(path).c_str());
    // Looking up a child of a null node gives another null node, so this chain is fine even when
    // loading failed.
    const pugi::xml_node top = document.child("plist").child("dict");
    if (!result || !top) {
        files().reportUnusable(path, result ? "not a property list" : result.description());
        return std::nullopt;
    }
    return fromPlist(top, "", 0);
}

std::string quoteJson(const std::string& text)
{
    // Printing a lone string value adds the quotes and escapes.
    return printJson(*Json(cJSON_CreateString(text.c_str())));
}

} // namespace engine
