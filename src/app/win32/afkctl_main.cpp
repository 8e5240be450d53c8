// afkctl.exe: for trying afk.exe by hand beside the simulated client.
//   afkctl.exe say NAME TEXT...   another member says a line in the room of
//                                 aolsim.exe (the client gets it in its
//                                 code page)
//   afkctl.exe press CAPTION      presses the AFK window's button, as a click
//   afkctl.exe hang SECONDS       the simulated client stops answering that long
//   afkctl.exe message-delay SECONDS
//                                 ... answers every message that late (0: at once)
//   afkctl.exe trim CHARS lines|chars, afkctl.exe trim off
//                                 ... trims its view by characters as it grows
//   afkctl.exe view-form crlf-between|crlf-after|cr-between|cr-after
//                                 ... shows its view with that line break,
//                                 between the lines or after every line
#include <cstdio>
#include <string>
#include <vector>

#include "simclient/control.h"

#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::string();
    std::string out(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], size, nullptr, nullptr);
    return out;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: afkctl.exe say NAME TEXT... | afkctl.exe press CAPTION |\n"
                 "       afkctl.exe hang SECONDS | afkctl.exe message-delay SECONDS |\n"
                 "       afkctl.exe trim CHARS lines|chars | afkctl.exe trim off |\n"
                 "       afkctl.exe view-form crlf-between|crlf-after|cr-between|cr-after\n");
    return 2;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 3) return Usage();
    const std::string verb = Utf8(argv[1]);
    std::vector<std::string> args;
    for (int i = 2; i < argc; ++i) args.push_back(Utf8(argv[i]));
    LocalFree(argv);

    if (verb == "say" && args.size() >= 2) {
        std::string text;
        for (std::size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
        const std::string& name = args[0];
        const std::string quoted = name.find(' ') == std::string::npos ? name : "\"" + name + "\"";
        if (!aol::simclient::SendControl("say " + quoted + " " + text)) {
            std::fprintf(stderr, "afkctl: the simulated client did not take the line (is aolsim.exe running?)\n");
            return 1;
        }
        return 0;
    }
    if (verb == "press" && args.size() == 1) {
        HWND form = FindWindowA("AfkForm", nullptr);
        HWND button = form ? FindWindowExA(form, nullptr, "Button", args[0].c_str()) : nullptr;
        if (!button) {
            std::fprintf(stderr, "afkctl: no AFK window with a button \"%s\"\n", args[0].c_str());
            return 1;
        }
        PostMessageA(button, BM_CLICK, 0, 0);
        return 0;
    }
    // The simulated client made slow or hung, its view trimmed or shown in
    // another form (its own commands, passed on as they are).
    if ((verb == "hang" && args.size() == 1) || (verb == "message-delay" && args.size() == 1) ||
        (verb == "trim" && (args.size() == 1 || args.size() == 2)) ||
        (verb == "view-form" && args.size() == 1)) {
        std::string command = verb;
        for (const std::string& a : args) command += " " + a;
        if (!aol::simclient::SendControl(command)) {
            std::fprintf(stderr, "afkctl: the simulated client did not take \"%s\"\n", command.c_str());
            return 1;
        }
        return 0;
    }
    return Usage();
}
