// What a configuration file may hold, checked before wx parses it, so that any load answers at
// once. A saved file has about 4.5 KB, 489 '<' and no run longer than 40 bytes; with sixteen
// channel names of the most bytes a name may take, under 8 KB and no run longer than 240.
#pragma once

#include <cstddef>
#include <string_view>

namespace file {

// wx's parser grows a text or CDATA node piece by piece (expat hands it over a line or a
// reference at a time) and copies the whole node for every piece, so a node's cost grows with
// the square of its length: one 64 KB run takes most of a second, and attributes pile up the
// same way. Bounding the run between one '<' and the next bounds every node, name and attribute
// list. A CDATA section is one run from its '<' to its "]]>", whatever '<' it holds, as wx grows
// it as one node (a comment it takes whole, and it does not join text across a processing
// instruction). The file size bounds their sum, and keeps a saved file loadable three times over.
// The heaviest file within these limits loads in under 15 ms even on a busy machine, the saved file
// in under 1 ms (file_bench); halving the run gains little, as the pieces themselves then cost
// most.
inline constexpr size_t kLargestFile = 16 * 1024;
inline constexpr size_t kLongestRun = 1024;

// wx frees a document's nodes recursively, so a file nested deep enough would exhaust the
// stack; the number of '<' bounds the nesting (entity declarations included).
inline constexpr size_t kMostMarkup = 4096;

// True when `bytes` holds at most kLargestFile bytes and kMostMarkup '<', and no more than
// kLongestRun bytes between one '<' and the next (or an end of the file), a '<' inside a CDATA
// section not counting as one.
bool WithinLoadLimits(std::string_view bytes);

}  // namespace file
