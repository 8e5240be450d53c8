// The simulated desktop: profile (INI) entries, sounds played and media
// commands.
#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

// ---- Profiles, sounds -------------------------------------------------------------

namespace {
std::string ProfileKey(const Ansi& file, const Ansi& section, const Ansi& key) {
    return AsciiLower(file) + '\n' + AsciiLower(section) + '\n' + AsciiLower(key);
}
}  // namespace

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

std::vector<Ansi>& Desktop::SoundsPlayed() { return impl_->sounds; }
std::vector<Ansi>& Desktop::MciCommands() { return impl_->mci; }

}  // namespace aol::sim
