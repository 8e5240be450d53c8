/*
 * Plays the instant message side of the simulated client: windows for writing to a member,
 * conversation windows, and the switches that decide whose messages get in. A link in the keyword
 * box opens a send window through OnKeyword, which relies on Handle having seen that box's text
 * being set beforehand. Handle then turns icon clicks and Enter into OnSend, OnReply or
 * OnAvailability. Message boxes and closings that follow go through Answer, so they run later and
 * look their send window up again. Messages from other members enter through Receive. Windows are
 * kept newest first, and events leave as lines through the client.
 */
#include "simclient/im.h"

#include <algorithm>
#include <cstring>

#include "platform/messages.h"
#include "simclient/client.h"
#include "simclient/fixtures.h"

namespace aol::simclient {

const char* const kImLink = "aol://9293:";

namespace {

const char* const kSendCaption = "Send Instant Message";
const char* const kPhrase = "Instant Message: ";
// A conversation window's caption begins with a marker: "> " while the
// newest message is the other member's, " " once the member has answered.
const char* const kWaitingMarker = "> ";
// The phrase starts at a different offset in each state: "> Instant Message: Bob" while waiting, "
// Instant Message: Bob" once answered. The leading space is part of the caption, so a search by
// exact caption must include it.
const char* const kAnsweredMarker = " ";

// Handle numbers icons as index + 1, so 9 is names[8], "Send", in both tables below.
constexpr int kSendIcon = 9;          // counted from 1
// Number 10 is "Available?" in a send window but "Get Info" in a conversation, which is why Handle
// acts on it for send windows only.
constexpr int kAvailabilityIcon = 10;

// The position gives an icon its meaning: moving an entry also means changing the numbers above.
const char* const kSendIconNames[kImIcons] = {
    "Bold", "Italic", "Underline", "Text Color", "Background Color",
    "Smaller Text", "Larger Text", "Link", "Send", "Available?",
};
const char* const kConversationIconNames[kImIcons] = {
    "Bold", "Italic", "Underline", "Text Color", "Background Color",
    "Smaller Text", "Larger Text", "Link", "Send", "Get Info",
};

// Folds ASCII a-z only, by subtracting 32; other bytes, accented letters included, must match
// exactly. A text shorter than the prefix never matches.
bool StartsWithNoCase(const Ansi& text, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char a = text[i], b = prefix[i];
        if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
        if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
        if (a != b) return false;
    }
    return true;
}

// Strips spaces only, not tabs or line breaks. For "  Bob " begin is 2 and the last non-space is
// 4, so 4 - 2 + 1 = 3 bytes are kept. Blank text returns early, so the second search always finds
// something.
Ansi TrimSpaces(const Ansi& text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == Ansi::npos) return Ansi();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Screen names are told apart without spaces and case, as room names are.
Ansi NameKey(const Ansi& name) { return RoomKey(name); }

}  // namespace

// Deferred actions capture this and may still be queued when the object goes; they hold a weak
// reference to alive_ and check it before running.
ImWindows::ImWindows(Host& host, Client& client)
    : host_(host), client_(client), alive_(std::make_shared<bool>(true)) {}

ImWindows::~ImWindows() { *alive_ = false; }

// ---- Members and reception

void ImWindows::SignOn(const Ansi& name) {
    // A name of spaces only has an empty key and signs nobody on.
    if (!NameKey(name).empty()) online_.insert(NameKey(name));
}

bool ImWindows::SignOff(const Ansi& name) {
    const Ansi key = NameKey(name);
    // Must be worked out before the changes below, because SignedOn reads both online_ and the
    // room lists and would afterwards say no. The client's own name gives false.
    bool was = SignedOn(name) && key != NameKey(client_.ScreenName());
    online_.erase(key);
    // Being listed in a room counts as signed on, so erasing the key alone would not sign the
    // member off.
    for (Hwnd room : client_.Rooms())
        for (const Ansi& member : client_.Members(room))
            if (NameKey(member) == key) client_.Leave(member, room);
    return was;
}

