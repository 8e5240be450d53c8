// Text boxes, list boxes, combo boxes and pairs of lists kept in files, and
// the field-by-field reading of those files, on both platforms.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/local_support.h"
#include "local/list_files.h"
#include "platform/codepage.h"

namespace aol {
namespace {

using local_test::Control;
using List = std::vector<Text>;

// Adds nothing to the shared fixture; the name of its own groups these tests as one suite.
class ListFilesTest : public local_test::LocalTest {};

// Spells out CR, LF and NUL so that a failed comparison shows where lines end. Other bytes pass
// through as they are, so two outputs are equal exactly when the files are, as long as the bytes
// hold no backslash; a new case should keep to that.
std::string Show(const Ansi& bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\0') out += "\\0";
        else out += c;
    }
    return out;
}

// One list with the exact bytes expected in its file. The loaded items stand apart from the saved
// ones because quotation marks can get lost on the way.
struct RoundTrip {
    List saved;
    Ansi file;
    List loaded;
};

// What each saver writes and what the loader makes of it again.
const std::vector<RoundTrip>& RoundTrips() {
    // An item is put in quotation marks when it holds a comma or starts with a space or a
    // quotation mark, and its own marks are dropped then: "q" tail is written as "q tail" and
    // loads as q tail. In a"b the mark is not at the start, so the item is written bare and keeps
    // it. Trailing spaces and tabs need no marks, since the loader skips leading spaces alone.
    static const std::vector<RoundTrip> cases = {
        {{u"a", u"b c", u""}, "a\r\nb c\r\n\r\n", {u"a", u"b c", u""}},
        {{u"x, y"}, "\"x, y\"\r\n", {u"x, y"}},
        {{}, "", {}},
        {{u"  lead", u"trail  "}, "\"  lead\"\r\ntrail  \r\n", {u"  lead", u"trail  "}},
        {{u"\"a,b\"", u"\"q\" tail"}, "\"a,b\"\r\n\"q tail\"\r\n", {u"a,b", u"q tail"}},
        {{u"a\"b", u"\tc\t"}, "a\"b\r\n\tc\t\r\n", {u"a\"b", u"\tc\t"}},
        {{u"Bj\u00F8rn \u2022", u"a*b"}, "Bj\xF8rn \x95\r\na*b\r\n", {u"Bj\u00F8rn \u2022", u"a*b"}},
    };
    return cases;
}

TEST_F(ListFilesTest, ListAndComboBoxesSaveOneItemALineAndLoadFieldByField) {
    for (Control kind : {Control::ListBox, Control::ComboBox}) {
        const bool combo = kind == Control::ComboBox;
        int n = 0;
        // The count starts again for the combo boxes, so their files take the names the list boxes
        // used, and a saver that appended instead of replacing would fail here.
        for (const RoundTrip& c : RoundTrips()) {
            const Text path = Path(u"list" + FromAnsi(std::to_string(++n)) + u".txt");
            Hwnd from = NewList(kind, c.saved);
            if (combo) SaveComboBox(path, from);
            else SaveListBox(path, from);
            EXPECT_EQ(Show(Bytes(path).value_or("<none>")), Show(c.file)) << "case " << n;
            EXPECT_EQ(Items(from), c.saved) << "saving leaves the list as it was";

            // Loading adds to what a control holds, so each load gets a fresh one.
            Hwnd to = NewControl(kind);
            if (combo) LoadComboBox(path, to);
            else LoadListBox(path, to);
            EXPECT_EQ(Items(to), c.loaded) << "case " << n << (combo ? " (combo box)" : "");
        }
    }
}

// Items that ask something of the file's form, saved and loaded back: each
// comes back as one item in its place, exactly where the form can carry it,
// in the one documented form where it cannot.
struct ItemTrip {
    Text item;
    Text back;  // what the loader gives back
};
const std::vector<ItemTrip>& ItemTrips() {
    // The pairs differ where an item holds quotation marks and also needs them around it. The
    // comma in say "hi", Bob calls for marks, so its own are lost; say "hi" alone has no such need
    // and comes back exact. A lone mark comes back as an empty item, which still keeps its place.
    static const std::vector<ItemTrip> trips = {
        {u"plain", u"plain"},
        {u"x, y", u"x, y"},
        {u",", u","},
        {u"a,b,c,d", u"a,b,c,d"},
        {u"\"Hello", u"Hello"},
        {u"\"", u""},
        {u"\"quoted\"", u"quoted"},
        {u"say \"hi\", Bob", u"say hi, Bob"},
        {u" say \"hi\"", u" say hi"},
        {u"say \"hi\"", u"say \"hi\""},
        {u"Hello\"", u"Hello\""},
        {u" lead", u" lead"},
        {u"   ", u"   "},
        {u"trail ", u"trail "},
        {u"  both  ", u"  both  "},
        {u"\ttab\tinside\t", u"\ttab\tinside\t"},
        {u"", u""},
        {u"*", u"*"},
        {u"a*b*", u"a*b*"},
        {u"Bj\u00F8rn \u2022\u00F7\u00E5\u0192\u2039\u203A\u00AD \u20AC", u"Bj\u00F8rn \u2022\u00F7\u00E5\u0192\u2039\u203A\u00AD \u20AC"},
        {u"\u00FF\u00A0, \u201Cq\u201D", u"\u00FF\u00A0, \u201Cq\u201D"},
        {u"last", u"last"},
    };
    return trips;
}

TEST_F(ListFilesTest, EveryItemComesBackAsOneItemInItsPlace) {
    // All items go through one file, so an item that was split or swallowed would shift those
    // after it.
    List saved, back;
    for (const ItemTrip& t : ItemTrips()) {
        saved.push_back(t.item);
        back.push_back(t.back);
    }
    for (Control kind : {Control::ListBox, Control::ComboBox}) {
        const bool combo = kind == Control::ComboBox;
        SCOPED_TRACE(combo ? "combo box" : "list box");
        const Text path = Path(combo ? u"trip-combo.txt" : u"trip-list.txt");
        Hwnd from = NewList(kind, saved);
        if (combo) SaveComboBox(path, from);
        else SaveListBox(path, from);
        Hwnd to = NewControl(kind);
        if (combo) LoadComboBox(path, to);
        else LoadListBox(path, to);
        const List loaded = Items(to);
        // Must stop the test on a mismatch, because the loop below indexes loaded by the positions
        // of back.
        ASSERT_EQ(loaded.size(), back.size()) << Show(Bytes(path).value_or(""));
        for (std::size_t i = 0; i < back.size(); ++i)
            EXPECT_EQ(ToUtf8(loaded[i]), ToUtf8(back[i])) << "item " << i << ": " << ToUtf8(saved[i]);
    }

    // Pairs: every item in either list, against an ordinary one and
    // against each other; a "*" in the first list's item is where the pair
    // splits (the one thing a pair file cannot carry beyond the list's).
    const Text path = Path(u"trip-pairs.txt");
    // Three pairs come from every item: on the left of "right", on the right of "left", and
    // against its counterpart from the other end of the table. The 22 items make 66 pairs; as 22
    // is even, none meets itself in the last round.
    List firsts, seconds;
    for (const ItemTrip& t : ItemTrips()) {
        firsts.push_back(t.item);
        seconds.push_back(u"right");
        firsts.push_back(u"left");
        seconds.push_back(t.item);
    }
    for (std::size_t i = 0; i < ItemTrips().size(); ++i) {
        firsts.push_back(ItemTrips()[i].item);
        seconds.push_back(ItemTrips()[ItemTrips().size() - 1 - i].item);
    }
    SaveListPairs(path, NewList(Control::ListBox, firsts), NewList(Control::ListBox, seconds));
    Hwnd left = NewControl(Control::ListBox);
    Hwnd right = NewControl(Control::ListBox);
    LoadListPairs(path, left, right);
    const List gotLeft = Items(left), gotRight = Items(right);
    ASSERT_EQ(gotLeft.size(), firsts.size()) << Show(Bytes(path).value_or(""));
    ASSERT_EQ(gotRight.size(), seconds.size());
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        // The pair's line comes back as one item would (without its marks
        // where it needs them), cut at its first "*".
        const Text whole = firsts[i] + u"*" + seconds[i];
        // The saver's rule, applied to the joined line and not to the two items. So "Hello as a
        // second item after left keeps its mark, since left*"Hello neither starts with one nor
        // holds a comma, while the same item on its own loses it. Indexing the first character is
        // fine, as the line holds at least the "*".
        const bool needsMarks = whole.find_first_of(u",\r\n") != Text::npos || whole[0] == u' ' ||
                                whole[0] == u'"';
        Text line;
        for (char16_t c : whole)
            if (!needsMarks || c != u'"') line.push_back(c);
        // Found in every line, because only quotation marks were taken out. For the items * and
        // right the line is **right, which gives an empty left item and *right on the right.
        const std::size_t star = line.find(u'*');
        EXPECT_EQ(ToUtf8(gotLeft[i]), ToUtf8(line.substr(0, star))) << "pair " << i;
        EXPECT_EQ(ToUtf8(gotRight[i]), ToUtf8(line.substr(star + 1))) << "pair " << i;
        // Checks against the items themselves, without the line worked out above. A "*" in the
        // second item does no harm, as the cut is at the first one.
        if (firsts[i].find_first_of(u"*\"") == Text::npos &&
            seconds[i].find(u'"') == Text::npos) {
            EXPECT_EQ(gotLeft[i], firsts[i]) << "pair " << i << " comes back exactly";
            EXPECT_EQ(gotRight[i], seconds[i]) << "pair " << i << " comes back exactly";
        }
    }
}

