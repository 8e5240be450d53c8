/*
 * Runs helper programs for tests and finds their windows. ChildProcess keeps only the process
 * handle, and a null handle means nothing is held, so Start and the destructor can both go through
 * Stop. PipedProcess also keeps the read end of a pipe that receives the child's output and
 * errors. WindowsOf passes a search record through EnumWindows to its callback, which fills it.
 */
#include "wine/child_process.h"

namespace aol::wine_tests {

std::string OwnDirectory() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string full(path, length);
    std::size_t slash = full.find_last_of("\\/");
    // "C:\t\a.exe" gives "C:\t", without the trailing slash; a path with no slash gives ".".
    return slash == std::string::npos ? std::string(".") : full.substr(0, slash);
}

bool ChildProcess::Start(const std::string& program, const std::string& arguments) {
    Stop();
    // With no separate application name, CreateProcessA takes the program from the command line,
    // so the quotes keep a path with spaces whole.
    std::string command = "\"" + program + "\"";
    if (!arguments.empty()) command += " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info_)) {
        info_ = PROCESS_INFORMATION{};
        return false;
    }
    ::CloseHandle(info_.hThread);
    info_.hThread = nullptr;
    return true;
}

void ChildProcess::Stop(Hwnd closeWindow) {
    if (info_.hProcess == nullptr) return;
    if (closeWindow != 0) PostMessageA(plat::win32::ToHwnd(closeWindow), WM_CLOSE, 0, 0);
    // With a window to close, the program gets 5000 ms to end by itself; without one the wait is
    // 0, so a running program is terminated at once.
    if (WaitForSingleObject(info_.hProcess, closeWindow != 0 ? 5000 : 0) != WAIT_OBJECT_0) {
        TerminateProcess(info_.hProcess, 1);
        // TerminateProcess returns before the process is gone, hence this second, bounded wait.
        WaitForSingleObject(info_.hProcess, 5000);
    }
    ::CloseHandle(info_.hProcess);
    info_ = PROCESS_INFORMATION{};
}

bool ChildProcess::Running() const {
    return info_.hProcess != nullptr &&
           WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

namespace {

struct WindowSearch {
    DWORD pid;
    const char* cls;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<WindowSearch*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    char cls[64] = {};
    GetClassNameA(w, cls, sizeof cls);
    if (owner == s->pid && lstrcmpiA(cls, s->cls) == 0 && IsWindowVisible(w)) s->found.push_back(w);
    return TRUE;
}

}  // namespace

std::vector<HWND> WindowsOf(DWORD pid, const char* className) {
    WindowSearch search{pid, className, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

PipedProcess::~PipedProcess() {
    if (info_.hProcess != nullptr) {
        if (!Ended(0)) TerminateProcess(info_.hProcess, 1);
        ::CloseHandle(info_.hThread);
        ::CloseHandle(info_.hProcess);
    }
    if (read_ != nullptr) ::CloseHandle(read_);
}

bool PipedProcess::Start(const std::string& program, const std::string& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE writeEnd = nullptr;
    if (info_.hProcess != nullptr || !CreatePipe(&read_, &writeEnd, &inherit, 0)) return false;
    // The child inherits handles, so the read end is excluded; otherwise the child would hold a
    // reader of its own output pipe.
    SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::string command = "\"" + program + "\"";
    if (!arguments.empty()) command += " " + arguments;
    const bool started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &info_) != FALSE;
    ::CloseHandle(writeEnd);
    if (!started) info_ = PROCESS_INFORMATION{};
    return started;
}

bool PipedProcess::Ended(DWORD ms) const {
    return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, ms) == WAIT_OBJECT_0;
}

DWORD PipedProcess::Waiting() const {
    DWORD waiting = 0;
    // A failed peek, as on a drained pipe whose writers are gone, leaves the count at 0.
    PeekNamedPipe(read_, nullptr, 0, nullptr, &waiting, nullptr);
    return waiting;
}

// Blocks until ReadFile fails, which needs every write handle closed; Start therefore closes its
// own copy once the child has one.
std::string PipedProcess::Output() {
    std::string out;
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(read_, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    return out;
}

DWORD PipedProcess::Status() const {
    // Remains 99 when the exit code cannot be read, as before a successful Start.
    DWORD status = 99;
    GetExitCodeProcess(info_.hProcess, &status);
    return status;
}

}  // namespace aol::wine_tests
