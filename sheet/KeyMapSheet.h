// The key map sheet: which input of which channel sends which keystroke, as one table that a
// panel builder prints or opens, built from the configuration image alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "model/ConfigImage.h"

namespace sheet {

// Where the image came from, named in the sheet's header.
struct FromBoard {
    std::string serial;
    std::string firmware;  // as the window shows it, e.g. "1.2.3.4"
};
struct FromFile {
    std::string fileName;
};
struct Unnamed {};  // edited in the window, neither read from a board nor saved
using Source = std::variant<Unnamed, FromBoard, FromFile>;

// The text of a keystroke: modifier byte and usage ID in, the key's name out; empty for no key.
using KeyNamer = std::function<std::string(uint8_t modifier, uint8_t usage)>;

// The key buttons' own text ("ctl+F5") from the key tables, without the button's leading blank.
std::string KeyButtonText(uint8_t modifier, uint8_t usage);

struct Sheet {
    std::string title;
    std::vector<std::string> notes;              // one line each: source, timing, layout, legend
    std::vector<std::string> headings;           // the table's columns
    std::vector<std::vector<std::string>> rows;  // one per channel with a function
};

Sheet BuildSheet(const model::ConfigImage& image, const Source& source,
                 const KeyNamer& keyName = KeyButtonText);

// A monospace table for a terminal, columns aligned by their display width (UTF-8).
std::string RenderText(const Sheet& sheet);
// A whole HTML page, every text escaped; simple enough for the window's own HTML printing.
std::string RenderHtml(const Sheet& sheet);
// The table alone, RFC 4180: a heading record, then one record per row, CRLF line ends.
std::string RenderCsv(const Sheet& sheet);

}  // namespace sheet
