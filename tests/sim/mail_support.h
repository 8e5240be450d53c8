// Test bench for the mail routines on the simulated desktop: a fresh
// desktop, the simulated client with a mail fixture, the events it reports,
// and helpers to look at what the client's windows were sent.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/settings.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/mail.h"
#include "simclient/sim/inprocess.h"

namespace aol::mailtest {

using simclient::MailList;

// A fixture with the demo's welcome window and room and the given mail.
inline simclient::Fixture MailFixture(std::vector<Ansi> newMail, std::vector<Ansi> savedMail = {}) {
    simclient::Fixture f = simclient::DemoFixture();
    f.mail.newMail = std::move(newMail);
    f.mail.savedMail = std::move(savedMail);
    f.children.push_back(simclient::MailboxChild());
    f.children.push_back(simclient::SavedMailChild());
    return f;
}

class MailBench : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &sim::Desktop::Reset();
        SetClientWaitLimit(5.0);
    }
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    void Start(const simclient::Fixture& fixture) {
        aol.reset();
        events.clear();
        aol = std::make_unique<simclient::InProcessClient>(fixture);
        Client().SetEventSink([this](const std::string& e) {
            events.push_back(e);
            if (onEvent) onEvent(e);
        });
    }
    // A fresh desktop and client (the old client goes before its desktop).
    void Restart(const simclient::Fixture& fixture) {
        aol.reset();
        desk = &sim::Desktop::Reset();
        Start(fixture);
    }
    void StartNamed(const std::string& name) {
        auto fixture = simclient::NamedFixture(name);
        ASSERT_TRUE(fixture.has_value()) << name;
        Start(*fixture);
    }
    simclient::Client& Client() { return aol->Core(); }
    simclient::MailPart& Mail() { return Client().Mail(); }

    // Messages delivered to a window, in order.
    std::vector<sim::Desktop::Delivered> To(Hwnd window) const {
        std::vector<sim::Desktop::Delivered> out;
        for (const auto& d : desk->Log())
            if (d.window == window) out.push_back(d);
        return out;
    }
    int CountTo(Hwnd window, std::uint32_t message) const {
        int n = 0;
        for (const auto& d : desk->Log())
            if (d.window == window && d.message == message) ++n;
        return n;
    }
    // Events that begin with prefix.
    std::vector<std::string> EventsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    // A top-level window of the program's own, with a caption.
    Hwnd ProgramWindow(const Ansi& caption) {
        return desk->CreateWindow(desk->ProgramPid(), "ThunderForm", caption, 0);
    }
    // A list box of the program's own holding the items.
    Hwnd ProgramList(const std::vector<Ansi>& items = {}) {
        Hwnd list = desk->CreateWindow(desk->ProgramPid(), "ListBox", "", 0,
                                       sim::Behaviour::ListBox);
        for (const Ansi& item : items) desk->Items(list).push_back(sim::ListItem{item, 0});
        return list;
    }
    std::vector<Ansi> Items(Hwnd list) {
        std::vector<Ansi> out;
        for (const auto& item : desk->Items(list)) out.push_back(item.text);
        return out;
    }
    // The client's question box and one of its buttons ("&Yes", "&No").
    Hwnd QuestionButton(const char* caption) {
        const Text title = u"America Online";
        Hwnd box = plat::FindTopWindow("#32770", &title);
        const Text button = FromAnsi(caption);
        return box ? plat::FindChildWindow(box, 0, "Button", &button) : 0;
    }

    sim::Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;
};

}  // namespace aol::mailtest
