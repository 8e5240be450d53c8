// Setting the client's mail preferences against the simulated client: the
// My AOL menu, the Preferences window and its labels, the mail icon clicked
// once a second until the "Mail Preferences" dialog shows, and exactly three
// of its check boxes set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/settings.h"
#include "client/window_model.h"
#include "menus/mail_prefs.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/preferences.h"
#include "simclient/sim/inprocess.h"
#include "simclient/toolbar_menus.h"

namespace aol {
namespace {

using sim::Desktop;

// Runs SetMailPrefs from start to end against an in-process client and checks the settings, the
// clicks and the messages sent on the way. The fixture shortens the wait limit to five seconds of
// desktop time, so tests of things that never appear end soon and can be measured. Tests change
// the client's labels, click count or menu delay first, then make the one call. A run that
// succeeds confirms the dialog and closes both windows; one that gives up leaves the settings
// alone.
constexpr double kLimit = 5.0;

class MailPrefs : public ::testing::Test {
protected:
    // The desktop is reset before the client is made, because the client puts its windows on it.
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(kLimit);
        aol = std::make_unique<simclient::InProcessClient>();
        // The dialog's boxes, as they are made (the client makes them once).
        aol->Core().SetEventSink([this](const std::string& event) {
            // The handles are caught while the dialog is open; it is closed again by the time
            // SetMailPrefs returns, too late to look them up.
            if (event == "mail-dialog") boxes = Prefs().MailBoxes();
        });
    }
    // The wait limit outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }

    simclient::Preferences& Prefs() { return aol->Core().Prefs(); }
    // Gives 0 when the window is not open, which is how the tests tell a closed Preferences window
    // from one left standing.
    Hwnd PreferencesWindow() {
        const Text caption = u"Preferences";
        return plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &caption);
    }
    // The BM_SETCHECK wParams each of the dialog's boxes received, in order.
    std::vector<std::vector<std::uintptr_t>> ChecksSent() const {
        // One row for each box, in the order of boxes; a row stays empty if its box got no
        // message. Clear the log before the run, or earlier messages are counted too.
        std::vector<std::vector<std::uintptr_t>> sent(boxes.size());
        for (const auto& d : desk->Log()) {
            if (d.message != msg::BM_SETCHECK) continue;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (d.window == boxes[i]) {
                    EXPECT_FALSE(d.posted);
                    EXPECT_EQ(d.lParam, 0);
                    sent[i].push_back(d.wParam);
                }
            }
        }
        return sent;
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    std::vector<Hwnd> boxes;
};

// The cast fills the full pointer width with ones, so on a 64-bit build a -1 widened from 32 bits
// with zeros would not match.
constexpr std::uintptr_t kAllBits = static_cast<std::uintptr_t>(-1);

// Both lists follow the order of the dialog's check boxes, one value for each.
struct Settings {
    std::vector<bool> before;
    std::vector<bool> after;
};

class MailPrefSettings : public MailPrefs, public ::testing::WithParamInterface<Settings> {};

TEST_P(MailPrefSettings, ClearOneAndSixTickTwoAndLeaveTheRest) {
    Prefs().SetMailSettings(GetParam().before);
    desk->ClearLog();
    SetMailPrefs();
    EXPECT_EQ(aol->Core().Menus().Chosen(),
              std::vector<std::int32_t>{simclient::popup::kPreferences});
    EXPECT_EQ(Prefs().Confirmations(), 1);
    EXPECT_EQ(Prefs().MailSettings(), GetParam().after);

    // An assertion, because the lines below index up to 5.
    ASSERT_EQ(boxes.size(), 6u);
    const std::vector<std::vector<std::uintptr_t>> sent = ChecksSent();
    EXPECT_EQ(sent[0], std::vector<std::uintptr_t>{0});
    EXPECT_EQ(sent[1], std::vector<std::uintptr_t>{kAllBits});  // -1, not 1
    // The resulting settings alone could not show this: a box rewritten with its own value would
    // look untouched.
    EXPECT_TRUE(sent[2].empty());
    EXPECT_TRUE(sent[3].empty());
    EXPECT_TRUE(sent[4].empty());
    EXPECT_EQ(sent[5], std::vector<std::uintptr_t>{0});

    // Gives the client half a second to take its windows down before they are looked for.
    desk->Advance(0.5);
    EXPECT_EQ(PreferencesWindow(), 0u);
    EXPECT_EQ(plat::FindTopWindow("_AOL_Modal", nullptr), 0u);
}

// Box 0 ends clear, box 1 ticked and box 5 clear from any start. The first state changes all
// three, the second finds box 1 already ticked, and the third changes only box 1.
INSTANTIATE_TEST_SUITE_P(
    States, MailPrefSettings,
    ::testing::Values(Settings{{true, false, true, false, true, true},
                               {false, true, true, false, true, false}},
                      Settings{{true, true, true, true, true, true},
                               {false, true, true, true, true, false}},
                      Settings{{false, false, false, false, false, false},
                               {false, true, false, false, false, false}}));

