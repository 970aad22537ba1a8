// Feature reports at the length the system moves them with: the descriptor's, never below report
// ID + 48 bytes, or the buffer's own when the descriptor's is not known.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "board/HidPlatform.h"
#include "board/ReportLength.h"

namespace board {
namespace {

TEST(ReportLengthTest, TheDescriptorDecidesButNeverBelowReportIdAnd48Bytes) {
    struct Case {
        size_t descriptor, buffer, expected;
    } const cases[] = {
        // descriptor  buffer  on the wire
        {0, 50, 50},   // not known: the buffer as it is
        {0, 10, 10},   //
        {49, 50, 49},  // a board whose reports carry 48 bytes
        {50, 50, 50},  // ... 49 bytes
        {65, 50, 65},  // a longer report than our buffer
        {9, 50, 49},   // a descriptor shorter than our reports can't shorten them
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportLengthOnWire(c.descriptor, c.buffer), c.expected)
            << c.descriptor << " " << c.buffer;
    }
}

std::array<uint8_t, kFeatureReportSize> NumberedReport() {
    std::array<uint8_t, kFeatureReportSize> report{};
    for (size_t i = 0; i < report.size(); ++i) report[i] = static_cast<uint8_t>(i + 1);
    return report;
}

TEST(ReportLengthTest, SendingCutsOrPadsToTheWireLength) {
    const auto report = NumberedReport();
    for (const size_t length : {size_t{49}, size_t{50}, size_t{65}}) {
        SCOPED_TRACE(length);
        WireReport wire(length);
        const std::span<const uint8_t> sent = wire.ToSend(report);
        ASSERT_EQ(sent.size(), length);
        for (size_t i = 0; i < length; ++i) {
            EXPECT_EQ(sent[i], i < report.size() ? report[i] : 0) << i;
        }
    }
}

TEST(ReportLengthTest, ReceivingKeepsTheReportIdAndCopiesWhatFits) {
    struct Case {
        size_t wire, received, copied;
    } const cases[] = {
        // wire  received  copied into our 50 bytes
        {49, 49, 49},
        {50, 50, 50},
        {65, 65, 50},
        {50, 20, 20},  // a short answer stays short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire);
        std::array<uint8_t, kFeatureReportSize> report{};
        report[0] = 3;
        WireReport wire(c.wire);
        const std::span<uint8_t> buffer = wire.ToReceive(report);
        ASSERT_EQ(buffer.size(), c.wire);
        EXPECT_EQ(buffer[0], 3);
        for (size_t i = 1; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(100 + i);

        EXPECT_EQ(wire.CopyReceived(c.received, report), c.copied);
        EXPECT_EQ(report[0], 3);
        for (size_t i = 1; i < report.size(); ++i) {
            EXPECT_EQ(report[i], i < c.copied ? 100 + i : 0) << i;
        }
    }
}

}  // namespace
}  // namespace board
