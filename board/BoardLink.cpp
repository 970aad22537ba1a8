#include "board/BoardLink.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/OsHid.h"
#include "board/ReportMap.h"
#include "board/StatusTexts.h"

namespace board {

namespace {

inline constexpr uint8_t kDefaultLength = 10;  // keystroke length without a board, ms
inline constexpr uint8_t kDefaultPause = 5;    // keystroke pause without a board, ms
// With a payload of 48 bytes this is 49, so an answer of 48 bytes counts as short.
inline constexpr size_t kFullAnswer = 1 + kReportPayloadSize;  // report ID and payload

bool IsBoard(const HidInterfaceInfo& info) {
    return info.vendorId == kBoardVendorId && info.productId == kBoardProductId;
}

// No board: a board that is there but refuses us needs the user's attention where the user
// can grant access.
BoardResult NoBoardResult(bool boardRefusedAccess) {
    return boardRefusedAccess && RefusedAccessNeedsTheUser() ? BoardResult::NoAccess
                                                             : BoardResult::NoBoard;
}

}  // namespace

bool ApplyToImage(const BoardOutcome& outcome, model::ConfigImage& image) {
    if (outcome.image) {
        image = *outcome.image;
        return true;
    }
    // Only these two bytes change, and the result is still false because no configuration was
    // read.
    if (outcome.timingDefaults) {
        image.Configuration[model::kLengthByte] = kDefaultLength;
        image.Configuration[model::kPauseByte] = kDefaultPause;
    }
    return false;
}

BoardLink::BoardLink(std::unique_ptr<HidPlatform> platform, BeforeWrite beforeWrite)
    : platform_(std::move(platform)), beforeWrite_(std::move(beforeWrite)) {}

BoardLink::~BoardLink() {
    Close();
}

BoardOutcome BoardLink::Start() {
    BoardOutcome outcome = Discover();
    outcome.timingDefaults = !outcome.boardPresent;
    return outcome;
}

BoardOutcome BoardLink::Discover() {
    BoardOutcome outcome = ListBoards();
    if (outcome.boardPresent) ReadInto(outcome);
    return outcome;
}

BoardOutcome BoardLink::Choose(int entry) {
    if (entry < 0 || entry >= static_cast<int>(paths_.size())) return Outcome();

    // The entry names a device path; check that a board is still listed there before opening.
    const std::string& path = paths_[entry];
    if (!ListsBoardAt(path)) return Outcome();

    HidStatus status = HidStatus::Ok;
    std::unique_ptr<HidDevice> device = platform_->Open(path, status);
    if (!device) return Outcome();

    current_ = std::move(device);
    currentEntry_ = entry;
    ReadSerial(*current_, serial_);
    return Outcome();
}

BoardOutcome BoardLink::Read() {
    BoardOutcome outcome = Outcome();
    if (HasCurrent()) {
        ReadInto(outcome);
    } else {
        outcome.result = BoardResult::NoBoard;
    }
    return outcome;
}

BoardOutcome BoardLink::Refresh(const PluggedRead& read) {
    if (HasCurrent() && !StillListed()) return CheckPresence();
    const std::vector<std::string> pathsBefore = paths_;
    const std::vector<std::wstring> serialsBefore = entries_;
    const bool hadCurrent = HasCurrent();
    BoardOutcome outcome = List(hadCurrent ? paths_[currentEntry_] : std::string());
    if (!hadCurrent && outcome.boardPresent &&
        (read.anyBoard || (!read.boardBack.empty() && serial_ == read.boardBack))) {
        ReadInto(outcome);
    }
    for (size_t i = 0; i < paths_.size(); ++i) {
        if (std::find(pathsBefore.begin(), pathsBefore.end(), paths_[i]) == pathsBefore.end()) {
            outcome.pluggedIn.push_back(entries_[i]);
        }
    }
    for (size_t i = 0; i < pathsBefore.size(); ++i) {
        if (std::find(paths_.begin(), paths_.end(), pathsBefore[i]) == paths_.end()) {
            outcome.unplugged.push_back(serialsBefore[i]);
        }
    }
    return outcome;
}

std::unique_ptr<HidLock> BoardLink::HoldCurrent() {
    return platform_->Lock(paths_[currentEntry_], heldWait_);
}

BoardOutcome BoardLink::Write(const model::ConfigImage& image) {
    BoardOutcome outcome = Outcome();
    if (!HasCurrent()) {
        outcome.result = BoardResult::NoBoard;
        return outcome;
    }
    // One hold for the read before, the write and the read back: no other program's reports
    // come between them.
    const std::unique_ptr<HidLock> held = HoldCurrent();
    if (!held) {
        outcome.result = BoardResult::BoardBusyNothingWritten;
        return outcome;
    }
    if (!MayWrite(outcome)) return outcome;
    outcome.failedReport = WriteReports(image, outcome.reportsWritten);
    if (outcome.failedReport != 0) {
        outcome.result = BoardResult::WriteFailed;
        return outcome;
    }
    // What the board holds now, read back: all but its own bytes must be what was written.
    model::ConfigImage onBoard{};
    outcome.failedReport = ReadReports(onBoard);
    if (outcome.failedReport != 0 || !model::HoldsWritten(onBoard, image)) {
        outcome.result = BoardResult::NotVerified;
        return outcome;
    }
    outcome.result = BoardResult::Written;
    outcome.written = image;
    return outcome;
}

bool BoardLink::MayWrite(BoardOutcome& outcome) {
    if (!beforeWrite_) return true;
    // The check is told whose configuration it gets: the board is asked, not what it said before.
    // One missed request is asked again, as the presence check forgives one.
    if (!Answers() && !Answers()) {
        outcome.result = BoardResult::ReadBeforeWriteFailed;
        return false;
    }
    outcome.serial = serial_;
    model::ConfigImage current{};
    outcome.failedReport = ReadReports(current);
    if (outcome.failedReport != 0) outcome.failedReport = ReadReports(current);
    if (outcome.failedReport != 0) {
        outcome.result = BoardResult::ReadBeforeWriteFailed;
        return false;
    }
    const std::optional<std::string> backup = beforeWrite_(serial_, current);
    if (!backup) {
        outcome.result = BoardResult::WriteRefused;
        return false;
    }
    outcome.backup = *backup;
    return true;
}

BoardOutcome BoardLink::CheckPresence() {
    // A board busy with something else may miss one request; only a board that discovery no
    // longer lists, or that misses a second one, is gone.
    if (HasCurrent() && (Answers() || (StillListed() && Answers()))) {
        BoardOutcome outcome = Outcome();
        outcome.result = BoardResult::StillThere;
        return outcome;
    }
    return Discover();
}

bool BoardLink::Answers() {
    return ReadSerial(*current_, serial_) == HidStatus::Ok;
}

bool BoardLink::StillListed() {
    return currentEntry_ >= 0 && currentEntry_ < static_cast<int>(paths_.size()) &&
           ListsBoardAt(paths_[currentEntry_]);
}

bool BoardLink::ListsBoardAt(const std::string& path) {
    const std::vector<HidInterfaceInfo> interfaces = platform_->ListInterfaces();
    // The IDs are compared as well as the path, so a different device now listed at that path does
    // not count.
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [&](const auto& i) { return i.path == path && IsBoard(i); });
}

