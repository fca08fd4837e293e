/*
 * Reads a delimited text file into rows of strings and looks cells up by position or header name.
 * loadFile hands each line to split, which peels fields off a shrinking string_view until nothing
 * is left. Rows may differ in length, so lookups take their bounds from fieldCount.
 */
#include "Classes/Depends/kit/CSVParse.h"

#include "engine/storage/Files.h"

#include <algorithm>
#include <sstream>

namespace {

std::string takeUpTo(std::string_view& rest, std::string_view stops)
{
    std::string taken(rest.substr(0, rest.find_first_of(stops)));
    rest.remove_prefix(taken.size());
    return taken;
}

} // namespace

bool CSVParse::loadFile(const std::string& file)
{
    const auto content = engine::files().read(file);
    if (!content || content->empty())
        return false;
    std::istringstream lines(*content);
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(split(line.substr(0, line.find('\r'))));
        columnCount = std::max(columnCount, static_cast<int>(rows.back().size()));
    }
    return true;
}

CSVParse::Row CSVParse::split(std::string_view line) const
{
    Row row;
    while (!line.empty()) {
        // Each field after the first begins behind the separator that its predecessor left. For
        // "a," that separator remains after a, so a second, empty field follows; an empty line
        // gives a row without fields.
        if (!row.empty())
            line.remove_prefix(1);
        row.push_back(line.starts_with('"') ? advquoted(line) : advplain(line));
    }
    return row;
}

std::string CSVParse::advquoted(std::string_view& rest) const
{
    rest.remove_prefix(1);
    std::string field = takeUpTo(rest, "\"");
    // Drops the closing quote: "a,b",c yields a,b and leaves ,c for split.
    takeUpTo(rest, separator);
    return field;
}

std::string CSVParse::advplain(std::string_view& rest) const
{
    return takeUpTo(rest, separator);
}

int CSVParse::fieldCount(int row) const
{
    return row >= 0 && row < std::ssize(rows) ? static_cast<int>(rows[row].size()) : 0;
}

std::string CSVParse::getData(int row, int column) const
{
    return column >= 0 && column < fieldCount(row) ? rows[row][column] : "";
}

int CSVParse::findColsData(int row, const std::string& name) const
{
    for (int column = 0; column < fieldCount(row); ++column) {
        if (getData(0, column) == name)
            return column;
    }
    return -1;
}
