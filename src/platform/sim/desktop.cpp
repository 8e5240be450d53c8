// The simulated desktop: windows, messages, the program's pump, the virtual
// clock, timers, process memory, menus, message boxes and the small kernel
// and multimedia records the seam needs.
#include "platform/sim/desktop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <set>

#include "platform/messages.h"

namespace aol::sim {

namespace {

// Handles count up from here and menus draw on the same counter, so 0 stays free: Siblings reads
// it as the top level, and the create calls return it on failure.
constexpr Hwnd kFirstHandle = 0x100;
constexpr Pid kProgramPid = 100;
// Process ids go up in steps of 4 from the program's 100, so the first call of CreateProcess gives
// 104 and the second 108.
constexpr Pid kPidStep = 4;
constexpr std::uint32_t kFirstAddress = 0x00400000;
// Unmapped bytes left after each block, so two blocks never touch and a read that runs past the
// end of one fails instead of sliding into the next.
constexpr std::uint32_t kBlockGap = 64;
constexpr ProcessHandle kFirstProcessHandle = 0x1000;
constexpr double kDay = 86400.0;
// Clock comparisons allow for the rounding of many small steps added up.
constexpr double kEpsilon = 1e-9;

// Folds just A to Z, independent of the locale; bytes above 127 come back unchanged, so accented
// letters still differ by case.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string AsciiLower(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = AsciiLower(c);
    return out;
}

// Class names match without regard to ASCII case but must agree in full length, so a prefix does
// not match.
bool SameClass(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// Copies text and a terminator to the receiver's buffer, as LB_GETTEXT and
// CB_GETLBTEXT do: the caller has sized the buffer.
std::intptr_t CopyWhole(const Ansi& text, std::intptr_t lParam) {
    char* out = reinterpret_cast<char*>(lParam);
    // The combo box path comes through here too, so a null buffer yields LB_ERR for both kinds of
    // control.
    if (out == nullptr) return msg::LB_ERR;
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return static_cast<std::intptr_t>(text.size());
}

}  // namespace

// All the state of one desktop. Windows, processes, menus and timers sit in maps under plain
// numbers and refer to each other by number, so code that has run a callback looks its number up
// again instead of trusting a pointer kept from before. The public methods are thin layers over
// these fields; the clock, the queues and the scheduled work come together in DoEvents.
struct Desktop::Impl {
    struct Window {
        Pid owner = 0;
        std::string className;
        Ansi text;
        Hwnd parent = 0;
        // Child handles in search order, front first: CreateWindow adds at the back, BringToFront
        // moves to the front, and Find walks from the front.
        std::vector<Hwnd> children;
        Behaviour behaviour = Behaviour::Plain;
        // Optional handler that Deliver asks first; if it returns no value, the message goes on to
        // DefaultHandling.
        WndProc proc;
        bool visible = true;
        // A flag set by PlaceInZOrder. It does not affect the order of the sibling list.
        bool topmost = false;
        int zOrderCalls = 0;
        Rect rect;
        std::vector<ListItem> items;
        // Index into items, or -1 for no selection. Code that removes items by message keeps it in
        // step.
        int selection = -1;
        bool checked = false;
        // Set by a button press and cleared by the release, so a release with no press before it
        // does not count as a click. spaceDown does the same for the space bar.
        bool mouseDown = false;
        bool spaceDown = false;
        MenuHandle menu = 0;
    };

    struct Queued {
        Hwnd window;
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        // Clock time of the post, which DoEvents compares with the owner's inputDelay to decide
        // whether the message is ripe.
        double postedAt;
    };

    struct Process {
        std::string name;
        // An ended process keeps its record with this set to false, so its pid still resolves
        // while opening, reading, posting and sending all refuse it.
        bool alive = true;
        bool hung = false;
        double inputDelay = 0;
        std::uint32_t allowedAccess = 0xFFFFFFFFu;
        // Blocks keyed by start address. A block's vector has exactly the size asked for, so the
        // rounding and the gap after it stay unreadable.
        std::map<std::uint32_t, std::vector<unsigned char>> memory;
        std::uint32_t nextAddress = kFirstAddress;
        std::deque<Queued> queue;
    };

    struct OpenHandle {
        Pid pid;
        std::uint32_t access;
    };

    struct Timer {
        Hwnd window;
        double interval;
        // Clock time of the next firing. It is moved on before the action runs.
        double due;
        std::function<void()> action;
    };

    struct Scheduled {
        double at;
        // Running number that breaks ties, so actions set for the same time run in the order they
        // were added.
        long long order;
        std::function<void()> action;
    };

    struct PassAction {
        std::function<void()> action;
        // True while the action is on the call stack, so a nested DoEvents passes over it.
        bool running = false;
    };

    // Windows and the window manager's order of top-level windows.
    Hwnd nextHandle = kFirstHandle;
    std::map<Hwnd, Window> windows;
    // Handles of windows whose parent is 0, front first; the counterpart of Window::children.
    std::vector<Hwnd> topLevel;

    // Processes.
    std::map<Pid, Process> processes;
    Pid nextPid = kProgramPid;
    std::map<ProcessHandle, OpenHandle> openHandles;
    ProcessHandle nextProcessHandle = kFirstProcessHandle;
    // The rights asked for in the latest OpenProcess call, kept even when that call was refused.
    std::uint32_t lastOpenAccess = 0;

    // Messages.
    std::vector<Delivered> log;

    // Menus (handles share the window handles' numbering).
    std::map<MenuHandle, std::vector<MenuItem>> menus;
    // Makes MenuItemCount answer -1 for existing menus too; the other menu calls do not look at
    // it.
    bool menusUnreadable = false;

    // Cursor.
    Point cursor;
    int releaseCaptureCalls = 0;

