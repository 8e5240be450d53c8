// The local routines on the real system: a wave file played and a media
// file started and stopped without waiting, slides of a real window of the
// test's own, moved by the window manager pass by pass, a long file loaded
// while the window keeps answering, and the attribute and INI routines
// through aoldrv.exe.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "client/actions.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "local/list_files.h"
#include "local/slides.h"
#include "local/sounds.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/win32/win32.h"
#include "wine/child_process.h"

namespace aol {
namespace {

using plat::win32::FromHwnd;

std::string TempFolder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

// A wave file of silence: 8-bit mono PCM at 8000 samples a second.
// The bytes as the file's whole content; false when it could not be written.
bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return written == bytes.size();
}

void WriteSilence(const std::string& path, int seconds) {
    const std::uint32_t samples = 8000u * static_cast<std::uint32_t>(seconds);
    std::string bytes = "RIFF";
    auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    put32(36 + samples);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);     // PCM
    put16(1);     // mono
    put32(8000);  // samples a second
    put32(8000);  // bytes a second
    put16(1);     // block size
    put16(8);     // bits a sample
    bytes += "data";
    put32(samples);
    bytes.append(samples, static_cast<char>(0x80));
    ASSERT_TRUE(WriteWholeFile(path, bytes));
}

struct WindowCount {
    DWORD process;
    int n;
};

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM data) {
    auto* count = reinterpret_cast<WindowCount*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == count->process && IsWindowVisible(window)) ++count->n;
    return TRUE;
}

// Visible top-level windows of the test's own process, of any class.
int OwnTopWindows() {
    WindowCount count{GetCurrentProcessId(), 0};
    EnumWindows(CountOwnWindow, reinterpret_cast<LPARAM>(&count));
    return count.n;
}

int slideMoves = 0;

LRESULT CALLBACK SlideWindowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_WINDOWPOSCHANGED) {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
        if ((pos->flags & SWP_NOMOVE) == 0) ++slideMoves;
    }
    return DefWindowProcA(w, m, wp, lp);
}

TEST(LocalSounds, AWaveOfTenSecondsPlaysWithoutWaitingAndShowsNothing) {
    const std::string path = TempFolder() + "aol local " + std::to_string(GetCurrentProcessId()) +
                             " wait.wav";
    WriteSilence(path, 10);
    const Text file = FromAnsi(path);
    const int windows = OwnTopWindows();

    const double before = plat::MonotonicSeconds();
    PlayWave(file);
    const double wave = plat::MonotonicSeconds() - before;
    PlayMedia(file);  // the path holds spaces and ends in " wait"
    const double media = plat::MonotonicSeconds() - before - wave;
    StopMedia(file);
    StopMedia(file);  // not playing any more: changes nothing
    const double all = plat::MonotonicSeconds() - before;

    // The sound lasts ten seconds; returning in a fraction of that shows no
    // routine waited for it (a wide margin for a busy machine).
    EXPECT_LT(wave, 5.0);
    EXPECT_LT(media, 5.0);
    EXPECT_LT(all, 8.0);
    EXPECT_EQ(OwnTopWindows(), windows) << "no message box or other window was shown";

    // Stop the wave too before the file goes.
    sndPlaySoundA(nullptr, 0);
    DeleteFileA(path.c_str());
}

// A top-level window of the test's own, at (left, top) pixels.
class RealSlide : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA cls{};
        cls.lpfnWndProc = SlideWindowProc;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.lpszClassName = "AolLocalSlide";
        RegisterClassA(&cls);
        slideMoves = 0;
    }
    void TearDown() override {
        if (IsWindow(window_)) DestroyWindow(window_);
    }

    Hwnd Make(int left, int top, int width, int height) {
        window_ = CreateWindowExA(0, "AolLocalSlide", "slide", WS_POPUP | WS_VISIBLE, left, top,
                                  width, height, nullptr, nullptr, GetModuleHandleA(nullptr),
                                  nullptr);
        slideMoves = 0;
        return FromHwnd(window_);
    }
    RECT Now() const {
        RECT r{};
        GetWindowRect(window_, &r);
        return r;
    }

    HWND window_ = nullptr;
};

