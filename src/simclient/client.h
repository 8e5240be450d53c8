// The simulated America Online client: its window tree, its chat room with
// the room list and the records behind it in its memory, the keyword box and
// room links, the member window, the menu bar, its instant messages (im.h),
// and a record of what it was given (lines said, keywords, menu commands),
// so that tests and scripts can check the exact bytes.
//
// Written once against Host (host.h); the host delivers every message of the
// client's windows to Handle().
#pragma once

#include <cstddef>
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
#include "simclient/im.h"
#include "simclient/mail.h"

namespace aol::simclient {

// Layout of the records behind each room list entry.
constexpr std::size_t kEntryRecordSize = 32;
constexpr std::size_t kEntryMemberOffset = 24;  // 4-byte address of the member record
constexpr std::size_t kMemberRecordSize = 22;
constexpr std::size_t kMemberNameOffset = 6;    // up to 16 bytes of name
constexpr std::size_t kMemberNameBytes = 16;

// Menu command ids of the frame's menu bar.
namespace menu {
constexpr std::int32_t kNew = 101;
constexpr std::int32_t kOpen = 102;
constexpr std::int32_t kSave = 103;
constexpr std::int32_t kExit = 104;
constexpr std::int32_t kUndo = 201;
constexpr std::int32_t kCut = 202;
constexpr std::int32_t kCopy = 203;
constexpr std::int32_t kPaste = 204;
constexpr std::int32_t kCascade = 301;
constexpr std::int32_t kTile = 302;
constexpr std::int32_t kArrangeIcons = 303;
constexpr std::int32_t kCloseAll = 304;
constexpr std::int32_t kSignOff = 401;
constexpr std::int32_t kSwitchName = 402;
constexpr std::int32_t kHelpTopics = 501;
constexpr std::int32_t kAbout = 502;
}  // namespace menu

// Link prefixes that open a chat room by name.
extern const char* const kRoomLinkPrefixes[3];

// Parts of the client in files of their own (feature.h).
class Feature;
class ToolbarMenus;   // toolbar_menus.h
class MemberLookups;  // member_lookups.h
class Preferences;    // preferences.h

class Client {
public:
    Client(Host& host, const Fixture& fixture);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The host's dispatch: handles a message to one of the client's windows,
    // or gives nullopt for the window's own behaviour.
    std::optional<std::intptr_t> Handle(Hwnd window, std::uint32_t message,
                                        std::uintptr_t wParam,
                                        std::intptr_t lParam);

    // ---- The window tree
    Hwnd Frame() const { return frame_; }
    Hwnd ClientArea() const { return area_; }
    Hwnd KeywordBox() const { return keywordEdit_; }
    Hwnd KeywordCombo() const { return keywordCombo_; }
    Hwnd WelcomeWindow() const { return welcome_; }
    // Room windows, most recently opened first; Room() is the first or 0.
    std::vector<Hwnd> Rooms() const;
    Hwnd Room() const;
    // Parts of a room (room 0: the first room). 0 when missing.
    Hwnd ConversationView(Hwnd room = 0) const;
    Hwnd EntryBox(Hwnd room = 0) const;
    Hwnd RoomList(Hwnd room = 0) const;
    // The member window opened last and still open, and its check box.
    Hwnd MemberWindow() const;
    Hwnd MemberCheckBox(Hwnd memberWindow = 0) const;
    const Ansi& ScreenName() const { return screenName_; }
    // The toolbar's n-th "_AOL_Icon" (from 1; the second writes mail), or 0.
    Hwnd ToolbarIcon(int n) const;

    // The mail: mailbox, saved mail, mail windows (mail.h).
    MailPart& Mail() { return *mail_; }
    const MailPart& Mail() const { return *mail_; }

    // ---- People in a room (room 0: the first room). False when there is
    // no such room or member.
    bool Join(const Ansi& name, Hwnd room = 0);
    bool Leave(const Ansi& name, Hwnd room = 0);
    // Another member says a line: it is appended to the view.
    bool Say(const Ansi& name, const Ansi& text, Hwnd room = 0);
    std::vector<Ansi> Members(Hwnd room = 0) const;
    // Addresses of an entry's records (0 when there is no such entry).
    std::uint32_t EntryRecord(int index, Hwnd room = 0) const;
    std::uint32_t MemberRecord(int index, Hwnd room = 0) const;

    // ---- Rooms and windows
    // Opens a room as a room link does: the new room replaces the open
    // ones and comes to the front. Members: the member first, then others.
    Hwnd OpenRoom(const Ansi& name, const std::vector<Ansi>& others);
    // Closes the first room (as the member leaving it).
    bool CloseRoom();
    // Closes the welcome window (as after signing off).
    void CloseWelcome();

    // ---- What the client was given
    // Every line said through the entry box, as the bytes the box held.
    const std::vector<Ansi>& LinesReceived() const { return lines_; }
    // Keyword box texts on Enter, trimmed of spaces at both ends.
    const std::vector<Ansi>& Keywords() const { return keywords_; }
    const std::vector<std::int32_t>& MenuCommands() const { return menus_; }
    // Texts of the "America Online" message boxes shown.
    const std::vector<Ansi>& MessageBoxesShown() const { return boxes_; }
    const std::set<Ansi>& Ignored() const { return ignored_; }
    Ansi ViewText(Hwnd room = 0) const;

