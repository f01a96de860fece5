#pragma once

#include "foundation/data/table.h"

namespace qv {

class CsvManager {
public:
    // The dialect, as expressions. The reader splits exactly as they would, in linear time.
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    static constexpr std::string_view TRIM_CHARS = "\"";

    // A missing asset is reported and has no rows.
    static Table Read(std::string_view path);

    // Every line after the header gives one row, blank lines included.
    static std::vector<Row> Parse(std::string_view text);

    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitFields(std::string_view line);
};

}  // namespace qv