// Nobody has to be signed on explicitly: the client's own name, a name in online_ and a member of
// an open room all count. A blank name never does.
bool ImWindows::SignedOn(const Ansi& name) const {
    const Ansi key = NameKey(name);
    if (key.empty()) return false;
    if (key == NameKey(client_.ScreenName()) || online_.count(key)) return true;
    for (Hwnd room : client_.Rooms())
        for (const Ansi& member : client_.Members(room))
            if (NameKey(member) == key) return true;
    return false;
}

// A member's own switch wins over the general one. After "$IM_OFF" and then "$IM_ON, Bob", Bob's
// messages come in and Ann's are blocked.
bool ImWindows::Receives(const Ansi& from) const {
    auto it = receiveFrom_.find(NameKey(from));
    return it != receiveFrom_.end() ? it->second : !allOff_;
}

// Returns whether the recipient was a command, not whether anything changed: "$IM_OFF," names
// nobody and switches nothing, yet gives true, so OnSend does not treat it as a member.
bool ImWindows::Switch(const Ansi& recipient) {
    // "$IM_ON" / "$IM_OFF" alone switch everyone; followed by a comma, the
    // name after it (spaces trimmed) is the one member switched.
    bool on;
    // Length of the command matched. "$im_off, Bob" gives 7, leaving the tail ", Bob" and then the
    // name "Bob".
    std::size_t rest;
    if (StartsWithNoCase(recipient, "$IM_ON")) {
        on = true;
        rest = 6;
    } else if (StartsWithNoCase(recipient, "$IM_OFF")) {
        on = false;
        rest = 7;
    } else {
        return false;
    }
    const Ansi tail = TrimSpaces(recipient.substr(rest));
    const std::string event = on ? "ims-on" : "ims-off";
    if (tail.empty()) {
        allOff_ = !on;
        // Switching everyone also drops the switches set for single members; otherwise earlier
        // exceptions would outlive the new general setting.
        receiveFrom_.clear();
        client_.EmitLine(event);
        return true;
    }
    if (tail[0] != ',') return false;  // "$IM_OFFICE" is a member
    const Ansi name = TrimSpaces(tail.substr(1));
    // A command naming nobody switches nothing.
    if (!NameKey(name).empty()) {
        receiveFrom_[NameKey(name)] = on;
        Emit(event, name);
    }
    return true;
}

// False means blocked: the message is recorded and reported, but no window opens and the sender is
// not signed on.
bool ImWindows::Receive(const Ansi& from, const Ansi& text) {
    if (!Receives(from)) {
        blocked_.push_back({from, text});
        Emit("im-blocked", from, &text);
        return false;
    }
    // Someone who writes must be online. Without this, OnReply could refuse the answer to a sender
    // who is in no room.
    SignOn(from);
    // Only a new conversation is brought to the front; an existing one keeps its place and gets
    // new text and the waiting caption.
    ConversationState* c = FindConversation(from);
    if (c == nullptr) c = &OpenConversation(from);
    c->lines.push_back(from + ":\t " + text);
    c->waiting = true;
    ShowConversation(*c);
    Emit("im-received", from, &text);
    return true;
}

// ---- Windows

void ImWindows::AddIcons(Hwnd window, std::vector<Hwnd>& icons, const char* const* names,
                         int upTo) {
    // Starts at the number of icons already there, so a later call adds just the missing ones:
    // with 3 present it goes on at names[3], "Text Color". This keeps the numbering right when a
    // window is filled in two steps.
    for (int i = static_cast<int>(icons.size()); i < upTo && i < kImIcons; ++i)
        icons.push_back(host_.Create(Kind::Icon, "_AOL_Icon", names[i], window));
}

void ImWindows::OpenSendWindow(const Ansi& recipient) {
    SendState s;
    // Kept exactly as the link gave it, spaces included; OnSend and OnAvailability take the
    // recipient from here.
    s.recipient = recipient;
    s.window = host_.Create(Kind::MdiChild, "AOL Child", kSendCaption, client_.ClientArea());
    if (s.window == 0) return;
    // A host lists children in order of creation, so the label or "To:" field comes before the
    // message field and the icons.
    if (recipientShown_ == RecipientShown::Label) {
        host_.Create(Kind::Static, "_AOL_Static", "To: " + recipient, s.window);
    } else if (recipientShown_ == RecipientShown::Field) {
        host_.Create(Kind::Static, "_AOL_Static", "To:", s.window);
        host_.Create(Kind::RichEntry, "_AOL_Edit", recipient, s.window);
    }
    s.field = host_.Create(Kind::RichEntry, "RICHCNTL", "", s.window);
    AddIcons(s.window, s.icons, kSendIconNames, incomplete_ ? kIncompleteImIcons : kImIcons);
    // Front insertion makes the newest window the one SendWindow returns. It also moves the other
    // records, so pointers into sends_ do not survive it.
    sends_.insert(sends_.begin(), s);
    host_.BringToFront(s.window);
    addressed_.push_back(recipient);
    Emit("im-window", recipient);
}

