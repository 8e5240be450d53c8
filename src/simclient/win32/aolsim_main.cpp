// aolsim.exe: the simulated America Online client as a real Windows program,
// for the Windows build of the tool to drive, and for a person to look at.
//
//   aolsim.exe [--fixture NAME] [--screen-name NAME] [--log FILE]
//              [--open-delay SECONDS] [--history LINES]
//              [--view-form crlf-between|crlf-after|cr-between|cr-after]
//
// --view-form: the chat view's line break, CR LF or a lone CR, between the
// lines only (the default, crlf-between) or after every line (the view's
// text then ends with a break). An unknown form ends the program (exit 2).
//
// A hidden window of class "AolSimControl" takes commands (WM_COPYDATA,
// UTF-8 text); see README.md in this folder.
#include "simclient/win32/win32_host.h"

#include <shellapi.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/types.h"
#include "simclient/client.h"
#include "simclient/control.h"
#include "simclient/fixtures.h"

namespace {

// The longest hang or delay a command may ask for (a day): more, or a value
// that is not a number, is refused rather than turned into a wait of no
// defined length.
constexpr double kLongestSeconds = 86400;

using aol::Ansi;
using aol::simclient::Client;
using aol::simclient::Fixture;
using aol::simclient::Win32Host;

// Stays invalid when no log was asked for, which makes LogLine drop its lines.
HANDLE g_log = INVALID_HANDLE_VALUE;
// Set only while WinMain's client takes commands; ControlProc answers 0 while it is null.
Client* g_client = nullptr;
// The fixture's room members, handed to OpenRoom by the "open-room" command.
std::vector<Ansi> g_linkMembers;

// Appends one line to the log file; each line is written with one append,
// so a reader in another process sees whole lines.
void LogLine(const std::string& line) {
    if (g_log == INVALID_HANDLE_VALUE) return;
    std::string out = line + "\n";
    DWORD written = 0;
    WriteFile(g_log, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
}

// Commands arrive as UTF-8 but the client works in ANSI bytes, so text goes through UTF-16: the
// bytes C3 B8 become U+00F8 and then one ANSI character.
Ansi ToClient(const std::string& utf8) { return aol::ToAnsi(aol::FromUtf8(utf8)); }

// A name argument: the rest of the command, or a "quoted" first word.
std::string TakeName(std::string& rest) {
    std::string name;
    if (!rest.empty() && rest[0] == '"') {
        std::size_t close = rest.find('"', 1);
        if (close == std::string::npos) {
            // Without a closing quote everything after the opening one is the name, and no text
            // remains.
            name = rest.substr(1);
            rest.clear();
        } else {
            name = rest.substr(1, close - 1);
            rest = rest.substr(close + 1);
            // Just the one separating space goes; further spaces belong to the text. From "Zoe Q"
            // hi, with its quotes, the name is Zoe Q and the rest is hi.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        }
        return name;
    }
    // An unquoted name ends at the first space, so a name with spaces needs quotes here.
    std::size_t space = rest.find(' ');
    if (space == std::string::npos) {
        name = rest;
        rest.clear();
    } else {
        name = rest.substr(0, space);
        rest = rest.substr(space + 1);
    }
    return name;
}

// For commands whose whole argument is one name: Zoe Q gives the same result with or without
// quotes. The length test keeps a lone quote character from counting as both ends.
std::string Unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

bool RunCommand(const std::string& command) {
    std::string verb = command, rest;
    std::size_t space = command.find(' ');
    if (space != std::string::npos) {
        verb = command.substr(0, space);
        rest = command.substr(space + 1);
    }
    Client& client = *g_client;
    if (verb == "ping") return true;
    if (verb == "join") return client.Join(ToClient(Unquote(rest)));
    if (verb == "leave") return client.Leave(ToClient(Unquote(rest)));
    if (verb == "say") {
        std::string name = TakeName(rest);
        return !name.empty() && client.Say(ToClient(name), ToClient(rest));
    }
    if (verb == "open-room") {
        std::string name = Unquote(rest);
        if (name.empty()) return false;
        client.OpenRoom(ToClient(name), g_linkMembers);
        return true;
    }
    if (verb == "close-room") return client.CloseRoom();
    if (verb == "close-welcome") {
        client.CloseWelcome();
        return true;
    }
    if (verb == "history") {
        long lines = std::strtol(rest.c_str(), nullptr, 10);
        if (lines <= 0) return false;
        client.SetViewHistoryLimit(static_cast<std::size_t>(lines));
        return true;
    }
    if (verb == "open-delay") {
        client.SetOpenDelay(std::strtod(rest.c_str(), nullptr));
        return true;
    }
    // Instant messages.
    if (verb == "im") {
        std::string name = TakeName(rest);
        return !name.empty() && client.Im().Receive(ToClient(name), ToClient(rest));
    }
    if (verb == "sign-on") {
        std::string name = Unquote(rest);
        if (name.empty()) return false;
        client.Im().SignOn(ToClient(name));
        return true;
    }
    if (verb == "sign-off") return client.Im().SignOff(ToClient(Unquote(rest)));
    if (verb == "im-delay" || verb == "im-answer-delay") {
        double seconds = std::strtod(rest.c_str(), nullptr);
        if (verb == "im-delay") client.Im().SetWindowDelay(seconds);
        else client.Im().SetAnswerDelay(seconds);
        return true;
    }
    if (verb == "im-incomplete") {
        if (rest != "on" && rest != "off") return false;
        client.Im().SetIncomplete(rest == "on");
        return true;
    }
    if (verb == "im-complete") {
        client.Im().CompleteWindows();
        return true;
    }
    if (verb == "im-answer") {
        std::string name = TakeName(rest);
        if (name.empty()) return false;
        client.Im().SetAvailabilityAnswer(ToClient(name), ToClient(rest));
        return true;
    }
    if (verb == "hang") {
        double seconds = std::strtod(rest.c_str(), nullptr);
        if (!(seconds > 0) || seconds > kLongestSeconds) return false;
        // Not here: the sender waits for this answer. The client's loop
        // stops for the time (the log's "hang <ms>" as it stops).
        client.Hang(seconds);
        return true;
    }
    if (verb == "message-delay") {
        char* end = nullptr;
        double seconds = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str() || !(seconds >= 0) || seconds > kLongestSeconds) return false;
        client.SetMessageDelay(seconds);
        return true;
    }
    if (verb == "trim") {
        if (rest == "off") {
            client.SetViewTrim(0, false);
            return true;
        }
        std::string chars = TakeName(rest);
        long limit = std::strtol(chars.c_str(), nullptr, 10);
        if (limit <= 0 || (rest != "lines" && rest != "chars")) return false;
        client.SetViewTrim(static_cast<std::size_t>(limit), rest == "chars");
        return true;
    }
    if (verb == "view-form") {
        std::optional<aol::simclient::ViewForm> form = aol::simclient::ParseViewForm(rest);
        if (!form) return false;
        client.SetViewForm(*form);
        return true;
    }
    if (verb == "quit") {
        PostQuitMessage(0);
        return true;
    }
    if (auto mail = aol::simclient::RunMailCommand(client, verb, rest)) return *mail;
    // The commands of the client's other parts in files of their own.
    return client.Control(verb, rest);
}

// Receives commands on the same thread as the client's windows, so a command runs to its end
// before the next message is taken from the queue.
LRESULT CALLBACK ControlProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
    case WM_COPYDATA: {
        const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(l);
        if (!data || data->dwData != aol::simclient::kControlTag || !g_client) return 0;
        // The sender's buffer is valid only during this message, so the text is copied, with its
        // length taken from cbData and not from a terminator.
        std::string command(static_cast<const char*>(data->lpData),
                            data->lpData ? data->cbData : 0);
        // Verbs are compared exactly, so a terminator or line end sent along must go: "ping\r\n"
        // becomes "ping".
        while (!command.empty() && (command.back() == '\0' || command.back() == '\n' ||
                                    command.back() == '\r'))
            command.pop_back();
        return RunCommand(command) ? 1 : 0;
    }
    default:
        return DefWindowProcA(h, m, w, l);
    }
}

