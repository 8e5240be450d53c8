/*
 * Builds the pop-up menus of three toolbar icons and turns a press and release on such an icon
 * into an open menu and a recorded choice. Handle notes the press and, on the release, schedules
 * Show through the host; the host later hands the chosen id to OnChosen. The showing_ flag is set
 * from that release until the choice arrives, so one menu at most is pending or open. Both
 * deferred callbacks hold a weak reference to alive_ and do nothing once the object is gone.
 */
#include "simclient/toolbar_menus.h"

#include <cstdlib>

#include "platform/messages.h"
#include "simclient/client.h"
#include "simclient/member_lookups.h"
#include "simclient/preferences.h"

namespace aol::simclient {

ToolbarMenus::ToolbarMenus(Host& host, Client& client)
    : host_(host), client_(client), alive_(std::make_shared<bool>(true)) {
    auto item = [this](MenuHandle m, std::int32_t id, const Ansi& text) {
        host_.AppendItem(m, id, text);
    };

    MenuHandle mail = host_.CreatePopupMenu();
    item(mail, popup::kReadMail, "Read &Mail");
    item(mail, popup::kWriteMail, "&Write Mail");
    host_.AppendSeparator(mail);
    item(mail, popup::kOldMail, "&Old Mail");
    item(mail, popup::kSentMail, "&Sent Mail");
    item(mail, popup::kAddressBook, "&Address Book");
    host_.AppendSeparator(mail);
    MenuHandle extras = host_.CreatePopupMenu();
    item(extras, popup::kMailSignatures, "Mail &Signatures");
    item(extras, popup::kStationery, "S&tationery");
    host_.AppendSubmenu(mail, extras, "Mail &Extras");

    MenuHandle myAol = host_.CreatePopupMenu();
    item(myAol, popup::kScreenNames, "&Screen Names");
    item(myAol, popup::kPasswords, "&Passwords");
    item(myAol, popup::kPreferences, "Pr&eferences");
    host_.AppendSeparator(myAol);
    item(myAol, popup::kParentalControls, "Parental &Controls");
    item(myAol, popup::kMyProfile, "My &Profile");

    MenuHandle people = host_.CreatePopupMenu();
    item(people, popup::kPeopleDirectory, "&People Directory");
    item(people, popup::kChatNow, "&Chat Now");
    host_.AppendSeparator(people);
    item(people, popup::kFindChat, "&Find a Chat");
    item(people, popup::kGetProfile, "Get a Member's P&rofile");
    item(people, popup::kLocateMember, "&Locate Member Online");

    const std::pair<int, MenuHandle> menus[] = {
        {popup::kMailIcon, mail}, {popup::kMyAolIcon, myAol}, {popup::kPeopleIcon, people}};
    for (const auto& [number, menu] : menus) {
        IconMenu icon;
        icon.icon = client_.ToolbarIcon(number);
        icon.menu = menu;
        // An icon the client lacks comes back as 0 and is left out, so Handle cannot match it
        // against a window.
        if (icon.icon != 0) icons_.push_back(icon);
    }
}

ToolbarMenus::~ToolbarMenus() { *alive_ = false; }

// Returning 0 claims the message for a menu icon; nullopt leaves every other window and message to
// the caller.
std::optional<std::intptr_t> ToolbarMenus::Handle(Hwnd window, std::uint32_t message,
                                                  std::uintptr_t, std::intptr_t) {
    if (message != msg::WM_LBUTTONDOWN && message != msg::WM_LBUTTONUP) return std::nullopt;
    for (IconMenu& icon : icons_) {
        if (icon.icon != window) continue;
        if (message == msg::WM_LBUTTONDOWN) {
            icon.pressed = true;
        } else if (icon.pressed) {
            icon.pressed = false;
            // A click while a menu is open belongs to that menu.
            if (!showing_) {
                showing_ = true;
                std::weak_ptr<bool> alive = alive_;
                const Hwnd at = icon.icon;
                const MenuHandle menu = icon.menu;
                // The icon and menu are captured by value, so the callback does not depend on the
                // icons_ element. With "popup-delay 1.5" Show runs 1.5 seconds after the release.
                host_.Later(delay_, [this, alive, at, menu] {
                    if (auto a = alive.lock(); a && *a) Show(at, menu);
                });
            }
        }
        return 0;
    }
    return std::nullopt;
}

void ToolbarMenus::Show(Hwnd icon, MenuHandle menu) {
    ++shown_;
    std::weak_ptr<bool> alive = alive_;
    host_.ShowPopupMenu(menu, icon, [this, alive](std::int32_t id) {
        if (auto a = alive.lock(); a && *a) OnChosen(id);
    });
}

void ToolbarMenus::OnChosen(std::int32_t id) {
    // Cleared before the id is looked at, so closing a menu without a choice also lets the next
    // click open one.
    showing_ = false;
    client_.EmitLine("popup " + std::to_string(id));
    if (id == 0) return;
    chosen_.push_back(id);
    if (!opensWindows_) return;
    switch (id) {
    case popup::kPreferences: client_.Prefs().OpenPreferences(); break;
    case popup::kGetProfile: client_.Lookups().OpenProfileLookup(); break;
    case popup::kParentalControls: client_.Lookups().OpenParentalControls(); break;
    default: break;
    }
}

bool ToolbarMenus::Control(const std::string& verb, const std::string& rest) {
    if (verb != "popup-delay") return false;
    char* end = nullptr;
    const double seconds = std::strtod(rest.c_str(), &end);
    // No number at the start, or a negative one, is refused and the old delay stays; "0" is
    // accepted.
    if (end == rest.c_str() || seconds < 0) return false;
    delay_ = seconds;
    return true;
}

}  // namespace aol::simclient
