// What a test of the window's layout looks for: texts the toolkit needs more room for than their
// control has, and controls that cover one another.
#pragma once

#include <string>
#include <vector>

class wxWindow;

namespace testsupport {

// The shown controls below `root` whose text is cut, each described with the room it needs;
// without edit fields when `withFields` is false.
void CollectCutTexts(wxWindow* root, std::vector<std::string>& cut, bool withFields = true);

// The pairs of shown controls below `root`, children of one parent, that cover each other by
// more than `touching` pixels side by side (and more than the few by which the lines of a
// heading touch) (group boxes, lines and books frame or hold others and are
// left out).
void CollectOverlaps(wxWindow* root, std::vector<std::string>& overlaps, int touching);

}  // namespace testsupport