// The returned reference points into conversations_ and holds only until the next insertion or
// Forget.
ImWindows::ConversationState& ImWindows::OpenConversation(const Ansi& member) {
    ConversationState c;
    c.member = member;
    c.window = host_.Create(Kind::MdiChild, "AOL Child", kWaitingMarker + Ansi(kPhrase) + member,
                            client_.ClientArea());
    // View and entry box share the class "RICHCNTL", so their order tells them apart: the view is
    // created first.
    c.view = host_.Create(Kind::RichView, "RICHCNTL", "", c.window);
    c.entry = host_.Create(Kind::RichEntry, "RICHCNTL", "", c.window);
    AddIcons(c.window, c.icons, kConversationIconNames,
             incomplete_ ? kIncompleteImIcons : kImIcons);
    conversations_.insert(conversations_.begin(), c);
    host_.BringToFront(conversations_.front().window);
    return conversations_.front();
}

// Rebuilds the whole view from the stored lines, so change c.lines or c.waiting first and then
// call this. Lines are parted by CR LF and one space ends the text: "Bob:\t hi" and "JoeSmith:\t
// hey" become "Bob:\t hi\r\nJoeSmith:\t hey ".
void ImWindows::ShowConversation(ConversationState& c) {
    Ansi text;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        if (i) text += "\r\n";
        text += c.lines[i];
    }
    if (!c.lines.empty()) text += " ";
    host_.SetText(c.view, text);
    host_.SetText(c.window, (c.waiting ? kWaitingMarker : kAnsweredMarker) + Ansi(kPhrase) + c.member);
}

void ImWindows::CompleteWindows() {
    for (SendState& s : sends_) AddIcons(s.window, s.icons, kSendIconNames, kImIcons);
    for (ConversationState& c : conversations_)
        AddIcons(c.window, c.icons, kConversationIconNames, kImIcons);
}

void ImWindows::SetAvailabilityAnswer(const Ansi& member, const Ansi& text) {
    // AvailabilityText looks here first, so a text set for a member replaces the worked-out answer
    // even when that member is signed off.
    answers_[NameKey(member)] = text;
}

std::vector<Hwnd> ImWindows::SendWindows() const {
    std::vector<Hwnd> out;
    for (const SendState& s : sends_) out.push_back(s.window);
    return out;
}

Hwnd ImWindows::SendWindow() const { return sends_.empty() ? 0 : sends_.front().window; }

Hwnd ImWindows::MessageField(Hwnd sendWindow) const {
    // Window 0 stands for the front send window. With none open it stays 0, which FindSend never
    // matches, and the result is 0.
    const SendState* s = FindSend(sendWindow ? sendWindow : SendWindow());
    return s ? s->field : 0;
}

Ansi ImWindows::Recipient(Hwnd sendWindow) const {
    const SendState* s = FindSend(sendWindow ? sendWindow : SendWindow());
    return s ? s->recipient : Ansi();
}

Hwnd ImWindows::Conversation(const Ansi& member) const {
    const ConversationState* c = FindConversation(member);
    return c ? c->window : 0;
}

Hwnd ImWindows::ConversationView(const Ansi& member) const {
    const ConversationState* c = FindConversation(member);
    return c ? c->view : 0;
}

Hwnd ImWindows::ConversationEntry(const Ansi& member) const {
    const ConversationState* c = FindConversation(member);
    return c ? c->entry : 0;
}

Ansi ImWindows::ConversationText(const Ansi& member) const {
    const ConversationState* c = FindConversation(member);
    return c ? host_.GetText(c->view) : Ansi();
}

ImWindows::SendState* ImWindows::FindSend(Hwnd window) {
    for (SendState& s : sends_)
        if (s.window == window && window != 0) return &s;
    return nullptr;
}

