// The simulated client's instant messages: the "Send Instant Message"
// window that the link "aol://9293:NAME" opens (its message field, its
// ninth icon sending, its tenth asking whether the member can receive
// instant messages), the conversation windows in which other members'
// messages arrive and are answered, the answers in the "America Online"
// box, and the reception switches "$IM_ON" and "$IM_OFF".
//
// Part of the client (client.h), which hands it every message of its
// windows first and every Enter on the keyword box. Its events (<hex> the
// bytes in lower-case hex):
//   im-window <hex recipient>           a Send Instant Message window opened
//   im-sent <hex recipient> <hex text>  a message went out to a member on
//   ims-on | ims-off [<hex name>]       reception switched (for one member)
//   im-received <hex from> <hex text>   a member's message shown
//   im-blocked <hex from> <hex text>    ... not shown, reception being off
//   im-reply <hex member> <hex text>    an answer sent from a conversation
// Refusals and answers show as the client's "box <hex>".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/types.h"
#include "simclient/host.h"

namespace aol::simclient {

class Client;

// The instant-message link; the recipient follows it.
extern const char* const kImLink;  // "aol://9293:"

// Icons of a complete Send Instant Message window and conversation window
// (the ninth sends; the Send window's tenth asks for availability), and
// of one the client leaves incomplete.
constexpr int kImIcons = 10;
constexpr int kIncompleteImIcons = 8;

class ImWindows {
public:
    ImWindows(Host& host, Client& client);
    ~ImWindows();
    ImWindows(const ImWindows&) = delete;
    ImWindows& operator=(const ImWindows&) = delete;

    // A message to one of the client's windows: handled here, or nullopt.
    std::optional<std::intptr_t> Handle(Hwnd window, std::uint32_t message,
                                        std::uintptr_t wParam, std::intptr_t lParam);
    // Enter on the keyword box with its trimmed text; true when it was the
    // instant-message link. The recipient is taken as the link was set into
    // the box (WM_SETTEXT), so that a name ending in a space keeps it.
    bool OnKeyword(const Ansi& keyword);

    // ---- Members signed on: the member, every member of a room, anyone
    // signed on here or who sent an instant message. Names are compared as
    // the service compares them: without spaces, in lower case.
    void SignOn(const Ansi& name);
    // Signs the member off (and out of every room); false when not on.
    bool SignOff(const Ansi& name);
    bool SignedOn(const Ansi& name) const;

    // A member sends the signed-on member an instant message: a new
    // conversation window comes to the front, or the line is added to the
    // open one. False (nothing shown) while reception from them is off.
    bool Receive(const Ansi& from, const Ansi& text);
    // Whether messages from this member are shown: "$IM_OFF" and "$IM_ON"
    // switch everyone, "$IM_OFF, NAME" and "$IM_ON, NAME" one member.
    bool Receives(const Ansi& from) const;

    // ---- Windows (0 when there is none)
    std::vector<Hwnd> SendWindows() const;  // newest first
    Hwnd SendWindow() const;                // the newest
    Hwnd MessageField(Hwnd sendWindow = 0) const;
    Ansi Recipient(Hwnd sendWindow = 0) const;
    // The conversation window with a member, its view and entry field.
    Hwnd Conversation(const Ansi& member) const;
    Hwnd ConversationView(const Ansi& member) const;
    Hwnd ConversationEntry(const Ansi& member) const;
    // The view's text: "NAME:\t TEXT" lines joined by CR LF, ending in one
    // space after the last message.
    Ansi ConversationText(const Ansi& member) const;

    // ---- What the client did
    struct Message {
        Ansi member;
        Ansi text;
        bool operator==(const Message& o) const { return member == o.member && text == o.text; }
    };
    // Recipients of the Send Instant Message windows opened, as addressed.
    const std::vector<Ansi>& Addressed() const { return addressed_; }
    // Messages sent from a Send Instant Message window (the recipient as
    // addressed), whether delivered, acted on as a command or refused.
    const std::vector<Message>& Sent() const { return sent_; }
    // Answers sent from a conversation window.
    const std::vector<Message>& Replies() const { return replies_; }
    // Incoming messages not shown because reception was off.
    const std::vector<Message>& Blocked() const { return blocked_; }

    // ---- How the client behaves
    // Seconds between the link and its window.
    void SetWindowDelay(double seconds) { windowDelay_ = seconds; }
    // Seconds between the send or availability icon and the client's
    // answer (the window closing or the box).
    void SetAnswerDelay(double seconds) { answerDelay_ = seconds; }
    // Windows opened from now on have only eight icons (no send icon).
    void SetIncomplete(bool incomplete) { incomplete_ = incomplete; }
    // How a Send Instant Message window shows whom it is addressed to (the
    // client's own form is not known): a label "To: NAME" (the default), a
    // label "To:" beside an "_AOL_Edit" field holding NAME, or not at all.
    enum class RecipientShown { Label, Field, Nowhere };
    void SetRecipientShown(RecipientShown form) { recipientShown_ = form; }
    // The member opens a Send Instant Message window to someone (as from the
    // client's own menu), in front of the others.
    void OpenSendWindowAsMember(const Ansi& recipient) { OpenSendWindow(recipient); }
    // Gives every incomplete window its missing icons.
    void CompleteWindows();
    // The availability box's text for a member, in place of the client's
    // own ("NAME is online and able to receive Instant Messages.", "NAME is
    // not currently signed on.", ...).
    void SetAvailabilityAnswer(const Ansi& member, const Ansi& text);

private:
    struct SendState {
        Hwnd window = 0, field = 0;
        std::vector<Hwnd> icons;
        Ansi recipient;
    };
    struct ConversationState {
        Hwnd window = 0, view = 0, entry = 0;
        std::vector<Hwnd> icons;
        Ansi member;
        std::vector<Ansi> lines;
        bool waiting = false;  // the newest message is the other member's
    };

    void OpenSendWindow(const Ansi& recipient);
    ConversationState& OpenConversation(const Ansi& member);
    void AddIcons(Hwnd window, std::vector<Hwnd>& icons, const char* const* names, int upTo);
    void ShowConversation(ConversationState& c);
    void OnSend(SendState& s);
    void OnAvailability(SendState& s);
    void OnReply(ConversationState& c);
    // Runs action after the answer delay, while the client is alive.
    void Answer(std::function<void()> action);
    bool Switch(const Ansi& recipient);
    Ansi AvailabilityText(const Ansi& member) const;
    void Close(Hwnd window);
    void Forget(Hwnd window);
    SendState* FindSend(Hwnd window);
    const SendState* FindSend(Hwnd window) const;
    ConversationState* FindConversation(const Ansi& member);
    const ConversationState* FindConversation(const Ansi& member) const;
    void Emit(const std::string& event, const Ansi& first, const Ansi* second = nullptr);

    Host& host_;
    Client& client_;
    std::shared_ptr<bool> alive_;
    std::vector<SendState> sends_;                   // newest first
    std::vector<ConversationState> conversations_;   // newest first
    Hwnd pressed_ = 0;  // the icon the left button went down on
    Ansi linkSet_;      // the text last set into the keyword box
    RecipientShown recipientShown_ = RecipientShown::Label;
    std::set<Ansi> online_;                  // name keys
    bool allOff_ = false;
    std::map<Ansi, bool> receiveFrom_;       // name key -> shown
    std::map<Ansi, Ansi> answers_;           // name key -> box text
    std::vector<Ansi> addressed_;
    std::vector<Message> sent_, replies_, blocked_;
    double windowDelay_ = 0, answerDelay_ = 0;
    bool incomplete_ = false;
};

}  // namespace aol::simclient
