// The words that describe a routine: its signature, result, command-line
// form and DLL declaration. aoldrv --routines and --help ROUTINE print them,
// and the generator writes the same lines into docs/routines.md.
#include <set>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace aol::driver {

// The kinds that stand for a control or window of the calling program. Kind::Window is not one of
// them: it is passed on as a plain handle.
bool IsProgramControl(Kind kind) {
    switch (kind) {
        case Kind::ListBox:
        case Kind::ComboBox:
        case Kind::NewListBox:
        case Kind::NewComboBox:
        case Kind::TextBox:
        case Kind::FilledTextBox:
        case Kind::ProgramWindow:
            return true;
        default:
            return false;
    }
}

// The driver makes new lists itself, empty, so they take no word on the command line. Run,
// CommandLineCount and the help all go by this test and have to agree on it.
bool OnCommandLine(Kind kind) { return kind != Kind::NewListBox && kind != Kind::NewComboBox; }

// ProgramControls makes a list for each of these kinds, and HelpLines tells of the items added to
// it.
bool IsProgramList(Kind kind) {
    return kind == Kind::ListBox || kind == Kind::ComboBox || kind == Kind::NewListBox ||
           kind == Kind::NewComboBox;
}

// New lists and lists with given items share a word here; the difference shows in CommandLineForm.
// A kind without a case falls through to "?".
const char* KindWord(Kind kind) {
    switch (kind) {
        case Kind::Text: return "text";
        case Kind::Number: return "number";
        case Kind::Window: return "window";
        case Kind::Flag: return "flag";
        case Kind::Seconds: return "seconds";
        case Kind::ListBox: return "list box";
        case Kind::ComboBox: return "combo box";
        case Kind::NewListBox: return "list box";
        case Kind::NewComboBox: return "combo box";
        case Kind::TextBox:
        case Kind::FilledTextBox: return "text box";
        case Kind::ProgramWindow: return "program window";
    }
    return "?";
}

// ParseValue and ProgramControls carry out what these words promise, such as splitting a list's
// items at line feeds or making a window for 0, so a change there needs one here.
const char* CommandLineForm(Kind kind) {
    switch (kind) {
        case Kind::Text: return "text";
        case Kind::Number: return "decimal number";
        case Kind::Window: return "window handle, 0 for none";
        case Kind::Flag: return "true or false";
        case Kind::Seconds: return "decimal number of seconds";
        case Kind::ListBox:
        case Kind::ComboBox: return "its items, one argument, separated by line feeds";
        case Kind::NewListBox:
        case Kind::NewComboBox: return "not given: an empty one of the driver's";
        case Kind::TextBox:
        case Kind::FilledTextBox: return "its text";
        case Kind::ProgramWindow: return "window handle, 0 for a hidden window the driver makes";
    }
    return "?";
}

// Windows and controls all cross as HWND, numbers and flags as int. ArgumentBytes counts on double
// being the one type here that is wider than 32 bits.
const char* DllType(Kind kind) {
    switch (kind) {
        case Kind::Text: return "const char*";
        case Kind::Number: return "int";
        case Kind::Flag: return "int";
        case Kind::Seconds: return "double";
        case Kind::Window:
        case Kind::ListBox:
        case Kind::ComboBox:
        case Kind::NewListBox:
        case Kind::NewComboBox:
        case Kind::TextBox:
        case Kind::FilledTextBox:
        case Kind::ProgramWindow: return "HWND";
    }
    return "?";
}

namespace {

// Falls back to a name counted from 1, such as arg2 for index 1, when the name is missing or null,
// so an entry with too few names can still be described.
std::string ArgumentName(const Routine& routine, std::size_t i) {
    return i < routine.names.size() && routine.names[i] ? routine.names[i]
                                                        : "arg" + std::to_string(i + 1);
}

std::string Upper(const std::string& s) {
    std::string out;
    for (char c : s) out.push_back(ToUpper(c));
    return out;
}

// The first text argument, which an in-place routine updates.
std::string InPlaceArgument(const Routine& routine) {
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        if (routine.kinds[i] == Kind::Text) return ArgumentName(routine, i);
    }
    // Reached for an entry without a text argument, which DescriptionProblems reports when its
    // text is left in place.
    return "?";
}

// The names come in argument order, the same order in which ProgramControls makes the lists and
// prints their items.
std::vector<std::string> ListArguments(const Routine& routine) {
    std::vector<std::string> lists;
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        if (IsProgramList(routine.kinds[i])) lists.push_back(ArgumentName(routine, i));
    }
    return lists;
}

}  // namespace

// A routine Name with a text argument called line and a repeating number called n gives
// "Name(line: text, n: number ...)".
std::string Signature(const Routine& routine) {
    std::string s = std::string(routine.name) + "(";
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        if (i) s += ", ";
        s += ArgumentName(routine, i) + ": " + KindWord(routine.kinds[i]);
    }
    if (routine.repeatsLast && !routine.kinds.empty()) s += " ...";
    return s + ")";
}

