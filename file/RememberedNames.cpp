/*
 * Keeps each board's channel names in an XML file of its own and reads them back. Remember
 * compares with what Recall finds, then has NamesXml build the text and replaces the board's file.
 * Recall parses that file and gives names only if the serial number inside it matches. The store
 * holds just the folder's path, so each call works from the disk.
 */
#include "file/RememberedNames.h"

#include <wx/xml/xml.h>

#include <memory>
#include <system_error>

#include "file/Backups.h"
#include "file/ChannelNameXml.h"
#include "file/FileNames.h"
#include "file/SafeFileWrite.h"
#include "file/SerialNames.h"
#include "file/XmlDocument.h"

namespace file {
namespace {

namespace fs = std::filesystem;

// <ChannelNames serial="SIM-0001"> with c0..c15 as in a configuration file, each named one with
// its name. The serial number, percent-encoded as a backup's, tells apart boards sharing a file.
constexpr char kRootName[] = "ChannelNames";
constexpr char kSerialAttribute[] = "serial";
constexpr char kFolderName[] = "names";

std::string NamesXml(const std::wstring& serial, const model::ChannelNames& names) {
    auto root = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, kRootName);
    root->AddAttribute(kSerialAttribute, PercentEncoded(serial));
    WriteNamesOnly(*root, names);
    wxXmlDocument document;
    // The document owns its root node from here on, hence release().
    document.SetRoot(root.release());
    return PrintedXml(document);
}

}  // namespace

fs::path NamesFolderBeside(const fs::path& backupRoot) {
    return backupRoot.parent_path() / kFolderName;
}

std::optional<fs::path> DefaultNamesFolder() {
    const std::optional<fs::path> backups = DefaultBackupRoot();
    if (!backups) return std::nullopt;
    return NamesFolderBeside(*backups);
}

NameStore::NameStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path NameStore::FileOf(const std::wstring& serial) const {
    return folder_ / PathFromUtf8(BackupFolderName(serial) + ".xml");
}

model::ChannelNames NameStore::Recall(const std::wstring& serial) const {
    wxXmlDocument document;
    if (!ParseFileWithinLimits(FileOf(serial), document)) return {};
    const wxXmlNode* root = document.GetRoot();
    wxString named;
    // Both sides are compared percent-encoded, as NamesXml wrote the attribute.
    if (root == nullptr || root->GetName() != kRootName ||
        !root->GetAttribute(kSerialAttribute, &named) ||
        named.utf8_string() != PercentEncoded(serial)) {
        return {};
    }
    return ReadNames(*root);
}

bool NameStore::Remember(const std::wstring& serial, const model::ChannelNames& names) const {
    // Recall also gives empty names for a missing file, so remembering empty names then succeeds
    // without creating the folder or a file.
    if (Recall(serial) == names) return true;
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::string xml = NamesXml(serial, names);
    // An empty text means printing failed; it must not replace names kept earlier.
    return !error && !xml.empty() && ReplaceFileContents(FileOf(serial), xml);
}

}  // namespace file
