// The driver's command line: options, the routine's name and arguments
// checked against its table entry, the call, and the result printed.
#include "driver/driver.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <cstdio>
#include <ostream>
#include <set>

#include "client/settings.h"
#include "client/window_model.h"
#include "platform/codepage.h"
#include "platform/messages.h"

namespace aol::driver {

Result Nothing() { return Result{}; }

// This and the builders below set the type together with the one field that belongs to it.
// ResultFits and FormatResult go by the type, so a field set without it would be lost.
Result TextResult(const Text& text) {
    Result r;
    r.type = Result::Type::Text;
    r.text = text;
    return r;
}

Result NumberResult(std::int64_t number) {
    Result r;
    r.type = Result::Type::Number;
    r.number = number;
    return r;
}

// A window travels as a plain number, which is why ResultFits accepts a Number for
// Returns::Window.
Result WindowResult(Hwnd window) { return NumberResult(window); }

Result FlagResult(bool flag) {
    Result r;
    r.type = Result::Type::Flag;
    r.flag = flag;
    return r;
}

Result SecondsResult(double seconds) {
    Result r;
    r.type = Result::Type::Seconds;
    r.seconds = seconds;
    return r;
}

Result ItemsResult(std::vector<Text> items) {
    Result r;
    r.type = Result::Type::Items;
    r.items = std::move(items);
    return r;
}

// The order here is the order in which --routines lists the groups. Each entry holds a function
// and not the routines themselves; AllRoutines calls it when it first builds its list.
const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {"client", "AOL client access", &ClientRoutines},
        {"chat", "Chat room", &ChatRoutines},
        {"im", "Instant messages", &ImRoutines},
        {"mail", "Mail", &MailRoutines},
        {"members", "Member lookups", &MembersRoutines},
        {"menus", "Toolbar menus and preferences", &MenusRoutines},
        {"text", "Text effects", &TextRoutines},
        {"local", "Local files, settings and media", &LocalRoutines},
    };
    return tables;
}

// Flattened once, on the first call. The list holds pointers to the entries, so a table's function
// has to return routines that stay in place for the life of the program, not a temporary copy.
const std::vector<const Routine*>& AllRoutines() {
    static const std::vector<const Routine*> all = [] {
        std::vector<const Routine*> list;
        for (const Table& table : Tables()) {
            for (const Routine& routine : table.routines()) list.push_back(&routine);
        }
        return list;
    }();
    return all;
}

// Compares exactly, including case, and takes the first match in table order. Null means an
// unknown name, which Run in this file reports as a bad call and the DLL as a failure.
const Routine* FindRoutine(const std::string& name) {
    for (const Routine* routine : AllRoutines()) {
        if (name == routine->name) return routine;
    }
    return nullptr;
}

namespace {

constexpr const char* kProgram = "aoldrv";
// The options this platform's driver takes: --fixture and --transcript only
// where there is a simulated client to start (natively).
std::string Usage() {
    const bool simulated = !SessionFixtures().empty();
    return std::string("usage: aoldrv [-e] ") +
           (simulated ? "[--fixture NAME] [--transcript] " : "") +
           "[--wait-limit SECONDS] Routine [argument ...]";
}

// The kinds of the arguments the command line carries: "(text, number)".
std::string CommandLineKinds(const Routine& routine) {
    std::string s = "(";
    // The index cannot decide on the comma, because kinds may be skipped: a new list box followed
    // by a text gives "(text)", not "(, text)".
    bool first = true;
    for (Kind kind : routine.kinds) {
        if (!OnCommandLine(kind)) continue;
        if (!first) s += ", ";
        first = false;
        s += kind == Kind::Flag ? "true|false" : KindWord(kind);
    }
    if (routine.repeatsLast && !routine.kinds.empty()) s += " ...";
    return s + ")";
}

// The number of words the routine takes. It falls short of kinds.size() by the new lists, a
// difference Run needs when it works out how many values to build.
std::size_t CommandLineCount(const Routine& routine) {
    std::size_t n = 0;
    for (Kind kind : routine.kinds) n += OnCommandLine(kind) ? 1 : 0;
    return n;
}

// Decimal digits with an optional leading minus, nothing else (no spaces, no
// plus sign, no hex), within [low, high].
bool ParseDecimal(const std::string& s, long long low, long long high,
                  long long* value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    // Refuses an empty text and a lone minus, which have no digit.
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // The sign is put on only after the loop, so v may reach high + 1 here. For 32-bit numbers
        // that lets 2147483648 through: with a minus it is the lowest number and passes the range
        // test below, without one it is refused there.
        if (v > high + 1) return false;  // far out of range: stop before overflow
    }
    if (negative) v = -v;
    if (v < low || v > high) return false;
    *value = v;
    return true;
}

