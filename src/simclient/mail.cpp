/*
 * Simulates the client's mail: the mailbox and saved-mail lists, opened mails, compose windows,
 * the error window and the questions about deleting and closing. The lists_ arrays are the model,
 * and an open list box mirrors one of them row by row, so both are changed together. Handle
 * receives window messages and passes them to Click, OpenSelected or OnClose; a send click is
 * carried out later by Deliver, which works on a copy of the mail. Windows are remembered by
 * handle and dropped by Forget, which has to come before Destroy. The free functions supply
 * fixtures and carry out text commands on the same object.
 */
#include "simclient/mail.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/codepage.h"
#include "platform/messages.h"
#include "simclient/client.h"

namespace aol::simclient {

// Yes keeps the compose window open, no discards it; see OnClose.
const char* const MailPart::kUnsentQuestion =
    "You have not sent this mail. Do you want to keep it?";

namespace {

constexpr const char* kMailListClass = "_AOL_Tree";
constexpr const char* kSavedMailCaption = "Incoming/Saved Mail";
constexpr const char* kRemovalQuestion = "Are you sure you want to delete this mail?";

// A page's index here is also its index in lists_ and its MailList value, so the order of all
// three has to agree.
const char* const kPageCaptions[3] = {"New Mail", "Old Mail", "Sent Mail"};
const char* const kMailboxIcons[] = {"Read",   "Write",       "Reply",  "Forward",
                                     "Status", "Keep As New", "Delete", "Help"};
const char* const kSavedIcons[] = {"Read", "Status", "Keep As New", "Delete", "Help"};
const char* const kOpenMailIcons[] = {"Reply",       "Reply All",   "Print",   "Save",
                                      "Keep As New", "Add Address", "Forward", "Help"};
const char* const kComposeIcons[] = {"Attachments", "Address Book", "Spell Check", "Signature",
                                     "Text Color",  "Background",   "Bold",        "Italic",
                                     "Underline",   "Align Left",   "Center",      "Align Right",
                                     "Send Later",  "Insert Picture"};

// Positions counted from 1 and compared with i + 1 when the icons are made: 7 is "Delete" in
// kMailboxIcons, 4 is "Delete" in kSavedIcons and 7 is "Forward" in kOpenMailIcons. Reordering a
// table means changing its number.
constexpr int kMailboxRemovalIcon = 7;
constexpr int kSavedRemovalIcon = 4;
constexpr int kForwardIcon = 7;
constexpr int kWriteSendIcon = 14;
constexpr int kForwardSendIcon = 12;
constexpr int kWriteIcon = 2;  // of the toolbar

// The fixture's shape sets how many icons a window has, which may be more than the table names.
// Index 8 of a table of eight gives "Icon 9".
template <std::size_t N>
Ansi IconCaption(const char* const (&names)[N], int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < N) return names[index];
    return "Icon " + std::to_string(index + 1);
}

// The entry's fields split by tabs: the first before the first tab, the
// second up to the next tab, the third all the rest.
Ansi FieldOf(const Ansi& entry, int field) {
    // For "03/14/99\tBob\tLunch on Friday?" the tabs are at 8 and 12, so field 2 is the 3
    // characters from 9 and field 3 starts at 13. Further tabs stay in the third field. With fewer
    // than two tabs the second field is empty and the third is the whole entry.
    const std::size_t first = entry.find('\t');
    const std::size_t second = first == Ansi::npos ? Ansi::npos : entry.find('\t', first + 1);
    switch (field) {
    case 1: return first == Ansi::npos ? entry : entry.substr(0, first);
    case 2: return second == Ansi::npos ? Ansi() : entry.substr(first + 1, second - first - 1);
    default: return second == Ansi::npos ? entry : entry.substr(second + 1);
    }
}

Ansi Trim(const Ansi& text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == Ansi::npos) return Ansi();
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Besides A to Z this takes the accented letters of Latin-1, from 0xC0 up, leaving out the
// multiplication sign 0xD7 and the division sign 0xF7. The parameter is unsigned because a plain
// char may be negative for these bytes and would fail the comparison.
bool IsLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// A screen name as members may have one, or an internet address.
bool WellFormed(const Ansi& name) {
    // Any name with an @ passes without further tests, so the length and letter rules below apply
    // to screen names alone.
    if (name.find('@') != Ansi::npos) return true;
    // From here a name needs 1 to 16 characters, a letter first and then letters, digits or
    // spaces.
    if (name.empty() || name.size() > 16) return false;
    if (!IsLetter(static_cast<unsigned char>(name[0]))) return false;
    for (char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != ' ') return false;
    }
    return true;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Counts in months of 28 days, so the day exists in every month. For i = 30 the month is 1 + 1 and
// the day 1 + 2, giving "02/03/99"; the dates repeat after 336 entries.
Ansi DateOf(int i) {
    return TwoDigits(1 + (i / 28) % 12) + "/" + TwoDigits(1 + i % 28) + "/99";
}

std::optional<MailList> ListNamed(const std::string& name) {
    if (name == "new") return MailList::NewMail;
    if (name == "old") return MailList::OldMail;
    if (name == "sent") return MailList::SentMail;
    if (name == "saved") return MailList::Saved;
    return std::nullopt;
}

// The first word of rest, taken off it.
std::string TakeWord(std::string& rest) {
    // "new 550 50" gives "new" and leaves "550 50". Exactly one space is removed, so two in a row
    // make the next word empty, and a text without a space is taken whole.
    const std::size_t space = rest.find(' ');
    std::string word = rest.substr(0, space);
    rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
    return word;
}

// The number must fill the whole text: "12x" is refused because strtol stops before its end, and
// an empty text is refused beforehand.
bool ParseInt(const std::string& text, long* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() + text.size();
}

// The kind travels as the first class name, which is what Build chooses by. For an open mail the
// caption holds the whole tabbed entry, not the title of the window.
ChildSpec MailChild(const char* kind, const Ansi& caption = Ansi()) {
    ChildSpec plan;
    plan.type = ChildSpec::Type::Mail;
    plan.classes = {kind};
    plan.caption = caption;
    return plan;
}

}  // namespace

