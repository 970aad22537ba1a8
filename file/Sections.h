// The three sections of a configuration file, in file order, and the image bytes each one holds.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "file/FileStatus.h"
#include "model/ConfigImage.h"

namespace file {

// The element that holds the three sections.
inline constexpr char kArraysName[] = "Arrays";

struct Section {
    const char* name;       // element name under Arrays
    char valuePrefix;       // value elements are named prefix + index: c0, m17, u95
    LoadResult missing;     // the section is absent or another node stands in its place
    LoadResult wrongCount;  // the section does not count exactly one value per byte
};

// clang-format off
inline constexpr Section kSections[] = {
    // name            prefix  missing                      wrongCount
    {"Configuration",  'c',    LoadResult::NoConfiguration, LoadResult::CountConfiguration},
    {"Modifier",       'm',    LoadResult::NoModifier,      LoadResult::CountModifier},
    {"UsageID",        'u',    LoadResult::NoUsageID,       LoadResult::CountUsageID},
};
// clang-format on

// The bytes of section `index` of kSections; const for a const image.
template <class Image>
auto SectionBytes(Image& image, int index) {
    using Byte = std::remove_reference_t<decltype(image.Configuration[0])>;
    const std::span<Byte> arrays[] = {image.Configuration, image.Modifier, image.UsageID};
    return arrays[index];
}

}  // namespace file
