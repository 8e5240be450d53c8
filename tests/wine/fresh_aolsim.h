// A test that starts a fresh aolsim.exe of its own (a named fixture, a log
// file of its own, the chat view in the tests' view form) so that what one
// test opened does not meet the next, and reads what the client logged.
#pragma once

#ifdef AOL_SIMCLIENT_EXE

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "client/settings.h"
#include "common/test_view_form.h"
#include "client/wait.h"
#include "platform/win32/win32.h"
#include "simclient/client.h"
#include "simclient/control.h"
#include "wine/child_process.h"

namespace aol::wine_tests {

// The client's log writes the bytes it received as hex.
inline std::string Hex(const Ansi& bytes) { return simclient::HexBytes(bytes); }

// How many times the line stands in the text.
inline std::size_t CountOf(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

class FreshAolSimTest : public ::testing::Test {
protected:
    // Starts aolsim.exe with the fixture, its view in the tests' view form
    // unless the extra arguments give one; the library waits 5 s at most.
    void StartWith(const std::string& fixture, const std::string& logName,
                   const std::string& extra = std::string()) {
        logName_ = logName;
        log_ = simclient::FreshLogPath(logName);
        const std::string form = extra.find("--view-form") == std::string::npos
                                     ? " " + testsupport::TestViewFormArgument()
                                     : std::string();
        process_ = simclient::StartAolSim(WindowsPath(AOL_SIMCLIENT_EXE),
                                          "--fixture " + fixture + " --log \"" + log_ + "\"" +
                                              form + (extra.empty() ? "" : " " + extra));
        ASSERT_TRUE(process_.running()) << "aolsim.exe did not start";
        SetClientWaitLimit(5.0);
    }

    // Ends the client and starts it afresh with another fixture.
    void StopAndStart(const std::string& fixture) {
        Stop();
        StartWith(fixture, logName_);
    }

    void TearDown() override {
        SetClientWaitLimit(kDefaultClientWaitLimit);
        Stop();
    }

    // Waits until the log holds the line, or a few seconds pass.
    bool LogHas(const std::string& line) const { return simclient::LogHasLine(log_, line); }
    std::string Log() const { return simclient::ReadWholeFile(log_); }
    bool Control(const std::string& command) const {
        return simclient::SendControl(process_, command);
    }

    // Lets the client catch up: a control command is handled after every
    // message posted to it before.
    void Settle() const {
        LetMessagesRun();
        simclient::SendControl(process_, "ping");
        LetMessagesRun();
    }

    std::string log_;
    simclient::AolSimProcess process_;

private:
    void Stop() {
        simclient::StopAolSim(process_);
        DeleteFileA(log_.c_str());
    }

    std::string logName_;
};

}  // namespace aol::wine_tests

#endif  // AOL_SIMCLIENT_EXE
