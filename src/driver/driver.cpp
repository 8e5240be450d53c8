// The driver's command line: options, the routine's name and arguments
// checked against its table entry, the call, and the result printed.
#include "driver/driver.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <ostream>
#include <set>

#include "client/settings.h"

namespace aol::driver {

Result Nothing() { return Result{}; }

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

Result WindowResult(Hwnd window) { return NumberResult(window); }

Result FlagResult(bool flag) {
    Result r;
    r.type = Result::Type::Flag;
    r.flag = flag;
    return r;
}

Result ItemsResult(std::vector<Text> items) {
    Result r;
    r.type = Result::Type::Items;
    r.items = std::move(items);
    return r;
}

const std::vector<const Routine*>& AllRoutines() {
    static const std::vector<const Routine*> all = [] {
        std::vector<const Routine*> list;
        for (const auto* table :
             {&ClientRoutines(), &ChatRoutines(), &ImRoutines(), &MailRoutines(),
              &MembersRoutines(), &MenusRoutines(), &TextRoutines(), &LocalRoutines()}) {
            for (const Routine& routine : *table) list.push_back(&routine);
        }
        return list;
    }();
    return all;
}

const Routine* FindRoutine(const std::string& name) {
    for (const Routine* routine : AllRoutines()) {
        if (name == routine->name) return routine;
    }
    return nullptr;
}

namespace {

constexpr const char* kProgram = "aoldrv";
constexpr const char* kUsage =
    "usage: aoldrv [-e] [--fixture NAME] [--transcript] [--wait-limit SECONDS] "
    "Routine [argument ...]";

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Text: return "text";
        case Kind::Number: return "number";
        case Kind::Window: return "window";
        case Kind::Flag: return "true|false";
    }
    return "?";
}

std::string Signature(const Routine& routine) {
    std::string s = "(";
    for (std::size_t i = 0; i < routine.kinds.size(); ++i) {
        if (i) s += ", ";
        s += KindName(routine.kinds[i]);
    }
    return s + ")";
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
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        if (v > high + 1) return false;  // far out of range: stop before overflow
    }
    if (negative) v = -v;
    if (v < low || v > high) return false;
    *value = v;
    return true;
}

Value ParseValue(const Routine& routine, std::size_t index, Kind kind,
                 const std::string& raw, bool escapes) {
    Value value;
    const std::string where =
        std::string(routine.name) + ": argument " + std::to_string(index + 1);
    long long number = 0;
    switch (kind) {
        case Kind::Text:
            try {
                value.text = DecodeArgument(raw, escapes);
            } catch (const BadCall& e) {
                throw BadCall(where + ": " + e.what());
            }
            break;
        case Kind::Number:
            if (!ParseDecimal(raw, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), &number)) {
                throw BadCall(where + " is not a number (a 32-bit decimal integer): \"" +
                              raw + "\"");
            }
            value.number = static_cast<std::int32_t>(number);
            break;
        case Kind::Window:
            if (raw.empty() || raw[0] == '-' ||
                !ParseDecimal(raw, 0, std::numeric_limits<std::uint32_t>::max(),
                              &number)) {
                throw BadCall(where + " is not a window handle (a decimal number, 0 for none): \"" +
                              raw + "\"");
            }
            value.window = static_cast<Hwnd>(number);
            break;
        case Kind::Flag:
            if (raw == "true") {
                value.flag = true;
            } else if (raw == "false") {
                value.flag = false;
            } else {
                throw BadCall(where + " is not a flag (true or false): \"" + raw + "\"");
            }
            break;
    }
    return value;
}

bool ParseSeconds(const std::string& s, double* seconds) {
    if (s.empty()) return false;
    for (char c : s) {
        if ((c < '0' || c > '9') && c != '.') return false;
    }
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    // Only digits and a point come this far, so v is not negative; a number
    // too large for a double (ERANGE) was refused above.
    if (!std::isfinite(v) || v < 0) return false;
    *seconds = v;
    return true;
}

void PrintRoutines(std::ostream& out) {
    for (const Routine* routine : AllRoutines()) {
        out << routine->name << Signature(*routine) << "\n";
    }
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
                throw BadCall("--wait-limit is not a number of seconds, 0 or more: \"" + v + "\"");
            }
        } else if (a == "--routines") {
            PrintRoutines(out);
            return kExitOk;
        } else if (a == "--help" || a == "-h") {
            out << kUsage << "\n";
            std::vector<std::string> fixtures = SessionFixtures();
            if (!fixtures.empty()) {
                out << "fixtures:";
                for (const std::string& f : fixtures) out << " " << f;
                out << "\n";
            }
            out << "routines (aoldrv --routines lists them with their arguments): "
                << AllRoutines().size() << "\n";
            return kExitOk;
        } else {
            throw BadCall("unknown option \"" + a + "\"; " + kUsage);
        }
    }
    if (i >= args.size()) throw BadCall(std::string("no routine given; ") + kUsage);

    const std::string& name = args[i++];
    const Routine* routine = FindRoutine(name);
    if (!routine) {
        throw BadCall("unknown routine \"" + name +
                      "\" (aoldrv --routines lists the routines)");
    }
    const std::size_t given = args.size() - i;
    if (given != routine->kinds.size()) {
        throw BadCall(std::string(routine->name) + " takes " +
                      std::to_string(routine->kinds.size()) +
                      (routine->kinds.size() == 1 ? " argument " : " arguments ") +
                      Signature(*routine) + ", not " + std::to_string(given));
    }
    std::vector<Value> values;
    for (std::size_t k = 0; k < given; ++k) {
        values.push_back(ParseValue(*routine, k, routine->kinds[k], args[i + k],
                                    options.escapes));
    }

    std::unique_ptr<Session> session = StartSession(options);
    // The limit holds for this call only; a caller running several command
    // lines in one process (the tests) gets the library's setting back.
    struct RestoreWaitLimit {
        double saved = ClientWaitLimit();
        ~RestoreWaitLimit() { SetClientWaitLimit(saved); }
    } restore;
    if (options.waitLimit >= 0) SetClientWaitLimit(options.waitLimit);

    Args call(std::move(values));
    Result result;
    try {
        result = routine->run(call);
    } catch (const std::invalid_argument& e) {
        throw BadCall(std::string(routine->name) + ": invalid argument: " + e.what());
    }
    out << FormatResult(result, options.escapes);
    if (options.transcript) {
        for (const Text& line : session->Transcript()) {
            out << EncodeResult(line, options.escapes) << "\n";
        }
    }
    out.flush();
    return kExitOk;
}

}  // namespace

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
        case Result::Type::Items:
            for (const Text& item : result.items) out += EncodeResult(item, escapes) + "\n";
            break;
    }
    return out;
}

int Main(const std::vector<std::string>& args, std::ostream& out,
         std::ostream& err) {
    try {
        return Run(args, out);
    } catch (const BadCall& e) {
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
