// The driver's table for local files, INI settings, file attributes, sounds
// and window slides.
//
// A program control is given by its contents: a text box as its text, a
// list box or combo box as one argument with its items separated by line
// feeds (the empty argument is the empty list). The driver makes the
// controls for the call and prints what the routine put into them.
#include <algorithm>

#include "driver/driver.h"
#include "local/file_attributes.h"
#include "local/ini_settings.h"
#include "local/list_files.h"
#include "local/slides.h"
#include "local/sounds.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol::driver {
namespace {

std::vector<Text> SplitItems(const Text& argument) {
    std::vector<Text> items;
    if (argument.empty()) return items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = argument.find(u'\n', start);
        items.push_back(argument.substr(start, end == Text::npos ? Text::npos : end - start));
        if (end == Text::npos) break;
        start = end + 1;
    }
    return items;
}

// A program list of the driver's own holding the argument's items, for the
// length of one call.
class ProgramList {
public:
    ProgramList(ListType type, const Text& items) : type_(type), list_(CreateProgramList(type)) {
        const std::uint32_t add = type == ListType::ComboBox ? msg::CB_ADDSTRING : msg::LB_ADDSTRING;
        for (const Text& item : SplitItems(items)) {
            const Ansi bytes = ToAnsi(item);
            std::intptr_t answer = 0;
            plat::SendToWindow(list_, add, 0, reinterpret_cast<std::intptr_t>(bytes.c_str()),
                               &answer, 5.0);
        }
        before_ = ProgramListItems(list_, type_).size();
    }
    ~ProgramList() { DestroyProgramList(list_); }
    ProgramList(const ProgramList&) = delete;
    ProgramList& operator=(const ProgramList&) = delete;

    Hwnd get() const { return list_; }
    // The items added since the list was made.
    std::vector<Text> Added() const {
        std::vector<Text> items = ProgramListItems(list_, type_);
        items.erase(items.begin(),
                    items.begin() + static_cast<std::ptrdiff_t>(std::min(before_, items.size())));
        return items;
    }

private:
    ListType type_;
    Hwnd list_;
    std::size_t before_ = 0;
};

class ProgramTextBox {
public:
    explicit ProgramTextBox(const Text& text) : box_(CreateProgramTextBox(text)) {}
    ~ProgramTextBox() { DestroyProgramTextBox(box_); }
    ProgramTextBox(const ProgramTextBox&) = delete;
    ProgramTextBox& operator=(const ProgramTextBox&) = delete;
    Hwnd get() const { return box_; }

private:
    Hwnd box_;
};

// The window given, or for 0 a hidden top-level window made for the call.
template <typename Slide>
Result SlideWindow(Hwnd given, Slide slide) {
    Hwnd window = given != 0 ? given : CreateProgramWindow();
    slide(window);
    if (given == 0) DestroyProgramWindow(window);
    return Nothing();
}

Result LoadList(ListType type, const Text& path, const Text& items,
                void (*load)(const Text&, Hwnd)) {
    ProgramList list(type, items);
    load(path, list.get());
    return ItemsResult(list.Added());
}

Result SaveList(ListType type, const Text& path, const Text& items,
                void (*save)(const Text&, Hwnd)) {
    ProgramList list(type, items);
    save(path, list.get());
    return Nothing();
}

}  // namespace