bool ParseSeconds(const std::string& s, double* seconds);

Value ParseValue(const Routine& routine, std::size_t index, Kind kind,
                 const std::string& raw, bool escapes) {
    Value value;
    const std::string where =
        std::string(routine.name) + ": argument " + std::to_string(index + 1);
    long long number = 0;
    switch (kind) {
        case Kind::Text:
        case Kind::ListBox:
        case Kind::ComboBox:
        case Kind::TextBox:
        case Kind::FilledTextBox:
            try {
                value.text = DecodeArgument(raw, escapes);
            } catch (const BadCall& e) {
                throw BadCall(where + ": " + e.what());
            }
            break;
        case Kind::Number:
            if (!ParseDecimal(raw, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), &number)) {
                throw BadCall(where + " is not a number (a 32-bit decimal integer): " +
                              QuotedArgument(raw));
            }
            value.number = static_cast<std::int32_t>(number);
            break;
        case Kind::NewListBox:
        case Kind::NewComboBox:
            break;
        case Kind::Window:
        case Kind::ProgramWindow:
            if (raw.empty() || raw[0] == '-' ||
                !ParseDecimal(raw, 0, std::numeric_limits<std::uint32_t>::max(),
                              &number)) {
                throw BadCall(where + " is not a window handle (a decimal number, 0 for none): " +
                              QuotedArgument(raw));
            }
            value.window = static_cast<Hwnd>(number);
            break;
        case Kind::Seconds: {
            // The wait limit's form with an optional sign; the routine itself
            // judges the value (SetClientWaitLimit refuses a negative one).
            const bool negative = !raw.empty() && raw[0] == '-';
            double v = 0;
            if (!ParseSeconds(negative ? raw.substr(1) : raw, &v)) {
                throw BadCall(where + " is not a number of seconds (a decimal number): " +
                              QuotedArgument(raw));
            }
            value.seconds = negative ? -v : v;
            break;
        }
        case Kind::Flag:
            if (raw == "true") {
                value.flag = true;
            } else if (raw == "false") {
                value.flag = false;
            } else {
                throw BadCall(where + " is not a flag (true or false): " + QuotedArgument(raw));
            }
            break;
    }
    return value;
}

bool ParseSeconds(const std::string& s, double* seconds) {
    // For an empty text, strtod would read nothing and leave end at the text's end, which the test
    // below would take for success.
    if (s.empty()) return false;
    for (char c : s) {
        // strtod by itself would also take leading spaces, signs, exponents, hex digits and words
        // such as "inf".
        if ((c < '0' || c > '9') && c != '.') return false;
    }
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an older error would
    // otherwise be taken for its own.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // All of the text has to be used up: in "1.2.3" reading stops at the second point, and "."
    // alone holds no number, so both are refused.
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    // Only digits and a point come this far, so v is not negative; a number
    // too large for a double (ERANGE) was refused above.
    if (!std::isfinite(v) || v < 0) return false;
    *seconds = v;
    return true;
}

// A routine a line as it always was, its name and the kinds of the
// command line's arguments ("GetLine(text, number)"), then indented the
// first two lines of the routine's reference: its signature and result,
// and what it does.
void PrintRoutines(std::ostream& out) {
    for (const Routine* routine : AllRoutines()) {
        const std::vector<std::string> help = HelpLines(*routine);
        out << routine->name << CommandLineKinds(*routine) << "\n";
        out << "    " << help[0] << "\n    " << help[1] << "\n";
    }
}

// Splits at line feeds and keeps empty items: "a\n\nb" gives three, and "a\n" gives "a" and an
// empty one. An empty argument gives no items at all, which is how an empty list is written on the
// command line.
std::vector<Text> SplitItems(const Text& argument) {
    std::vector<Text> items;
    if (argument.empty()) return items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = argument.find(u'\n', start);
        items.push_back(argument.substr(start, lf == Text::npos ? Text::npos : lf - start));
        if (lf == Text::npos) return items;
        start = lf + 1;
    }
}

ListType ListTypeOf(Kind kind) {
    return kind == Kind::ComboBox || kind == Kind::NewComboBox ? ListType::ComboBox
                                                               : ListType::ListBox;
}

