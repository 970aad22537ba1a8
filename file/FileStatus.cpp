#include "file/FileStatus.h"

#include "file/FileNames.h"
#include "file/Sections.h"
#include "texts/Translate.h"

namespace file {

namespace {

// The file's element names stay as the file has them, in every language.
std::string MissingNodeText(const char* node) {
    // TRANSLATORS: %s is an element name of the configuration file, which stays as it is.
    return texts::Format(" Can't find node '%s' in file", node);
}

std::string WrongCountText(const char* node) {
    // TRANSLATORS: %s is an element name of the configuration file, which stays as it is.
    return texts::Format(" Incorrect number of elements in node '%s'", node);
}

}  // namespace

std::string StatusText(LoadResult result) {
    if (result == LoadResult::Loaded) return texts::Tr(" Configuration file successfully loaded");
    if (result == LoadResult::NoArrays) return MissingNodeText(kArraysName);
    for (const Section& section : kSections) {
        if (result == section.missing) return MissingNodeText(section.name);
        if (result == section.wrongCount) return WrongCountText(section.name);
    }
    return texts::Tr(" Can't load file");  // CantLoadFile
}

std::string SaveStatusText(bool saved) {
    return texts::Tr(saved ? kSaveDoneText : kCantSaveText);
}

std::string SaveFailureReason(const SaveOutcome& outcome) {
    if (!outcome.refusedLink.empty()) {
        // TRANSLATORS: why a save failed: %s is a path that a link of another user's points
        // through, in a folder others may write to.
        return texts::Format("%s is another user's link in a shared folder",
                             Utf8FromPath(outcome.refusedLink).c_str());
    }
    if (outcome.accessListLost) return texts::Tr("the file's access control list can't be kept");
    return {};
}

std::string ReplaceQuestionText(std::string_view fileName) {
    return texts::Format("A file named \u201C%s\u201D already exists. Do you want to replace it?",
                         fileName);
}

}  // namespace file