void BoardLink::Close() {
    current_.reset();
    paths_.clear();
    entries_.clear();
    currentEntry_ = -1;
}

BoardOutcome BoardLink::ListBoards() {
    return List({});
}

BoardOutcome BoardLink::List(const std::string& keep) {
    const std::wstring keptSerial = HasCurrent() ? entries_[currentEntry_] : std::wstring();
    std::unique_ptr<HidDevice> kept = keep.empty() ? nullptr : std::move(current_);
    Close();
    std::vector<std::wstring> entries;
    bool boardRefusedAccess = false;
    int keptEntry = -1;

    // Only interfaces listed with the board's IDs are opened; the last board found stays open,
    // unless the one at `keep` does.
    for (const HidInterfaceInfo& info : platform_->ListInterfaces()) {
        if (!IsBoard(info)) continue;
        if (kept && info.path == keep) {
            keptEntry = static_cast<int>(paths_.size());
            entries.push_back(keptSerial);
            paths_.push_back(info.path);
            continue;
        }
        HidStatus status = HidStatus::Ok;
        std::unique_ptr<HidDevice> device = platform_->Open(info.path, status);
        if (!device) {
            boardRefusedAccess = boardRefusedAccess || status == HidStatus::NoAccess;
            continue;
        }
        std::wstring serial;
        if (ReadSerial(*device, serial) == HidStatus::Ok && keptEntry < 0) serial_ = serial;
        entries.push_back(std::move(serial));
        paths_.push_back(info.path);
        if (keptEntry < 0) current_ = std::move(device);
    }
    const int found = static_cast<int>(paths_.size());
    if (keptEntry >= 0) {
        current_ = std::move(kept);
        serial_ = keptSerial;
    }
    currentEntry_ = keptEntry >= 0 ? keptEntry : found - 1;
    entries_ = entries;

    BoardOutcome outcome = Outcome();
    outcome.entries = std::move(entries);
    outcome.entryPaths = paths_;
    outcome.refusedAccess = boardRefusedAccess;
    if (found > 0) {
        outcome.result = BoardResult::BoardsFound;
        outcome.boardsFound = found;
    } else {
        outcome.result = NoBoardResult(boardRefusedAccess);
    }
    return outcome;
}

