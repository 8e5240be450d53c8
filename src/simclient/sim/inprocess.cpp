/*
 * Runs the simulated client on a simulated desktop in the same program. SimHost carries out the
 * client's window, list, menu, memory and timer requests for one process id, and InProcessClient
 * owns that host together with the Client built on it. Messages come back through the procedure
 * given to each window at creation, which passes them to a single handler. Queued work and window
 * procedures can outlast the host, so those that need it hold a weak reference to its alive flag
 * and test it first.
 */
#include "simclient/sim/inprocess.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/messages.h"

namespace aol::simclient {

namespace {

// Kinds without a case, such as icons, labels and dialogs, become Plain, so what they do on a
// click is up to the handler.
sim::Behaviour BehaviourOf(Kind kind) {
    switch (kind) {
    case Kind::RichEntry: return sim::Behaviour::Edit;
    case Kind::ListBox: return sim::Behaviour::ListBox;
    case Kind::ComboBox: return sim::Behaviour::ComboBox;
    case Kind::CheckBox: return sim::Behaviour::CheckBox;
    case Kind::Button: return sim::Behaviour::Button;
    default: return sim::Behaviour::Plain;
    }
}

// Runs the client's deferred work from its own message loop: not once the
// process has ended, and not while it is hung (the work waits until the
// client answers again, as a real client's timers and posted work do).
void RunFromClientLoop(sim::Desktop* desktop, sim::Pid pid, double delay,
                       std::function<void()> action) {
    // While the process is hung the action queues itself again, one IdleStep at a time. Work due
    // at 5 during a hang that ends at 7 thus runs at the first check after the hang is lifted.
    // Whether the process lives is tested anew at each check.
    desktop->After(delay, [desktop, pid, action] {
        if (!desktop->ProcessAlive(pid)) return;
        if (desktop->ProcessHung(pid)) {
            RunFromClientLoop(desktop, pid, desktop->IdleStep(), action);
            return;
        }
        action();
    });
}

}  // namespace

SimHost::SimHost(sim::Desktop& desktop, sim::Pid pid)
    : desktop_(desktop), pid_(pid), alive_(std::make_shared<bool>(true)) {}

// The host's windows are not destroyed here; with the flag false their procedures return nullopt
// instead of calling into this object.
SimHost::~SimHost() {
    *alive_ = false;
    handler_ = nullptr;
}

void SimHost::SetHandler(Handler handler) { handler_ = std::move(handler); }

// The gate for window calls below: with a handle that is zero, destroyed or owned by another
// process they do nothing or return an empty value. Exists comes before Owner, so the owner is
// asked only of a window that is there.
bool SimHost::Mine(Hwnd window) const {
    return window != 0 && desktop_.Exists(window) && desktop_.Owner(window) == pid_;
}

Hwnd SimHost::Create(Kind kind, const std::string& className, const Ansi& caption,
                     Hwnd parent) {
    if (!desktop_.ProcessAlive(pid_)) return 0;
    std::weak_ptr<bool> alive = alive_;
    // handler_ is looked up at each message and not copied, so a handler set later also serves
    // windows created before it.
    sim::WndProc proc = [this, alive](Hwnd w, std::uint32_t m, std::uintptr_t wp,
                                      std::intptr_t lp) -> std::optional<std::intptr_t> {
        auto a = alive.lock();
        if (!a || !*a || !handler_) return std::nullopt;
        return handler_(w, m, wp, lp);
    };
    Hwnd window = desktop_.CreateWindow(pid_, className, caption, parent,
                                        BehaviourOf(kind), proc);
    // The edit child shares the procedure, so its messages reach the same handler. ComboEdit finds
    // it by its class name.
    if (kind == Kind::ComboBox)
        desktop_.CreateWindow(pid_, "Edit", "", window, sim::Behaviour::Edit, proc);
    // A dialog of the client's own comes up in front of the other windows.
    if (kind == Kind::Dialog) desktop_.BringToFront(window);
    return window;
}

Hwnd SimHost::ComboEdit(Hwnd combo) {
    if (!Mine(combo)) return 0;
    return desktop_.Find(combo, 0, "Edit", nullptr);
}

void SimHost::Destroy(Hwnd window) {
    if (Mine(window)) desktop_.DestroyWindow(window);
}

bool SimHost::Exists(Hwnd window) { return Mine(window); }

void SimHost::BringToFront(Hwnd window) {
    if (Mine(window)) desktop_.BringToFront(window);
}

Ansi SimHost::GetText(Hwnd window) {
    return Mine(window) ? desktop_.WindowText(window) : Ansi();
}

void SimHost::SetText(Hwnd window, const Ansi& text) {
    if (Mine(window)) desktop_.SetWindowText(window, text);
}

void SimHost::AppendText(Hwnd window, const Ansi& text) {
    if (Mine(window)) desktop_.SetWindowText(window, desktop_.WindowText(window) + text);
}

int SimHost::ListAdd(Hwnd list, const Ansi& text, std::uint32_t data) {
    if (!Mine(list)) return -1;
    auto& items = desktop_.Items(list);
    items.push_back(sim::ListItem{text, data});
    // The index of the new entry: with three entries already there, it is 3.
    return static_cast<int>(items.size()) - 1;
}

void SimHost::ListRemove(Hwnd list, int index) {
    if (!Mine(list)) return;
    auto& items = desktop_.Items(list);
    if (index >= 0 && static_cast<std::size_t>(index) < items.size())
        items.erase(items.begin() + index);
}

int SimHost::ListInsert(Hwnd list, int index, const Ansi& text, std::uint32_t data) {
    if (!Mine(list)) return -1;
    auto& items = desktop_.Items(list);
    // An index outside the list means the end: with three entries, -1 and 7 both become 3. The
    // position really used is returned, so callers should go by that.
    if (index < 0 || static_cast<std::size_t>(index) > items.size())
        index = static_cast<int>(items.size());
    items.insert(items.begin() + index, sim::ListItem{text, data});
    return index;
}

int SimHost::ListCount(Hwnd list) {
    return Mine(list) ? static_cast<int>(desktop_.Items(list).size()) : 0;
}

std::uint32_t SimHost::ListData(Hwnd list, int index) {
    if (!Mine(list)) return 0;
    auto& items = desktop_.Items(list);
    // The 0 for a missing entry can also be an entry's own data, so it does not prove that the
    // entry is absent.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return 0;
    return items[static_cast<std::size_t>(index)].data;
}

int SimHost::ListSelection(Hwnd list) {
    return Mine(list) ? desktop_.Selection(list) : -1;
}

bool SimHost::Checked(Hwnd checkBox) {
    return Mine(checkBox) && desktop_.Checked(checkBox);
}

void SimHost::SetChecked(Hwnd checkBox, bool checked) {
    if (Mine(checkBox)) desktop_.SetChecked(checkBox, checked);
}

std::uint32_t SimHost::Alloc(std::size_t size) {
    // 0 means no block. Write ignores address 0, so the result can be passed on without a test.
    return desktop_.ProcessAlive(pid_) ? desktop_.Alloc(pid_, size) : 0;
}

void SimHost::Write(std::uint32_t address, const void* bytes, std::size_t size) {
    if (address != 0 && desktop_.ProcessAlive(pid_))
        desktop_.WriteMemory(pid_, address, bytes, size);
}

void SimHost::Free(std::uint32_t, std::size_t) {
    // The simulated process keeps its blocks; the client has cleared them.
}

void SimHost::ShowMessageBox(const Ansi& text) {
    if (!desktop_.ProcessAlive(pid_)) return;
    // The box goes away when its button is pressed (it tells its parent) or
    // when it is closed; it is destroyed from the pump, not from inside its
    // own handler.
    sim::Desktop* desktop = &desktop_;
    sim::Pid pid = pid_;
    // The procedure must exist before CreateWindow returns the handle, so both share this cell,
    // which is filled afterwards. The procedure does not use the host, so the box can still be
    // dismissed after the host is gone.
    auto box = std::make_shared<Hwnd>(0);
    sim::WndProc proc = [desktop, pid, box](Hwnd, std::uint32_t m, std::uintptr_t,
                                            std::intptr_t) -> std::optional<std::intptr_t> {
        if (m != msg::WM_COMMAND && m != msg::WM_CLOSE) return std::nullopt;
        Hwnd target = *box;
        RunFromClientLoop(desktop, pid, 0, [desktop, target] {
            // A button press and a close may each queue a removal before the first one runs; the
            // test lets the second pass without effect.
            if (desktop->Exists(target)) desktop->DestroyWindow(target);
        });
        return 0;
    };
    // As the real box: an empty "Static" (the icon's place) before the one
    // with the text.
    *box = desktop_.CreateWindow(pid_, "#32770", "America Online", 0,
                                 sim::Behaviour::Plain, proc);
    desktop_.CreateWindow(pid_, "Static", "", *box, sim::Behaviour::Plain);
    desktop_.CreateWindow(pid_, "Static", text, *box, sim::Behaviour::Plain);
    desktop_.CreateWindow(pid_, "Button", "OK", *box, sim::Behaviour::Button);
}

void SimHost::AskQuestion(const Ansi& text, std::function<void(bool yes)> answered) {
    if (!desktop_.ProcessAlive(pid_)) return;
    // Answered once, by a click or space key on one of its buttons; the box
    // goes from the pump, not from inside its own handler. WM_CLOSE does
    // nothing: the question has no Cancel.
    struct Question {
        Hwnd box = 0, yes = 0, no = 0;
        bool answered = false;
    };
    // Shared because the procedure is made before the handles of the box and its buttons are
    // known; it reads them from here when a message arrives.
    auto question = std::make_shared<Question>();
    sim::Desktop* desktop = &desktop_;
    sim::Pid pid = pid_;
    std::weak_ptr<bool> alive = alive_;
    sim::WndProc proc = [desktop, pid, question, alive, answered](
                            Hwnd, std::uint32_t m, std::uintptr_t,
                            std::intptr_t lParam) -> std::optional<std::intptr_t> {
        if (m == msg::WM_CLOSE) return 0;
        if (m != msg::WM_COMMAND || question->answered) return std::nullopt;
        // WM_COMMAND from a control carries the control's handle in lParam, which tells the two
        // buttons apart.
        const Hwnd button = static_cast<Hwnd>(lParam);
        if (button != question->yes && button != question->no) return std::nullopt;
        // Set at the click and not when the box goes, so a second click before then cannot cause a
        // second answer.
        question->answered = true;
        const bool yes = button == question->yes;
        desktop->After(0, [desktop, pid, question, alive, answered, yes] {
            // The box goes before the callback runs, so a callback that opens another window no
            // longer finds this one. The box is removed even if the host is gone, whereas the
            // callback also needs the host alive.
            if (desktop->ProcessAlive(pid) && desktop->Exists(question->box))
                desktop->DestroyWindow(question->box);
            auto a = alive.lock();
            if (a && *a && desktop->ProcessAlive(pid) && answered) answered(yes);
        });
        return 0;
    };
    question->box = desktop_.CreateWindow(pid_, "#32770", "America Online", 0,
                                          sim::Behaviour::Plain, proc);
    desktop_.CreateWindow(pid_, "Static", text, question->box, sim::Behaviour::Plain);
    question->yes = desktop_.CreateWindow(pid_, "Button", "&Yes", question->box,
                                          sim::Behaviour::Button);
    question->no = desktop_.CreateWindow(pid_, "Button", "&No", question->box,
                                         sim::Behaviour::Button);
}

MenuHandle SimHost::CreateMenu() { return desktop_.CreateMenu(); }

void SimHost::AppendItem(MenuHandle menu, std::int32_t id, const Ansi& text) {
    desktop_.AppendItem(menu, id, text);
}

void SimHost::AppendSubmenu(MenuHandle menu, MenuHandle submenu, const Ansi& text) {
    desktop_.AppendSubmenu(menu, submenu, text);
}

void SimHost::AppendSeparator(MenuHandle menu) { desktop_.AppendSeparator(menu); }

void SimHost::SetMenu(Hwnd frame, MenuHandle menu) {
    if (Mine(frame)) desktop_.SetMenu(frame, menu);
}

MenuHandle SimHost::CreatePopupMenu() { return desktop_.CreateMenu(); }

void SimHost::ShowPopupMenu(MenuHandle menu, Hwnd at,
                            std::function<void(std::int32_t)> chosen) {
    // The menu shows once the message that led here has been handled, as the
    // real menu loop runs from the client's own message loop.
    std::weak_ptr<bool> alive = alive_;
    sim::Desktop* desktop = &desktop_;
    sim::Pid pid = pid_;
    desktop_.After(0, [alive, desktop, pid, menu, at, chosen] {
        auto a = alive.lock();
        if (!a || !*a || !desktop->ProcessAlive(pid)) return;
        // The place is read when the menu shows, so a window moved since the request is followed.
        // The menu starts at the lower left corner: a top of 100 and a height of 20 give 120.
        const sim::Desktop::Rect place = desktop->Position(at);
        desktop->ShowPopupMenu(pid, menu, Point{place.x, place.y + place.cy},
                               [alive, chosen](std::int32_t id) {
                                   // Tested a second time because the choice comes after the menu
                                   // is shown, and the host may have gone in between.
                                   auto still = alive.lock();
                                   if (still && *still && chosen) chosen(id);
                               });
    });
}

double SimHost::Now() { return desktop_.Now(); }

void SimHost::Later(double delay, std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    RunFromClientLoop(&desktop_, pid_, delay, [alive, action] {
        auto a = alive.lock();
        if (a && *a) action();
    });
}

void SimHost::Hang(double seconds, std::function<void()> started) {
    // Written as a negation so that NaN is turned away too; seconds <= 0 would let it through.
    if (!(seconds > 0)) return;
    // Overlapping hangs keep the later end: one of 5 seconds begun at 10 ends at 15, and one of 1
    // second begun at 11 does not shorten it.
    hungUntil_ = std::max(hungUntil_, desktop_.Now() + seconds);
    desktop_.SetHung(pid_, true);
    // Called with the process already marked as hung, so whatever it signals is seen during the
    // hang.
    if (started) started();
    std::weak_ptr<bool> alive = alive_;
    sim::Desktop* desktop = &desktop_;
    const sim::Pid pid = pid_;
    // Queued directly on the desktop: RunFromClientLoop would wait for the hang to end, and this
    // is the action that ends it.
    desktop_.After(seconds, [this, alive, desktop, pid] {
        auto a = alive.lock();
        // A later, longer hang asked meanwhile goes on.
        if (!a || !*a || desktop->Now() < hungUntil_ - 1e-9) return;
        if (desktop->ProcessAlive(pid)) desktop->SetHung(pid, false);
    });
}

void SimHost::SetAnswerDelay(double seconds) { desktop_.SetAnswerDelay(pid_, seconds); }

// ---- InProcessClient

InProcessClient::InProcessClient(const Fixture& fixture)
    : desktop_(&sim::Desktop::Current()) {
    Start(fixture);
}

InProcessClient::~InProcessClient() {
    // Quit works on desktop_, so it is called only while that desktop is still the current one.
    if (&sim::Desktop::Current() == desktop_) Quit();
}

void InProcessClient::Start(const Fixture& fixture) {
    desktop_ = &sim::Desktop::Current();
    // The order is fixed: the host needs the process id, and the core keeps using the host it is
    // given.
    pid_ = desktop_->CreateProcess("aol");
    host_ = std::make_unique<SimHost>(*desktop_, pid_);
    core_ = std::make_unique<Client>(*host_, fixture);
}

Client& InProcessClient::Core() {
    if (!core_) throw std::logic_error("the simulated client is not running");
    return *core_;
}

bool InProcessClient::Running() const {
    // The process can end on the desktop while core_ still exists, so both are tested.
    return core_ != nullptr && desktop_->ProcessAlive(pid_);
}

void InProcessClient::Quit() {
    // The core goes before the host it uses, and the process ends last. A second call finds
    // nothing to reset and no live process, so it does nothing.
    core_.reset();
    host_.reset();
    if (pid_ != 0 && desktop_->ProcessAlive(pid_)) desktop_->EndProcess(pid_);
}

void InProcessClient::Restart(const Fixture& fixture) {
    // The new client has its own process, host and core, so references from an earlier Core() call
    // and old window handles must not be used afterwards.
    Quit();
    Start(fixture);
}

}  // namespace aol::simclient
