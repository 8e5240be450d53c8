// The driver on the simulated desktop: every run starts a fresh desktop with
// the simulated client built from a named fixture (the demo's room unless
// another is given), and the driver's program lists are simulated controls
// of the program's own process.
#include <string>

#include "driver/driver.h"
#include "platform/codepage.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol::driver {
namespace {

constexpr const char* kDefaultFixture = "demo";
constexpr double kSettleSeconds = 1.0;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes written as lower-case hex, two digits a byte; false for a word that
// is not such hex.
bool FromHex(const std::string& hex, Ansi* bytes) {
    if (hex.size() % 2) return false;
    bytes->clear();
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = HexValue(hex[i]);
        int lo = HexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes->push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// The client reports each event as "<event> <hex of the bytes>[ <more>]"
// ("menu <id>" and "popup <id>" carry a number, "mail-prefs <bits>" one 0 or
// 1 per setting; an instant message's events carry a second hex word, the
// message). The transcript shows the bytes as text: "said: Hello",
// "keyword: aol://...", "menu: 104", "im-sent: Bob hi"; an event line without
// a space as it is.
Text TranscriptLine(const std::string& event) {
    std::size_t space = event.find(' ');
    if (space == std::string::npos) return FromUtf8(event);
    std::string name = event.substr(0, space);
    std::string rest = event.substr(space + 1);
    if (name == "menu" || name == "popup" || name == "mail-prefs")
        return FromUtf8(name + ": " + rest);
    std::size_t end = rest.find(' ');
    Ansi bytes;
    if (!FromHex(rest.substr(0, end), &bytes)) return FromUtf8(event);
    Text line = FromUtf8(name + ": ") + FromAnsi(bytes);
    if (end == std::string::npos) return line;
    std::string more = rest.substr(end + 1);
    Ansi second;
    if (name.rfind("im-", 0) == 0 && FromHex(more, &second)) return line + u" " + FromAnsi(second);
    return line + FromUtf8(rest.substr(end));
}

class SimSession : public Session {
public:
    explicit SimSession(const simclient::Fixture& fixture) : client_(fixture) {
        client_->SetEventSink([this](const std::string& event) {
            events_.push_back(TranscriptLine(event));
        });
    }
    ~SimSession() override {
        if (client_.Running()) client_->SetEventSink(nullptr);
    }

    // What the routine posted last (keys to a pop-up menu, a close) reaches
    // the client only when it next runs: a moment of the client's time
    // first, as a client running on its own would have had.
    std::vector<Text> Transcript() override {
        if (client_.Running()) sim::Desktop::Current().Advance(kSettleSeconds);
        return events_;
    }

private:
    std::vector<Text> events_;
    simclient::InProcessClient client_;
};

}  // namespace

std::unique_ptr<Session> StartSession(const Options& options) {
    const std::string name = options.fixtureGiven ? options.fixture : kDefaultFixture;
    std::optional<simclient::Fixture> fixture = simclient::NamedFixture(name);
    if (!fixture) {
        std::string known;
        for (const std::string& f : simclient::FixtureNames()) known += " " + f;
        throw BadCall("unknown fixture " + QuotedArgument(name) + " (known:" + known + ")");
    }
    sim::Desktop::Reset();
    return std::make_unique<SimSession>(*fixture);
}

std::vector<std::string> SessionFixtures() { return simclient::FixtureNames(); }

Hwnd CreateProgramList(ListType type) {
    sim::Desktop& desktop = sim::Desktop::Current();
    if (type == ListType::ComboBox) {
        return desktop.CreateWindow(desktop.ProgramPid(), "ComboBox", "", 0,
                                    sim::Behaviour::ComboBox);
    }
    return desktop.CreateWindow(desktop.ProgramPid(), "ListBox", "", 0,
                                sim::Behaviour::ListBox);
}

std::vector<Text> ProgramListItems(Hwnd list, ListType) {
    std::vector<Text> items;
    for (const sim::ListItem& item : sim::Desktop::Current().Items(list)) {
        items.push_back(FromAnsi(item.text));
    }
    return items;
}

void DestroyProgramList(Hwnd list) { sim::Desktop::Current().DestroyWindow(list); }

Hwnd CreateProgramTextBox(const Text& text) {
    sim::Desktop& desktop = sim::Desktop::Current();
    return desktop.CreateWindow(desktop.ProgramPid(), "Edit", ToAnsi(text), 0,
                                sim::Behaviour::Edit);
}

Text ProgramTextBoxText(Hwnd textBox) {
    return FromAnsi(sim::Desktop::Current().WindowText(textBox));
}

void DestroyProgramTextBox(Hwnd textBox) { sim::Desktop::Current().DestroyWindow(textBox); }

// Hidden, at the screen's top-left corner, 200 by 150 pixels.
Hwnd CreateProgramWindow() {
    sim::Desktop& desktop = sim::Desktop::Current();
    Hwnd window = desktop.CreateWindow(desktop.ProgramPid(), "aoldrv", "aoldrv", 0);
    desktop.SetVisible(window, false);
    desktop.SetPosition(window, sim::Desktop::Rect{0, 0, 200, 150});
    return window;
}

void DestroyProgramWindow(Hwnd window) { sim::Desktop::Current().DestroyWindow(window); }

}  // namespace aol::driver