    // Clock, schedules and timers.
    double now = 0;
    // Added to now to give the time of day. 43200 seconds are 12 hours, so a new desktop starts at
    // noon.
    double timeOfDayOffset = 43200.0;
    double idleStep = 0.01;
    std::vector<Scheduled> scheduled;
    long long scheduleOrder = 0;
    std::map<int, PassAction> passActions;
    int nextPassAction = 1;
    std::map<int, Timer> timers;
    int nextTimer = 1;
    int passes = 0;
    bool quitPosted = false;
    int quitCode = 0;

    // Message boxes.
    std::vector<MessageBoxRecord> boxes;
    // Seconds a message box stays up before RunMessageBox closes it; a negative value leaves it
    // open until something else closes it.
    double boxAutoClose = 1.0;

    // Profiles, keyed by lower-case file, section and key.
    std::map<std::string, Ansi> profile;

    std::vector<Ansi> sounds;
    std::vector<Ansi> mci;

    // Items clears this before each use, so entries written through an invalid handle do not show
    // up in the next such call.
    std::vector<ListItem> noItems;  // handed out for a window without a list

    Window* Find(Hwnd h) {
        auto it = windows.find(h);
        return it == windows.end() ? nullptr : &it->second;
    }
    const Window* Find(Hwnd h) const {
        auto it = windows.find(h);
        return it == windows.end() ? nullptr : &it->second;
    }
    Process* FindProcess(Pid pid) {
        auto it = processes.find(pid);
        return it == processes.end() ? nullptr : &it->second;
    }
    const Process* FindProcess(Pid pid) const {
        auto it = processes.find(pid);
        return it == processes.end() ? nullptr : &it->second;
    }
    // Finds the list that holds a window's handle: topLevel for parent 0, otherwise the parent's
    // children, or null when the parent does not exist.
    std::vector<Hwnd>* Siblings(Hwnd parent) {
        if (parent == 0) return &topLevel;
        Window* p = Find(parent);
        return p ? &p->children : nullptr;
    }
};

// ---- Construction and the current desktop ----------------------------------

Desktop::Desktop() : impl_(std::make_unique<Impl>()) {
    Impl::Process program;
    program.name = "program";
    impl_->processes.emplace(kProgramPid, std::move(program));
    impl_->nextPid = kProgramPid + kPidStep;
}

// Defaulted here, where Impl is a complete type, because the deleter of the unique_ptr needs its
// full definition.
Desktop::~Desktop() = default;

namespace {
// The one slot behind Current and Reset. Being a function-local static, it is built on first use
// and so does not depend on the start-up order of other globals.
std::unique_ptr<Desktop>& CurrentSlot() {
    static std::unique_ptr<Desktop> current;
    return current;
}
}  // namespace

// Makes the desktop on demand, so the first caller needs no set-up step.
Desktop& Desktop::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<Desktop>();
    return *slot;
}

// Replaces the shared desktop with a new one. References taken from Current before this call no
// longer refer to a live object and must be fetched again.
Desktop& Desktop::Reset() {
    auto& slot = CurrentSlot();
    // The old desktop goes first, so the two do not exist side by side and the destructors of its
    // callbacks run before the new one is made.
    slot.reset();
    slot = std::make_unique<Desktop>();
    return *slot;
}

// ---- Processes and memory --------------------------------------------------

Pid Desktop::ProgramPid() const { return kProgramPid; }

Pid Desktop::CreateProcess(const std::string& name) {
    Pid pid = impl_->nextPid;
    impl_->nextPid += kPidStep;
    Impl::Process p;
    p.name = name;
    impl_->processes.emplace(pid, std::move(p));
    return pid;
}

// Marks the process dead, drops its queue and memory, then destroys its windows. Children of those
// windows go with them, even when another process owns them. Handles from OpenProcess stay in the
// table until closed, but reads through them fail. A second call does nothing.
void Desktop::EndProcess(Pid pid) {
    Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || !p->alive) return;
    p->alive = false;
    p->queue.clear();
    p->memory.clear();
    // The handles are gathered first because DestroyWindow erases from the map this loop walks.
    std::vector<Hwnd> owned;
    for (const auto& [h, w] : impl_->windows) {
        if (w.owner == pid) owned.push_back(h);
    }
    for (Hwnd h : owned) DestroyWindow(h);  // already gone with a parent: no-op
}

bool Desktop::ProcessAlive(Pid pid) const {
    const Impl::Process* p = impl_->FindProcess(pid);
    return p != nullptr && p->alive;
}

void Desktop::SetHung(Pid pid, bool hung) {
    if (Impl::Process* p = impl_->FindProcess(pid)) p->hung = hung;
}

// The delay is tested at delivery, not at the post, so a change also applies to messages already
// waiting.
void Desktop::SetInputDelay(Pid pid, double seconds) {
    if (Impl::Process* p = impl_->FindProcess(pid)) p->inputDelay = seconds;
}

// Hands out zeroed blocks at rising addresses; nothing here frees a single block or reuses its
// address. Returns 0 for an unknown or ended process.
std::uint32_t Desktop::Alloc(Pid pid, std::size_t size) {
    Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || !p->alive) return 0;
    std::uint32_t address = p->nextAddress;
    // Rounds up to a multiple of 16. A first block of 20 bytes takes 32, and with the gap of 64
    // the next block starts 96 bytes on, at 0x00400060.
    std::uint64_t rounded = (static_cast<std::uint64_t>(size) + 15u) & ~std::uint64_t{15};
    p->nextAddress = static_cast<std::uint32_t>(address + rounded + kBlockGap);
    p->memory.emplace(address, std::vector<unsigned char>(size, 0));
    return address;
}

