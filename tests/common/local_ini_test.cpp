// INI settings through the platform's profile routines: one table of cases,
// run natively against the simulated desktop's profile store and under Wine
// against the system's own routines, with the same expected results.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/local_support.h"
#include "local/ini_settings.h"
#include "platform/codepage.h"
#include "platform/platform.h"

namespace aol {
namespace {

// Settings are written and read back through WriteIniValue and ReadIniValue, and the file's raw
// bytes are then checked apart from those routines. The first table plays its cases in a fixed
// order: starting bytes, all writes, all reads, then the lines left in the file. The second table
// asks IniRefusal first and lets its answer decide whether the bytes must be unchanged or the
// value must come back whole. ReadIniValue changes the key variable it is given, so the tests hand
// it a copy. The remaining tests cover that change of case and a file name without a folder.
class IniTest : public local_test::LocalTest {};

// The arguments of one WriteIniValue call. The tables fill the fields by position, so a change in
// their order would silently swap section, key and value.
struct Write {
    Text section, key, value;
};
// One lookup and its answer. A missing entry and an empty value both read as the empty text, so a
// Read alone can't tell them apart; the case that writes an empty value also looks for the line
// "EMPTY=".
struct Read {
    Text section, key, expected;
};

struct IniCase {
    // Goes into the trace of each failure, since all cases run inside one test.
    const char* what;
    std::optional<Ansi> before;  // the file before the writes; none: no file
    // Applied in order, so a later write to the same key wins: "Ann" and then "Zoe" must leave
    // NAME=Zoe. With no writes, the test also checks that reading did not create the file.
    std::vector<Write> writes;
    // Looked up after the last write, not between writes.
    std::vector<Read> reads;
    // Lines the file holds afterwards, in this order (other lines may stand
    // between them).
    std::vector<Ansi> lines;
    // When set, the file's first and last lines that are not empty.
    std::optional<Ansi> firstLine, lastLine;
};

// Splits at LF and drops blank lines, so files with CRLF and with LF ends compare alike:
// "A=1\r\n\r\nB=2" gives "A=1" and "B=2". Spaces are kept, so a line has to match exactly.
std::vector<Ansi> LinesOf(const Ansi& bytes) {
    std::vector<Ansi> lines;
    Ansi line;
    for (char c : bytes) {
        // A CR is dropped wherever it stands, also inside a line.
        if (c == '\r') continue;
        if (c == '\n') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // The last line may have no line end and would otherwise be lost.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// 800 characters that tell where they were cut: "0000 0001 0002 ...".
Text LongValue() {
    std::string value;
    // Each round adds four digits and a space, so the loop ends after 160 rounds, with 0159 as the
    // last number. A cut at 749 characters keeps 149 whole groups (745 characters) and then "0149"
    // without its space.
    for (int i = 0; value.size() < 800; ++i) {
        const std::string number = std::to_string(i);
        // The padding length is unsigned and relies on numbers of at most four digits, which the
        // limit of 800 characters ensures.
        value += std::string(4 - number.size(), '0') + number + " ";
    }
    return FromAnsi(value.substr(0, 800));
}

// A name as the profile routines compare it: without the blanks at its ends
// (the space, characters 9 to 13 and 26) and in lower case.
Text ProfileName(Text name) {
    auto blank = [](char16_t c) { return c == u' ' || (c >= 9 && c <= 13) || c == 26; };
    while (!name.empty() && blank(name.back())) name.pop_back();
    std::size_t start = 0;
    while (start < name.size() && blank(name[start])) ++start;
    name.erase(0, start);
    for (char16_t& ch : name) ch = plat::LowerChar(ch);
    return name;
}

template <typename Entry>
bool SameKey(const Read& r, const Entry& c) {
    return ProfileName(r.section) == ProfileName(c.section) &&
           ProfileName(r.key) == ProfileName(c.key);
}

const std::vector<IniCase>& Cases() {
    static const std::vector<IniCase> cases = {
        {"a new file gets the section and the upper-case key",
         std::nullopt,
         {{u"Main", u"Name", u"Joe"}},
         {{u"Main", u"name", u"Joe"}, {u"MAIN", u"NAME", u"Joe"}, {u"main", u"nAmE", u"Joe"}},
         {"[Main]", "NAME=Joe"},
         "[Main]",
         "NAME=Joe"},
        {"a missing file reads as the empty text", std::nullopt, {}, {{u"Main", u"name", u""}}, {}},
        {"a missing section or key reads as the empty text",
         Ansi("[Main]\r\nNAME=Joe\r\n"),
         {},
         {{u"Other", u"name", u""}, {u"Main", u"age", u""}, {u"Main", u"nam", u""}},
         {}},
        {"sections and keys match without regard to case",
         Ansi("[mAiN]\r\nnAmE=Joe\r\n[\xC9t\xE9]\r\nK=\xE9\r\n"),
         {},
         {{u"MAIN", u"NAME", u"Joe"}, {u"main", u"name", u"Joe"},
          {u"\u00C9t\u00E9", u"K", u"\u00E9"}},
         {}},
        {"other lines and comments of the file are kept",
         Ansi("; settings of the tool\r\n[Main]\r\nAge=3\r\n; a note\r\n\r\n[Other]\r\nX=1\r\n"),
         {{u"Main", u"Name", u"Joe"}, {u"Other", u"X", u"2"}},
         {{u"Main", u"age", u"3"}, {u"Main", u"name", u"Joe"}, {u"Other", u"x", u"2"}},
         {"; settings of the tool", "[Main]", "Age=3", "; a note", "NAME=Joe", "[Other]", "X=2"}},
        {"a new section is appended at the end",
         Ansi("[Main]\r\nA=1\r\n"),
         {{u"Extra", u"Key", u"v"}},
         {{u"Extra", u"key", u"v"}, {u"Main", u"a", u"1"}},
         {"[Main]", "A=1", "[Extra]", "KEY=v"},
         "[Main]",
         "KEY=v"},
        {"a value of 800 characters reads back as its first 749",
         std::nullopt,
         {{u"Main", u"Long", LongValue()}},
         {{u"Main", u"long", LongValue().substr(0, 749)}},
         {}},
        {"spaces around names and values in the file do not count",
         Ansi("[ Main ]\r\n  name  =  Joe Smith  \r\n"),
         {},
         {{u"Main", u"name", u"Joe Smith"}, {u" main ", u" name ", u"Joe Smith"}},
         {}},
        {"spaces around the names written do not count; around the value they are kept",
         std::nullopt,
         {{u" Main ", u" Name ", u"  Joe Smith  "}},
         {{u"Main", u"name", u"  Joe Smith  "}, {u" main", u"name ", u"  Joe Smith  "}},
         {}},
        {"only the first of two sections of one name counts",
         Ansi("[Main]\r\nA=1\r\n[Other]\r\nB=2\r\n[MAIN]\r\nA=3\r\nC=4\r\n"),
         {{u"Main", u"C", u"5"}},
         {{u"Main", u"a", u"1"}, {u"Main", u"c", u"5"}, {u"Other", u"b", u"2"}},
         {"[Main]", "A=1", "C=5", "[Other]", "B=2", "[MAIN]", "A=3", "C=4"}},
        {"a second section of the name is never read",
         Ansi("[Main]\r\nA=1\r\n[Main]\r\nD=4\r\n"),
         {},
         {{u"Main", u"d", u""}},
         {}},
        {"a key written again keeps one line with the new value",
         Ansi("[Main]\r\nNAME=Joe\r\nAGE=3\r\n"),
         {{u"Main", u"Name", u"Ann"}, {u"Main", u"Name", u"Zoe"}},
         {{u"Main", u"name", u"Zoe"}, {u"Main", u"age", u"3"}},
         {"[Main]", "NAME=Zoe", "AGE=3"}},
        {"an empty value, a value with = and one in quotation marks",
         Ansi("[Main]\r\nEQ=a=b\r\nQ=\"a b\"\r\nS='c'\r\n"),
         {{u"Main", u"Empty", u""}},
         {{u"Main", u"empty", u""}, {u"Main", u"eq", u"a=b"}, {u"Main", u"q", u"a b"},
          {u"Main", u"s", u"c"}},
         {"EMPTY="}},
        {"values in the ANSI code page",
         std::nullopt,
         {{u"Main", u"Nick", u"Bj\u00F8rn \u2022\u00F7\u2022"}},
         {{u"Main", u"nick", u"Bj\u00F8rn \u2022\u00F7\u2022"}},
         {"NICK=Bj\xF8rn \x95\xF7\x95"}},
        {"a value of 749 characters stored in quotation marks reads back whole",
         std::nullopt,
         {{u"Main", u"Edges", u" " + LongValue().substr(0, 747) + u" "},
          {u"Main", u"Quotes", u"\"" + LongValue().substr(0, 747) + u"\""},
          {u"Main", u"Longer", u" " + LongValue().substr(0, 760)}},
         {{u"Main", u"edges", u" " + LongValue().substr(0, 747) + u" "},
          {u"Main", u"quotes", u"\"" + LongValue().substr(0, 747) + u"\""},
          {u"Main", u"longer", u" " + LongValue().substr(0, 748)}},
         {}},
        {"a name the ANSI code page cannot hold reads as no entry, not as the one with \"?\"",
         Ansi("[S]\r\n?MEGA=wrong\r\n[?]\r\nK=wrong\r\n"),
         {},
         {{u"S", u"\u03A9mega", u""}, {u"\u4E2D", u"k", u""}, {u"S", u"?mega", u"wrong"}},
         {}},
        {"a file with LF line ends only",
         Ansi("[Main]\nA=1\n[Other]\nB=2\n"),
         {{u"Main", u"C", u"3"}},
         {{u"Main", u"a", u"1"}, {u"Main", u"c", u"3"}, {u"Other", u"b", u"2"}},
         {"[Main]", "A=1", "C=3", "[Other]", "B=2"}},
    };
    return cases;
}

TEST_F(IniTest, TableOfCases) {
    int n = 0;
    for (const IniCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // A number in the name gives every case its own file (settings1.ini, settings2.ini and so
        // on), so no case sees what an earlier one wrote.
        const Text file = Path(u"settings" + FromAnsi(std::to_string(++n)) + u".ini");
        // Without starting bytes the file stays absent, and the first write has to create it.
        if (c.before) PutBytes(file, *c.before);
        for (const Write& w : c.writes) WriteIniValue(w.section, w.key, w.value, file);
        for (const Read& r : c.reads) {
            // The lookup belongs to the constant table, while ReadIniValue stores the lower-case
            // key in the variable it gets.
            Text key = r.key;
            EXPECT_EQ(ToUtf8(ReadIniValue(r.section, key, file)), ToUtf8(r.expected))
                << "[" << ToUtf8(r.section) << "] " << ToUtf8(r.key);
        }
        // An absent file counts as one without lines, which suits the cases that only read a
        // missing file.
        const std::vector<Ansi> lines = LinesOf(Bytes(file).value_or(""));
        // The position only moves forward, which is what checks the order. If "C=5" were written
        // under the second [MAIN], the search for "[Other]" would start there and run off the end.
        // Once a line is not found, every later one in the case fails too.
        std::size_t at = 0;
        for (const Ansi& wanted : c.lines) {
            while (at < lines.size() && lines[at] != wanted) ++at;
            EXPECT_LT(at, lines.size()) << "line \"" << wanted << "\" missing or out of order";
        }
        if (c.firstLine) {
            // Taking the first or last element of an empty vector is undefined, so this check must
            // end the test instead of just noting the failure.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), *c.firstLine);
        }
        if (c.lastLine) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), *c.lastLine);
        }
        if (c.writes.empty()) {
            EXPECT_EQ(Bytes(file).has_value(), c.before.has_value()) << "reading makes no file";
        }
    }
}

// Whatever a section, key or value holds, a write changes no other entry:
// either it is refused and the file is left as it was, or the value reads
// back whole under its key and every other entry reads as before.
enum class Outcome { Refused, Whole, Either };
struct EntryCase {
    Text section, key, value;
    // Either skips the two checks on the answer of IniRefusal itself; the checks that follow from
    // that answer still apply.
    Outcome outcome;
};

TEST_F(IniTest, AnEntryNeverChangesAnotherOne) {
    const Ansi before =
        "[Settings]\r\nPASSWORD=secret\r\nLASTLINE=old\r\n?=keep\r\n[Other]\r\nK=v\r\n";
    const std::vector<Read> others = {{u"Settings", u"password", u"secret"},
                                      {u"Settings", u"lastline", u"old"},
                                      {u"Settings", u"?", u"keep"},
                                      {u"Other", u"k", u"v"},
                                      {u"Settings", u"k", u""},
                                      {u"Settings", u"newkey", u""}};
    const Text nul(1, u'\0');
    const std::vector<EntryCase> cases = {
        // What the file cannot hold.
        {u"Settings", u"LastLine", u"hello\r\nPASSWORD=letmein", Outcome::Refused},
        {u"Settings", u"LastLine", u"hello\nPASSWORD=letmein", Outcome::Refused},
        {u"Settings", u"LastLine", u"hello\r\nNEWKEY=letmein", Outcome::Refused},
        {u"Settings", u"LastLine", u"hello\r[Other]", Outcome::Refused},
        {u"Settings", u"LastLine", u"cut" + nul + u"here", Outcome::Refused},
        {u"Settings", u"PASSWORD=letmein\r\nX", u"1", Outcome::Refused},
        {u"Settings", u"PASSWORD=letmein", u"1", Outcome::Refused},
        {u"Settings", u"A=B", u"1", Outcome::Refused},
        {u"Settings", u"[Other]", u"1", Outcome::Refused},
        {u"Settings", u" [Other", u"1", Outcome::Refused},
        // The profile routines drop characters 9 to 13, 26 and the space
        // from a key's start: after them, "[" would begin a heading.
        {u"Settings", u"\v[Other]", u"1", Outcome::Refused},
        {u"Settings", u"\f[Other]", u"1", Outcome::Refused},
        {u"Settings", u"\x1A[Other]", u"1", Outcome::Refused},
        {u"Settings", u"\t [Other]", u"1", Outcome::Refused},
        {u"Settings", u"\v\f\x1A[Other", u"1", Outcome::Refused},
        // Longer than the ANSI profile routines take: written empty there.
        {u"Settings", u"LastLine", Text(32767, u'x'), Outcome::Refused},
        {u"Settings", u"LastLine", Text(40000, u'x'), Outcome::Refused},
        {u"Settings", u"K\nPASSWORD", u"1", Outcome::Refused},
        {u"Settings]\r\n[Other", u"K", u"1", Outcome::Refused},
        {u"Other]", u"K", u"1", Outcome::Refused},
        {u"[Other", u"K", u"1", Outcome::Refused},
        {u"Oth[e]r", u"K", u"1", Outcome::Refused},
        {u"Settings", u"\u03A9", u"1", Outcome::Refused},
        {u"Settings", u"LastLine", u"\u03A9mega", Outcome::Refused},
        {u"\u03A9", u"K", u"1", Outcome::Refused},
        // Upper-cased, the micro sign may leave the code page (Windows makes
        // it a Greek capital, which would cross as "?").
        {u"Settings", u"\u00B5", u"1", Outcome::Either},
        // What it can, read back whole.
        {u"Settings", u"LastLine", u"a=b", Outcome::Whole},
        {u"Settings", u"LastLine", u"[Other]", Outcome::Whole},
        {u"Settings", u"LastLine", u";not a comment", Outcome::Whole},
        {u"Settings", u"LastLine", u"  leading and trailing  ", Outcome::Whole},
        {u"Settings", u"LastLine", u"\ttabs\t", Outcome::Whole},
        {u"Settings", u"LastLine", u"\"quoted\"", Outcome::Whole},
        {u"Settings", u"LastLine", u"'quoted'", Outcome::Whole},
        {u"Settings", u"LastLine", u"\"a\" and \"b\"", Outcome::Whole},
        {u"Settings", u"LastLine", u"\"open", Outcome::Whole},
        {u"Settings", u"LastLine", u"\"", Outcome::Whole},
        {u"Settings", u"LastLine", u" ", Outcome::Whole},
        {u"Settings", u"LastLine", u"", Outcome::Whole},
        {u"Settings", u"LastLine", u"Bj\u00F8rn \u2022\u00F7\u2022 \u20AC\u00AD", Outcome::Whole},
        {u"Settings", u"a]b", u"1", Outcome::Whole},
        {u"Settings", u";c", u"1", Outcome::Whole},
        {u"Settings", u"Key \"q\"", u"1", Outcome::Whole},
        {u"Sec;tion \u00E9", u"K", u"1", Outcome::Whole},
        {u"Settings", u"Mixed Case", u"1", Outcome::Whole},
        {u"Settings", u"LastLine", Text(32766, u'x'), Outcome::Whole},
        {u"Settings", u"\v\fK\x1A", u"1", Outcome::Whole},
    };
    int n = 0;
    for (const EntryCase& c : cases) {
        SCOPED_TRACE("[" + ToUtf8(c.section) + "] " + ToUtf8(c.key) + "=" +
                     ToUtf8(c.value.substr(0, 60)) + (c.value.size() > 60 ? "..." : ""));
        const Text file = Path(u"entry" + FromAnsi(std::to_string(++n)) + u".ini");
        PutBytes(file, before);
        const std::string why = IniRefusal(c.section, c.key, c.value, file);
        if (c.outcome == Outcome::Refused) {
            EXPECT_FALSE(why.empty());
        }
        if (c.outcome == Outcome::Whole) {
            EXPECT_EQ(why, "");
        }
        EXPECT_EQ(why.find_first_of("\r\n"), std::string::npos) << "one line";
        WriteIniValue(c.section, c.key, c.value, file);
        if (!why.empty()) {
            EXPECT_EQ(Bytes(file).value_or(""), before) << "refused: nothing written";
        } else {
            Text key = c.key;
            EXPECT_EQ(ToUtf8(ReadIniValue(c.section, key, file)), ToUtf8(c.value.substr(0, 749)));
        }
        for (const Read& r : others) {
            if (why.empty() && SameKey(r, c)) continue;
            Text key = r.key;
            EXPECT_EQ(ToUtf8(ReadIniValue(r.section, key, file)), ToUtf8(r.expected))
                << "[" << ToUtf8(r.section) << "] " << ToUtf8(r.key);
        }
    }
}

// Random writes and reads, seeded, against a plain model of the file: the
// entries written, each under its section's and key's name as the profile
// routines compare them. A write is refused and leaves the file as it was,
// or its value reads back (its first 749 characters) and every entry
// written before still reads back its own value.
class RandomEntries {
public:
    explicit RandomEntries(std::uint32_t seed) : engine_(seed) {}

