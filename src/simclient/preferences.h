// The simulated client's preferences: the "Preferences" window with its
// section labels ("General", "Mail", "Font", "Marketing") and five icons, the
// third of which ("Mail") brings up the "Mail Preferences" dialog
// ("_AOL_Modal") with six "_AOL_Checkbox" settings and a confirm icon "OK"
// (then "Cancel"). The confirm icon keeps the boxes' states as the client's
// mail settings and closes the dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simclient/feature.h"
#include "simclient/host.h"

namespace aol::simclient {

class Client;

// The labels of the dialog's check boxes, in order.
extern const char* const kMailSettingLabels[6];

class Preferences : public Feature {
public:
    Preferences(Host& host, Client& client);
    ~Preferences() override;

    std::optional<std::intptr_t> Handle(Hwnd window, std::uint32_t message,
                                        std::uintptr_t wParam, std::intptr_t lParam) override;
    // "prefs-labels A|B|...", "dialog-on-click N", "dialog-delay SECONDS",
    // "mail-settings BITS" (one 0 or 1 per check box, first box first).
    bool Control(const std::string& verb, const std::string& rest) override;

    // Opens the Preferences window (or brings the open one to the front).
    Hwnd OpenPreferences();
    Hwnd PreferencesWindow() const { return window_; }
    Hwnd MailDialog() const { return dialog_; }
    // The dialog's check boxes while it is open (first box first).
    const std::vector<Hwnd>& MailBoxes() const { return boxes_; }

    // The section labels the window shows, in order (default the four).
    void SetSectionLabels(std::vector<Ansi> labels) { labels_ = std::move(labels); }
    // The dialog shows for the n-th click of the mail icon (default 1),
    // after the delay (default 0: within the click).
    void SetDialogOnClick(int n) { dialogOnClick_ = n; }
    void SetDialogDelay(double seconds) { dialogDelay_ = seconds; }
    int MailIconClicks() const { return mailClicks_; }
    // The mail settings the client keeps: one per check box, the dialog's
    // box count (default: 1 ticked, 2 not, 3 ticked, 4 not, 5 ticked, 6
    // ticked). The dialog opens showing them; its confirm icon keeps the
    // boxes' states (the event "mail-prefs BITS").
    void SetMailSettings(std::vector<bool> settings) { settings_ = std::move(settings); }
    const std::vector<bool>& MailSettings() const { return settings_; }
    int Confirmations() const { return confirmations_; }

private:
    void OpenDialog();
    void CloseDialog();

    Host& host_;
    Client& client_;
    std::shared_ptr<bool> alive_;
    std::vector<Ansi> labels_;
    Hwnd window_ = 0, mailIcon_ = 0;
    Hwnd dialog_ = 0, confirm_ = 0, cancel_ = 0;
    std::vector<Hwnd> boxes_;
    Hwnd pressed_ = 0;
    int dialogOnClick_ = 1;
    double dialogDelay_ = 0;
    bool dialogPending_ = false;
    int mailClicks_ = 0;
    std::vector<bool> settings_;
    int confirmations_ = 0;
};

}  // namespace aol::simclient
