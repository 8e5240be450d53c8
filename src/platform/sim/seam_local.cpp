// The platform seam on the simulated desktop, for local files and the
// screen: directory searches, attributes and sequential files on the
// desktop's file system, window areas and the screen's measures.
#include <optional>

#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "platform/sim/file_system.h"

namespace aol::plat {

namespace {

sim::FileSystem& Files() { return sim::Desktop::Current().Files(); }

// The path in the file system's bytes, or nothing when those cannot name
// exactly the file the text names: a character the ANSI code page lacks
// would become "?", a wildcard, and character 0 would end the name early.
std::optional<Ansi> Named(const Text& path) {
    if (path.empty() || !AnsiCanHold(path) || path.find(u'\0') != Text::npos)
        return std::nullopt;
    return ToAnsi(path);
}

// Where the system parks a minimized window, and the size it gives it.
constexpr int kMinimizedAt = -32000;
constexpr int kMinimizedWidth = 160;
constexpr int kMinimizedHeight = 24;

}  // namespace

// ---- Window manager -------------------------------------------------------

bool WindowArea(Hwnd window, WindowRect* area) {
    sim::Desktop& desk = sim::Desktop::Current();
    if (area == nullptr || !desk.Exists(window)) return false;
    if (desk.Minimized(window)) {
        *area = WindowRect{kMinimizedAt, kMinimizedAt, kMinimizedWidth, kMinimizedHeight};
        return true;
    }
    const sim::Desktop::Rect rect = desk.Position(window);
    *area = WindowRect{rect.x, rect.y, rect.cx, rect.cy};
    return true;
}

int ScreenWidth() { return sim::Desktop::Current().ScreenSettings().width; }

double TwipsPerPixel(bool vertical) {
    const sim::Desktop::Screen screen = sim::Desktop::Current().ScreenSettings();
    return vertical ? screen.twipsPerPixelY : screen.twipsPerPixelX;
}

// ---- Files ----------------------------------------------------------------

Text FindPlainFile(const Text& path) {
    const std::optional<Ansi> name = Named(path);
    if (!name) return Text();
    for (const sim::FileSystem::Entry& entry : Files().Search(*name)) {
        if ((entry.attributes & (sim::kHidden | sim::kSystem | sim::kFolder)) == 0)
            return FromAnsi(entry.name);
    }
    return Text();
}

std::int32_t FileAttributeBits(const Text& path) {
    const std::optional<Ansi> name = Named(path);
    return name ? Files().Attributes(*name) : -1;
}

bool SetFileAttributeBits(const Text& path, std::uint32_t bits) {
    const std::optional<Ansi> name = Named(path);
    return name && Files().SetAttributes(*name, bits);
}

FileHandle OpenFileForReading(const Text& path) {
    const std::optional<Ansi> name = Named(path);
    return name ? Files().OpenForReading(*name) : 0;
}

FileHandle OpenFileForWriting(const Text& path) {
    const std::optional<Ansi> name = Named(path);
    return name ? Files().OpenForWriting(*name) : 0;
}

std::size_t ReadFileBytes(FileHandle file, void* buffer, std::size_t size) {
    return Files().Read(file, buffer, size);
}

bool WriteFileBytes(FileHandle file, const void* bytes, std::size_t size) {
    return Files().Write(file, bytes, size);
}

bool CloseOpenedFile(FileHandle file) { return Files().Close(file); }

}  // namespace aol::plat
