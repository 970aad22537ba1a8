// The sheet's table as CSV (RFC 4180), for a spreadsheet: the notes have no place in it, and its
// words are the same in every language, as programs read them.
#include "sheet/KeyMapSheet.h"

namespace sheet {

namespace {

constexpr std::string_view kRecordEnd = "\r\n";

// A field with a comma, a quote or a line break goes in quotes, its quotes doubled.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char character : text) {
        if (character == '"') quoted += '"';
        quoted += character;
    }
    return quoted + '"';
}

std::string Record(const std::vector<std::string>& cells) {
    std::string record;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) record += ',';
        record += Field(cells[column]);
    }
    return record + std::string(kRecordEnd);
}

}  // namespace

std::string RenderCsv(const Sheet& sheet) {
    const Table table = TableOf(sheet, Readers::Programs);
    std::string csv = Record(table.headings);
    for (const auto& row : table.rows) csv += Record(row);
    return csv;
}

}  // namespace sheet
