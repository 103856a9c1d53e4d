// How much memory a program started now can have, for the tests that
// need more than a small machine may hold.
#pragma once

#include <cstdint>

// In bytes: on Linux what /proc/meminfo calls available, or less where
// this process's memory cgroup, or one above it, allows less (v2 or v1);
// on Windows the physical memory available; elsewhere the free pages that
// sysconf gives; and the most a std::uint64_t holds where none of these
// can be asked.
std::uint64_t memory_available();
