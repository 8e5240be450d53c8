// The driver's local routines: controls given by their contents, what the
// routines added printed, and the window made for a slide of window 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver_support.h"
#include "platform/codepage.h"
#include "platform/sim/desktop.h"
#include "platform/sim/file_system.h"

namespace aol::driver {
namespace {

// One call of a routine as the driver makes it, on the desktop as it is (a
// run of the driver's main function starts a fresh desktop, whose files are
// empty).
std::string Call(const char* name, const std::vector<std::string>& arguments) {
    const Routine* routine = FindRoutine(name);
    EXPECT_NE(routine, nullptr) << name;
    if (routine == nullptr) return "<no routine>";
    std::vector<Value> values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        Value v;
        if (routine->kinds.at(i) == Kind::ProgramWindow) {
            v.window = static_cast<Hwnd>(std::stoul(arguments[i]));
        } else {
            v.text = FromUtf8(arguments[i]);
        }
        values.push_back(v);
    }
    return RunRoutine(*routine, std::move(values), false);
}

TEST(LocalDriverTest, EveryRoutineTakesOneArgumentPerParameter) {
    // The program's controls are kinds of their own, each one argument on
    // the command line: a text box's text, a list's items, a window handle.
    const std::vector<std::pair<std::string, std::vector<Kind>>> expected = {
        {"SaveTextBox", {Kind::TextBox, Kind::Text}},
        {"LoadTextBox", {Kind::FilledTextBox, Kind::Text}},
        {"SaveListBox", {Kind::Text, Kind::ListBox}},
        {"LoadListBox", {Kind::Text, Kind::ListBox}},
        {"SaveComboBox", {Kind::Text, Kind::ComboBox}},
        {"LoadComboBox", {Kind::Text, Kind::ComboBox}},
        {"SaveListPairs", {Kind::Text, Kind::ListBox, Kind::ListBox}},
        {"LoadListPairs", {Kind::Text, Kind::ListBox, Kind::ListBox}},
        {"JoinListItems", {Kind::ListBox}},
        {"WriteIniValue", {Kind::Text, Kind::Text, Kind::Text, Kind::Text}},
        {"ReadIniValue", {Kind::Text, Kind::Text, Kind::Text}},
        {"FileExists", {Kind::Text}},
        {"GetAttributes", {Kind::Text}},
        {"SetReadOnly", {Kind::Text}},
        {"SetHidden", {Kind::Text}},
        {"SetNormal", {Kind::Text}},
        {"PlayWave", {Kind::Text}},
        {"PlayMedia", {Kind::Text}},
        {"StopMedia", {Kind::Text}},
        {"SlideDown", {Kind::ProgramWindow}},
        {"SlideUp", {Kind::ProgramWindow}},
        {"SlideLeft", {Kind::ProgramWindow}},
        {"SlideRight", {Kind::ProgramWindow}},
    };
    for (const auto& [name, kinds] : expected) {
        const Routine* routine = FindRoutine(name);
        ASSERT_NE(routine, nullptr) << name;
        EXPECT_EQ(routine->kinds, kinds) << name;
        for (Kind kind : kinds) EXPECT_TRUE(OnCommandLine(kind)) << name;
    }
    EXPECT_EQ(LocalRoutines().size(), expected.size());
}

TEST(LocalDriverTest, RunsOnAFreshDesktopPrintWhatTheRoutinesGive) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"JoinListItems", "a\nb c\n"}, "(a), (b c), ()\n"},
        {{"JoinListItems", ""}, "\n"},
        {{"LoadListBox", "C:\\missing.txt", "kept"}, ""},
        {{"LoadTextBox", "old text", "C:\\missing.txt"}, "\n"},
        {{"SaveListBox", "C:\\list.txt", "a\nb"}, ""},
        {{"ReadIniValue", "Main", "Name", "afk.ini"}, "\n"},
        {{"WriteIniValue", "Main", "Name", "Joe", "afk.ini"}, ""},
        {{"FileExists", "C:\\WINDOWS"}, "false\n"},
        {{"GetAttributes", "C:\\WINDOWS\\*"}, "0\n"},
        {{"SetHidden", "C:\\missing.txt"}, ""},
        {{"PlayMedia", "C:\\missing.mid"}, ""},
        {{"SlideDown", "0"}, ""},
        {{"SlideRight", "0"}, ""},
    };
    for (const Case& c : cases) {
        Outcome o = Drive(c.args);
        EXPECT_EQ(o.status, kExitOk) << c.args[0] << ": " << o.err;
        EXPECT_EQ(o.out, c.out) << c.args[0];
    }
    // A window handle that is not a number is a bad call.
    EXPECT_EQ(Drive({"SlideUp", "top"}).status, kExitBadCall);
}

