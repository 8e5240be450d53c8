// Test bench for the AFK window on the simulated desktop: a fresh desktop,
// the simulated client in its own process, and Form1's simulated face, with
// every line the client received recorded with the simulated time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sim_form1.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol::afktest {

struct Said {
    double at;
    Text line;
};

inline Ansi FromHex(const std::string& hex) {
    Ansi bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

class AfkBench : public ::testing::Test {
protected:
    void SetUp() override { Start(simclient::DemoFixture()); }

    void Start(const simclient::Fixture& fixture, SimForm1Options options = SimForm1Options()) {
        form_.reset();
        aol_.reset();
        said_.clear();
        answerer_ = 0;
        pressedBox_ = -1;
        sim::Desktop::Reset();
        desk().SetTimeOfDay(10 * 3600.0);  // 10:00:00.000
        desk().SetMessageBoxAutoClose(-1);
        aol_ = std::make_unique<simclient::InProcessClient>(fixture);
        Listen();
        form_ = std::make_unique<SimForm1>(options);
    }

    void TearDown() override {
        form_.reset();
        aol_.reset();
    }

    // Records the member's lines as the client says them.
    void Listen() {
        (*aol_)->SetEventSink([this](const std::string& event) {
            if (event.rfind("said ", 0) == 0)
                said_.push_back({desk().Now(), FromAnsi(FromHex(event.substr(5)))});
        });
    }

    sim::Desktop& desk() { return sim::Desktop::Current(); }
    simclient::Client& client() { return aol_->Core(); }
    SimForm1& form() { return *form_; }

    std::vector<Text> Lines() const {
        std::vector<Text> out;
        for (const Said& s : said_) out.push_back(s.line);
        return out;
    }
    std::size_t LineCount() const { return said_.size(); }
    // The lines from index from on.
    std::vector<Text> LinesFrom(std::size_t from) const {
        std::vector<Text> all = Lines();
        if (from > all.size()) from = all.size();
        return std::vector<Text>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }

    // The member, as a person at the screen: presses OK on a message box
    // once it has been open for delay seconds, but not before the simulated
    // time notBefore. Runs from the program's loop, so it also answers boxes
    // that a handler shows while the test waits.
    void AnswerBoxesAfter(double delay, double notBefore = 0) {
        if (answerer_ != 0) desk().RemovePassAction(answerer_);
        answerer_ = desk().OnEveryPass([this, delay, notBefore] {
            const int open = desk().OpenMessageBox();
            if (open < 0) return;
            const auto& box = desk().MessageBoxes()[static_cast<std::size_t>(open)];
            if (desk().Now() < notBefore || desk().Now() - box.shownAt < delay - 1e-9) return;
            if (pressedBox_ == open) return;  // the click is on its way
            pressedBox_ = open;
            PostClick(desk().Find(box.window, 0, "Button", nullptr));
        });
    }
    // Calls action once, from the program's loop, as soon as condition
    // holds (also in the middle of a handler's pause).
    void When(std::function<bool()> condition, std::function<void()> action) {
        auto done = std::make_shared<bool>(false);
        desk().OnEveryPass([condition, action, done] {
            if (*done || !condition()) return;
            *done = true;
            action();
        });
    }
    // Calls check from the program's loop at the simulated time at (for
    // looking at the screen while a handler waits at a box).
    void At(double at, std::function<void()> check) { desk().At(at, std::move(check)); }

    // Runs the program's loop for simulated seconds.
    void Run(double seconds) { desk().Advance(seconds); }
    // Runs until the condition holds (at most limit seconds); false if not.
    bool RunUntil(const std::function<bool()>& condition, double limit = 10) {
        return desk().RunUntil(condition, limit);
    }

    // A person presses a button; returns once the lines are out.
    void Press(Hwnd button) { PostClick(button); }
    void PressAndSettle(Hwnd button, double seconds = 3) {
        Press(button);
        Run(seconds);
    }
    void CloseWindow() { plat::PostToWindow(form().Window(), msg::WM_CLOSE, 0, 0); }
    void TypeReason(const Text& reason) {
        plat::SendSetText(form().Text1(), reason, 1.0);
    }

    // A member says a line in the first room.
    void Say(const std::string& who, const Text& text) { client().Say(who, ToAnsi(text)); }

    // The message boxes shown so far (text of each, in order).
    std::vector<Text> Boxes() {
        std::vector<Text> out;
        for (const auto& b : desk().MessageBoxes()) out.push_back(FromAnsi(b.text));
        return out;
    }
    std::unique_ptr<simclient::InProcessClient> aol_;
    std::unique_ptr<SimForm1> form_;
    std::vector<Said> said_;
    int answerer_ = 0;
    int pressedBox_ = -1;
};

}  // namespace aol::afktest
