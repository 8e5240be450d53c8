// The fault run's representative calls: one per routine of the driver's
// tables, on a fixture (and, where needed, a setup) where the routine does
// its full work: a walk over a crowded room, a send that reaches its box, a
// wait that finds the client's message box, ...
//
// An entry is {routine, fixture, arguments[, setup]}:
//   {"IgnoreByName", "room23", {T(u"MEMBER20")}},
//   {"GetText", "demo", {W(View)}, SayLines},
// with T(text), N(number), F(flag), S(seconds), W(window pick) and C(kind, pick) for a
// program control (ProgramListBox, ProgramComboBox) for the arguments, of
// the kinds the routine's driver entry names. A pick is a function of the
// Scene (the desktop, the client, the program's form) giving the window;
// the common ones are below. The setup runs before the call, with the wait
// limit set; nothing it sends is counted.
#include "fault/fault_run.h"

#include "client/keyword.h"
#include "platform/messages.h"
#include "simclient/mail.h"
#include "platform/sim/file_system.h"

namespace aol::faults {
namespace {

// ---- Window picks -----------------------------------------------------------

Hwnd Frame(Scene& s) { return s.client().Frame(); }
Hwnd Area(Scene& s) { return s.client().ClientArea(); }
Hwnd Welcome(Scene& s) { return s.client().WelcomeWindow(); }
Hwnd Room(Scene& s) { return s.client().Room(); }
Hwnd View(Scene& s) { return s.client().ConversationView(); }
Hwnd Entry(Scene& s) { return s.client().EntryBox(); }
Hwnd RoomList(Scene& s) { return s.client().RoomList(); }
Hwnd MemberCheckBox(Scene& s) { return s.client().MemberCheckBox(); }
Hwnd Form(Scene& s) { return s.form; }

// The program's own list box and combo box, on its form.
Hwnd ProgramListBox(Scene& s) {
    return s.desk.CreateWindow(s.desk.ProgramPid(), "ListBox", "", s.form, sim::Behaviour::ListBox);
}
// A program list box, combo box or text box holding what is given, picked
// when the scene is up.
WindowPick ListHolding(std::vector<Ansi> items, bool combo = false) {
    return [items, combo](Scene& s) {
        const Hwnd list = s.desk.CreateWindow(s.desk.ProgramPid(), combo ? "ComboBox" : "ListBox",
                                              "", s.form,
                                              combo ? sim::Behaviour::ComboBox
                                                    : sim::Behaviour::ListBox);
        for (const Ansi& item : items) {
            std::intptr_t ignored = 0;
            s.desk.Send(list, combo ? msg::CB_ADDSTRING : msg::LB_ADDSTRING, 0,
                        reinterpret_cast<std::intptr_t>(item.c_str()), &ignored, 1.0);
        }
        return list;
    };
}
WindowPick TextBoxHolding(Ansi text) {
    return [text](Scene& s) {
        return s.desk.CreateWindow(s.desk.ProgramPid(), "Edit", text, s.form, sim::Behaviour::Edit);
    };
}

// A program list box holding one item already.
Hwnd ProgramListWithAnItem(Scene& s) {
    const Hwnd list = ProgramListBox(s);
    const Ansi item = "earlier item";
    std::intptr_t ignored = 0;
    s.desk.Send(list, msg::LB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>(item.c_str()),
                &ignored, 1.0);
    return list;
}
Hwnd ProgramComboBox(Scene& s) {
    return s.desk.CreateWindow(s.desk.ProgramPid(), "ComboBox", "", s.form,
                               sim::Behaviour::ComboBox);
}

// The "OK" button of the client's "America Online" message box.
Hwnd ClientBoxOk(Scene& s) {
    const Ansi caption = "America Online";
    const Ansi ok = "OK";
    Hwnd box = s.desk.Find(0, 0, "#32770", &caption);
    return box ? s.desk.Find(box, 0, "Button", &ok) : 0;
}

// ---- Setups -------------------------------------------------------------------

// Lines in the room's conversation view, for reading it.
void SayLines(Scene& s) {
    s.client().Say("Bob", "hi all");
    s.client().Say("Ann", "hey Bob");
}

// The member window of the room list's third entry, as a double-click opens it.
void OpenMemberWindow(Scene& s) {
    const Hwnd list = s.client().RoomList();
    std::intptr_t ignored = 0;
    s.desk.Send(list, msg::LB_SETCURSEL, 2, 0, &ignored, 1.0);
    s.desk.Post(list, msg::WM_LBUTTONDBLCLK, 0, 0);
    s.desk.DoEvents();
}

// The client showing its "America Online" box for a room that is full.
void ShowClientBox(Scene&) { OpenRoom2(u"Full House"); }

void HideRoom(Scene& s) { s.desk.SetVisible(s.client().Room(), false); }

// The client's "Error" window listing three refused recipients.
void ShowErrorWindow(Scene& s) {
    s.client().Mail().ShowError(simclient::MailPart::ErrorText(
        {{"Gone Guy", "Not a known member"}, {"*", "Not a valid screen name"},
         {"Old Name", "Not a known member"}}));
}

// A screen name the client knows no member by, for the alive check.
void UnknownName(Scene& s) { s.client().Mail().AddUnknownScreenName("Gone Guy"); }

void FormOnTop(Scene& s) { s.desk.PlaceInZOrder(s.form, msg::HWND_TOPMOST); }

// An empty "Write Mail" window, as the toolbar's write icon opens it.
void OpenWriteMail(Scene& s) { s.client().Mail().OpenWriteMail(); }
// Files for the local routines to load, on the desktop's file system.
void PutLocalFiles(Scene& s) {
    sim::FileSystem& files = s.desk.Files();
    files.Create("C:\\away.txt", "brb\r\nback soon\r\n");
    files.Create("C:\\list.txt", "Bob\r\nAnn, \"Zoe, Q\"\r\n");
    files.Create("C:\\pairs.txt", "Bob*away*brb\r\nAnn*here\r\n");
    files.Create("C:\\settings.ini", "[Main]\r\nNAME=Joe\r\n");
    files.Create("C:\\ding.wav", "RIFF");
    files.Create("C:\\my song.mid", "MThd");
}

// A one-text routine of the text toolkit, styling or chat art, on a text
// with something for every decoration to restyle.
Call OneText(const char* routine) {
    return {routine, "demo", {T(u"Hi /all/ \\o/ |ok| _x_ \u203E\u203E (c) [t] {b} 'a' \"q\"\rnext: line\tend")}};
}

}  // namespace

const std::vector<Call>& RepresentativeCalls() {
    static const std::vector<Call> calls = {
        // ---- The client's windows, primitives, actions, menus and keywords.
        {"FindFrame", "demo", {}},
        {"FindClientArea", "demo", {}},
        {"FindChild", "demo", {W(Frame), T(u"MDIClient")}},
        {"FindChildAfter", "several-children", {W(Area), W(Welcome), T(u"AOL Child")}},
        {"FindNthChild", "demo", {W(Room), T(u"RICHCNTL"), N(2)}},
        {"Pause", "demo", {N(1)}},
        {"GetCaption", "demo", {W(Room)}},
        {"GetText", "demo", {W(View)}, SayLines},
        {"GetListText", "demo", {W(RoomList)}},
        {"SetText", "demo", {W(Entry), T(u"brb")}},
        {"StayOnTop", "demo", {W(Form)}},
        {"NotOnTop", "demo", {W(Form)}, FormOnTop},
        {"ClickIcon", "demo", {W(MemberCheckBox)}, OpenMemberWindow},
        {"PressSpace", "demo", {W(ClientBoxOk)}, ShowClientBox},
        {"CloseWindow", "demo", {W(Room)}},
        {"UnhideWindow", "demo", {W(Room)}, HideRoom},
        {"HideWindow", "demo", {W(Room)}},
        {"DragForm", "demo", {W(Form)}},
        {"RunMenuCommand", "demo", {N(3), N(0)}},
        {"RunMenuByText", "demo", {T(u"about america")}},
        {"FindKeywordBox", "demo", {}},
        {"Keyword", "demo", {T(u"aol://2719:2-2-Hang Out")}},
        {"OpenRoom2", "demo", {T(u"Hang Out")}},
        {"OpenRoom21", "demo", {T(u"Hang Out")}},
        {"OpenRoom61", "demo", {T(u"Hang Out")}},
        {"RoomKey", "demo", {T(u"Hang Out")}},
        {"WaitForRoom", "demo", {T(u"Full House")}, ShowClientBox},
        {"ClientWaitLimit", "demo", {}},
        // Refused, so that the run's own limit stays in force.
        {"SetClientWaitLimit", "demo", {S(-1)}},

        // ---- The chat room.
        {"FindChatRoom", "several-children", {}},
        {"ChatSend", "demo", {T(u"brb")}},
        {"GetScreenName", "several-children", {}},
        {"FindConversationView", "demo", {W(Room)}},
        {"FindEntryBox", "demo", {W(Room)}},
        {"FindRoomList", "demo", {W(Room)}},
        {"ChatSendLines", "demo", {T(u"line one\rline two\rhi\r\rline five\rline six")}},
        {"RoomCount", "room23", {}},
        {"AnnounceRoomCount", "room23", {}},
        {"FindMemberWindow", "demo", {}, OpenMemberWindow},
        {"IgnoreByIndex", "demo", {N(2)}},
        {"AddRoomToList", "room23", {C(driver::Kind::NewListBox, ProgramListBox), F(false)}},
        {"AddRoomToCombo", "room23", {C(driver::Kind::NewComboBox, ProgramComboBox), F(true)}},
        {"IgnoreByName", "room23", {T(u"MEMBER20")}},
        {"ReadEntryName", "demo", {W(RoomList), N(2)}},

        // ---- Instant messages: the "im" fixture has Sally's message waiting;
        // a send to a member signed off reaches the client's box.
        {"FindIMWindow", "im", {}},
        {"GetIMText", "im", {}},
        {"GetIMSender", "im", {}},
        {"GetLastIM", "im", {}},
        {"ReplyIM", "im", {T(u"yes, back in 5")}},
        {"SendIM", "demo", {T(u"Nobody"), T(u"hi")}},
        {"CheckIMs", "demo", {T(u"Bob")}},
        {"IMsOn", "demo", {}},
        {"IMsOff", "demo", {}},
        {"IMsOnFor", "demo", {T(u"Bob")}},
        {"IMsOffFor", "demo", {T(u"Bob")}},

        // ---- Member lookups: a profile shown, the master's label, a name
        // the client refuses, the Error window read.
        {"ProfileCheck", "demo", {T(u"Bob")}},
        {"MasterCheck", "demo", {}},
        {"AliveCheck", "demo", {T(u"Gone Guy")}, UnknownName},
        {"ErrorCount", "demo", {}, ShowErrorWindow},
        {"ErrorName", "demo", {N(3)}, ShowErrorWindow},

        // ---- Toolbar menus and the mail preferences.
        {"ToolbarMenuPick", "demo", {N(10), N(msg::VK_UP)}},
        {"Icon3MenuDown5", "demo", {}},
        {"Icon3MenuDown4", "demo", {}},
        {"Icon3MenuDown2", "demo", {}},
        {"Icon3MenuUpRight", "demo", {}},
        {"SetMailPrefs", "demo", {}},
        // ---- Mail: the "mailbox" fixture has the mailbox (five, three and
        // two entries, one a repeat) and the saved-mail window (four, one a
        // repeat); "open-mail" an open mail in front.
        {"FindMailbox", "mailbox", {}},
        {"GetMailSecondField", "mailbox", {N(3)}},
        {"GetMailThirdField", "mailbox", {N(4)}},
        {"GetSavedMailSecondField", "mailbox", {N(1)}},
        {"GetSavedMailThirdField", "mailbox", {N(2)}},
        {"CountMailFirstTab", "mailbox", {}},
        {"CountMailSecondTab", "mailbox", {}},
        {"CountMailThirdTab", "mailbox", {}},
        {"CountSavedMail", "mailbox", {}},
        {"WriteMail", "mailbox", {T(u"*, Nobody Here"), T(u"You alive?"), T(u"=)")}},
        {"ForwardMail", "open-mail", {T(u"Lou, Max"), T(u"FYI"), F(true)}},
        {"FindComposeWindow", "mailbox", {}, OpenWriteMail},
        {"FindOpenMail", "open-mail", {}},
        {"CloseMailWindows", "open-mail", {}, OpenWriteMail},
        {"OpenMailFirstTab", "mailbox", {N(2)}},
        {"OpenMailSecondTab", "mailbox", {N(1)}},
        {"OpenMailThirdTab", "mailbox", {N(0)}},
        {"OpenSavedMail", "mailbox", {N(3)}},
        {"DeleteMailFirstTab", "mailbox", {N(1)}},
        {"DeleteSavedMail", "mailbox", {N(2)}},
        {"ListMailFirstTab", "mailbox", {C(driver::Kind::ListBox, ProgramListWithAnItem)}},
        {"ListMailSecondTab", "mailbox", {C(driver::Kind::ListBox, ProgramListBox)}},
        {"ListMailThirdTab", "mailbox", {C(driver::Kind::ListBox, ProgramListBox)}},
        {"ListSavedMail", "mailbox", {C(driver::Kind::ListBox, ProgramListBox)}},
        {"DeleteMailMatching", "mailbox", {T(u"bob")}},
        {"DeleteMailNotMatching", "mailbox", {T(u"bob")}},
        {"DeleteDuplicateMail", "mailbox", {C(driver::Kind::ProgramWindow, Form), F(true)}},
        {"DeleteDuplicateSavedMail", "mailbox", {C(driver::Kind::ProgramWindow, Form), F(true)}},

        // ---- The text toolkit, styling and chat art.
        {"ReplaceText", "demo", {T(u"a-b-c"), T(u"-"), T(u"+")}},
        {"CountLines", "demo", {T(u"a\rb\r\rc")}},
        {"GetLine", "demo", {T(u"a\rb\rc"), N(2)}},
        {"GetCharacter", "demo", {T(u"abc"), N(1)}},
        {"SwapText", "demo", {T(u"cat and dog"), T(u"cat"), T(u"dog")}},
        OneText("DoubleCharacters"),
        OneText("ReverseText"),
        OneText("TextBeforeColon"),
        OneText("TextAfterTab"),
        OneText("LowerCase"),
        OneText("DoubleCharactersPerLine"),
        OneText("IndentLines"),
        OneText("DropFirstCharacters"),
        OneText("MirrorText"),
        OneText("FlipText"),
        OneText("ShadeStrokes"),
        OneText("RemoveSpaces"),
        OneText("BarsToBrokenBars"),
        OneText("OverlineToDegrees"),
        OneText("OverlineToStars"),
        OneText("OverlineToTicks"),
        OneText("OverlineToQuotes"),
        OneText("OverlineToOrdinals"),
        OneText("OverlineToDegreeTicks"),
        OneText("OverlineToV"),
        OneText("OverlineToZigzag"),
        OneText("OverlineToCup"),
        OneText("UnderlineToCurl"),
        OneText("UnderlineToCedillas"),
        OneText("UnderlineToLowQuotes"),
        OneText("UnderlineToExclamations"),
        OneText("UnderlineToHats"),
        OneText("SlashesToParentheses"),
        OneText("SlashesToBrackets"),
        OneText("SlashesToBraces"),
        OneText("BracketsToSlashes"),
        OneText("BarsToSemicolons"),
        OneText("BarsToDashes"),
        OneText("BarsToWaves"),
        OneText("CornersToTildes"),
        OneText("SlashesToCommas"),
        OneText("SoftenStrokes"),
        OneText("HardenStrokes"),
        OneText("StrokesToDots"),

        // ---- Local files, INI settings, attributes, sounds and slides: the
        // program's own controls and the local disk, never the client.
        {"SaveTextBox", "demo", {C(driver::Kind::TextBox, TextBoxHolding("brb\r\nback soon")), T(u"C:\\away.txt")}},
        {"LoadTextBox", "demo", {C(driver::Kind::FilledTextBox, TextBoxHolding("old")), T(u"C:\\away.txt")}, PutLocalFiles},
        {"SaveListBox", "demo", {T(u"C:\\list.txt"), C(driver::Kind::ListBox, ListHolding({"Bob", "Ann"}))}},
        {"LoadListBox", "demo", {T(u"C:\\list.txt"), C(driver::Kind::ListBox, ListHolding({"kept"}))}, PutLocalFiles},
        {"SaveComboBox", "demo", {T(u"C:\\list.txt"), C(driver::Kind::ComboBox, ListHolding({"Bob", "Ann"}, true))}},
        {"LoadComboBox", "demo", {T(u"C:\\list.txt"), C(driver::Kind::ComboBox, ListHolding({}, true))}, PutLocalFiles},
        {"SaveListPairs", "demo", {T(u"C:\\pairs.txt"), C(driver::Kind::ListBox, ListHolding({"Bob", "Ann", "Zoe"})),
                                    C(driver::Kind::ListBox, ListHolding({"away", "here"}))}},
        {"LoadListPairs", "demo", {T(u"C:\\pairs.txt"), C(driver::Kind::ListBox, ListHolding({})),
                                    C(driver::Kind::ListBox, ListHolding({}))}, PutLocalFiles},
        {"JoinListItems", "demo", {C(driver::Kind::ListBox, ListHolding({"Bob", "Ann", "Zoe"}))}},
        {"WriteIniValue", "demo", {T(u"Main"), T(u"Name"), T(u"Ann"), T(u"C:\\settings.ini")},
         PutLocalFiles},
        {"ReadIniValue", "demo", {T(u"main"), T(u"NAME"), T(u"C:\\settings.ini")}, PutLocalFiles},
        {"FileExists", "demo", {T(u"C:\\*.txt")}, PutLocalFiles},
        {"GetAttributes", "demo", {T(u"C:\\list.txt")}, PutLocalFiles},
        {"SetReadOnly", "demo", {T(u"C:\\list.txt")}, PutLocalFiles},
        {"SetHidden", "demo", {T(u"C:\\list.txt")}, PutLocalFiles},
        {"SetNormal", "demo", {T(u"C:\\list.txt")}, PutLocalFiles},
        {"PlayWave", "demo", {T(u"C:\\ding.wav")}, PutLocalFiles},
        {"PlayMedia", "demo", {T(u"C:\\my song.mid")}, PutLocalFiles},
        {"StopMedia", "demo", {T(u"C:\\my song.mid")}, PutLocalFiles},
        {"SlideDown", "demo", {C(driver::Kind::ProgramWindow, Form)}},
        {"SlideUp", "demo", {C(driver::Kind::ProgramWindow, Form)}},
        {"SlideLeft", "demo", {C(driver::Kind::ProgramWindow, Form)}},
        {"SlideRight", "demo", {C(driver::Kind::ProgramWindow, Form)}},
    };
    return calls;
}

}  // namespace aol::faults
