/*
 * Carries an access list between open files as a string of bytes. Reading keeps only a list that
 * says more than the permission bits. Giving rebuilds the list in memory, narrows its group entry
 * when the group was not kept, and sets it on the file in one last call.
 */
#include "file/PosixAccessList.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>
#include <memory>
#include <type_traits>

namespace file {
namespace {

struct AclFree {
    void operator()(void* acl) const { ::acl_free(acl); }
};
using Acl = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// The entry of the file's own group takes the rights of others.
bool GroupEntryAsOthers(acl_t acl) {
    acl_entry_t entry{};
    acl_entry_t group{};
    acl_permset_t others{};
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag{};
        if (::acl_get_tag_type(entry, &tag) != 0) return false;
        if (tag == ACL_GROUP_OBJ) group = entry;
        if (tag == ACL_OTHER && ::acl_get_permset(entry, &others) != 0) return false;
    }
    // Both entries must have turned up, in whatever order. With group rw- and others r--, the
    // group ends at r--.
    return group && others && ::acl_set_permset(group, others) == 0;
}

}  // namespace

std::optional<std::string> ExtendedAccessListOf(int descriptor) {
    const Acl acl(::acl_get_fd(descriptor));
    if (!acl) {
        if (errno == ENOTSUP) return std::string();
        return std::nullopt;
    }
    // 0 means the permission bits express the whole list, 1 that it holds more, and a negative
    // answer is an error.
    switch (::acl_equiv_mode(acl.get(), nullptr)) {
        case 0:
            return std::string();
        case 1:
            break;
        default:
            return std::nullopt;
    }
    const ssize_t size = ::acl_size(acl.get());
    if (size <= 0) return std::nullopt;
    std::string list(static_cast<size_t>(size), '\0');
    // libacl answers 0 where its manual says the size: only a negative answer is a failure.
    if (::acl_copy_ext(list.data(), acl.get(), size) < 0) return std::nullopt;
    return list;
}

bool GiveAccessList(int descriptor, const std::string& list, bool groupKept) {
    const Acl acl(::acl_copy_int(list.data()));
    // A failure here leaves the file's access as it was, since only the copy in memory was
    // changed.
    if (!acl || (!groupKept && !GroupEntryAsOthers(acl.get()))) return false;
    return ::acl_set_fd(descriptor, acl.get()) == 0;
}

}  // namespace file
