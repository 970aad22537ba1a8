// Configuration files that sit exactly on a load limit, and the heaviest files the loader takes.
// Every one of them loads to IndexImage().
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace testsupport {

// The file's size is `bytes`.
std::string FileOfSize(size_t bytes);
// The file holds `markup` '<'.
std::string FileWithMarkup(size_t markup);
// The longest run between two '<' is `run` bytes of ...
std::string FileWithValueRun(size_t run);      // ... blanks and line breaks around a value
std::string FileWithAttributeRun(size_t run);  // ... attributes of one element
std::string FileWithCommentRun(size_t run);    // ... one comment
std::string FileWithCdataRun(size_t run);      // ... one CDATA section holding a '<'

struct HeavyFile {
    const char* name;
    std::string text;
};

// Files of the largest size whose padding is one run of text, of a comment, or of a CDATA
// section holding '<' now and then: beyond the run limit, each refused before wx parses it.
std::vector<HeavyFile> OneRunFiles();

// Files of the largest size the loader takes, each packed, within every limit, with what costs
// wx's parser the most: text split into many pieces, attributes, comments, nesting, names.
std::vector<HeavyFile> HeaviestFiles();

}  // namespace testsupport
