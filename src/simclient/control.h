// Driving aolsim.exe from another Windows program (tests, scripts): start
// it, send it commands over its control window, and stop it. Windows only.
// The commands are listed in src/simclient/README.md.
#pragma once

// The Windows headers, without the macros that would rename the seam's
// functions of the same names.
#include "platform/win32/win32.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace aol::simclient {

// Class of aolsim.exe's hidden control window; COPYDATASTRUCT::dwData of
// every command.
constexpr const char* kControlClass = "AolSimControl";
constexpr ULONG_PTR kControlTag = 0x414F4C53;  // "AOLS"

inline HWND FindControlWindow() { return FindWindowA(kControlClass, nullptr); }

// A path as the build gives it (a Unix path when built on Linux) in the
// form Windows takes: "/a/b" becomes "Z:\a\b" (Wine's drive for "/").
inline std::string WindowsPath(const std::string& path) {
    std::string windows = path;
    for (char& c : windows)
        if (c == '/') c = '\\';
    if (!path.empty() && path[0] == '/') windows = "Z:" + windows;
    return windows;
}

// A file read whole as it stands now, such as aolsim.exe's log (--log).
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// A log path of its own for one aolsim.exe (--log): NAME_<pid>.log in the
// temporary folder, removed if an earlier run left it.
inline std::string FreshLogPath(const std::string& name) {
    char directory[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, directory);
    std::string path =
        std::string(directory) + name + "_" + std::to_string(GetCurrentProcessId()) + ".log";
    DeleteFileA(path.c_str());
    return path;
}

// Waits until the log holds the whole line, or timeoutMs passes.
inline bool LogHasLine(const std::string& log, const std::string& line,
                       unsigned timeoutMs = 5000) {
    // The difference of two tick counts stays right across their wrap.
    const DWORD began = GetTickCount();
    for (;;) {
        if (ReadWholeFile(log).find(line + "\n") != std::string::npos) return true;
        if (GetTickCount() - began > timeoutMs) return false;
        Sleep(20);
    }
}

// Sends one command (UTF-8 text) to a control window. True when aolsim.exe
// took it; false when there is no such window, it did not answer within
// timeoutMs (for example while it hangs), or the command was not understood.
inline bool SendControlTo(HWND control, const std::string& command,
                          unsigned timeoutMs = 5000) {
    if (!control) return false;
    std::vector<char> bytes(command.begin(), command.end());
    COPYDATASTRUCT data{};
    data.dwData = kControlTag;
    data.cbData = static_cast<DWORD>(bytes.size());
    data.lpData = bytes.empty() ? nullptr : bytes.data();
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(control, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                             SMTO_BLOCK, timeoutMs, &answer))
        return false;
    return answer != 0;
}

// The same to the first aolsim.exe found.
inline bool SendControl(const std::string& command, unsigned timeoutMs = 5000) {
    return SendControlTo(FindControlWindow(), command, timeoutMs);
}

// A running aolsim.exe started by StartAolSim.
struct AolSimProcess {
    PROCESS_INFORMATION info{};
    HWND control = nullptr;  // its control window
    bool running() const { return info.hProcess != nullptr; }
};

// Starts aolsim.exe (exePath) with the given arguments (already quoted as
// needed) and waits until its control window is there. On failure the
// result is not running().
inline AolSimProcess StartAolSim(const std::string& exePath, const std::string& arguments,
                                 unsigned timeoutMs = 20000) {
    AolSimProcess p;
    std::string commandLine = "\"" + exePath + "\" " + arguments;
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &p.info)) {
        p.info = PROCESS_INFORMATION{};
        return p;
    }
    WaitForInputIdle(p.info.hProcess, timeoutMs);
    DWORD began = GetTickCount();
    while (GetTickCount() - began < timeoutMs) {
        // The control window is the last thing aolsim.exe makes.
        HWND control = FindControlWindow();
        DWORD pid = 0;
        if (control) GetWindowThreadProcessId(control, &pid);
        if (pid == p.info.dwProcessId) {
            p.control = control;
            return p;
        }
        if (WaitForSingleObject(p.info.hProcess, 20) == WAIT_OBJECT_0) break;
    }
    TerminateProcess(p.info.hProcess, 1);
    CloseHandle(p.info.hThread);
    CloseHandle(p.info.hProcess);
    p.info = PROCESS_INFORMATION{};
    return p;
}

// Asks it to quit and waits for it to end (terminates it when it does not).
inline void StopAolSim(AolSimProcess& p, unsigned timeoutMs = 10000) {
    if (!p.running()) return;
    SendControlTo(p.control, "quit", timeoutMs);
    if (WaitForSingleObject(p.info.hProcess, timeoutMs) != WAIT_OBJECT_0)
        TerminateProcess(p.info.hProcess, 1);
    CloseHandle(p.info.hThread);
    CloseHandle(p.info.hProcess);
    p.info = PROCESS_INFORMATION{};
    p.control = nullptr;
}

// Sends a command to the aolsim.exe started by StartAolSim.
inline bool SendControl(const AolSimProcess& p, const std::string& command,
                        unsigned timeoutMs = 5000) {
    return SendControlTo(p.control, command, timeoutMs);
}

}  // namespace aol::simclient