// An INI entry the file cannot hold is a bad call: one line on standard
// error saying why, status 2, and nothing written.
TEST(LocalDriverTest, AnIniEntryTheFileCannotHoldIsRefusedWithOneLine) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{
             {"WriteIniValue", "Settings", "LastLine", "hello\r\nPASSWORD=letmein", "C:/a.ini"},
             {"WriteIniValue", "Settings", "A=B", "1", "C:/a.ini"},
             {"WriteIniValue", "Set]tings", "K", "1", "C:/a.ini"},
             {"WriteIniValue", "Settings", "K", "\u03A9", "C:/a.ini"}}) {
        SCOPED_TRACE(args[2] + " " + args[3]);
        std::vector<std::string> call = {"-e"};
        call.insert(call.end(), args.begin(), args.end());
        const Outcome o = Drive(call);
        EXPECT_EQ(o.status, kExitBadCall);
        EXPECT_EQ(o.out, "");
        ASSERT_FALSE(o.err.empty());
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        EXPECT_NE(o.err.find("nothing written"), std::string::npos) << o.err;
        EXPECT_FALSE(sim::Desktop::Current().Files().Contents("C:\\a.ini")) << "no file made";
    }
    EXPECT_EQ(Drive({"-e", "WriteIniValue", "Settings", "K", "  spaced  ", "C:/a.ini"}).status,
              kExitOk);
}

TEST(LocalDriverTest, LoadersPrintOnlyTheItemsTheyAdded) {
    sim::Desktop& desk = sim::Desktop::Reset();
    ASSERT_TRUE(desk.Files().Create("C:\\list.txt", "a, b\r\n\"c,d\"\r\n"));
    EXPECT_EQ(Call("LoadListBox", {"C:\\list.txt", "x\ny"}), "a\nb\nc,d\n");
    EXPECT_EQ(Call("LoadComboBox", {"C:\\list.txt", ""}), "a\nb\nc,d\n");
    EXPECT_EQ(Call("LoadTextBox", {"gone", "C:\\list.txt"}), "a, b\r\n\"c,d\"\r\n\n");

    // Pairs: one line per position, a tab between; the empty text where a
    // list got fewer items.
    ASSERT_TRUE(desk.Files().Create("C:\\pairs.txt", "a*1\r\nb\r\n*3\r\n"));
    EXPECT_EQ(Call("LoadListPairs", {"C:\\pairs.txt", "old", ""}), "a\t1\nb\t\n\t3\n");
    EXPECT_EQ(desk.Files().OpenCount(), 0);
}

TEST(LocalDriverTest, SaversWriteTheItemsGivenAndSlidesMoveTheWindowGiven) {
    sim::Desktop& desk = sim::Desktop::Reset();
    EXPECT_EQ(Call("SaveListBox", {"C:\\l.txt", "a\n\nb c"}), "");
    EXPECT_EQ(desk.Files().Contents("C:\\l.txt").value_or(""), "a\r\n\r\nb c\r\n");
    EXPECT_EQ(Call("SaveListBox", {"C:\\empty.txt", ""}), "");
    EXPECT_EQ(desk.Files().Contents("C:\\empty.txt").value_or("<none>"), "");
    EXPECT_EQ(Call("SaveComboBox", {"C:\\c.txt", "\u00e9"}), "");
    EXPECT_EQ(desk.Files().Contents("C:\\c.txt").value_or(""), "\xE9\r\n");
    EXPECT_EQ(Call("SaveListPairs", {"C:\\p.txt", "a\nb\nc", "1\n2"}), "");
    EXPECT_EQ(desk.Files().Contents("C:\\p.txt").value_or(""), "a*1\r\nb*2\r\nc*\r\n");
    EXPECT_EQ(Call("SaveTextBox", {"two\r\nlines", "C:\\t.txt"}), "");
    EXPECT_EQ(desk.Files().Contents("C:\\t.txt").value_or(""), "two\r\nlines\r\n");

    Hwnd form = desk.CreateWindow(desk.ProgramPid(), "ThunderForm", "Form1", 0);
    desk.SetPosition(form, sim::Desktop::Rect{0, 100, 100, 100});
    EXPECT_EQ(Call("SlideDown", {std::to_string(form)}), "");
    EXPECT_EQ(desk.Position(form).y * 15, 7500) << "1500 twips in 300-twip steps past 7200";

    // The driver's own window for 0 is gone after the call.
    const std::size_t before = desk.Children(0).size();
    EXPECT_EQ(Call("SlideLeft", {"0"}), "");
    EXPECT_EQ(desk.Children(0).size(), before);
}

}  // namespace
}  // namespace aol::driver