std::string Utf8(const wchar_t* wide) {
    aol::Text text;
    // wchar_t is 16 bits wide on Windows, so each unit is copied as it is and surrogate pairs stay
    // together.
    for (const wchar_t* p = wide; *p; ++p) text.push_back(static_cast<char16_t>(*p));
    return aol::ToUtf8(text);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::string fixtureName = "demo", screenName, openDelay, history, viewForm;
    std::wstring logPath;
    bool haveScreenName = false;
    for (int i = 1; argv && i < argc; ++i) {
        std::wstring arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == L"--fixture" && hasValue) fixtureName = Utf8(argv[++i]);
        else if (arg == L"--screen-name" && hasValue) {
            screenName = Utf8(argv[++i]);
            haveScreenName = true;
        } else if (arg == L"--log" && hasValue) logPath = argv[++i];
        else if (arg == L"--open-delay" && hasValue) openDelay = Utf8(argv[++i]);
        else if (arg == L"--history" && hasValue) history = Utf8(argv[++i]);
        else if (arg == L"--view-form" && hasValue) viewForm = Utf8(argv[++i]);
    }
    if (argv) LocalFree(argv);

    if (!logPath.empty()) {
        g_log = CreateFileW(logPath.c_str(), FILE_APPEND_DATA,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    std::optional<Fixture> fixture = aol::simclient::NamedFixture(fixtureName);
    if (!fixture) {
        LogLine("error unknown fixture " + fixtureName);
        return 2;
    }
    if (haveScreenName) fixture->screenName = ToClient(screenName);
    if (!openDelay.empty()) fixture->openDelay = std::strtod(openDelay.c_str(), nullptr);
    if (!history.empty()) {
        long lines = std::strtol(history.c_str(), nullptr, 10);
        if (lines > 0) fixture->viewHistoryLimit = static_cast<std::size_t>(lines);
    }
    if (!viewForm.empty()) {
        fixture->viewForm = aol::simclient::ParseViewForm(viewForm);
        if (!fixture->viewForm) {
            LogLine("error unknown view form " + viewForm);
            return 2;
        }
    }
    g_linkMembers = fixture->linkRoomMembers;

    if (!Win32Host::RegisterClasses(instance)) {
        LogLine("error window classes");
        return 3;
    }
    Win32Host host(instance);
    Client client(host, *fixture);
    g_client = &client;
    client.SetEventSink(LogLine);

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = instance;
    wc.lpszClassName = aol::simclient::kControlClass;
    RegisterClassExA(&wc);
    HWND control = CreateWindowExA(0, aol::simclient::kControlClass, "aolsim control", WS_POPUP,
                                   0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (!control) {
        LogLine("error control window");
        return 3;
    }
    LogLine("ready " + std::to_string(GetCurrentProcessId()));

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (host.MdiClient() && TranslateMDISysAccel(host.MdiClient(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    LogLine("quit");
    client.SetEventSink(nullptr);
    g_client = nullptr;
    DestroyWindow(control);
    if (g_log != INVALID_HANDLE_VALUE) CloseHandle(g_log);
    return 0;
}
