// Error window figures on the simulated client: reading every refused name
// of an "Error" window, ErrorCount once and ErrorName for 1 to ErrorCount,
// for lists of growing length. Each ErrorName reads the view once and walks
// its text once, so the cost of one name grows with the text's length and
// not more: the time per name divided by the text's length stays level.
// Natively only (the figures are the library's own processing cost).
#include <chrono>
#include <cstdio>
#include <string>

#ifndef _WIN32
#include "members/error_window.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/sim/inprocess.h"
#endif

int main() {
#ifdef _WIN32
    std::printf("error_bench: runs natively, on the simulated client\n");
    return 0;
#else
    using Clock = std::chrono::steady_clock;
    std::printf("%8s %10s %12s %14s %16s\n", "names", "text bytes", "all names ms",
                "us per name", "ns per name-KB");
    for (int names : {100, 400, 1600, 6400}) {
        aol::sim::Desktop& desk = aol::sim::Desktop::Reset();
        aol::simclient::InProcessClient client;
        aol::Ansi text = "Your mail could not be sent.\r\nThese recipients were not accepted:";
        for (int i = 1; i <= names; ++i)
            text += "\r\nMember" + std::to_string(i) + " - Not a known member";
        const aol::Hwnd window =
            desk.CreateWindow(client.Pid(), "AOL Child", "Error", client->ClientArea());
        desk.CreateWindow(client.Pid(), "_AOL_View", text, window);

        const auto t0 = Clock::now();
        const std::int32_t count = aol::ErrorCount();
        std::size_t total = 0;
        for (std::int32_t n = 1; n <= count; ++n) total += aol::ErrorName(n).size();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (count != names || total == 0) {
            std::printf("error_bench: read %d names of %d\n", count, names);
            return 1;
        }
        const double perName = ms * 1000.0 / names;
        std::printf("%8d %10zu %12.2f %14.2f %16.1f\n", names, text.size(), ms, perName,
                    perName * 1000.0 / (static_cast<double>(text.size()) / 1024.0));
    }
    return 0;
#endif
}
