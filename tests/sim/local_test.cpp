// The local routines on the simulated desktop, where what the platform does
// can be watched: the file system's rules, the passes of the program's pump
// a loader runs, the media commands sent, and the window slides pass by
// pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include "local/file_attributes.h"
#include "local/ini_settings.h"
#include "local/list_files.h"
#include "local/slides.h"
#include "local/sounds.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "platform/sim/file_system.h"

namespace aol {
namespace {

using sim::Desktop;
using sim::FileSystem;

class LocalSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        files = &desk->Files();
        ASSERT_TRUE(files->MakeFolder("C:\\data"));
    }
    void TearDown() override { EXPECT_EQ(files->OpenCount(), 0) << "a file was left open"; }

    Hwnd NewList(const std::vector<Ansi>& items = {}) {
        Hwnd list = desk->CreateWindow(desk->ProgramPid(), "ListBox", "", 0,
                                       sim::Behaviour::ListBox);
        for (const Ansi& item : items) desk->Items(list).push_back(sim::ListItem{item, 0});
        return list;
    }
    std::vector<Ansi> ItemsOf(Hwnd list) {
        std::vector<Ansi> out;
        for (const sim::ListItem& item : desk->Items(list)) out.push_back(item.text);
        return out;
    }

    // Fails the test, instead of hanging it, once the pump has run this many
    // more passes. Gives the pass action, for RemovePassAction.
    int LimitPasses(int passes) {
        const int until = desk->Passes() + passes;
        return desk->OnEveryPass([this, until] {
            if (desk->Passes() > until) throw std::runtime_error("the routine did not end");
        });
    }

    Desktop* desk = nullptr;
    FileSystem* files = nullptr;
};

// ---- The file system

