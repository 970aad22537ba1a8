// Texts a person reads, in the user's language. Each is written in English where it is defined,
// marked there for the catalogue (wxTRANSLATE, _, wxPLURAL, or the calls below, which
// scripts/update-translations.sh extracts), and looked up where it is shown. Without a catalogue,
// as in the C locale, every text is its own English self, byte for byte.
#pragma once

#include <wx/string.h>
#include <wx/translation.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace texts {

// The translation of `english` (UTF-8), in UTF-8.
std::string Tr(const char* english);
// The same as a wxString, for the window.
wxString TrWx(const char* english);
// The form of `one` (English singular) or `other` (English plural) that `count` takes in the
// user's language.
wxString TrPluralWx(const char* one, const char* other, unsigned long count);

namespace detail {

// Text arguments are UTF-8, and bytes that are not (a file name in another encoding) show as
// they are; numbers pass as they are.
inline wxString Arg(std::string_view text) {
    const wxString utf8 = wxString::FromUTF8(text.data(), text.size());
    return utf8.empty() && !text.empty() ? wxString::From8BitData(text.data(), text.size()) : utf8;
}
inline wxString Arg(const std::string& text) {
    return Arg(std::string_view(text));
}
inline wxString Arg(const char* text) {
    return Arg(std::string_view(text));
}
inline const wxString& Arg(const wxString& text) {
    return text;
}
template <typename Number>
requires std::is_arithmetic_v<Number> Number Arg(Number number) {
    return number;
}

}  // namespace detail

// The translation of the whole sentence `english` with its placeholders filled in. A
// translation may reorder them with positions ("%2$s ... %1$s").
template <typename... Args>
wxString FormatWx(const char* english, const Args&... args) {
    return wxString::Format(TrWx(english), detail::Arg(args)...);
}
template <typename... Args>
std::string Format(const char* english, const Args&... args) {
    return FormatWx(english, args...).utf8_string();
}
// The same for a sentence with a count in it: `one` and `other` are its English forms.
template <typename... Args>
wxString FormatPluralWx(const char* one, const char* other, unsigned long count,
                        const Args&... args) {
    return wxString::Format(TrPluralWx(one, other, count), detail::Arg(args)...);
}
template <typename... Args>
std::string FormatPlural(const char* one, const char* other, unsigned long count,
                         const Args&... args) {
    return FormatPluralWx(one, other, count, args...).utf8_string();
}

}  // namespace texts
