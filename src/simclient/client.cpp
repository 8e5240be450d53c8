/*
 * Simulates an America Online client on top of a Host that supplies windows, menus, controls and
 * record memory. The constructor builds the frame and the fixture's child windows. After that,
 * messages reach Handle, which offers them to the instant message, mail and feature parts before
 * acting on room entry boxes, the keyword box, member lists, ignore boxes and menus itself. Each
 * room keeps its members, their records and its line history beside the host's controls, and the
 * two sides must change together. What happens is kept in lists for the caller and reported to the
 * sink as short text lines.
 */
#include "simclient/client.h"

#include <algorithm>
#include <cstring>

#include "platform/codepage.h"
#include "platform/messages.h"
#include "simclient/member_lookups.h"
#include "simclient/preferences.h"
#include "simclient/toolbar_menus.h"

namespace aol::simclient {

// Each entry ends where the room's name begins, so OnKeywordEnter gets the name by cutting off the
// prefix's length.
const char* const kRoomLinkPrefixes[3] = {
    "aol://2719:2-2-",
    "aol://2719:21-2-",
    "aol://2719:61-2-",
};

// Two lower-case digits per byte, high half first: the byte 0xE9 becomes "e9". The cast to
// unsigned matters because a plain char may be negative, and shifting it would then give an index
// in front of the digit table.
std::string HexBytes(const Ansi& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        unsigned char b = static_cast<unsigned char>(c);
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 15]);
    }
    return hex;
}

namespace {

// Writes the lowest byte first, whatever the host machine's own order: 0x01020304 is stored as 04
// 03 02 01.
void PutU32(unsigned char* at, std::uint32_t value) {
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
    at[2] = static_cast<unsigned char>(value >> 16);
    at[3] = static_cast<unsigned char>(value >> 24);
}

// Removes spaces alone; tabs and line breaks stay. For "  hi " begin is 2 and end is 3, so two
// characters are taken. Text of nothing but spaces gives an empty result.
Ansi Trim(const Ansi& text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == Ansi::npos) return Ansi();
    std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

// Folds the letters A to Z by hand, so the result does not depend on the locale; bytes outside
// that range must match exactly.
bool StartsWithNoCase(const Ansi& text, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char a = text[i], b = prefix[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a + 32);
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b + 32);
        if (a != b) return false;
    }
    return true;
}

// The match is exact, case included, and an unlisted class becomes a Plain window. RICHCNTL maps
// to the view kind here; the entry kind, which has the same class name, is chosen in BuildRoom.
Kind KindOfClass(const std::string& className) {
    if (className == "RICHCNTL") return Kind::RichView;
    if (className == "_AOL_Listbox") return Kind::ListBox;
    if (className == "_AOL_Icon") return Kind::Icon;
    if (className == "_AOL_Static") return Kind::Static;
    if (className == "_AOL_Checkbox") return Kind::CheckBox;
    if (className == "_AOL_Glyph") return Kind::Glyph;
    if (className == "_AOL_Combobox") return Kind::ComboBox;
    return Kind::Plain;
}

}  // namespace

