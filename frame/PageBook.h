// The window's notebook. It tells the window which page is about to show however it comes to
// show, so that a page builds what it shows only then: a click raises the page-changed event,
// but the program's ChangeSelection raises none.
#pragma once

#include <wx/notebook.h>

#include <functional>

namespace frame {

class PageBook : public wxNotebook {
  public:
    using wxNotebook::wxNotebook;

    // Called with the page about to show by SetSelection and ChangeSelection, and with the page
    // shown after a click.
    std::function<void(wxWindow* page)> pageShows = [](wxWindow*) {};

    int SetSelection(size_t page) override;
    int ChangeSelection(size_t page) override;
};

}  // namespace frame
