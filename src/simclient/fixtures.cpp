/*
 * Builds the starting states the simulated client can be given, as plain data: a fixture is a set
 * of shared room settings plus a list of child window plans. A name is looked up among the
 * fixtures built here first and then among the mail ones. The view form functions share one table
 * and one process-wide default, which stays as last set. Room names are also reduced here to keys
 * that ignore case and spaces.
 */
#include "simclient/fixtures.h"

#include "simclient/mail.h"

namespace aol::simclient {

ChildSpec WelcomeChild(const Ansi& caption) {
    ChildSpec plan;
    plan.type = ChildSpec::Type::Welcome;
    plan.caption = caption;
    return plan;
}

ChildSpec RoomChild(const Ansi& name, std::vector<Ansi> others, int selfAt,
                    int richTexts) {
    ChildSpec plan;
    plan.type = ChildSpec::Type::Room;
    plan.caption = name;
    plan.members = std::move(others);
    plan.selfAt = selfAt;
    plan.richTexts = richTexts;
    return plan;
}

ChildSpec OtherChild(const Ansi& caption, std::vector<std::string> classes) {
    ChildSpec plan;
    plan.type = ChildSpec::Type::Other;
    plan.caption = caption;
    plan.classes = std::move(classes);
    return plan;
}

namespace {

struct ViewFormNames {
    ViewForm form;
    const char* name;
};
// Listing, naming and parsing all walk this table, so a form without a row here is not listed,
// gets an empty name and cannot be parsed.
constexpr ViewFormNames kViewForms[] = {
    {ViewForm::CrLfBetween, "crlf-between"},
    {ViewForm::CrLfAfter, "crlf-after"},
    {ViewForm::CrBetween, "cr-between"},
    {ViewForm::CrAfter, "cr-after"},
};

ViewForm g_defaultViewForm = ViewForm::CrLfBetween;

}  // namespace

std::vector<ViewForm> AllViewForms() {
    std::vector<ViewForm> out;
    for (const ViewFormNames& f : kViewForms) out.push_back(f.form);
    return out;
}

std::string ViewFormName(ViewForm form) {
    for (const ViewFormNames& f : kViewForms)
        if (f.form == form) return f.name;
    return std::string();
}

// The match is exact, case included: "cr-after" gives CrAfter, "CR-After" gives nullopt.
std::optional<ViewForm> ParseViewForm(const std::string& name) {
    for (const ViewFormNames& f : kViewForms)
        if (name == f.name) return f.form;
    return std::nullopt;
}

Ansi ViewLineBreak(ViewForm form) {
    return form == ViewForm::CrLfBetween || form == ViewForm::CrLfAfter ? "\r\n" : "\r";
}

// Tells whether the last line has a break too: lines "a" and "b" read "a\rb" in CrBetween and
// "a\rb\r" in CrAfter.
bool ViewBreakAfterEveryLine(ViewForm form) {
    return form == ViewForm::CrLfAfter || form == ViewForm::CrAfter;
}

ViewForm DefaultViewForm() { return g_defaultViewForm; }
void SetDefaultViewForm(ViewForm form) { g_defaultViewForm = form; }

namespace {

std::vector<ClosedRoom> StandardClosedRooms() {
    return {
        {"Full House", "The room you requested is full."},
        {"Staff Only", "You are not allowed to enter that room."},
    };
}

// Has no child windows, so each fixture adds its own; "bare" is this as it stands.
Fixture Base() {
    Fixture f;
    f.closedRooms = StandardClosedRooms();
    f.linkRoomMembers = {"Max", "Lou"};
    return f;
}

}  // namespace

Fixture DemoFixture() {
    Fixture f = Base();
    f.children.push_back(WelcomeChild());
    f.children.push_back(RoomChild("Town Square", {"Bob", "Ann", "ZoeQ"}, 1));
    return f;
}

std::optional<Fixture> NamedFixture(const std::string& name) {
    if (name == "demo") return DemoFixture();
    Fixture f = Base();
    if (name == "bare") return f;
    if (name == "empty") {
        f.children.push_back(WelcomeChild());
        return f;
    }
    if (name == "no-welcome") {
        f.children.push_back(RoomChild("Town Square", {"Bob", "Ann"}, 1));
        return f;
    }
    if (name == "two-rooms") {
        f.children.push_back(WelcomeChild());
        f.children.push_back(RoomChild("Town Square", {"Bob", "Ann"}, 1));
        f.children.push_back(RoomChild("Lobby", {"Cy", "Dee"}, 0));
        return f;
    }
    if (name == "one-richtext") {
        f.children.push_back(WelcomeChild());
        f.children.push_back(RoomChild("Quiet Corner", {"Bob"}, 0, 1));
        return f;
    }
    if (name == "lowercase-welcome") {
        // Set together with the caption, which spells the name out as literal text; changing one
        // alone makes them disagree.
        f.screenName = "joe";
        f.children.push_back(WelcomeChild("welcome, joe!"));
        f.children.push_back(RoomChild("Town Square", {"Bob"}, 0));
        return f;
    }
    if (name == "two-bangs") {
        f.screenName = "Joe";
        // Cutting the name at the last "!" would give "Joe! Hi", at the first "Joe".
        f.children.push_back(WelcomeChild("Welcome, Joe! Hi!"));
        f.children.push_back(RoomChild("Town Square", {"Bob"}, 0));
        return f;
    }
    if (name == "room23") {
        std::vector<Ansi> others;
        // Gives Member1 to Member22; the client's own member makes 23.
        for (int i = 1; i <= 22; ++i) others.push_back("Member" + std::to_string(i));
        f.children.push_back(WelcomeChild());
        f.children.push_back(RoomChild("Crowded Room", others, 5));
        return f;
    }
    if (name == "long-names") {
        // Names of exactly 16 bytes (the records hold no zero after them),
        // one of 15, and one with a Windows-1252 letter.
        f.children.push_back(WelcomeChild());
        // The space after \xEB ends the escape; a hex digit right behind it would be read as part
        // of the number.
        f.children.push_back(RoomChild(
            "Long Names",
            {"ABCDEFGHIJKLMNOP", "Zo\xEB Quinn Smithe", "FifteenCharsAbc", "Bo"},
            2));
        return f;
    }
    if (name == "im") {
        // The demo room, and Sally's instant message waiting in front.
        Fixture im = DemoFixture();
        im.instantMessages = {{"Sally", "are you there?"}};
        return im;
    }
    if (name == "several-children") {
        // Other windows stand before, between and after the welcome window and the room, so
        // position alone finds neither.
        f.children.push_back(OtherChild("Member Directory", {"_AOL_Icon", "_AOL_Static"}));
        f.children.push_back(WelcomeChild());
        f.children.push_back(OtherChild("News", {"RICHCNTL", "_AOL_Icon", "_AOL_Static"}));
        f.children.push_back(RoomChild("Town Square", {"Bob", "Ann", "ZoeQ"}, 1));
        f.children.push_back(OtherChild("Buddy List", {"_AOL_Listbox", "_AOL_Icon"}));
        return f;
    }
    // Tried last, so a name handled above hides a mail fixture of the same name.
    if (auto mail = MailNamedFixture(name)) return mail;
    return std::nullopt;
}

std::vector<std::string> FixtureNames() {
    // Kept by hand beside the tests in NamedFixture: a fixture added there must be added here to
    // be listed.
    std::vector<std::string> names = {"demo", "empty", "bare", "no-welcome", "two-rooms",
                                      "one-richtext", "lowercase-welcome", "two-bangs",
                                      "room23", "long-names", "several-children", "im"};
    for (const std::string& name : MailFixtureNames()) names.push_back(name);
    return names;
}

// "Town Square" and "townsquare" both give "townsquare"; a name of spaces only gives an empty key.
Ansi RoomKey(const Ansi& name) {
    Ansi key;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the ranges below.
        unsigned char b = static_cast<unsigned char>(c);
        if (b == ' ') continue;
        // Lower-cases by Windows-1252 values, whatever the locale: 0xC9 becomes 0xE9. 0xD7 is left
        // out because it is the multiplication sign, and adding 32 would make it the division
        // sign. The capitals at 0x8A, 0x8C and 0x8E have their small letters 16 higher, and 0x9F
        // has its own at 0xFF.
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + 32);
        else if (b >= 0xC0 && b <= 0xDE && b != 0xD7) b = static_cast<unsigned char>(b + 32);
        else if (b == 0x8A || b == 0x8C || b == 0x8E) b = static_cast<unsigned char>(b + 16);
        else if (b == 0x9F) b = 0xFF;
        key.push_back(static_cast<char>(b));
    }
    return key;
}

}  // namespace aol::simclient