// Writes byte by byte and skips the bytes that fall outside a block, with no report. A write that
// starts in one block and ends beyond it therefore stores the part that fits.
void Desktop::WriteMemory(Pid pid, std::uint32_t address, const void* bytes,
                          std::size_t size) {
    Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || bytes == nullptr) return;
    const auto* in = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        std::uint64_t a = static_cast<std::uint64_t>(address) + i;
        // upper_bound gives the first block that starts after the address, so the one before it is
        // the only block that could hold the byte.
        auto it = p->memory.upper_bound(static_cast<std::uint32_t>(a));
        if (a > 0xFFFFFFFFu || it == p->memory.begin()) continue;
        --it;
        std::uint64_t offset = a - it->first;
        if (offset < it->second.size()) it->second[offset] = in[i];
    }
}

// Copies block by block and succeeds only if the whole range is mapped. On failure the buffer may
// already hold the leading bytes, so callers should use it only after true. A size of 0 succeeds
// for a live process and a buffer that is not null.
bool Desktop::ReadMemory(Pid pid, std::uint32_t address, void* buffer,
                         std::size_t size) const {
    const Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || !p->alive || buffer == nullptr) return false;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        std::uint64_t a = static_cast<std::uint64_t>(address) + done;
        if (a > 0xFFFFFFFFu) return false;
        auto it = p->memory.upper_bound(static_cast<std::uint32_t>(a));
        if (it == p->memory.begin()) return false;
        --it;
        std::uint64_t offset = a - it->first;
        // The address lies in the rounding or the gap after a block. With a block of 20 bytes,
        // reading 4 bytes from offset 18 copies 2, then comes here with offset 20 and fails.
        if (offset >= it->second.size()) return false;
        std::size_t chunk = std::min<std::size_t>(size - done,
                                                  it->second.size() - offset);
        std::memcpy(out + done, it->second.data() + offset, chunk);
        done += chunk;
    }
    return true;
}

int Desktop::OpenProcessHandles() const {
    return static_cast<int>(impl_->openHandles.size());
}

// Grants a handle when the process is alive and its mask allows all the rights asked for;
// otherwise returns 0. The request is noted first, so LastOpenAccess also reports refused
// attempts.
ProcessHandle Desktop::OpenProcess(std::uint32_t access, Pid pid) {
    impl_->lastOpenAccess = access;
    const Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || !p->alive) return 0;
    // One right outside the mask refuses the whole request: with a mask of 0x10, asking for 0x18
    // leaves 0x08 over and fails.
    if ((access & ~p->allowedAccess) != 0) return 0;
    ProcessHandle h = impl_->nextProcessHandle;
    impl_->nextProcessHandle += 4;
    impl_->openHandles.emplace(h, Impl::OpenHandle{pid, access});
    return h;
}

// Returns false for a handle that is unknown or already closed. Callers must close what they open,
// since OpenProcessHandles counts the entries left.
bool Desktop::CloseProcess(ProcessHandle handle) {
    return impl_->openHandles.erase(handle) != 0;
}

bool Desktop::ReadProcess(ProcessHandle handle, std::uint32_t address,
                          void* buffer, std::size_t size) const {
    auto it = impl_->openHandles.find(handle);
    if (it == impl_->openHandles.end()) return false;
    // Reading needs the read right on the handle, as the kernel demands.
    if ((it->second.access & msg::PROCESS_VM_READ) == 0) return false;
    return ReadMemory(it->second.pid, address, buffer, size);
}

std::uint32_t Desktop::LastOpenAccess() const { return impl_->lastOpenAccess; }

void Desktop::SetAllowedAccess(Pid pid, std::uint32_t mask) {
    if (Impl::Process* p = impl_->FindProcess(pid)) p->allowedAccess = mask;
}

// ---- Windows ----------------------------------------------------------------

Hwnd Desktop::CreateWindow(Pid owner, const std::string& className,
                           const Ansi& text, Hwnd parent, Behaviour behaviour,
                           WndProc proc) {
    if (!ProcessAlive(owner)) return 0;
    std::vector<Hwnd>* siblings = impl_->Siblings(parent);
    if (siblings == nullptr) return 0;
    Hwnd h = impl_->nextHandle++;
    siblings->push_back(h);
    Impl::Window w;
    w.owner = owner;
    w.className = className;
    w.text = text;
    w.parent = parent;
    w.behaviour = behaviour;
    w.proc = std::move(proc);
    impl_->windows.emplace(h, std::move(w));
    return h;
}

// Destroys the children first, then takes the window out of its sibling list, drops its timers and
// erases its record. It sends no message, so the proc is not told. Unknown handles are ignored,
// which lets EndProcess pass windows that went with their parent.
void Desktop::DestroyWindow(Hwnd window) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return;
    // Works on a copy because each child removes itself from the parent's own list during the
    // loop.
    std::vector<Hwnd> children = w->children;
    for (Hwnd c : children) DestroyWindow(c);
    w = impl_->Find(window);
    if (w == nullptr) return;
    if (std::vector<Hwnd>* siblings = impl_->Siblings(w->parent)) {
        siblings->erase(std::remove(siblings->begin(), siblings->end(), window),
                        siblings->end());
    }
    // A timer tied to a window ends with it, so its action cannot run for a handle that is gone.
    for (auto it = impl_->timers.begin(); it != impl_->timers.end();) {
        if (it->second.window == window) {
            it = impl_->timers.erase(it);
        } else {
            ++it;
        }
    }
    // The window proc may be running right now (a window closing itself);
    // move it out so it is destroyed only after the erase, not inside it.
    WndProc keep = std::move(w->proc);
    impl_->windows.erase(window);
}

bool Desktop::Exists(Hwnd window) const { return impl_->Find(window) != nullptr; }

void Desktop::BringToFront(Hwnd window) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return;
    std::vector<Hwnd>* siblings = impl_->Siblings(w->parent);
    if (siblings == nullptr) return;
    auto it = std::find(siblings->begin(), siblings->end(), window);
    if (it == siblings->end()) return;
    // Moves one entry to the front and keeps the order of the rest: bringing C forward in A, B, C
    // gives C, A, B.
    std::rotate(siblings->begin(), it, it + 1);
}

