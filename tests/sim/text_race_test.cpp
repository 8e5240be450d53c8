// A conversation view that changes between two messages of one read: a line
// arrives, and the top line drops off, after the length was asked and before
// the text is read (on the system the client runs on, the two messages are
// not one step). The text is still read whole, and the chat control raises
// every line once.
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
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using Raised = std::pair<std::string, std::string>;  // speaker, line (bytes)

class TextRace : public ::testing::Test {
protected:
    void SetUp() override {
        desk_ = &sim::Desktop::Reset();
        aol_ = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        client().SetViewHistoryLimit(5);
        for (int i = 0; i < 5; ++i) client().Say("Ann", "old line " + std::to_string(i));
        view_ = FindConversationView(FindChatRoom());
        ASSERT_NE(view_, 0u);
        // An armed line arrives just before the next read of the view's
        // text, one that is not the chat control's look at its head.
        desk_->HookMessages(view_, [this](std::uint32_t m, std::uintptr_t size) {
            if (m != msg::WM_GETTEXT || size == chat1::kSignatureChars + 1) return;
            if (armed_.empty()) return;
            const Raised line = armed_.front();
            armed_.erase(armed_.begin());
            client().Say(line.first, line.second);
            ++arrivedMidRead_;
        });
        chat_.SetEventSink([this](int, const std::vector<Text>& args) {
            ASSERT_EQ(args.size(), 2u);
            raised_.emplace_back(ToAnsi(args[0]), ToAnsi(args[1]));
        });
    }
    void TearDown() override { aol_.reset(); }

    simclient::Client& client() { return aol_->Core(); }
    Ansi ViewNow() { return client().ViewText(FindChatRoom()); }

    sim::Desktop* desk_ = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol_;
    Hwnd view_ = 0;
    std::vector<Raised> armed_;
    int arrivedMidRead_ = 0;
    Chat1 chat_;
    std::vector<Raised> raised_;
};

TEST_F(TextRace, GetTextOfAViewThatChangesUnderTheReadIsWhole) {
    armed_ = {{"Bob", "arrives mid-read"}};
    const Text text = GetText(view_);
    EXPECT_EQ(arrivedMidRead_, 1);
    EXPECT_EQ(ToAnsi(text), ViewNow());
    const Ansi last = "\r\nBob:\tarrives mid-read";
    EXPECT_EQ(ToAnsi(text).substr(ToAnsi(text).size() - last.size()), last) << ToUtf8(text);
}

TEST_F(TextRace, EveryLineIsRaisedOnceWhenLinesArriveDuringTheReads) {
    chat_.StartScanning();
    std::vector<Raised> expected;
    for (int round = 0; round < 12; ++round) {
        const Raised said{"Ann", "said " + std::to_string(round)};
        client().Say(said.first, said.second);
        expected.push_back(said);
        const Raised during{round % 2 ? "Bob" : "ZoeQ", "mid-read " + std::to_string(round)};
        armed_ = {during};
        expected.push_back(during);
        chat_.Look();
        EXPECT_TRUE(armed_.empty()) << "round " << round << ": the look read the whole view";
    }
    chat_.Look();
    EXPECT_EQ(arrivedMidRead_, 12);
    EXPECT_EQ(raised_, expected);
}

}  // namespace
}  // namespace aol
