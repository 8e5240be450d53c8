#include "local/sounds.h"

#include "local/file_attributes.h"
#include "platform/platform.h"

namespace aol {
namespace {

// SND_ASYNC (return at once) and SND_NODEFAULT (silent when it cannot play).
constexpr unsigned kWaveFlags = 1 | 2;

Text Quoted(const Text& path) { return u"\"" + path + u"\""; }

}  // namespace

void PlayWave(const Text& path) {
    if (SearchFinds(path)) plat::PlaySoundFile(path, kWaveFlags);
}

void PlayMedia(const Text& path) {
    if (SearchFinds(path)) plat::SendMediaCommand(u"play " + Quoted(path));
}

void StopMedia(const Text& path) {
    if (SearchFinds(path)) plat::SendMediaCommand(u"stop " + Quoted(path));
}

}  // namespace aol