const ImWindows::SendState* ImWindows::FindSend(Hwnd window) const {
    return const_cast<ImWindows*>(this)->FindSend(window);
}

ImWindows::ConversationState* ImWindows::FindConversation(const Ansi& member) {
    // Compared by key, so "Zoe Q" and "zoeq" share one conversation.
    const Ansi key = NameKey(member);
    for (ConversationState& c : conversations_)
        if (NameKey(c.member) == key) return &c;
    return nullptr;
}

const ImWindows::ConversationState* ImWindows::FindConversation(const Ansi& member) const {
    return const_cast<ImWindows*>(this)->FindConversation(member);
}

void ImWindows::Forget(Hwnd window) {
    // Drops the records only; destroying the window is left to Close or to the window's own
    // handling of WM_CLOSE. References to the erased records are invalid afterwards.
    sends_.erase(std::remove_if(sends_.begin(), sends_.end(),
                                [window](const SendState& s) { return s.window == window; }),
                 sends_.end());
    conversations_.erase(
        std::remove_if(conversations_.begin(), conversations_.end(),
                       [window](const ConversationState& c) { return c.window == window; }),
        conversations_.end());
}

void ImWindows::Close(Hwnd window) {
    if (FindSend(window) == nullptr) return;  // closed meanwhile
    // Forgetting comes first, so messages that arrive during the destruction no longer find a
    // record.
    Forget(window);
    host_.Destroy(window);
}

// ---- The client's answers

