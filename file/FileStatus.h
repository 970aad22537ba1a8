// Outcomes of saving and loading a configuration file, and the status-bar texts that report them.
// Every file text of the program lives here. The constants are English, marked for the catalogue:
// whoever shows one looks it up (texts::Tr); the functions give the user's language already.
#pragma once

#include <wx/translation.h>

#include <string>
#include <string_view>

#include "file/SafeFileWrite.h"

namespace file {

enum class LoadResult {
    Loaded,
    CantLoadFile,
    NoArrays,
    NoConfiguration,
    NoModifier,
    NoUsageID,
    CountConfiguration,
    CountModifier,
    CountUsageID,
};

inline constexpr char kSaveDoneText[] = wxTRANSLATE(" Configuration file saved");
inline constexpr char kCantSaveText[] = wxTRANSLATE(" Can't save file");
// TRANSLATORS: the user closed the file dialog without choosing a file to save to.
inline constexpr char kSaveAbortedText[] = wxTRANSLATE(" Save File Aborted");
// TRANSLATORS: the user closed the file dialog without choosing a file to load.
inline constexpr char kLoadAbortedText[] = wxTRANSLATE(" Load File Aborted");

// " Configuration file successfully loaded", " Can't load file", ... in the user's language; the
// file's element names in them stay as the file has them.
std::string StatusText(LoadResult result);

// kSaveDoneText or kCantSaveText, in the user's language.
std::string SaveStatusText(bool saved);

// Why a save failed where the save knows it, in the user's language (UTF-8): "/tmp/shared is
// another user's link in a shared folder", "the file's access control list can't be kept"; empty
// otherwise.
std::string SaveFailureReason(const SaveOutcome& outcome);

// The question before a save replaces a file, with the file's name (UTF-8) in it, in the user's
// language; its answers, marked for the catalogue.
std::string ReplaceQuestionText(std::string_view fileName);
// TRANSLATORS: the answer that replaces the file already there ("&" marks the access key).
inline constexpr char kReplaceAnswer[] = wxTRANSLATE("&Replace");
// TRANSLATORS: the answer that keeps the file already there and saves nothing.
inline constexpr char kKeepAnswer[] = wxTRANSLATE("&Cancel");

}  // namespace file
