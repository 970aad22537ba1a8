#include <gtk/gtk.h>

#include <array>

#include "frame/platform/KeyboardLayout.h"

#ifdef GDK_WINDOWING_X11
#include <X11/XKBlib.h>
#include <gdk/gdkx.h>
#endif

namespace frame {

namespace {

constexpr unsigned kX11KeycodeOffset = 8;
constexpr unsigned kCachedKeys = 256;
constexpr char32_t kNotAsked = 0xFFFFFFFF;

// Asking the X server for each of 96 labels would cost a round trip each: the characters are
// kept until the layout changes.
struct LayoutCache {
    int group = 0;
    std::array<char32_t, kCachedKeys> typed{};
    std::function<void()> changed;
    bool watching = false;
    LayoutCache() { typed.fill(kNotAsked); }
};

LayoutCache& Cache() {
    static LayoutCache cache;
    return cache;
}

// The layout group in use: X keeps up to four layouts per keyboard and switches between them.
int CurrentGroup(GdkDisplay* display) {
#ifdef GDK_WINDOWING_X11
    if (GDK_IS_X11_DISPLAY(display)) {
        XkbStateRec state{};
        if (XkbGetState(GDK_DISPLAY_XDISPLAY(display), XkbUseCoreKbd, &state) == Success) {
            return state.group;
        }
    }
#else
    (void)display;
#endif
    return 0;
}

char32_t AskLayout(GdkKeymap* keymap, unsigned keycode, int group) {
    guint plain = 0;
    guint shifted = 0;
    if (!gdk_keymap_translate_keyboard_state(keymap, keycode, GdkModifierType(0), group, &plain,
                                             nullptr, nullptr, nullptr)) {
        return 0;
    }
    gdk_keymap_translate_keyboard_state(keymap, keycode, GDK_SHIFT_MASK, group, &shifted, nullptr,
                                        nullptr, nullptr);
    // A letter key types its capital with Shift: its key cap shows that capital.
    const guint upper = gdk_keyval_to_upper(plain);
    return gdk_keyval_to_unicode(upper != plain && shifted == upper ? upper : plain);
}

void Forget(LayoutCache& cache) {
    cache.typed.fill(kNotAsked);
    if (cache.changed) cache.changed();
}

void OnKeysChanged(GdkKeymap*, gpointer) {
    Forget(Cache());
}

// Called for every modifier too: only a switch of the layout group matters here.
void OnStateChanged(GdkKeymap*, gpointer) {
    LayoutCache& cache = Cache();
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return;
    const int group = CurrentGroup(display);
    if (group == cache.group) return;
    cache.group = group;
    Forget(cache);
}

GdkKeymap* Keymap(LayoutCache& cache) {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return nullptr;
    GdkKeymap* keymap = gdk_keymap_get_for_display(display);
    if (!cache.watching) {
        cache.watching = true;
        cache.group = CurrentGroup(display);
        g_signal_connect(keymap, "keys-changed", G_CALLBACK(OnKeysChanged), nullptr);
        g_signal_connect(keymap, "state-changed", G_CALLBACK(OnStateChanged), nullptr);
    }
    return keymap;
}

}  // namespace

char32_t CharacterTypedByKey(unsigned evdevCode) {
    LayoutCache& cache = Cache();
    if (evdevCode + kX11KeycodeOffset >= kCachedKeys) return 0;
    char32_t& typed = cache.typed[evdevCode + kX11KeycodeOffset];
    if (typed == kNotAsked) {
        GdkKeymap* keymap = Keymap(cache);
        if (!keymap) return 0;
        typed = AskLayout(keymap, evdevCode + kX11KeycodeOffset, cache.group);
    }
    return typed;
}

void WatchKeyboardLayout(std::function<void()> changed) {
    LayoutCache& cache = Cache();
    cache.changed = std::move(changed);
    Keymap(cache);
}

}  // namespace frame
