// aolsimctl.exe: sends one command to the running aolsim.exe, for trying a
// program against the simulated client from a batch file or by hand.
//
//   aolsimctl.exe COMMAND [ARGUMENT ...]
//
// The arguments are joined by single spaces into the command aolsim.exe's
// control window takes (the table in README.md of this folder); an argument
// holding a space is put in double quotes, except the last, which is the
// rest of the line: aolsimctl.exe say "Big Bob" hello there. Exit status 0
// when aolsim.exe did the command, 1 when it did not (no aolsim.exe running,
// a command it does not know, or no answer within 5 s, as while it hangs),
// 2 for no command at all. Kept to the Windows API and the C library, so
// that it stays small.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace {

// aolsim.exe's control window and the tag of its commands (simclient/control.h).
constexpr const char* kControlClass = "AolSimControl";
constexpr ULONG_PTR kControlTag = 0x414F4C53;

// Appends text as UTF-8 at out (room for it reserved by the caller).
char* AppendUtf8(char* out, const wchar_t* text, int room) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, out, room, nullptr, nullptr);
    return n > 0 ? out + n - 1 : out;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 2) {
        std::fputs("usage: aolsimctl.exe COMMAND [ARGUMENT ...]   (aolsimctl.exe say Bob hi)\n",
                   stderr);
        return 2;
    }
    // At most 3 UTF-8 bytes per UTF-16 unit, two quotes and a space each.
    std::size_t size = 1;
    for (int i = 1; i < argc; ++i) size += 3 * std::wcslen(argv[i]) + 3;
    char* command = static_cast<char*>(std::malloc(size));
    if (!command) return 1;
    char* end = command;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) *end++ = ' ';
        const bool quote = i > 1 && i + 1 < argc && std::wcschr(argv[i], L' ') != nullptr;
        if (quote) *end++ = '"';
        end = AppendUtf8(end, argv[i], static_cast<int>(size - static_cast<std::size_t>(end - command)));
        if (quote) *end++ = '"';
    }
    *end = '\0';
    LocalFree(argv);

    HWND control = FindWindowA(kControlClass, nullptr);
    if (!control) {
        std::fputs("aolsimctl: no aolsim.exe is running\n", stderr);
        return 1;
    }
    COPYDATASTRUCT data{};
    data.dwData = kControlTag;
    data.cbData = static_cast<DWORD>(end - command);
    data.lpData = command;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(control, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_BLOCK,
                             5000, &answer)) {
        std::fputs("aolsimctl: aolsim.exe did not answer within 5 s\n", stderr);
        return 1;
    }
    if (!answer) {
        std::fprintf(stderr, "aolsimctl: aolsim.exe did not do \"%s\"\n", command);
        return 1;
    }
    return 0;
}
