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
    // The last usage page item read wins, so for a descriptor that names several pages this holds
    // only the final one.
    unsigned usagePage = 0;
    int inputItems = 0;
    int outputItems = 0;
};

// Walks the items from front to back. Usage page, report size, report count and report ID are
// remembered until an item replaces them, so a feature item counts with whatever values stand at
// that point, even if they were set for an earlier report. Items with other tags are stepped over
// by their size.
DeclaredReports ReadDescriptor(const std::vector<uint8_t>& descriptor) {
    DeclaredReports declared;
    unsigned reportId = 0, reportSize = 0, reportCount = 0;
    for (size_t i = 0; i < descriptor.size();) {
        const uint8_t prefix = descriptor[i];
        // The low two bits of the prefix give the data length, where 3 means four bytes: 0x75 has
        // one data byte, 0x06 has two.
        const size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
        unsigned value = 0;
        // Data bytes come least significant first: 06 00 FF gives 0x00 | 0xFF << 8 = 0xFF00.
        for (size_t b = 0; b < size; ++b) value |= unsigned(descriptor[i + 1 + b]) << (8 * b);
        // Masking off the length bits leaves tag and type, so an item matches its case however
        // many data bytes it carries: 0x75 and 0x76 both arrive at 0x74.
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
                // Adds rather than assigns, so a report split over several feature items still
                // gets its full length. Size 8 and count 49 add 392 bits.
                declared.featureBits[reportId] += reportSize * reportCount;
                break;
        }
        // One prefix byte plus its data. An item without data still moves on by one, so the loop
        // ends.
        i += 1 + size;
    }
    return declared;
}

// A board declares 48 or 49 data bytes after each report ID; both must behave alike.
constexpr uint8_t kDataBytes[] = {48, 49};

TEST(VirtualBoardDescriptor, DeclaresFiveVendorFeatureReportsOfItsLengthAndNoKeyboard) {
    for (const uint8_t dataBytes : kDataBytes) {
        SCOPED_TRACE(int(dataBytes));
        const DeclaredReports declared = ReadDescriptor(BoardReportDescriptor(dataBytes));
        EXPECT_GE(declared.usagePage, 0xFF00u) << "the board must be vendor defined";
        EXPECT_EQ(declared.inputItems, 0) << "the board must never type";
        EXPECT_EQ(declared.outputItems, 0);
        // The report ID byte is not part of the declared bits: 48 data bytes make 384 bits, 49
        // make 392.
        const unsigned bits = dataBytes * 8u;
        const std::map<int, unsigned> expected = {
            {1, bits}, {2, bits}, {3, bits}, {4, bits}, {5, bits}};
        // Comparing whole maps also catches a missing report or an extra one, not only a wrong
        // length.
        EXPECT_EQ(declared.featureBits, expected);
    }
    EXPECT_EQ(BoardReportDescriptor(), BoardReportDescriptor(49)) << "49 is the default";
}

// Five reports of 48 image bytes carry the whole image of 240: 48 configuration, 96 modifier and
// 96 usage bytes.
constexpr uint8_t kReportIds[] = {1, 2, 3, 4, 5};

TEST(VirtualBoardReports, GetAnswersTheDeclaredLengthWithTheReportsImageBytes) {
    const model::ConfigImage image = PatternImage(1);
    for (const uint8_t dataBytes : kDataBytes) {
        VirtualBoard board(image, {}, dataBytes);
        for (const uint8_t reportId : kReportIds) {
            SCOPED_TRACE(testing::Message()
                         << int(dataBytes) << " data bytes, report " << int(reportId));
            std::vector<uint8_t> report;
            ASSERT_EQ(board.Get(reportId, report), Reply::Answer);
            ASSERT_EQ(report.size(), 1u + dataBytes);
            EXPECT_EQ(report[0], reportId);
            // The image bytes start after the report ID, so they sit at indexes 1 to 48 on both
            // kinds of board.
            EXPECT_TRUE(SameBytes(std::span(report).subspan(1, 48), ReportBytes(image, reportId)));
            if (dataBytes == 49) {
                EXPECT_EQ(report[49], 0) << "the spare byte";
            }
        }
    }
}

