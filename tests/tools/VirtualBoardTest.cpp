// The virtual board without a kernel: its descriptor, its report map and its faults.
#include "tools/virtual-board/VirtualBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/ReportBytes.h"
#include "tools/virtual-board/ReportDescriptor.h"

namespace virtual_board {
namespace {

using model::PatternImage;
using testsupport::ReportBytes;
using testsupport::SameBytes;

// What a HID report descriptor declares, read item by item (short items only).
struct DeclaredReports {
    std::map<int, unsigned> featureBits;  // report ID -> data bits of its feature report
    unsigned usagePage = 0;
    int inputItems = 0;
    int outputItems = 0;
};

DeclaredReports ReadDescriptor(const std::vector<uint8_t>& descriptor) {
    DeclaredReports declared;
    unsigned reportId = 0, reportSize = 0, reportCount = 0;
    for (size_t i = 0; i < descriptor.size();) {
        const uint8_t prefix = descriptor[i];
        const size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        unsigned value = 0;
        for (size_t b = 0; b < size; ++b) value |= unsigned(descriptor[i + 1 + b]) << (8 * b);
        switch (prefix & 0xFC) {
            case 0x04:
                declared.usagePage = value;
                break;
            case 0x74:
                reportSize = value;
                break;
            case 0x94:
                reportCount = value;
                break;
            case 0x84:
                reportId = value;
                break;
            case 0x80:
                ++declared.inputItems;
                break;
            case 0x90:
                ++declared.outputItems;
                break;
            case 0xB0:
                declared.featureBits[reportId] += reportSize * reportCount;
                break;
        }
        i += 1 + size;
    }
    return declared;
}

TEST(VirtualBoardDescriptor, DeclaresFiveVendorFeatureReportsAndNoKeyboard) {
    const DeclaredReports declared = ReadDescriptor(BoardReportDescriptor());
    EXPECT_GE(declared.usagePage, 0xFF00u) << "the board must be vendor defined";
    EXPECT_EQ(declared.inputItems, 0) << "the board must never type";
    EXPECT_EQ(declared.outputItems, 0);
    const std::map<int, unsigned> expected = {
        {1, 49 * 8}, {2, 49 * 8}, {3, 49 * 8}, {4, 49 * 8}, {5, 49 * 8}};
    EXPECT_EQ(declared.featureBits, expected);
}

constexpr uint8_t kReportIds[] = {1, 2, 3, 4, 5};

TEST(VirtualBoardReports, GetAnswersTheReportsImageBytesAndASpareZero) {
    const model::ConfigImage image = PatternImage(1);
    VirtualBoard board(image, {});
    for (const uint8_t reportId : kReportIds) {
        SCOPED_TRACE(int(reportId));
        std::vector<uint8_t> report;
        ASSERT_EQ(board.Get(reportId, report), Reply::Answer);
        ASSERT_EQ(report.size(), 50u);
        EXPECT_EQ(report[0], reportId);
        EXPECT_TRUE(SameBytes(std::span(report).subspan(1, 48), ReportBytes(image, reportId)));
        EXPECT_EQ(report[49], 0);
    }
}

TEST(VirtualBoardReports, SetOfAWholeReportReplacesOnlyItsRange) {
    for (const uint8_t reportId : kReportIds) {
        SCOPED_TRACE(int(reportId));
        VirtualBoard board(PatternImage(1), {});
        std::vector<uint8_t> data(50, 0xA5);
        data[0] = reportId;
        ASSERT_EQ(board.Set(reportId, data), Reply::Answer);

        model::ConfigImage expected = PatternImage(1);
        std::ranges::fill(ReportBytes(expected, reportId), 0xA5);
        EXPECT_EQ(board.image(), expected);
        EXPECT_EQ(board.log().lastSet[reportId - 1], data);
    }
}

TEST(VirtualBoardReports, RefusesWhatNoBoardWouldTake) {
    struct Case {
        const char* what;
        uint8_t reportId;
        std::vector<uint8_t> data;
    };
    std::vector<uint8_t> shortReport(49, 0), longReport(51, 0), wrongId(50, 0);
    shortReport[0] = longReport[0] = 2;
    wrongId[0] = 3;
    const Case cases[] = {
        {"48 bytes after the ID", 2, shortReport},    {"50 bytes after the ID", 2, longReport},
        {"another ID in the data", 2, wrongId},       {"report 0", 0, std::vector<uint8_t>(50, 0)},
        {"report 6", 6, std::vector<uint8_t>(50, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualBoard board(PatternImage(1), {});
        EXPECT_EQ(board.Set(c.reportId, c.data), Reply::Fail);
        EXPECT_EQ(board.image(), PatternImage(1));
    }
    VirtualBoard board(PatternImage(1), {});
    std::vector<uint8_t> report;
    EXPECT_EQ(board.Get(6, report), Reply::Fail);
}

TEST(VirtualBoardFaults, HitOnlyTheirReportAndDirectionAndAreCounted) {
    Faults faults;
    faults.failGet[2] = true;   // report 3
    faults.failSet[1] = true;   // report 2
    faults.noAnswer[4] = true;  // report 5
    VirtualBoard board(PatternImage(1), faults);
    std::vector<uint8_t> report;
    std::vector<uint8_t> data(50, 0x11);

    const Reply expectedGet[] = {Reply::Answer, Reply::Answer, Reply::Fail, Reply::Answer,
                                 Reply::NoAnswer};
    const Reply expectedSet[] = {Reply::Answer, Reply::Fail, Reply::Answer, Reply::Answer,
                                 Reply::NoAnswer};
    for (uint8_t id = 1; id <= 5; ++id) {
        SCOPED_TRACE(int(id));
        data[0] = id;
        EXPECT_EQ(board.Get(id, report), expectedGet[id - 1]);
        EXPECT_EQ(board.Set(id, data), expectedSet[id - 1]);
        EXPECT_EQ(board.log().getCount[id - 1], 1u);
        EXPECT_EQ(board.log().setCount[id - 1], 1u);
    }
    // Failed and unanswered writes leave the board's bytes alone.
    EXPECT_EQ(board.image().Modifier[0], PatternImage(1).Modifier[0]);
    EXPECT_EQ(board.image().UsageID[48], PatternImage(1).UsageID[48]);
    EXPECT_EQ(board.image().Configuration[0], 0x11);
}

}  // namespace
}  // namespace virtual_board