Client::Client(Host& host, const Fixture& fixture)
    : host_(host),
      im_(std::make_unique<ImWindows>(host, *this)),
      alive_(std::make_shared<bool>(true)),
      screenName_(fixture.screenName),
      historyLimit_(fixture.viewHistoryLimit == 0 ? 1 : fixture.viewHistoryLimit),
      viewForm_(fixture.viewForm.value_or(DefaultViewForm())),
      openDelay_(fixture.openDelay),
      closed_(fixture.closedRooms),
      linkMembers_(fixture.linkRoomMembers) {
    // Installed before any window exists, so messages sent while the frame is being built already
    // reach Handle. At that point im_ exists but mail_ is still null and features_ is empty, which
    // is why Handle tests mail_.
    host_.SetHandler([this](Hwnd w, std::uint32_t m, std::uintptr_t wp,
                            std::intptr_t lp) { return Handle(w, m, wp, lp); });
    // Must come before the fixture's children, because it creates area_, their parent.
    BuildFrame();
    mail_ = std::make_unique<MailPart>(host_, *this, fixture.mail);
    toolbarMenus_ = std::make_unique<ToolbarMenus>(host_, *this);
    lookups_ = std::make_unique<MemberLookups>(host_, *this);
    preferences_ = std::make_unique<Preferences>(host_, *this);
    // These pointers do not own the parts; the unique_ptr members do. Their order is the order in
    // which messages, keywords and control verbs are offered.
    features_ = {toolbarMenus_.get(), lookups_.get(), preferences_.get()};

    // Build the client windows, then bring them to the front from the last
    // to the first, so that the area lists them in the fixture's order
    // whether or not a host puts a new MDI child in front.
    std::vector<Hwnd> built;
    for (const ChildSpec& plan : fixture.children) {
        switch (plan.type) {
        case ChildSpec::Type::Welcome: {
            Ansi caption = plan.caption.empty()
                               ? "Welcome, " + screenName_ + "!"
                               : plan.caption;
            welcome_ = host_.Create(Kind::MdiChild, "AOL Child", caption, area_);
            host_.Create(Kind::Icon, "_AOL_Icon", "Top News", welcome_);
            host_.Create(Kind::Icon, "_AOL_Icon", "Channels", welcome_);
            host_.Create(Kind::Icon, "_AOL_Icon", "What's New", welcome_);
            host_.Create(Kind::Static, "_AOL_Static", "", welcome_);
            built.push_back(welcome_);
            break;
        }
        case ChildSpec::Type::Room: {
            Hwnd window = BuildRoom(plan.caption, plan.richTexts);
            RoomState& room = rooms_.back();
            std::vector<Ansi> members = plan.members;
            // A negative selfAt leaves the user's own name out of the list. A position past the
            // end is brought back to it: 9 with three members inserts at 3.
            if (plan.selfAt >= 0) {
                std::size_t at = std::min<std::size_t>(
                    static_cast<std::size_t>(plan.selfAt), members.size());
                members.insert(members.begin() + static_cast<std::ptrdiff_t>(at),
                               screenName_);
            }
            for (const Ansi& name : members) AddMember(room, name);
            UpdateLabel(room);
            // These lines go straight to AppendLine and not through Say, so the ignore list plays
            // no part in them.
            for (const auto& line : plan.lines) AppendLine(room, line.first, line.second);
            built.push_back(window);
            break;
        }
        case ChildSpec::Type::Mail:
            if (Hwnd window = mail_->Build(plan)) built.push_back(window);
            break;
        case ChildSpec::Type::Other: {
            Hwnd window = host_.Create(Kind::MdiChild, "AOL Child", plan.caption, area_);
            for (const std::string& cls : plan.classes) {
                Hwnd part = host_.Create(KindOfClass(cls), cls, "", window);
                if (KindOfClass(cls) == Kind::ComboBox) host_.ComboEdit(part);
            }
            built.push_back(window);
            break;
        }
        }
    }
    // The list is walked backwards so that the fixture's first window is raised last and ends up
    // in front.
    for (auto it = built.rbegin(); it != built.rend(); ++it) host_.BringToFront(*it);
    // Instant messages waiting at start open their windows in front.
    for (const auto& message : fixture.instantMessages) im_->Receive(message.first, message.second);
}

// The flag is cleared before anything is torn down. Callbacks given to the host by Hang and
// OnKeywordEnter hold a weak reference to it and do nothing once it is false or gone, so they
// never touch a destroyed Client.
Client::~Client() {
    *alive_ = false;
    host_.SetHandler(nullptr);
}