// ---- Fixtures

ChildSpec MailboxChild() { return MailChild("mailbox"); }
ChildSpec SavedMailChild() { return MailChild("saved-mail"); }
ChildSpec OpenMailChild(const Ansi& entry) { return MailChild("open-mail", entry); }
ChildSpec WriteMailChild() { return MailChild("write-mail"); }

// Makes entries that differ in their note number, then overwrites some of them with the sender and
// subject of an earlier one. A copy keeps the date of its own row, so duplicates agree in fields 2
// and 3 but need not agree in the date.
std::vector<Ansi> GeneratedMail(int count, int duplicates) {
    std::vector<Ansi> out;
    for (int i = 0; i < count; ++i)
        out.push_back(DateOf(i) + "\tMember" + std::to_string(i % 89 + 1) + "\tNote " +
                      std::to_string(i + 1));
    if (count < 2 || duplicates <= 0) return out;
    // At most count - 1 copies, since the first entry has none above it to copy. This also keeps
    // step at 1 or more.
    duplicates = std::min(duplicates, count - 1);
    const int step = (count - 1) / duplicates;
    // From the top down, so that the entry copied is already final: every
    // copy has an equal entry above it, and the originals differ.
    for (int k = duplicates - 1; k >= 0; --k) {
        // With 60 entries and 6 copies step is 59 / 6 = 9, and the rows overwritten are 14, 23,
        // 32, 41, 50 and 59.
        const int at = count - 1 - k * step;
        // The remainder by at is always below at, so the source lies above the copy. For at = 14
        // and k = 5 it is 573 % 14 = 13. The smallest at is no less than step, so the divisor is
        // not 0.
        const int from = (at * 37 + k * 11) % at;
        const Ansi& source = out[static_cast<std::size_t>(from)];
        out[static_cast<std::size_t>(at)] =
            DateOf(at) + "\t" + FieldOf(source, 2) + "\t" + FieldOf(source, 3);
    }
    return out;
}

// Starts from the demo fixture and replaces its mail. An unknown name gives nullopt before
// anything is built.
std::optional<Fixture> MailNamedFixture(const std::string& name) {
    if (name != "mailbox" && name != "open-mail" && name != "mail-duplicates")
        return std::nullopt;
    Fixture f = DemoFixture();
    f.mail.unknownScreenNames = {"Nobody Here"};
    if (name == "mail-duplicates") {
        f.mail.newMail = GeneratedMail(550, 50);
        f.mail.savedMail = GeneratedMail(60, 6);
        f.children.push_back(MailboxChild());
        f.children.push_back(SavedMailChild());
        return f;
    }
    // The two entries from Bob share sender and subject but not date, the same kind of pair that
    // GeneratedMail makes.
    f.mail.newMail = {
        "03/14/99\tBob\tLunch on Friday?",
        "03/14/99\tAnn\tPhotos from the trip",
        "03/13/99\tZoeQ\tRe: Chat tonight",
        "03/12/99\tBob\tLunch on Friday?",
        "03/11/99\tMax\tCaf\xE9 \x95 tonight",
    };
    f.mail.oldMail = {
        "02/02/99\tLou\tWelcome!",
        "02/01/99\tAnn\tBirthday list",
        "01/30/99\tBob\tRe: Welcome!",
    };
    f.mail.sentMail = {
        "03/10/99\tBob\tRe: Lunch",
        "03/09/99\tZoeQ\tSee you",
    };
    f.mail.savedMail = {
        "01/05/99\tAnn\tRecipes",
        "01/04/99\tMax\tDirections",
        "01/03/99\tAnn\tRecipes",
        "01/02/99\tLou\tOld news",
    };
    if (name == "open-mail") {
        // Uses newMail[1], the mail from Ann, so the lists have to be filled before this point.
        f.children.insert(f.children.begin(), OpenMailChild(f.mail.newMail[1]));
        f.children.push_back(MailboxChild());
        return f;
    }
    f.children.push_back(MailboxChild());
    f.children.push_back(SavedMailChild());
    return f;
}

