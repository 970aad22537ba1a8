// The key map sheet: which input of which channel sends which keystroke, as one table that a
// panel builder prints or opens, built from the configuration image alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "model/NamedImage.h"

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

// The title and the notes are for people, in the user's language. The table is in its fixed
// words (English headings and function names), as programs read it; TableOf gives it in the
// words of its readers.
struct Sheet {
    std::string title;
    std::vector<std::string> notes;              // one line each: source, timing, layout, legend
    std::vector<std::string> headings;           // the table's columns
    std::vector<std::vector<std::string>> rows;  // one per channel with a function
    std::vector<std::string> names;              // each row's channel's name; empty: none
};

Sheet BuildSheet(const model::NamedImage& configuration, const Source& source,
                 const KeyNamer& keyName = KeyButtonText);

// The table as it is rendered, with a Name column when a channel listed has a name. For people
// the headings and function names are in the user's language and the names follow the channel's
// number; for programs (CSV) the words stay fixed whatever the language, and the names come last
// so that a reader of older tables keeps its columns.
enum class Readers { People, Programs };
struct Table {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};
Table TableOf(const Sheet& sheet, Readers readers);

// A monospace table for a terminal, columns aligned by their display width (UTF-8).
std::string RenderText(const Sheet& sheet);
// A whole HTML page, every text escaped, its language the one in use; simple enough for the
// window's own HTML printing.
std::string RenderHtml(const Sheet& sheet);
// The table alone, RFC 4180: a heading record, then one record per row, CRLF line ends.
std::string RenderCsv(const Sheet& sheet);

}  // namespace sheet
