// What counts as kept: the caption's "*" compares against the configuration the user last read,
// wrote, saved or loaded, and a read the user did not ask for never hides work that was lost.
#include <gtest/gtest.h>

#include "model/ChangeTracker.h"

namespace model {
namespace {

using Source = ChangeTracker::Source;

ConfigImage With(uint8_t length) {
    ConfigImage image{};
    image.Configuration[kLengthByte] = length;
    return image;
}

const Source kBoard{Source::Kind::Read, "SIM-1", "10:00:00"};

TEST(ChangeTrackerTest, AWriteKeepsTheImageWrittenNotTheOneShownNow) {
    ChangeTracker changes;
    changes.Start(With(1));
    changes.Edited(With(2), "length");
    changes.Edited(With(3), "length");  // made while the write of 2 was at the board
    changes.Kept(With(2), {Source::Kind::Written, "SIM-1", "10:00:01"});

    EXPECT_TRUE(changes.Unsaved(With(3)));
    EXPECT_TRUE(changes.EditedSinceSource(With(3)));
    EXPECT_FALSE(changes.Unsaved(With(2)));
    EXPECT_EQ(changes.Origin().kind, Source::Kind::Written);
}

TEST(ChangeTrackerTest, AReadTheUserDidNotAskForKeepsUnkeptWorkUnsaved) {
    ChangeTracker changes;
    changes.Start(With(1));
    changes.Edited(With(2), "length");
    // The poll reads the replugged board, which holds what was kept.
    changes.Replaced(With(2), With(1), "read", kBoard, false);
    EXPECT_TRUE(changes.Unsaved(With(1))) << "the edit was replaced, never kept";
    EXPECT_FALSE(changes.EditedSinceSource(With(1)));

    // Undo brings the edit back; it is still unsaved. A Get of the user's keeps what it reads.
    const auto back = changes.Undo();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image, With(2));
    changes.Replaced(With(2), With(1), "read", kBoard, true);
    EXPECT_FALSE(changes.Unsaved(With(1)));
}

TEST(ChangeTrackerTest, AConfigurationJustReadFromABoardIsOnThatBoard) {
    ChangeTracker changes;
    changes.Start(With(1));
    // The poll reads another board plugged in: what it shows is on that board.
    changes.Replaced(With(1), With(5), "read", kBoard, false);
    EXPECT_FALSE(changes.Unsaved(With(5)));
    EXPECT_TRUE(changes.Unsaved(With(6))) << "an edit exists nowhere else";
    EXPECT_FALSE(changes.Unsaved(With(1))) << "what the user last kept";
}

}  // namespace
}  // namespace model
