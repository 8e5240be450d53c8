// afk-demo: the AFK window's whole story on the simulated desktop and the
// simulated client, with no set-up. The window opens and announces itself;
// the member types a reason and goes away; minutes pass (simulated time, so
// it takes seconds); another member addresses the member and gets the reply;
// the member changes the reason, comes back and closes the window. Prints
// the room as a person reads it and the message boxes shown.
//
//   afk-demo          the room as the client shows it (formatting tags hidden)
//   afk-demo --raw    every line with its formatting tags, as sent
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/sim_form1.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace {

using namespace aol;

bool raw = false;
double started = 0;

std::string Clock() {
    const int s = static_cast<int>(sim::Desktop::Current().Now() - started + 0.5);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
    return text;
}

// What a member sees of a line: the client renders the tags, it does not
// show them.
std::string AsShown(const Ansi& bytes) {
    std::string out;
    bool inTag = false;
    for (char c : ToUtf8(FromAnsi(bytes))) {
        if (!raw && c == '<') inTag = true;
        if (!inTag) out.push_back(c);
        if (!raw && c == '>') inTag = false;
    }
    return out;
}

void Story(const std::string& what) { std::printf("%s   -- %s\n", Clock().c_str(), what.c_str()); }

// Prints the room's new lines as they appear in its conversation view.
class Transcript {
public:
    explicit Transcript(simclient::InProcessClient& aol) : aol_(aol) {}
    void Poll() {
        if (!aol_.Running()) return;
        const Ansi view = aol_->ViewText();
        std::vector<Ansi> lines;
        std::size_t start = 0;
        while (start < view.size()) {
            std::size_t end = view.find("\r\n", start);
            if (end == Ansi::npos) end = view.size();
            lines.push_back(view.substr(start, end - start));
            start = end + 2;
        }
        for (std::size_t i = seen_; i < lines.size(); ++i) {
            const std::size_t tab = lines[i].find(":\t");
            const Ansi who = tab == Ansi::npos ? Ansi() : lines[i].substr(0, tab);
            const Ansi text = tab == Ansi::npos ? lines[i] : lines[i].substr(tab + 2);
            std::printf("%s   %-9s %s\n", Clock().c_str(), (AsShown(who) + ":").c_str(),
                        AsShown(text).c_str());
        }
        seen_ = lines.size();
    }

private:
    simclient::InProcessClient& aol_;
    std::size_t seen_ = 0;
};

// The member at the screen: reads each message box for two seconds and
// presses its OK button.
void ReadBoxes(sim::Desktop& desk, std::size_t* shown) {
    const auto& boxes = desk.MessageBoxes();
    for (; *shown < boxes.size(); ++*shown)
        std::printf("%s   [message box \"%s\", OK]  %s\n", Clock().c_str(),
                    AsShown(boxes[*shown].caption).c_str(), AsShown(boxes[*shown].text).c_str());
    const int open = desk.OpenMessageBox();
    if (open < 0) return;
    const auto& box = boxes[static_cast<std::size_t>(open)];
    static int pressed = -1;
    if (pressed == open || desk.Now() - box.shownAt < 2.0) return;
    pressed = open;
    PostClick(desk.Find(box.window, 0, "Button", nullptr));
}

// A person types into a text box: the old text selected away, then one
// key at a time.
void Type(Hwnd box, const Text& text) {
    plat::SendSetText(box, Text(), 1.0);
    for (char16_t c : text) {
        const Ansi b = ToAnsi(Text(1, c));
        plat::PostToWindow(box, msg::WM_CHAR, static_cast<unsigned char>(b[0]), 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--raw") == 0) {
            raw = true;
        } else {
            std::fprintf(stderr, "usage: afk-demo [--raw]\n");
            return 2;
        }
    }

    sim::Desktop& desk = sim::Desktop::Reset();
    desk.SetTimeOfDay(14 * 3600.0);  // 2 pm
    desk.SetMessageBoxAutoClose(-1);
    started = desk.Now();
    simclient::InProcessClient aol(simclient::DemoFixture());
    Transcript transcript(aol);
    std::size_t boxesShown = 0;
    desk.OnEveryPass([&] {
        transcript.Poll();
        ReadBoxes(desk, &boxesShown);
    });

    std::printf("The simulated client: %s signed on, in the chat room \"%s\" with Bob, Ann and ZoeQ.\n\n",
                aol->ScreenName().c_str(), desk.WindowText(aol->Room()).c_str());
    SimForm1 afk;
    Story("the member starts the AFK tool; its window \"afk \xC2\xB2\" opens on top");
    afk.Open();

    struct Step {
        double at;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {4, [&] { Story("the member types the reason \"getting coffee\" and presses \"afk on\"");
                  Type(afk.Text1(), u"getting coffee");
                  PostClick(afk.Command1()); }},
        {50, [&] { aol->Say("Ann", "anyone seen the game last night?"); }},
        {95, [&] { aol->Say("Bob", ".JoeSmith are you there?"); }},
        {110, [&] { aol->Say("ZoeQ", ".joesmith call me when you're back"); }},
        {150, [&] { Story("the member, on the way back, changes the reason");
                    Type(afk.Text1(), u"back in a minute \u2014 really"); }},
        {190, [&] { Story("the member is back and presses \"afk off\"");
                    PostClick(afk.Command2()); }},
        {196, [&] { aol->Say("Bob", "wb JoeSmith"); }},
        {200, [&] { Story("the member closes the AFK window");
                    plat::PostToWindow(afk.Window(), msg::WM_CLOSE, 0, 0); }},
    };
    for (const Step& step : steps) desk.At(started + step.at, step.act);
    desk.Advance(started + 206 - desk.Now());
    transcript.Poll();

    std::printf("\n%zu lines said by the AFK tool, %zu message boxes shown; the window is %s.\n",
                aol->LinesReceived().size(), desk.MessageBoxes().size(),
                afk.IsOpen() ? "still open" : "closed");
    return afk.IsOpen() ? 1 : 0;
}
