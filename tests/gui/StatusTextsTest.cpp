// The README lists every status text the program can show, as it shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardLink.h"
#include "board/StatusTexts.h"
#include "file/FileStatus.h"
#include "frame/SheetExport.h"
#include "frame/StatusTexts.h"

namespace {

// Every text the status bar can show; "..." stands for what follows a text's colon, "N" for a
// count of boards.
std::vector<std::string> EveryStatusText() {
    std::vector<std::string> texts;
    // The cast loop needs the results to be numbered from 0 without gaps, with InternalError last;
    // one added after it would not be checked.
    for (int r = 0; r <= static_cast<int>(board::BoardResult::InternalError); ++r) {
        board::BoardOutcome outcome;
        outcome.result = static_cast<board::BoardResult>(r);
        outcome.boardsFound = 1;
        outcome.error = "...";
        // A result with no text of its own is left out, as an empty string has nothing to list.
        if (const std::string text = board::StatusText(outcome); !text.empty()) {
            texts.push_back(text);
        }
    }
    for (const char* text :
         {board::kDownloadFailedPartlyWritten, board::kDownloadFailedNotReadBack}) {
        texts.push_back(text);  // the other way each failed "Put" can end
    }
    std::string many = board::DevicesPresentText(2);
    // A count of 2 gives the text for several boards, and its digit becomes the README's "N". If
    // the text held no "2", find would return npos and replace would throw std::out_of_range.
    many.replace(many.find('2'), 1, "N");
    texts.push_back(many);
    texts.push_back(board::kWaitingForBoard);
    // The same numbering rule holds here, with CountUsageID as the last value.
    for (int r = 0; r <= static_cast<int>(file::LoadResult::CountUsageID); ++r) {
        texts.push_back(file::StatusText(static_cast<file::LoadResult>(r)));
    }
    for (const bool saved : {true, false}) texts.push_back(file::SaveStatusText(saved));
    texts.push_back(file::kSaveAbortedText);
    texts.push_back(file::kLoadAbortedText);
    for (const char* text : {frame::kFixedLayoutText, frame::kOwnKeysText, frame::kNotWrittenText,
                             frame::kNameRefusedText, frame::kNamesNotKeptText}) {
        texts.push_back(text);
    }
    for (const char* text : {frame::kBoardsPluggedInText, frame::kBoardPluggedNotReadText,
                             frame::kBoardsUnpluggedText}) {
        std::string named = text;
        // Only the first "%s" is filled, its 2 characters giving way to the README's placeholder;
        // a text without one throws here and fails the test.
        named.replace(named.find("%s"), 2, "SERIAL");
        texts.push_back(named);
    }
    for (const char* text : {frame::kUndoneText, frame::kRedoneText}) {
        std::string done = text;
        done.replace(done.find("%s"), 2, "...");
        texts.push_back(done);
    }
    // These outcomes are named one by one, so a new one has to be added here by hand.
    for (const frame::SheetOutcome outcome :
         {frame::SheetOutcome::Exported, frame::SheetOutcome::ExportFailed,
          frame::SheetOutcome::ExportAborted, frame::SheetOutcome::PreviewFailed}) {
        texts.push_back(frame::SheetStatusText(outcome));
    }
    return texts;
}

TEST(StatusTextsTest, TheReadmeListsEveryStatusText) {
#ifdef __WXMSW__
    GTEST_SKIP() << "the README is checked once, in the Linux build";
#endif
    std::ifstream file(ENCODERBOARD_README);
    // Stops at an unreadable README, which would otherwise report each text as missing.
    ASSERT_TRUE(file) << ENCODERBOARD_README;
    std::ostringstream readme;
    readme << file.rdbuf();
    for (const std::string& text : EveryStatusText()) {
        // The quotes are part of the search, so a text must stand in the README whole, leading
        // space included, and not just as a piece of a longer one. EXPECT lets one run name every
        // missing text.
        EXPECT_NE(readme.str().find('"' + text + '"'), std::string::npos) << '"' << text << '"';
    }
}

}  // namespace
