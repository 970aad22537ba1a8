// The sheet as monospace text: notes, then the table with each column as wide as its widest
// cell, two blanks between columns and a rule under the headings.
#include <algorithm>
#include <vector>

#include "sheet/DisplayWidth.h"
#include "sheet/KeyMapSheet.h"

namespace sheet {

namespace {

constexpr std::string_view kColumnGap = "  ";

std::string Line(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) line += kColumnGap;
        line += cells[column];
        line.append(widths[column] - DisplayWidth(cells[column]), ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line + '\n';
}

}  // namespace

std::string RenderText(const Sheet& sheet) {
    std::string text = sheet.title + "\n\n";
    for (const std::string& note : sheet.notes) text += note + '\n';
    if (sheet.rows.empty()) return text;

    const Table table = TableOf(sheet, Readers::People);
    std::vector<std::size_t> widths(table.headings.size());
    auto widen = [&](const std::vector<std::string>& cells) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(cells[column]));
        }
    };
    widen(table.headings);
    for (const auto& row : table.rows) widen(row);

    std::vector<std::string> rules;
    for (std::size_t width : widths) rules.emplace_back(width, '-');
    text += '\n' + Line(table.headings, widths) + Line(rules, widths);
    for (const auto& row : table.rows) text += Line(row, widths);
    return text;
}

}  // namespace sheet
