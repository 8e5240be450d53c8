// The simulated client for the Python module's tests: functions of the
// native shared library, beside aolib.dll's exports, that start a fresh
// simulated desktop with the client of a named fixture (as the native
// driver does for a run), make a list box of the program's own, and read
// what the client received and what a list holds.
#include <cstring>
#include <memory>
#include <string>

#include "dll/aolib.h"
#include "dll/runtime.h"
#include "driver/driver.h"
#include "platform/codepage.h"

namespace {

std::unique_ptr<aol::driver::Session>& CurrentSession() {
    static std::unique_ptr<aol::driver::Session> session;
    return session;
}

aol::Hwnd H(HWND window) {
    return static_cast<aol::Hwnd>(reinterpret_cast<std::uintptr_t>(window));
}

// One letter per argument kind: T text, N number, F flag, S seconds, W a
// window or one of the program's controls; K for the repeated numbers.
char KindLetter(aol::driver::Kind kind) {
    switch (kind) {
        case aol::driver::Kind::Text: return 'T';
        case aol::driver::Kind::Number: return 'N';
        case aol::driver::Kind::Flag: return 'F';
        case aol::driver::Kind::Seconds: return 'S';
        default: return 'W';
    }
}

}  // namespace

extern "C" {

// Starts the simulated client of the fixture on a fresh desktop; 1 when it
// runs, 0 for an unknown fixture.
int aolsim_Start(const char* fixture) {
    CurrentSession().reset();
    aol::driver::Options options;
    options.fixture = fixture ? fixture : "demo";
    options.fixtureGiven = true;
    try {
        CurrentSession() = aol::driver::StartSession(options);
    } catch (...) {
        return 0;
    }
    return 1;
}

void aolsim_Stop() { CurrentSession().reset(); }

// What the client received so far, one event a line (UTF-8), after a
// moment of the client's own time.
int aolsim_Transcript(char* out, int outSize) {
    std::string all;
    if (CurrentSession()) {
        for (const aol::Text& line : CurrentSession()->Transcript()) {
            all += aol::driver::EncodeResult(line, false) + "\n";
        }
    }
    return aol::dll::CopyOut(all, out, outSize);
}

// An empty list box of the program's own.
HWND aolsim_ProgramList() {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(
        aol::driver::CreateProgramList(aol::driver::ListType::ListBox)));
}

// A list box's items, one a line, in Windows-1252.
int aolsim_ListItems(HWND list, char* out, int outSize) {
    aol::Ansi all;
    for (const aol::Text& item :
         aol::driver::ProgramListItems(H(list), aol::driver::ListType::ListBox)) {
        all += aol::ToAnsi(item) + "\n";
    }
    return aol::dll::CopyOut(all, out, outSize);
}

// Every routine of the tables, one a line: its name, the letters of its
// arguments' kinds (K last for the repeated numbers) and of its result
// (- nothing, T text, N number, F flag, S seconds, W window), then its
// argument names, all separated by spaces.
int aolsim_Routines(char* out, int outSize) {
    std::string all;
    for (const aol::driver::Routine* r : aol::driver::AllRoutines()) {
        std::string kinds;
        for (std::size_t i = 0; i < r->kinds.size(); ++i) {
            kinds += r->repeatsLast && i + 1 == r->kinds.size() ? 'K' : KindLetter(r->kinds[i]);
        }
        char result = '-';
        switch (r->returns) {
            case aol::driver::Returns::Nothing: result = '-'; break;
            case aol::driver::Returns::Text:
            case aol::driver::Returns::TextInPlace: result = 'T'; break;
            case aol::driver::Returns::Number: result = 'N'; break;
            case aol::driver::Returns::Flag: result = 'F'; break;
            case aol::driver::Returns::Seconds: result = 'S'; break;
            case aol::driver::Returns::Window: result = 'W'; break;
        }
        all += std::string(r->name) + " " + (kinds.empty() ? "-" : kinds) + " " + result;
        for (const char* name : r->names) all += std::string(" ") + name;
        all += "\n";
    }
    return aol::dll::CopyOut(all, out, outSize);
}

}  // extern "C"