// The same names are spelled out in MailNamedFixture, so a new fixture has to be added in both
// places.
std::vector<std::string> MailFixtureNames() { return {"mailbox", "open-mail", "mail-duplicates"}; }

// nullopt means the verb is not a mail command; false means it is one, but its arguments were not
// usable or its window did not open. Text arguments arrive as UTF-8 and are converted to the
// client's code page before they are stored or compared.
std::optional<bool> RunMailCommand(Client& client, const std::string& verb,
                                   const std::string& arguments) {
    MailPart& mail = client.Mail();
    std::string rest = arguments;
    auto toClient = [](const std::string& utf8) { return ToAnsi(FromUtf8(utf8)); };
    if (verb == "mail-fill") {
        auto list = ListNamed(TakeWord(rest));
        long count = 0, duplicates = 0;
        // The words are taken from rest one after another, so the order of these tests is the
        // order of the arguments. GeneratedMail copes with a duplicate number that is negative or
        // too large.
        if (!list || !ParseInt(TakeWord(rest), &count) || !ParseInt(TakeWord(rest), &duplicates) ||
            count < 0 || count > 100000)
            return false;
        mail.SetEntries(*list, GeneratedMail(static_cast<int>(count), static_cast<int>(duplicates)));
        return true;
    }
    if (verb == "mail-arrive") {
        auto list = ListNamed(TakeWord(rest));
        long index = 0;
        if (!list || !ParseInt(TakeWord(rest), &index)) return false;
        // What is left of rest after two words is the entry as a whole, spaces and tabs included.
        // An index outside the list, such as -1, puts it at the end.
        mail.Arrive(*list, toClient(rest), static_cast<int>(index));
        return true;
    }
    if (verb == "mail-removal") {
        if (rest == "removes") mail.SetRemoval(MailRemoval::Removes);
        else if (rest == "asks") mail.SetRemoval(MailRemoval::Asks);
        else if (rest == "keeps") mail.SetRemoval(MailRemoval::Keeps);
        else return false;
        return true;
    }
    if (verb == "mail-send-delay") {
        const double seconds = std::strtod(rest.c_str(), nullptr);
        // Written as a negation so that a NaN is refused along with negative numbers. Text that is
        // not a number reads as 0.
        if (!(seconds >= 0)) return false;
        mail.SetSendDelay(seconds);
        return true;
    }
    if (verb == "mail-unknown") {
        if (rest.empty()) return false;
        mail.AddUnknownScreenName(toClient(rest));
        return true;
    }
    if (verb == "mail-open-mailbox") return mail.OpenMailbox() != 0;
    if (verb == "mail-open-saved") return mail.OpenSavedMail() != 0;
    if (verb == "mail-read") {
        auto list = ListNamed(TakeWord(rest));
        long index = 0;
        if (!list || !ParseInt(TakeWord(rest), &index)) return false;
        const std::vector<Ansi> entries = mail.Entries(*list);
        if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return false;
        return mail.OpenMailWindow(entries[static_cast<std::size_t>(index)]) != 0;
    }
    return std::nullopt;
}

// ---- The mail part

MailPart::MailPart(Host& host, Client& client, const MailFixture& fixture)
    : host_(host),
      client_(client),
      alive_(std::make_shared<bool>(true)),
      shape_(fixture),
      removal_(fixture.removal),
      sendDelay_(fixture.sendDelay),
      unknown_(fixture.unknownScreenNames) {
    // The positions must match the numeric values of MailList, because Model indexes the array by
    // casting.
    lists_[0] = fixture.newMail;
    lists_[1] = fixture.oldMail;
    lists_[2] = fixture.sentMail;
    lists_[3] = fixture.savedMail;
}

MailPart::~MailPart() { *alive_ = false; }

std::vector<Ansi>& MailPart::Model(MailList list) { return lists_[static_cast<int>(list)]; }

const std::vector<Ansi>& MailPart::Model(MailList list) const {
    return lists_[static_cast<int>(list)];
}

// The callers take 0 to mean that no list box is open for this list, and then work on the model
// alone.
Hwnd MailPart::ListWindow(MailList list) const {
    if (list == MailList::Saved) return saved_.list;
    return mailbox_.lists[static_cast<int>(list)];
}

