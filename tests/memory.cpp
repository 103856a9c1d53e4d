/*
 * Works out how many bytes of memory can still be had, with one definition of memory_available()
 * for Windows and one for other systems. The second starts from the largest 64-bit value, which
 * stands for "not known" and for "no limit", so that std::min lets a cgroup only lower the figure.
 * On Linux /proc/meminfo is read first, then the cgroup files; sysconf is asked only while the
 * figure is still unknown.
 */
#include "memory.hpp"

#include <limits>

#ifdef _WIN32
#include <windows.h>

std::uint64_t memory_available() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless dwLength holds the structure's size beforehand.
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return status.ullAvailPhys;
}

#else
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

constexpr std::uint64_t unknown = std::numeric_limits<std::uint64_t>::max();

// The first number of a file, or `unknown` where it has none (no file, or
// cgroup v2's "max").
std::uint64_t number_in(const std::string& path) {
    std::ifstream in(path);
    std::uint64_t n = 0;
    // The stream's state decides, not n, since a file may really hold 0.
    return in >> n ? n : unknown;
}

// What the cgroups at `path` and above it, under `root`, leave: the least
// of each one's limit less its use.
std::uint64_t cgroup_room(const std::string& root, std::string path,
                          const char* limit_file, const char* usage_file) {
    std::uint64_t room = unknown;
    for (;;) {
        const std::string dir = root + path + "/";
        const std::uint64_t limit = number_in(dir + limit_file);
        const std::uint64_t usage = number_in(dir + usage_file);
        if (limit != unknown && usage != unknown) {
            // Use can exceed the limit, and the unsigned difference would then wrap to a huge
            // room.
            room = std::min(room, limit > usage ? limit - usage : 0);
        }
        // "/a/b" is followed by "/a", then by the empty path, which is root itself and ends the
        // walk.
        const auto slash = path.find_last_of('/');
        if (slash == std::string::npos || path.empty()) break;
        path.erase(slash);
    }
    return room;
}

}  // namespace

std::uint64_t memory_available() {
    std::uint64_t room = unknown;
#ifdef __linux__
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kib = 0;
    while (meminfo >> key >> kib) {
        if (key == "MemAvailable:") room = kib * 1024;
        // Drops the unit: left in place, "kB" would be read as the next key and end the loop.
        meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // Lines "id:controllers:path": v2's has no controllers, v1's memory
    // controller is named. The hierarchies are looked for where systemd
    // mounts them.
    std::ifstream cgroups("/proc/self/cgroup");
    std::string line;
    while (std::getline(cgroups, line)) {
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            continue;
        }
        std::string controllers = line.substr(first + 1, second - first - 1);
        std::string path = line.substr(second + 1);
        // Otherwise root would be visited twice, first as "/" and then as the empty path.
        if (path == "/") path.clear();
        if (controllers.empty()) {
            for (const char* root :
                 {"/sys/fs/cgroup", "/sys/fs/cgroup/unified"}) {
                room = std::min(room, cgroup_room(root, path, "memory.max",
                                                  "memory.current"));
            }
        } else if (("," + controllers + ",").find(",memory,") !=
                   std::string::npos) {
            room = std::min(room, cgroup_room("/sys/fs/cgroup/memory", path,
                                              "memory.limit_in_bytes",
                                              "memory.usage_in_bytes"));
        }
    }
#endif
#ifdef _SC_AVPHYS_PAGES
    if (room == unknown) {
        const long pages = sysconf(_SC_AVPHYS_PAGES);
        const long page = sysconf(_SC_PAGESIZE);
        if (pages > 0 && page > 0) {
            // Widened before multiplying, as the product may not fit a 32-bit long.
            room = static_cast<std::uint64_t>(pages) *
                   static_cast<std::uint64_t>(page);
        }
    }
#endif
    return room;
}

#endif
