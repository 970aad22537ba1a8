/*
 * Opens a name store in the default folder on each call; without such a folder, recalling gives a
 * default ChannelNames and remembering answers false.
 */
#include "frame/RememberedNames.h"

#include "file/RememberedNames.h"

namespace frame {

model::ChannelNames RememberedNames(const std::wstring& serial) {
    const auto folder = file::DefaultNamesFolder();
    return folder ? file::NameStore(*folder).Recall(serial) : model::ChannelNames{};
}

bool RememberNames(const std::wstring& serial, const model::ChannelNames& names) {
    const auto folder = file::DefaultNamesFolder();
    return folder && file::NameStore(*folder).Remember(serial, names);
}

}  // namespace frame
