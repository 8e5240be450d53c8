// The command-line driver: runs one library routine by its name with its
// arguments and prints the result, for scripting the client from batch
// files and shell scripts.
//
//   aoldrv [-e] [--fixture NAME] [--transcript] [--wait-limit SECONDS]
//          Routine [argument ...]
//
// Arguments are UTF-8 text. With -e they may hold the escapes \\ \t \r \n
// and \uXXXX (one 16-bit character; one beyond U+FFFF as a pair of them, high
// half first, half a pair alone being a bad call), and a text result is printed with every
// character outside printable ASCII written as \t, \r, \n or \uXXXX (a
// backslash as \\). The result goes to standard output followed by one
// newline: a text as UTF-8, a number or window handle in decimal (0 for
// none), a flag as true or false, seconds as a decimal number (2.5), nothing
// for a routine without a result; a
// routine that adds items to a program list prints the items it added, one a
// line. A bad call prints one line to standard error and ends with status 2.
//
// The program's own controls: a list box or combo box parameter is given as
// its current items, one argument with the items separated by line feeds
// (the empty argument: an empty list), except where a routine's existing
// form has none (AddRoomToList, AddRoomToCombo: the driver's own empty
// list); after the call the driver prints the items the routine added, one
// a line. A program window parameter is a window handle, 0 for a hidden
// top-level window the driver makes for the call.
// A text box parameter is given as its text; LoadTextBox prints the text
// box's text after the call, and a routine with two lists (LoadListPairs)
// prints one line per position of the added items: the first list's item, a
// tab, the second list's item (the empty text where a list has fewer).
//
// Each subsystem keeps its own table of routines (driver_client.cpp,
// driver_chat.cpp, driver_text.cpp, ...): a name, the kinds of its
// arguments, a small adapter that calls the library, and what the DLL, its
// header and the routine reference say of it (argument names, the result's
// kind, one line on what it does). aoldrv, aolib.dll, aolib.h and
// docs/routines.md all come from these tables.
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

// What an argument is. The adapter sees every window and program control
// as a window handle (Args::WindowAt); only the driver's command line and
// the DLL differ in how it is given: on the command line as below, in the
// DLL as a const char* (Windows-1252), an int, an int flag or an HWND (for
// the program's controls the caller's own).
enum class Kind {
    Text,    // any text
    Number,  // a 32-bit signed decimal integer
    Window,  // a window handle: an unsigned 32-bit decimal integer, 0 for none
    Flag,    // true or false
    Seconds, // a number of seconds: a decimal number with an optional
             // fraction and sign (in the DLL a double)

    // The program's own controls.
    ListBox,        // its current items, LF-separated; the items added are printed
    ComboBox,       // the same for a combo box
    NewListBox,     // not on the command line: an empty list box of the
                    // driver's; the items added are printed
    NewComboBox,    // the same for a combo box
    TextBox,        // its text
    FilledTextBox,  // its text; the text box's text is printed after the call
    ProgramWindow,  // a window handle, 0 for a hidden window the driver makes
};

// Whether the argument is one of the program's own controls or windows.
bool IsProgramControl(Kind kind);
// Whether the command line carries the argument (all but the New... kinds).
bool OnCommandLine(Kind kind);
// Whether the argument is a list box or combo box whose added items are
// printed after the call.
bool IsProgramList(Kind kind);

// What a routine gives back.
enum class Returns {
    Nothing,
    Text,
    TextInPlace,  // a text, left in its first argument as well (a DLL caller
                  // gets it in the output buffer)
    Number,
    Window,
    Flag,
    Seconds,  // a number of seconds (in the DLL a double)
};

// One argument, already checked against its kind.
struct Value {
    Text text;
    std::int32_t number = 0;
    Hwnd window = 0;
    bool flag = false;
    double seconds = 0;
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
    double SecondsAt(std::size_t i) const { return values_.at(i).seconds; }
    std::size_t Count() const { return values_.size(); }

private:
    std::vector<Value> values_;
};

// What a routine gave back, and so what is printed.
struct Result {
    enum class Type { None, Text, Number, Flag, Items, Seconds };
    Type type = Type::None;
    aol::Text text;
    std::int64_t number = 0;
    bool flag = false;
    double seconds = 0;
    std::vector<aol::Text> items;
};