// Returns a copy, so a caller can destroy or reorder windows while it walks the result.
std::vector<Hwnd> Desktop::Children(Hwnd parent) const {
    if (parent == 0) return impl_->topLevel;
    const Impl::Window* w = impl_->Find(parent);
    return w ? w->children : std::vector<Hwnd>{};
}

Hwnd Desktop::Parent(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->parent : 0;
}

Pid Desktop::Owner(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->owner : 0;
}

std::string Desktop::ClassName(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->className : std::string();
}

Ansi Desktop::WindowText(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->text : Ansi();
}

void Desktop::SetWindowText(Hwnd window, const Ansi& text) {
    if (Impl::Window* w = impl_->Find(window)) w->text = text;
}

bool Desktop::Visible(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w != nullptr && w->visible;
}

void Desktop::SetVisible(Hwnd window, bool visible) {
    if (Impl::Window* w = impl_->Find(window)) w->visible = visible;
}

bool Desktop::Topmost(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w != nullptr && w->topmost;
}

// Records the call and the topmost flag and leaves the sibling order alone; BringToFront is what
// reorders. Other values of insertAfter just raise the count.
void Desktop::PlaceInZOrder(Hwnd window, std::intptr_t insertAfter) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return;
    ++w->zOrderCalls;
    if (insertAfter == msg::HWND_TOPMOST) w->topmost = true;
    if (insertAfter == msg::HWND_NOTOPMOST) w->topmost = false;
}

int Desktop::ZOrderCalls(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->zOrderCalls : 0;
}

Desktop::Rect Desktop::Position(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->rect : Rect{};
}

void Desktop::SetPosition(Hwnd window, Rect rect) {
    if (Impl::Window* w = impl_->Find(window)) w->rect = rect;
}

// Returns the first direct child of parent, or top-level window for parent 0, that comes after the
// given window and matches. A null class or caption matches anything; the class ignores ASCII case
// while the caption must be equal. Passing each result back as after walks through all matches,
// until 0 ends the walk.
Hwnd Desktop::Find(Hwnd parent, Hwnd after, const char* className,
                   const Ansi* caption) const {
    const std::vector<Hwnd>* list = nullptr;
    if (parent == 0) {
        list = &impl_->topLevel;
    } else {
        const Impl::Window* p = impl_->Find(parent);
        if (p == nullptr) return 0;
        list = &p->children;
    }
    auto it = list->begin();
    if (after != 0) {
        it = std::find(list->begin(), list->end(), after);
        // A window that is not in this list gives no result, rather than starting again from the
        // front.
        if (it == list->end()) return 0;
        ++it;
    }
    for (; it != list->end(); ++it) {
        const Impl::Window* w = impl_->Find(*it);
        if (w == nullptr) continue;
        if (className != nullptr && !SameClass(w->className, className)) continue;
        if (caption != nullptr && w->text != *caption) continue;
        return *it;
    }
    return 0;
}

// Gives direct access to the items, with no message, no log entry and no change to the selection.
// The reference lasts as long as the window does.
std::vector<ListItem>& Desktop::Items(Hwnd listOrCombo) {
    if (Impl::Window* w = impl_->Find(listOrCombo)) return w->items;
    impl_->noItems.clear();
    return impl_->noItems;
}

int Desktop::Selection(Hwnd listOrCombo) const {
    const Impl::Window* w = impl_->Find(listOrCombo);
    return w ? w->selection : -1;
}

bool Desktop::Checked(Hwnd checkBox) const {
    const Impl::Window* w = impl_->Find(checkBox);
    return w != nullptr && w->checked;
}

// Sets the state directly: unlike a click, it does not tell the parent.
void Desktop::SetChecked(Hwnd checkBox, bool checked) {
    if (Impl::Window* w = impl_->Find(checkBox)) w->checked = checked;
}

// ---- Messages ----------------------------------------------------------------


std::intptr_t Desktop::Deliver(Hwnd window, std::uint32_t message,
                               std::uintptr_t wParam, std::intptr_t lParam,
                               bool posted) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return 0;
    // Logged before the proc runs, so messages that a handler triggers appear after the one that
    // caused them.
    impl_->log.push_back(Delivered{window, message, wParam, lParam, posted, impl_->now});
    if (w->proc) {
        WndProc proc = w->proc;  // the proc may destroy its own window
        std::optional<std::intptr_t> handled = proc(window, message, wParam, lParam);
        if (handled) return *handled;
        // The proc may have destroyed the window, so the old pointer cannot be used until the
        // handle is looked up again.
        w = impl_->Find(window);
        if (w == nullptr) return 0;
    }
    return DefaultHandling(window, message, wParam, lParam);
}

