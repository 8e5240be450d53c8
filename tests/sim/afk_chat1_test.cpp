// Chat1, the AFK window's chat control, against the simulated client: each
// line said in the room raised once and in order between StartScanning and
// StopScanning, also when old lines drop off the top of the view, when the
// view is replaced by another room's, when the client goes away and comes
// back, and when a handler lets messages run; and the cost of a look that
// finds nothing new.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/chat1.h"
#include "chat/chat_room.h"
#include "client/primitives.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/send_limits.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using Raised = std::pair<std::string, std::string>;  // speaker, line (bytes)

class Chat1Test : public ::testing::Test {
protected:
    void SetUp() override {
        sim::Desktop::Reset();
        aol_ = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        chat_.SetEventSink([this](int event, const std::vector<Text>& args) {
            ASSERT_EQ(event, chat1::kLineScanned);
            ASSERT_EQ(args.size(), 2u);
            raised_.emplace_back(ToAnsi(args[0]), ToAnsi(args[1]));
            if (onRaise_) onRaise_();
        });
    }
    void TearDown() override { aol_.reset(); }

    simclient::Client& client() { return aol_->Core(); }
    void Say(const std::string& who, const std::string& text) { client().Say(who, text); }

    std::unique_ptr<simclient::InProcessClient> aol_;
    Chat1 chat_;
    std::vector<Raised> raised_;
    std::function<void()> onRaise_;
};

TEST_F(Chat1Test, RaisesEachLineSaidWhileScanningOnceInOrder) {
    Say("Bob", "said before");
    chat_.StartScanning();
    chat_.Look();
    EXPECT_TRUE(raised_.empty());  // lines before scanning are not raised
    Say("Bob", "one");
    Say("Ann", "two: with a colon\tand a tab");
    chat_.Look();
    chat_.Look();
    Say("ZoeQ", "\x95\xF7\x95 three");
    chat_.Look();
    const std::vector<Raised> expected = {
        {"Bob", "one"}, {"Ann", "two: with a colon\tand a tab"}, {"ZoeQ", "\x95\xF7\x95 three"}};
    EXPECT_EQ(raised_, expected);
}

TEST_F(Chat1Test, TheMembersOwnLinesAreRaisedToo) {
    chat_.StartScanning();
    chat_.SendChatLine(u"hello room");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"JoeSmith", "hello room"}}));
    EXPECT_EQ(client().LinesReceived().back(), "hello room");
}

TEST_F(Chat1Test, OperationsByDispatchIdentifier) {
    EXPECT_TRUE(chat_.Invoke(chat1::kStartScanning, {}));
    EXPECT_TRUE(chat_.Scanning());
    EXPECT_TRUE(chat_.Invoke(chat1::kSendChatLine, {u"by id"}));
    EXPECT_EQ(client().LinesReceived().back(), "by id");
    EXPECT_FALSE(chat_.Invoke(chat1::kSendChatLine, {}));  // wrong number of arguments
    EXPECT_FALSE(chat_.Invoke(0x60030002, {}));              // no such operation
    EXPECT_TRUE(chat_.Invoke(chat1::kStopScanning, {}));
    EXPECT_FALSE(chat_.Scanning());
    EXPECT_EQ(chat1::kSendChatLine, 0x60030001);
    EXPECT_EQ(chat1::kStartScanning, 0x6003000b);
    EXPECT_EQ(chat1::kStopScanning, 0x6003000c);
    EXPECT_EQ(chat1::kLineScanned, 8);
}

TEST_F(Chat1Test, NoLineIsLostOrRepeatedWhenOldLinesDropOffTheTop) {
    client().SetViewHistoryLimit(20);
    for (int i = 0; i < 30; ++i) Say("Ann", "old " + std::to_string(i));
    chat_.StartScanning();
    std::vector<Raised> expected;
    int n = 0;
    // Bursts of 1 to 13 lines between looks, with a line repeated word for
    // word now and then.
    for (int burst = 0; burst < 60; ++burst) {
        const int count = 1 + (burst * 7) % 13;
        for (int i = 0; i < count; ++i, ++n) {
            const std::string who = n % 3 == 0 ? "Bob" : "ZoeQ";
            const std::string text = n % 4 == 0 ? std::string("hi") : "line " + std::to_string(n);
            Say(who, text);
            expected.emplace_back(who, text);
        }
        chat_.Look();
    }
    EXPECT_EQ(raised_.size(), expected.size());
    EXPECT_EQ(raised_, expected);
}

TEST_F(Chat1Test, ANewRoomsViewIsReadAfresh) {
    Say("Bob", "in the square");
    chat_.StartScanning();
    Say("Bob", "last in the square");
    chat_.Look();
    client().OpenRoom("Lobby", {"Cy", "Dee"});
    Say("Cy", "welcome to the lobby");
    Say("Dee", "hi");
    chat_.Look();
    Say("Cy", "more");
    chat_.Look();
    const std::vector<Raised> expected = {
        {"Bob", "last in the square"}, {"Cy", "welcome to the lobby"}, {"Dee", "hi"}, {"Cy", "more"}};
    EXPECT_EQ(raised_, expected);
}

