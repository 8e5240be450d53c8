// The simulated desktop: construction, the current desktop, processes, their
// memory and the handles opened on them.
#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

// ---- Construction and the current desktop ----------------------------------

Desktop::Desktop() : impl_(std::make_unique<Impl>()) {
    // The counter outlives every desktop, so the one Reset builds gets a higher serial than the
    // one it replaces, and a holder of the old number can tell that the desktop has changed.
    static std::uint64_t serials = 0;
    impl_->serial = ++serials;
    Impl::Process program;
    program.name = "program";
    impl_->processes.emplace(kProgramPid, std::move(program));
    impl_->nextPid = kProgramPid + kPidStep;
}

// Defined here rather than inline because destroying the unique_ptr needs the complete Impl type.
Desktop::~Desktop() = default;

namespace {
std::unique_ptr<Desktop>& CurrentSlot() {
    static std::unique_ptr<Desktop> current;
    return current;
}
}  // namespace

Desktop& Desktop::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<Desktop>();
    return *slot;
}

// Destroys the old desktop before building the new one, so references obtained earlier from
// Current() dangle; fetch the desktop again after a reset.
Desktop& Desktop::Reset() {
    auto& slot = CurrentSlot();
    slot.reset();
    slot = std::make_unique<Desktop>();
    return *slot;
}

std::uint64_t Desktop::Serial() const { return impl_->serial; }

// ---- Processes and memory --------------------------------------------------

Pid Desktop::ProgramPid() const { return impl_->runningProgram; }

// Pids step by 4 and are not reused: the first call gives 104, the next 108.
Pid Desktop::CreateProcess(const std::string& name) {
    Pid pid = impl_->nextPid;
    impl_->nextPid += kPidStep;
    Impl::Process p;
    p.name = name;
    impl_->processes.emplace(pid, std::move(p));
    return pid;
}

// The process entry stays in the map with alive false, so its pid still resolves and a second call
// returns early. Handles opened on it also stay until CloseProcess, though reads through them
// fail.
void Desktop::EndProcess(Pid pid) {
    Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || !p->alive) return;
    p->alive = false;
    p->queue.clear();
    p->memory.clear();
    // Collected first, because destroying windows while walking the map could invalidate the
    // iterator.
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
    Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr) return;
    // Only the change to hung starts the clock; repeating the call does not postpone the moment
    // JudgedHung turns true.
    if (hung && !p->hung) p->hungSince = impl_->now;
    p->hung = hung;
}

bool Desktop::JudgedHung(Pid pid) const {
    const Impl::Process* p = impl_->FindProcess(pid);
    return p != nullptr && p->alive && p->hung &&
           impl_->now - p->hungSince >= kHungAfter - kEpsilon;
}

// RunQueues holds a posted message back until it has waited this long.
void Desktop::SetInputDelay(Pid pid, double seconds) {
    if (Impl::Process* p = impl_->FindProcess(pid)) p->inputDelay = seconds;
}

void Desktop::SetAnswerDelay(Pid pid, double seconds) {
    if (Impl::Process* p = impl_->FindProcess(pid)) p->answerDelay = seconds > 0 ? seconds : 0;
}

// Returns 0 for an unknown or ended process. The block holds exactly size bytes, while the next
// address moves past the rounded size plus a gap: 20 bytes at 0x00400000 round to 32, so the next
// block starts at 0x00400060.
std::uint32_t Desktop::Alloc(Pid pid, std::size_t size) {
    Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || !p->alive) return 0;
    std::uint32_t address = p->nextAddress;
    std::uint64_t rounded = (static_cast<std::uint64_t>(size) + 15u) & ~std::uint64_t{15};
    p->nextAddress = static_cast<std::uint32_t>(address + rounded + kBlockGap);
    p->memory.emplace(address, std::vector<unsigned char>(size, 0));
    return address;
}

// Bytes that fall outside every block are dropped silently, while the others are still written.
void Desktop::WriteMemory(Pid pid, std::uint32_t address, const void* bytes,
                          std::size_t size) {
    Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || bytes == nullptr) return;
    const auto* in = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        std::uint64_t a = static_cast<std::uint64_t>(address) + i;
        // upper_bound finds the first block starting beyond the address, so the one before it is
        // the only block that can contain it.
        auto it = p->memory.upper_bound(static_cast<std::uint32_t>(a));
        if (a > 0xFFFFFFFFu || it == p->memory.begin()) continue;
        --it;
        std::uint64_t offset = a - it->first;
        if (offset < it->second.size()) it->second[offset] = in[i];
    }
}

// Fails at the first byte outside a block, but what was copied before that stays in the buffer.
// With a 20-byte block at 0x00400000, reading 8 bytes from 0x00400010 copies 4, then returns false
// at offset 20.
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

ProcessHandle Desktop::OpenProcess(std::uint32_t access, Pid pid) {
    // Recorded before the checks, so a refused request shows in LastOpenAccess too.
    impl_->lastOpenAccess = access;
    const Impl::Process* p = impl_->FindProcess(pid);
    if (p == nullptr || !p->alive) return 0;
    // One requested bit outside the mask refuses the whole request: access 0x18 against mask 0x10
    // leaves 0x08.
    if ((access & ~p->allowedAccess) != 0) return 0;
    ProcessHandle h = impl_->nextProcessHandle;
    impl_->nextProcessHandle += 4;
    impl_->openHandles.emplace(h, Impl::OpenHandle{pid, access});
    return h;
}

// False for a handle that is unknown or already closed.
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

// Affects later OpenProcess calls only; open handles keep the access they were granted.
void Desktop::SetAllowedAccess(Pid pid, std::uint32_t mask) {
    if (Impl::Process* p = impl_->FindProcess(pid)) p->allowedAccess = mask;
}

}  // namespace aol::sim