// Deals with the messages common to all windows first, then with those of the window's behaviour.
// Messages that a behaviour does not know give 0.
std::intptr_t Desktop::DefaultHandling(Hwnd window, std::uint32_t message,
                               std::uintptr_t wParam, std::intptr_t lParam) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return 0;

    // Messages every window understands.
    switch (message) {
    case msg::WM_SETTEXT: {
        const char* in = reinterpret_cast<const char*>(lParam);
        w->text = in ? Ansi(in) : Ansi();
        return 1;
    }
    case msg::WM_GETTEXT: {
        char* out = reinterpret_cast<char*>(lParam);
        if (wParam == 0 || out == nullptr) return 0;
        // wParam counts the terminator, so one byte is kept back: a size of 5 with the text
        // "Hello" copies "Hell" and returns 4.
        std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
        std::memcpy(out, w->text.data(), n);
        out[n] = '\0';
        return static_cast<std::intptr_t>(n);
    }
    case msg::WM_GETTEXTLENGTH:
        return static_cast<std::intptr_t>(w->text.size());
    case msg::WM_CLOSE:
        // The record behind w is gone after this call, so the case returns at once.
        DestroyWindow(window);
        return 0;
    default:
        break;
    }

    // The index is unsigned, so a caller's -1 arrives as a huge number and is out of range without
    // a separate test.
    auto inRange = [w](std::uintptr_t index) { return index < w->items.size(); };

    switch (w->behaviour) {
    case Behaviour::Plain:
        return 0;

    case Behaviour::Edit:
        // Printable characters are added at the end of the text; control codes such as Enter (13)
        // and Backspace (8) change nothing.
        if (message == msg::WM_CHAR && wParam >= 32 && wParam <= 255 && wParam != 127) {
            w->text.push_back(static_cast<char>(static_cast<unsigned char>(wParam)));
        }
        return 0;

    case Behaviour::ListBox:
        switch (message) {
        case msg::LB_ADDSTRING: {
            const char* in = reinterpret_cast<const char*>(lParam);
            w->items.push_back(ListItem{in ? Ansi(in) : Ansi(), 0});
            return static_cast<std::intptr_t>(w->items.size() - 1);
        }
        case msg::LB_GETTEXT:
            if (!inRange(wParam)) return msg::LB_ERR;
            return CopyWhole(w->items[wParam].text, lParam);
        case msg::LB_GETTEXTLEN:
            if (!inRange(wParam)) return msg::LB_ERR;
            return static_cast<std::intptr_t>(w->items[wParam].text.size());
        case msg::LB_GETCOUNT:
            return static_cast<std::intptr_t>(w->items.size());
        case msg::LB_SETCURSEL:
            // An index out of range, -1 included, clears the selection and still returns LB_ERR,
            // so here that result does not mean nothing changed.
            if (!inRange(wParam)) {
                w->selection = -1;
                return msg::LB_ERR;
            }
            w->selection = static_cast<int>(wParam);
            return w->selection;
        case msg::LB_GETCURSEL:
            return w->selection;
        case msg::LB_GETITEMDATA:
            if (!inRange(wParam)) return msg::LB_ERR;
            return static_cast<std::intptr_t>(w->items[wParam].data);
        case msg::LB_SETITEMDATA:
            if (!inRange(wParam)) return msg::LB_ERR;
            w->items[wParam].data = static_cast<std::uint32_t>(lParam);
            return 0;
        case msg::LB_DELETESTRING:
            if (!inRange(wParam)) return msg::LB_ERR;
            w->items.erase(w->items.begin() + static_cast<std::ptrdiff_t>(wParam));
            // Keeps the selection on the same item. With item 3 selected, deleting item 1 moves it
            // to 2, deleting item 3 clears it, and deleting item 5 leaves it alone.
            if (w->selection == static_cast<int>(wParam)) {
                w->selection = -1;
            } else if (w->selection > static_cast<int>(wParam)) {
                --w->selection;
            }
            return static_cast<std::intptr_t>(w->items.size());
        case msg::LB_RESETCONTENT:
            w->items.clear();
            w->selection = -1;
            return 0;
        default:
            return 0;
        }

    case Behaviour::ComboBox:
        switch (message) {
        case msg::CB_ADDSTRING: {
            const char* in = reinterpret_cast<const char*>(lParam);
            w->items.push_back(ListItem{in ? Ansi(in) : Ansi(), 0});
            return static_cast<std::intptr_t>(w->items.size() - 1);
        }
        case msg::CB_GETCOUNT:
            return static_cast<std::intptr_t>(w->items.size());
        case msg::CB_GETLBTEXT:
            if (!inRange(wParam)) return msg::CB_ERR;
            return CopyWhole(w->items[wParam].text, lParam);
        case msg::CB_GETLBTEXTLEN:
            if (!inRange(wParam)) return msg::CB_ERR;
            return static_cast<std::intptr_t>(w->items[wParam].text.size());
        case msg::CB_RESETCONTENT:
            w->items.clear();
            w->selection = -1;
            // A combo box shows its chosen item as its window text, so clearing the list or the
            // selection clears the text too, and CB_SETCURSEL copies the item's text into it.
            w->text.clear();
            return 0;
        case msg::CB_SETCURSEL:
            if (!inRange(wParam)) {
                w->selection = -1;
                w->text.clear();
                return msg::CB_ERR;
            }
            w->selection = static_cast<int>(wParam);
            w->text = w->items[wParam].text;
            return w->selection;
        case msg::CB_GETCURSEL:
            return w->selection;
        default:
            return 0;
        }

    case Behaviour::CheckBox:
    case Behaviour::Button: {
        // A click is a press followed by a release, with the mouse or the space bar. The two are
        // tracked apart, so a key press followed by a mouse release is not a click.
        bool clicked = false;
        if (message == msg::WM_LBUTTONDOWN) {
            w->mouseDown = true;
        } else if (message == msg::WM_LBUTTONUP) {
            clicked = w->mouseDown;
            w->mouseDown = false;
        } else if (message == msg::WM_KEYDOWN && wParam == msg::VK_SPACE) {
            w->spaceDown = true;
        } else if (message == msg::WM_KEYUP && wParam == msg::VK_SPACE) {
            clicked = w->spaceDown;
            w->spaceDown = false;
        } else if (w->behaviour == Behaviour::CheckBox && message == msg::BM_GETCHECK) {
            return w->checked ? 1 : 0;
        } else if (w->behaviour == Behaviour::CheckBox && message == msg::BM_SETCHECK) {
            w->checked = wParam != 0;
            return 0;
        }
        if (clicked) {
            // The box flips before the parent hears of it, so a parent that asks for the state
            // while handling WM_COMMAND sees the new value.
            if (w->behaviour == Behaviour::CheckBox) w->checked = !w->checked;
            Hwnd parent = w->parent;
            if (parent != 0) {
                // The parent gets the child's handle in lParam and is called directly, without
                // waiting for a pass. It may destroy the button, so w is not used after this.
                Deliver(parent, msg::WM_COMMAND, 0, static_cast<std::intptr_t>(window),
                        false);
            }
        }
        return 0;
    }
    }
    return 0;
}

