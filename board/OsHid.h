// What the operating system's HID stack does its own way: how far its errors tell a failure's
// cause, and at which length it moves feature reports. One OsHid*.cpp per system, chosen by the
// build, so that the board logic and the hidapi platform read the same on every system.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "board/HidPlatform.h"

namespace board {

// Whether the error number and the library's text after a failed call tell its cause (a board
// gone, one we may not open). Where they don't, every failure is just a failure.
bool HidErrorsTellCause();

// Whether a board that refuses to be opened is worth telling the user about: only where the
// user can grant access (Linux's udev rule). Elsewhere it counts as no board.
bool RefusedAccessNeedsTheUser();

// The length the system moves the feature reports of the board at `path` with, report ID
// included, as the board's descriptor gives it; 0 when the caller's buffer goes through as it
// is, or when the device can't be asked. `path` is the library's path, in UTF-8.
size_t FeatureReportLengthOf(const std::string& path);

// Holds the device at `path` (the library's path, UTF-8) against this program's other processes
// for one operation: on Linux an advisory lock on the device's node, on Windows a named mutex.
std::unique_ptr<HidLock> LockDevice(const std::string& path, std::chrono::milliseconds wait);

// The system's notices of HID devices plugged in or out: udev's on Linux (while udev runs),
// device-interface notifications on Windows; nullptr elsewhere.
std::unique_ptr<HidWatch> WatchDevices(std::function<void()> changed);

// How long after the last of a burst of notices `changed` is called: a hub with several boards
// gives one discovery.
inline constexpr std::chrono::milliseconds kQuietAfterChanges{150};

}  // namespace board