// Serves the help and also RunRoutine's error message, where it names the kind of result the entry
// promised.
std::string ResultWords(const Routine& routine) {
    switch (routine.returns) {
        case Returns::Nothing: return "nothing";
        case Returns::Text: return "text";
        case Returns::TextInPlace: return "text, also left in " + InPlaceArgument(routine);
        case Returns::Number: return "number";
        case Returns::Window: return "window";
        case Returns::Flag: return "flag";
        case Returns::Seconds: return "seconds";
    }
    return "?";
}

// Checks one table entry and gathers the problems it finds without stopping at the first; an empty
// list means none were found. The help, the C declaration and the printing of added items build on
// these rules.
std::vector<std::string> DescriptionProblems(const Routine& routine) {
    std::vector<std::string> problems;
    const std::string name = routine.name;
    // Names and kinds are paired by position, so their counts have to match.
    if (routine.names.size() != routine.kinds.size()) {
        problems.push_back(name + ": " + std::to_string(routine.names.size()) +
                           " argument names for " + std::to_string(routine.kinds.size()) +
                           " arguments");
    }
    std::set<std::string> seen;
    for (const char* n : routine.names) {
        const std::string s = n ? n : "";
        // The names serve as C parameters and, in upper case, as words of the command line. Hence
        // a lower-case letter first and only letters and digits after it: fileName passes,
        // FileName and file-name do not. The test for an empty name comes before s[0] is read.
        bool ok = !s.empty() && IsLower(s[0]);
        for (char c : s) ok = ok && IsAlnum(c);
        // The DLL adds "out" and "outSize" for a text result.
        if (!ok || s == "out" || s == "outSize") {
            problems.push_back(name + ": argument name \"" + s +
                               "\" is not a lower camel case word of its own");
        }
        // insert reports false for a name already in the set; two parameters of one name would not
        // compile in the C declaration.
        if (!seen.insert(s).second) problems.push_back(name + ": argument name \"" + s + "\" twice");
    }
    const std::string summary = routine.summary ? routine.summary : "";
    // The length is tested first, so back() and summary[0] are not reached for an empty summary. A
    // line feed would break the help, which gives the summary one line.
    if (summary.size() < 10 || summary.back() != '.' || summary.find('\n') != std::string::npos ||
        !IsUpper(summary[0])) {
        problems.push_back(name + ": the summary is not one sentence on one line: \"" + summary +
                           "\"");
    }
    if (routine.returns == Returns::TextInPlace) {
        bool text = false;
        // Without a text argument, ResultWords would have no name to put after "also left in".
        for (Kind k : routine.kinds) text = text || k == Kind::Text;
        if (!text) problems.push_back(name + ": a text left in place needs a text argument");
    }
    if (routine.keptInside) {
        const std::string kept = routine.keptInside;
        // HelpLines puts this sentence after "kept inside: " and adds another behind it, hence the
        // lower-case start and the closing full stop. The length test again guards back() and
        // kept[0].
        if (kept.size() < 10 || kept.back() != '.' || !IsLower(kept[0])) {
            problems.push_back(name + ": what is kept inside is not one sentence beginning with "
                                      "the argument's name: \"" + kept + "\"");
        }
    }
    // CParameters declares a repeating argument as const int* with a count, without looking at its
    // kind.
    if (routine.repeatsLast &&
        (routine.kinds.empty() || routine.kinds.back() != Kind::Number)) {
        problems.push_back(name + ": only numbers can repeat (the DLL takes them as an int array)");
    }
    // AddedItems sets two lists side by side on a line and has no place for a third.
    if (ListArguments(routine).size() > 2) {
        problems.push_back(name + ": more than two program lists; the printed items would mix");
    }
    return problems;
}

