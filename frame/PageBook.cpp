/*
 * Runs pageShows before the base class switches pages; an index past the last page skips the call.
 */
#include "frame/PageBook.h"

namespace frame {

int PageBook::SetSelection(size_t page) {
    if (page < GetPageCount()) pageShows(GetPage(page));
    return wxNotebook::SetSelection(page);
}

int PageBook::ChangeSelection(size_t page) {
    if (page < GetPageCount()) pageShows(GetPage(page));
    return wxNotebook::ChangeSelection(page);
}

}  // namespace frame
