#include "file/FileStatus.h"

#include "file/FileNames.h"

namespace file {

std::string StatusText(LoadResult result) {
    switch (result) {
        case LoadResult::Loaded:
            return " Configuration file successfully loaded";
        case LoadResult::CantLoadFile:
            return " Can't load file";
        case LoadResult::NoArrays:
            return " Can't find node 'Arrays' in file";
        case LoadResult::NoConfiguration:
            return " Can't find node 'Configuration' in file";
        case LoadResult::NoModifier:
            return " Can't find node 'Modifier' in file";
        case LoadResult::NoUsageID:
            return " Can't find node 'UsageID' in file";
        case LoadResult::CountConfiguration:
            return " Incorrect number of elements in node 'Configuration'";
        case LoadResult::CountModifier:
            return " Incorrect number of elements in node 'Modifier'";
        case LoadResult::CountUsageID:
            return " Incorrect number of elements in node 'UsageID'";
    }
    return " Can't load file";  // not reached: every result is listed above
}

std::string SaveStatusText(bool saved) {
    return saved ? kSaveDoneText : kCantSaveText;
}

std::string SaveFailureReason(const SaveOutcome& outcome) {
    if (!outcome.refusedLink.empty()) {
        return Utf8FromPath(outcome.refusedLink) + " is another user's link in a shared folder";
    }
    if (outcome.accessListLost) return "the file's access control list can't be kept";
    return {};
}

std::string ReplaceQuestionText(std::string_view fileName) {
    return "A file named \u201C" + std::string(fileName) +
           "\u201D already exists. Do you want to replace it?";
}

}  // namespace file
