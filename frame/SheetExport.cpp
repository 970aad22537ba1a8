/*
 * Settles a path and format for the sheet, renders it in that format and replaces the file with
 * the result, then words the outcome for the status bar. ExportTargetOf comes before ExportSheet,
 * which takes the target's path and format as given.
 */
#include "frame/SheetExport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "file/FileNames.h"
#include "file/SafeFileWrite.h"
#include "frame/StatusTexts.h"
#include "texts/Translate.h"

namespace frame {

namespace {

struct Extension {
    const char* text;
    SheetFormat format;
};
// The first of each format is the one a name without an extension gets.
constexpr Extension kExtensions[] = {
    {".html", SheetFormat::Html},
    {".htm", SheetFormat::Html},
    {".csv", SheetFormat::Csv},
};

std::string LowerCase(std::string text) {
    // Through unsigned char because std::tolower is undefined for negative values, which bytes of
    // a non-ASCII extension can be as plain char.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* EnglishStatusText(SheetOutcome outcome) {
    switch (outcome) {
        case SheetOutcome::Exported:
            return kSheetExportedText;
        case SheetOutcome::ExportFailed:
            return kSheetExportFailedText;
        case SheetOutcome::ExportAborted:
            return kSheetExportAbortedText;
        case SheetOutcome::PreviewFailed:
            return kSheetPreviewFailedText;
    }
    return kSheetExportFailedText;
}

}  // namespace

ExportTarget ExportTargetOf(const std::string& path, SheetFormat chosen) {
    // A name that is only a dot and letters has no extension here: ".csv" with Html chosen becomes
    // ".csv.html".
    const std::u8string utf8 = file::PathFromUtf8(path).extension().u8string();
    const std::string extension = LowerCase({utf8.begin(), utf8.end()});
    for (const Extension& known : kExtensions) {
        if (extension == known.text) return {path, known.format};
    }
    // "map.v2" with Csv chosen keeps its name and is written as CSV.
    if (!extension.empty()) return {path, chosen};
    // Finds the first row of the format, so Html appends ".html", not ".htm"; every SheetFormat
    // needs a row, since the result is dereferenced.
    const auto* first = std::ranges::find(kExtensions, chosen, &Extension::format);
    return {path + first->text, chosen};
}

SheetOutcome ExportSheet(const sheet::Sheet& sheet, const ExportTarget& target) {
    const std::string bytes =
        target.format == SheetFormat::Csv ? sheet::RenderCsv(sheet) : sheet::RenderHtml(sheet);
    return file::ReplaceFileContents(file::PathFromUtf8(target.path), bytes)
               ? SheetOutcome::Exported
               : SheetOutcome::ExportFailed;
}

std::string SheetStatusText(SheetOutcome outcome) {
    return texts::Tr(EnglishStatusText(outcome));
}

}  // namespace frame
