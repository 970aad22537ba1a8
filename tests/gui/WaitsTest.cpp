// The bounded wait: it asks until the awaited thing happens, and a timeout names what it awaited.
#include <chrono>

#include "tests/support/Waits.h"

using testsupport::WaitFor;

TEST(WaitForTest, SucceedsOnceTheAwaitedThingHappens) {
    int asked = 0;
    const ::testing::AssertionResult result =
        WaitFor("the third question", [&] { return ++asked == 3; });
    EXPECT_TRUE(result);
    EXPECT_EQ(asked, 3);
}

TEST(WaitForTest, ATimeoutNamesWhatWasAwaitedAndTheLimit) {
    int asked = 0;
    const ::testing::AssertionResult result = WaitFor(
        "a thing that never happens", [&] { return ++asked < 0; }, std::chrono::milliseconds(30));
    EXPECT_FALSE(result);
    EXPECT_STREQ(result.message(), "timed out after 30 ms waiting for a thing that never happens");
    EXPECT_GT(asked, 1) << "it asked again while it waited";
}