void Client::BuildFrame() {
    frame_ = host_.Create(Kind::Frame, "AOL Frame25", "America Online", 0);

    MenuHandle bar = host_.CreateMenu();
    // Appends the item and also notes its id in menuIds_. Handle accepts a WM_COMMAND just for ids
    // in that set, so a new command added with AppendItem directly would not be recorded when
    // chosen.
    auto item = [this](MenuHandle m, std::int32_t id, const Ansi& text) {
        host_.AppendItem(m, id, text);
        menuIds_.insert(id);
    };
    MenuHandle file = host_.CreateMenu();
    item(file, menu::kNew, "&New");
    item(file, menu::kOpen, "&Open...\tCtrl+O");
    item(file, menu::kSave, "&Save");
    host_.AppendSeparator(file);
    item(file, menu::kExit, "E&xit");
    host_.AppendSubmenu(bar, file, "&File");
    MenuHandle edit = host_.CreateMenu();
    item(edit, menu::kUndo, "&Undo\tCtrl+Z");
    item(edit, menu::kCut, "Cu&t\tCtrl+X");
    item(edit, menu::kCopy, "&Copy\tCtrl+C");
    item(edit, menu::kPaste, "&Paste\tCtrl+V");
    host_.AppendSubmenu(bar, edit, "&Edit");
    MenuHandle window = host_.CreateMenu();
    item(window, menu::kCascade, "&Cascade");
    item(window, menu::kTile, "&Tile");
    MenuHandle arrange = host_.CreateMenu();
    item(arrange, menu::kArrangeIcons, "Arrange &Icons");
    host_.AppendSubmenu(window, arrange, "&Arrange");
    host_.AppendSeparator(window);
    item(window, menu::kCloseAll, "C&lose All");
    host_.AppendSubmenu(bar, window, "&Window");
    MenuHandle signOff = host_.CreateMenu();
    item(signOff, menu::kSignOff, "&Sign Off");
    item(signOff, menu::kSwitchName, "S&witch Screen Name");
    host_.AppendSubmenu(bar, signOff, "Sign &Off");
    MenuHandle help = host_.CreateMenu();
    item(help, menu::kHelpTopics, "&Help Topics");
    item(help, menu::kAbout, "&About America Online");
    host_.AppendSubmenu(bar, help, "&Help");
    host_.SetMenu(frame_, bar);

    Hwnd toolbarHost = host_.Create(Kind::Plain, "AOL Toolbar", "", frame_);
    Hwnd toolbar = host_.Create(Kind::Plain, "_AOL_Toolbar", "", toolbarHost);
    static const char* const icons[] = {
        "Read", "Write", "Mail Center", "Print", "My Files", "My AOL",
        "Favorites", "Internet", "Channels", "People", "Quotes", "Perks",
    };
    // These twelve are the icons ToolbarIcon counts, in this order. "Go" and "Keyword" are created
    // further down without being stored, so they have no number there.
    for (const char* caption : icons)
        toolbarIcons_.push_back(host_.Create(Kind::Icon, "_AOL_Icon", caption, toolbar));
    keywordCombo_ = host_.Create(Kind::ComboBox, "_AOL_Combobox", "", toolbar);
    keywordEdit_ = host_.ComboEdit(keywordCombo_);
    host_.Create(Kind::Icon, "_AOL_Icon", "Go", toolbar);
    host_.Create(Kind::Icon, "_AOL_Icon", "Keyword", toolbar);

    area_ = host_.Create(Kind::MdiArea, "MDIClient", "", frame_);
}

// The view and the entry box share the class RICHCNTL, so the order of creation is what sets them
// apart: the view comes first. With richTexts below 2 no entry box is made. The new state goes to
// the end of rooms_, where callers pick it up with back().
Hwnd Client::BuildRoom(const Ansi& name, int richTexts) {
    RoomState room;
    room.name = name;
    room.window = host_.Create(Kind::MdiChild, "AOL Child", name, area_);
    room.view = host_.Create(Kind::RichView, "RICHCNTL", "", room.window);
    if (richTexts >= 2) room.entry = host_.Create(Kind::RichEntry, "RICHCNTL", "", room.window);
    room.list = host_.Create(Kind::ListBox, "_AOL_Listbox", "", room.window);
    host_.Create(Kind::Icon, "_AOL_Icon", "Notify AOL", room.window);
    host_.Create(Kind::Icon, "_AOL_Icon", "People Directory", room.window);
    host_.Create(Kind::Icon, "_AOL_Icon", "Chat Preferences", room.window);
    host_.Create(Kind::Icon, "_AOL_Icon", "Send", room.window);
    room.label = host_.Create(Kind::Static, "_AOL_Static", "", room.window);
    rooms_.push_back(std::move(room));
    return rooms_.back().window;
}

// n counts from 1: ToolbarIcon(1) is "Read" and ToolbarIcon(12) is "Perks". Anything outside that
// range gives 0.
Hwnd Client::ToolbarIcon(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) > toolbarIcons_.size()) return 0;
    return toolbarIcons_[static_cast<std::size_t>(n - 1)];
}

std::vector<Hwnd> Client::Rooms() const {
    std::vector<Hwnd> out;
    for (const RoomState& r : rooms_) out.push_back(r.window);
    return out;
}

Hwnd Client::Room() const { return rooms_.empty() ? 0 : rooms_.front().window; }

// A room of 0 stands for the first room. Any other handle must match a room's window exactly, and
// an unknown one gives nullptr rather than the first room. The methods that take an optional room
// rely on this and turn nullptr into 0, false or an empty result.
Client::RoomState* Client::FindRoom(Hwnd room) {
    if (rooms_.empty()) return nullptr;
    if (room == 0) return &rooms_.front();
    for (RoomState& r : rooms_)
        if (r.window == room) return &r;
    return nullptr;
}

const Client::RoomState* Client::FindRoom(Hwnd room) const {
    // Dropping const is harmless here, because the other overload changes nothing itself; the
    // result becomes const again on return.
    return const_cast<Client*>(this)->FindRoom(room);
}

