/*
 * Turns CSV text into rows of typed cells keyed by the header's column names. Read loads the
 * asset, and Parse splits it into lines, takes the first as the header and splits each further
 * line into fields. The split steps pass views into the text, and ParseRow copies what it keeps.
 */
#include "foundation/data/csv_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "foundation/core/strings.h"

namespace qv {
namespace {

// Whole numbers are tried first, so "12" is an int, "1.5" a float and "1a" text. Digits too large
// for an int, such as 3000000000, become a float.
Cell ParseCell(std::string_view field) {
    std::string text(Trim(field, CsvManager::TRIM_CHARS));
    std::erase(text, '\\');
    if (const auto whole = ParseInt(text)) return *whole;
    if (const auto decimal = ParseFloat(text)) return *decimal;
    return text;
}

Row ParseRow(const std::vector<std::string_view>& columns, std::string_view line) {
    const auto fields = CsvManager::SplitFields(line);
    Row row;
    for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i) {
        // An empty field gets no entry, which lets Table::Find report it as missing.
        if (!fields[i].empty()) row[std::string(columns[i])] = ParseCell(fields[i]);
    }
    return row;
}

}  // namespace

Table CsvManager::Read(std::string_view path) {
    return {std::string(path), Parse(LoadText(path).value_or(""))};
}

std::vector<Row> CsvManager::Parse(std::string_view text) {
    const auto lines = SplitLines(text);
    // SplitLines returns at least one line, so front() is valid even for empty text, which then
    // gives no rows.
    const auto columns = SplitFields(lines.front());
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(ParseRow(columns, lines[i]));
    return rows;
}

std::vector<std::string_view> CsvManager::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (auto end = text.find_first_of("\r\n"); end != text.npos; end = text.find_first_of("\r\n")) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    lines.push_back(text);
    return lines;
}

// A comma splits when an even number of quotes follows it.
std::vector<std::string_view> CsvManager::SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    auto quotesAhead = std::count(line.begin(), line.end(), '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        // In 1,"a,b",2 the commas have 2, 1 and 0 quotes ahead, so only the middle one stays
        // inside its field.
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace qv
