// Drives aolsim.exe from a second Windows process through the library's
// Win32 seam, as the tool does: the window tree, a line said through the
// entry box (checked byte for byte in aolsim's log), the room list records
// read from its memory, the member window and its check box, room links and
// the "America Online" box, a menu command, the control channel, a hung
// client, and the client going away and coming back.
//
// Run from the build: aolsim_smoke.exe (aolsim.exe lies next to it).
#include "simclient/control.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

using namespace aol;

// Failed checks are counted and the run goes on, so one run can report several; main turns the
// count into the exit code.
int g_failures = 0;

#define CHECK(condition)                                                         \
    do {                                                                         \
        if (!(condition)) {                                                      \
            std::printf("FAIL %s:%d: %s\n", __FILE__, __LINE__, #condition);     \
            ++g_failures;                                                        \
        }                                                                        \
    } while (0)

// Binary mode keeps the bytes as they are. The log is read afresh for each check, since the client
// keeps appending to it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sends with a five second limit and returns the message's result. The success flag is dropped, so
// a caller that must notice a timeout calls SendToWindow itself.
std::intptr_t Send(Hwnd w, unsigned m, std::uintptr_t wp = 0, std::intptr_t lp = 0) {
    std::intptr_t r = 0;
    plat::SendToWindow(w, m, wp, lp, &r, 5.0);
    return r;
}

// Lets the other process get to its posted messages.
void Settle(DWORD ms = 150) {
    DWORD began = GetTickCount();
    // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to zero.
    while (GetTickCount() - began < ms) {
        plat::DoEvents();
        Sleep(5);
    }
}

// The top-level window of a class that belongs to the process.
Hwnd TopLevelOf(DWORD pid, const char* cls, const Text* caption) {
    HWND w = nullptr;
    std::string c = cls;
    while ((w = FindWindowExA(nullptr, w, cls, nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        Hwnd h = static_cast<Hwnd>(reinterpret_cast<UINT_PTR>(w));
        // Another running program may own windows of the same class, so the search goes on until
        // the owner matches, and the caption too when one is given.
        if (owner == pid && (!caption || plat::ReadCaption(h, 256) == *caption)) return h;
    }
    return 0;
}

// Collects the captions of the direct children of a class, front window first. The checks on
// front() rely on this order to see which child window is on top.
std::vector<Text> Captions(Hwnd parent, const char* cls) {
    std::vector<Text> out;
    Hwnd c = 0;
    while ((c = plat::FindChildWindow(parent, c, cls, nullptr)) != 0)
        out.push_back(plat::ReadCaption(c, 256));
    return out;
}

// Lists the classes of the direct children in z-order, each followed by a comma, so one string
// comparison checks kind, number and order of a window's controls.
std::string ClassesOf(Hwnd parent) {
    std::string out;
    for (HWND h = GetWindow(reinterpret_cast<HWND>(static_cast<UINT_PTR>(parent)), GW_CHILD); h;
         h = GetWindow(h, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(h, name, sizeof name);
        out += name;
        out += ',';
    }
    return out;
}

// Fills the keyword box, then types a space and Enter. The keyword logged by the client is
// expected without that space.
void TypeKeyword(Hwnd edit, const Text& keyword) {
    plat::SendSetText(edit, keyword, 5.0);
    Send(edit, WM_CHAR, 32);
    Send(edit, WM_CHAR, 13);
}

std::string Hex(const std::string& bytes) {
    static const char d[] = "0123456789abcdef";
    std::string h;
    // Bytes are taken as unsigned, since a negative char would index outside the digit table. The
    // byte E5 gives "e5".
    for (unsigned char b : bytes) {
        h += d[b >> 4];
        h += d[b & 15];
    }
    return h;
}

}  // namespace

// The stages share one running client and build on each other: the room list, for example, is
// checked after the joins and leaves before it. Returns 0 when every check held, otherwise 1.
int main() {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string dir = self;
    // Keeps the trailing separator. If the path has none, npos + 1 wraps to 0 and the directory is
    // empty, which leaves a relative file name.
    dir = dir.substr(0, dir.find_last_of("\\/") + 1);
    const std::string exe = dir + "aolsim.exe";
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // The process id in the name keeps runs at the same time apart.
    const std::string log = std::string(temp) + "aolsim_smoke_" +
                            std::to_string(GetCurrentProcessId()) + ".log";
    // The client appends to an existing log, so lines left by an earlier run could satisfy the
    // searches below.
    DeleteFileA(log.c_str());

    auto p = simclient::StartAolSim(exe, "--fixture several-children --log \"" + log + "\"");
    CHECK(p.running());
    // Nothing further can be checked without a client.
    if (!p.running()) return 1;
    const DWORD pid = p.info.dwProcessId;

    // The tree.
    Hwnd frame = TopLevelOf(pid, "AOL Frame25", nullptr);
    Hwnd area = plat::FindChildWindow(frame, 0, "MDICLIENT", nullptr);
    CHECK(area != 0);
    std::vector<Text> children = Captions(area, "AOL Child");
    CHECK((children == std::vector<Text>{u"Member Directory", u"Welcome, JoeSmith!", u"News",
                                         u"Town Square", u"Buddy List"}));
    const Text townSquare = u"Town Square";
    Hwnd room = plat::FindChildWindow(area, 0, "AOL Child", &townSquare);
    CHECK(ClassesOf(room) ==
          "RICHCNTL,RICHCNTL,_AOL_Listbox,_AOL_Icon,_AOL_Icon,_AOL_Icon,_AOL_Icon,_AOL_Static,");
    Hwnd view = plat::FindChildWindow(room, 0, "RICHCNTL", nullptr);
    // Searching on from the view finds the second RICHCNTL, which is the entry box.
    Hwnd entry = plat::FindChildWindow(room, view, "RICHCNTL", nullptr);
    Hwnd list = plat::FindChildWindow(room, 0, "_AOL_Listbox", nullptr);

    // A line said through the entry box, and lines of other members.
    CHECK(plat::SendSetText(entry, u"\u00E5\u0192k \u00B2\u00AD", 5.0));
    Send(entry, WM_CHAR, 13);
    CHECK(simclient::SendControl(p, "say Bob hi there"));
    CHECK(simclient::SendControl(p, "say \"Zoe Q\" \xC3\xB8 quoted"));
    CHECK(plat::SendGetText(view, 4096, 5.0) ==
          u"JoeSmith:\t\u00E5\u0192k \u00B2\u00AD\r\nBob:\thi there\r\nZoe Q:\t\u00F8 quoted");
    CHECK(plat::SendGetText(entry, 100, 5.0).empty());
    // The log holds the ANSI bytes in hex, one per character: e5 and 83 for the first two letters,
    // 6b for k, 20 for the space, then b2 and ad.
    CHECK(ReadFile(log).find("said e5836b20b2ad\n") != std::string::npos);

    // The room list and its records in the client's memory.
    CHECK(simclient::SendControl(p, "join Newbie"));
    CHECK(simclient::SendControl(p, "leave Ann"));
    CHECK(Send(list, LB_GETCOUNT) == 4);
    std::uint32_t owner = 0;
    plat::WindowThreadProcess(list, &owner);
    CHECK(owner == pid);
    ProcessHandle process = plat::OpenClientProcess(0x000F0010, false, owner);
    CHECK(process != 0);
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        // Each item's data is the address of a record in the client's memory. The four bytes at
        // offset 24 are the address of the member's record, low byte first, and the name starts at
        // offset 6 of that.
        std::uint32_t entryRecord = static_cast<std::uint32_t>(Send(list, LB_GETITEMDATA, i));
        unsigned char a[4] = {};
        plat::ReadClientMemory(process, entryRecord + 24, a, 4);
        std::uint32_t member = a[0] | (a[1] << 8) | (a[2] << 16) |
                               (static_cast<std::uint32_t>(a[3]) << 24);
        // One byte longer than the read and zeroed, so a name that fills all 16 bytes is still
        // terminated.
        char name[17] = {};
        CHECK(plat::ReadClientMemory(process, member + 6, name, 16));
        names.push_back(name);
    }
    CHECK((names == std::vector<std::string>{"Bob", "JoeSmith", "ZoeQ", "Newbie"}));
    plat::CloseProcess(process);

    // The member window and its check box.
    Send(list, LB_SETCURSEL, 2);
    // Index 2 is ZoeQ in the order checked above. Posting returns at once, so Settle gives the
    // client time to open the window.
    plat::PostToWindow(list, WM_LBUTTONDBLCLK, 0, 0);
    Settle();
    const Text zoe = u"ZoeQ";
    Hwnd member = plat::FindChildWindow(area, 0, "AOL Child", &zoe);
    CHECK(member != 0 && Captions(area, "AOL Child").front() == zoe);
    CHECK(ClassesOf(member) == "_AOL_Checkbox,_AOL_Static,_AOL_Glyph,_AOL_Icon,_AOL_Icon,");
    Hwnd box = plat::FindChildWindow(member, 0, "_AOL_Checkbox", nullptr);
    CHECK(Send(box, BM_GETCHECK) == 0);
    plat::PostToWindow(box, WM_LBUTTONDOWN, 0, 0);
    plat::PostToWindow(box, WM_LBUTTONUP, 0, 0);
    Settle();
    CHECK(Send(box, BM_GETCHECK) != 0);
    // The name is logged in hex, so the line sought is "ignore 5a6f6551 on".
    CHECK(ReadFile(log).find("ignore " + Hex("ZoeQ") + " on\n") != std::string::npos);
    plat::PostToWindow(member, WM_CLOSE, 0, 0);
    Settle();
    CHECK(!IsWindow(reinterpret_cast<HWND>(static_cast<UINT_PTR>(member))));

    // Room links through the keyword box.
    Hwnd toolbar = plat::FindChildWindow(plat::FindChildWindow(frame, 0, "AOL Toolbar", nullptr), 0,
                                      "_AOL_Toolbar", nullptr);
    CHECK(Captions(toolbar, "_AOL_Icon").size() >= 10);
    Hwnd keyword = plat::FindChildWindow(plat::FindChildWindow(toolbar, 0, "_AOL_Combobox", nullptr),
                                      0, "Edit", nullptr);
    TypeKeyword(keyword, u"aol://2719:61-2-Hang Out");
    Settle(50);
    // The emptiness test comes first because front() on an empty vector is undefined.
    CHECK(!Captions(area, "AOL Child").empty() && Captions(area, "AOL Child").front() == u"Hang Out");
    // Following the link must replace the old room, not open a second one beside it.
    CHECK(plat::FindChildWindow(area, 0, "AOL Child", &townSquare) == 0);
    CHECK(ReadFile(log).find("keyword " + Hex("aol://2719:61-2-Hang Out") + "\n") !=
          std::string::npos);

    TypeKeyword(keyword, u"aol://2719:2-2-Full House");
    const Text americaOnline = u"America Online";
    Hwnd messageBox = 0;
    // Polls for the box instead of waiting a fixed time: up to 200 rounds of about 10 ms, roughly
    // two seconds.
    for (int i = 0; i < 200 && !messageBox; ++i) {
        Settle(10);
        // "#32770" is the window class of Windows dialogs, message boxes among them.
        messageBox = TopLevelOf(pid, "#32770", &americaOnline);
    }
    CHECK(messageBox != 0);
    const Text ok = u"OK";
    Hwnd okButton = plat::FindChildWindow(messageBox, 0, "Button", &ok);
    CHECK(okButton != 0);
    bool textFound = false;
    for (Text t : Captions(messageBox, "Static"))
        if (t == u"The room you requested is full.") textFound = true;
    CHECK(textFound);
    // Space pressed and released is how a button is pushed from the keyboard; the release triggers
    // it.
    Send(okButton, WM_KEYDOWN, 32);
    Send(okButton, WM_KEYUP, 32);
    Settle();
    CHECK(TopLevelOf(pid, "#32770", &americaOnline) == 0);

    // A menu command.
    Send(frame, WM_COMMAND, 104);
    // The command was sent, not posted, so the client has handled it by now and no Settle is
    // needed.
    CHECK(ReadFile(log).find("menu 104\n") != std::string::npos);

    // A hung client: sends time out, then it answers again.
    CHECK(simclient::SendControl(p, "hang 2"));
    // The client answers the command before it stops, so this leaves it time to enter the hang.
    Settle(100);
    std::intptr_t result = 0;
    CHECK(!plat::SendToWindow(list, LB_GETCOUNT, 0, 0, &result, 0.5));
    // Longer than the two second hang, so the client should be running its loop again.
    Sleep(2200);
    Hwnd hangOut = Captions(area, "AOL Child").empty() ? 0 : plat::FindChildWindow(area, 0, "AOL Child", nullptr);
    CHECK(plat::SendToWindow(plat::FindChildWindow(hangOut, 0, "_AOL_Listbox", nullptr), LB_GETCOUNT,
                            0, 0, &result, 5.0));

    // The client goes away and comes back.
    simclient::StopAolSim(p);
    CHECK(TopLevelOf(pid, "AOL Frame25", nullptr) == 0);
    // The client writes this line after its message loop has ended, so it shows an orderly exit.
    CHECK(ReadFile(log).find("quit\n") != std::string::npos);
    // The inner quotes keep the name one argument. Without the other options the client uses the
    // demo fixture and writes no log.
    auto again = simclient::StartAolSim(exe, "--screen-name \"Joe Smith\"");
    CHECK(again.running());
    Hwnd frame2 = TopLevelOf(again.info.dwProcessId, "AOL Frame25", nullptr);
    Hwnd area2 = plat::FindChildWindow(frame2, 0, "MDIClient", nullptr);
    CHECK(!Captions(area2, "AOL Child").empty() &&
          Captions(area2, "AOL Child").front() == u"Welcome, Joe Smith!");
    simclient::StopAolSim(again);

    DeleteFileA(log.c_str());
    std::printf("%s: %d failure(s)\n", g_failures ? "FAILED" : "passed", g_failures);
    return g_failures ? 1 : 0;
}
