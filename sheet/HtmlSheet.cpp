// The sheet as an HTML page. Only plain tags and attributes, no style sheet: the window prints
// it through wx's own HTML renderer, which knows no CSS, and a browser shows it the same way.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "sheet/DisplayWidth.h"
#include "sheet/KeyMapSheet.h"
#include "texts/UserLanguage.h"

namespace sheet {

namespace {

struct Escape {
    char character;
    std::string_view entity;
};
constexpr Escape kEscapes[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"},
};

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char character : text) {
        const auto* escape = std::ranges::find(kEscapes, character, &Escape::character);
        if (escape != std::end(kEscapes)) {
            out += escape->entity;
        } else {
            out += character;
        }
    }
    return out;
}

// A long keystroke ("alt+ctl+shft+=+key") has no blank where a line may break: it breaks after
// the '+' nearest its middle, so that six of them fit across a portrait page.
constexpr std::size_t kLongestUnbroken = 12;

std::string CellHtml(const std::string& text) {
    if (DisplayWidth(text) <= kLongestUnbroken || text.find(' ') != std::string::npos) {
        return Escaped(text);
    }
    const std::size_t middle = text.size() / 2;
    const auto distance = [&](std::size_t at) {
        return at + 1 > middle ? at + 1 - middle : middle - at - 1;
    };
    std::size_t breakAfter = std::string::npos;
    // Not at the end nor between two of them ("ctl++").
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        if (text[at] != '+' || text[at + 1] == '+') continue;
        if (breakAfter == std::string::npos || distance(at) < distance(breakAfter)) breakAfter = at;
    }
    if (breakAfter == std::string::npos) return Escaped(text);
    return Escaped(text.substr(0, breakAfter + 1)) + "<br>" + Escaped(text.substr(breakAfter + 1));
}

// The language in use as HTML names it ("fr-CA" for "fr_CA"); English while no catalogue is.
std::string PageLanguage() {
    std::string language = texts::LanguageInUse().utf8_string();
    language = language.substr(0, language.find('@'));  // "sr@latin": no modifiers in HTML
    std::ranges::replace(language, '_', '-');
    return language.empty() ? "en" : language;
}

std::string Row(const std::vector<std::string>& cells, std::string_view tag) {
    std::string row = "<tr>";
    for (const std::string& cell : cells) {
        row += '<' + std::string(tag) + '>' + CellHtml(cell) + "</" + std::string(tag) + '>';
    }
    return row + "</tr>\n";
}

}  // namespace

std::string RenderHtml(const Sheet& sheet) {
    const std::string title = Escaped(sheet.title);
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + Escaped(PageLanguage()) +
                       "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n</head>\n<body>\n<h2>" + title + "</h2>\n";
    for (const std::string& note : sheet.notes) html += "<p>" + Escaped(note) + "</p>\n";
    if (!sheet.rows.empty()) {
        const Table table = TableOf(sheet, Readers::People);
        html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">\n";
        html += "<thead>\n" + Row(table.headings, "th") + "</thead>\n<tbody>\n";
        for (const auto& row : table.rows) html += Row(row, "td");
        html += "</tbody>\n</table>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace sheet
