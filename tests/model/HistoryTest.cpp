// Undo and redo of the configuration, step by step.
#include "model/History.h"

#include <gtest/gtest.h>

namespace model {
namespace {

// Images differ only in the length byte, so comparing two of them compares their lengths.
ConfigImage With(uint8_t length) {
    ConfigImage image = PatternImage(1);
    image.Configuration[kLengthByte] = length;
    return image;
}

TEST(History, UndoAndRedoWalkTheStepsAndANewChangeDropsTheRedo) {
    History history;
    EXPECT_FALSE(history.Undo());
    EXPECT_FALSE(history.Redo());
    history.Record(With(1), With(2), "one");
    history.Record(With(2), With(3), "two");
    EXPECT_EQ(history.UndoName(), "two");

    auto undone = history.Undo();
    ASSERT_TRUE(undone);
    // Undo gives the image from before the step, Redo the one from after it; both carry the step's
    // name.
    EXPECT_EQ(undone->image, With(2));
    EXPECT_EQ(undone->what, "two");
    EXPECT_EQ(history.Undo()->image, With(1));
    EXPECT_FALSE(history.CanUndo());
    // Both steps are undone now, so the next redo is the older one, from 1 to 2.
    EXPECT_EQ(history.RedoName(), "one");

    auto redone = history.Redo();
    ASSERT_TRUE(redone);
    EXPECT_EQ(redone->image, With(2));
    EXPECT_EQ(redone->what, "one");
    EXPECT_EQ(history.RedoName(), "two");

    history.Record(With(2), With(9), "three");
    EXPECT_FALSE(history.CanRedo()) << "a new change drops what could have been redone";
    EXPECT_EQ(history.Undo()->image, With(2));
}

TEST(History, AChangeThatChangedNothingIsNoStep) {
    History history;
    history.Record(With(1), With(1), "nothing");
    EXPECT_FALSE(history.CanUndo());
    history.Record(With(1), With(2), "one");
    history.Undo();
    history.Record(With(1), With(1), "nothing");
    EXPECT_TRUE(history.CanRedo()) << "no step, so the redo stays";
}

TEST(History, TypingInOneFieldIsOneStep) {
    History history;
    // The fourth argument joins changes: successive records with the same one become a single
    // step, which keeps the first image before and the last image after, here 10 and 150.
    history.Record(With(10), With(1), "Length", "length");
    history.Record(With(1), With(15), "Length", "length");
    history.Record(With(15), With(150), "Length", "length");
    EXPECT_EQ(history.UndoSteps(), 1u);
    EXPECT_EQ(history.Undo()->image, With(10));
    EXPECT_EQ(history.Redo()->image, With(150));

    // After an undo, another field or an explicit end, typing starts a new step.
    history.Record(With(150), With(15), "Length", "length");
    EXPECT_EQ(history.UndoSteps(), 2u);
    // Without this call the change from 15 to 1 would join the step from 150 to 15, and the count
    // would stay at 2.
    history.EndMerge();
    history.Record(With(15), With(1), "Length", "length");
    EXPECT_EQ(history.UndoSteps(), 3u);
    history.Record(With(1), With(2), "Pause", "pause");
    EXPECT_EQ(history.UndoSteps(), 4u);

    // Typing back to where the step began leaves nothing of it.
    history.Record(With(2), With(1), "Pause", "pause");
    // The Pause step began at 1 and is at 1 again, so it is removed and the count drops from 4 to
    // 3.
    EXPECT_EQ(history.UndoSteps(), 3u);
}

TEST(History, KeepsTheNewestStepsUpToItsCapacity) {
    History history;
    for (size_t n = 0; n < History::kCapacity + 5; ++n) {
        ConfigImage before = PatternImage(0), after = PatternImage(0);
        before.UsageID[0] = static_cast<uint8_t>(n);
        // The number is spread over two bytes so that the images stay distinct beyond 255 steps.
        before.UsageID[1] = static_cast<uint8_t>(n >> 8);
        after = before;
        // Before and after must differ, since a record of two equal images adds no step.
        after.UsageID[2] = 1;
        history.Record(before, after, std::to_string(n));
    }
    EXPECT_EQ(history.UndoSteps(), History::kCapacity);
    std::string oldest;
    while (auto undone = history.Undo()) oldest = undone->what;
    // Steps are named from 0 and five more than the capacity were recorded, so 0 to 4 have dropped
    // out. The loop ends when Undo has nothing left, with the name of the oldest step still kept.
    EXPECT_EQ(oldest, "5");
}

}  // namespace
}  // namespace model