bool MailPart::IsMailList(Hwnd window, MailList* which) const {
    for (MailList list : {MailList::NewMail, MailList::OldMail, MailList::SentMail, MailList::Saved}) {
        if (ListWindow(list) == window) {
            if (which) *which = list;
            return true;
        }
    }
    return false;
}

std::vector<Hwnd> MailPart::OpenMails() const {
    std::vector<Hwnd> out;
    for (const OpenMailState& m : openMails_) out.push_back(m.window);
    return out;
}

std::vector<Hwnd> MailPart::ComposeWindows() const {
    std::vector<Hwnd> out;
    for (const ComposeState& c : composes_) out.push_back(c.window);
    return out;
}

// The pointer is good until a compose window is opened or forgotten. Work that runs later keeps
// the handle and searches again.
MailPart::ComposeState* MailPart::FindCompose(Hwnd window) {
    for (ComposeState& c : composes_)
        if (c.window == window) return &c;
    return nullptr;
}

const MailPart::ComposeState* MailPart::FindCompose(Hwnd window) const {
    return const_cast<MailPart*>(this)->FindCompose(window);
}

// Here, as in the four accessors that follow, a handle that is no open compose window gives 0.
Hwnd MailPart::RecipientsField(Hwnd compose) const {
    const ComposeState* c = FindCompose(compose);
    return c ? c->recipients : 0;
}
Hwnd MailPart::CopiesField(Hwnd compose) const {
    const ComposeState* c = FindCompose(compose);
    return c ? c->copies : 0;
}
Hwnd MailPart::SubjectField(Hwnd compose) const {
    const ComposeState* c = FindCompose(compose);
    return c ? c->subject : 0;
}
Hwnd MailPart::MessageField(Hwnd compose) const {
    const ComposeState* c = FindCompose(compose);
    return c ? c->message : 0;
}
Hwnd MailPart::SendIcon(Hwnd compose) const {
    const ComposeState* c = FindCompose(compose);
    return c ? c->send : 0;
}
Hwnd MailPart::ForwardIcon(Hwnd openMail) const {
    for (const OpenMailState& m : openMails_)
        if (m.window == openMail) return m.forward;
    return 0;
}

void MailPart::Emit(const std::string& event, const Ansi& bytes) {
    client_.EmitLine(event + " " + HexBytes(bytes));
}

// ---- Building the windows

void MailPart::Fill(Hwnd list, const std::vector<Ansi>& entries) {
    // Appends to what the list box already holds, so the box has to be new or emptied beforehand.
    for (const Ansi& entry : entries) host_.ListAdd(list, entry, 0);
}

// Creates the window for a plan without raising or reporting it, which the Open methods add. The
// mailbox and the saved mail exist once, and asking again returns the open window; an open mail or
// a compose window is a new one each time. A kind it does not know gives 0.
Hwnd MailPart::Build(const ChildSpec& plan) {
    const std::string kind = plan.classes.empty() ? std::string() : plan.classes[0];
    const Hwnd area = client_.ClientArea();
    if (kind == "mailbox") {
        if (mailbox_.window) return mailbox_.window;
        MailboxState& box = mailbox_;
        box.window = host_.Create(Kind::MdiChild, "AOL Child",
                                  client_.ScreenName() + "'s Online Mailbox", area);
        box.tabs = host_.Create(Kind::Plain, "_AOL_TabControl", "", box.window);
        // Held between 0 and 3 because the page captions and lists of the mailbox are indexed by
        // p.
        const int pages = std::min(std::max(shape_.tabPages, 0), 3);
        for (int p = 0; p < pages; ++p) {
            box.pages[p] = host_.Create(Kind::Plain, "_AOL_TabPage", kPageCaptions[p], box.tabs);
            box.lists[p] = host_.Create(Kind::ListBox, kMailListClass, "", box.pages[p]);
            Fill(box.lists[p], lists_[p]);
        }
        for (int i = 0; i < shape_.mailboxIcons; ++i) {
            Hwnd icon = host_.Create(Kind::Icon, "_AOL_Icon", IconCaption(kMailboxIcons, i),
                                     box.window);
            // The icon is recognised by its position, not its caption. A shape with fewer than
            // seven icons makes a mailbox without a removal icon.
            if (i + 1 == kMailboxRemovalIcon) box.removal = icon;
        }
        return box.window;
    }
    if (kind == "saved-mail") {
        if (saved_.window) return saved_.window;
        saved_.window = host_.Create(Kind::MdiChild, "AOL Child", kSavedMailCaption, area);
        saved_.list = host_.Create(Kind::ListBox, kMailListClass, "", saved_.window);
        Fill(saved_.list, lists_[3]);
        for (int i = 0; i < shape_.savedIcons; ++i) {
            Hwnd icon = host_.Create(Kind::Icon, "_AOL_Icon", IconCaption(kSavedIcons, i),
                                     saved_.window);
            if (i + 1 == kSavedRemovalIcon) saved_.removal = icon;
        }
        return saved_.window;
    }
    if (kind == "open-mail") {
        OpenMailState mail;
        mail.entry = plan.caption;
        // The subject serves as the window's caption and appears again in the text of the view,
        // while the date goes into the static below.
        Ansi subject = FieldOf(plan.caption, 3);
        mail.window = host_.Create(Kind::MdiChild, "AOL Child", subject, area);
        Hwnd view = host_.Create(Kind::RichView, "RICHCNTL", "", mail.window);
        host_.SetText(view, "From: " + FieldOf(plan.caption, 2) + "\r\nSubject: " + subject +
                                "\r\n\r\nThis is the mail \"" + subject + "\".");
        host_.Create(Kind::Static, "_AOL_Static", FieldOf(plan.caption, 1), mail.window);
        for (int i = 0; i < shape_.openMailIcons; ++i) {
            Hwnd icon = host_.Create(Kind::Icon, "_AOL_Icon", IconCaption(kOpenMailIcons, i),
                                     mail.window);
            if (i + 1 == kForwardIcon) mail.forward = icon;
        }
        openMails_.push_back(mail);
        return mail.window;
    }
    if (kind == "write-mail") return OpenCompose(false, Ansi());
    return 0;
}