// The program's controls of one call: made before it from their
// command-line form, read after it, and destroyed whatever happens.
class ProgramControls {
public:
    // Makes the controls in argument order and writes their handles into values, so it has to run
    // before the values go to the routine. When a repeated last number is given no times, values
    // is one shorter than the kinds; that index is not read here, because a number needs no
    // control.
    ProgramControls(const Routine& routine, std::vector<Value>& values) : routine_(routine) {
        for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
            const Kind kind = routine.kinds[i];
            if (IsProgramList(kind)) {
                const ListType type = ListTypeOf(kind);
                const Hwnd list = CreateProgramList(type);
                made_.push_back({list, type, Made::List, 0, true});
                if (!list) throw std::runtime_error("could not make a program list");
                // A new list has an empty text, so this loop adds nothing to it.
                for (const Text& item : SplitItems(values[i].text)) {
                    // The message carries only the address of these bytes, so they need a name of
                    // their own that lives until Send has returned.
                    const Ansi bytes = ToAnsi(item);
                    Send(list, type == ListType::ComboBox ? msg::CB_ADDSTRING : msg::LB_ADDSTRING,
                         0, reinterpret_cast<std::intptr_t>(bytes.c_str()));
                }
                // The count is read back from the list itself once the given items are in, so that
                // AddedItems can tell them from what the routine adds.
                made_.back().before = ProgramListItems(list, type).size();
                values[i].window = list;
                // The text now lives in the control; the routine is given the handle in its place.
                values[i].text.clear();
            } else if (kind == Kind::TextBox || kind == Kind::FilledTextBox) {
                const Hwnd box = CreateProgramTextBox(values[i].text);
                // The list type is a mere filler here, as it is read for lists alone. The last
                // field marks the box for printing if the routine fills it.
                made_.push_back({box, ListType::ListBox, Made::Box, 0, kind == Kind::FilledTextBox});
                if (!box) throw std::runtime_error("could not make a program text box");
                values[i].window = box;
                values[i].text.clear();
            } else if (kind == Kind::ProgramWindow && values[i].window == 0) {
                // Only a handle of 0 comes here. Any other window belongs to the caller: it is
                // used as given and, not being recorded in made_, is not destroyed with the rest.
                const Hwnd window = CreateProgramWindow();
                made_.push_back({window, ListType::ListBox, Made::Window, 0, false});
                if (!window) throw std::runtime_error("could not make a program window");
                values[i].window = window;
            }
        }
    }
    ~ProgramControls() {
        for (const Made& m : made_) {
            if (!m.window) continue;
            switch (m.what) {
                case Made::List: DestroyProgramList(m.window); break;
                case Made::Box: DestroyProgramTextBox(m.window); break;
                case Made::Window: DestroyProgramWindow(m.window); break;
            }
        }
    }

    // What the routine put into the controls: the items added to a list, one
    // a line; with two lists, one line per position, the first's item, a
    // tab, the second's (the empty text where a list has fewer); then the
    // text of a text box the routine fills.
    std::vector<Text> Added() const {
        std::vector<Text> lines = AddedItems();
        // The boxes come after the list items whatever the order of the arguments, as the help
        // text says.
        for (const Made& m : made_) {
            if (m.what == Made::Box && m.printed) lines.push_back(ProgramTextBoxText(m.window));
        }
        return lines;
    }

private:
    std::vector<Text> AddedItems() const {
        std::vector<std::vector<Text>> added;
        for (const Made& m : made_) {
            if (m.what != Made::List) continue;
            std::vector<Text> items = ProgramListItems(m.window, m.type);
            // Drops the items that stood in the list before the call: of 5 items with 3 before,
            // the last 2 remain. The number is capped at the present size, since a routine may
            // have removed items; with 5 before and 2 now, nothing counts as added, and erase
            // stays within the list.
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(
                                                           m.before < items.size() ? m.before
                                                                                   : items.size()));
            added.push_back(std::move(items));
        }
        if (added.empty()) return {};
        if (added.size() == 1) return added[0];
        std::vector<Text> lines;
        // The longer list sets the number of lines: with 3 items in the first and 1 in the second,
        // there are three lines, and the last two end in the tab.
        const std::size_t n = std::max(added[0].size(), added[1].size());
        for (std::size_t i = 0; i < n; ++i) {
            lines.push_back((i < added[0].size() ? added[0][i] : Text()) + u"\t" +
                            (i < added[1].size() ? added[1][i] : Text()));
        }
        return lines;
    }

    // One control made for the call. The type and the count before it matter for lists; printed is
    // read for text boxes.
    struct Made {
        Hwnd window;
        ListType type;
        enum { List, Box, Window } what;
        std::size_t before;
        bool printed;
    };
    const Routine& routine_;
    std::vector<Made> made_;
};

