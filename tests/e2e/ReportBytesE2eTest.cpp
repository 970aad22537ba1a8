// Boards whose feature reports carry 48 or 49 data bytes after the report ID, through the real
// hidapi platform and the board logic. Windows (and Wine) move a feature report at the length
// the board's descriptor declares, whatever the buffer's: there the platform sizes its buffer
// from the board's capabilities. Linux's hidraw moves the buffer as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "board/BoardLink.h"
#include "board/HidapiPlatform.h"
#include "board/OsHid.h"
#include "board/StatusTexts.h"
#include "tests/e2e/support/TestBoardsOnly.h"
#include "tests/e2e/support/VirtualBoardProcess.h"
#include "tests/support/ReportBytes.h"

namespace {

using e2e::VirtualBoardProcess;
using model::PatternImage;
using testsupport::ReportBytes;
using testsupport::SameBytes;

struct Descriptor {
    unsigned dataBytes;  // declared after the report ID
    const char* serial;  // also in tests/e2e/boards-under-wine.txt, with the options below
    unsigned pattern;
};

const Descriptor kDescriptors[] = {
    {48, "E2E-BYTES-48", 21},
    {49, "E2E-BYTES-49", 22},
};

// Names the case in the test's listing (gtest would show the struct's raw bytes).
void PrintTo(const Descriptor& descriptor, std::ostream* out) {
    *out << descriptor.dataBytes << " data bytes";
}

// What reaches the board of the program's 50-byte buffer.
size_t LengthOnWire(const Descriptor& descriptor) {
#ifdef _WIN32
    return 1 + descriptor.dataBytes;
#else
    static_cast<void>(descriptor);
    return board::kFeatureReportSize;
#endif
}

class ReportBytesE2e : public ::testing::TestWithParam<Descriptor> {
  protected:
    void SetUp() override {
        if (!e2e::UhidAvailable()) GTEST_SKIP() << "needs /dev/uhid: tests/e2e/run.sh runs it";
        board_ = std::make_unique<VirtualBoardProcess>(
            scratch_, GetParam().serial,
            std::vector<std::string>{"--pattern", std::to_string(GetParam().pattern),
                                     "--report-bytes", std::to_string(GetParam().dataBytes)});
    }

    testsupport::TempFolder scratch_;
    std::unique_ptr<VirtualBoardProcess> board_;
};

// Under Wine the boards stay plugged in from one test to the next: each test compares with what
// the board holds when it starts, not with the pattern it was started with.
TEST_P(ReportBytesE2e, TheHidPlatformMovesEachReportWhole) {
    const Descriptor& descriptor = GetParam();
    board::HidStatus status = board::HidStatus::Failed;
    const auto device = board::MakeHidapiPlatform()->Open(board_->Node(), status);
    ASSERT_TRUE(device) << board_->Node();
#ifdef _WIN32
    EXPECT_EQ(board::FeatureReportLengthOf(board_->Node()), 1 + descriptor.dataBytes)
        << "the report length that Windows tells from the board's descriptor";
#endif
    const model::ConfigImage held = board_->Status().image;
    for (uint8_t id = 1; id <= 5; ++id) {
        SCOPED_TRACE(int(id));
        std::vector<uint8_t> answer(board::kFeatureReportSize, 0);
        answer[0] = id;
        size_t received = 0;
        ASSERT_EQ(device->GetFeatureReport(answer, received), board::HidStatus::Ok);
        EXPECT_EQ(received, 1 + descriptor.dataBytes);
        EXPECT_EQ(answer[0], id);
        EXPECT_TRUE(SameBytes(std::span(answer).subspan(1, 48), ReportBytes(held, id)));

        std::vector<uint8_t> sent(board::kFeatureReportSize, 0);  // byte 49 stays 0
        sent[0] = id;
        for (size_t i = 1; i <= 48; ++i) sent[i] = static_cast<uint8_t>(id * 50 + i);
        ASSERT_EQ(device->SendFeatureReport(sent), board::HidStatus::Ok);
        const virtual_board::BoardStatus after = board_->Status();
        const std::vector<uint8_t>& arrived = after.log.lastSet[id - 1];
        EXPECT_EQ(arrived.size(), LengthOnWire(descriptor));
        EXPECT_TRUE(SameBytes(arrived, std::span(sent).first(arrived.size())));
        EXPECT_TRUE(SameBytes(ReportBytes(after.image, id), std::span(sent).subspan(1, 48)));
    }
}

TEST_P(ReportBytesE2e, TheBoardLogicReadsAndWritesTheWholeImage) {
    board::BoardLink link(e2e::TestBoardsOnly(board::MakeHidapiPlatform()));
    ASSERT_TRUE(link.ListBoards().boardPresent);
    model::ConfigImage image{};
    std::fill_n(reinterpret_cast<uint8_t*>(&image), sizeof image, 0xEE);

    board::BoardOutcome read = link.Read();
    EXPECT_EQ(read.Status(), board::kUploadComplete);
    board::ApplyToImage(read, image);
    EXPECT_EQ(image, board_->Status().image);

    const model::ConfigImage written = PatternImage(GetParam().pattern + 100);
    EXPECT_EQ(link.Write(written).Status(), board::kDownloadComplete);
    EXPECT_EQ(board_->Status().image, written);

    read = link.Read();
    EXPECT_EQ(read.Status(), board::kUploadComplete);
    board::ApplyToImage(read, image);
    EXPECT_EQ(image, written);
}

INSTANTIATE_TEST_SUITE_P(BothDescriptors, ReportBytesE2e, ::testing::ValuesIn(kDescriptors),
                         [](const ::testing::TestParamInfo<Descriptor>& info) {
                             return "DataBytes" + std::to_string(info.param.dataBytes);
                         });

}  // namespace