TEST_F(LocalSimTest, PathsInTheWindowsForm) {
    struct Case {
        Ansi path, full;
    };
    const std::vector<Case> cases = {
        {"C:\\data\\a.txt", "C:\\data\\a.txt"},
        {"c:/DATA/b.txt", "C:\\DATA\\b.txt"},
        {"data\\c.txt", "C:\\data\\c.txt"},      // relative to the current folder
        {"\\data\\.\\x\\..\\d.txt", "C:\\data\\d.txt"},
        {"C:\\data\\e.txt. . ", "C:\\data\\e.txt"},  // trailing dots and spaces
        {"C:\\..\\f.txt", "C:\\f.txt"},
        {"C:", "C:\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->FullPath(c.path).value_or("<none>"), c.full) << c.path;
    }
    for (const Ansi bad : {"", "D:\\x.txt", "\\\\server\\share\\x", "C:\\a<b", "C:\\a\"b",
                           "C:\\a*\\b.txt"}) {
        EXPECT_FALSE(files->FullPath(bad).has_value()) << bad;
    }
    ASSERT_TRUE(files->SetCurrentFolder("C:\\data"));
    EXPECT_EQ(files->FullPath("g.txt").value_or(""), "C:\\data\\g.txt");
    EXPECT_EQ(files->FullPath("..\\h.txt").value_or(""), "C:\\h.txt");
    EXPECT_FALSE(files->SetCurrentFolder("C:\\nowhere"));
}

TEST_F(LocalSimTest, FilesAreMadeAndChangedUnderTheSystemsAttributeRules) {
    EXPECT_FALSE(files->Create("C:\\nowhere\\a.txt", "x")) << "the folder must exist";
    EXPECT_FALSE(files->MakeFolder("C:\\nowhere\\deeper"));
    ASSERT_TRUE(files->Create("C:\\data\\a.txt", "one"));
    EXPECT_EQ(files->Attributes("C:\\data\\a.txt"), 32);
    EXPECT_EQ(files->Attributes("C:\\data"), 16);
    EXPECT_EQ(files->Attributes("C:\\data\\a.txt\\"), -1);
    EXPECT_FALSE(files->Create("C:\\data", "x")) << "a folder is not a file";

    // Created afresh only over a file that is not read-only, hidden or system.
    for (std::uint32_t bits : {1u, 2u, 4u, 3u}) {
        ASSERT_TRUE(files->SetAttributes("C:\\data\\a.txt", bits));
        EXPECT_FALSE(files->Create("C:\\data\\a.txt", "two")) << bits;
        EXPECT_EQ(plat::OpenFileForWriting(u"C:\\data\\a.txt"), 0u) << bits;
        EXPECT_EQ(files->Contents("C:\\data\\a.txt").value_or(""), "one");
    }
    ASSERT_TRUE(files->SetAttributes("C:\\data\\a.txt", 0));
    EXPECT_TRUE(files->Create("C:\\data\\a.txt", "two"));
    EXPECT_EQ(files->Attributes("C:\\data\\a.txt"), 32) << "a file created afresh is archived";

    // Changed in place (the profile routines) unless read-only; hidden stays.
    ASSERT_TRUE(files->SetAttributes("C:\\data\\a.txt", 2));
    EXPECT_TRUE(files->Rewrite("C:\\data\\a.txt", "three"));
    EXPECT_EQ(files->Attributes("C:\\data\\a.txt"), 2);
    ASSERT_TRUE(files->SetAttributes("C:\\data\\a.txt", 1));
    EXPECT_FALSE(files->Rewrite("C:\\data\\a.txt", "four"));
    EXPECT_FALSE(files->Remove("C:\\data\\a.txt")) << "a read-only file stays";
    EXPECT_FALSE(files->Remove("C:\\data")) << "a folder that is not empty stays";
    ASSERT_TRUE(files->SetAttributes("C:\\data\\a.txt", 0));
    EXPECT_TRUE(files->Remove("C:\\data\\a.txt"));
    EXPECT_TRUE(files->Remove("C:\\data"));
}

TEST_F(LocalSimTest, DirectorySearchesMatchNamesAsWindowsDoes) {
    for (const Ansi name : {"Song One.mid", "b.txt", "readme", "a.tar.gz"})
        ASSERT_TRUE(files->Create("C:\\data\\" + name, ""));
    ASSERT_TRUE(files->MakeFolder("C:\\data\\sub"));
    ASSERT_TRUE(files->Create("C:\\data\\sub\\deep.txt", ""));
    auto names = [this](const Ansi& pattern) {
        std::vector<Ansi> out;
        for (const FileSystem::Entry& e : files->Search(pattern)) out.push_back(e.name);
        return out;
    };
    using Names = std::vector<Ansi>;
    EXPECT_EQ(names("C:\\data\\*"), (Names{"a.tar.gz", "b.txt", "readme", "Song One.mid", "sub"}));
    EXPECT_EQ(names("C:\\data\\*.*"), names("C:\\data\\*")) << "*.* finds names without a dot";
    EXPECT_EQ(names("C:\\data\\*."), (Names{"readme", "sub"}));
    EXPECT_EQ(names("C:\\data\\*.txt"), (Names{"b.txt"})) << "only the folder itself";
    EXPECT_EQ(names("C:\\data\\song?one.MID"), (Names{"Song One.mid"}));
    EXPECT_EQ(names("C:\\data\\*.gz"), (Names{"a.tar.gz"}));
    EXPECT_EQ(names("C:\\data\\sub"), (Names{"sub"}));
    EXPECT_EQ(names("C:\\data\\"), Names{});
    EXPECT_EQ(names("C:\\d*\\b.txt"), Names{}) << "wildcards only in the last part";
    EXPECT_EQ(names("C:\\nowhere\\*"), Names{});

    // The seam's plain search leaves out folders, hidden and system files.
    EXPECT_EQ(plat::FindPlainFile(u"C:\\data\\s*"), u"Song One.mid");
    ASSERT_TRUE(files->SetAttributes("C:\\data\\Song One.mid", 1 | 32));
    EXPECT_EQ(plat::FindPlainFile(u"C:\\data\\s*"), u"Song One.mid");
    ASSERT_TRUE(files->SetAttributes("C:\\data\\Song One.mid", 2));
    EXPECT_EQ(plat::FindPlainFile(u"C:\\data\\s*"), u"");
    EXPECT_EQ(plat::FindPlainFile(u"C:\\data\\*.mid"), u"");
    EXPECT_EQ(plat::FindPlainFile(u""), u"");
}

TEST_F(LocalSimTest, UpperAndLowerCaseMappingsAgree) {
    for (char16_t c = 0; c < 0x0500; ++c) {
        const char16_t lower = plat::LowerChar(c);
        if (lower != c) {
            EXPECT_EQ(plat::UpperChar(lower), c) << static_cast<int>(c);
        }
    }
    EXPECT_EQ(plat::UpperChar(u'\u00FF'), u'\u0178');
    EXPECT_EQ(plat::UpperChar(u'\u00DF'), u'\u00DF') << "sharp s has no one-character capital";
    EXPECT_EQ(plat::UpperChar(u'1'), u'1');
}

// ---- Files the routines cannot write

TEST_F(LocalSimTest, ReadOnlyAndHiddenFilesAreNotOverwritten) {
    Hwnd list = NewList({"new"});
    for (std::uint32_t bits : {1u, 2u, 4u}) {
        ASSERT_TRUE(files->Create("C:\\data\\kept.txt", "old\r\n"));
        ASSERT_TRUE(files->SetAttributes("C:\\data\\kept.txt", bits));
        SaveListBox(u"C:\\data\\kept.txt", list);
        SaveListPairs(u"C:\\data\\kept.txt", list, list);
        EXPECT_EQ(files->Contents("C:\\data\\kept.txt").value_or(""), "old\r\n") << bits;
        // Reading is no trouble, even of a hidden or system file.
        Hwnd loaded = NewList();
        LoadListBox(u"C:\\data\\kept.txt", loaded);
        EXPECT_EQ(ItemsOf(loaded), (std::vector<Ansi>{"old"})) << bits;
        ASSERT_TRUE(files->SetAttributes("C:\\data\\kept.txt", 0));
        ASSERT_TRUE(files->Remove("C:\\data\\kept.txt"));
    }

    // The profile routines change a hidden file in place, never a read-only one.
    WriteIniValue(u"Main", u"A", u"1", u"C:\\data\\s.ini");
    ASSERT_TRUE(files->SetAttributes("C:\\data\\s.ini", 2));
    WriteIniValue(u"Main", u"B", u"2", u"C:\\data\\s.ini");
    ASSERT_TRUE(files->SetAttributes("C:\\data\\s.ini", 1));
    WriteIniValue(u"Main", u"C", u"3", u"C:\\data\\s.ini");
    EXPECT_EQ(files->Contents("C:\\data\\s.ini").value_or(""), "[Main]\r\nA=1\r\nB=2\r\n");
    EXPECT_EQ(files->Attributes("C:\\data\\s.ini"), 1);
    EXPECT_FALSE(plat::WriteIniString(u"Main", u"X", u"1", u"C:\\nowhere\\s.ini"));
}

// ---- Pumping

// Each item the list is given costs the program this long (simulated), so
// that a load takes time on the desktop's clock.
int SlowAdds(Desktop* desk, Hwnd list, double seconds) {
    return desk->HookMessages(list, [desk, seconds](std::uint32_t message, std::uintptr_t) {
        if (message == msg::LB_ADDSTRING) desk->Spend(seconds);
    });
}

TEST_F(LocalSimTest, LoadersLetMessagesRunAtTheStartAndThenByTheClockAndSaversNever) {
    // A load that takes no time runs the messages once, at its first field.
    ASSERT_TRUE(files->Create("C:\\data\\f.txt", "a,b\r\n\"c\"\r\n\r\n"));
    Hwnd list = NewList();
    int passes = desk->Passes();
    LoadListBox(u"C:\\data\\f.txt", list);
    EXPECT_EQ(desk->Passes() - passes, 1);
    EXPECT_EQ(ItemsOf(list).size(), 4u);

    Hwnd second = NewList();
    passes = desk->Passes();
    LoadListPairs(u"C:\\data\\f.txt", list, second);
    EXPECT_EQ(desk->Passes() - passes, 1);

    // Spaced 0, once per field, as the loaders first did.
    passes = desk->Passes();
    loading::LoadListBoxSpaced(u"C:\\data\\f.txt", list, 0);
    EXPECT_EQ(desk->Passes() - passes, 4);
    passes = desk->Passes();
    loading::LoadListPairsSpaced(u"C:\\data\\f.txt", list, second, 0);
    EXPECT_EQ(desk->Passes() - passes, 4);

    passes = desk->Passes();
    SaveListBox(u"C:\\data\\g.txt", list);
    SaveListPairs(u"C:\\data\\g.txt", list, second);
    Hwnd box = desk->CreateWindow(desk->ProgramPid(), "Edit", "t", 0, sim::Behaviour::Edit);
    SaveTextBox(box, u"C:\\data\\g.txt");
    LoadTextBox(box, u"C:\\data\\g.txt");
    EXPECT_EQ(desk->Passes(), passes);
}

constexpr std::uint32_t kAnswerMe = 0x0400;  // a message of the program's own

// A long load: the messages run at least every 10 ms of it, and the window
// answers what comes meanwhile (a posted message, a timer) before the load
// ends; far fewer runs than fields.
TEST_F(LocalSimTest, ALongLoadRunsTheMessagesAtLeastEveryTenMilliseconds) {
    Ansi bytes;
    for (int i = 0; i < 3000; ++i) bytes += "item " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(files->Create("C:\\data\\long.txt", bytes));
    for (bool pairs : {false, true}) {
        SCOPED_TRACE(pairs ? "LoadListPairs" : "LoadListBox");
        Hwnd list = NewList();
        Hwnd second = NewList();
        SlowAdds(desk, list, 0.0003);  // 3000 fields: 0.9 s of loading
        std::vector<double> runs;
        const int watch = desk->OnEveryPass([&] { runs.push_back(desk->Now()); });
        // Input while the load goes on: a message posted to the window 0.3 s
        // in, answered with the number of items the list had then.
        Hwnd window = desk->CreateWindow(desk->ProgramPid(), "Form", "f", 0);
        std::size_t itemsWhenAnswered = 0;
        desk->SetWindowProc(window, [&](Hwnd, std::uint32_t message, std::uintptr_t,
                                        std::intptr_t) -> std::optional<std::intptr_t> {
            if (message != kAnswerMe) return std::nullopt;
            itemsWhenAnswered = desk->Items(list).size();
            return 0;
        });
        desk->After(0.3, [&] { plat::PostToWindow(window, kAnswerMe, 0, 0); });
        int ticks = 0;
        const int timer = desk->SetTimer(window, 0.05, [&] { ++ticks; });
        const double start = desk->Now();

        if (pairs) LoadListPairs(u"C:\\data\\long.txt", list, second);
        else LoadListBox(u"C:\\data\\long.txt", list);

        const double end = desk->Now();
        desk->RemovePassAction(watch);
        desk->KillTimer(timer);
        EXPECT_EQ(desk->Items(list).size(), 3000u);
        EXPECT_GE(end - start, 0.85);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.front(), start) << "the first run at the first field";
        double gap = end - runs.back();
        for (std::size_t i = 1; i < runs.size(); ++i) gap = std::max(gap, runs[i] - runs[i - 1]);
        EXPECT_LE(gap, 0.010 + 1e-9) << "runs of messages at least every 10 ms";
        EXPECT_LT(runs.size(), 3000u / 5) << "far fewer runs than fields";
        EXPECT_GT(itemsWhenAnswered, 0u) << "the posted message was answered during the load";
        EXPECT_LT(itemsWhenAnswered, 3000u);
        EXPECT_GE(ticks, 15) << "the window's timer kept firing";
    }
}