// Delivers at once and returns true if the window could take the message; the handler's answer
// goes to result, which is 0 on failure. The owner's input delay plays no part, as that holds back
// posted messages only.
bool Desktop::Send(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam, std::intptr_t* result,
                   double timeoutSeconds) {
    if (result != nullptr) *result = 0;
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return false;
    const Impl::Process* p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return false;
    if (p->hung) {
        // The sender stays blocked for the whole timeout, then gives up.
        if (timeoutSeconds > 0) impl_->now += timeoutSeconds;
        return false;
    }
    std::intptr_t r = Deliver(window, message, wParam, lParam, false);
    if (result != nullptr) *result = r;
    return true;
}

// Queues the message with the process that owns the window. A hung process still accepts it, and
// DoEvents delivers it once the process is no longer hung and the input delay has passed.
bool Desktop::Post(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return false;
    Impl::Process* p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return false;
    p->queue.push_back(Impl::Queued{window, message, wParam, lParam, impl_->now});
    return true;
}

const std::vector<Desktop::Delivered>& Desktop::Log() const { return impl_->log; }

void Desktop::ClearLog() { impl_->log.clear(); }

// ---- Menus ---------------------------------------------------------------------

MenuHandle Desktop::CreateMenu() {
    MenuHandle m = impl_->nextHandle++;
    // Indexing creates the empty entry; without it the append calls would not find the menu and
    // would do nothing.
    impl_->menus[m];
    return m;
}

void Desktop::AppendItem(MenuHandle menu, std::int32_t id, const Ansi& text) {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end()) return;
    MenuItem item;
    item.id = id;
    item.text = text;
    it->second.push_back(item);
}

void Desktop::AppendSubmenu(MenuHandle menu, MenuHandle submenu, const Ansi& text) {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end()) return;
    MenuItem item;
    // An entry that opens a submenu has no command of its own; MenuItemID reports -1 for it as
    // well.
    item.id = -1;
    item.text = text;
    item.submenu = submenu;
    it->second.push_back(item);
}

void Desktop::AppendSeparator(MenuHandle menu) {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end()) return;
    MenuItem item;
    item.id = 0;
    item.separator = true;
    it->second.push_back(item);
}

void Desktop::SetMenu(Hwnd window, MenuHandle menu) {
    if (Impl::Window* w = impl_->Find(window)) w->menu = menu;
}

void Desktop::SetMenusUnreadable(bool unreadable) { impl_->menusUnreadable = unreadable; }

MenuHandle Desktop::GetMenu(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->menu : 0;
}

MenuHandle Desktop::GetSubMenu(MenuHandle menu, int position) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end() || position < 0 ||
        static_cast<std::size_t>(position) >= it->second.size()) {
        return 0;
    }
    return it->second[static_cast<std::size_t>(position)].submenu;
}

int Desktop::MenuItemCount(MenuHandle menu) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end() || impl_->menusUnreadable) return -1;
    return static_cast<int>(it->second.size());
}

// Returns -1 for a position out of range or an entry that opens a submenu, and 0 for a separator,
// so a caller looking for commands must pass over both values.
std::int32_t Desktop::MenuItemID(MenuHandle menu, int position) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end() || position < 0 ||
        static_cast<std::size_t>(position) >= it->second.size()) {
        return -1;
    }
    const MenuItem& item = it->second[static_cast<std::size_t>(position)];
    if (item.submenu != 0) return -1;
    if (item.separator) return 0;
    return item.id;
}

namespace {

// Searches depth first, in menu order, and returns the text of the first command with this id.
// Entries that open a submenu are searched but do not match by their own id.
std::optional<Ansi> FindMenuString(
    const std::map<MenuHandle, std::vector<MenuItem>>& menus, MenuHandle menu,
    std::uint32_t id, std::set<MenuHandle>& seen) {
    auto it = menus.find(menu);
    // A menu already visited is not searched again, so menus that contain each other cannot make
    // the recursion endless.
    if (it == menus.end() || !seen.insert(menu).second) return std::nullopt;
    for (const MenuItem& item : it->second) {
        if (item.submenu != 0) {
            if (auto found = FindMenuString(menus, item.submenu, id, seen)) return found;
            continue;
        }
        // Both sides are compared as unsigned, so a negative id matches its 32-bit pattern: -2 is
        // found as 0xFFFFFFFE.
        if (!item.separator && static_cast<std::uint32_t>(item.id) == id) return item.text;
    }
    return std::nullopt;
}

}  // namespace

// With MF_BYPOSITION, item is an index into this one menu, and captions of submenus can be read.
// Otherwise it is a command id, searched for in the submenus as well.
std::optional<Ansi> Desktop::MenuString(MenuHandle menu, std::uint32_t item,
                                        unsigned flags) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end()) return std::nullopt;
    if ((flags & msg::MF_BYPOSITION) != 0) {
        if (item >= it->second.size()) return std::nullopt;
        return it->second[item].text;
    }
    std::set<MenuHandle> seen;
    return FindMenuString(impl_->menus, menu, item, seen);
}

// ---- Cursor and capture ----------------------------------------------------------

Point Desktop::Cursor() const { return impl_->cursor; }
void Desktop::SetCursor(Point p) { impl_->cursor = p; }
int Desktop::ReleaseCaptureCalls() const { return impl_->releaseCaptureCalls; }
void Desktop::ReleaseCapture() { ++impl_->releaseCaptureCalls; }

// ---- Clock -------------------------------------------------------------------------

double Desktop::Now() const { return impl_->now; }

double Desktop::TimeOfDay() const {
    // Wraps at midnight: with the starting offset of 43200 and the clock at 50000, the sum 93200
    // becomes 6800, or 01:53:20.
    double t = std::fmod(impl_->timeOfDayOffset + impl_->now, kDay);
    // fmod keeps the sign of its input, so a negative sum is moved up into the range from 0 to a
    // day.
    if (t < 0) t += kDay;
    return t;
}

