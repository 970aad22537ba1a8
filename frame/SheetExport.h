// Writing the key map sheet to a file, and the typed outcomes of the sheet's commands.
#pragma once

#include <string>

#include "sheet/KeyMapSheet.h"

namespace frame {

enum class SheetFormat { Html, Csv };

struct ExportTarget {
    std::string path;  // as the file code takes it (UTF-8)
    SheetFormat format;
};

// The format a name asks for by its extension (".html", ".htm", ".csv", in any case); a name
// without an extension gets the one of `chosen` (the dialog's file type); any other extension
// keeps the name as typed and takes `chosen`.
ExportTarget ExportTargetOf(const std::string& path, SheetFormat chosen);

enum class SheetOutcome { Exported, ExportFailed, ExportAborted, PreviewFailed };

// Writes the sheet in the target's format through the safe replace of the file code: the file
// holds the whole old contents or the whole sheet, never part of it.
SheetOutcome ExportSheet(const sheet::Sheet& sheet, const ExportTarget& target);

// The status-bar text of an outcome, in the user's language (UTF-8).
std::string SheetStatusText(SheetOutcome outcome);

}  // namespace frame
