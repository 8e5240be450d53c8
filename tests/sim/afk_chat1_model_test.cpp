// A model room against Chat1, independent of the simulated client's own view
// code: the model keeps everything ever said in the room as one stream of
// text and shows, in the client's conversation view, the part of it that the
// view holds now. Thousands of seeded runs append random lines (repeats,
// near misses, lines addressed to the member in mixed case) in a form drawn
// for the run (CR LF or a lone CR; a break between lines or after every
// line), drop text off the top at random (whole lines, or at any character,
// a little or everything), and look at random moments.
//
// Every run, whatever happens: no line is raised more often than it was
// said, and the AFK window never says more replies than addressed lines
// were said. Every run that avoids what Chat1 says cannot be told from the
// view: every line said after the start raised exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/chat1.h"
#include "app/form1.h"
#include "app/match.h"
#include "app/sim_form1.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "text/text.h"
#include "platform/codepage.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

struct Form {
    const char* name;
    const char* lineBreak;
    bool afterEvery;
};
const Form kForms[] = {
    {"CR LF between lines", "\r\n", false},
    {"CR LF after every line", "\r\n", true},
    {"CR between lines", "\r", false},
    {"CR after every line", "\r", true},
};

// The members who speak: none's name ends with another's, so a line cut at
// the top cannot pass for another member's whole line. "Gone Guy" is in no
// room list.
const char* const kSpeakers[] = {"JimBob", "Ann", "Cy", "Gone Guy"};
const char* const kTexts[] = {
    "hi", "hi!", "hello", "hello there", ".joesmith are you there", ".JoeSmith hi",
    ".JOESMITH back?", ".joesmithx", "..joesmith hi", " .joesmith hi", "joesmith hi",
    "a", "lol", "lol lol", "brb",
};

// The room as the model keeps it.
class ModelRoom {
public:
    ModelRoom(const Form& form, std::mt19937& rng) : form_(form), rng_(rng) {}

    void SayLine(const std::string& speaker, const std::string& text) {
        const std::string line = speaker + ":\t" + text;
        if (form_.afterEvery) {
            said_.push_back({speaker, text, stream_.size()});
            stream_ += line + form_.lineBreak;
        } else {
            if (!stream_.empty()) stream_ += form_.lineBreak;
            said_.push_back({speaker, text, stream_.size()});
            stream_ += line;
        }
    }
    void SayRandom() {
        SayLine(kSpeakers[Pick(std::size(kSpeakers))], kTexts[Pick(std::size(kTexts))]);
    }
    // Text drops off the top: at a random character, or at the start of a
    // random line; now and then everything but the last line or all of it.
    void Trim() {
        const std::size_t end = stream_.size();
        if (end <= top_) return;
        // Mostly a little of the top, now and then any amount.
        const std::size_t span = end - top_;
        std::size_t cut = top_ + Pick((Pick(4) == 0 ? span : span / 3) + 1);
        if (Pick(3) == 0) {
            // At a line's start.
            std::size_t at = top_;
            for (const auto& s : said_)
                if (s.start >= top_ && s.start <= cut) at = s.start;
            cut = at;
        }
        if (Pick(40) == 0) cut = end;
        top_ = std::max(top_, cut);
    }
    Ansi View() const { return stream_.substr(top_); }
    std::size_t Top() const { return top_; }
    std::size_t End() const { return stream_.size(); }
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    struct Said {
        std::string speaker, text;
        std::size_t start;  // in the stream
    };
    const std::vector<Said>& Lines() const { return said_; }
    const Ansi& Stream() const { return stream_; }

private:
    const Form& form_;
    std::mt19937& rng_;
    Ansi stream_;
    std::size_t top_ = 0;
    std::vector<Said> said_;
};

// What one whole read saw: the view was the stream from top to end.
struct Read {
    std::size_t top, end;
};

