// Under Wine every Windows program is a Linux process, and Wine's drive for
// "/" shows the Linux process table: what Wine itself does not tell of
// another process (its processor time, its resident memory, its open files)
// is read there. For benchmarks and long runs, not for results.
#pragma once

#include "platform/win32/win32.h"

#include <algorithm>
#include <string>

#include "simclient/control.h"

namespace aol::wine_tests {

// "Z:\proc\PID" of the first Linux process whose command line names the
// program, or the empty text.
inline std::string LinuxProcessFolder(const std::string& program) {
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA("Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE) return std::string();
    std::string found;
    do {
        const std::string pid = entry.cFileName;
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string folder = "Z:\\proc\\" + pid;
        std::string cmdline = simclient::ReadWholeFile(folder + "\\cmdline");
        std::replace(cmdline.begin(), cmdline.end(), '\0', ' ');
        if (cmdline.find(program) == std::string::npos) continue;
        found = folder;
        break;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

}  // namespace aol::wine_tests
