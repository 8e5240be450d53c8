// Form1, the AFK window: its handlers, written once against the window's
// controls (Form1Face), which each platform builds in its own way (a real
// window on Win32, simulated windows on the simulated desktop).
//
// Every handler runs on the program's one user-interface thread. Pauses let
// the program's messages run, so another handler (the timer, a scanned line,
// a button, closing the window) may run in the middle of one; its lines then
// stand between the interrupted handler's lines.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "app/chat1.h"
#include "platform/types.h"

namespace aol {

// The program's title: the caption of its message boxes.
extern const char16_t kProgramTitle[];
// The window's caption, "afk" and the superscript two.
extern const char16_t kForm1Caption[];
// Text1's text and Label1's caption when the window opens.
extern const char16_t kText1Start[];
extern const char16_t kLabel1Start[];
// Timer1's interval.
constexpr double kTimer1Interval = 60.0;
// The longest the unload steps wait for the client, the lines still waiting
// and their three lines together (the pauses between them not counted): with
// the pauses, at most 2 s, closing is done within 5 s also when the client
// does not answer, and a client that answers each message within half a
// second is told all three lines.
constexpr double kUnloadBudget = 2.9;

// The window's controls as the handlers see them.
class Form1Face {
public:
    virtual ~Form1Face() = default;
    // The window itself (for StayOnTop).
    virtual Hwnd Form1Window() = 0;
    // Text1's current text: the away reason.
    virtual Text Text1Text() = 0;
    // Label1's caption: the minute counter.
    virtual Text Label1Caption() = 0;
    virtual void SetLabel1Caption(const Text& caption) = 0;
    // Timer1. Enabling it while it is enabled keeps its running minute.
    virtual bool Timer1Enabled() = 0;
    virtual void SetTimer1Enabled(bool enabled) = 0;
    // A modal message box of the program: OK button, no icon, the program's
    // title; returns when the member has closed it.
    virtual void ShowMessageBox(const Text& text) = 0;
    // The chat control on the window.
    virtual Chat1& Chat() = 0;
};

class Form1 {
public:
    explicit Form1(Form1Face& face) : face_(face) {}
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The window opens.
    void Load();
    // The window closes (closing is never refused), or the session ends (the
    // member logs off or shuts Windows down): the unload steps run once.
    // Returns true when this call ran them; a close while they run is
    // ignored (false). Once they have run, or ended by an exception, the
    // window is gone (Gone()): the face destroys it, and no handler sends or
    // touches anything more.
    bool Unload();
    bool Gone() const { return gone_; }
    // "afk on" and "afk off".
    void Command1Click();
    void Command2Click();
    // The minute timer.
    void Timer1Timer();
    // Chat1's events (LineScanned is event 8: speaker, then line).
    void Chat1Event(int event, const std::vector<Text>& args);
    void Chat1LineScanned(const Text& speaker, const Text& line);

private:
    // The member's screen name as GetScreenName gives it now, lower-cased.
    Text Name() const;
    Text Reason();
    // Pause, then whether the handler may go on (the window is still there).
    bool PauseAndGoOn(int seconds);
    void SendLine(const Text& line);
    // The end of the unload steps, on every path: the window is gone.
    void Finish() noexcept;

    Form1Face& face_;
    bool closing_ = false;
    bool gone_ = false;
    // Recorded lines waiting for their two message boxes, oldest first.
    std::deque<std::pair<Text, Text>> boxes_;
    bool showingBoxes_ = false;
};

// The lines the window says, built from their pieces.
Text LoadBannerLine1();
Text UnloadBannerLine1();
Text BannerLine2();
Text LoadBannerLine3(const Text& name);
Text UnloadBannerLine3(const Text& name);
Text AwayLine(const Text& name);
Text MessageHowToLine(const Text& name);
Text ReasonLine(const Text& reason);
Text MinuteAwayLine(const Text& name, const Text& counter);
Text MinuteReasonLine(const Text& reason);
Text BackLine();
Text RecordedLine(const Text& speaker);
// The pattern a line addressed to the member matches (lower case).
Text AddressedPattern(const Text& screenName);
// Label1's counter text raised by one: read as a whole number (leading
// digits; none is 0), written back as decimal.
Text NextCounter(const Text& counter);

}  // namespace aol