// Shifts the offset and leaves now alone, so timers and schedules are undisturbed. Setting 3600
// when the clock is at 10 stores 3590, and ten seconds later the time of day is 3610.
void Desktop::SetTimeOfDay(double secondsSinceMidnight) {
    impl_->timeOfDayOffset = secondsSinceMidnight - impl_->now;
}

double Desktop::IdleStep() const { return impl_->idleStep; }

void Desktop::SetIdleStep(double seconds) {
    // Zero or less is refused, because RunUntil and the message box loop rely on each step moving
    // the clock.
    if (seconds > 0) impl_->idleStep = seconds;
}

// Moves the clock in idle steps with a pump pass after each, so work falls due in its proper
// order. With a step of 0.01, advancing 0.025 makes three passes, the last step being 0.005. Zero
// or a negative amount runs no pass. An action that runs the pump itself can carry the clock
// beyond the target, and it is not set back.
void Desktop::Advance(double seconds) {
    const double target = impl_->now + seconds;
    while (impl_->now < target - kEpsilon) {
        const double before = impl_->now;
        Idle(target - impl_->now);
        if (impl_->now <= before) impl_->now = target;  // no progress left to make
    }
    // The steps need not add up exactly: end on the target, not a hair short.
    if (impl_->now < target) impl_->now = target;
}

// A time that has already passed is accepted, and the action runs on the next pass. Each action
// runs once.
void Desktop::At(double at, std::function<void()> action) {
    impl_->scheduled.push_back(Impl::Scheduled{at, impl_->scheduleOrder++, std::move(action)});
}

void Desktop::After(double delay, std::function<void()> action) {
    At(impl_->now + delay, std::move(action));
}

int Desktop::OnEveryPass(std::function<void()> action) {
    int id = impl_->nextPassAction++;
    impl_->passActions[id].action = std::move(action);
    return id;
}

// An action may remove itself while it runs, because DoEvents calls a copy and looks the id up
// again afterwards.
void Desktop::RemovePassAction(int id) { impl_->passActions.erase(id); }

// Starts a repeating timer, first due one interval from now, and returns its id, or 0 when the
// window does not exist. With window 0 it belongs to no window and lasts until KillTimer. It fires
// at most once in a pass, however short the interval.
int Desktop::SetTimer(Hwnd window, double intervalSeconds,
                      std::function<void()> action) {
    if (window != 0 && !Exists(window)) return 0;
    int id = impl_->nextTimer++;
    impl_->timers.emplace(id, Impl::Timer{window, intervalSeconds,
                                          impl_->now + intervalSeconds, std::move(action)});
    return id;
}

void Desktop::KillTimer(int timerId) { impl_->timers.erase(timerId); }

bool Desktop::TimerActive(int timerId) const {
    return impl_->timers.count(timerId) != 0;
}

// ---- The program's pump ----------------------------------------------------------

void Desktop::DoEvents() {
    ++impl_->passes;

    // Scheduled actions that are due, earliest first (and in the order they
    // were made for equal times). Each is taken out before it runs.
    for (;;) {
        auto& list = impl_->scheduled;
        auto best = list.end();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->at > impl_->now + kEpsilon) continue;
            if (best == list.end() || it->at < best->at ||
                (it->at == best->at && it->order < best->order)) {
                best = it;
            }
        }
        if (best == list.end()) break;
        // Moved out and erased before the call, since the action may add to the list, which would
        // invalidate the iterator, or run the pump, which would find it again.
        std::function<void()> action = std::move(best->action);
        list.erase(best);
        if (action) action();
    }

    // Timers that are due fire once; the next time counts from now.
    std::vector<int> timerIds;
    // Works from a list of ids, so a timer made during this stage waits for the next pass and one
    // killed by an earlier action is skipped.
    for (const auto& entry : impl_->timers) timerIds.push_back(entry.first);
    for (int id : timerIds) {
        auto it = impl_->timers.find(id);
        if (it == impl_->timers.end()) continue;
        if (it->second.due > impl_->now + kEpsilon) continue;
        // Missed firings are not made up: an interval of 1 due at 5 and reached at 7.5 fires once
        // and is next due at 8.5. Setting this before the call keeps a nested pass from firing it
        // again at once.
        it->second.due = impl_->now + it->second.interval;
        std::function<void()> action = it->second.action;
        if (action) action();
    }

    // Posted messages, per process in the order posted. Only the messages
    // waiting when the pass came to the process run, so a handler that posts
    // again does not keep the pass going.
    std::vector<Pid> pids;
    for (const auto& entry : impl_->processes) pids.push_back(entry.first);
    // Processes run in order of pid and count their queue when their turn comes. A message that
    // process 100 posts to 104 can thus run in this pass, while one from 104 to 100 waits for the
    // next.
    for (Pid pid : pids) {
        Impl::Process* p = impl_->FindProcess(pid);
        if (p == nullptr) continue;
        std::size_t waiting = p->queue.size();
        for (std::size_t i = 0; i < waiting; ++i) {
            p = impl_->FindProcess(pid);
            // Tested before each message, as the last handler may have ended or hung the process,
            // or emptied the queue through a nested pass.
            if (p == nullptr || !p->alive || p->hung || p->queue.empty()) break;
            const Impl::Queued& front = p->queue.front();
            // Stops at the first message that is not ripe instead of skipping it, which keeps the
            // order of posting.
            if (impl_->now - front.postedAt < p->inputDelay - kEpsilon) break;
            // Copied and removed before delivery, because the handler may post to this queue or
            // run the pump itself.
            Impl::Queued m = front;
            p->queue.pop_front();
            // A window destroyed since the post takes nothing.
            Deliver(m.window, m.message, m.wParam, m.lParam, true);
        }
    }

    // Actions of every pass. An action that runs the pump itself is not run
    // again from inside its own run.
    std::vector<int> actionIds;
    for (const auto& entry : impl_->passActions) actionIds.push_back(entry.first);
    for (int id : actionIds) {
        auto it = impl_->passActions.find(id);
        if (it == impl_->passActions.end() || it->second.running) continue;
        std::function<void()> action = it->second.action;
        it->second.running = true;
        if (action) action();
        // The action may have removed itself, so the flag is cleared only if its entry still
        // exists.
        it = impl_->passActions.find(id);
        if (it != impl_->passActions.end()) it->second.running = false;
    }
}