void ImWindows::Answer(std::function<void()> action) {
    // From the client's own loop, never inside the message that asked:
    // whoever clicked is answered first, as the real client does.
    std::weak_ptr<bool> alive = alive_;
    host_.Later(answerDelay_, [alive, action] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

// The order of the tests matters: a set answer, then a blank name, then signed off, then the
// client's own name with everyone switched off. Only the own name can give "cannot currently
// receive", since the switches concern messages to this client.
Ansi ImWindows::AvailabilityText(const Ansi& member) const {
    auto it = answers_.find(NameKey(member));
    if (it != answers_.end()) return it->second;
    if (NameKey(member).empty()) return "Please type the screen name of a member.";
    if (!SignedOn(member)) return member + " is not currently signed on.";
    if (NameKey(member) == NameKey(client_.ScreenName()) && allOff_)
        return member + " cannot currently receive Instant Messages.";
    return member + " is online and able to receive Instant Messages.";
}

void ImWindows::OnSend(SendState& s) {
    // Copied because the record may be moved or erased before the deferred answer runs; the window
    // handle is enough to find it again.
    const Hwnd window = s.window;
    const Ansi recipient = s.recipient;
    const Ansi text = host_.GetText(s.field);
    // The command addressees are acted on, not delivered to; a message to a
    // member signed on goes out. Either way the window closes.
    sent_.push_back({recipient, text});
    // Switching takes effect at once, even though the window closes only after the answer delay.
    const bool command = Switch(recipient);
    if (command || SignedOn(recipient)) {
        if (!command) Emit("im-sent", recipient, &text);
        Answer([this, window] { Close(window); });
        return;
    }
    const Ansi refusal = NameKey(recipient).empty()
                             ? Ansi("Please type the screen name of a member.")
                             : recipient + " is not currently signed on.";
    // After a refusal the send window stays open with its text. If it was closed during the delay,
    // no box appears.
    Answer([this, window, refusal] {
        if (FindSend(window) != nullptr) client_.ShowBox(refusal);
    });
}

void ImWindows::OnAvailability(SendState& s) {
    const Hwnd window = s.window;
    // Worked out at the click, so a sign-off during the delay does not change the answer.
    const Ansi text = AvailabilityText(s.recipient);
    Answer([this, window, text] {
        if (FindSend(window) != nullptr) client_.ShowBox(text);
    });
}

void ImWindows::OnReply(ConversationState& c) {
    const Ansi text = host_.GetText(c.entry);
    // An empty entry is ignored without a box or an event.
    if (text.empty()) return;
    // On refusal the typed text stays in the entry box and nothing is added to replies_, whereas
    // OnSend records refused messages in sent_ too.
    if (!SignedOn(c.member)) {
        const Ansi refusal = c.member + " is not currently signed on.";
        Answer([this, refusal] { client_.ShowBox(refusal); });
        return;
    }
    host_.SetText(c.entry, "");
    c.lines.push_back(client_.ScreenName() + ":\t " + text);
    c.waiting = false;
    ShowConversation(c);
    replies_.push_back({c.member, text});
    Emit("im-reply", c.member, &text);
}

// ---- Input

bool ImWindows::OnKeyword(const Ansi& keyword) {
    const Ansi set = linkSet_;
    // Used up by each keyword, link or not, so a text set earlier cannot lend its spaces to a
    // later one.
    linkSet_.clear();
    if (!StartsWithNoCase(keyword, kImLink)) return false;
    const std::size_t n = std::strlen(kImLink);
    Ansi recipient = keyword.substr(n);
    // The box's text is trimmed of the space typed after the link; a name
    // that itself ends in spaces keeps them when the link was set whole.
    if (TrimSpaces(set) == keyword && StartsWithNoCase(set, kImLink)) recipient = set.substr(n);
    if (windowDelay_ > 0) {
        std::weak_ptr<bool> alive = alive_;
        host_.Later(windowDelay_, [this, alive, recipient] {
            if (auto a = alive.lock(); a && *a) OpenSendWindow(recipient);
        });
    } else {
        OpenSendWindow(recipient);
    }
    return true;
}

// Returning nullopt leaves the message to the window's own behaviour; 0 means it was dealt with
// here.
std::optional<std::intptr_t> ImWindows::Handle(Hwnd window, std::uint32_t message,
                                               std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case msg::WM_SETTEXT:
        if (window == client_.KeywordBox()) {
            // The client empties the box itself on Enter (a message of its
            // own where the host has real windows) before the link is read.
            const char* text = reinterpret_cast<const char*>(lParam);
            if (text && *text) linkSet_ = text;
        }
        return std::nullopt;
    case msg::WM_LBUTTONDOWN:
    case msg::WM_LBUTTONUP: {
        SendState* send = nullptr;
        ConversationState* conversation = nullptr;
        int number = 0;
        for (SendState& s : sends_)
            for (std::size_t i = 0; i < s.icons.size(); ++i)
                if (s.icons[i] == window) send = &s, number = static_cast<int>(i) + 1;
        for (ConversationState& c : conversations_)
            for (std::size_t i = 0; i < c.icons.size(); ++i)
                if (c.icons[i] == window) conversation = &c, number = static_cast<int>(i) + 1;
        const bool acts = (send && (number == kSendIcon || number == kAvailabilityIcon)) ||
                          (conversation && number == kSendIcon);
        // The remaining icons do nothing of their own here, so their clicks pass through.
        if (!acts) return std::nullopt;
        if (message == msg::WM_LBUTTONDOWN) {
            // A click takes a press and a release on the same icon. The press is only remembered;
            // the release acts.
            pressed_ = window;
            return 0;
        }
        if (pressed_ != window) return 0;
        // Cleared before acting, so a second release without a new press does nothing.
        pressed_ = 0;
        if (conversation) OnReply(*conversation);
        else if (number == kSendIcon) OnSend(*send);
        else OnAvailability(*send);
        return 0;
    }
    case msg::WM_CHAR:
        // Enter in a field sends, as the send icon does.
        if (wParam != msg::VK_RETURN) return std::nullopt;
        for (SendState& s : sends_)
            if (s.field == window) {
                // Sending defers the closing through Answer, so sends_ is not changed while this
                // loop holds a reference into it.
                OnSend(s);
                return 0;
            }
        for (ConversationState& c : conversations_)
            if (c.entry == window) {
                OnReply(c);
                return 0;
            }
        return std::nullopt;
    case msg::WM_CLOSE:
        // An answer still pending for a send window finds no record after this and shows nothing.
        Forget(window);
        return std::nullopt;  // the window's own behaviour closes it
    default:
        return std::nullopt;
    }
}

void ImWindows::Emit(const std::string& event, const Ansi& first, const Ansi* second) {
    std::string line = event + " " + HexBytes(first);
    // A null second leaves it out altogether, while an empty text still adds its separator.
    if (second) line += " " + HexBytes(*second);
    client_.EmitLine(line);
}

}  // namespace aol::simclient
