// Starting a second Windows program for a test and ending it again: the
// seam's helper programs, and the simulated client aolsim.exe.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/win32/win32.h"
#include "simclient/control.h"

namespace aol::wine_tests {

// The directory of the running test executable, where the helper programs
// are built.
std::string OwnDirectory();

using simclient::WindowsPath;

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess() { Stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with the arguments (one string, quoted by the caller).
    bool Start(const std::string& program, const std::string& arguments);
    // Closes the window (when given) and waits for the program to end;
    // terminates it when it has not ended within a few seconds.
    void Stop(Hwnd closeWindow = 0);

    bool Running() const;
    std::uint32_t ProcessId() const { return info_.dwProcessId; }

private:
    PROCESS_INFORMATION info_{};
};

// A program started with its standard output and error going into one
// pipe that the test reads; terminated when still running at the end.
class PipedProcess {
public:
    PipedProcess() = default;
    ~PipedProcess();
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    // Starts program with the arguments (one string, quoted by the caller).
    bool Start(const std::string& program, const std::string& arguments);
    // Whether it ended within ms milliseconds.
    bool Ended(DWORD ms) const;
    // Bytes it printed that have not been read yet.
    DWORD Waiting() const;
    // Everything it prints until it ends (or its pipe closes).
    std::string Output();
    DWORD Status() const;  // its exit status (STILL_ACTIVE while it runs)
    DWORD ProcessId() const { return info_.dwProcessId; }

private:
    PROCESS_INFORMATION info_{};
    HANDLE read_ = nullptr;
};

// Polls until look() gives a non-zero window or seconds pass.
template <typename Look>
Hwnd WaitForWindow(Look look, double seconds) {
    const double until = plat::MonotonicSeconds() + seconds;
    for (;;) {
        Hwnd found = look();
        if (found != 0 || plat::MonotonicSeconds() > until) return found;
        Sleep(10);
    }
}

// The visible top-level windows of a class that belong to a process, in the
// window manager's order.
std::vector<HWND> WindowsOf(DWORD pid, const char* className);

}  // namespace aol::wine_tests
