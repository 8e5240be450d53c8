// The simulated client's mail: the mailbox and the saved-mail window with
// their lists, the open-mail window, the compose windows (the "Write Mail"
// window of the toolbar's write icon, and the one an open mail's forward
// icon opens), the "Error" window listing refused recipients, and the
// "America Online" question box. Written once against Host (host.h) and
// hosted in both hosts; Client (client.h) gives it every message first.
//
// Windows (class names as the client has them):
//   mailbox      "AOL Child" "<name>'s Online Mailbox": "_AOL_TabControl"
//                with up to three "_AOL_TabPage" ("New Mail", "Old Mail",
//                "Sent Mail"), each holding one "_AOL_Tree" of entries
//                "date\tsender\tsubject"; icons, the seventh ("Delete")
//                removing the selected entry of the shown page (the first).
//   saved mail   "AOL Child" "Incoming/Saved Mail": one "_AOL_Tree"; icons,
//                the fourth ("Delete") removing the selected entry.
//                Enter or a double-click on any mail list opens the selected
//                mail.
//   open mail    "AOL Child" captioned with the subject: one "RICHCNTL" (the
//                mail), an "_AOL_Static" (its date) and icons, the seventh
//                ("Forward") opening a compose window whose subject is
//                "Fwd: " and the mail's subject.
//   compose      "AOL Child" "Write Mail" (toolbar's second icon) or
//                "Fwd: <subject>": three "_AOL_Edit" (recipients, copies,
//                subject), "RICHCNTL" (message), "_AOL_Combobox",
//                "_AOL_Fontcombo", fourteen "_AOL_Icon" and an "_AOL_Static"
//                "Send Now". The send icon is the fourteenth of "Write Mail"
//                and the twelfth of a forward. Sending to a recipient the
//                client does not know brings the Error window and keeps the
//                compose window; otherwise the mail goes and the window
//                closes. Closing a compose window that holds any text asks
//                (question box); "&No" closes it unsent, "&Yes" keeps it.
//   Error        "AOL Child" "Error": one "_AOL_View" with two heading lines
//                and one line "name - reason" per refused recipient (lines
//                joined by CR LF), and an "OK" icon.
//   question     top-level "#32770" "America Online": "Static" text,
//                "Button" "&Yes" and "Button" "&No" (the real message box in
//                aolsim.exe).
//
// Events (one line each, for aolsim.exe's log; <hex> is the bytes in
// lower-case hex): "mail-window <hex caption>", "mail-send <hex
// recipients\tsubject\tmessage>" (every click on a send icon), "mail-sent
// <hex recipients>", "mail-refused <hex names, comma separated>",
// "error-window <hex text>", "mail-close <hex caption>" (every WM_CLOSE a
// mail window gets), "mail-discarded <hex caption>", "question <hex text>",
// "answer yes|no", "mail-removed <hex entry>", "mail-kept <hex entry>" (a
// removal click that left the entry), "mail-arrived <hex entry>".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/types.h"
#include "simclient/fixtures.h"
#include "simclient/host.h"
#include "simclient/mail_fixture.h"

namespace aol::simclient {

class Client;

// The four mail lists.
enum class MailList { NewMail, OldMail, SentMail, Saved };

// Fixture windows of the mail, for Fixture::children (front first).
ChildSpec MailboxChild();
ChildSpec SavedMailChild();
// An open mail showing the entry "date\tsender\tsubject".
ChildSpec OpenMailChild(const Ansi& entry);
// An empty "Write Mail" window.
ChildSpec WriteMailChild();

// Named fixtures with mail (all with the demo's welcome window and room):
// "mailbox" (the mailbox with five, three and two entries and the saved-mail
// window with four, behind the room), "open-mail" (an open mail in front, the
// mailbox behind), "mail-duplicates" (550 new mails with 50 duplicates, 60
// saved with 6). nullopt for any other name.
std::optional<Fixture> MailNamedFixture(const std::string& name);
std::vector<std::string> MailFixtureNames();

// aolsim.exe's mail commands (README.md); nullopt for a verb that is not
// one of them, else whether it was done:
//   mail-fill LIST COUNT DUPLICATES   the list becomes GeneratedMail(...)
//   mail-arrive LIST INDEX ENTRY      new mail at INDEX (-1: at the end)
//   mail-removal removes|asks|keeps   what removal icons do
//   mail-send-delay SECONDS           how long sending takes
//   mail-unknown NAME                 a screen name no member has
//   mail-open-mailbox, mail-open-saved
//   mail-read LIST INDEX              opens that entry's mail window
// LIST is new, old, sent or saved.
std::optional<bool> RunMailCommand(Client& client, const std::string& verb,
                                   const std::string& rest);

class MailPart {
public:
    MailPart(Host& host, Client& client, const MailFixture& fixture);
    ~MailPart();
    MailPart(const MailPart&) = delete;
    MailPart& operator=(const MailPart&) = delete;

    // A message to one of the client's windows; nullopt when it is not the
    // mail's (or the window's own behaviour should handle it).
    std::optional<std::intptr_t> Handle(Hwnd window, std::uint32_t message,
                                        std::uintptr_t wParam, std::intptr_t lParam);
    // Builds a fixture's mail window (ChildSpec::Type::Mail); 0 for a kind
    // it does not know.
    Hwnd Build(const ChildSpec& plan);