    Text Section() {
        static const std::vector<Text> pool = {u"S", u"s", u" S ", u"\vS\x1A", u"Other",
                                               u"a;b", u"\u03A9", u"[x", u"x]", u"S\r",
                                               u"Key=1", u"\t"};
        return pool[Below(pool.size())];
    }
    Text Key() { return Piece(u"aAbB1 \t\v\f\x1A[]=;\"'?\u03A9\u20AC", 6); }
    Text Value() {
        const std::size_t kind = Below(400);
        if (kind < 10) return Text(740 + Below(20), u'v');
        if (kind < 20) return u" " + Text(745 + Below(10), u'w') + u" ";
        if (kind == 20) return Text(32765 + Below(4), u'x');
        return Piece(u"ab \t\v\f\x1A\"'=[];\u00E9\u2022\u03A9\r", 8);
    }
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }

private:
    Text Piece(const Text& alphabet, std::size_t longest) {
        Text piece;
        const std::size_t length = Below(longest + 1);
        for (std::size_t i = 0; i < length; ++i) piece += alphabet[Below(alphabet.size())];
        return piece;
    }
    std::mt19937 engine_;
};

TEST_F(IniTest, RandomWritesRoundTripAndChangeNoOtherEntry) {
#ifdef _WIN32
    constexpr int kWrites = 500;  // each write rewrites a real file
#else
    constexpr int kWrites = 2000;
#endif
    RandomEntries random(27u);
    const Text file = Path(u"random.ini");
    using Name = std::pair<Text, Text>;
    struct Entry {
        Text section, key, value;
    };
    std::map<Name, Entry> model;
    auto check = [&](const Entry& e) {
        Text key = e.key;
        ASSERT_EQ(ToUtf8(ReadIniValue(e.section, key, file)), ToUtf8(e.value.substr(0, 749)))
            << "[" << ToUtf8(e.section) << "] " << ToUtf8(e.key);
    };
    int refused = 0;
    for (int n = 0; n < kWrites; ++n) {
        const Entry e{random.Section(), random.Key(), random.Value()};
        SCOPED_TRACE("write " + std::to_string(n) + ": [" + ToUtf8(e.section) + "] " +
                     ToUtf8(e.key) + "=" + ToUtf8(e.value.substr(0, 40)));
        const std::optional<Ansi> before = Bytes(file);
        const std::string why = IniRefusal(e.section, e.key, e.value, file);
        WriteIniValue(e.section, e.key, e.value, file);
        if (!why.empty()) {
            ++refused;
            ASSERT_EQ(Bytes(file), before) << "refused (" << why << "): nothing written";
        } else {
            model[{ProfileName(e.section), ProfileName(e.key)}] = e;
            check(e);
        }
        for (int k = 0; k < 3 && !model.empty(); ++k) {
            auto it = model.begin();
            std::advance(it, static_cast<std::ptrdiff_t>(random.Below(model.size())));
            check(it->second);
        }
    }
    for (const auto& entry : model) check(entry.second);
    EXPECT_GT(refused, kWrites / 10) << "the random writes reach the refusals";
    EXPECT_GT(model.size(), 20u) << "and write many entries";
}