// Whether what the adapter gave back is of the kind its entry names: the
// DLL converts the result by the entry alone.
bool ResultFits(const Routine& routine, const Result& result) {
    switch (routine.returns) {
        case Returns::Nothing: return result.type == Result::Type::None;
        case Returns::Text:
        case Returns::TextInPlace: return result.type == Result::Type::Text;
        case Returns::Number:
        case Returns::Window: return result.type == Result::Type::Number;
        case Returns::Flag: return result.type == Result::Type::Flag;
        case Returns::Seconds: return result.type == Result::Type::Seconds;
    }
    return false;
}

int Run(const std::vector<std::string>& args, std::ostream& out) {
    Options options;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a.empty() || a[0] != '-') break;
        if (a == "-e") {
            options.escapes = true;
        } else if (a == "--transcript") {
            options.transcript = true;
        } else if (a == "--fixture" || a.rfind("--fixture=", 0) == 0) {
            if (a == "--fixture") {
                if (++i >= args.size()) throw BadCall("--fixture needs a fixture name");
                options.fixture = args[i];
            } else {
                options.fixture = a.substr(10);
            }
            options.fixtureGiven = true;
        } else if (a == "--wait-limit" || a.rfind("--wait-limit=", 0) == 0) {
            std::string v;
            if (a == "--wait-limit") {
                if (++i >= args.size()) throw BadCall("--wait-limit needs a number of seconds");
                v = args[i];
            } else {
                v = a.substr(13);
            }
            if (!ParseSeconds(v, &options.waitLimit)) {
                throw BadCall("--wait-limit is not a number of seconds, 0 or more: " +
                              QuotedArgument(v));
            }
        } else if (a == "--routines") {
            PrintRoutines(out);
            return kExitOk;
        } else if ((a == "--help" || a == "-h") && i + 1 < args.size() &&
                   !args[i + 1].empty() && args[i + 1][0] != '-') {
            const Routine* routine = FindRoutine(args[i + 1]);
            if (!routine) {
                throw BadCall("unknown routine " + QuotedArgument(args[i + 1]) +
                              " (aoldrv --routines lists the routines)");
            }
            for (const std::string& line : HelpLines(*routine)) out << line << "\n";
            return kExitOk;
        } else if (a == "--help" || a == "-h") {
            out << Usage() << "\n";
            std::vector<std::string> fixtures = SessionFixtures();
            if (!fixtures.empty()) {
                out << "fixtures:";
                for (const std::string& f : fixtures) out << " " << f;
                out << "\n";
            }
            out << "routines (aoldrv --routines lists them with their arguments, "
                   "aoldrv --help ROUTINE tells of one): "
                << AllRoutines().size() << "\n";
            return kExitOk;
        } else {
            throw BadCall("unknown option " + QuotedArgument(a) + "; " + Usage());
        }
    }
    if (i >= args.size()) throw BadCall(std::string("no routine given; ") + Usage());

    const std::string& name = args[i++];
    const Routine* routine = FindRoutine(name);
    if (!routine) {
        throw BadCall("unknown routine " + QuotedArgument(name) +
                      " (aoldrv --routines lists the routines)");
    }
    const std::size_t given = args.size() - i;
    const std::size_t takes = CommandLineCount(*routine);
    const bool repeats = routine->repeatsLast && takes > 0;
    if (repeats && given < takes - 1) {
        throw BadCall(std::string(routine->name) + " takes at least " +
                      std::to_string(takes - 1) +
                      (takes - 1 == 1 ? " argument " : " arguments ") +
                      CommandLineKinds(*routine) + ", not " + std::to_string(given));
    } else if (!repeats && given != takes) {
        throw BadCall(std::string(routine->name) + " takes " + std::to_string(takes) +
                      (takes == 1 ? " argument " : " arguments ") + CommandLineKinds(*routine) +
                      ", not " + std::to_string(given));
    }
    // With a repeated last argument, as many of it as were given.
    const std::size_t count =
        repeats ? routine->kinds.size() - takes + given : routine->kinds.size();
    std::vector<Value> values;
    for (std::size_t k = 0, next = i; k < count; ++k) {
        const Kind kind = k < routine->kinds.size() ? routine->kinds[k] : routine->kinds.back();
        const std::size_t position = next - i;
        const std::string raw = OnCommandLine(kind) ? args[next++] : std::string();
        values.push_back(ParseValue(*routine, position, kind, raw, options.escapes));
    }

    std::unique_ptr<Session> session = StartSession(options);
    // The limit holds for this call only; a caller running several command
    // lines in one process (the tests) gets the library's setting back.
    struct RestoreWaitLimit {
        double saved = ClientWaitLimit();
        ~RestoreWaitLimit() { SetClientWaitLimit(saved); }
    } restore;
    if (options.waitLimit >= 0) SetClientWaitLimit(options.waitLimit);

    out << RunRoutine(*routine, std::move(values), options.escapes);
    if (options.transcript) {
        for (const Text& line : session->Transcript()) {
            out << EncodeResult(line, options.escapes) << "\n";
        }
    }
    out.flush();
    return kExitOk;
}

}  // namespace