// Whether the later read's view begins with a longer tail of the earlier
// read's text than what is truly left of it, or holds nothing of it (or the
// earlier view was empty) while text came since: then the view alone cannot
// tell what is new (written here without Chat1's code).
bool CannotBeTold(const Ansi& stream, const Read& before, const Read& now) {
    const std::size_t kept = now.top < before.end ? before.end - now.top : 0;
    // Nothing of the earlier text left (or none there): where the view
    // begins is not known, unless nothing came since.
    if (kept == 0) return now.end > before.end;
    const std::size_t n = before.end - before.top;
    const std::size_t m = now.end - now.top;
    for (std::size_t tail = std::min(n, m); tail > kept; --tail)
        if (stream.compare(before.end - tail, tail, stream, now.top, tail) == 0) return true;
    return false;
}

// The bench: the simulated client for its frame and welcome window, its own
// room closed, and the model's room in its place: a window of the client's
// process with the parts of a chat room, whose view shows the model's text
// and whose entry box says a line into the model's room on Enter.
class Chat1Model : public ::testing::Test {
protected:
    void SetUp() override { Start(kForms[0]); }
    void TearDown() override {
        form_.reset();
        room_.reset();
        aol_.reset();
    }
    void Start(const Form& form, std::uint32_t seed = 1) {
        form_.reset();
        room_.reset();
        aol_.reset();
        sim::Desktop::Reset();
        rng_.seed(seed);
        aol_ = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        while (client().Room() != 0) client().CloseRoom();
        room_ = std::make_unique<ModelRoom>(form, rng_);
        const Hwnd area = FindClientArea();
        const sim::Pid pid = desk().Owner(area);
        window_ = desk().CreateWindow(pid, cls::kChild, "Model Room", area);
        view_ = desk().CreateWindow(pid, cls::kRichText, "", window_);
        const Hwnd entry = desk().CreateWindow(
            pid, cls::kRichText, "", window_, sim::Behaviour::Plain,
            [this](Hwnd self, std::uint32_t m, std::uintptr_t w,
                   std::intptr_t) -> std::optional<std::intptr_t> {
                if (m != msg::WM_CHAR || w != msg::VK_RETURN) return std::nullopt;
                const Ansi text = desk().WindowText(self);
                desk().SetWindowText(self, "");
                ownLines_.push_back(text);
                room_->SayLine("JoeSmith", text);
                Show();
                return 0;
            });
        (void)entry;
        const Hwnd list = desk().CreateWindow(pid, cls::kListbox, "", window_, sim::Behaviour::ListBox);
        for (const char* name : {"JoeSmith", "JimBob", "Ann", "Cy"}) desk().Items(list).push_back({name, 0});
        desk().CreateWindow(pid, cls::kIcon, "", window_);
        desk().CreateWindow(pid, cls::kStatic, "4", window_);
    }
    sim::Desktop& desk() { return sim::Desktop::Current(); }
    simclient::Client& client() { return aol_->Core(); }
    ModelRoom& room() { return *room_; }
    void Show() { desk().SetWindowText(view_, room_->View()); }

    std::mt19937 rng_;
    std::unique_ptr<simclient::InProcessClient> aol_;
    std::unique_ptr<ModelRoom> room_;
    std::unique_ptr<SimForm1> form_;
    Hwnd window_ = 0, view_ = 0;
    std::vector<Ansi> ownLines_;
};

using Key = std::pair<std::string, std::string>;

struct RunResult {
    bool told = true;  // no read pair that cannot be told
    std::map<Key, int> said, raised;
    std::vector<Key> expected;  // said after the start, in order
    std::vector<Key> raisedInOrder;
};

