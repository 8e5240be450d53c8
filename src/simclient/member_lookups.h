// The simulated client's member lookups: the "Get a Member's Profile" window
// (a name field "_AOL_Edit" and an "OK" icon), the "Member Profile" window
// with the profile in its "_AOL_View", the "America Online" box for a member
// without a profile, and the "Parental Controls" window that its link opens,
// whose first icon brings up an "_AOL_Modal" answer with a label: "Set
// Parental Controls" for the account's master, or the text set.
//
// Profiles are kept by the name's key (spaces removed, lower case), as the
// service matches screen names. Bob and Ann have profiles from the start.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "simclient/feature.h"
#include "simclient/host.h"

namespace aol::simclient {

class Client;

// The client's parental-controls link and the label its modal shows the
// account's master.
extern const char* const kParentalControlsLink;
extern const char* const kMasterLabel;

class MemberLookups : public Feature {
public:
    MemberLookups(Host& host, Client& client);
    ~MemberLookups() override;

    std::optional<std::intptr_t> Handle(Hwnd window, std::uint32_t message,
                                        std::uintptr_t wParam, std::intptr_t lParam) override;
    bool OnKeyword(const Ansi& keyword) override;
    // "profile NAME TEXT", "no-profile NAME", "lookup-delay SECONDS",
    // "controls-label TEXT", "modal-on-click N", "label-delay SECONDS".
    bool Control(const std::string& verb, const std::string& rest) override;

    // ---- Profiles
    void SetProfile(const Ansi& name, const Ansi& text);
    void RemoveProfile(const Ansi& name);
    // Seconds between a click on the lookup icon, or the parental-controls
    // link, and the client's answer (default 0.2).
    void SetAnswerDelay(double seconds) { delay_ = seconds; }
    // Whether the lookup icon gets an answer at all (default true).
    void SetAnswers(bool answers) { answers_ = answers; }
    // Names in the name field when the lookup icon was clicked, in order;
    // each also the event "profile-lookup <hex>".
    const std::vector<Ansi>& LookedUp() const { return lookedUp_; }
    // Whose profile a "Member Profile" window shows, beside the profile (the
    // client's own form is not known): nowhere (the default), in a first
    // line "Screen Name:\tNAME" of the view, or in a label "Screen Name: NAME".
    enum class NameShown { Nowhere, ViewLine, Label };
    void SetNameShown(NameShown form) { nameShown_ = form; }
    // The answer to a lookup of the member's own arrives: the profile
    // window, or the box for a member without one.
    void AnswerAsMember(const Ansi& name) { Answer(name); }
    // Opens the lookup window (or brings the open one to the front).
    Hwnd OpenProfileLookup();
    Hwnd LookupWindow() const { return lookup_; }
    Hwnd ProfileWindow() const { return profile_; }

    // ---- Parental controls
    Hwnd OpenParentalControls();
    Hwnd ControlsWindow() const { return controls_; }
    Hwnd ControlsModal() const { return modal_; }
    // The modal's label text (default kMasterLabel).
    void SetControlsLabel(const Ansi& text) { label_ = text; }
    // The modal shows for the n-th click of the controls icon (default 1;
    // 0: never), the answer delay after it.
    void SetModalOnClick(int n) { modalOnClick_ = n; }
    // Seconds between the modal showing with an empty label and the label's
    // text (default 0: at once).
    void SetLabelDelay(double seconds) { labelDelay_ = seconds; }
    int ControlsIconClicks() const { return controlsClicks_; }
    // Whether the link opens the window (default true).
    void SetLinkOpensControls(bool opens) { linkOpens_ = opens; }

private:
    void Answer(const Ansi& name);
    void ShowModal();

    Host& host_;
    Client& client_;
    std::shared_ptr<bool> alive_;
    std::map<Ansi, Ansi> profiles_;  // by key
    std::vector<Ansi> lookedUp_;
    double delay_ = 0.2;
    bool answers_ = true;
    Hwnd lookup_ = 0, nameField_ = 0, lookupIcon_ = 0;
    bool lookupPressed_ = false;
    Hwnd profile_ = 0;
    NameShown nameShown_ = NameShown::Nowhere;

    Hwnd controls_ = 0, controlsIcon_ = 0, modal_ = 0;
    Ansi label_;
    int modalOnClick_ = 1;
    double labelDelay_ = 0;
    int controlsClicks_ = 0;
    bool controlsPressed_ = false;
    bool modalPending_ = false;
    bool linkOpens_ = true;
};

}  // namespace aol::simclient