// The platform's case mappings, accented letters of the code page included.
// (Wine's profile routines match names without regard to case for A to Z
// only, so an accented key is not read back there.)
TEST_F(IniTest, TheKeyIsUpperCaseInTheFileAndLowerCaseInTheCallersVariable) {
    const Text file = Path(u"case.ini");
    WriteIniValue(u"Main", u"Gr\u00F6\u00DFe \u00E9", u"1", file);
    WriteIniValue(u"Main", u"MixedCase", u"2", file);
    // The whole list is compared, so both keys must share one [Main] and no other line may appear.
    // The letter \xDF has no upper-case form in the code page and stays as it is. The literal is
    // split after it because the following E would be read as another hex digit.
    EXPECT_EQ(LinesOf(Bytes(file).value_or("")),
              (std::vector<Ansi>{"[Main]", "GR\xD6\xDF" "E \xC9=1", "MIXEDCASE=2"}));

    Text key = u"GR\u00D6\u00DFE \u00C9";
    // The value read is ignored here; what counts is the key variable, which is lowered whether or
    // not the entry is found.
    ReadIniValue(u"Main", key, file);
    EXPECT_EQ(key, u"gr\u00F6\u00DFe \u00E9") << "the caller's variable holds the lower-case key";
    key = u"MixedCase";
    EXPECT_EQ(ReadIniValue(u"Main", key, file), u"2");
    EXPECT_EQ(key, u"mixedcase");
}