// A file named with a character outside the ANSI code page is that file:
// on Windows it is written and read under its own name (not "?list.txt",
// which names no file there); where the file system cannot hold the name,
// nothing is written and nothing loaded, and no neighbour is touched.
TEST_F(ListFilesTest, FilesAreNamedExactly) {
    // This name fits the pattern ?list.txt, so a name that had its first letter turned into "?"
    // and was then searched for would hit this file.
    PutBytes(Path(u"Alist.txt"), "neighbour\r\n");
    const Text path = Path(u"\u03A9list.txt");
    SaveListBox(path, NewList(Control::ListBox, {u"a", u"b"}));
    Hwnd list = NewControl(Control::ListBox);
    LoadListBox(path, list);
    EXPECT_EQ(Items(list), CanName(path) ? (List{u"a", u"b"}) : List{});
    EXPECT_EQ(Bytes(Path(u"Alist.txt")).value_or(""), "neighbour\r\n");
}

TEST_F(ListFilesTest, LoadingAddsAfterTheItemsAlreadyThere) {
    const Text path = Path(u"more.txt");
    PutBytes(path, "b\r\nc\r\n");
    Hwnd list = NewList(Control::ListBox, {u"a"});
    LoadListBox(path, list);
    LoadListBox(path, list);
    EXPECT_EQ(Items(list), (List{u"a", u"b", u"c", u"b", u"c"}));
}

