// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // UTF-8 path of `name` inside the folder.
    std::string File(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;
    // Every entry below the folder, relative to it.
    std::set<std::string> Entries() const;

  private:
    std::filesystem::path path_;
};

// The bytes of a file, empty when it can't be read.
std::string ReadBytes(const std::filesystem::path& path);
// Writes `bytes` as the whole file.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testsupport
