/* aolib.dll as a program of the era would call it: loaded at run time with
 * LoadLibrary and GetProcAddress, a routine of every group called against
 * the simulated client (aolsim.exe, a separate Windows process) from a
 * program with a window and controls of its own. Written in C, with
 * aolib.h included after windows.h, so that the header's C side and its
 * names are checked too.
 *
 * Prints one line per check ("ok ..." or "FAIL ...") and exits with the
 * number of failed checks. dll_against_aolsim.sh starts aolsim.exe first
 * and checks the bytes the client received in its log afterwards. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "dll/aolib.h"

static int failures = 0;
static HMODULE dll = NULL;
static HWND form = NULL;

static void check(int ok, const char* what) {
    printf("%s %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) ++failures;
}

/* The export of that name, or NULL (counted as a failure), as the
 * generic function pointer that C converts to any other. */
typedef void (*AnyRoutine)(void);
static AnyRoutine routine(const char* name) {
    FARPROC p = GetProcAddress(dll, name);
    if (!p) {
        printf("FAIL aolib.dll exports no %s\n", name);
        ++failures;
    }
    return (AnyRoutine)p;
}

typedef HWND(__stdcall* WindowOfNothing)(void);
typedef int(__stdcall* NumberOfNothing)(void);
typedef void(__stdcall* NothingOfText)(const char*);
typedef int(__stdcall* TextOfNothing)(char*, int);
typedef int(__stdcall* TextOfThreeTexts)(const char*, const char*, const char*, char*, int);
typedef int(__stdcall* TextOfTextNumber)(const char*, int, char*, int);
typedef void(__stdcall* NothingOfWindowFlag)(HWND, int);

typedef void(__stdcall* NothingOfTwoTexts)(const char*, const char*);
typedef int(__stdcall* FlagOfText)(const char*);

static char* items(HWND list, int index, char* buffer) {
    buffer[0] = '\0';
    SendMessageA(list, LB_GETTEXT, (WPARAM)index, (LPARAM)buffer);
    return buffer;
}

static void chat(void) {
    char buffer[64];
    /* The prefix and its decorated form are not what a caller asks for. */
    check(GetProcAddress(dll, "_ChatSend@4") == NULL && GetProcAddress(dll, "ChatSend@4") == NULL,
          "the exports carry their undecorated names only");

    WindowOfNothing findChatRoom = (WindowOfNothing)routine("FindChatRoom");
    NumberOfNothing roomCount = (NumberOfNothing)routine("RoomCount");
    NothingOfText chatSend = (NothingOfText)routine("ChatSend");
    TextOfNothing getScreenName = (TextOfNothing)routine("GetScreenName");
    NothingOfWindowFlag addRoomToList = (NothingOfWindowFlag)routine("AddRoomToList");
    if (!findChatRoom || !roomCount || !chatSend || !getScreenName || !addRoomToList) return;

    check(findChatRoom() != NULL, "FindChatRoom finds the room");
    check(roomCount() == 4, "RoomCount counts the room's four members");
    check(getScreenName(buffer, sizeof buffer) == 8 && strcmp(buffer, "JoeSmith") == 0,
          "GetScreenName gives JoeSmith and its length");

    /* Windows-1252 bytes in: bullet, division sign, bullet, " hi", soft hyphen;
     * the script finds them in the client's log. */
    chatSend("\x95\xf7\x95 hi\xad");

    /* The room's names into a list box of this program's own. */
    {
        HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 10, 10, 150, 150,
                                    form, NULL, GetModuleHandleA(NULL), NULL);
        char item[64];
        SendMessageA(list, LB_ADDSTRING, 0, (LPARAM) "kept");
        addRoomToList(list, 1);
        check(SendMessageA(list, LB_GETCOUNT, 0, 0) == 5, "AddRoomToList adds four names");
        check(strcmp(items(list, 0, item), "kept") == 0, "the list's own item stays first");
        check(strcmp(items(list, 1, item), "Bob") == 0 && strcmp(items(list, 2, item), "JoeSmith") == 0 &&
                  strcmp(items(list, 3, item), "Ann") == 0 && strcmp(items(list, 4, item), "ZoeQ") == 0,
              "AddRoomToList adds the names in the room's order");
        DestroyWindow(list);
    }
}

static void im(void) {
    NothingOfTwoTexts sendIM = (NothingOfTwoTexts)routine("SendIM");
    FlagOfText checkIMs = (FlagOfText)routine("CheckIMs");
    if (!sendIM || !checkIMs) return;
    /* The message reaches the client as its Windows-1252 bytes ("hi " and
     * e acute); the script finds it in the client's log. */
    sendIM("Bob", "hi \xe9");
    check(checkIMs("Ann") == 1, "CheckIMs: Ann can receive instant messages");
    check(checkIMs("Nobody") == 0, "CheckIMs: Nobody cannot");
}

/* The routines' message boxes: a timer of the program's window finds the box
 * while the routine waits in it, notes its owner and presses OK. */