TEST_F(LocalSimTest, AHandlerDuringALoadMayAddOrCloseTheList) {
    ASSERT_TRUE(files->Create("C:\\data\\f.txt", "a\r\nb\r\nc\r\n"));
    Hwnd list = NewList();
    SlowAdds(desk, list, 0.006);  // every field comes after a run's spacing
    int pass = 0;
    desk->OnEveryPass([&] {
        if (++pass == 2) desk->Items(list).push_back(sim::ListItem{"handler", 0});
    });
    LoadListBox(u"C:\\data\\f.txt", list);
    EXPECT_EQ(ItemsOf(list), (std::vector<Ansi>{"a", "handler", "b", "c"}));

    // A list closed in the middle of a load: the rest goes nowhere, the file
    // is still read to its end and closed (checked on tear-down).
    Hwnd doomed = NewList();
    SlowAdds(desk, doomed, 0.006);
    pass = 0;
    desk->OnEveryPass([&] {
        if (pass == 1) desk->DestroyWindow(doomed);
    });
    LoadListBox(u"C:\\data\\f.txt", doomed);
    EXPECT_FALSE(desk->Exists(doomed));
}

TEST_F(LocalSimTest, HostileFilesEndWithinOnePassPerByte) {
    const std::vector<Ansi> hostile = {
        "\"never closed", "\r", Ansi("\0\0\0", 3), "\"", ",,,,", "\"a\"\"\"\"b", "   \r\n  ",
        Ansi(5000, '"'), Ansi(5000, '\r'), Ansi(5000, ','),
    };
    for (const Ansi& bytes : hostile) {
        ASSERT_TRUE(files->Create("C:\\data\\h.txt", bytes));
        const int most = static_cast<int>(bytes.size());
        Hwnd first = NewList();
        Hwnd second = NewList();
        int guard = LimitPasses(most);
        EXPECT_NO_THROW(LoadListBox(u"C:\\data\\h.txt", first)) << bytes.substr(0, 20);
        desk->RemovePassAction(guard);
        guard = LimitPasses(most);
        EXPECT_NO_THROW(LoadListPairs(u"C:\\data\\h.txt", first, second));
        desk->RemovePassAction(guard);
        EXPECT_EQ(desk->Items(second).size() * 2, desk->Items(first).size());
    }
}

