// The simulated client's toolbar pop-up menus: icons 3 ("Mail Center"), 6
// ("My AOL") and 10 ("People") open a pop-up menu on a click, and the entry
// chosen by keys is recorded; some entries open a window of another part.
//
//   icon 3:  Read &Mail, &Write Mail, -, &Old Mail, &Sent Mail,
//            &Address Book, -, Mail &Extras > (Mail &Signatures, S&tationery)
//   icon 6:  &Screen Names, &Passwords, Pr&eferences (opens "Preferences"),
//            -, Parental &Controls (opens "Parental Controls"), My &Profile
//   icon 10: &People Directory, &Chat Now, -, &Find a Chat,
//            Get a Member's P&rofile (opens "Get a Member's Profile"),
//            &Locate Member Online
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "simclient/feature.h"
#include "simclient/host.h"

namespace aol::simclient {

class Client;

// The icons with a pop-up menu and the command ids of the menus' entries.
namespace popup {
constexpr int kMailIcon = 3;
constexpr int kMyAolIcon = 6;
constexpr int kPeopleIcon = 10;

constexpr std::int32_t kReadMail = 3001;
constexpr std::int32_t kWriteMail = 3002;
constexpr std::int32_t kOldMail = 3003;
constexpr std::int32_t kSentMail = 3004;
constexpr std::int32_t kAddressBook = 3005;
constexpr std::int32_t kMailSignatures = 3011;
constexpr std::int32_t kStationery = 3012;

constexpr std::int32_t kScreenNames = 6001;
constexpr std::int32_t kPasswords = 6002;
constexpr std::int32_t kPreferences = 6003;
constexpr std::int32_t kParentalControls = 6004;
constexpr std::int32_t kMyProfile = 6005;

constexpr std::int32_t kPeopleDirectory = 1001;
constexpr std::int32_t kChatNow = 1002;
constexpr std::int32_t kFindChat = 1003;
constexpr std::int32_t kGetProfile = 1004;
constexpr std::int32_t kLocateMember = 1005;
}  // namespace popup

class ToolbarMenus : public Feature {
public:
    ToolbarMenus(Host& host, Client& client);
    ~ToolbarMenus() override;

    std::optional<std::intptr_t> Handle(Hwnd window, std::uint32_t message,
                                        std::uintptr_t wParam, std::intptr_t lParam) override;
    // "popup-delay SECONDS": the menus show this long after the click.
    bool Control(const std::string& verb, const std::string& rest) override;

    // Entries chosen, in order (command ids); a menu closed without a
    // choice adds nothing. Each choice is also the event "popup <id>"
    // ("popup 0" for none).
    const std::vector<std::int32_t>& Chosen() const { return chosen_; }
    // How many pop-up menus have shown.
    int MenusShown() const { return shown_; }
    // Seconds between the click on an icon and its menu showing (0: as soon
    // as the click has been handled).
    void SetMenuDelay(double seconds) { delay_ = seconds; }
    // Whether the entries that open a window do so (default true); off, a
    // choice is only recorded.
    void SetEntriesOpenWindows(bool open) { opensWindows_ = open; }

private:
    struct IconMenu {
        Hwnd icon = 0;
        MenuHandle menu = 0;
        bool pressed = false;
    };

    void Show(Hwnd icon, MenuHandle menu);
    void OnChosen(std::int32_t id);

    Host& host_;
    Client& client_;
    std::shared_ptr<bool> alive_;
    std::vector<IconMenu> icons_;
    std::vector<std::int32_t> chosen_;
    int shown_ = 0;
    bool showing_ = false;
    double delay_ = 0;
    bool opensWindows_ = true;
};

}  // namespace aol::simclient