// Builds the routine's reference, one element a line. PrintRoutines takes the first two by index,
// so the signature has to stay first and the summary second; a missing summary still gets its
// empty line.
std::vector<std::string> HelpLines(const Routine& routine) {
    std::vector<std::string> lines;
    lines.push_back(Signature(routine) + " -> " + ResultWords(routine));
    lines.push_back(routine.summary ? routine.summary : "");

    std::string command = std::string("command line: aoldrv ") + routine.name;
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        // New lists are left out of the command, but the loop below still describes them, with the
        // words that say they are not given.
        if (OnCommandLine(routine.kinds[i])) command += " " + Upper(ArgumentName(routine, i));
    }
    if (routine.repeatsLast && !routine.kinds.empty()) command += " ...";
    lines.push_back(command);
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        lines.push_back("  " + Upper(ArgumentName(routine, i)) + ": " +
                        CommandLineForm(routine.kinds[i]));
    }
    // Gathered in the order in which RunRoutine prints: the result, the items added to lists, then
    // the filled text boxes.
    std::string prints;
    switch (routine.returns) {
        case Returns::Nothing: prints = ""; break;
        case Returns::Text:
        case Returns::TextInPlace: prints = "the text"; break;
        case Returns::Number: prints = "the number"; break;
        case Returns::Window: prints = "the window handle (0 for none)"; break;
        case Returns::Flag: prints = "true or false"; break;
        case Returns::Seconds: prints = "the number of seconds"; break;
    }
    const std::vector<std::string> lists = ListArguments(routine);
    std::string added;
    // A routine that only reads a list (SaveListBox, JoinListItems) adds
    // nothing, and so prints no items.
    if (lists.size() == 1) {
        added = "the items the call added to " + lists[0] +
                ", one a line (none when it only reads the list)";
    } else if (lists.size() == 2) {
        added = "the items the call added to " + lists[0] + " and " + lists[1] +
                ", a line per position: " + lists[0] + "'s, a tab, " + lists[1] +
                "'s (none when it only reads the lists)";
    }
    // ", then " joins two parts only when there is a first one, so a routine that returns nothing
    // and fills a list gets the list's part alone.
    if (!added.empty()) prints += (prints.empty() ? "" : ", then ") + added;
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        // Plain text boxes are passed over, as ProgramControls marks only the filled kind for
        // printing.
        if (routine.kinds[i] != Kind::FilledTextBox) continue;
        prints += (prints.empty() ? "" : ", then ") + std::string("the text of ") +
                  ArgumentName(routine, i) + " afterwards";
    }
    lines.push_back("prints: " + (prints.empty() ? std::string("nothing") : prints));

    if (routine.keptInside) {
        lines.push_back(std::string("kept inside: ") + routine.keptInside +
                        " The caller's text is not changed.");
    }
    lines.push_back("DLL: " + CDeclaration(routine) + ";");
    const std::string header = HeaderName(routine);
    // The DLL line above keeps the table's name; only the header's declaration goes by the other
    // one.
    if (header != routine.name) {
        lines.push_back("aolib.h declares it as " + header + ", since Windows headers have a " +
                        routine.name + " of their own");
    }
    return lines;
}

namespace {

// Routine names that Windows headers (windows.h with commdlg.h, shellapi.h
// and mmsystem.h) declare as functions or macros of their own: a C program
// including both headers could not compile. Checked on the Windows build,
// which compiles aolib.h after windows.h.
const std::set<std::string>& WindowsHeaderNames() {
    static const std::set<std::string> names = {"CloseWindow", "ReplaceText"};
    return names;
}

}  // namespace

// Text, number and flag routines share int: for a text, the int is its length in bytes, and the
// text itself goes into the caller's buffer.
const char* CReturnType(const Routine& routine) {
    switch (routine.returns) {
        case Returns::Nothing: return "void";
        case Returns::Window: return "HWND";
        case Returns::Seconds: return "double";
        default: return "int";
    }
}

// A text called line and a number called n, with a text result, give "const char* line, int n,
// char* out, int outSize". If n repeats, it becomes "const int* n, int nCount". No parameters at
// all give "void", which in C declares a function that takes none.
std::string CParameters(const Routine& routine) {
    std::string s;
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        if (i) s += ", ";
        const std::string name = ArgumentName(routine, i);
        if (routine.repeatsLast && i + 1 == routine.kinds.size()) {
            s += "const int* " + name + ", int " + name + "Count";
        } else {
            s += std::string(DllType(routine.kinds[i])) + " " + name;
        }
    }
    if (routine.returns == Returns::Text || routine.returns == Returns::TextInPlace) {
        s += std::string(s.empty() ? "" : ", ") + "char* out, int outSize";
    }
    return s.empty() ? "void" : s;
}

// Counts in units of 4 bytes and has to follow CParameters: a text and a seconds argument with a
// text result make 2 + 1 + 2 = 5 units, so 20 bytes. The 2 at the end stands for out and outSize.
int ArgumentBytes(const Routine& routine) {
    int n = static_cast<int>(routine.kinds.size());
    for (Kind kind : routine.kinds) n += kind == Kind::Seconds ? 1 : 0;  // a double is 64 bits
    if (routine.repeatsLast && !routine.kinds.empty()) ++n;  // the array's length
    if (routine.returns == Returns::Text || routine.returns == Returns::TextInPlace) n += 2;
    return 4 * n;  // every other argument is 32 bits wide on the 32-bit DLL
}

// The name is passed in, so the same declaration can be written under the routine's own name or
// the one from HeaderName.
std::string CDeclaration(const Routine& routine, const std::string& name) {
    return std::string(CReturnType(routine)) + " __stdcall " + name + "(" + CParameters(routine) +
           ")";
}

std::string CDeclaration(const Routine& routine) { return CDeclaration(routine, routine.name); }

// CloseWindow becomes aolCloseWindow; a name outside the set stays as it is.
std::string HeaderName(const Routine& routine) {
    return WindowsHeaderNames().count(routine.name) ? std::string("aol") + routine.name
                                                    : std::string(routine.name);
}

}  // namespace aol::driver