// If the mailbox is already open, the same window is raised and the event goes out once more,
// without a second mailbox.
Hwnd MailPart::OpenMailbox() {
    Hwnd window = Build(MailboxChild());
    host_.BringToFront(window);
    Emit("mail-window", host_.GetText(window));
    return window;
}

Hwnd MailPart::OpenSavedMail() {
    Hwnd window = Build(SavedMailChild());
    host_.BringToFront(window);
    Emit("mail-window", host_.GetText(window));
    return window;
}

Hwnd MailPart::OpenMailWindow(const Ansi& entry) {
    Hwnd window = Build(OpenMailChild(entry));
    host_.BringToFront(window);
    Emit("mail-window", host_.GetText(window));
    return window;
}

Hwnd MailPart::OpenWriteMail() {
    Hwnd window = OpenCompose(false, Ansi());
    host_.BringToFront(window);
    Emit("mail-window", host_.GetText(window));
    return window;
}

Hwnd MailPart::OpenCompose(bool forward, const Ansi& subject) {
    ComposeState c;
    c.forward = forward;
    // A forward starts with its caption in the subject field as well, so OnClose sees an unsent
    // mail even if nothing has been typed.
    c.caption = forward ? "Fwd: " + subject : Ansi("Write Mail");
    c.window = host_.Create(Kind::MdiChild, "AOL Child", c.caption, client_.ClientArea());
    c.recipients = host_.Create(Kind::RichEntry, "_AOL_Edit", "", c.window);
    c.copies = host_.Create(Kind::RichEntry, "_AOL_Edit", "", c.window);
    c.subject = host_.Create(Kind::RichEntry, "_AOL_Edit", forward ? c.caption : Ansi(), c.window);
    c.message = host_.Create(Kind::RichView, "RICHCNTL", "", c.window);
    host_.Create(Kind::ComboBox, "_AOL_Combobox", "", c.window);
    if (shape_.composeFontBox) host_.Create(Kind::ComboBox, "_AOL_Fontcombo", "", c.window);
    const int sendAt = forward ? kForwardSendIcon : kWriteSendIcon;
    // Icons after the send icon take their caption from one place earlier in the table. In a
    // forward, i = 10 is "Center", i = 11 is "Send" and i = 12 is "Align Right", so no caption is
    // lost.
    for (int i = 0; i < shape_.composeIcons; ++i) {
        // The send icon takes its place among the formatting icons.
        Ansi caption = i + 1 == sendAt ? Ansi("Send")
                                       : IconCaption(kComposeIcons, i + 1 > sendAt ? i - 1 : i);
        Hwnd icon = host_.Create(Kind::Icon, "_AOL_Icon", caption, c.window);
        if (i + 1 == sendAt) c.send = icon;
    }
    host_.Create(Kind::Static, "_AOL_Static", "Send Now", c.window);
    composes_.push_back(c);
    return c.window;
}

// ---- Entries

std::vector<Ansi> MailPart::Entries(MailList list) const { return Model(list); }

// The model is replaced even when no window shows the list; Build fills the box from it when the
// window is opened later.
void MailPart::SetEntries(MailList list, std::vector<Ansi> entries) {
    Model(list) = std::move(entries);
    Hwnd window = ListWindow(list);
    if (window == 0) return;
    // Removes from the last row to the first, so the indexes still to be removed do not shift.
    for (int i = host_.ListCount(window); i-- > 0;) host_.ListRemove(window, i);
    Fill(window, Model(list));
}

