// Windows under Wine in the Linux guest: the boards run beside the test, plugged in by the
// guest's script (tests/windows/e2e.sh) before Wine started, with their files in the folder that
// E2E_BOARDS_DIR names. The test takes its board by serial number; the script unplugs a board
// when the test leaves a request file.
#include <hidapi.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "tests/e2e/support/VirtualBoardProcess.h"

namespace e2e {
namespace {

// The script's folder as Windows sees it (Wine's drive Z: is the Linux root), empty without one.
std::string BoardsFolder() {
    const char* folder = std::getenv("E2E_BOARDS_DIR");
    return folder ? std::string("Z:") + folder : "";
}

std::string BoardsFile(const std::string& serial, const std::string& suffix) {
    return BoardsFolder() + "/board-" + serial + suffix;
}

std::string Joined(const std::vector<std::string>& options) {
    std::string line;
    for (const std::string& option : options) line += (line.empty() ? "" : " ") + option;
    return line + "\n";
}

// The path of each device that the HID library lists, by serial number.
std::map<std::wstring, std::string> ShownBoards() {
    std::map<std::wstring, std::string> shown;
    hid_device_info* devices = hid_enumerate(0, 0);
    for (const hid_device_info* device = devices; device; device = device->next) {
        if (device->path && device->serial_number) shown[device->serial_number] = device->path;
    }
    hid_free_enumeration(devices);
    return shown;
}

// Where Wine showed each board once it showed them all. Listing devices takes Wine seconds in the
// emulated guest, and a board keeps its path until it is unplugged (a replug is not seen).
std::map<std::wstring, std::string>& PathsAtStart() {
    static std::map<std::wstring, std::string> paths;
    return paths;
}

// Wine takes in the boards plugged in before its start one after another, over minutes in the
// emulated guest: the tests begin once it shows every board of the script's folder.
class AllBoardsShown : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!UhidAvailable()) return;
        std::set<std::wstring> missing;
        for (const auto& entry : std::filesystem::directory_iterator(BoardsFolder())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("board-") && name.ends_with(".options")) {
                missing.insert(std::wstring(name.begin() + 6, name.end() - 8));
            }
        }
        const auto start = std::chrono::steady_clock::now();
        while (!missing.empty() && std::chrono::steady_clock::now() - start < kLimit) {
            PathsAtStart() = ShownBoards();
            for (const auto& [serial, path] : PathsAtStart()) missing.erase(serial);
            if (!missing.empty()) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        const auto waited = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now() - start);
        ASSERT_TRUE(missing.empty())
            << missing.size() << " boards not shown after " << waited.count() << " s";
        std::printf("Wine showed every board after %lld s\n",
                    static_cast<long long>(waited.count()));
    }

  private:
    static constexpr std::chrono::minutes kLimit{10};
};

const auto* const kAllBoardsShown = ::testing::AddGlobalTestEnvironment(new AllBoardsShown);

}  // namespace

bool UhidAvailable() {
    return std::getenv("E2E_BOARDS_DIR") != nullptr;
}

bool VirtualBoardProcess::Start(const testsupport::TempFolder&,
                                const std::vector<std::string>& options) {
    statusPath_ = BoardsFile(serial_, ".status");
    logPath_ = BoardsFile(serial_, ".log");
    const std::string table = "tests/e2e/boards-under-wine.txt";
    const std::string started = testsupport::ReadBytes(BoardsFile(serial_, ".options"));
    if (started.empty()) {
        ADD_FAILURE() << "no board " << serial_ << " was plugged in before Wine started: add it to "
                      << table;
        return false;
    }
    EXPECT_EQ(started, Joined(options))
        << "board " << serial_ << " runs with other options than " << table << " gives it";
    return true;
}

// What Wine shows: a board counts as plugged in while the HID library lists it.
VirtualBoardProcess::PlugState VirtualBoardProcess::ReadPlugState() const {
    const std::wstring serial(serial_.begin(), serial_.end());
    if (const auto known = PathsAtStart().find(serial); known != PathsAtStart().end()) {
        return {true, true, known->second};
    }
    const auto shown = ShownBoards();
    const auto board = shown.find(serial);
    if (board == shown.end()) return {true, false, ""};
    return {true, true, board->second};
}

void VirtualBoardProcess::Ask(bool plugIn) {
    if (plugIn) {
        ADD_FAILURE() << "under Wine a board plugged in after the start is not seen";
        return;
    }
    PathsAtStart().erase(std::wstring(serial_.begin(), serial_.end()));
    testsupport::WriteBytes(BoardsFile(serial_, ".unplug"), "unplug\n");
}

int VirtualBoardProcess::Stop(int) {
    ADD_FAILURE() << "the guest's script owns board " << serial_ << " and stops it";
    return -1;
}

}  // namespace e2e