    // ---- Windows (0 when not open)
    Hwnd Mailbox() const { return mailbox_.window; }
    Hwnd MailboxTabControl() const { return mailbox_.tabs; }
    Hwnd MailboxRemovalIcon() const { return mailbox_.removal; }
    Hwnd SavedMailWindow() const { return saved_.window; }
    Hwnd SavedRemovalIcon() const { return saved_.removal; }
    Hwnd ListWindow(MailList list) const;
    // Open-mail windows and compose windows, oldest first.
    std::vector<Hwnd> OpenMails() const;
    std::vector<Hwnd> ComposeWindows() const;
    // The compose window's fields and icons (0 when missing).
    Hwnd RecipientsField(Hwnd compose) const;
    Hwnd CopiesField(Hwnd compose) const;
    Hwnd SubjectField(Hwnd compose) const;
    Hwnd MessageField(Hwnd compose) const;
    Hwnd SendIcon(Hwnd compose) const;
    Hwnd ForwardIcon(Hwnd openMail) const;
    Hwnd ErrorWindow() const { return error_.window; }
    Hwnd ErrorView() const { return error_.view; }

    // Opens the windows as the member does (each in front).
    Hwnd OpenMailbox();
    Hwnd OpenSavedMail();
    Hwnd OpenMailWindow(const Ansi& entry);
    Hwnd OpenWriteMail();

    // ---- Entries
    std::vector<Ansi> Entries(MailList list) const;
    void SetEntries(MailList list, std::vector<Ansi> entries);
    // New mail at index (-1 or past the end: at the end).
    void Arrive(MailList list, const Ansi& entry, int index = -1);
    // The mailbox page the removal icon works on (0 to 2).
    void ShowPage(int page) { shownPage_ = page; }
    int ShownPage() const { return shownPage_; }
    void SetRemoval(MailRemoval removal) { removal_ = removal; }
    void SetSendDelay(double seconds) { sendDelay_ = seconds; }
    void AddUnknownScreenName(const Ansi& name) { unknown_.push_back(name); }

    // ---- What happened
    struct SentMail {
        Ansi recipients, subject, message;
        bool forward = false;
    };
    const std::vector<SentMail>& Sent() const { return sent_; }
    // Entries removed by the removal icons, in order.
    const std::vector<Ansi>& Removed() const { return removed_; }
    int SendClicks() const { return sendClicks_; }
    int RemovalClicks() const { return removalClicks_; }
    // WM_CLOSE messages the mail windows received.
    int ClosesReceived() const { return closes_; }

    // ---- The Error window and the question box, also for other parts of
    // the client.
    // Shows the Error window with exactly this text in its view (opening it
    // in front, or replacing the text of the one open).
    Hwnd ShowError(const Ansi& text);
    // The Error window's text for refused recipients: two heading lines,
    // then "name - reason" for each, joined by CR LF.
    static Ansi ErrorText(const std::vector<std::pair<Ansi, Ansi>>& refused);
    // The recipients of a comma-separated list the client refuses, each with
    // its reason, in order.
    std::vector<std::pair<Ansi, Ansi>> Refused(const Ansi& recipients) const;
    // Shows the question box ("&Yes", "&No"); answered runs once the member
    // has pressed one (true for "&Yes"). Returns at once.
    void Ask(const Ansi& text, std::function<void(bool yes)> answered);
    int QuestionsOpen() const { return questionsOpen_; }
    const std::vector<Ansi>& QuestionsAsked() const { return questions_; }

    // The question asked when an unsent mail is closed.
    static const char* const kUnsentQuestion;

private:
    struct MailboxState {
        Hwnd window = 0, tabs = 0, removal = 0;
        Hwnd pages[3] = {0, 0, 0};
        Hwnd lists[3] = {0, 0, 0};
    };
    struct SavedState {
        Hwnd window = 0, list = 0, removal = 0;
    };
    struct OpenMailState {
        Hwnd window = 0, forward = 0;
        Ansi entry;
    };
    struct ComposeState {
        Hwnd window = 0, recipients = 0, copies = 0, subject = 0, message = 0, send = 0;
        Ansi caption;
        bool forward = false;
        bool sending = false;
        bool asking = false;
    };
    struct ErrorState {
        Hwnd window = 0, view = 0;
    };

    std::vector<Ansi>& Model(MailList list);
    const std::vector<Ansi>& Model(MailList list) const;
    void Fill(Hwnd list, const std::vector<Ansi>& entries);
    Hwnd OpenCompose(bool forward, const Ansi& subject);
    void Click(Hwnd icon);
    void RemoveSelected(MailList list);
    void RemoveAt(MailList list, int index);
    void OpenSelected(MailList list);
    void ClickSend(ComposeState& compose);
    void Deliver(Hwnd compose, const SentMail& mail);
    std::optional<std::intptr_t> OnClose(Hwnd window);
    void Discard(Hwnd compose);
    void Forget(Hwnd window);
    ComposeState* FindCompose(Hwnd window);
    const ComposeState* FindCompose(Hwnd window) const;
    bool IsMailList(Hwnd window, MailList* which) const;
    void Emit(const std::string& event, const Ansi& bytes);

    Host& host_;
    Client& client_;
    std::shared_ptr<bool> alive_;
    std::vector<Ansi> lists_[4];
    MailFixture shape_;  // icon counts and the like, as the fixture gave them
    MailboxState mailbox_;
    SavedState saved_;
    std::vector<OpenMailState> openMails_;
    std::vector<ComposeState> composes_;
    ErrorState error_;
    std::set<Hwnd> pressed_;
    int shownPage_ = 0;
    MailRemoval removal_ = MailRemoval::Removes;
    bool removalAsking_ = false;
    double sendDelay_ = 0;
    std::vector<Ansi> unknown_;
    std::vector<SentMail> sent_;
    std::vector<Ansi> removed_;
    std::vector<Ansi> questions_;
    int questionsOpen_ = 0;
    int sendClicks_ = 0;
    int removalClicks_ = 0;
    int closes_ = 0;
};

}  // namespace aol::simclient
