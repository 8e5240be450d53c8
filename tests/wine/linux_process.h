// Under Wine every Windows program is a Linux process, and Wine's drive for
// "/" shows the Linux process table: what Wine itself does not tell of
// another process (its processor time, its resident memory, its open files)
// is read there. For benchmarks and long runs, not for results.
#pragma once

#include "platform/win32/win32.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "simclient/control.h"

namespace aol::wine_tests {

// "Z:\proc\PID" of the first Linux process whose command line names the
// program and that runs in this program's Wine prefix (other Wine prefixes
// on the machine may run the same program), or the empty text.
inline std::string LinuxProcessFolder(const std::string& program) {
    char prefix[1024] = {};
    const DWORD prefixLength = GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof prefix);
    const std::string inPrefix =
        prefixLength > 0 && prefixLength < sizeof prefix ? "WINEPREFIX=" + std::string(prefix) + '\0'
                                                         : std::string();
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
        if (!inPrefix.empty()) {
            const std::string environment = '\0' + simclient::ReadWholeFile(folder + "\\environ");
            if (environment.find('\0' + inPrefix) == std::string::npos) continue;
        }
        found = folder;
        break;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

// Processor seconds (user and system) of the Linux process that runs a
// Windows program under Wine, read through Wine's drive for "/" (Wine's own
// GetProcessTimes gives nothing for another process). -1 when not found.
inline double LinuxCpuSecondsIn(const std::string& folder) {
    if (folder.empty()) return -1;
    const std::string stat = simclient::ReadWholeFile(folder + "\\stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / 100.0;  // clock ticks of 10 ms
}

inline double LinuxCpuSeconds(const std::string& program) {
    return LinuxCpuSecondsIn(LinuxProcessFolder(program));
}

}  // namespace aol::wine_tests