// ---- Sounds

// A caller's own UTF-16 text box and list box holding characters the code
// page lacks: each is saved as "?", as documented, not as the look-alike the
// window manager narrows it to for an ANSI reader.
TEST_F(LocalSimTest, UnicodeControlsAreSavedWithQuestionMarksNotLookAlikes) {
    const Text held = u"\u221E \u03A9 \u0100 \u00E9";
    // Answers the text messages in UTF-16, as a window made with the wide
    // calls does; its buffers reach it wide.
    auto wide = [held](bool list) {
        return [held, list](Hwnd, std::uint32_t m, std::uintptr_t wp,
                            std::intptr_t lp) -> std::optional<std::intptr_t> {
            const auto length = static_cast<std::intptr_t>(held.size());
            auto* out = reinterpret_cast<char16_t*>(lp);
            if (!list && m == msg::WM_GETTEXTLENGTH) return length;
            if (list && m == msg::LB_GETCOUNT) return 1;
            if (list && m == msg::LB_GETTEXTLEN) return wp == 0 ? length : msg::LB_ERR;
            if (!list && m == msg::WM_GETTEXT) {
                const std::size_t n = std::min<std::size_t>(held.size(), wp - 1);
                std::copy(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(n), out);
                out[n] = u'\0';
                return static_cast<std::intptr_t>(n);
            }
            if (list && m == msg::LB_GETTEXT) {
                if (wp != 0) return msg::LB_ERR;
                std::copy(held.begin(), held.end(), out);
                out[held.size()] = u'\0';
                return length;
            }
            return std::nullopt;
        };
    };
    const Hwnd box = desk->CreateWindow(desk->ProgramPid(), "Edit", "", 0, sim::Behaviour::Edit,
                                        wide(false));
    const Hwnd list = desk->CreateWindow(desk->ProgramPid(), "ListBox", "", 0,
                                         sim::Behaviour::ListBox, wide(true));
    desk->SetUnicode(box, true);
    desk->SetUnicode(list, true);
    SaveTextBox(box, u"C:\\data\\box.txt");
    SaveListBox(u"C:\\data\\list.txt", list);
    EXPECT_EQ(files->Contents("C:\\data\\box.txt").value_or(""), "? ? ? \xE9\r\n");
    EXPECT_EQ(files->Contents("C:\\data\\list.txt").value_or(""), "? ? ? \xE9\r\n");
    EXPECT_EQ(JoinListItems(list), u"(? ? ? \u00E9)");
}

