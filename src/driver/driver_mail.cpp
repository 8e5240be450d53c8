// The driver's table for mail: the mailbox and saved mail, counting, writing, forwarding, listings and clean-up walks.
//
// A listing's list box is given as its current items, one argument with the
// items separated by line feeds (the empty argument: an empty list); the
// driver fills a list box of its own with them, runs the routine and prints
// the items it added. A program window argument is a window handle, 0 for a
// hidden window the driver makes for the call. The program's own message
// boxes are the driver's (real modal boxes on Windows); the result is
// printed once they are closed.
#include <cstdint>

#include "client/window_model.h"
#include "driver/driver.h"
#include "mail/count_mail.h"
#include "mail/mail_listing.h"
#include "mail/mail_position.h"
#include "mail/mail_walks.h"
#include "mail/mailbox.h"
#include "mail/write_mail.h"
#include "platform/codepage.h"
#include "platform/messages.h"

namespace aol::driver {
namespace {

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

// Runs a listing on a list box of the driver's own holding the given items;
// the items it added are the result.
Result Listing(const Text& currentItems, void (*list)(Hwnd)) {
    const Hwnd box = CreateProgramList(ListType::ListBox);
    for (const Text& item : SplitItems(currentItems)) {
        const Ansi bytes = ToAnsi(item);
        Send(box, msg::LB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>(bytes.c_str()));
    }
    const std::size_t before = ProgramListItems(box, ListType::ListBox).size();
    list(box);
    std::vector<Text> items = ProgramListItems(box, ListType::ListBox);
    DestroyProgramList(box);
    items.erase(items.begin(),
                items.begin() + static_cast<std::ptrdiff_t>(before < items.size() ? before
                                                                                    : items.size()));
    return ItemsResult(std::move(items));
}

// Runs a duplicate walk on the given program window, or on one the driver
// makes for the call when it is 0.
Result OnProgramWindow(Hwnd window, bool showProgress, void (*walk)(Hwnd, bool)) {
    const bool made = window == 0;
    if (made) window = CreateProgramWindow();
    walk(window, showProgress);
    if (made) DestroyProgramWindow(window);
    return Nothing();
}

}  // namespace

const std::vector<Routine>& MailRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = {
        // The mailbox and the saved-mail window.
        {"FindMailbox", {}, [](Args&) { return WindowResult(FindMailbox()); }},
        {"GetMailSecondField", {K::Number},
         [](Args& a) { return TextResult(GetMailSecondField(a.NumberAt(0))); }},
        {"GetMailThirdField", {K::Number},
         [](Args& a) { return TextResult(GetMailThirdField(a.NumberAt(0))); }},
        {"GetSavedMailSecondField", {K::Number},
         [](Args& a) { return TextResult(GetSavedMailSecondField(a.NumberAt(0))); }},
        {"GetSavedMailThirdField", {K::Number},
         [](Args& a) { return TextResult(GetSavedMailThirdField(a.NumberAt(0))); }},

        // Counting, with the "Count Mail" box.
        {"CountMailFirstTab", {}, [](Args&) { return NumberResult(CountMailFirstTab()); }},
        {"CountMailSecondTab", {}, [](Args&) { return NumberResult(CountMailSecondTab()); }},
        {"CountMailThirdTab", {}, [](Args&) { return NumberResult(CountMailThirdTab()); }},
        {"CountSavedMail", {}, [](Args&) { return NumberResult(CountSavedMail()); }},

        // Writing, forwarding and closing mail.
        {"WriteMail", {K::Text, K::Text, K::Text},
         [](Args& a) {
             WriteMail(a.TextAt(0), a.TextAt(1), a.TextAt(2));
             return Nothing();
         }},
        {"ForwardMail", {K::Text, K::Text, K::Flag},
         [](Args& a) {
             ForwardMail(a.TextAt(0), a.TextAt(1), a.FlagAt(2));
             return Nothing();
         }},
        {"FindComposeWindow", {}, [](Args&) { return WindowResult(FindComposeWindow()); }},
        {"FindOpenMail", {}, [](Args&) { return WindowResult(FindOpenMail()); }},
        {"CloseMailWindows", {}, [](Args&) { CloseMailWindows(); return Nothing(); }},

        // Mail at a list position.
        {"OpenMailFirstTab", {K::Number},
         [](Args& a) { OpenMailFirstTab(a.NumberAt(0)); return Nothing(); }},
        {"OpenMailSecondTab", {K::Number},
         [](Args& a) { OpenMailSecondTab(a.NumberAt(0)); return Nothing(); }},
        {"OpenMailThirdTab", {K::Number},
         [](Args& a) { OpenMailThirdTab(a.NumberAt(0)); return Nothing(); }},
        {"OpenSavedMail", {K::Number},
         [](Args& a) { OpenSavedMail(a.NumberAt(0)); return Nothing(); }},
        {"DeleteMailFirstTab", {K::Number},
         [](Args& a) { DeleteMailFirstTab(a.NumberAt(0)); return Nothing(); }},
        {"DeleteSavedMail", {K::Number},
         [](Args& a) { DeleteSavedMail(a.NumberAt(0)); return Nothing(); }},

        // Listings into a program list box.
        {"ListMailFirstTab", {K::Text}, [](Args& a) { return Listing(a.TextAt(0), ListMailFirstTab); }},
        {"ListMailSecondTab", {K::Text},
         [](Args& a) { return Listing(a.TextAt(0), ListMailSecondTab); }},
        {"ListMailThirdTab", {K::Text}, [](Args& a) { return Listing(a.TextAt(0), ListMailThirdTab); }},
        {"ListSavedMail", {K::Text}, [](Args& a) { return Listing(a.TextAt(0), ListSavedMail); }},

        // Clean-up walks.
        {"DeleteMailMatching", {K::Text},
         [](Args& a) { DeleteMailMatching(a.TextAt(0)); return Nothing(); }},
        {"DeleteMailNotMatching", {K::Text},
         [](Args& a) { DeleteMailNotMatching(a.TextAt(0)); return Nothing(); }},
        {"DeleteDuplicateMail", {K::Window, K::Flag},
         [](Args& a) { return OnProgramWindow(a.WindowAt(0), a.FlagAt(1), DeleteDuplicateMail); }},
        {"DeleteDuplicateSavedMail", {K::Window, K::Flag},
         [](Args& a) {
             return OnProgramWindow(a.WindowAt(0), a.FlagAt(1), DeleteDuplicateSavedMail);
         }},
    };
    return table;
}

}  // namespace aol::driver
