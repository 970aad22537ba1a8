#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
#ifdef _WIN32
    // No mkdtemp on Windows: a random name, made only if nothing has it yet.
    std::random_device random;
    for (int attempt = 0; path_.empty(); ++attempt) {
        if (attempt == 100) throw std::runtime_error("no temporary folder");
        fs::path candidate =
            fs::temp_directory_path() / ("encoderboard-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) path_ = std::move(candidate);
    }
#else
    std::string pattern = (fs::temp_directory_path() / "encoderboard-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
#endif
    // Open to every user, so a test that gives up root can still reach its files.
    fs::permissions(path_, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
}

TempFolder::~TempFolder() {
    std::error_code error;
    // Folders a test locked must be opened again before their files can go.
    for (const auto& entry : fs::recursive_directory_iterator(path_, error)) {
        if (entry.is_directory(error)) fs::permissions(entry.path(), fs::perms::owner_all, error);
    }
    fs::remove_all(path_, error);
}

std::string TempFolder::File(const std::string& name) const {
    return (path_ / name).string();
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
    WriteBytes(path_ / name, bytes);
}

std::string TempFolder::Read(const std::string& name) const {
    return ReadBytes(path_ / name);
}

std::set<std::string> TempFolder::Entries() const {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        entries.insert(entry.path().lexically_relative(path_).string());
    }
    return entries;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testsupport
