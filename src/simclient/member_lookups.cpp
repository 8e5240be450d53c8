/*
 * Plays the client's side of two lookups, a member's profile and the parental controls, and
 * answers clicks with windows, a box or a modal. Handle turns a press and release on one of the
 * two icons into a click and queues the reply through Host::Later; OnKeyword queues the controls
 * window in the same way. The window handles kept here tie these steps together: opening sets
 * them, WM_CLOSE clears them, and clicks are matched against them. Queued work checks alive_
 * before it touches the object, since it can run after the object has gone.
 */
#include "simclient/member_lookups.h"

#include <cstdlib>

#include "platform/messages.h"
#include "simclient/client.h"
#include "simclient/fixtures.h"

namespace aol::simclient {

const char* const kParentalControlsLink = "aol://4344:1580.prntcon.12263709.564517913";
const char* const kMasterLabel = "Set Parental Controls";

namespace {

// Folds only the letters A to Z, by adding 32 ('A' 65 becomes 'a' 97). The length test comes
// first, so the loop stays inside both strings.
bool SameNoCase(const Ansi& a, const char* b) {
    std::size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Takes the number at the start of the text. "0.5" gives 0.5, while "abc" and "-1" return false
// and leave *seconds as it was.
bool ParseSeconds(const std::string& text, double* seconds) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || value < 0) return false;
    *seconds = value;
    return true;
}

}  // namespace

MemberLookups::MemberLookups(Host& host, Client& client)
    : host_(host), client_(client), alive_(std::make_shared<bool>(true)), label_(kMasterLabel) {
    SetProfile("Bob", "Member Name: Bob Jones\r\nLocation: Springfield\r\n"
                      "Hobbies: chess, chat");
    // The literal is split after \x93 because a hex escape takes in every hex digit that follows,
    // and the "Ca" of "Carpe" would count as two more.
    SetProfile("Ann", "Member Name: Ann\r\nQuote: \x93" "Carpe diem\x94");
}

// Queued callbacks hold only a weak pointer to this flag, so after destruction their lock fails or
// reads false and they do nothing.
MemberLookups::~MemberLookups() { *alive_ = false; }

void MemberLookups::SetProfile(const Ansi& name, const Ansi& text) {
    profiles_[RoomKey(name)] = text;
}

void MemberLookups::RemoveProfile(const Ansi& name) { profiles_.erase(RoomKey(name)); }

Hwnd MemberLookups::OpenProfileLookup() {
    if (lookup_ != 0 && host_.Exists(lookup_)) {
        host_.BringToFront(lookup_);
        return lookup_;
    }
    const Hwnd area = client_.ClientArea();
    lookup_ = host_.Create(Kind::MdiChild, "AOL Child", "Get a Member's Profile", area);
    host_.Create(Kind::Static, "_AOL_Static", "Screen name:", lookup_);
    nameField_ = host_.Create(Kind::RichEntry, "_AOL_Edit", "", lookup_);
    lookupIcon_ = host_.Create(Kind::Icon, "_AOL_Icon", "OK", lookup_);
    host_.Create(Kind::Icon, "_AOL_Icon", "Cancel", lookup_);
    host_.BringToFront(lookup_);
    client_.EmitLine("profile-window");
    return lookup_;
}

// Profiles are searched when the answer is due, not at the click, so a profile set or removed
// during the delay counts. Each answer creates a new window, and profile_ follows only the newest.
void MemberLookups::Answer(const Ansi& name) {
    auto found = profiles_.find(RoomKey(name));
    if (found == profiles_.end()) {
        client_.ShowBox(name + " does not have a profile.");
        return;
    }
    const Hwnd area = client_.ClientArea();
    profile_ = host_.Create(Kind::MdiChild, "AOL Child", "Member Profile", area);
    // The view comes with its text: a program in another process that finds
    // the view reads the whole profile.
    if (nameShown_ == NameShown::Label)
        host_.Create(Kind::Static, "_AOL_Static", "Screen Name: " + name, profile_);
    const Ansi shown = nameShown_ == NameShown::ViewLine
                           ? "Screen Name:\t" + name + "\r\n" + found->second
                           : found->second;
    host_.Create(Kind::RichView, "_AOL_View", shown, profile_);
    host_.Create(Kind::Icon, "_AOL_Icon", "Send Message", profile_);
    host_.BringToFront(profile_);
    client_.EmitLine("profile " + HexBytes(name));
}

Hwnd MemberLookups::OpenParentalControls() {
    if (controls_ != 0 && host_.Exists(controls_)) {
        host_.BringToFront(controls_);
        return controls_;
    }
    const Hwnd area = client_.ClientArea();
    controls_ = host_.Create(Kind::MdiChild, "AOL Child", "Parental Controls", area);
    host_.Create(Kind::Static, "_AOL_Static", "Parental Controls", controls_);
    controlsIcon_ = host_.Create(Kind::Icon, "_AOL_Icon", "Set Controls", controls_);
    host_.Create(Kind::Icon, "_AOL_Icon", "Help", controls_);
    // Clicks are counted per window, so a newly created one starts again towards modalOnClick_.
    controlsClicks_ = 0;
    host_.BringToFront(controls_);
    client_.EmitLine("controls-window");
    return controls_;
}

