// The simulated client hosted on the simulated desktop: a separate process
// "aol" whose windows, list content and memory live on aol::sim::Desktop,
// driven by the client core (client.h). Native builds only.
//
//   aol::sim::Desktop::Reset();
//   aol::simclient::InProcessClient aol(aol::simclient::DemoFixture());
//   aol->Say("Bob", "hi");            // the core's API through ->
//   aol.Quit();                       // the client goes away
//   aol.Restart(fixture);             // ... and a new one comes back
//
// Destroy an InProcessClient before the desktop it runs on is Reset().
#pragma once

#include <memory>

#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/fixtures.h"
#include "simclient/host.h"

namespace aol::simclient {

class SimHost : public Host {
public:
    SimHost(sim::Desktop& desktop, sim::Pid pid);
    ~SimHost() override;

    sim::Pid Pid() const { return pid_; }

    void SetHandler(Handler handler) override;
    Hwnd Create(Kind kind, const std::string& className, const Ansi& caption,
                Hwnd parent) override;
    Hwnd ComboEdit(Hwnd combo) override;
    void Destroy(Hwnd window) override;
    bool Exists(Hwnd window) override;
    void BringToFront(Hwnd window) override;
    Ansi GetText(Hwnd window) override;
    void SetText(Hwnd window, const Ansi& text) override;
    void AppendText(Hwnd window, const Ansi& text) override;
    int ListAdd(Hwnd list, const Ansi& text, std::uint32_t data) override;
    void ListRemove(Hwnd list, int index) override;
    int ListInsert(Hwnd list, int index, const Ansi& text, std::uint32_t data) override;
    int ListCount(Hwnd list) override;
    std::uint32_t ListData(Hwnd list, int index) override;
    int ListSelection(Hwnd list) override;
    bool Checked(Hwnd checkBox) override;
    void SetChecked(Hwnd checkBox, bool checked) override;
    std::uint32_t Alloc(std::size_t size) override;
    void Write(std::uint32_t address, const void* bytes, std::size_t size) override;
    void Free(std::uint32_t address, std::size_t size) override;
    void ShowMessageBox(const Ansi& text) override;
    void AskQuestion(const Ansi& text, std::function<void(bool yes)> answered) override;
    MenuHandle CreateMenu() override;
    void AppendItem(MenuHandle menu, std::int32_t id, const Ansi& text) override;
    void AppendSubmenu(MenuHandle menu, MenuHandle submenu, const Ansi& text) override;
    void AppendSeparator(MenuHandle menu) override;
    void SetMenu(Hwnd frame, MenuHandle menu) override;
    MenuHandle CreatePopupMenu() override;
    void ShowPopupMenu(MenuHandle menu, Hwnd at,
                       std::function<void(std::int32_t)> chosen) override;
    double Now() override;
    void Later(double delay, std::function<void()> action) override;
    void Hang(double seconds, std::function<void()> started) override;
    void SetAnswerDelay(double seconds) override;

private:
    bool Mine(Hwnd window) const;

    sim::Desktop& desktop_;
    sim::Pid pid_;
    Handler handler_;
    std::shared_ptr<bool> alive_;
    double hungUntil_ = 0;  // the end of the last hang asked
};

class InProcessClient {
public:
    explicit InProcessClient(const Fixture& fixture = DemoFixture());
    ~InProcessClient();
    InProcessClient(const InProcessClient&) = delete;
    InProcessClient& operator=(const InProcessClient&) = delete;

    // The client core; throws std::logic_error when the client is not running.
    Client& Core();
    Client* operator->() { return &Core(); }

    sim::Pid Pid() const { return pid_; }
    // Whether the client's process is alive (a test may end it directly).
    bool Running() const;
    // Ends the client's process: all its windows and memory go away.
    void Quit();
    // Ends the client if it runs and starts a new one (a new process).
    void Restart(const Fixture& fixture = DemoFixture());

private:
    void Start(const Fixture& fixture);

    sim::Desktop* desktop_;
    sim::Pid pid_ = 0;
    std::unique_ptr<SimHost> host_;
    std::unique_ptr<Client> core_;
};

}  // namespace aol::simclient