void MailPart::Arrive(MailList list, const Ansi& entry, int index) {
    std::vector<Ansi>& model = Model(list);
    // An index equal to the size is allowed and appends. Negative and larger ones are brought to
    // the same place.
    if (index < 0 || static_cast<std::size_t>(index) > model.size())
        index = static_cast<int>(model.size());
    model.insert(model.begin() + index, entry);
    // The same index goes to the model and the box, which keeps the rows in step; RemoveSelected
    // and OpenSelected use the box's selection as an index into the model.
    if (Hwnd window = ListWindow(list)) host_.ListInsert(window, index, entry, 0);
    Emit("mail-arrived", entry);
}

void MailPart::RemoveAt(MailList list, int index) {
    std::vector<Ansi>& model = Model(list);
    // Copied, because the erase on the next line would leave a reference pointing at another
    // entry. Callers have already checked the index against the model.
    const Ansi entry = model[static_cast<std::size_t>(index)];
    model.erase(model.begin() + index);
    host_.ListRemove(ListWindow(list), index);
    removed_.push_back(entry);
    Emit("mail-removed", entry);
}

// Each click is counted and answered by an event, even with nothing selected, in which case
// "mail-kept" carries an empty entry.
void MailPart::RemoveSelected(MailList list) {
    ++removalClicks_;
    const Hwnd window = ListWindow(list);
    const std::vector<Ansi>& model = Model(list);
    const int selected = window ? host_.ListSelection(window) : -1;
    if (selected < 0 || static_cast<std::size_t>(selected) >= model.size()) {
        Emit("mail-kept", Ansi());
        return;
    }
    const Ansi entry = model[static_cast<std::size_t>(selected)];
    switch (removal_) {
    case MailRemoval::Removes:
        RemoveAt(list, selected);
        return;
    case MailRemoval::Keeps:
        Emit("mail-kept", entry);
        return;
    case MailRemoval::Asks:
        // Reported at the click, before the question is answered, so a yes brings "mail-removed"
        // after this "mail-kept".
        Emit("mail-kept", entry);
        // While the question is up the client takes no other removal.
        if (removalAsking_) return;
        removalAsking_ = true;
        Ask(kRemovalQuestion, [this, list, selected, entry](bool yes) {
            removalAsking_ = false;
            // The list may have changed while the question was up. If a mail arrived above the
            // selected row, that row now holds another entry, the comparison fails and nothing is
            // removed.
            const std::vector<Ansi>& now = Model(list);
            if (yes && static_cast<std::size_t>(selected) < now.size() &&
                now[static_cast<std::size_t>(selected)] == entry)
                RemoveAt(list, selected);
        });
        return;
    }
}

void MailPart::OpenSelected(MailList list) {
    const Hwnd window = ListWindow(list);
    const std::vector<Ansi>& model = Model(list);
    const int selected = window ? host_.ListSelection(window) : -1;
    if (selected < 0 || static_cast<std::size_t>(selected) >= model.size()) return;
    OpenMailWindow(model[static_cast<std::size_t>(selected)]);
}

// ---- Sending

std::vector<std::pair<Ansi, Ansi>> MailPart::Refused(const Ansi& recipients) const {
    // Splits at commas and gives each refused name, as typed, with its reason. "Bob, ,Ann" is
    // checked as "Bob" and "Ann", the blank piece being passed over. An empty result means no name
    // was refused, which is also the case when there was no name.
    std::vector<std::pair<Ansi, Ansi>> out;
    std::size_t start = 0;
    // The last piece sets start to one past the size, which ends the loop. After a trailing comma
    // start equals the size, and the empty piece is skipped.
    while (start <= recipients.size()) {
        std::size_t comma = recipients.find(',', start);
        if (comma == Ansi::npos) comma = recipients.size();
        const Ansi name = Trim(recipients.substr(start, comma - start));
        start = comma + 1;
        if (name.empty()) continue;
        if (!WellFormed(name)) {
            out.emplace_back(name, "Not a valid screen name");
            continue;
        }
        for (const Ansi& unknown : unknown_) {
            // Compared by RoomKey, so spelling a name with other spaces or case does not get it
            // past the list of unknown names.
            if (RoomKey(unknown) == RoomKey(name)) {
                out.emplace_back(name, "Not a known member");
                break;
            }
        }
    }
    return out;
}

Ansi MailPart::ErrorText(const std::vector<std::pair<Ansi, Ansi>>& refused) {
    Ansi text = "Your mail could not be sent.\r\nThese recipients were not accepted:";
    for (const auto& r : refused) text += "\r\n" + r.first + " - " + r.second;
    return text;
}

