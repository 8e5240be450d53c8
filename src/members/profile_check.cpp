#include "members/profile_check.h"

#include "client/actions.h"
#include "client/answered.h"
#include "client/client_lock.h"
#include "client/keyword.h"
#include "client/own_windows.h"
#include "client/settings.h"
#include "client/primitives.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "menus/toolbar_menus.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {

const Text kNoProfileResult = u"< No Profile >";
const Text kNoProfileMessage = u"They dont have a profile =(";

namespace {

const Text kLookupCaption = u"Get a Member's Profile";
const Text kProfileCaption = u"Member Profile";
const Text kOkCaption = u"OK";
const Text kProfileTitle = u"Profile";
const Text kProfileCheckTitle = u"Profile Check";

constexpr const char* kEdit = "_AOL_Edit";
constexpr const char* kView = "_AOL_View";
constexpr const char* kLabel = "_AOL_Static";
const Text kScreenNameTag = u"Screen Name:";
constexpr std::int32_t kPeopleIcon = 10;
// The stop icon and a single OK button.
constexpr unsigned kBoxStyle = 16;

// Whose profile a profile window shows, where it shows it: a label
// "Screen Name: NAME", or a first line "Screen Name:" and the name in the
// profile itself; empty where it shows none.
Text ShownScreenName(Hwnd profile, const Text& profileText) {
    Text shown;
    for (Hwnd label = FindChild(profile, kLabel); label != 0 && shown.empty();
         label = FindChildAfter(profile, label, kLabel)) {
        const Text caption = GetCaption(label);
        if (caption.compare(0, kScreenNameTag.size(), kScreenNameTag) == 0) shown = caption;
    }
    if (shown.empty() && profileText.compare(0, kScreenNameTag.size(), kScreenNameTag) == 0)
        shown = profileText.substr(0, profileText.find_first_of(u"\r\n"));
    if (shown.empty()) return Text();
    shown = shown.substr(kScreenNameTag.size());
    const std::size_t first = shown.find_first_not_of(u" \t");
    if (first == Text::npos) return Text();
    const std::size_t last = shown.find_last_not_of(u" \t");
    return shown.substr(first, last - first + 1);
}

}  // namespace

namespace {

// The lookup itself, under the client's lock: the profile's text in *text,
// or *noProfile when the client answered with its box; false when nothing
// came within the limit.
bool LookUpProfile(const Text& screenName, Text* text, bool* noProfile) {
    const ClientLock lock;
    if (!lock.Held()) return false;
    // Lookup windows, profiles and boxes open before the call are the
    // member's (another member's profile, a name half typed): none is typed
    // into, read or closed; only what the call's own steps bring counts.
    const WindowsBefore lookups([] { return ClientWindowsCaptioned(kLookupCaption); });
    if (!ToolbarMenuPick(kPeopleIcon, {msg::VK_UP, msg::VK_UP})) return false;

    Hwnd lookup = 0, nameField = 0, lookupIcon = 0;
    if (!WaitFor([&] {
            lookup = lookups.FirstNew([&](Hwnd w) {
                nameField = FindChild(w, kEdit);
                lookupIcon = FindChild(w, cls::kIcon);
                return nameField != 0 && lookupIcon != 0;
            });
            return lookup != 0;
        }))
        return false;

    // A client that did not take the name or the click in time is not waited
    // for again: nothing was looked up.
    if (!plat::SendSetText(nameField, screenName, ClientWaitLimit())) return false;
    const WindowsBefore profiles([] { return ClientWindowsCaptioned(kProfileCaption); });
    const WindowsBefore boxes(ClientMessageBoxes);
    if (!ClickIconAnswered(lookupIcon)) return false;
    LetMessagesRun();

    Hwnd profile = 0, answerBox = 0;
    Text profileText;
    const double deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    if (!WaitFor([&] {
            // A profile of another member, or a box about one, is the
            // member's own lookup answered meanwhile: left alone.
            profile = profiles.FirstNew([&](Hwnd w) {
                const Hwnd view = FindChild(w, kView);
                if (view == 0) return false;
                ReadTextWithin(view, deadline - plat::MonotonicSeconds(), &profileText);
                const Text shown = ShownScreenName(w, profileText);
                return shown.empty() || SameScreenName(shown, screenName);
            });
            answerBox = boxes.FirstNew([&](Hwnd b) {
                Text answer;
                return ReadBoxAnswer(b, deadline - plat::MonotonicSeconds(), &answer) &&
                       !AnswerNamesAnother(answer, screenName);
            });
            return profile != 0 || answerBox != 0;
        }))
        return false;
    LetMessagesRun();

    if (answerBox != 0) {
        PressSpaceAnswered(plat::FindChildWindow(answerBox, 0, cls::kButton, &kOkCaption));
        CloseWindow(lookup);
        *noProfile = true;
        return true;
    }
    CloseWindow(profile);
    CloseWindow(lookup);
    *text = profileText;
    return true;
}

}  // namespace

Text ProfileCheck(const Text& screenName) {
    if (IsBlankName(screenName)) return Text();  // no name to look up
    // The member's box is shown with the client's lock given back: other
    // programs need not wait for the member to close it.
    Text profileText;
    bool noProfile = false;
    if (!LookUpProfile(screenName, &profileText, &noProfile)) return Text();
    if (noProfile) {
        plat::ShowMessageBox(0, kNoProfileMessage, kProfileCheckTitle, kBoxStyle);
        return kNoProfileResult;
    }
    plat::ShowMessageBox(0, profileText, kProfileTitle, kBoxStyle);
    return profileText;
}

}  // namespace aol