struct FieldCase {
    const char* what;
    Ansi file;
    List items;
};

TEST_F(ListFilesTest, FieldsEndAtCommasAndLineEndsAndAnyFileIsReadToItsEnd) {
    // A field needs something to end it or at least one byte of its own. In ",,," the commas end
    // three empty fields and nothing is left for a fourth; in "a," before a line end, the line end
    // closes a second, empty field. After a closing quotation mark everything up to the next comma
    // or line end is dropped, so "a""b" gives a. The NUL case passes its length, since the literal
    // would otherwise be cut at the NUL.
    const std::vector<FieldCase> cases = {
        {"empty file", "", {}},
        {"one empty line", "\r\n", {u""}},
        {"two empty lines", "\r\n\r\n", {u"", u""}},
        {"no line end at the end", "a", {u"a"}},
        {"commas and lines", "a,b\r\nc", {u"a", u"b", u"c"}},
        {"comma before the line end", "a,\r\n", {u"a", u""}},
        {"leading spaces skipped, trailing kept", "   a  ,  b", {u"a  ", u"b"}},
        {"lone LF and lone CR end lines", "a\nb\rc\r\n", {u"a", u"b", u"c"}},
        {"quoted field with a comma", "\"x, y\",z", {u"x, y", u"z"}},
        {"quoted field over a line end", "\"multi\r\nline\"\r\nnext",
         {u"multi\r\nline", u"next"}},
        {"after the closing mark nothing counts", "\"a\"\"b\",c", {u"a", u"c"}},
        {"quote not at the start is a character", "a\"b,c", {u"a\"b", u"c"}},
        // Files no saver writes.
        {"quote never closed", "\"never closed, a\r\nb", {u"never closed, a\r\nb"}},
        {"a lone quotation mark", "\"", {u""}},
        {"a lone CR", "\r", {u""}},
        {"only commas", ",,,", {u"", u"", u""}},
        {"only spaces", "   ", {u""}},
        {"four quotation marks", "\"\"\"\"", {u""}},
        {"a NUL byte ends the item the list takes", Ansi("a\0b,c", 5), {u"a", u"c"}},
        {"ends inside a quoted field", "x,\"ab", {u"x", u"ab"}},
        {"bytes of the whole code page", "\xFF\x80\x1A", {u"\u00FF\u20AC\u001A"}},
    };
    int n = 0;
    for (const FieldCase& c : cases) {
        const Text path = Path(u"fields" + FromAnsi(std::to_string(++n)) + u".txt");
        PutBytes(path, c.file);
        Hwnd list = NewControl(Control::ListBox);
        LoadListBox(path, list);
        EXPECT_EQ(Items(list), c.items) << c.what;
    }
}

