#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

using Cell = std::variant<int, float, std::string>;

// An empty cell has no entry.
using Row = std::map<std::string, Cell, std::less<>>;

std::string TextOf(const Cell& cell);

// The rows of a CSV asset. A cell that is missing or of the wrong kind is reported, and reads as empty or zero.
struct Table {
    std::string path;
    std::vector<Row> rows;

    int RowCount() const { return static_cast<int>(rows.size()); }

    // Null for a missing cell, without a report.
    const Cell* Find(int row, std::string_view column) const;

    std::string Text(int row, std::string_view column) const;
    int Int(int row, std::string_view column) const;
    float Float(int row, std::string_view column) const;

    void Report(int row, std::string_view column, std::string_view fault) const;
};

}  // namespace qv