Result Nothing();
Result TextResult(const Text& text);
Result NumberResult(std::int64_t number);
Result WindowResult(Hwnd window);
Result FlagResult(bool flag);
Result SecondsResult(double seconds);
Result ItemsResult(std::vector<Text> items);

using Adapter = std::function<Result(Args& args)>;

struct Routine {
    const char* name;
    std::vector<Kind> kinds;
    Adapter run;
    // One name per argument (lower camel case, as the DLL's header shows them).
    std::vector<const char*> names;
    Returns returns = Returns::Nothing;
    // One line on what the routine does, a sentence ending with a full stop.
    const char* summary = "";
    // The last kind stands for any number of arguments, none included
    // (ToolbarMenuPick ICON KEY ...); the DLL takes them as an array and its
    // length (const int* keys, int keyCount).
    bool repeatsLast = false;
    // For a routine that changes a text argument other than the one a
    // TextInPlace result names: what it leaves there, a sentence. The change
    // stays inside the library: the driver prints and the DLL gives back
    // only the result, and a DLL caller's text is never written.
    const char* keptInside = nullptr;
};

// A table of routines and the subsystem it serves, for the reference.
struct Table {
    const char* subsystem;  // the source folder: "client", "chat", ...
    const char* title;      // "Chat room", ...
    const std::vector<Routine>& (*routines)();
};
const std::vector<Table>& Tables();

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

// ASCII letter tests for names and summaries, independent of the C locale.
inline bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsAlnum(char c) { return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9'); }
inline char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
inline char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// ---- Describing routines ---------------------------------------------------
// The words aoldrv --routines and --help ROUTINE print, and the routine
// reference (docs/routines.md) holds.

// "ReplaceText(text, find, replacement)".
std::string Signature(const Routine& routine);
// The kind of an argument as the reference names it ("text", "list box").
const char* KindWord(Kind kind);
// How an argument of the kind is given on the command line, and in the DLL.
const char* CommandLineForm(Kind kind);
const char* DllType(Kind kind);
// The result: "text", "text (also left in text)", "nothing", ...; and how it
// is printed.
std::string ResultWords(const Routine& routine);
// What is wrong with an entry's description (argument names and kinds in
// step, a result, a summary); empty when nothing is.
std::vector<std::string> DescriptionProblems(const Routine& routine);
// The lines of aoldrv --help ROUTINE.
std::vector<std::string> HelpLines(const Routine& routine);

// ---- The routine as aolib.dll exports it ------------------------------------
// Every routine is a __stdcall function exported under its own name: the
// arguments as DllType() gives them, a text result written into a caller's
// buffer (char* out, int outSize) and its full length returned.

// "int __stdcall ReplaceText(const char* text, ..., char* out, int outSize)".
std::string CDeclaration(const Routine& routine, const std::string& name);
std::string CDeclaration(const Routine& routine);
// The C return type: void, int, double or HWND.
const char* CReturnType(const Routine& routine);
// The C parameter list, without parentheses ("void" for none).
std::string CParameters(const Routine& routine);
// The bytes the arguments take on the stack (the n of a name@n).
int ArgumentBytes(const Routine& routine);
// The name aolib.h declares the routine under: its own, or with the prefix
// "aol" where Windows headers declare that name already (CloseWindow).
std::string HeaderName(const Routine& routine);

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

// A command-line argument as a bad call's message quotes it: between double
// quotation marks, written with the escapes of -e (a quotation mark inside
// as \u0022, a byte that is not UTF-8 as \uFFFD), so the message stays one
// line of printable ASCII whatever the argument holds.
std::string QuotedArgument(const std::string& raw);

// Runs a routine on its arguments as the command line gives them (values
// read for its kinds; a program control's items or text in its text, a
// program window of 0 for one the driver makes) on the desktop as it is, and
// gives what aoldrv prints: the result, then what the routine put into the
// program's controls. The controls it made are gone afterwards. Throws
// BadCall for the routine's invalid-argument error.
std::string RunRoutine(const Routine& routine, std::vector<Value> values, bool escapes);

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