TEST_F(ListFilesTest, FieldsLongerThanTheReadBufferAndLineEndsAcrossIt) {
    // A field of 100000 bytes, and a CR LF split between two reads of the
    // file (the loader reads 65536 bytes at a time).
    const Ansi longField(100000, 'x');
    const Text path = Path(u"long.txt");
    // The first read ends inside the long field, and the remaining 34,464 bytes must be joined to
    // it from the second.
    PutBytes(path, longField + "\r\nmiddle\r\nz");
    Hwnd list = NewControl(Control::ListBox);
    LoadListBox(path, list);
    const List items = Items(list);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].size(), longField.size());
    EXPECT_EQ(items[2], u"z");

    const Text split = Path(u"split.txt");
    // The CR is byte 65,536, the last of the first read. A reader that forgot it there would take
    // the LF for another line end and give three items, the middle one empty.
    PutBytes(split, Ansi(65535, 'a') + "\r\nb");
    Hwnd other = NewControl(Control::ListBox);
    LoadListBox(split, other);
    const List two = Items(other);
    ASSERT_EQ(two.size(), 2u) << "CR at the end of one read, LF at the start of the next";
    EXPECT_EQ(two[0].size(), 65535u);
    EXPECT_EQ(two[1], u"b");
}

TEST_F(ListFilesTest, RandomFilesAreReadToTheirEnd) {
    // Files of the characters that steer the reader, in any order: each
    // load ends, and each item takes at least one byte of its file.
    const char alphabet[] = {'a', ' ', ',', '"', '\r', '\n', '\0', '*', '\xE9'};
    // The fixed seed and the plain remainders below give the same files on every platform; the
    // standard fixes this generator's output, but not that of its distributions.
    std::mt19937 random(20240613);
    for (int n = 0; n < 60; ++n) {
        Ansi file;
        // From 0 to 399 bytes, so an empty file is possible and the checks below must allow for
        // it.
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i) file.push_back(alphabet[random() % sizeof alphabet]);
        const Text path = Path(u"random" + FromAnsi(std::to_string(n)) + u".txt");
        PutBytes(path, file);
        Hwnd first = NewControl(Control::ListBox);
        Hwnd second = NewControl(Control::ListBox);
        LoadListPairs(path, first, second);
        const std::size_t items = Items(first).size();
        EXPECT_LE(items, file.size()) << Show(file);
        // Holds both ways: an empty file gives no item, and any byte at all, even a lone CR or
        // space, gives at least one.
        EXPECT_EQ(items == 0, file.empty()) << Show(file);
        // A field without a "*" must add an empty item to the second list, or later pairs would
        // slip out of step.
        EXPECT_EQ(Items(second).size(), items) << "the two lists stay side by side";
    }
}