TEST_F(LocalSimTest, MediaCommandsPutThePathInQuotationMarks) {
    ASSERT_TRUE(files->Create("C:\\data\\my song wait.mid", "MThd"));
    ASSERT_TRUE(files->Create("C:\\data\\ding.wav", "RIFF"));
    PlayMedia(u"C:\\data\\my song wait.mid");
    StopMedia(u"C:\\data\\my song wait.mid");
    PlayWave(u"C:\\data\\ding.wav");
    EXPECT_EQ(desk->MciCommands(), (std::vector<Ansi>{"play \"C:\\data\\my song wait.mid\"",
                                                     "stop \"C:\\data\\my song wait.mid\""}));
    EXPECT_EQ(desk->SoundsPlayed(), (std::vector<Ansi>{"C:\\data\\ding.wav"}));

    // Nothing is played or stopped for a file the search does not find.
    desk->MciCommands().clear();
    desk->SoundsPlayed().clear();
    ASSERT_TRUE(files->SetAttributes("C:\\data\\ding.wav", 2));
    for (const Text& path : {Text(u"C:\\data\\missing.mid"), Text(u"C:\\data\\ding.wav"),
                             Text(u"C:\\data"), Text()}) {
        PlayWave(path);
        PlayMedia(path);
        StopMedia(path);
    }
    EXPECT_TRUE(desk->MciCommands().empty());
    EXPECT_TRUE(desk->SoundsPlayed().empty());
}