// Counts and reports every click but starts one delivery at a time: while compose.sending is set,
// further clicks end after the event. Deliver clears the flag, so a refused mail can be sent
// again.
void MailPart::ClickSend(ComposeState& compose) {
    ++sendClicks_;
    SentMail mail;
    // The fields are read at the click, and this copy is what gets delivered. Changes made during
    // the delay are not part of it.
    mail.recipients = host_.GetText(compose.recipients);
    mail.subject = host_.GetText(compose.subject);
    mail.message = host_.GetText(compose.message);
    mail.forward = compose.forward;
    const bool already = compose.sending;
    compose.sending = true;
    const Hwnd window = compose.window;
    Emit("mail-send", mail.recipients + "\t" + mail.subject + "\t" + mail.message);
    if (already) return;
    // The client answers once it has talked to the service, after the
    // click has returned.
    std::weak_ptr<bool> alive = alive_;
    host_.Later(sendDelay_, [this, alive, window, mail] {
        if (auto a = alive.lock(); a && *a) Deliver(window, mail);
    });
}

void MailPart::Deliver(Hwnd window, const SentMail& mail) {
    ComposeState* compose = FindCompose(window);
    if (compose == nullptr) return;  // closed meanwhile
    // Cleared before the recipients are checked, because a refusal leaves the window open for
    // another try.
    compose->sending = false;
    const std::vector<std::pair<Ansi, Ansi>> refused = Refused(mail.recipients);
    // Refused says nothing about a field such as " , " because it skips blank pieces. This finds
    // whether any character is something other than a comma or a space.
    bool anyone = false;
    for (char c : mail.recipients) anyone = anyone || (c != ',' && c != ' ');
    if (!refused.empty() || !anyone) {
        Ansi names;
        for (const auto& r : refused) names += (names.empty() ? "" : ", ") + r.first;
        Emit("mail-refused", names);
        ShowError(anyone ? ErrorText(refused)
                         : Ansi("Your mail could not be sent.\r\nPlease give at least one "
                                "recipient."));
        return;
    }
    sent_.push_back(mail);
    Emit("mail-sent", mail.recipients);
    // Forgotten before Destroy, so a close message arising from it finds no compose window and
    // asks no question about a mail that has just gone out.
    Forget(window);
    host_.Destroy(window);
}

Hwnd MailPart::ShowError(const Ansi& text) {
    // The stored handle is cleared in Forget, so Exists is asked as well, in case the window went
    // away without passing through there. A window still open is used again with the new text.
    if (error_.window == 0 || !host_.Exists(error_.window)) {
        // Made whole before it is captioned, its view with its text: a
        // program in another process that finds the window by its caption
        // finds the view there and reads the whole text.
        error_.window = host_.Create(Kind::MdiChild, "AOL Child", "", client_.ClientArea());
        error_.view = host_.Create(Kind::RichView, "_AOL_View", text, error_.window);
        host_.Create(Kind::Icon, "_AOL_Icon", "OK", error_.window);
        host_.SetText(error_.window, "Error");
    } else {
        host_.SetText(error_.view, text);
    }
    host_.BringToFront(error_.window);
    Emit("error-window", text);
    return error_.window;
}

// ---- Questions and closing

void MailPart::Ask(const Ansi& text, std::function<void(bool yes)> answered) {
    // The question is recorded and counted as open before the host is asked, and the count goes
    // down when the answer comes.
    questions_.push_back(text);
    ++questionsOpen_;
    Emit("question", text);
    std::weak_ptr<bool> alive = alive_;
    host_.AskQuestion(text, [this, alive, answered](bool yes) {
        // Nothing of this object may be touched before this test, since the answer can come after
        // the mail part is gone.
        auto a = alive.lock();
        if (!a || !*a) return;
        --questionsOpen_;
        client_.EmitLine(yes ? "answer yes" : "answer no");
        if (answered) answered(yes);
    });
}

// Returning 0 stops the close, while nullopt lets the window's own behaviour carry it out. A
// compose window with text in it is held open until its question has been answered.
std::optional<std::intptr_t> MailPart::OnClose(Hwnd window) {
    if (ComposeState* compose = FindCompose(window)) {
        ++closes_;
        const Ansi caption = compose->caption;
        // The earlier value is read before the flag is set below, so the first close asks and a
        // second one during the question is counted and reported but does not ask again.
        const bool asking = compose->asking;
        const bool unsent = !host_.GetText(compose->recipients).empty() ||
                            !host_.GetText(compose->subject).empty() ||
                            !host_.GetText(compose->message).empty();
        if (unsent) compose->asking = true;
        Emit("mail-close", caption);
        if (asking) return 0;  // the question about it is still up
        if (!unsent) {
            Forget(window);
            return std::nullopt;
        }
        // The mail may have been delivered and its window destroyed while the question was up, so
        // the window is looked up again. Clearing asking lets a later close put the question anew.
        Ask(kUnsentQuestion, [this, window](bool yes) {
            ComposeState* still = FindCompose(window);
            if (still == nullptr) return;
            still->asking = false;
            if (!yes) Discard(window);
        });
        return 0;
    }
    // Windows that do not belong to the mail part are passed on without being counted.
    bool mine = window == mailbox_.window || window == saved_.window || window == error_.window;
    for (const OpenMailState& m : openMails_) mine = mine || m.window == window;
    if (!mine) return std::nullopt;
    ++closes_;
    Emit("mail-close", host_.GetText(window));
    Forget(window);
    return std::nullopt;  // the window's own behaviour closes it
}

