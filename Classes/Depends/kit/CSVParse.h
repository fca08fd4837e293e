#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

/// A comma-separated file as a table of texts. Row 0 is the header, which names the columns.
class CSVParse : public engine::Object {
public:
    using Row = std::vector<std::string>;

    bool init(const std::string& file) { return loadFile(file); }
    /// Appends the lines of an asset or a file. False when it is missing or empty.
    bool loadFile(const std::string& file);

    /// Empty for a place outside the table.
    std::string getData(int row, int column) const;
    /// The first column with that header among those that the row has; -1 when there is none.
    int findColsData(int row, const std::string& name) const;
    std::string getDatas(int row, const std::string& name) const
    {
        return getData(row, findColsData(0, name));
    }

    int columnCount = 0;         ///< of the widest row
    std::string separator = ","; ///< each of these characters ends a field
    std::vector<Row> rows;

private:
    Row split(std::string_view line) const;
    /// Each takes one field off the front, and leaves the rest at the separator that follows it.
    std::string advquoted(std::string_view& rest) const;
    std::string advplain(std::string_view& rest) const;
    int fieldCount(int row) const;
};