TEST_F(IniTest, AFileNamedWithoutAFolderLivesInTheWindowsFolder) {
#ifdef _WIN32
    // The Windows folder is shared with other processes, so the process id keeps runs at the same
    // time from using one file.
    const Text name = u"aol_local_ini_" + FromAnsi(std::to_string(GetCurrentProcessId())) + u".ini";
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    const Text where = FromAnsi(windows) + u"\\" + name;
#else
    const Text name = u"aol_local_ini.ini";
    // A fixed name is enough here, since the simulated desktop is fresh for each test.
    const Text where = u"C:\\WINDOWS\\" + name;
#endif
    // The name goes in bare, while the bytes are later fetched by full path; that shows where the
    // file really went.
    WriteIniValue(u"Main", u"Name", u"Joe", name);
    Text key = u"name";
    EXPECT_EQ(ReadIniValue(u"Main", key, name), u"Joe");
    EXPECT_EQ(LinesOf(Bytes(where).value_or("")), (std::vector<Ansi>{"[Main]", "NAME=Joe"}));
#ifdef _WIN32
    // TearDown removes only the scratch folder, so this file has to be deleted here. The checks
    // above don't end the test when they fail, so this line is still reached.
    DeleteFileA(ToAnsi(where).c_str());
#endif
}

}  // namespace
}  // namespace aol