TEST_F(ListFilesTest, PairsSaveOneLineEachForTheFirstListAndSplitAtTheFirstStar) {
    const Text path = Path(u"pairs.txt");
    Hwnd first = NewList(Control::ListBox, {u"a", u"b", u"c"});
    Hwnd second = NewList(Control::ListBox, {u"1", u"2"});
    SaveListPairs(path, first, second);
    // The third item has no partner and is still written with its "*".
    EXPECT_EQ(Show(Bytes(path).value_or("<none>")), Show("a*1\r\nb*2\r\nc*\r\n"));

    Hwnd left = NewControl(Control::ListBox);
    Hwnd right = NewControl(Control::ListBox);
    LoadListPairs(path, left, right);
    EXPECT_EQ(Items(left), (List{u"a", u"b", u"c"}));
    EXPECT_EQ(Items(right), (List{u"1", u"2", u""}));

    // The first list decides how many lines there are.
    Hwnd shortFirst = NewList(Control::ListBox, {u"x"});
    Hwnd longSecond = NewList(Control::ListBox, {u"1", u"2", u"3"});
    SaveListPairs(path, shortFirst, longSecond);
    // The surplus second items are dropped. The file held 14 bytes before and must now hold 5, so
    // the save has to replace it whole.
    EXPECT_EQ(Bytes(path).value_or("<none>"), "x*1\r\n");
}

struct PairCase {
    Ansi file;
    List first;
    List second;
};

TEST_F(ListFilesTest, PairFieldsAndFieldsWithoutAStar) {
    // Each field is a pair of its own, so p*q,r*s gives two. The split comes after the quotation
    // marks are taken off: "a,b*c" is one field, cut into a,b and c.
    const std::vector<PairCase> cases = {
        {"a*b*c\r\n", {u"a"}, {u"b*c"}},
        {"solo\r\n", {u"solo"}, {u""}},
        {"*x\r\nx*\r\n", {u"", u"x"}, {u"x", u""}},
        {"", {}, {}},
        {"p*q,r*s\r\n", {u"p", u"r"}, {u"q", u"s"}},
        {"\"a,b*c\"\r\n", {u"a,b"}, {u"c"}},
        {"\r\n", {u""}, {u""}},
    };
    int n = 0;
    for (const PairCase& c : cases) {
        const Text path = Path(u"pair" + FromAnsi(std::to_string(++n)) + u".txt");
        PutBytes(path, c.file);
        // The first list starts one item longer than the second, so each load must add at the end
        // of either list and not at a shared position.
        Hwnd first = NewList(Control::ListBox, {u"kept"});
        Hwnd second = NewControl(Control::ListBox);
        LoadListPairs(path, first, second);
        List expectedFirst{u"kept"};
        expectedFirst.insert(expectedFirst.end(), c.first.begin(), c.first.end());
        EXPECT_EQ(Items(first), expectedFirst) << Show(c.file);
        EXPECT_EQ(Items(second), c.second) << Show(c.file);
    }
}

