#include "tests/themes/WindowPixels.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <chrono>

#include "tests/support/Waits.h"

namespace themes {

namespace {

GtkWidget* WidgetOf(wxWindow* window) {
    return static_cast<GtkWidget*>(window->GetHandle());
}

// The allocation of `widget` in the coordinates of its top-level window.
std::optional<Area> AreaIn(GtkWidget* widget) {
    // Drawable means visible and mapped; anything else has no pixels in a shot and so gets no
    // area.
    if (widget == nullptr || !gtk_widget_is_drawable(widget)) return std::nullopt;
    int x = 0, y = 0;
    if (!gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &x, &y)) {
        return std::nullopt;
    }
    return Area{x, y, gtk_widget_get_allocated_width(widget),
                gtk_widget_get_allocated_height(widget)};
}

// The toolkit's widget that holds the text a control draws, or nothing.
GtkWidget* TextHolderOf(wxWindow* window) {
    if (dynamic_cast<wxStaticText*>(window)) return WidgetOf(window);
    if (dynamic_cast<wxStaticBox*>(window)) {
        // Null for a frame without a label widget; FirstLabel passes the null on and AddText then
        // adds nothing.
        return gtk_frame_get_label_widget(GTK_FRAME(WidgetOf(window)));
    }
    if (dynamic_cast<wxButton*>(window)) return WidgetOf(window);
    return nullptr;
}

// The window whose own background colour lies under a text drawn by `window`: a button draws its
// own face unless it was given a colour; a label lies on the nearest window that was.
wxWindow* PaintedUnder(wxWindow* window) {
    // Null tells the caller not to compare the measured background with GetBackgroundColour, as
    // the theme paints this face.
    if (dynamic_cast<wxButton*>(window)) return window->UseBgCol() ? window : nullptr;
    for (wxWindow* at = window; at; at = at->GetParent()) {
        if (at->UseBgCol()) return at;
    }
    return nullptr;
}

// The first label at or inside `widget` (a notebook tab is a box that holds its label).
GtkWidget* FirstLabel(GtkWidget* widget) {
    if (widget == nullptr || GTK_IS_LABEL(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    // The list is the caller's to free, but the widgets in it still belong to the container, so
    // `found` stays valid after g_list_free.
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* at = children; at && !found; at = at->next) {
        found = FirstLabel(static_cast<GtkWidget*>(at->data));
    }
    g_list_free(children);
    return found;
}

void AddText(std::vector<PlacedText>& texts, const wxString& what, GtkWidget* widget,
             wxWindow* paintedBy) {
    GtkWidget* label = FirstLabel(widget);
    if (label == nullptr) return;
    // A blank label draws no glyphs, so there would be no text colour to measure.
    if (wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(label))).Trim().empty()) return;
    if (const std::optional<Area> area = AreaIn(label)) texts.push_back({what, *area, paintedBy});
}

}  // namespace

Pixels WindowShot(wxTopLevelWindow* window) {
    GdkWindow* drawn = gtk_widget_get_window(WidgetOf(window));
    const int width = gdk_window_get_width(drawn), height = gdk_window_get_height(drawn);
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(drawn, 0, 0, width, height);
    Pixels picture{width, height, {}};
    // A failed read gives a picture that has its size but no pixels.
    if (shot == nullptr) return picture;
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* data = gdk_pixbuf_read_pixels(shot);
    picture.rgb.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows may be padded, so they are stepped by stride and not by width: with 5 pixels of
            // 3 channels and a stride of 16, pixel (2, 1) starts at 16 + 6 = 22. An alpha channel,
            // if there is one, is stepped over.
            const guchar* p = data + y * stride + x * channels;
            picture.rgb.push_back({p[0], p[1], p[2]});
        }
    }
    g_object_unref(shot);
    return picture;
}

std::optional<Pixels> SettledShot(wxTopLevelWindow* window) {
    // Two shots a few milliseconds apart can both precede a repaint that the toolkit has yet to
    // draw on a busy machine: the picture must stay the same for a while, with the window's
    // events handled meanwhile.
    constexpr auto kStillFor = std::chrono::milliseconds(150);
    window->Update();
    std::optional<Pixels> last;
    auto lastSince = std::chrono::steady_clock::now();
    if (!testsupport::WaitFor(
            "the shot of the window to stay the same for 150 ms",
            [&] {
                Pixels now = WindowShot(window);
                const auto at = std::chrono::steady_clock::now();
                if (last && last->rgb == now.rgb) return at - lastSince >= kStillFor;
                last = std::move(now);
                lastSince = at;
                return false;
            },
            std::chrono::milliseconds(5000)))
        return std::nullopt;
    return last;
}

bool SavePng(const Pixels& picture, const wxString& path) {
    std::vector<guchar> bytes;
    bytes.reserve(picture.rgb.size() * 3);
    for (const Rgb& c : picture.rgb) bytes.insert(bytes.end(), {c.r, c.g, c.b});
    // The pixbuf uses `bytes` in place without copying or freeing them, so the vector must outlive
    // it. Rows are packed without padding, hence a stride of three bytes per pixel.
    GdkPixbuf* image =
        gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, FALSE, 8, picture.width,
                                 picture.height, picture.width * 3, nullptr, nullptr);
    const bool saved = gdk_pixbuf_save(image, path.utf8_str(), "png", nullptr, nullptr);
    g_object_unref(image);
    return saved;
}

std::vector<PlacedText> TextsOf(wxWindow* root) {
    std::vector<PlacedText> texts;
    // A hidden or disabled window ends the walk for its whole subtree, which also leaves out the
    // pages of a notebook that aren't selected.
    if (!root->IsShownOnScreen() || !root->IsEnabled()) return texts;
    AddText(texts, root->GetName() + " '" + root->GetLabel() + "'", TextHolderOf(root),
            PaintedUnder(root));
    if (auto* book = dynamic_cast<wxNotebook*>(root)) {
        auto* tabs = GTK_NOTEBOOK(WidgetOf(book));
        // Every tab is visited, not just the selected one, since the tabs stay visible while their
        // pages are hidden.
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            GtkWidget* content = gtk_notebook_get_nth_page(tabs, static_cast<int>(page));
            AddText(texts, "tab '" + book->GetPageText(page) + "'",
                    gtk_notebook_get_tab_label(tabs, content), PaintedUnder(book));
        }
    }
    for (wxWindow* child : root->GetChildren()) {
        // A dialog owned by this window has a window and coordinates of its own, so its texts
        // would be looked up in the wrong picture.
        if (child->IsTopLevel()) continue;
        const std::vector<PlacedText> inner = TextsOf(child);
        texts.insert(texts.end(), inner.begin(), inner.end());
    }
    return texts;
}

}  // namespace themes