TEST_F(RealSlide, SlideDownMovesARealWindowPassByPassPastTheMark) {
    const double perPixel = plat::TwipsPerPixel(true);
    Hwnd w = Make(10, 67, 200, 100);
    SlideDown(w);
    const RECT r = Now();
    EXPECT_EQ(r.left, 10) << "the left edge stays";
    EXPECT_GT(r.top * perPixel, 7200.0);
    EXPECT_LE((r.top - 1) * perPixel - 300.0, 7200.0) << "it stopped at the first step past";
    if (perPixel == 15.0) {
        // 1005 twips to 7305, 300 twips (20 pixels) a step.
        EXPECT_EQ(r.top, 487);
        EXPECT_EQ(slideMoves, 21);
    }
}

TEST_F(RealSlide, SlidesOffTheScreenToTheLeftRightAndTop) {
    const double across = plat::TwipsPerPixel(false);
    const double down = plat::TwipsPerPixel(true);
    Hwnd w = Make(100, 100, 150, 80);
    SlideLeft(w);
    EXPECT_LT(Now().left * across, -150 * across);
    SlideUp(w);
    EXPECT_LT(Now().top * down, -80 * down);
    SlideRight(w);
    EXPECT_GT(Now().left * across, GetSystemMetrics(SM_CXSCREEN) * across);
}

TEST_F(RealSlide, AMinimizedWindowsSlideEnds) {
    Hwnd w = Make(10, 67, 200, 100);
    ShowWindow(window_, SW_MINIMIZE);
    // Should the slide not end, a close request from another thread ends it
    // (the window goes) instead of hanging the suite.
    std::atomic<bool> done{false};
    HWND target = window_;
    std::thread watchdog([&] {
        for (int i = 0; i < 300 && !done; ++i) Sleep(100);
        if (!done) PostMessageA(target, WM_CLOSE, 0, 0);
    });
    const double before = plat::MonotonicSeconds();
    SlideDown(w);
    done = true;
    watchdog.join();
    EXPECT_LT(plat::MonotonicSeconds() - before, 25.0);
    EXPECT_TRUE(IsWindow(window_)) << "the slide ended by itself, not by the watchdog";
}

// A long file loading into a real list box: another thread's messages to
// the list are answered while the load goes on (its item count read again
// and again, growing), not only once it has ended.
TEST(LocalLoad, TheWindowAnswersWhileALongFileLoads) {
    const std::string path =
        TempFolder() + "aol local load " + std::to_string(GetCurrentProcessId()) + ".txt";
    std::string bytes;
    constexpr int kItems = 40000;
    for (int i = 0; i < kItems; ++i) bytes += "member " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    HWND holder = CreateWindowExA(0, "STATIC", "load test", WS_OVERLAPPED, 0, 0, 200, 200,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VSCROLL, 0, 0, 150, 150, holder,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(list, nullptr);

    std::atomic<bool> done{false};
    std::atomic<bool> finished{false};
    std::vector<LRESULT> counts;  // answers that came while the load went on
    std::thread asker([&] {
        while (!done) {
            DWORD_PTR count = 0;
            if (SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 10000, &count) &&
                !done) {
                counts.push_back(static_cast<LRESULT>(count));
            }
        }
        finished = true;
    });
    LoadListBox(FromAnsi(path), FromHwnd(list));
    done = true;
    while (!finished) plat::DoEvents();
    asker.join();

    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), kItems);
    int during = 0;
    LRESULT last = 0;
    for (LRESULT count : counts) {
        if (count > last && count < kItems) ++during;
        last = std::max(last, count);
    }
    EXPECT_GE(during, 3) << "answers with the list part-filled: " << counts.size();
    DestroyWindow(holder);
    DeleteFileA(path.c_str());
}