const std::vector<Routine>& LocalRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = {
        // Text and list files.
        {"SaveTextBox", {K::Text, K::Text},
         [](Args& a) {
             ProgramTextBox box(a.TextAt(0));
             SaveTextBox(box.get(), a.TextAt(1));
             return Nothing();
         }},
        {"LoadTextBox", {K::Text, K::Text},
         [](Args& a) {
             ProgramTextBox box(a.TextAt(0));
             LoadTextBox(box.get(), a.TextAt(1));
             return TextResult(ProgramTextBoxText(box.get()));
         }},
        {"SaveListBox", {K::Text, K::Text},
         [](Args& a) { return SaveList(ListType::ListBox, a.TextAt(0), a.TextAt(1), SaveListBox); }},
        {"LoadListBox", {K::Text, K::Text},
         [](Args& a) { return LoadList(ListType::ListBox, a.TextAt(0), a.TextAt(1), LoadListBox); }},
        {"SaveComboBox", {K::Text, K::Text},
         [](Args& a) {
             return SaveList(ListType::ComboBox, a.TextAt(0), a.TextAt(1), SaveComboBox);
         }},
        {"LoadComboBox", {K::Text, K::Text},
         [](Args& a) {
             return LoadList(ListType::ComboBox, a.TextAt(0), a.TextAt(1), LoadComboBox);
         }},
        {"SaveListPairs", {K::Text, K::Text, K::Text},
         [](Args& a) {
             ProgramList first(ListType::ListBox, a.TextAt(1));
             ProgramList second(ListType::ListBox, a.TextAt(2));
             SaveListPairs(a.TextAt(0), first.get(), second.get());
             return Nothing();
         }},
        {"LoadListPairs", {K::Text, K::Text, K::Text},
         [](Args& a) {
             ProgramList first(ListType::ListBox, a.TextAt(1));
             ProgramList second(ListType::ListBox, a.TextAt(2));
             LoadListPairs(a.TextAt(0), first.get(), second.get());
             const std::vector<Text> left = first.Added();
             const std::vector<Text> right = second.Added();
             std::vector<Text> lines;
             for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
                 lines.push_back((i < left.size() ? left[i] : Text()) + u"\t" +
                                 (i < right.size() ? right[i] : Text()));
             }
             return ItemsResult(std::move(lines));
         }},
        {"JoinListItems", {K::Text},
         [](Args& a) {
             ProgramList list(ListType::ListBox, a.TextAt(0));
             return TextResult(JoinListItems(list.get()));
         }},

        // INI settings.
        {"WriteIniValue", {K::Text, K::Text, K::Text, K::Text},
         [](Args& a) {
             WriteIniValue(a.TextAt(0), a.TextAt(1), a.TextAt(2), a.TextAt(3));
             return Nothing();
         }},
        {"ReadIniValue", {K::Text, K::Text, K::Text},
         [](Args& a) { return TextResult(ReadIniValue(a.TextAt(0), a.TextAt(1), a.TextAt(2))); }},

        // File attributes.
        {"FileExists", {K::Text}, [](Args& a) { return FlagResult(FileExists(a.TextAt(0))); }},
        {"GetAttributes", {K::Text},
         [](Args& a) { return NumberResult(GetAttributes(a.TextAt(0))); }},
        {"SetReadOnly", {K::Text}, [](Args& a) { SetReadOnly(a.TextAt(0)); return Nothing(); }},
        {"SetHidden", {K::Text}, [](Args& a) { SetHidden(a.TextAt(0)); return Nothing(); }},
        {"SetNormal", {K::Text}, [](Args& a) { SetNormal(a.TextAt(0)); return Nothing(); }},

        // Sounds.
        {"PlayWave", {K::Text}, [](Args& a) { PlayWave(a.TextAt(0)); return Nothing(); }},
        {"PlayMedia", {K::Text}, [](Args& a) { PlayMedia(a.TextAt(0)); return Nothing(); }},
        {"StopMedia", {K::Text}, [](Args& a) { StopMedia(a.TextAt(0)); return Nothing(); }},

        // Window slides.
        {"SlideDown", {K::Window}, [](Args& a) { return SlideWindow(a.WindowAt(0), SlideDown); }},
        {"SlideUp", {K::Window}, [](Args& a) { return SlideWindow(a.WindowAt(0), SlideUp); }},
        {"SlideLeft", {K::Window}, [](Args& a) { return SlideWindow(a.WindowAt(0), SlideLeft); }},
        {"SlideRight", {K::Window},
         [](Args& a) { return SlideWindow(a.WindowAt(0), SlideRight); }},
    };
    return table;
}

}  // namespace aol::driver