// ---- Window slides

class SlideTest : public LocalSimTest {
protected:
    void SetUp() override {
        LocalSimTest::SetUp();
        // The watched window's edges at every pass, before the pass moves it.
        desk->OnEveryPass([this] {
            if (!desk->Exists(watched)) return;
            tops.push_back(desk->Position(watched).y);
            lefts.push_back(desk->Position(watched).x);
        });
        LimitPasses(5000);
    }

    // A program window at (left, top), in pixels, on a 1024-pixel screen of
    // the given twips per pixel, watched from now on.
    Hwnd Window(int left, int top, int width, int height, double perPixel) {
        Desktop::Screen screen;
        screen.twipsPerPixelX = screen.twipsPerPixelY = perPixel;
        desk->SetScreen(screen);
        watched = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "Form1", 0);
        desk->SetPosition(watched, Desktop::Rect{left, top, width, height});
        tops.clear();
        lefts.clear();
        return watched;
    }
    Hwnd watched = 0;
    std::vector<int> tops, lefts;
};

std::vector<int> Steps(int from, int to, int by) {
    std::vector<int> out;
    for (int v = from; by > 0 ? v <= to : v >= to; v += by) out.push_back(v);
    return out;
}

TEST_F(SlideTest, SlideDownStepsTo7300FromAThousand) {
    Hwnd w = Window(50, 1000, 300, 200, 1.0);  // one twip per pixel
    SlideDown(w);
    EXPECT_EQ(desk->Position(w).y, 7300);
    EXPECT_EQ(desk->Position(w).x, 50) << "the other edge stays";
    EXPECT_EQ(tops, Steps(1000, 7000, 300)) << "one step, and one run of messages, a pass";
}

TEST_F(SlideTest, SlideDownBelowTheMarkMovesOnce) {
    Hwnd w = Window(0, 7500, 300, 200, 1.0);
    SlideDown(w);
    EXPECT_EQ(desk->Position(w).y, 7800);
    EXPECT_EQ(tops.size(), 1u);
}

TEST_F(SlideTest, FractionsAreDroppedBeforeEachStep) {
    // Half a twip per pixel: 2001 pixels are 1000.5 twips.
    Hwnd w = Window(0, 2001, 300, 200, 0.5);
    SlideDown(w);
    ASSERT_GE(tops.size(), 2u);
    EXPECT_EQ(tops[1], 2600) << "1000.5 twips become 1300";

    // At 96 dots per inch (15 twips per pixel) 67 pixels are 1005 twips.
    Hwnd real = Window(0, 67, 300, 200, 15.0);
    SlideDown(real);
    EXPECT_EQ(desk->Position(real).y * 15, 7305);
}