static const char* boxCaption = NULL;
static HWND boxOwner = NULL;
static int boxSeen = 0;
static int formDisabled = 0;
static void CALLBACK pressOk(HWND window, UINT message, UINT_PTR id, DWORD time) {
    HWND box = FindWindowA("#32770", boxCaption);
    (void)message;
    (void)time;
    if (!box) return;
    boxSeen = 1;
    boxOwner = GetWindow(box, GW_OWNER);
    formDisabled = !IsWindowEnabled(form);
    KillTimer(window, id);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}
static void expectBox(const char* caption) {
    boxCaption = caption;
    boxOwner = NULL;
    boxSeen = 0;
    formDisabled = 0;
    SetTimer(form, 1, 100, pressOk);
}

static void mail(void) {
    typedef void(__stdcall * NothingOfWindow)(HWND);
    NumberOfNothing countMailFirstTab = (NumberOfNothing)routine("CountMailFirstTab");
    NothingOfWindow listMailFirstTab = (NothingOfWindow)routine("ListMailFirstTab");
    if (!countMailFirstTab || !listMailFirstTab) return;

    /* No window of the program active: the client's window took the
     * activation, as it often has after SendIM or CheckIMs. The box is still
     * the program's, owned by its window and leaving it disabled meanwhile. */
    {
        WindowOfNothing findFrame = (WindowOfNothing)routine("FindFrame");
        if (findFrame) SetForegroundWindow(findFrame());
        SetActiveWindow(NULL);
        check(GetActiveWindow() == NULL, "no window of the program is active");
        expectBox("Count Mail");
        check(countMailFirstTab() == 5, "CountMailFirstTab counts with no window active");
        check(boxSeen && boxOwner == form && formDisabled,
              "the Count Mail box is owned by the program's window though it was not active");
        KillTimer(form, 1);
    }

    /* The member has just pressed a button of the program: its window is in
     * front again (the client's windows that the routines before opened
     * took the activation). */
    SetForegroundWindow(form);
    SetActiveWindow(form);
    check(GetActiveWindow() == form, "the program's window is active");

    expectBox("Count Mail");
    check(countMailFirstTab() == 5, "CountMailFirstTab counts the five new mails");
    check(boxSeen && boxOwner == form, "the Count Mail box is owned by the program's active window");
    KillTimer(form, 1);

    /* The first tab listed into a list box of this program's own. */
    {
        HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 10, 10, 250, 150,
                                    form, NULL, GetModuleHandleA(NULL), NULL);
        char item[128];
        expectBox("Done");
        listMailFirstTab(list);
        KillTimer(form, 1);
        check(SendMessageA(list, LB_GETCOUNT, 0, 0) == 5, "ListMailFirstTab lists five mails");
        check(strstr(items(list, 0, item), "Lunch on Friday?") != NULL,
              "the first item is the first mail");
        check(boxSeen && boxOwner == form, "the Done box is owned by the program's active window");
        DestroyWindow(list);
    }
}

static void text(void) {
    char buffer[16];
    TextOfThreeTexts replaceText = (TextOfThreeTexts)routine("ReplaceText");
    TextOfTextNumber getLine = (TextOfTextNumber)routine("GetLine");
    if (!replaceText || !getLine) return;

    /* A buffer too small: cut and terminated, nothing written past it, the
     * full length returned, and a second call with that length gets it all. */
    memset(buffer, 'x', sizeof buffer);
    check(replaceText("a-b-c", "-", "+ ", buffer, 4) == 7, "ReplaceText returns the full length");
    check(memcmp(buffer, "a+ \0", 4) == 0, "a small buffer holds the start and a zero");
    check(buffer[4] == 'x', "nothing is written past outSize");
    check(replaceText("a-b-c", "-", "+ ", buffer, 8) == 7 && strcmp(buffer, "a+ b+ c") == 0,
          "a buffer of the length plus one holds it all");
    check(replaceText("abc", "b", "", NULL, 0) == 2, "no buffer: only the length");
    memset(buffer, 'x', sizeof buffer);
    check(replaceText("abc", "b", "", buffer, 0) == 2 && buffer[0] == 'x', "outSize 0 writes nothing");
    check(replaceText(NULL, "b", "", buffer, sizeof buffer) == 0 && buffer[0] == '\0',
          "a NULL text is the empty text");

    /* The whole of a result the buffer cut, from the library without running
     * the routine again: the last text result of this thread. */
    {
        TextOfNothing lastText = (TextOfNothing)routine("GetLastTextResult");
        TextOfNothing getScreenName = (TextOfNothing)routine("GetScreenName");
        if (lastText && getScreenName) {
            check(replaceText("a-b-c", "-", "+ ", buffer, 4) == 7 &&
                      lastText(buffer, sizeof buffer) == 7 && strcmp(buffer, "a+ b+ c") == 0,
                  "GetLastTextResult gives the whole of ReplaceText's cut result");
            check(getScreenName(buffer, 3) == 8 && lastText(NULL, 0) == 8 &&
                      lastText(buffer, sizeof buffer) == 8 && strcmp(buffer, "JoeSmith") == 0,
                  "GetLastTextResult gives the whole screen name after a buffer of 3");
            check(replaceText("", "-", "+", buffer, sizeof buffer) == 0 &&
                      lastText(buffer, sizeof buffer) == 0 && buffer[0] == '\0',
                  "after an empty result GetLastTextResult gives the empty text");
        }
    }

    /* Windows-1252 through: e acute and the soft hyphen. */
    check(getLine("one\r\xe9t\xe9\xad", 2, buffer, sizeof buffer) == 4 &&
              strcmp(buffer, "\xe9t\xe9\xad") == 0,
          "GetLine gives the second line, byte for byte");
    check(getLine("one", 0, buffer, sizeof buffer) == -1 && buffer[0] == '\0',
          "GetLine below line 1 gives -1 and the empty text");
}