Hwnd Client::ConversationView(Hwnd room) const {
    const RoomState* r = FindRoom(room);
    return r ? r->view : 0;
}
Hwnd Client::EntryBox(Hwnd room) const {
    const RoomState* r = FindRoom(room);
    return r ? r->entry : 0;
}
Hwnd Client::RoomList(Hwnd room) const {
    const RoomState* r = FindRoom(room);
    return r ? r->list : 0;
}

// The newest one, since OpenMemberWindow appends to the end.
Hwnd Client::MemberWindow() const {
    return memberWindows_.empty() ? 0 : memberWindows_.back().window;
}

Hwnd Client::MemberCheckBox(Hwnd memberWindow) const {
    // With no member window open, wanted is 0 and the empty list yields 0.
    Hwnd wanted = memberWindow ? memberWindow : MemberWindow();
    for (const MemberWindowState& m : memberWindows_)
        if (m.window == wanted) return m.box;
    return 0;
}

// ---- Members and their records

void Client::AddMember(RoomState& room, const Ansi& name) {
    Member member;
    member.name = name;
    // The counter only goes up, so a name that leaves and joins again gets a new id and new
    // records.
    std::uint32_t id = nextMemberId_++;

    unsigned char record[kMemberRecordSize] = {};
    record[0] = 0x01;  // flags: present
    record[1] = 0x00;
    PutU32(record + 2, id);
    // A name longer than the field is cut in the record, while member.name and the list row keep
    // it whole. The record starts as zeros, so a shorter name is followed by zero bytes.
    std::memcpy(record + kMemberNameOffset, name.data(),
                std::min(name.size(), kMemberNameBytes));
    // Allocated before the entry is filled in, because the entry stores this address.
    member.record = host_.Alloc(kMemberRecordSize);
    host_.Write(member.record, record, sizeof record);

    unsigned char entry[kEntryRecordSize] = {};
    PutU32(entry, id);
    PutU32(entry + 4, 1);  // kind: chat member
    PutU32(entry + kEntryMemberOffset, member.record);
    member.entry = host_.Alloc(kEntryRecordSize);
    host_.Write(member.entry, entry, sizeof entry);

    // The row carries the address of the entry, not of the member record. A reader goes from the
    // row to the entry, from there through kEntryMemberOffset to the member record, and finds the
    // name at kMemberNameOffset.
    host_.ListAdd(room.list, name, member.entry);
    room.members.push_back(member);
}

void Client::FreeRecords(const Member& member) {
    // The records are cleared before they are given back, so a reader that
    // still holds the old address finds no name there.
    unsigned char zeros[kEntryRecordSize] = {};
    host_.Write(member.entry, zeros, kEntryRecordSize);
    host_.Write(member.record, zeros, kMemberRecordSize);
    host_.Free(member.entry, kEntryRecordSize);
    host_.Free(member.record, kMemberRecordSize);
}

// The index must be valid, as it is not checked here. It serves for both members and the list
// rows, which AddMember fills in step. The member is copied before the erase because its addresses
// are still needed, and the row goes before the records are freed so that no row points at freed
// memory.
void Client::RemoveMember(RoomState& room, std::size_t index) {
    Member member = room.members[index];
    room.members.erase(room.members.begin() + static_cast<std::ptrdiff_t>(index));
    host_.ListRemove(room.list, static_cast<int>(index));
    FreeRecords(member);
}

void Client::UpdateLabel(RoomState& room) {
    host_.SetText(room.label, "People Here: " + std::to_string(room.members.size()));
}

// Nothing checks for a name already present: joining twice gives two rows and raises the count by
// two.
bool Client::Join(const Ansi& name, Hwnd room) {
    RoomState* r = FindRoom(room);
    if (!r) return false;
    AddMember(*r, name);
    UpdateLabel(*r);
    return true;
}

bool Client::Leave(const Ansi& name, Hwnd room) {
    RoomState* r = FindRoom(room);
    if (!r) return false;
    // Compares names exactly, case included, and removes the first match alone, so a name present
    // twice needs two calls.
    for (std::size_t i = 0; i < r->members.size(); ++i) {
        if (r->members[i].name == name) {
            RemoveMember(*r, i);
            UpdateLabel(*r);
            return true;
        }
    }
    return false;
}

std::vector<Ansi> Client::Members(Hwnd room) const {
    std::vector<Ansi> out;
    if (const RoomState* r = FindRoom(room))
        for (const Member& m : r->members) out.push_back(m.name);
    return out;
}

