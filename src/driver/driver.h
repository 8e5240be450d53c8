// The command-line driver: runs one library routine by its name with its
// arguments and prints the result, for scripting the client from batch
// files and shell scripts.
//
//   aoldrv [-e] [--fixture NAME] [--transcript] [--wait-limit SECONDS]
//          Routine [argument ...]
//
// Arguments are UTF-8 text. With -e they may hold the escapes \\ \t \r \n
// and \uXXXX (one 16-bit character), and a text result is printed with every
// character outside printable ASCII written as \t, \r, \n or \uXXXX (a
// backslash as \\). The result goes to standard output followed by one
// newline: a text as UTF-8, a number or window handle in decimal (0 for
// none), a flag as true or false, nothing for a routine without a result; a
// routine that adds items to a program list prints the items it added, one a
// line. A bad call prints one line to standard error and ends with status 2.
//
// The local file routines take the program's controls by their contents: a
// text box as its text, a list box or combo box as one argument holding its
// items separated by line feeds (the empty argument is the empty list). The
// driver makes the controls for the call and afterwards prints what the
// routine put into them: the items it added to a list, one a line; for
// LoadTextBox the text box's text; for LoadListPairs one line per position
// of the added items, the first list's item, a tab, the second list's item
// (the empty text where a list has fewer). A window argument of the slides
// of 0 is a hidden top-level window the driver makes for the call.
//
// Each subsystem keeps its own table of routines (driver_client.cpp,
// driver_chat.cpp, driver_text.cpp, ...): a name, the kinds of its
// arguments and a small adapter that calls the library.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/types.h"

namespace aol::driver {

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitBadCall = 2;

// What an argument must be on the command line.
enum class Kind {
    Text,    // any text
    Number,  // a 32-bit signed decimal integer
    Window,  // a window handle: an unsigned 32-bit decimal integer, 0 for none
    Flag,    // true or false
};

// One argument, already checked against its kind.
struct Value {
    Text text;
    std::int32_t number = 0;
    Hwnd window = 0;
    bool flag = false;
};

// The arguments of one call, in order. TextAt() hands out the argument
// itself, so routines that update a text in place can be passed it directly.
class Args {
public:
    explicit Args(std::vector<Value> values) : values_(std::move(values)) {}
    Text& TextAt(std::size_t i) { return values_.at(i).text; }
    std::int32_t NumberAt(std::size_t i) const { return values_.at(i).number; }
    Hwnd WindowAt(std::size_t i) const { return values_.at(i).window; }
    bool FlagAt(std::size_t i) const { return values_.at(i).flag; }
    std::size_t Count() const { return values_.size(); }

private:
    std::vector<Value> values_;
};

// What a routine gave back, and so what is printed.
struct Result {
    enum class Type { None, Text, Number, Flag, Items };
    Type type = Type::None;
    aol::Text text;
    std::int64_t number = 0;
    bool flag = false;
    std::vector<aol::Text> items;
};

Result Nothing();
Result TextResult(const Text& text);
Result NumberResult(std::int64_t number);
Result WindowResult(Hwnd window);
Result FlagResult(bool flag);
Result ItemsResult(std::vector<Text> items);

using Adapter = std::function<Result(Args& args)>;

struct Routine {
    const char* name;
    std::vector<Kind> kinds;
    Adapter run;
    // The last kind stands for any number of arguments, none included
    // (ToolbarMenuPick ICON KEY ...).
    bool repeatsLast = false;
};

// The tables, one per subsystem.
const std::vector<Routine>& ClientRoutines();
const std::vector<Routine>& ChatRoutines();
const std::vector<Routine>& TextRoutines();
const std::vector<Routine>& ImRoutines();
const std::vector<Routine>& MailRoutines();
const std::vector<Routine>& MembersRoutines();
const std::vector<Routine>& MenusRoutines();
const std::vector<Routine>& LocalRoutines();

// Every routine of every table; a name stands in one table only.
const std::vector<const Routine*>& AllRoutines();
const Routine* FindRoutine(const std::string& name);

// ---- Escapes --------------------------------------------------------------

// A bad call: reported as one line on standard error, exit status 2.
class BadCall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an argument: UTF-8, with the escapes resolved when escapes is true.
// Throws BadCall for text that is not UTF-8 and for an unknown or cut-short
// escape.
Text DecodeArgument(const std::string& utf8, bool escapes);

// Writes a text for standard output: UTF-8, or printable ASCII with the
// escapes when escapes is true.
std::string EncodeResult(const Text& text, bool escapes);

// The result as printed: nothing for no result, else one line (one line per
// item for a list), each ended by a newline.
std::string FormatResult(const Result& result, bool escapes);

// ---- Program lists --------------------------------------------------------
// A list box or combo box of the driver's own, for routines that add items
// to a program list: a simulated control natively, a real hidden one on
// Windows.

enum class ListType { ListBox, ComboBox };
Hwnd CreateProgramList(ListType type);
std::vector<Text> ProgramListItems(Hwnd list, ListType type);
void DestroyProgramList(Hwnd list);

// A text box of the driver's own holding a text (a simulated edit control
// natively, a real hidden multi-line EDIT on Windows), and its text.
Hwnd CreateProgramTextBox(const Text& text);
Text ProgramTextBoxText(Hwnd textBox);
void DestroyProgramTextBox(Hwnd textBox);

// A hidden top-level window of the driver's own, for the routines that act
// on a window of the program.
Hwnd CreateProgramWindow();
void DestroyProgramWindow(Hwnd window);

// Runs a routine that fills a program list, and gives the items it added.
template <typename Fill>
Result FillProgramList(ListType type, Fill fill) {
    Hwnd list = CreateProgramList(type);
    std::size_t before = ProgramListItems(list, type).size();
    fill(list);
    std::vector<Text> items = ProgramListItems(list, type);
    DestroyProgramList(list);
    items.erase(items.begin(),
                items.begin() + static_cast<std::ptrdiff_t>(
                                    before < items.size() ? before : items.size()));
    return ItemsResult(std::move(items));
}

// A hidden top-level window of the driver's own, captioned "aoldrv", for a
// routine that takes one of the program's windows (given as 0).
Hwnd CreateProgramWindow();
void DestroyProgramWindow(Hwnd window);

// ---- The client the routine runs against ----------------------------------

struct Options {
    bool escapes = false;
    std::string fixture;      // natively: the simulated client's fixture
    bool fixtureGiven = false;
    bool transcript = false;  // natively: print what the client received
    double waitLimit = -1;    // < 0: the library's default
};

// Natively: a fresh simulated desktop with the simulated client built from
// the fixture, alive while the session lives. On Windows: nothing to start,
// the routine runs against whatever client is running.
class Session {
public:
    virtual ~Session() = default;
    // What the client received during the session, one event a line, or
    // nothing where it cannot be seen.
    virtual std::vector<Text> Transcript() = 0;
};

// Throws BadCall for an option this platform does not offer or an unknown
// fixture.
std::unique_ptr<Session> StartSession(const Options& options);

// Names of the fixtures (natively), for the usage text.
std::vector<std::string> SessionFixtures();

// ---- The driver -----------------------------------------------------------

// Runs one command line (without the program name). Returns the exit status.
int Main(const std::vector<std::string>& args, std::ostream& out,
         std::ostream& err);

}  // namespace aol::driver