TEST_F(ListFilesTest, JoinListItemsParenthesisesEachItem) {
    // An empty first item makes the whole result empty whatever follows it, while an empty item
    // further on shows as ().
    const std::vector<std::pair<List, Text>> cases = {
        {{u"a", u"b", u"c"}, u"(a), (b), (c)"},
        {{u"solo"}, u"(solo)"},
        {{}, u""},
        {{u"", u"x", u"y"}, u""},
        {{u"a", u""}, u"(a), ()"},
        {{u"x, y", u"\u00E9"}, u"(x, y), (\u00E9)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JoinListItems(NewList(Control::ListBox, c.first)), c.second)
            << ToUtf8(c.second);
    }
    EXPECT_EQ(JoinListItems(0), u"") << "no list";
}

TEST_F(ListFilesTest, TextBoxSavesItsTextAndCrLfAndLoadsTheWholeFile) {
    const Text path = Path(u"text.txt");
    Hwnd box = NewControl(Control::TextBox);
    SetText(box, u"line one\r\nline \u2022 two");
    SaveTextBox(box, path);
    EXPECT_EQ(Show(Bytes(path).value_or("<none>")), Show("line one\r\nline \x95 two\r\n"));

    Hwnd other = NewControl(Control::TextBox);
    LoadTextBox(other, path);
    EXPECT_EQ(TextOf(other), u"line one\r\nline \u2022 two\r\n")
        << "a text saved and loaded back ends with one more CR LF";

    // An empty text box still gives a file of two bytes, not an empty one.
    SetText(box, u"");
    SaveTextBox(box, path);
    EXPECT_EQ(Bytes(path).value_or("<none>"), "\r\n");

    // A file of several reads' length comes in whole.
    Ansi big;
    while (big.size() < 200000) big += Ansi(78, 'q') + "\r\n";
    // Exactly 200,000 bytes, 2,500 lines of 80. The box still holds the text loaded before, so the
    // equal length also shows that loading replaces it.
    PutBytes(path, big);
    LoadTextBox(other, path);
    EXPECT_EQ(TextOf(other).size(), big.size());
}

TEST_F(ListFilesTest, MissingFilesAndFoldersAreNoError) {
    Hwnd box = NewControl(Control::TextBox);
    // The box needs some text first, or the emptying could not be seen. Lists behave differently:
    // a failed load leaves their items alone.
    SetText(box, u"something");
    LoadTextBox(box, Path(u"missing.txt"));
    EXPECT_EQ(TextOf(box), u"") << "a file that cannot be read empties the text box";

    Hwnd list = NewList(Control::ListBox, {u"a"});
    LoadListBox(Path(u"missing.txt"), list);
    LoadComboBox(Path(u"missing.txt"), list);
    Hwnd second = NewControl(Control::ListBox);
    LoadListPairs(Path(u"missing.txt"), list, second);
    EXPECT_EQ(Items(list), (List{u"a"}));
    EXPECT_EQ(Items(second), List{});

    // A file in a folder that does not exist is simply not written.
    const Text nowhere = Path(u"no folder\\list.txt");
    SaveListBox(nowhere, list);
    SaveTextBox(box, nowhere);
    SaveListPairs(nowhere, list, second);
    // One look after all three savers is enough, since they were given the same path.
    EXPECT_FALSE(Bytes(nowhere).has_value());

    // A folder is not a file to read.
    LoadListBox(Folder(), list);
    EXPECT_EQ(Items(list), (List{u"a"}));
}

// With 16-bit counts a list of 40,000 items reads a negative count and
// empties its file; counts and positions are 32-bit.
TEST_F(ListFilesTest, FortyThousandItemsSaveAndLoadWhole) {
    // Above 32,767, the largest signed 16-bit number; cut to 16 bits this count would read as
    // -25,536.
    constexpr int kItems = 40000;
    List items;
    for (int i = 0; i < kItems; ++i) items.push_back(u"item " + FromAnsi(std::to_string(i)));
    Hwnd list = NewList(Control::ListBox, items);
    // Makes sure the control itself took all the items before the saver is judged by them.
    ASSERT_EQ(Items(list).size(), static_cast<std::size_t>(kItems));

    const Text path = Path(u"big.txt");
    SaveListBox(path, list);
    const Ansi file = Bytes(path).value_or("");
    std::size_t lines = 0;
    for (std::size_t at = file.find("\r\n"); at != Ansi::npos; at = file.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(kItems));
    // Ten characters and CR LF make the 12 bytes; the last item must be there whole.
    EXPECT_EQ(file.substr(file.size() - 12), "item 39999\r\n");

    Hwnd loaded = NewControl(Control::ListBox);
    LoadListBox(path, loaded);
    EXPECT_EQ(Items(loaded), items);

    Hwnd second = NewList(Control::ListBox, items);
    SaveListPairs(path, list, second);
    Hwnd left = NewControl(Control::ListBox);
    Hwnd right = NewControl(Control::ListBox);
    LoadListPairs(path, left, right);
    EXPECT_EQ(Items(left).size(), static_cast<std::size_t>(kItems));
    EXPECT_EQ(Items(right), items);
    EXPECT_EQ(JoinListItems(list).size(),
              [&] {
                  // Every item adds two parentheses and a separator of two characters, and the
                  // last has no separator: three items of one character give 3 * 5 - 2 = 13, the
                  // length of (a), (b), (c).
                  std::size_t n = 0;
                  for (const Text& item : items) n += item.size() + 4;
                  return n - 2;
              }());
}

}  // namespace
}  // namespace aol