// The address holds until that member leaves or the room is forgotten, when FreeRecords clears and
// frees it. A bad index or an unknown room gives 0.
std::uint32_t Client::EntryRecord(int index, Hwnd room) const {
    const RoomState* r = FindRoom(room);
    if (!r || index < 0 || static_cast<std::size_t>(index) >= r->members.size()) return 0;
    return r->members[static_cast<std::size_t>(index)].entry;
}

std::uint32_t Client::MemberRecord(int index, Hwnd room) const {
    const RoomState* r = FindRoom(room);
    if (!r || index < 0 || static_cast<std::size_t>(index) >= r->members.size()) return 0;
    return r->members[static_cast<std::size_t>(index)].record;
}

// ---- The conversation view

bool Client::Say(const Ansi& name, const Ansi& text, Hwnd room) {
    // The result tells whether the room was found, so a line from an ignored member still returns
    // true.
    RoomState* r = FindRoom(room);
    if (!r) return false;
    // Lines of ignored members are not shown.
    if (ignored_.count(name) == 0) AppendLine(*r, name, text);
    return true;
}

void Client::AppendLine(RoomState& room, const Ansi& name, const Ansi& text) {
    // Taken before the new line is stored. In the form with breaks between lines, it decides
    // whether a break must go in front of this line.
    const bool wasEmpty = room.history.empty() && room.lead.empty();
    room.history.push_back(name + ":\t" + text);
    // When old text was dropped, the control no longer matches the history, so the whole view is
    // written again, new line included. Otherwise appending the one line is enough.
    if (DropOldLines(room)) {
        ShowHistory(room);
        return;
    }
    const Ansi br = ViewLineBreak(viewForm_);
    if (ViewBreakAfterEveryLine(viewForm_)) host_.AppendText(room.view, room.history.back() + br);
    else host_.AppendText(room.view, (wasEmpty ? "" : br) + room.history.back());
}

// Applies the character limit first and the line limit second. True means the control's text is
// out of date and the caller must call ShowHistory. With a limit of 3 and 5 lines held, the first
// 2 are erased; the lead goes too, because it stood in front of them.
bool Client::DropOldLines(RoomState& room) {
    bool dropped = TrimView(room);
    if (room.history.size() <= historyLimit_) return dropped;
    room.history.erase(room.history.begin(),
                       room.history.begin() +
                           static_cast<std::ptrdiff_t>(room.history.size() - historyLimit_));
    room.lead.clear();
    return true;
}

Ansi Client::JoinedView(const RoomState& room) const {
    const Ansi br = ViewLineBreak(viewForm_);
    const bool after = ViewBreakAfterEveryLine(viewForm_);
    // The lead is what a cut inside a line left over, and it already ends with its break. That is
    // why no break is added in front of the first whole line.
    Ansi text = room.lead;
    for (std::size_t i = 0; i < room.history.size(); ++i) {
        if (i && !after) text += br;
        text += room.history[i];
        if (after) text += br;
    }
    return text;
}

// Once the text is longer than trimChars_, keeps about its last trimChars_ / 2 characters and
// rebuilds lead and history from them. Take lines of 7, 7 and 8 characters with one-character
// breaks between them, 24 in all, and a limit of 20: the cut is at 14 and the last line starts at
// 16. Cutting at lines moves the cut to 16. Cutting at any character keeps 14 and 15 as the lead,
// and the last line as history.
bool Client::TrimView(RoomState& room) {
    if (trimChars_ == 0 || room.history.empty()) return false;
    const Ansi br = ViewLineBreak(viewForm_);
    const bool after = ViewBreakAfterEveryLine(viewForm_);
    const Ansi text = JoinedView(room);
    if (text.size() <= trimChars_) return false;
    // Where the last line starts: it never drops.
    const std::size_t lastStart =
        text.size() - room.history.back().size() - (after ? br.size() : 0);
    // The smaller of the two positions keeps a last line longer than half the limit whole, even if
    // the text then stays above trimChars_.
    std::size_t cut = std::min(text.size() - trimChars_ / 2, lastStart);
    // A line starts at the text's start or right after a whole line break
    // (between the CR and the LF of a CR LF no line starts).
    const auto atLineStart = [&text, &br](std::size_t at) {
        return at == 0 || (at >= br.size() && text.compare(at - br.size(), br.size(), br) == 0);
    };
    if (!trimAnyCharacter_)
        while (!atLineStart(cut)) ++cut;  // the last line starts after a break
    // The text from the cut: a fragment up to the end of its line break
    // (when the cut is not at a line's start), then whole lines, each
    // followed by a break but the last one in the form between lines.
    std::size_t from = cut;
    room.lead.clear();
    if (!atLineStart(cut)) {
        // Searching for the break's last character also works when the cut falls inside a
        // two-character break: the lead is then just the rest of that break.
        from = text.find(br.back(), cut) + 1;
        room.lead = text.substr(cut, from - cut);
    }
    const std::size_t end = text.size() - (after ? br.size() : 0);
    room.history.clear();
    // The comparison includes end so that an empty last line is kept. In the form with a break
    // after every line, end lies before the final break, so that break does not produce an extra
    // empty line.
    while (from <= end) {
        std::size_t stop = text.find(br, from);
        if (stop == Ansi::npos || stop > end) stop = end;
        room.history.push_back(text.substr(from, stop - from));
        from = stop + br.size();
    }
    return true;
}

