// The busy room (common/busy_room.h) on the simulated desktop: Form1 away
// for a long stretch of virtual time beside the simulated client, 20 lines a
// second, the view trimmed from the top as it grows (by whole lines and at
// any character, in turns), the message boxes answered as they come; with
// samples of what the program holds along the way. For the test (minutes)
// and the benchmark (a day).
#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sim_form1.h"
#include "common/busy_room.h"
#include "platform/codepage.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

#if defined(__linux__)
#include <unistd.h>
#endif

namespace aol::busyroom {

struct SimSample {
    double at = 0;               // virtual seconds since away
    std::uint64_t lines = 0;     // lines said by others so far
    long residentKb = -1;        // the test process's resident memory
    std::size_t windows = 0;     // windows of the program's process
    int processHandles = 0;      // process handles open (OpenProcess)
    std::size_t viewsHeld = 0, linesHeld = 0, linesQueued = 0;  // Chat1
};

struct SimRun {
    double seconds = 600;            // virtual time away
    double linesPerSecond = 20;
    std::size_t trimChars = 50000;   // the view drops about half past this
    double modeEvery = 300;          // whole lines, then any character, in turns
    double sampleEvery = 60;
    // The form of the client's chat view (nullopt: the client's default).
    std::optional<simclient::ViewForm> viewForm;
    std::function<void(const SimSample&)> onSample;  // e.g. printing
};

struct SimResult {
    Outcome outcome;
    std::uint64_t linesSaid = 0;
    int trims = 0;
    long looks = 0, fullReads = 0;
    double wallSeconds = 0;
    std::vector<SimSample> samples;
};

inline long ResidentKb() {
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (statm >> size >> resident) return resident * (sysconf(_SC_PAGESIZE) / 1024);
#endif
    return -1;
}

inline std::size_t WindowsOfProcess(sim::Desktop& desk, sim::Pid pid, Hwnd parent = 0) {
    std::size_t n = 0;
    for (Hwnd w : desk.Children(parent)) {
        if (desk.Owner(w) == pid) ++n;
        n += WindowsOfProcess(desk, pid, w);
    }
    return n;
}

inline SimResult RunSimBusyRoom(const SimRun& run) {
    const auto wallStart = std::chrono::steady_clock::now();
    SimResult result;
    sim::Desktop& desk = sim::Desktop::Reset();
    desk.SetTimeOfDay(10 * 3600.0);
    desk.SetMessageBoxAutoClose(-1);
    {
        simclient::Fixture fixture = simclient::DemoFixture();
        fixture.viewForm = run.viewForm;
        simclient::InProcessClient aol(fixture);
        simclient::Client& client = aol.Core();
        client.SetViewHistoryLimit(1u << 30);
        std::vector<Text> said;
        client.SetEventSink([&said](const std::string& event) {
            if (event.rfind("said ", 0) != 0) return;
            Ansi bytes;
            for (std::size_t i = 5; i + 1 < event.size(); i += 2)
                bytes.push_back(static_cast<char>(std::stoi(event.substr(i, 2), nullptr, 16)));
            said.push_back(FromAnsi(bytes));
        });
        SimForm1 form;
        form.Open();
        // The member answers every box as it comes (a tenth of a second on).
        int pressed = -1;
        desk.OnEveryPass([&desk, &pressed] {
            // The window's boxes never nest: only the last one shown can be
            // open (a look at it alone keeps a day's thousands of boxes cheap).
            const int open = static_cast<int>(desk.MessageBoxes().size()) - 1;
            if (open < 0 || !desk.MessageBoxes().back().open() || open == pressed) return;
            const auto& box = desk.MessageBoxes()[static_cast<std::size_t>(open)];
            if (desk.Now() - box.shownAt < 0.1) return;
            pressed = open;
            PostClick(desk.Find(box.window, 0, "Button", nullptr));
        });
        PostClick(form.Command1());
        desk.Advance(3);
        const std::size_t saidBefore = said.size();
        const std::size_t boxesBefore = desk.MessageBoxes().size();

        std::vector<RoomLine> addressed;
        std::uint64_t k = 0;
        std::size_t lastSize = 0;
        const double start = desk.Now();
        bool anyCharacter = false;
        client.SetViewTrim(run.trimChars, anyCharacter);
        const int sayer = desk.SetTimer(0, 1.0 / run.linesPerSecond, [&] {
            const RoomLine line = Line(k++);
            client.Say(line.speaker, line.text);
            if (line.addressed) addressed.push_back(line);
            const std::size_t size = client.ViewText().size();
            if (size < lastSize) ++result.trims;
            lastSize = size;
        });
        auto sample = [&] {
            SimSample s;
            s.at = desk.Now() - start;
            s.lines = k;
            s.residentKb = ResidentKb();
            s.windows = WindowsOfProcess(desk, desk.ProgramPid());
            s.processHandles = desk.OpenProcessHandles();
            s.viewsHeld = form.Chat().ViewsHeld();
            s.linesHeld = form.Chat().LinesHeld();
            s.linesQueued = form.Chat().LinesQueued();
            result.samples.push_back(s);
            if (run.onSample) run.onSample(s);
        };
        sample();
        double nextMode = run.modeEvery;
        for (double t = run.sampleEvery; t <= run.seconds + 1e-9; t += run.sampleEvery) {
            desk.Advance(start + t - desk.Now());
            desk.ClearLog();  // the desktop's own record of every message
            while (t >= nextMode - 1e-9) {
                anyCharacter = !anyCharacter;
                client.SetViewTrim(run.trimChars, anyCharacter);
                nextMode += run.modeEvery;
            }
            sample();
        }
        desk.KillTimer(sayer);
        desk.Advance(5);  // the last lines answered, their boxes closed
        result.linesSaid = k;
        result.looks = form.Chat().LooksMade();
        result.fullReads = form.Chat().FullReads();
        std::vector<Text> boxes;
        for (std::size_t i = boxesBefore; i < desk.MessageBoxes().size(); ++i)
            boxes.push_back(FromAnsi(desk.MessageBoxes()[i].text));
        const std::vector<Text> saidAway(said.begin() + static_cast<std::ptrdiff_t>(saidBefore),
                                         said.end());
        result.outcome = Check(saidAway, boxes, addressed,
                               static_cast<std::size_t>(run.seconds / kTimer1Interval));
        client.SetEventSink(nullptr);
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

}  // namespace aol::busyroom