// Makes the controls, runs the routine and returns what is to be printed. The controls come first
// because they write their handles into values, which are then moved into the call; they live
// until the return, so that Added can still read them.
std::string RunRoutine(const Routine& routine, std::vector<Value> values, bool escapes) {
    ProgramControls controls(routine, values);
    Args call(std::move(values));
    Result result;
    try {
        result = routine.run(call);
    } catch (const std::invalid_argument& e) {
        // An argument the routine refuses is the caller's mistake, so it ends in the same exit
        // code as a malformed command line.
        throw BadCall(std::string(routine.name) + ": invalid argument: " + e.what());
    }
    if (!ResultFits(routine, result)) {
        // A mismatch is a mistake in the table or its adapter and not in the call, so it is no
        // BadCall; Main reports it as a failed routine.
        throw std::logic_error(std::string(routine.name) +
                               " gave a result of another kind than its entry says (" +
                               ResultWords(routine) + ")");
    }
    std::string printed = FormatResult(result, escapes);
    for (const Text& line : controls.Added()) printed += EncodeResult(line, escapes) + "\n";
    return printed;
}

// Each value printed ends in a line feed, so an empty text still gives an empty line, while None
// and an empty list of items give nothing at all.
std::string FormatResult(const Result& result, bool escapes) {
    std::string out;
    switch (result.type) {
        case Result::Type::None:
            break;
        case Result::Type::Text:
            out = EncodeResult(result.text, escapes) + "\n";
            break;
        case Result::Type::Number:
            out = std::to_string(result.number) + "\n";
            break;
        case Result::Type::Flag:
            out = result.flag ? "true\n" : "false\n";
            break;
        case Result::Type::Seconds: {
            // The shortest decimal that reads back as the same number, in
            // the form the arguments take (no exponent: 30, 2.5); the
            // program never changes the C library's locale, so the point is
            // a point.
            char buffer[400];
            // Adds one decimal at a time until the text reads back as the same number: 30 stops at
            // once with "30", 2.5 after one decimal. A double has at most 309 digits before the
            // point, so with sign, point, 17 decimals and the closing zero it needs 329 bytes of
            // the buffer.
            for (int digits = 0; digits <= 17; ++digits) {
                std::snprintf(buffer, sizeof buffer, "%.*f", digits, result.seconds);
                if (std::strtod(buffer, nullptr) == result.seconds) break;
            }
            out = std::string(buffer) + "\n";
            break;
        }
        case Result::Type::Items:
            for (const Text& item : result.items) out += EncodeResult(item, escapes) + "\n";
            break;
    }
    return out;
}

// Turns exceptions into messages and exit codes: kExitBadCall for a call that was wrong, 1 for a
// routine that failed. The BadCall handler has to stand before the general one to get its turn.
int Main(const std::vector<std::string>& args, std::ostream& out,
         std::ostream& err) {
    try {
        return Run(args, out);
    } catch (const BadCall& e) {
        // Flushed before the message is written, so that output and error appear in order when
        // both go to the same place.
        out.flush();
        err << kProgram << ": " << e.what() << "\n";
        err.flush();
        return kExitBadCall;
    } catch (const std::exception& e) {
        out.flush();
        err << kProgram << ": the routine failed: " << e.what() << "\n";
        err.flush();
        return 1;
    }
}

}  // namespace aol::driver