void Client::ShowHistory(RoomState& room) { host_.SetText(room.view, JoinedView(room)); }

void Client::SetViewHistoryLimit(std::size_t lines) {
    // At least one line is kept, because AppendLine reads history.back() after trimming.
    historyLimit_ = lines == 0 ? 1 : lines;
    for (RoomState& r : rooms_)
        if (DropOldLines(r)) ShowHistory(r);
}

void Client::SetViewTrim(std::size_t chars, bool anyCharacter) {
    trimChars_ = chars;
    trimAnyCharacter_ = anyCharacter;
    for (RoomState& r : rooms_)
        if (DropOldLines(r)) ShowHistory(r);
}

void Client::SetViewForm(ViewForm form) {
    // Read before viewForm_ changes, since the leads still end with the old break. The new form
    // must be in place before DropOldLines and ShowHistory, which lay the text out by it.
    const Ansi oldBreak = ViewLineBreak(viewForm_);
    viewForm_ = form;
    for (RoomState& r : rooms_) {
        // The lead's tail keeps its characters; its break is the new one. A
        // lead of only part of a break holds no character of a line.
        Ansi tail = r.lead;
        if (tail.size() >= oldBreak.size() &&
            tail.compare(tail.size() - oldBreak.size(), oldBreak.size(), oldBreak) == 0)
            tail.resize(tail.size() - oldBreak.size());
        else
            tail.clear();
        r.lead = tail.empty() ? Ansi() : tail + ViewLineBreak(form);
        DropOldLines(r);
        ShowHistory(r);
    }
}

void Client::Hang(double seconds) {
    // Written this way round, the test turns away NaN as well as zero and negative times.
    if (!(seconds > 0)) return;
    // Rounded to the nearest millisecond: 0.25 gives "250".
    const std::string ms = std::to_string(static_cast<long long>(seconds * 1000.0 + 0.5));
    std::weak_ptr<bool> alive = alive_;
    host_.Hang(seconds, [this, alive, ms] {
        auto a = alive.lock();
        if (a && *a) EmitLine("hang " + ms);
    });
}

void Client::SetMessageDelay(double seconds) { host_.SetAnswerDelay(seconds); }

// Reads the control's own text, not the stored history.
Ansi Client::ViewText(Hwnd room) const {
    const RoomState* r = FindRoom(room);
    return r ? host_.GetText(r->view) : Ansi();
}

// ---- Rooms

Hwnd Client::OpenRoom(const Ansi& name, const std::vector<Ansi>& others) {
    // Entering a room leaves the one the member was in.
    while (!rooms_.empty()) CloseRoom();
    BuildRoom(name, 2);
    // BuildRoom appends; the new room is the only one now.
    RoomState& room = rooms_.back();
    AddMember(room, screenName_);
    for (const Ansi& other : others) AddMember(room, other);
    UpdateLabel(room);
    host_.BringToFront(room.window);
    Emit("room", name);
    return room.window;
}

bool Client::CloseRoom() {
    if (rooms_.empty()) return false;
    // Copied first, because Forget erases the state it comes from. Forget also runs before
    // Destroy, so the records are freed and no state here names the window while it is being
    // destroyed.
    Hwnd window = rooms_.front().window;
    Forget(window);
    host_.Destroy(window);
    return true;
}

void Client::CloseWelcome() {
    if (!welcome_) return;
    // A copy is needed because Forget sets welcome_ to 0.
    Hwnd window = welcome_;
    Forget(window);
    host_.Destroy(window);
}

