// Outcomes of saving and loading a configuration file, and the status-bar texts that report them.
// Every file text of the program lives here.
#pragma once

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

inline constexpr char kSaveDoneText[] = " Configuration file saved";
inline constexpr char kCantSaveText[] = " Can't save file";
inline constexpr char kSaveAbortedText[] = " Save File Aborted";
inline constexpr char kLoadAbortedText[] = " Load File Aborted";

// " Configuration file successfully loaded", " Can't load file", ...
std::string StatusText(LoadResult result);

// kSaveDoneText or kCantSaveText.
std::string SaveStatusText(bool saved);

// Why a save failed where the save knows it, in UTF-8: "/tmp/shared is another user's link in
// a shared folder", "the file's access control list can't be kept"; empty otherwise.
std::string SaveFailureReason(const SaveOutcome& outcome);

// The question before a save replaces a file, with the file's name (UTF-8) in it.
std::string ReplaceQuestionText(std::string_view fileName);
inline constexpr char kReplaceAnswer[] = "&Replace";
inline constexpr char kKeepAnswer[] = "&Cancel";

}  // namespace file