void MailPart::Discard(Hwnd compose) {
    const ComposeState* c = FindCompose(compose);
    if (c == nullptr) return;
    // The caption is read from the state, so the event has to go out before Forget erases it.
    Emit("mail-discarded", c->caption);
    Forget(compose);
    host_.Destroy(compose);
}

// Clears the state of whichever window this is, and does nothing for an unknown one. The pending
// press on its icon goes too, so that a release alone cannot count as a click if the host hands
// out the same handle again.
void MailPart::Forget(Hwnd window) {
    if (window == mailbox_.window) {
        pressed_.erase(mailbox_.removal);
        mailbox_ = MailboxState();
    }
    if (window == saved_.window) {
        pressed_.erase(saved_.removal);
        saved_ = SavedState();
    }
    if (window == error_.window) error_ = ErrorState();
    for (std::size_t i = 0; i < openMails_.size(); ++i) {
        if (openMails_[i].window != window) continue;
        pressed_.erase(openMails_[i].forward);
        openMails_.erase(openMails_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    for (std::size_t i = 0; i < composes_.size(); ++i) {
        if (composes_[i].window != window) continue;
        pressed_.erase(composes_[i].send);
        composes_.erase(composes_.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
}

// ---- Input

void MailPart::Click(Hwnd icon) {
    if (icon == client_.ToolbarIcon(kWriteIcon)) {
        OpenWriteMail();
        return;
    }
    if (icon == mailbox_.removal) {
        // The number of the page shown serves as the MailList value, pages 0 to 2 being new, old
        // and sent mail.
        RemoveSelected(static_cast<MailList>(shownPage_));
        return;
    }
    if (icon == saved_.removal) {
        RemoveSelected(MailList::Saved);
        return;
    }
    for (const OpenMailState& m : openMails_) {
        if (m.forward != icon) continue;
        const Ansi subject = FieldOf(m.entry, 3);
        // Forwarding "Photos from the trip" opens a window captioned "Fwd: Photos from the trip".
        // The opened mail stays as it is.
        Hwnd compose = OpenCompose(true, subject);
        host_.BringToFront(compose);
        Emit("mail-window", host_.GetText(compose));
        return;
    }
    for (ComposeState& c : composes_) {
        if (c.send == icon) {
            ClickSend(c);
            return;
        }
    }
}

std::optional<std::intptr_t> MailPart::Handle(Hwnd window, std::uint32_t message,
                                              std::uintptr_t wParam, std::intptr_t) {
    // Stored handles of 0 stand for parts that are not there, so a message for window 0 would
    // match them in the comparisons below.
    if (window == 0) return std::nullopt;
    // Lists the same icons that Click acts on. A new one has to be added in both, or its messages
    // go to the window's own behaviour.
    auto clickable = [&] {
        if (window == client_.ToolbarIcon(kWriteIcon) || window == mailbox_.removal ||
            window == saved_.removal)
            return true;
        for (const OpenMailState& m : openMails_)
            if (m.forward == window) return true;
        for (const ComposeState& c : composes_)
            if (c.send == window) return true;
        return false;
    };
    MailList list = MailList::NewMail;
    switch (message) {
    case msg::WM_LBUTTONDOWN:
        if (!clickable()) break;
        pressed_.insert(window);
        return 0;
    case msg::WM_LBUTTONUP:
        if (!clickable()) break;
        // The erase tells whether this icon took the press. A release without one is swallowed
        // without a click.
        if (pressed_.erase(window)) Click(window);
        return 0;
    case msg::WM_KEYDOWN:
        if (wParam != msg::VK_RETURN || !IsMailList(window, &list)) break;
        OpenSelected(list);
        return 0;
    case msg::WM_KEYUP:
        // The release of Enter is consumed as its press was, so the list box does not see half of
        // the pair.
        if (wParam != msg::VK_RETURN || !IsMailList(window, nullptr)) break;
        return 0;
    case msg::WM_LBUTTONDBLCLK:
        if (!IsMailList(window, &list)) break;
        OpenSelected(list);
        return 0;
    case msg::WM_CLOSE:
        return OnClose(window);
    default:
        break;
    }
    return std::nullopt;
}

}  // namespace aol::simclient