TEST_F(Chat1Test, TheClientGoingAwayAndComingBack) {
    chat_.StartScanning();
    Say("Bob", "before");
    chat_.Look();
    aol_->Quit();
    chat_.Look();  // nothing there: nothing raised, nothing breaks
    chat_.SendChatLine(u"into the void");
    aol_->Restart(simclient::DemoFixture());
    Say("Ann", "new session");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "before"}, {"Ann", "new session"}}));
}

TEST_F(Chat1Test, StartingTwiceRaisesEachLineOnce) {
    chat_.StartScanning();
    Say("Bob", "a");
    chat_.StartScanning();
    chat_.Look();
    Say("Bob", "b");
    chat_.StartScanning();
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "a"}, {"Bob", "b"}}));
}

TEST_F(Chat1Test, LinesSaidWhileStoppedAreNotRaised) {
    chat_.StartScanning();
    Say("Bob", "a");
    chat_.Look();
    chat_.StopScanning();
    Say("Bob", "while stopped");
    chat_.Look();
    chat_.StartScanning();
    chat_.Look();
    Say("Bob", "b");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "a"}, {"Bob", "b"}}));
}

// A start that finds the client not answering still skips what the view
// held before it: the lines said while stopped are not raised later.
TEST_F(Chat1Test, AStartWhileTheClientDoesNotAnswerSkipsTheOlderLines) {
    chat_.StartScanning();
    Say("Bob", "a");
    chat_.Look();
    chat_.StopScanning();
    Say("Bob", "while stopped");
    sim::Desktop::Current().SetHung(aol_->Pid(), true);
    chat_.StartScanning();
    chat_.Look();
    sim::Desktop::Current().SetHung(aol_->Pid(), false);
    // The client is asked again once the time between tries has passed.
    sim::Desktop::Current().Advance(plat::answers::kRetryEvery);
    chat_.Look();
    Say("Bob", "b");
    chat_.Look();
    EXPECT_EQ(raised_, (std::vector<Raised>{{"Bob", "a"}, {"Bob", "b"}}));
}

TEST_F(Chat1Test, AHandlerThatLetsMessagesRunKeepsTheOrder) {
    // The scan timer runs in the program's loop; the first event's handler
    // waits (as at a message box) while more lines come and more looks run.
    sim::Desktop& desk = sim::Desktop::Current();
    int timer = 0;
    chat_.SetScanTimer([&](bool run) {
        if (run) timer = desk.SetTimer(0, chat1::kScanInterval, [&] { chat_.Look(); });
        else desk.KillTimer(timer);
    });
    bool waited = false;
    onRaise_ = [&] {
        if (waited) return;
        waited = true;
        Say("Ann", "during the wait 1");
        Pause(1);
        Say("Ann", "during the wait 2");
        Pause(1);
    };
    chat_.StartScanning();
    Say("Bob", "first");
    Say("Bob", "second");
    desk.Advance(4);
    const std::vector<Raised> expected = {{"Bob", "first"},
                                          {"Bob", "second"},
                                          {"Ann", "during the wait 1"},
                                          {"Ann", "during the wait 2"}};
    EXPECT_EQ(raised_, expected);
    chat_.StopScanning();
    EXPECT_FALSE(desk.TimerActive(timer));
}

// A look that finds nothing new costs the same few small messages whatever
// the view's size, and reads nothing whole.
TEST_F(Chat1Test, AQuietLookCostsTheSameForASmallAndALargeView) {
    sim::Desktop& desk = sim::Desktop::Current();
    struct Cost {
        std::size_t messages = 0;
        std::size_t largestRead = 0;
        long fullReads = 0;
    };
    auto measure = [&](std::size_t viewBytes) {
        client().OpenRoom("Room " + std::to_string(viewBytes), {"Bob"});
        client().SetViewHistoryLimit(100000);
        const std::string line(60, 'x');
        while (client().ViewText().size() < viewBytes) Say("Bob", line);
        Chat1 chat;
        chat.StartScanning();
        const long before = chat.FullReads();
        const Hwnd view = FindConversationView(FindChatRoom());
        desk.ClearLog();
        constexpr int kLooks = 50;
        for (int i = 0; i < kLooks; ++i) chat.Look();
        Cost cost;
        for (const auto& d : desk.Log()) {
            if (d.window != view) continue;
            ++cost.messages;
            if (d.message == msg::WM_GETTEXT)
                cost.largestRead = std::max<std::size_t>(cost.largestRead, d.wParam);
        }
        cost.messages /= kLooks;
        cost.fullReads = chat.FullReads() - before;
        return cost;
    };
    const Cost small = measure(1024);
    const Cost large = measure(64 * 1024);
    EXPECT_EQ(small.fullReads, 0);
    EXPECT_EQ(large.fullReads, 0);
    EXPECT_EQ(small.messages, large.messages);
    EXPECT_EQ(large.messages, 2u);  // the length and the beginning
    EXPECT_LE(large.largestRead, static_cast<std::size_t>(chat1::kSignatureChars + 1));
}

}  // namespace
}  // namespace aol