// A window of another thread of the caller's own program, while that thread
// hangs: reading its caption, showing, hiding and placing it all end within
// the wait limit (the window manager's own calls would wait out the hang).
TEST(LocalOwnThreads, AHungThreadsWindowIsAskedWithinTheWaitLimit) {
    std::atomic<HWND> made{nullptr};
    std::atomic<bool> hang{false}, stop{false};
    std::thread other([&] {
        HWND w = CreateWindowExA(0, "STATIC", "other thread", WS_POPUP, 0, 0, 50, 50, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        made = w;
        MSG message;
        auto pump = [&message] {
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        };
        while (!hang) {
            pump();
            Sleep(5);
        }
        Sleep(3000);  // hung: no message is looked at
        while (!stop) {
            pump();
            Sleep(5);
        }
        DestroyWindow(w);
    });
    while (made == nullptr) Sleep(5);
    const Hwnd window = FromHwnd(made);
    EXPECT_EQ(GetCaption(window), u"other thread");
    SetClientWaitLimit(1.0);
    hang = true;
    Sleep(100);
    const double began = plat::MonotonicSeconds();
    GetCaption(window);
    HideWindow(window);
    UnhideWindow(window);
    StayOnTop(window);
    NotOnTop(window);
    const double took = plat::MonotonicSeconds() - began;
    std::printf("hung thread of the program, limit 1 s: caption, show, hide, placing %.2f s\n",
                took);
    EXPECT_LT(took, 2.0) << "about one limit, well short of the 3-second hang";
    stop = true;
    other.join();
    SetClientWaitLimit(kDefaultClientWaitLimit);
}

// A caller's own controls made with the wide calls hold characters the ANSI
// code page lacks: each is saved as "?", as documented, never as the
// window manager's look-alike ("8" for the infinity sign, "O" for Omega).
TEST(LocalUnicodeControls, CharactersTheCodePageLacksAreSavedAsQuestionMarks) {
    HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    HWND box = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | ES_MULTILINE, 0, 0, 100, 100, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(list != nullptr && box != nullptr);
    ASSERT_TRUE(IsWindowUnicode(list) && IsWindowUnicode(box));
    // Fixed items, then seeded random ones of characters from all over the
    // first 65,536 (no surrogate, and none that a list file would quote).
    std::vector<Text> items = {u"\u221E \u03A9 \u0100", u"\u00E9\u2022\u20AC\u0153",
                               u"\u0101\u2260\u00BD\u4E2D"};
    std::mt19937 engine(27u);
    for (int i = 0; i < 300; ++i) {
        Text item;
        while (item.size() < 8) {
            const auto c = static_cast<char16_t>(0x21 + engine() % (0xFFFE - 0x21));
            if ((c >= 0xD800 && c < 0xE000) || c == u',' || c == u'"') continue;
            item.push_back(c);
        }
        items.push_back(item);
    }
    Ansi expected;
    for (const Text& item : items) {
        const std::wstring wide(item.begin(), item.end());
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        expected += ToAnsi(item) + "\r\n";
    }
    const std::string folder = TempFolder();
    const std::string listFile = folder + "aol unicode list " + std::to_string(GetCurrentProcessId());
    const std::string boxFile = folder + "aol unicode box " + std::to_string(GetCurrentProcessId());
    SaveListBox(FromAnsi(listFile), FromHwnd(list));
    SetWindowTextW(box, L"\u221E \u03A9 \u0100 \u00E9");
    SaveTextBox(FromHwnd(box), FromAnsi(boxFile));
    auto bytesOf = [](const std::string& path) {
        std::string all;
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        char chunk[4096];
        DWORD got = 0;
        while (file != INVALID_HANDLE_VALUE && ReadFile(file, chunk, sizeof chunk, &got, nullptr) &&
               got > 0)
            all.append(chunk, got);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        return all;
    };
    const std::string saved = bytesOf(listFile);
    EXPECT_EQ(saved.substr(0, 13), "? ? ?\r\n\xE9\x95\x80\x9C\r\n");
    EXPECT_TRUE(saved == expected) << "the random items saved with \"?\" for what the code "
                                      "page lacks";
    EXPECT_EQ(bytesOf(boxFile), "? ? ? \xE9\r\n");
    EXPECT_EQ(JoinListItems(FromHwnd(list)).substr(0, 7), u"(? ? ?)");
    DeleteFileA(listFile.c_str());
    DeleteFileA(boxFile.c_str());
    DestroyWindow(list);
    DestroyWindow(box);
}

#ifdef AOL_DRIVER_EXE

struct DriverRun {
    DWORD status = 99;
    std::string out, err;
};

std::string ReadAll(HANDLE pipe) {
    std::string all;
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) all.append(buffer, got);
    return all;
}

// aoldrv.exe with -e and these arguments (quoted as given), as a batch file
// runs it.
DriverRun Driver(const std::string& arguments) {
    DriverRun run;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0) ||
        !CreatePipe(&errRead, &errWrite, &inherit, 0))
        return run;
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION driver{};
    std::string line = "\"" + wine_tests::WindowsPath(AOL_DRIVER_EXE) + "\" -e " + arguments;
    std::vector<char> command(line.begin(), line.end());
    command.push_back('\0');
    const bool started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &driver);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (started) {
        run.out = ReadAll(outRead);
        run.err = ReadAll(errRead);
        WaitForSingleObject(driver.hProcess, 30000);
        GetExitCodeProcess(driver.hProcess, &run.status);
        CloseHandle(driver.hThread);
        CloseHandle(driver.hProcess);
    }
    CloseHandle(outRead);
    CloseHandle(errRead);
    return run;
}