// Drops what is kept about a window without destroying it; the caller or the window's own closing
// does that. The list rows are left alone, since they go with the room's window. An unknown handle
// changes nothing.
void Client::Forget(Hwnd window) {
    if (window == welcome_) welcome_ = 0;
    for (std::size_t i = 0; i < rooms_.size(); ++i) {
        if (rooms_[i].window != window) continue;
        for (const Member& m : rooms_[i].members) FreeRecords(m);
        rooms_.erase(rooms_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    memberWindows_.erase(
        std::remove_if(memberWindows_.begin(), memberWindows_.end(),
                       [window](const MemberWindowState& m) { return m.window == window; }),
        memberWindows_.end());
}

void Client::ShowBox(const Ansi& text) {
    // Stored and reported before the host is asked to show the box, so the record does not wait
    // for the box to be answered.
    boxes_.push_back(text);
    Emit("box", text);
    host_.ShowMessageBox(text);
}

void Client::EnterRoom(const Ansi& name) {
    Ansi key = RoomKey(name);
    // Names are compared by RoomKey, and the first matching entry supplies the message. A closed
    // room returns before OpenRoom, so the user stays in the present room.
    for (const ClosedRoom& closed : closed_) {
        if (RoomKey(closed.name) == key) {
            ShowBox(closed.message);
            return;
        }
    }
    OpenRoom(name, linkMembers_);
}

// ---- Input

void Client::OnEntryEnter(RoomState& room) {
    // The text is taken before the box is cleared. It is then shown under the user's own name
    // without asking the ignore list, and an empty box is recorded like any other line.
    Ansi text = host_.GetText(room.entry);
    lines_.push_back(text);
    Emit("said", text);
    host_.SetText(room.entry, "");
    AppendLine(room, screenName_, text);
}

void Client::OnKeywordEnter() {
    // A real edit leaves the caret at the start after WM_SETTEXT, so a
    // following space lands in front of the text: take the text trimmed.
    Ansi keyword = Trim(host_.GetText(keywordEdit_));
    host_.SetText(keywordEdit_, "");
    keywords_.push_back(keyword);
    Emit("keyword", keyword);
    // The instant message part has the first say, then the room links, then the features in order.
    // The keyword is stored and reported before any of them, so unknown ones are recorded too.
    if (im_->OnKeyword(keyword)) return;
    for (const char* prefix : kRoomLinkPrefixes) {
        if (!StartsWithNoCase(keyword, prefix)) continue;
        Ansi name = keyword.substr(std::strlen(prefix));
        if (name.empty()) return;
        if (openDelay_ > 0) {
            std::weak_ptr<bool> alive = alive_;
            // The name is captured by value, because this function has returned by the time the
            // callback runs.
            host_.Later(openDelay_, [this, alive, name] {
                if (auto a = alive.lock(); a && *a) EnterRoom(name);
            });
        } else {
            EnterRoom(name);
        }
        return;
    }
    // Any other keyword: a part may know it.
    for (Feature* feature : features_)
        if (feature->OnKeyword(keyword)) return;
}

// Stops at the first feature that accepts the verb; false means none did.
bool Client::Control(const std::string& verb, const std::string& rest) {
    for (Feature* feature : features_)
        if (feature->Control(verb, rest)) return true;
    return false;
}

// Takes the first word off rest and leaves the remainder there. A quoted word may hold spaces:
// from "\"a b\" c" it returns "a b" and leaves "c". A missing closing quote takes everything to
// the end. A single space is removed after a word, so two spaces in a row make the next call
// return an empty word.
std::string TakeControlWord(std::string& rest) {
    std::string word;
    if (!rest.empty() && rest[0] == '"') {
        std::size_t close = rest.find('"', 1);
        if (close == std::string::npos) {
            word = rest.substr(1);
            rest.clear();
        } else {
            word = rest.substr(1, close - 1);
            rest = rest.substr(close + 1);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        }
        return word;
    }
    std::size_t space = rest.find(' ');
    if (space == std::string::npos) {
        word = rest;
        rest.clear();
    } else {
        word = rest.substr(0, space);
        rest = rest.substr(space + 1);
    }
    return word;
}

Ansi ControlText(const std::string& utf8) { return ToAnsi(FromUtf8(utf8)); }

void Client::OpenMemberWindow(RoomState& room) {
    int selected = host_.ListSelection(room.list);
    // The row number is used directly as an index into members, which relies on both changing in
    // step. No selection comes as a negative number and opens nothing.
    if (selected < 0 || static_cast<std::size_t>(selected) >= room.members.size()) return;
    Ansi name = room.members[static_cast<std::size_t>(selected)].name;

    MemberWindowState state;
    state.name = name;
    state.window = host_.Create(Kind::MdiChild, "AOL Child", name, area_);
    state.box = host_.Create(Kind::CheckBox, "_AOL_Checkbox", "Ignore Member", state.window);
    memberWindows_.push_back(state);
    // The box starts from the ignore list, so a window opened again for an ignored member is
    // ticked at once.
    host_.SetChecked(state.box, ignored_.count(name) != 0);
    host_.Create(Kind::Static, "_AOL_Static", name, state.window);
    host_.Create(Kind::Glyph, "_AOL_Glyph", "", state.window);
    host_.Create(Kind::Icon, "_AOL_Icon", "Send Message", state.window);
    host_.Create(Kind::Icon, "_AOL_Icon", "Get Info", state.window);
    host_.BringToFront(state.window);
    Emit("member-window", name);
}

void Client::SetIgnored(const Ansi& name, bool ignored) {
    bool was = ignored_.count(name) != 0;
    // Asking for the state already held reports nothing, so an ignore event marks a real change
    // whether a click, the space key or BM_SETCHECK caused it.
    if (was == ignored) return;
    if (ignored) ignored_.insert(name);
    else ignored_.erase(name);
    if (sink_) sink_("ignore " + HexBytes(name) + (ignored ? " on" : " off"));
}

void Client::Emit(const std::string& event, const Ansi& bytes) {
    // The hex form keeps spaces and line breaks in the bytes from splitting the line: "said" with
    // "Hi" is sent as "said 4869".
    if (sink_) sink_(event + " " + HexBytes(bytes));
}

// A value means the message was dealt with and is its answer; nullopt leaves it to the window's
// own behaviour. A part that handles a message hides it from everything after it, the switch below
// included.
std::optional<std::intptr_t> Client::Handle(Hwnd window, std::uint32_t message,
                                            std::uintptr_t wParam, std::intptr_t lParam) {
    if (window == 0) return std::nullopt;
    if (auto handled = im_->Handle(window, message, wParam, lParam)) return handled;
    if (mail_) {
        if (auto handled = mail_->Handle(window, message, wParam, lParam)) return handled;
    }
    for (Feature* feature : features_) {
        if (std::optional<std::intptr_t> handled = feature->Handle(window, message, wParam, lParam))
            return handled;
    }
    switch (message) {
    case msg::WM_CHAR:
        if (wParam != msg::VK_RETURN) break;
        for (RoomState& room : rooms_) {
            if (room.entry == window) {
                OnEntryEnter(room);
                return 0;
            }
        }
        if (window == keywordEdit_) {
            OnKeywordEnter();
            return 0;
        }
        break;
    case msg::WM_LBUTTONDBLCLK:
        for (RoomState& room : rooms_) {
            if (room.list == window) {
                OpenMemberWindow(room);
                return 0;
            }
        }
        break;
    case msg::WM_KEYDOWN:
    case msg::WM_KEYUP:
    case msg::WM_LBUTTONDOWN:
    case msg::WM_LBUTTONUP:
        // The ignore box ticks on a click or a press of the space key.
        if ((message == msg::WM_KEYDOWN || message == msg::WM_KEYUP) &&
            wParam != msg::VK_SPACE)
            break;
        for (MemberWindowState& m : memberWindows_) {
            if (m.box != window) continue;
            if (message == msg::WM_LBUTTONDOWN || message == msg::WM_KEYDOWN) {
                // The press is only remembered; the tick changes on release. A release without an
                // earlier press on the same box changes nothing but is still answered.
                m.pressed = true;
            } else if (m.pressed) {
                m.pressed = false;
                bool now = !host_.Checked(m.box);
                // Copied before the host is called, so SetIgnored does not depend on m still being
                // in place afterwards.
                Ansi name = m.name;
                host_.SetChecked(m.box, now);
                SetIgnored(name, now);
            }
            return 0;
        }
        break;
    case msg::BM_SETCHECK:
        for (MemberWindowState& m : memberWindows_) {
            if (m.box == window) {
                SetIgnored(m.name, wParam != 0);
                break;
            }
        }
        break;  // the box itself keeps the state
    case msg::WM_CLOSE:
        // The welcome window, a room or a member window is forgotten (other
        // windows are not kept); the window's own behaviour then closes it.
        Forget(window);
        break;
    case msg::WM_COMMAND:
        if (window == frame_) {
            // The command id is in the low 16 bits of wParam; the upper half is masked off before
            // the id is looked up in menuIds_.
            std::int32_t id = static_cast<std::int32_t>(wParam & 0xFFFF);
            if (menuIds_.count(id)) {
                menus_.push_back(id);
                if (sink_) sink_("menu " + std::to_string(id));
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

}  // namespace aol::simclient