    // ---- Settings
    void SetViewHistoryLimit(std::size_t lines);
    std::size_t ViewHistoryLimit() const { return historyLimit_; }
    // The view trimmed by its characters as it grows: once its text passes
    // chars characters, the text before its last chars / 2 drops off the top
    // (never the last line), cut at that very character when anyCharacter
    // (the view then begins with the tail of a line, or with the line feed
    // of a CR LF break) or else at the start of the next line. 0: no trim
    // (the history limit of lines holds either way).
    void SetViewTrim(std::size_t chars, bool anyCharacter);
    // The form of the rooms' views (fixtures.h): the line break, between the
    // lines only or after every line. The views shown are shown again in the
    // new form, each line said so far with its text; the tail of a line cut
    // at the top keeps its characters, with the new break after it.
    void SetViewForm(ViewForm form);
    ViewForm GetViewForm() const { return viewForm_; }
    // A slow or hung client, the same in both hosts: the client stops
    // handling messages for seconds (the event "hang <ms>" as it stops);
    // every message another program sends is answered seconds late.
    void Hang(double seconds);
    void SetMessageDelay(double seconds);
    void SetOpenDelay(double seconds) { openDelay_ = seconds; }
    void SetClosedRooms(std::vector<ClosedRoom> rooms) { closed_ = std::move(rooms); }
    void SetLinkRoomMembers(std::vector<Ansi> names) { linkMembers_ = std::move(names); }

    // ---- Parts in files of their own
    ToolbarMenus& Menus() { return *toolbarMenus_; }
    MemberLookups& Lookups() { return *lookups_; }
    Preferences& Prefs() { return *preferences_; }
    // A command of aolsim.exe's control channel that the parts may know
    // (UTF-8). True when one of them did it.
    bool Control(const std::string& verb, const std::string& rest);

    // ---- Instant messages (im.h)
    ImWindows& Im() { return *im_; }
    const ImWindows& Im() const { return *im_; }

    // ---- For the client's subsystem files
    // Shows the "America Online" box with the text, recording it and
    // reporting it as the event "box <hex>".
    void ShowBox(const Ansi& text);
    // Reports one event line to the sink.
    void EmitLine(const std::string& line) {
        if (sink_) sink_(line);
    }

    // Each event as one line of text (for aolsim.exe's log): "said <hex>",
    // "keyword <hex>", "menu <id>", "room <hex>", "box <hex>",
    // "member-window <hex>", "ignore <hex> on|off", and the instant-message
    // events of im.h; <hex> is the bytes in lower-case hex.
    void SetEventSink(std::function<void(const std::string&)> sink) {
        sink_ = std::move(sink);
    }

private:
    struct Member {
        Ansi name;
        std::uint32_t entry = 0;
        std::uint32_t record = 0;
    };
    struct RoomState {
        Hwnd window = 0, view = 0, entry = 0, list = 0, label = 0;
        Ansi name;
        std::vector<Member> members;
        std::vector<Ansi> history;  // view lines, oldest first
        // Before them: the tail of a line cut at the top with its line
        // break (or only the line feed of a CR LF), or none.
        Ansi lead;
    };
    struct MemberWindowState {
        Hwnd window = 0, box = 0;
        Ansi name;
        bool pressed = false;
    };

    void BuildFrame();
    Hwnd BuildRoom(const Ansi& name, int richTexts);
    void BuildOther(const ChildSpec& plan);
    RoomState* FindRoom(Hwnd room);
    const RoomState* FindRoom(Hwnd room) const;
    RoomState* RoomOfWindow(Hwnd anyPart);
    void AddMember(RoomState& room, const Ansi& name);
    void RemoveMember(RoomState& room, std::size_t index);
    void FreeRecords(const Member& member);
    void AppendLine(RoomState& room, const Ansi& name, const Ansi& text);
    // Drops the lines past the history limit from the top, and the text
    // past the trim; true when any.
    bool DropOldLines(RoomState& room);
    bool TrimView(RoomState& room);
    // The whole text of a view in the client's form.
    Ansi JoinedView(const RoomState& room) const;
    void ShowHistory(RoomState& room);
    void UpdateLabel(RoomState& room);
    void OnEntryEnter(RoomState& room);
    void OnKeywordEnter();
    void EnterRoom(const Ansi& name);
    void OpenMemberWindow(RoomState& room);
    void SetIgnored(const Ansi& name, bool ignored);
    void Forget(Hwnd window);
    void Emit(const std::string& event, const Ansi& bytes);

    Host& host_;
    std::unique_ptr<ImWindows> im_;
    std::shared_ptr<bool> alive_;
    Ansi screenName_;
    Hwnd frame_ = 0, area_ = 0, keywordCombo_ = 0, keywordEdit_ = 0, welcome_ = 0;
    std::vector<RoomState> rooms_;  // front first
    std::vector<MemberWindowState> memberWindows_;  // oldest first
    std::set<std::int32_t> menuIds_;
    std::vector<Ansi> lines_;
    std::vector<Ansi> keywords_;
    std::vector<std::int32_t> menus_;
    std::vector<Ansi> boxes_;
    std::set<Ansi> ignored_;
    std::size_t historyLimit_ = 200;
    std::size_t trimChars_ = 0;
    bool trimAnyCharacter_ = false;
    ViewForm viewForm_ = ViewForm::CrLfBetween;
    double openDelay_ = 0;
    std::vector<ClosedRoom> closed_;
    std::vector<Ansi> linkMembers_;
    std::function<void(const std::string&)> sink_;
    std::uint32_t nextMemberId_ = 1;
    std::vector<Hwnd> toolbarIcons_;
    std::unique_ptr<MailPart> mail_;
    // The parts in files of their own, and all of them in the order they see
    // messages (after the mail).
    std::unique_ptr<ToolbarMenus> toolbarMenus_;
    std::unique_ptr<MemberLookups> lookups_;
    std::unique_ptr<Preferences> preferences_;
    std::vector<Feature*> features_;
};

// Lower-case hex of bytes, two digits a byte.
std::string HexBytes(const Ansi& bytes);

}  // namespace aol::simclient