// A board takes a report at least as long as it declares; what follows its 48 image bytes
// carries nothing (Linux sends the program's 50-byte buffer whole to a 48-byte board).
TEST(VirtualBoardReports, SetOfAWholeReportReplacesOnlyItsRange) {
    const struct {
        uint8_t dataBytes;
        size_t length;  // report ID included
    } cases[] = {{48, 49}, {48, 50}, {49, 50}, {49, 51}};
    for (const auto& c : cases) {
        for (const uint8_t reportId : kReportIds) {
            SCOPED_TRACE(testing::Message() << int(c.dataBytes) << " data bytes, " << c.length
                                            << " sent, report " << int(reportId));
            // A new board for each report, so that bytes set by an earlier round cannot hide a
            // write outside the range.
            VirtualBoard board(PatternImage(1), {}, c.dataBytes);
            std::vector<uint8_t> data(c.length, 0xA5);
            data[0] = reportId;
            // At length 49 the last index is 48, which is still the final image byte; only at 50
            // and 51 does this marker fall past the image.
            data.back() = 0x5A;  // beyond the image bytes: ignored
            ASSERT_EQ(board.Set(reportId, data), Reply::Answer);

            model::ConfigImage expected = PatternImage(1);
            // ReportBytes gives a view into the image, so filling it changes `expected` in place
            // and leaves the other four reports' bytes as the pattern has them.
            std::ranges::fill(ReportBytes(expected, reportId), 0xA5);
            if (c.length == 49) ReportBytes(expected, reportId).back() = 0x5A;
            EXPECT_EQ(board.image(), expected);
            // The log keeps the data as it was sent, with the report ID and the bytes the image
            // ignores.
            EXPECT_EQ(board.log().lastSet[reportId - 1], data);
        }
    }
}

TEST(VirtualBoardReports, RefusesWhatNoBoardWouldTake) {
    struct Case {
        const char* what;
        uint8_t dataBytes;
        uint8_t reportId;
        std::vector<uint8_t> data;
    };
    // Report 2 with `length` bytes, report ID included.
    auto report2 = [](size_t length) {
        std::vector<uint8_t> data(length, 0xC3);
        // Length 0 has no first byte to write the ID into.
        if (!data.empty()) data[0] = 2;
        return data;
    };
    // Long enough for a 49-byte board, so the mismatch between ID 3 in the data and report 2 in
    // the call is the only reason to refuse it.
    std::vector<uint8_t> wrongId(50, 0);
    wrongId[0] = 3;
    const Case cases[] = {
        {"48 bytes after the ID to a 49-byte board", 49, 2, report2(49)},
        {"47 bytes after the ID to a 48-byte board", 48, 2, report2(48)},
        {"the report ID alone", 48, 2, report2(1)},
        {"nothing at all", 49, 2, report2(0)},
        {"another ID in the data", 49, 2, wrongId},
        {"report 0", 49, 0, std::vector<uint8_t>(50, 0)},
        {"report 6", 48, 6, std::vector<uint8_t>(50, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualBoard board(PatternImage(1), {}, c.dataBytes);
        EXPECT_EQ(board.Set(c.reportId, c.data), Reply::Fail);
        // A refused write must not be applied in part.
        EXPECT_EQ(board.image(), PatternImage(1));
    }
    VirtualBoard board(PatternImage(1), {});
    std::vector<uint8_t> report;
    EXPECT_EQ(board.Get(6, report), Reply::Fail);
}

TEST(VirtualBoard, ABoardThatKeepsItsOwnBytesTakesAllButThemFromASet) {
    Faults faults;
    faults.keepOwnBytes = true;
    VirtualBoard board(PatternImage(1), faults);
    std::vector<uint8_t> data(50, 0x11);
    data[0] = 1;  // report 1: configuration bytes 0 to 47
    ASSERT_EQ(board.Set(1, data), Reply::Answer);
    for (int byte = 0; byte < model::kConfigurationBytes; ++byte) {
        // Both ends of the board's own range are included.
        const bool own = byte >= model::kBoardsOwnFirstByte && byte <= model::kBoardsOwnLastByte;
        EXPECT_EQ(board.image().Configuration[byte],
                  own ? PatternImage(1).Configuration[byte] : 0x11)
            << byte;
    }
}

TEST(VirtualBoardFaults, HitOnlyTheirReportAndDirectionAndAreCounted) {
    // Faults are indexed by report ID less one, like the counts in the log. `noAnswer` has no
    // direction: it silences both Get and Set of its report.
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
        // The ID in the data must match the report being set, or the board would refuse the write
        // for that reason and not for the fault under test.
        data[0] = id;
        EXPECT_EQ(board.Get(id, report), expectedGet[id - 1]);
        EXPECT_EQ(board.Set(id, data), expectedSet[id - 1]);
        // Counted once even when the reply was Fail or NoAnswer.
        EXPECT_EQ(board.log().getCount[id - 1], 1u);
        EXPECT_EQ(board.log().setCount[id - 1], 1u);
    }
    // Failed and unanswered writes leave the board's bytes alone.
    EXPECT_EQ(board.image().Modifier[0], PatternImage(1).Modifier[0]);
    // The first byte of report 5, the second half of the usage section; Modifier[0] above stands
    // for report 2 in the same way.
    EXPECT_EQ(board.image().UsageID[48], PatternImage(1).UsageID[48]);
    // Report 1 has no fault, so its write arrives, which shows that the unchanged bytes above are
    // due to the faults.
    EXPECT_EQ(board.image().Configuration[0], 0x11);
}

}  // namespace
}  // namespace virtual_board
