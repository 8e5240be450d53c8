/*
 * Simulates the client's settings windows: one with section labels and icons, and a modal of check
 * boxes that its third icon brings up. Handle pairs each press with a release on the same icon,
 * then opens the modal, keeps its boxes or drops them. settings_ goes round between the two: it
 * fills the boxes when the modal opens and is read back from them on confirmation. Control sets
 * the labels, timing and settings by text command.
 */
#include "simclient/preferences.h"

#include <cstdlib>

#include "platform/messages.h"
#include "simclient/client.h"

namespace aol::simclient {

const char* const kMailSettingLabels[6] = {
    "Confirm mail after it has been sent",
    "Close mail after it has been sent",
    "Confirm before sending mail to many",
    "Retain all mail I send in my Filing Cabinet",
    "Retain all mail I read in my Filing Cabinet",
    "Show me mail extras",
};

namespace {

const char* const kSectionLabels[] = {"General", "Mail", "Font", "Marketing"};
// "Toolbar" has no label of its own, so labels and icons do not pair by index: "Mail" is 1 among
// the labels and 2 here.
const char* const kSectionIcons[] = {"General", "Toolbar", "Mail", "Font", "Marketing"};
constexpr std::size_t kMailIconIndex = 2;  // the third icon

}  // namespace

Preferences::Preferences(Host& host, Client& client)
    : host_(host),
      client_(client),
      alive_(std::make_shared<bool>(true)),
      labels_(std::begin(kSectionLabels), std::end(kSectionLabels)),
      settings_{true, false, true, false, true, true} {}

// Queued openings and closings of the dialog test this flag before they use the object.
Preferences::~Preferences() { *alive_ = false; }

Hwnd Preferences::OpenPreferences() {
    if (window_ != 0 && host_.Exists(window_)) {
        host_.BringToFront(window_);
        return window_;
    }
    window_ = host_.Create(Kind::MdiChild, "AOL Child", "Preferences", client_.ClientArea());
    // The icons before the labels: a program in another process that sees
    // the labels finds the icons there too.
    for (std::size_t i = 0; i < std::size(kSectionIcons); ++i) {
        Hwnd icon = host_.Create(Kind::Icon, "_AOL_Icon", kSectionIcons[i], window_);
        if (i == kMailIconIndex) mailIcon_ = icon;
    }
    for (const Ansi& label : labels_) host_.Create(Kind::Static, "_AOL_Static", label, window_);
    // Clicks are counted per window, so a new window needs the full number again before the dialog
    // shows.
    mailClicks_ = 0;
    host_.BringToFront(window_);
    client_.EmitLine("preferences-window");
    return window_;
}

void Preferences::OpenDialog() {
    dialogPending_ = false;
    dialog_ = host_.Create(Kind::Dialog, "_AOL_Modal", "Mail Preferences", 0);
    // boxes_ runs parallel to settings_: box i shows setting i, and the confirm icon relies on
    // that order.
    boxes_.clear();
    for (std::size_t i = 0; i < settings_.size(); ++i) {
        // A settings list longer than the label table still gets a box per entry; from the seventh
        // on they are all called "Setting".
        const char* label = i < std::size(kMailSettingLabels) ? kMailSettingLabels[i] : "Setting";
        Hwnd box = host_.Create(Kind::CheckBox, "_AOL_Checkbox", label, dialog_);
        host_.SetChecked(box, settings_[i]);
        boxes_.push_back(box);
    }
    confirm_ = host_.Create(Kind::Icon, "_AOL_Icon", "OK", dialog_);
    cancel_ = host_.Create(Kind::Icon, "_AOL_Icon", "Cancel", dialog_);
    client_.EmitLine("mail-dialog");
}

void Preferences::CloseDialog() {
    // The handle is copied because the fields are cleared at once while the window goes later. A
    // new dialog opened in between is therefore not the one destroyed.
    const Hwnd dialog = dialog_;
    dialog_ = confirm_ = cancel_ = 0;
    boxes_.clear();
    // Not inside the click on its own icon: the dialog goes once the click
    // has been handled.
    std::weak_ptr<bool> alive = alive_;
    host_.Later(0, [this, alive, dialog] {
        if (auto a = alive.lock(); a && *a) host_.Destroy(dialog);
    });
}

std::optional<std::intptr_t> Preferences::Handle(Hwnd window, std::uint32_t message,
                                                 std::uintptr_t, std::intptr_t) {
    if (window == 0) return std::nullopt;
    if (message == msg::WM_CLOSE) {
        if (window == window_) window_ = mailIcon_ = 0;
        if (window == dialog_) {
            dialog_ = confirm_ = cancel_ = 0;
            boxes_.clear();
        }
        return std::nullopt;
    }
    if (message != msg::WM_LBUTTONDOWN && message != msg::WM_LBUTTONUP) return std::nullopt;
    const bool mine = (window == mailIcon_) || (dialog_ != 0 && (window == confirm_ || window == cancel_));
    if (!mine) return std::nullopt;
    if (message == msg::WM_LBUTTONDOWN) {
        // One field serves all the icons, so a press on one and a release on another does nothing.
        pressed_ = window;
        return 0;
    }
    if (pressed_ != window) return 0;
    pressed_ = 0;

    if (window == mailIcon_) {
        ++mailClicks_;
        const bool open = dialog_ != 0 && host_.Exists(dialog_);
        // With dialogOnClick_ at 3, clicks 1 and 2 are only counted and click 3 opens the dialog;
        // 0 never opens it. An open or waiting dialog blocks another.
        if (!open && !dialogPending_ && dialogOnClick_ > 0 && mailClicks_ >= dialogOnClick_) {
            if (dialogDelay_ <= 0) {
                OpenDialog();
            } else {
                dialogPending_ = true;
                std::weak_ptr<bool> alive = alive_;
                host_.Later(dialogDelay_, [this, alive] {
                    if (auto a = alive.lock(); a && *a) OpenDialog();
                });
            }
        }
    } else if (window == confirm_) {
        std::string bits;
        // Bounded by both lists, since the settings may be replaced by a list of another length
        // while the dialog is open. Untouched default boxes give the bits "101011".
        for (std::size_t i = 0; i < boxes_.size() && i < settings_.size(); ++i) {
            settings_[i] = host_.Checked(boxes_[i]);
            bits.push_back(settings_[i] ? '1' : '0');
        }
        ++confirmations_;
        client_.EmitLine("mail-prefs " + bits);
        CloseDialog();
    } else {
        CloseDialog();
    }
    return 0;
}

bool Preferences::Control(const std::string& verb, const std::string& rest) {
    if (verb == "prefs-labels") {
        labels_.clear();
        std::size_t start = 0;
        // Empty pieces are skipped: "A||B" gives two labels, and an empty argument gives none. The
        // loop ends because start moves past the end after the last piece. A window already open
        // keeps its labels.
        while (start <= rest.size()) {
            std::size_t bar = rest.find('|', start);
            if (bar == std::string::npos) bar = rest.size();
            if (bar > start) labels_.push_back(ControlText(rest.substr(start, bar - start)));
            start = bar + 1;
        }
        return true;
    }
    if (verb == "dialog-on-click") {
        char* end = nullptr;
        const long n = std::strtol(rest.c_str(), &end, 10);
        if (end == rest.c_str() || n < 0) return false;
        dialogOnClick_ = static_cast<int>(n);
        return true;
    }
    if (verb == "dialog-delay") {
        char* end = nullptr;
        const double seconds = std::strtod(rest.c_str(), &end);
        if (end == rest.c_str() || seconds < 0) return false;
        dialogDelay_ = seconds;
        return true;
    }
    if (verb == "mail-settings") {
        // Collected aside so that a bad character changes nothing: "10x" is refused and the old
        // settings stay. The length sets the number of boxes in the next dialog, so "101" gives
        // three.
        std::vector<bool> settings;
        for (char c : rest) {
            if (c != '0' && c != '1') return false;
            settings.push_back(c == '1');
        }
        if (settings.empty()) return false;
        settings_ = std::move(settings);
        return true;
    }
    return false;
}

}  // namespace aol::simclient