// One seeded run of Chat1 alone.
RunResult RunChat1(Chat1Model& bench, ModelRoom& room, const std::function<void()>& show,
                   sim::Desktop& desk) {
    Chat1 chat;
    RunResult result;
    chat.SetEventSink([&](int, const std::vector<Text>& args) {
        Key key{ToAnsi(args[0]), ToAnsi(args[1])};
        ++result.raised[key];
        result.raisedInOrder.push_back(key);
    });
    (void)bench;
    const std::size_t before = room.Pick(6);
    for (std::size_t i = 0; i < before; ++i) room.SayRandom();
    show();
    std::vector<Read> reads;
    long fullReads = chat.FullReads();
    const auto noteRead = [&] {
        if (chat.FullReads() == fullReads) return;
        fullReads = chat.FullReads();
        reads.push_back({room.Top(), room.End()});
    };
    chat.StartScanning();
    noteRead();
    const std::size_t startEnd = room.End();
    const int steps = 20 + static_cast<int>(room.Pick(60));
    for (int step = 0; step < steps; ++step) {
        switch (room.Pick(5)) {
        case 0:
        case 1: {
            const std::size_t n = 1 + room.Pick(room.Pick(4) == 0 ? 6 : 2);
            for (std::size_t i = 0; i < n; ++i) room.SayRandom();
            break;
        }
        case 2:
            room.Trim();
            break;
        default:
            break;
        }
        show();
        if (room.Pick(2) == 0) {
            desk.Spend(0.05 + 0.5 * static_cast<double>(room.Pick(100)) / 100.0);
            chat.Look();
            noteRead();
        }
    }
    // A quiet spell: the view is read whole again.
    desk.Spend(chat1::kRereadEvery + 0.1);
    chat.Look();
    noteRead();
    for (std::size_t i = 1; i < reads.size(); ++i)
        if (CannotBeTold(room.Stream(), reads[i - 1], reads[i])) result.told = false;
    for (const auto& s : room.Lines()) {
        const Key key{s.speaker, s.text};
        ++result.said[key];
        if (s.start >= startEnd) result.expected.push_back(key);
    }
    return result;
}

TEST_F(Chat1Model, NoLineRaisedMoreOftenThanSaidAndEachOnceWhenTheViewTellsIt) {
    constexpr std::uint32_t kRuns = 4000;
    std::uint32_t told = 0;
    for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
        const Form& form = kForms[seed % std::size(kForms)];
        Start(form, seed);
        const RunResult r = RunChat1(*this, room(), [this] { Show(); }, desk());
        for (const auto& entry : r.raised) {
            const auto said = r.said.find(entry.first);
            const int times = said == r.said.end() ? 0 : said->second;
            ASSERT_LE(entry.second, times) << "seed " << seed << " (" << form.name << "): "
                                           << entry.first.first << ": " << entry.first.second;
        }
        if (!r.told) continue;
        ++told;
        ASSERT_EQ(r.raisedInOrder, r.expected) << "seed " << seed << " (" << form.name << ")";
    }
    // The check of every line once must have run on most of the runs.
    EXPECT_GT(told, kRuns / 2);
    std::printf("[ model room ] %u runs, %u of them with every read telling what is new\n", kRuns,
                told);
}

// The same room with the AFK window away: every reply it says is to an
// addressed line said, and its own lines come into the room too.
TEST_F(Chat1Model, TheWindowNeverSaysMoreRepliesThanAddressedLinesWereSaid) {
    constexpr std::uint32_t kRuns = 300;
    const Text pattern = AddressedPattern(u"JoeSmith");
    std::uint32_t answered = 0;
    for (std::uint32_t seed = 1; seed <= kRuns; ++seed) {
        const Form& form = kForms[seed % std::size(kForms)];
        Start(form, seed);
        ownLines_.clear();
        desk().SetMessageBoxAutoClose(0.01);
        form_ = std::make_unique<SimForm1>();
        form_->Open();
        PostClick(form_->Command1());
        const int steps = 40 + static_cast<int>(room().Pick(60));
        for (int step = 0; step < steps; ++step) {
            if (room().Pick(3) == 0) room().SayRandom();
            if (room().Pick(4) == 0) room().Trim();
            Show();
            desk().Advance(0.05 + 0.3 * static_cast<double>(room().Pick(100)) / 100.0);
        }
        desk().Advance(3);
        std::size_t addressed = 0, replies = 0;
        for (const auto& s : room().Lines())
            if (s.speaker != "JoeSmith" && MatchPattern(LowerCase(FromAnsi(s.text)), pattern))
                ++addressed;
        for (const Ansi& own : ownLines_)
            if (own.find(ToAnsi(u"</u> \u00FF\u00F8\u00FBr m")) != Ansi::npos) ++replies;
        ASSERT_LE(replies, addressed) << "seed " << seed << " (" << form.name << ")";
        if (replies > 0) ++answered;
        form_.reset();
    }
    // The check ran on runs where the window did answer.
    EXPECT_GT(answered, kRuns / 4);
}

}  // namespace
}  // namespace aol
