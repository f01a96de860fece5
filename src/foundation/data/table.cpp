/*
 * Looks up cells by row and column and converts them to the wanted type. The typed getters go
 * through Find, and log the place and return an empty value when it does not fit.
 */
#include "foundation/data/table.h"

#include "platform/log.h"

namespace qv {

std::string TextOf(const Cell& cell) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, cell);
}

const Cell* Table::Find(int row, std::string_view column) const {
    if (row < 0 || row >= RowCount()) return nullptr;
    const auto found = rows[row].find(column);
    return found == rows[row].end() ? nullptr : &found->second;
}

std::string Table::Text(int row, std::string_view column) const {
    // Numbers are formatted back from their parsed value, so a CSV field 007 reads as "7".
    if (const Cell* cell = Find(row, column)) return TextOf(*cell);
    Report(row, column, "the cell is missing");
    return {};
}

int Table::Int(int row, std::string_view column) const {
    // std::get_if returns null for a null pointer too, so one test covers a missing cell and a
    // wrong type.
    if (const int* value = std::get_if<int>(Find(row, column))) return *value;
    Report(row, column, "the cell is missing or not a whole number");
    return 0;
}

float Table::Float(int row, std::string_view column) const {
    const Cell* cell = Find(row, column);
    if (const float* value = std::get_if<float>(cell)) return *value;
    // The parser stores "3" as an int, so a float column may hold both kinds.
    if (const int* value = std::get_if<int>(cell)) return static_cast<float>(*value);
    Report(row, column, "the cell is missing or not a number");
    return 0;
}

void Table::Report(int row, std::string_view column, std::string_view fault) const {
    LogError("{}, row {}, column \"{}\": {}", path, row, column, fault);
}

}  // namespace qv