// Moves the clock by one idle step or by maxSeconds, whichever is less, and then runs a pass. With
// zero or less the pass runs and the time stands still.
void Desktop::Idle(double maxSeconds) {
    if (maxSeconds > 0) impl_->now += std::min(impl_->idleStep, maxSeconds);
    DoEvents();
}

// Pumps until the condition holds or limit seconds of simulated time are used up. The condition is
// tested first, so if it already holds no pass runs and the clock does not move. With a step of
// 0.01, a limit of 0.02 allows two passes, and the condition is asked once more before giving up.
bool Desktop::RunUntil(const std::function<bool()>& condition, double limit) {
    const double start = impl_->now;
    while (!condition()) {
        if (impl_->now - start >= limit - kEpsilon) return condition();
        Idle(impl_->idleStep);
    }
    return true;
}

int Desktop::Passes() const { return impl_->passes; }

// Notes the request and the code; the pump does not act on it, so a loop that should end must ask
// QuitPosted.
void Desktop::PostQuit(int code) {
    impl_->quitPosted = true;
    impl_->quitCode = code;
}

bool Desktop::QuitPosted() const { return impl_->quitPosted; }

// ---- The program's message boxes --------------------------------------------------

int Desktop::RunMessageBox(Hwnd /*owner*/, const Ansi& text, const Ansi& caption,
                           unsigned flags) {
    // The box is known by its index, not by a reference, because another box opened during the
    // loop may make the vector move its records.
    const std::size_t index = impl_->boxes.size();
    MessageBoxRecord record;
    record.text = text;
    record.caption = caption;
    record.flags = flags;
    record.shownAt = impl_->now;
    impl_->boxes.push_back(record);

    // The box closes on WM_CLOSE and on a click of its OK button.
    auto proc = [this, index](Hwnd, std::uint32_t message, std::uintptr_t,
                              std::intptr_t) -> std::optional<std::intptr_t> {
        if (message == msg::WM_CLOSE || message == msg::WM_COMMAND) {
            CloseMessageBox(static_cast<int>(index));
            return 0;
        }
        return std::nullopt;
    };
    Hwnd box = CreateWindow(kProgramPid, "#32770", caption, 0, Behaviour::Plain, proc);
    // The text and the OK button are children, so Find can reach them and closing the box destroys
    // them too. A click on OK sends WM_COMMAND to the box, whose proc closes it.
    CreateWindow(kProgramPid, "Static", text, box);
    CreateWindow(kProgramPid, "Button", "OK", box, Behaviour::Button);
    impl_->boxes[index].window = box;

    while (impl_->boxes[index].open()) {
        // Read on each turn, so a change made while the box is up takes effect. With the default
        // 1.0 and steps of 0.01 the box closes after about 100 passes.
        const double autoClose = impl_->boxAutoClose;
        if (autoClose >= 0 && impl_->now - impl_->boxes[index].shownAt >= autoClose - kEpsilon) {
            CloseMessageBox(static_cast<int>(index));
            break;
        }
        Idle(impl_->idleStep);
    }
    return msg::IDOK;
}

const std::vector<MessageBoxRecord>& Desktop::MessageBoxes() const {
    return impl_->boxes;
}

int Desktop::OpenMessageBox() const {
    // Goes from the newest box to the oldest, so with nested boxes the innermost is found. The
    // test comes before the decrement, which keeps the unsigned index from wrapping when there are
    // no boxes.
    for (std::size_t i = impl_->boxes.size(); i-- > 0;) {
        if (impl_->boxes[i].open()) return static_cast<int>(i);
    }
    return -1;
}

void Desktop::CloseMessageBox(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= impl_->boxes.size()) return;
    MessageBoxRecord& record = impl_->boxes[static_cast<std::size_t>(index)];
    if (!record.open()) return;
    // The closing time is set before the window goes, which ends the loop in RunMessageBox and
    // turns a second close into a no-op.
    record.closedAt = impl_->now;
    DestroyWindow(record.window);
}

void Desktop::SetMessageBoxAutoClose(double seconds) { impl_->boxAutoClose = seconds; }

// ---- Profiles, sounds -------------------------------------------------------------

namespace {
// The newline keeps the three parts apart, so section "ab" with key "c" does not collide with
// section "a" and key "bc". Get and Set both build their keys here and so agree on case.
std::string ProfileKey(const Ansi& file, const Ansi& section, const Ansi& key) {
    return AsciiLower(file) + '\n' + AsciiLower(section) + '\n' + AsciiLower(key);
}
}  // namespace

// No value means the key was never set; a key that was set to empty text returns that empty text.
std::optional<Ansi> Desktop::ProfileGet(const Ansi& file, const Ansi& section,
                                        const Ansi& key) const {
    auto it = impl_->profile.find(ProfileKey(file, section, key));
    if (it == impl_->profile.end()) return std::nullopt;
    return it->second;
}

void Desktop::ProfileSet(const Ansi& file, const Ansi& section, const Ansi& key,
                         const Ansi& value) {
    impl_->profile[ProfileKey(file, section, key)] = value;
}

// Returned as a changeable reference, so callers can both add entries and clear the list; the same
// goes for MciCommands.
std::vector<Ansi>& Desktop::SoundsPlayed() { return impl_->sounds; }
std::vector<Ansi>& Desktop::MciCommands() { return impl_->mci; }

}  // namespace aol::sim