TEST_F(SlideTest, SlideUpAndLeftEndBeyondTheWindowsOwnSize) {
    Hwnd up = Window(0, 1000, 300, 2000, 1.0);
    SlideUp(up);
    EXPECT_EQ(desk->Position(up).y, -2300) << "the first top edge below -2000";

    Hwnd left = Window(0, 0, 4000, 200, 1.0);
    SlideLeft(left);
    EXPECT_EQ(desk->Position(left).x, -4200) << "the first left edge below -4000";
}

TEST_F(SlideTest, SlideRightEndsBeyondTheScreensWidth) {
    Hwnd w = Window(0, 0, 300, 200, 1.0);  // a screen 1024 twips wide
    SlideRight(w);
    EXPECT_EQ(desk->Position(w).x, 1200);
    EXPECT_EQ(lefts, Steps(0, 900, 300));
}

TEST_F(SlideTest, SizesAndTheScreensWidthAreReadEveryPass) {
    // The window narrows by 1000 twips a pass while it slides left.
    Hwnd w = Window(0, 0, 4000, 200, 1.0);
    desk->OnEveryPass([this, w] {
        Desktop::Rect r = desk->Position(w);
        if (r.cx > 1000) r.cx -= 1000;
        desk->SetPosition(w, r);
    });
    SlideLeft(w);
    EXPECT_EQ(desk->Position(w).x, -1200) << "ends below minus the width it has then (1000)";

    // The screen narrows while a window slides right.
    Hwnd r = Window(0, 0, 300, 200, 1.0);
    desk->OnEveryPass([this] {
        Desktop::Screen screen = desk->ScreenSettings();
        if (screen.width > 500) screen.width -= 200;
        desk->SetScreen(screen);
    });
    SlideRight(r);
    EXPECT_EQ(desk->Position(r).x, 900) << "beyond the 424 twips the screen has by then";

    // The window grows by 250 twips a pass while it slides up: the top edge
    // passes minus its height at the third pass (-900 against 850).
    Hwnd u = Window(0, 0, 300, 100, 1.0);
    desk->OnEveryPass([this, u] {
        Desktop::Rect rect = desk->Position(u);
        rect.cy += 250;
        desk->SetPosition(u, rect);
    });
    SlideUp(u);
    EXPECT_EQ(desk->Position(u).y, -900);
}

TEST_F(SlideTest, ASlideEndsWhenTheWindowStopsMovingOrIsGone) {
    // Minimized: the system keeps it parked, so no pass moves it.
    Hwnd w = Window(0, 1000, 300, 200, 1.0);
    plat::ShowWindowAs(w, msg::SW_MINIMIZE);
    EXPECT_NO_THROW(SlideDown(w));
    EXPECT_NO_THROW(SlideRight(w));
    plat::ShowWindowAs(w, msg::SW_RESTORE);
    EXPECT_EQ(desk->Position(w).y, 1000);

    // A handler that puts the window back at every pass.
    Hwnd held = Window(0, 1000, 300, 200, 1.0);
    desk->OnEveryPass([this, held] {
        Desktop::Rect r = desk->Position(held);
        r.y = 1000;
        desk->SetPosition(held, r);
    });
    const int passes = desk->Passes();
    EXPECT_NO_THROW(SlideDown(held));
    EXPECT_LE(desk->Passes() - passes, 2);

    // A window closed by a handler in the middle of the slide.
    Hwnd closing = Window(0, 1000, 300, 200, 1.0);
    int pass = 0;
    desk->OnEveryPass([&] {
        if (++pass == 3) desk->DestroyWindow(closing);
    });
    EXPECT_NO_THROW(SlideDown(closing));
    EXPECT_FALSE(desk->Exists(closing));

    // No window at all.
    EXPECT_NO_THROW(SlideUp(0));
}

}  // namespace
}  // namespace aol