static void local(void) {
    typedef void(__stdcall * NothingOfFourTexts)(const char*, const char*, const char*, const char*);
    typedef int(__stdcall * TextOfThreeTextsOnly)(const char*, const char*, const char*, char*, int);
    NothingOfFourTexts writeIniValue = (NothingOfFourTexts)routine("WriteIniValue");
    TextOfThreeTextsOnly readIniValue = (TextOfThreeTextsOnly)routine("ReadIniValue");
    char value[32];
    if (!writeIniValue || !readIniValue) return;
    DeleteFileA(".\\dll_test.ini");
    writeIniValue("Away", "Reason", "lunch \xe9", ".\\dll_test.ini");
    check(readIniValue("Away", "reason", ".\\dll_test.ini", value, sizeof value) == 7 &&
              strcmp(value, "lunch \xe9") == 0,
          "an INI value written is read back, byte for byte");
    check(readIniValue("Away", "missing", ".\\dll_test.ini", value, sizeof value) == 0 &&
              value[0] == '\0',
          "a key that is not there reads as the empty text");
    DeleteFileA(".\\dll_test.ini");
}

/* A routine acting on the client whose result the buffer cuts: the whole
 * text from GetLastTextResult, and the lookup made once (the log shows one
 * profile-lookup for Bob; dll_against_aolsim.sh counts them). */
static void profile(void) {
    typedef int(__stdcall * TextOfText)(const char*, char*, int);
    TextOfText profileCheck = (TextOfText)routine("ProfileCheck");
    TextOfNothing lastText = (TextOfNothing)routine("GetLastTextResult");
    char cut[16];
    char whole[256];
    int length;
    if (!profileCheck || !lastText) return;
    SetForegroundWindow(form);
    SetActiveWindow(form);
    expectBox("Profile");
    length = profileCheck("Bob", cut, sizeof cut);
    KillTimer(form, 1);
    check(boxSeen, "ProfileCheck showed the Profile box");
    check(length > (int)sizeof cut && length < (int)sizeof whole,
          "ProfileCheck's result is longer than its buffer");
    check(lastText(whole, sizeof whole) == length && (int)strlen(whole) == length &&
              strncmp(whole, cut, sizeof cut - 1) == 0 &&
              strstr(whole, "Hobbies: chess, chat") != NULL,
          "GetLastTextResult gives Bob's whole profile without a second lookup");
}

int main(void) {
    dll = LoadLibraryA("aolib.dll");
    if (!dll) {
        printf("FAIL LoadLibrary(\"aolib.dll\"): error %lu\n", (unsigned long)GetLastError());
        return 1;
    }
    form = CreateWindowExA(0, "STATIC", "dll_test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300,
                           200, NULL, NULL, GetModuleHandleA(NULL), NULL);
    check(form != NULL, "the program's window is made");

    chat();
    im();
    mail();
    profile();
    text();
    local();

    /* The client goes away when its frame is closed: CloseWindow by its own
     * name, which aolib.h declares as aolCloseWindow. */
    {
        WindowOfNothing findFrame = (WindowOfNothing)routine("FindFrame");
        typedef void(__stdcall * NothingOfWindow)(HWND);
        NothingOfWindow closeWindow = (NothingOfWindow)routine("CloseWindow");
        if (findFrame && closeWindow) {
            /* The broadcast handle, in both its forms, is no single window:
             * closing it closes neither the caller's window nor the client. */
            MSG message;
            DWORD until;
            closeWindow((HWND)(UINT_PTR)0xFFFFu);
            closeWindow((HWND)(UINT_PTR)0xFFFFFFFFu);
            until = GetTickCount() + 500;
            while ((LONG)(GetTickCount() - until) < 0) {
                while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
                Sleep(20);
            }
            check(IsWindow(form) != 0, "the broadcast handle closes not the caller's window");
            check(findFrame() != NULL, "nor the client's frame");
            closeWindow(findFrame());
        }
    }

    DestroyWindow(form);
    FreeLibrary(dll);
    printf("%d check(s) failed\n", failures);
    return failures;
}