TEST_F(MailPrefs, TheDialogAfterTheThirdClickTakesThreeClicksASecondApart) {
    Prefs().SetDialogOnClick(3);
    desk->ClearLog();
    SetMailPrefs();
    EXPECT_EQ(Prefs().MailIconClicks(), 3);
    EXPECT_EQ(Prefs().Confirmations(), 1);
    std::vector<double> clicks;
    for (const auto& d : desk->Log()) {
        // The log may name windows destroyed since, so existence is checked before the caption is
        // read.
        if (d.message == msg::WM_LBUTTONDOWN && !d.posted && desk->Exists(d.window) &&
            desk->WindowText(d.window) == "Mail")
            clicks.push_back(d.at);
    }
    ASSERT_EQ(clicks.size(), 3u);
    for (std::size_t i = 1; i < clicks.size(); ++i) {
        EXPECT_GE(clicks[i] - clicks[i - 1], 0.5);
        EXPECT_LE(clicks[i] - clicks[i - 1], 1.5);
    }
}

TEST_F(MailPrefs, AWindowWithoutTheMarketingLabelIsWaitedForToTheLimit) {
    Prefs().SetSectionLabels({"General", "Mail", "Font"});
    const double began = desk->Now();
    SetMailPrefs();
    // Giving up early would fail the first bound, and starting a second full wait the next one.
    EXPECT_GE(desk->Now() - began, kLimit);
    EXPECT_LT(desk->Now() - began, kLimit + 1);
    EXPECT_EQ(Prefs().MailIconClicks(), 0);
    EXPECT_EQ(Prefs().Confirmations(), 0);
    EXPECT_NE(PreferencesWindow(), 0u);  // left as it is
}

TEST_F(MailPrefs, ALabelThatComesLateIsWaitedFor) {
    Prefs().SetSectionLabels({"General", "Mail", "Font"});
    // Two seconds is well inside the limit of five, so the wait has to keep looking, not check
    // once.
    desk->After(2.0, [this] {
        desk->CreateWindow(aol->Pid(), "_AOL_Static", "Marketing", Prefs().PreferencesWindow());
    });
    SetMailPrefs();
    EXPECT_EQ(Prefs().Confirmations(), 1);
}

TEST_F(MailPrefs, ADialogThatNeverShowsEndsAtTheLimitWithNothingChanged) {
    Prefs().SetDialogOnClick(0);
    const std::vector<bool> before = Prefs().MailSettings();
    desk->ClearLog();
    const double began = desk->Now();
    SetMailPrefs();
    EXPECT_LT(desk->Now() - began, kLimit + 1);
    // Clicks a second apart come to about five within the limit. The upper bound still allows
    // half-second gaps: 5 / 0.5 + 1 = 11.
    EXPECT_GE(Prefs().MailIconClicks(), 4);
    EXPECT_LE(Prefs().MailIconClicks(), 11);
    EXPECT_EQ(Prefs().MailSettings(), before);
    for (const auto& d : desk->Log()) EXPECT_NE(d.message, msg::BM_SETCHECK);
    EXPECT_NE(PreferencesWindow(), 0u);
}

TEST_F(MailPrefs, AMenuThatNeverShowsStopsEverything) {
    // Fifteen seconds against a limit of five, so the menu wait runs out and no later step may
    // start.
    aol->Core().Menus().SetMenuDelay(3 * kLimit);
    SetMailPrefs();
    EXPECT_EQ(PreferencesWindow(), 0u);
    EXPECT_EQ(Prefs().MailIconClicks(), 0);
}

TEST_F(MailPrefs, ADialogWithFiveBoxesTakesTheSettingsItHas) {
    Prefs().SetMailSettings({true, false, true, true, true});
    SetMailPrefs();
    // Boxes 0 and 1 are set as usual; the missing sixth is passed over and does not stop the
    // confirmation.
    EXPECT_EQ(Prefs().MailSettings(), (std::vector<bool>{false, true, true, true, true}));
}

TEST_F(MailPrefs, ASecondCallWorksAsTheFirst) {
    SetMailPrefs();
    // Lets the first run's windows close, so the second run cannot pick them up.
    desk->Advance(1);
    Prefs().SetMailSettings({true, false, true, false, true, true});
    SetMailPrefs();
    EXPECT_EQ(Prefs().Confirmations(), 2);
    EXPECT_EQ(Prefs().MailSettings(), (std::vector<bool>{false, true, true, false, true, false}));
}

}  // namespace
}  // namespace aol
