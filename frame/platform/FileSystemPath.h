// Paths between the window's dialogs and the file code, one file per system:
// FileSystemPathOther.cpp (POSIX systems) and FileSystemPathMsw.cpp (Windows).
#pragma once

#include <wx/string.h>

#include <string>

namespace frame {

// A path from a dialog as the file code takes it: the file system's own bytes (UTF-8 on Windows,
// where the file code widens it), so that a name that is not valid UTF-8 still names that very
// file. Empty when the path cannot be expressed so.
std::string FileSystemPath(const wxString& path);
// The other way, for a path the file code made.
wxString FromFileSystemPath(const std::string& path);

}  // namespace frame