int BoardLink::ReadReports(model::ConfigImage& image) {
    if (!current_) return kReportMap.front().reportId;
    for (const ReportRange& range : kReportMap) {
        std::array<uint8_t, kFeatureReportSize> buffer{};
        buffer[0] = range.reportId;
        size_t received = 0;
        const HidStatus status = current_->GetFeatureReport(buffer, received);
        // A short answer, or another report's answer, is no part of this configuration.
        if (status != HidStatus::Ok || received < kFullAnswer || buffer[0] != range.reportId) {
            return range.reportId;
        }
        std::copy_n(buffer.begin() + 1, kReportPayloadSize, ReportBytes(image, range).begin());
    }
    return 0;
}

int BoardLink::WriteReports(const model::ConfigImage& image, int& accepted) {
    accepted = 0;
    if (!current_) return kReportMap.front().reportId;
    int firstRefused = 0;
    for (const ReportRange& range : kReportMap) {
        std::array<uint8_t, kFeatureReportSize> buffer{};  // byte 49 stays 0
        buffer[0] = range.reportId;
        const auto payload = ReportBytes(image, range);
        std::copy(payload.begin(), payload.end(), buffer.begin() + 1);
        if (current_->SendFeatureReport(buffer) == HidStatus::Ok) {
            ++accepted;
        } else if (firstRefused == 0) {
            firstRefused = range.reportId;
        }
    }
    return firstRefused;
}

BoardOutcome BoardLink::Outcome() const {
    BoardOutcome outcome;
    outcome.selected = currentEntry_;
    outcome.boardPresent = HasCurrent();
    outcome.serial = serial_;
    return outcome;
}

void BoardLink::ReadInto(BoardOutcome& outcome) {
    const std::unique_ptr<HidLock> held = HoldCurrent();
    if (!held) {
        outcome.result = BoardResult::BoardBusy;
        return;
    }
    // A whole read overwrites all 240 bytes, so the scratch image needs nothing of the caller's.
    model::ConfigImage scratch{};
    outcome.failedReport = ReadReports(scratch);
    if (outcome.failedReport == 0) {
        outcome.image = scratch;
        outcome.result = BoardResult::Read;
    } else {
        outcome.result = BoardResult::ReadFailed;
    }
}

HidStatus BoardLink::ReadSerial(HidDevice& device, std::wstring& serial) {
    std::wstring answer;
    const HidStatus status = device.GetSerialNumber(answer);
    if (status != HidStatus::Ok) return status;  // `serial` keeps what it held
    // Leaves room for a terminator in a 32-character buffer: 40 characters are cut to 31.
    if (answer.size() > kSerialChars - 1) answer.resize(kSerialChars - 1);
    serial = std::move(answer);
    return status;
}

}  // namespace board
