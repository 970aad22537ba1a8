#include "tests/support/LimitFiles.h"

#include <algorithm>
#include <stdexcept>

#include "file/LoadLimits.h"
#include "tests/support/XmlText.h"

namespace testsupport {
namespace {

using file::kLargestFile;
using file::kLongestRun;
using file::kMostMarkup;

// A whole configuration with `padding` before c0, where the loader skips it.
std::string Padded(const std::string& padding) {
    return Document(Configuration(padding + Values('c', 48)) + Modifier() + UsageID());
}

size_t MarkupIn(const std::string& text) {
    return static_cast<size_t>(std::ranges::count(text, '<'));
}

// `bytes` of text that wx's parser takes in one piece per byte: `other`, a line break, ...
std::string Pieces(size_t bytes, char other = ' ') {
    std::string text;
    for (size_t i = 0; i < bytes; ++i) text += i % 2 ? '\n' : other;
    return text;
}

// Comments of `bytes` in all (none, or at least 7), none with a run longer than kLongestRun.
std::string Comments(size_t bytes) {
    constexpr size_t kEmptyComment = 7;  // <!---->
    if (bytes != 0 && bytes < kEmptyComment) throw std::logic_error("no comment is that short");
    std::string comments;
    while (bytes > 0) {
        const size_t size =
            bytes <= kLongestRun + 1 ? bytes : std::min(kLongestRun + 1, bytes - kEmptyComment);
        comments += "<!--" + std::string(size - kEmptyComment, ' ') + "-->";
        bytes -= size;
    }
    return comments;
}

// Room for padding in a file of the largest size, less what evening it out may need.
constexpr size_t kCommentReserve = 7;
constexpr size_t kCommentMarkupReserve = 3;
size_t RoomForPadding() {
    return kLargestFile - Padded("").size() - kCommentReserve;
}
size_t MarkupForPadding() {
    return kMostMarkup - MarkupIn(Padded("")) - kCommentMarkupReserve;
}

// A file of `bytes` with `padding` and as many comments after it as that takes.
std::string PaddedToSize(const std::string& padding, size_t bytes) {
    return Padded(padding + Comments(bytes - Padded(padding).size()));
}

// As many copies of `unit` as the limits let in, evened out to the largest size with comments.
std::string FilledWith(const std::string& unit) {
    const size_t copies =
        std::min(RoomForPadding() / unit.size(), MarkupForPadding() / MarkupIn(unit));
    std::string padding;
    for (size_t i = 0; i < copies; ++i) padding += unit;
    return PaddedToSize(padding, kLargestFile);
}

// `bytes` of text made of character references and characters.
std::string References(size_t bytes) {
    std::string text;
    while (text.size() + 6 <= bytes) text += "a&amp;";
    return text + std::string(bytes - text.size(), ' ');
}

// An element whose run after '<' is `run` bytes: name, attributes and blanks, "/>".
std::string ElementWithAttributes(const std::string& name, size_t run, const char* end) {
    std::string tag = "<" + name;
    const size_t room = run + 1 - std::char_traits<char>::length(end);
    for (int i = 0;; ++i) {
        const std::string attribute = " a" + std::to_string(i) + "=''";
        if (tag.size() + attribute.size() > room) break;
        tag += attribute;
    }
    return tag + std::string(room - tag.size(), ' ') + end;
}

// `depth` elements one inside the other, with text after every tag.
std::string Nested(size_t depth, size_t textPerTag) {
    std::string text;
    for (size_t level = 0; level < depth; ++level) text += "<x>" + Pieces(textPerTag);
    for (size_t level = 0; level < depth; ++level) text += "</x>" + Pieces(textPerTag);
    return text;
}

// The deepest nesting the limits let in, the rest of the room spread over the levels as text.
std::string DeepestFile() {
    constexpr size_t kTags = 7;  // <x></x>
    const size_t depth = std::min(MarkupForPadding() / 2, RoomForPadding() / kTags);
    return FilledWith(Nested(depth, (RoomForPadding() / depth - kTags) / 2));
}

// A CDATA section whose run is `run` bytes, split into pieces and holding a '<' at its middle,
// which does not end the run: wx grows the section as one node.
std::string CdataWithMarkup(size_t run) {
    std::string inside = Pieces(run - 11, 'a');
    inside[inside.size() / 2] = '<';
    return "<![CDATA[" + inside + "]]>";
}

// Parts of one long comment, or text between processing instructions: every '<' inside
// begins a new run, and wx takes the comment whole and does not join the text, so these fill
// the largest file cheaply however long they are.
std::string OneLongComment() {
    std::string inside;
    while (inside.size() + kLongestRun + 3 < RoomForPadding())
        inside += Pieces(kLongestRun - 4) + "<";
    return PaddedToSize("<!--" + inside + "-->", kLargestFile);
}

}  // namespace

std::string FileOfSize(size_t bytes) {
    return PaddedToSize("", bytes);
}

std::string FileWithMarkup(size_t markup) {
    // Each '<' in a CDATA section costs one byte, and a section may be as long as a run: a file
    // of the largest size holds enough.
    constexpr size_t kMostPerSection = kLongestRun - 11;  // ![CDATA[ ... ]]>
    size_t more = markup - MarkupIn(Padded(""));
    std::string sections;
    while (more > 0) {
        const size_t inside = std::min(kMostPerSection, more - 1);
        sections += "<![CDATA[" + std::string(inside, '<') + "]]>";
        more -= inside + 1;
    }
    return Padded(sections);
}

std::string FileWithValueRun(size_t run) {
    // The run: "c0>", the blanks, "0".
    const std::string value = Element("c0", Pieces(run - 4) + "0");
    return Document(Configuration(value + Values('c', 48, 1)) + Modifier() + UsageID());
}

std::string FileWithAttributeRun(size_t run) {
    return Document(ElementWithAttributes("Configuration", run, ">") + Values('c', 48) +
                    "</Configuration>" + Modifier() + UsageID());
}

std::string FileWithCommentRun(size_t run) {
    return Padded("<!--" + Pieces(run - 6) + "-->");
}

std::string FileWithCdataRun(size_t run) {
    return Padded(CdataWithMarkup(run));
}

std::vector<HeavyFile> OneRunFiles() {
    const auto oneRun = [](const std::string& open, const std::string& close, bool withMarkup) {
        std::string inside = Pieces(RoomForPadding() - open.size() - close.size(), 'a');
        if (withMarkup) {
            for (size_t at = kLongestRun / 2; at < inside.size(); at += kLongestRun / 2) {
                inside[at] = '<';
            }
        }
        return PaddedToSize(open + inside + close, kLargestFile);
    };
    return {
        {"Text", oneRun("<x>", "</x>", false)},
        {"Comment", oneRun("<!--", "-->", false)},
        {"CdataWithMarkup", oneRun("<![CDATA[", "]]>", true)},
    };
}

std::vector<HeavyFile> HeaviestFiles() {
    const size_t run = kLongestRun;
    return {
        {"TextRuns", FilledWith("<x/>" + Pieces(run - 3, 'a'))},
        {"BlankRuns", FilledWith("<x/>" + Pieces(run - 3))},
        {"CdataRuns", FilledWith("<![CDATA[" + Pieces(run - 11, 'a') + "]]>")},
        {"CdataRunsWithMarkup", FilledWith(CdataWithMarkup(run))},
        {"OneLongComment", OneLongComment()},
        {"TextBetweenInstructions", FilledWith("<?p?>" + Pieces(run - 4, 'a'))},
        {"References", FilledWith("<x/>" + References(run - 3))},
        {"Attributes", FilledWith(ElementWithAttributes("x", run, "/>"))},
        {"LongComments", FilledWith("<!--" + Pieces(run - 6) + "-->")},
        {"ManyComments", FilledWith("<!---->")},
        {"ManyElements", FilledWith("<x/>")},
        {"LongNames", FilledWith("<" + std::string(run - 2, 'n') + "/>")},
        {"DeepNesting", DeepestFile()},
    };
}

}  // namespace testsupport