std::wstring WideOf(const Text& text) { return std::wstring(text.begin(), text.end()); }

DWORD BitsOf(const std::wstring& path) { return GetFileAttributesW(path.c_str()) & 0x37; }

// Through aoldrv.exe as a new user tried it: the attribute routines on
// "Ωmega.txt" touch neither "Amega.txt" nor "Bmega.txt" beside it, and an
// INI value with a line break is refused with one line and status 2.
TEST(LocalDriver, AttributesActOnTheFileNamedAndInjectedIniLinesAreRefused) {
    const std::string folder =
        TempFolder() + "aol local driver " + std::to_string(GetCurrentProcessId());
    const std::wstring wideFolder = WideOf(FromAnsi(folder));
    ASSERT_TRUE(CreateDirectoryW(wideFolder.c_str(), nullptr));
    const std::wstring omega = wideFolder + L"\\\u03A9mega.txt";
    const std::wstring a = wideFolder + L"\\Amega.txt", b = wideFolder + L"\\Bmega.txt";
    for (const std::wstring& path : {a, b, omega}) {
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    // The path as -e takes it: backslashes doubled, Omega as an escape.
    std::string escaped;
    for (char c : folder) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    const std::string named = "\"" + escaped + "\\\\\\u03A9mega.txt\"";

    EXPECT_EQ(Driver("SetHidden " + named).status, 0u);
    EXPECT_EQ(Driver("SetReadOnly " + named).status, 0u) << "hidden: no longer found";
    EXPECT_EQ(BitsOf(a), 32u);
    EXPECT_EQ(BitsOf(b), 32u);
    EXPECT_EQ(BitsOf(omega) & 3u, 2u);
    SetFileAttributesW(omega.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Driver("SetReadOnly " + named).status, 0u);
    EXPECT_EQ(BitsOf(omega) & 3u, 1u);
    EXPECT_EQ(Driver("GetAttributes " + named).out, std::to_string(BitsOf(omega)) + "\n");
    EXPECT_EQ(Driver("SetNormal " + named).status, 0u);
    EXPECT_EQ(BitsOf(omega) & 3u, 0u);
    EXPECT_EQ(BitsOf(a), 32u);
    EXPECT_EQ(BitsOf(b), 32u);

    const std::string ini = "\"" + escaped + "\\\\settings.ini\"";
    EXPECT_EQ(Driver("WriteIniValue Settings LastLine old " + ini).status, 0u);
    const DriverRun refused =
        Driver("WriteIniValue Settings LastLine \"hello\\r\\nPASSWORD=letmein\" " + ini);
    EXPECT_EQ(refused.status, 2u);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
    EXPECT_NE(refused.err.find("line break"), std::string::npos) << refused.err;
    EXPECT_EQ(Driver("ReadIniValue Settings LastLine " + ini).out, "old\n");
    EXPECT_EQ(Driver("ReadIniValue Settings PASSWORD " + ini).out, "\n");

    for (const std::wstring& path : {a, b, omega, wideFolder + L"\\settings.ini"}) {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
    RemoveDirectoryW(wideFolder.c_str());
}

// Through aoldrv.exe: a character beyond U+FFFF stays one character (a
// pair of -e escapes, high half first) where a text routine moves it, and a
// bad call's message stays one line whatever its argument holds.
TEST(LocalDriver, TextsKeepTheirPairsAndBadCallsStayOneLine) {
    EXPECT_EQ(Driver("ReverseText a\\uD83D\\uDE00b").out, "b\\uD83D\\uDE00a\n");
    EXPECT_EQ(Driver("MirrorText (\\uD83D\\uDE00").out, "\\uD83D\\uDE00)\n");
    EXPECT_EQ(Driver("DoubleCharacters \\uD83D\\uDE00").out, "\\uD83D\\uDE00\\uD83D\\uDE00\n");
    const DriverRun bad = Driver("\"x\ny\"");
    EXPECT_EQ(bad.status, 2u);
    EXPECT_EQ(bad.err.find('\n'), bad.err.size() - 1) << bad.err;
    EXPECT_NE(bad.err.find("\"x\\ny\""), std::string::npos) << bad.err;
}

#endif

}  // namespace
}  // namespace aol
