#include "app/form1.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/match.h"
#include "chat/chat_room.h"
#include "client/primitives.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/send_limits.h"
#include "text/text.h"

namespace aol {

const char16_t kProgramTitle[] = u"afk";
const char16_t kForm1Caption[] = u"afk \u00B2";
const char16_t kText1Start[] = u"reason?";
const char16_t kLabel1Start[] = u"0";

namespace {

// "</b></u></i><font face=arial>": closes any styling the room left open.
const Text kReset = u"</b></u></i><font face=arial>";
// The ornament "•÷•".
const Text kOrnament = u"\u2022\u00F7\u2022";
// H, the head of most lines.
const Text kHead = kReset + kOrnament + u" ";

}  // namespace

Text LoadBannerLine1() { return kReset + kOrnament + u" \u00E5\u0192k \u00B2 " + kOrnament; }
Text UnloadBannerLine1() { return u"  " + LoadBannerLine1(); }
Text BannerLine2() {
    return kReset + kOrnament +
           u" <sub>t</sub>i<sup>r</sup>o<sub>v</sub>a<sup>s</sup>u " + kOrnament;
}
Text LoadBannerLine3(const Text& name) {
    return kHead + u"[l\u00F8\u00E5d\u00EAd] " + u"[" + name + u"]" + u" " + kOrnament;
}
Text UnloadBannerLine3(const Text& name) {
    return kHead + u"[\u00FB\u00F1l\u00F8\u00E5d\u00EAd] " + u"[" + name + u"]" + u" " +
           kOrnament;
}
Text AwayLine(const Text& name) {
    return kHead + u"<u>" + name + u"</u>" + u" \u00EF\u0161 \u00E5\u0192k " + kOrnament;
}
Text MessageHowToLine(const Text& name) {
    return kReset + kOrnament + u" \u2020\u00FF\u00FE\u00EA " + u"." + name +
           u" \u00E5\u00F1d m\u00EA\u0161\u0161\u00E5g\u00EA" + u"  " + kOrnament;
}
Text ReasonLine(const Text& reason) {
    return kReset + kOrnament + u" r\u00EA\u00E5\u0161\u00F8\u00F1: " + u"[" + reason + u"]" +
           u" " + kOrnament;
}
Text MinuteAwayLine(const Text& name, const Text& counter) {
    return kOrnament + u" " + u"<u>" + name + u"</u>" + u" \u00EF\u0161 \u00E5\u0192k " + u"[" +
           counter + u"]" + u" " + kOrnament;
}
Text MinuteReasonLine(const Text& reason) {
    return kOrnament + u" r\u00EA\u00E5\u0161\u00F8\u00F1: " + u"[" + reason + u"]" + u" " +
           kOrnament;
}
Text BackLine() { return kOrnament + u" \u00E5\u0192k \u00F8\u0192\u0192" + kOrnament; }
Text RecordedLine(const Text& speaker) {
    return kOrnament + u" " + u"<u>" + speaker + u"</u>" +
           u" \u00FF\u00F8\u00FBr m\u00EA\u0161\u0161\u00E5g\u00E9 w\u00E5\u0161 "
           u"r\u00E8\u00E7\u00F8rd\u00EAd " +
           kOrnament;
}
Text AddressedPattern(const Text& screenName) {
    return LowerCase(u"." + screenName + u" *");
}

Text NextCounter(const Text& counter) {
    // The counter only ever holds what this function wrote, so it is a plain
    // decimal number; anything else reads as far as its leading digits go.
    unsigned long long value = 0;
    std::size_t i = 0;
    while (i < counter.size() && counter[i] == u' ') ++i;
    for (; i < counter.size() && counter[i] >= u'0' && counter[i] <= u'9'; ++i)
        value = value * 10 + static_cast<unsigned>(counter[i] - u'0');
    return FromUtf8(std::to_string(value + 1));
}

// ---- Helpers of the handlers ------------------------------------------------

Text Form1::Name() const { return LowerCase(GetScreenName()); }

Text Form1::Reason() { return face_.Text1Text(); }

bool Form1::PauseAndGoOn(int seconds) {
    Pause(seconds);
    return !gone_;
}

void Form1::SendLine(const Text& line) {
    face_.Chat().Invoke(chat1::kSendChatLine, {line});
}

// ---- Handlers ---------------------------------------------------------------

void Form1::Load() {
    if (gone_) return;
    StayOnTop(face_.Form1Window());
    ChatSend(LoadBannerLine1());
    if (!PauseAndGoOn(0)) return;
    ChatSend(BannerLine2());
    if (!PauseAndGoOn(1)) return;
    ChatSend(LoadBannerLine3(Name()));
}

bool Form1::Unload() {
    // Closing runs once: a second close while the steps run (from one of
    // their pauses) is ignored.
    if (closing_ || gone_) return false;
    closing_ = true;
    struct Finally {
        Form1& form;
        ~Finally() { form.Finish(); }
    } finally{*this};
    // A client that does not answer holds the closing up for the budget at
    // most, counted over the waits for the client only (the pauses come on
    // top): what can be sent in it is sent. The scanner looks no more, so
    // nothing but these lines waits for the client meanwhile.
    face_.Chat().Hold();
    double left = kUnloadBudget;
    const auto withinBudget = [&left](const std::function<void()>& step) {
        const double began = plat::MonotonicSeconds();
        {
            plat::TimeBudget budget(left);
            step();
        }
        left = std::max(0.0, left - (plat::MonotonicSeconds() - began));
    };
    // Lines still waiting to be said go first, in order.
    withinBudget([this] { face_.Chat().Flush(); });
    withinBudget([] { ChatSend(UnloadBannerLine1()); });
    Pause(0);
    withinBudget([] { ChatSend(BannerLine2()); });
    Pause(1);
    withinBudget([this] { ChatSend(UnloadBannerLine3(Name())); });
    return true;
}

void Form1::Finish() noexcept {
    // The window goes now: its timer and the scanning stop with it, and any
    // handler that the close interrupted sends nothing more.
    gone_ = true;
    boxes_.clear();
    try {
        face_.SetTimer1Enabled(false);
        face_.Chat().Invoke(chat1::kStopScanning, {});
    } catch (...) {
        // The face takes the window away all the same.
    }
}

void Form1::Command1Click() {
    if (gone_) return;
    face_.Chat().Invoke(chat1::kStartScanning, {});
    face_.SetTimer1Enabled(true);
    SendLine(AwayLine(Name()));
    if (!PauseAndGoOn(1)) return;
    SendLine(MessageHowToLine(Name()));
    if (!PauseAndGoOn(0)) return;
    SendLine(ReasonLine(Reason()));
}

void Form1::Command2Click() {
    if (gone_) return;
    face_.Chat().Invoke(chat1::kStopScanning, {});
    face_.SetTimer1Enabled(false);
    SendLine(BackLine());
}

void Form1::Timer1Timer() {
    if (gone_) return;
    const Text counter = NextCounter(face_.Label1Caption());
    face_.SetLabel1Caption(counter);
    SendLine(MinuteAwayLine(Name(), counter));
    if (!PauseAndGoOn(0)) return;
    SendLine(MinuteReasonLine(Reason()));
}

void Form1::Chat1Event(int event, const std::vector<Text>& args) {
    if (event == chat1::kLineScanned && args.size() == 2) Chat1LineScanned(args[0], args[1]);
}

void Form1::Chat1LineScanned(const Text& speaker, const Text& line) {
    if (gone_) return;
    // The pattern begins with a full stop, which matches only itself: a line
    // that begins otherwise is not addressed, and the client's windows need
    // not be walked for the name (most lines of a busy room).
    if (line.empty() || line[0] != u'.') return;
    if (!MatchPattern(LowerCase(line), AddressedPattern(GetScreenName()))) return;
    SendLine(RecordedLine(speaker));

    // The two boxes of every recorded line are shown pair after pair, in
    // the order the lines came. A line that comes while boxes are open gets
    // its reply at once and its boxes after the open ones: the boxes never
    // nest.
    boxes_.emplace_back(speaker, line);
    if (showingBoxes_) return;
    showingBoxes_ = true;
    while (!boxes_.empty() && !gone_) {
        const std::pair<Text, Text> pair = std::move(boxes_.front());
        boxes_.pop_front();
        face_.ShowMessageBox(pair.first);
        if (gone_) break;
        face_.ShowMessageBox(pair.second);
    }
    showingBoxes_ = false;
}

}  // namespace aol