void MemberLookups::ShowModal() {
    // The pending state ends here; from now on the existence of modal_ keeps a second modal from
    // opening.
    modalPending_ = false;
    modal_ = host_.Create(Kind::Dialog, "_AOL_Modal", "Parental Controls", 0);
    const Hwnd label = host_.Create(Kind::Static, "_AOL_Static", "", modal_);
    host_.Create(Kind::Icon, "_AOL_Icon", "OK", modal_);
    // The text is copied now, so a label set while the delay runs does not change this modal.
    const Ansi text = label_;
    auto fill = [this, label, text] {
        host_.SetText(label, text);
        client_.EmitLine("controls-modal " + HexBytes(text));
    };
    if (labelDelay_ <= 0) {
        fill();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    host_.Later(labelDelay_, [alive, fill] {
        if (auto a = alive.lock(); a && *a) fill();
    });
}

bool MemberLookups::OnKeyword(const Ansi& keyword) {
    if (!SameNoCase(keyword, kParentalControlsLink)) return false;
    // The link is still claimed as handled when it is set to open nothing.
    if (!linkOpens_) return true;
    std::weak_ptr<bool> alive = alive_;
    host_.Later(delay_, [this, alive] {
        if (auto a = alive.lock(); a && *a) OpenParentalControls();
    });
    return true;
}

std::optional<std::intptr_t> MemberLookups::Handle(Hwnd window, std::uint32_t message,
                                                   std::uintptr_t, std::intptr_t) {
    // Handles of windows that are not open are 0, so a zero window would otherwise match an icon
    // that does not exist.
    if (window == 0) return std::nullopt;
    if (message == msg::WM_CLOSE) {
        // Forgotten; the window's own behaviour closes it.
        if (window == lookup_) lookup_ = nameField_ = lookupIcon_ = 0;
        if (window == profile_) profile_ = 0;
        if (window == controls_) controls_ = controlsIcon_ = 0;
        if (window == modal_) modal_ = 0;
        return std::nullopt;
    }
    if (message != msg::WM_LBUTTONDOWN && message != msg::WM_LBUTTONUP) return std::nullopt;

    if (window == lookupIcon_) {
        if (message == msg::WM_LBUTTONDOWN) {
            lookupPressed_ = true;
        } else if (lookupPressed_) {
            // A release counts only after a press on the same icon, and the flag is cleared so
            // that one press gives one click.
            lookupPressed_ = false;
            // The name is read at the click and carried into the callback; typing during the delay
            // does not alter the answer. It is recorded and logged even when answers are switched
            // off.
            const Ansi name = host_.GetText(nameField_);
            lookedUp_.push_back(name);
            client_.EmitLine("profile-lookup " + HexBytes(name));
            if (answers_) {
                // Never inside the click: whoever clicked is answered first.
                std::weak_ptr<bool> alive = alive_;
                host_.Later(delay_, [this, alive, name] {
                    if (auto a = alive.lock(); a && *a) Answer(name);
                });
            }
        }
        return 0;
    }
    if (window == controlsIcon_) {
        if (message == msg::WM_LBUTTONDOWN) {
            controlsPressed_ = true;
        } else if (controlsPressed_) {
            controlsPressed_ = false;
            ++controlsClicks_;
            const bool open = modal_ != 0 && host_.Exists(modal_);
            // Clicks while a modal is open or on its way are counted but bring no second one. With
            // modalOnClick_ at 3, clicks 1 and 2 do nothing and click 3 queues the modal; once
            // that is closed, click 4 queues another, as the count is already past 3.
            if (!open && !modalPending_ && modalOnClick_ > 0 &&
                controlsClicks_ >= modalOnClick_) {
                modalPending_ = true;
                std::weak_ptr<bool> alive = alive_;
                host_.Later(delay_, [this, alive] {
                    if (auto a = alive.lock(); a && *a) ShowModal();
                });
            }
        }
        return 0;
    }
    return std::nullopt;
}

// False means either a verb not known here or an argument that was refused, in which case the
// setting stays unchanged.
bool MemberLookups::Control(const std::string& verb, const std::string& rest) {
    std::string args = rest;
    if (verb == "profile") {
        const std::string name = TakeControlWord(args);
        if (name.empty()) return false;
        // The name has been taken off args by now, so what remains is the profile text.
        SetProfile(ControlText(name), ControlText(args));
        return true;
    }
    if (verb == "no-profile") {
        const std::string name = TakeControlWord(args);
        if (name.empty()) return false;
        RemoveProfile(ControlText(name));
        return true;
    }
    if (verb == "lookup-delay") return ParseSeconds(rest, &delay_);
    if (verb == "label-delay") return ParseSeconds(rest, &labelDelay_);
    if (verb == "controls-label") {
        label_ = ControlText(rest);
        return true;
    }
    if (verb == "modal-on-click") {
        char* end = nullptr;
        const long n = std::strtol(rest.c_str(), &end, 10);
        // Text without a leading number and negative counts are refused; 0 is accepted and turns
        // the modal off.
        if (end == rest.c_str() || n < 0) return false;
        modalOnClick_ = static_cast<int>(n);
        return true;
    }
    return false;
}

}  // namespace aol::simclient
