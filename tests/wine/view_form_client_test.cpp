// aolsim.exe's chat view in each of its forms, read back from another
// process with WM_GETTEXTLENGTH and WM_GETTEXT as a program reads it: the
// line break CR LF or a lone CR, between the lines only or after every line,
// chosen at the start (--view-form) or by the control command view-form,
// trimmed at any character and by whole lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "platform/win32/win32.h"
#include "wine/child_process.h"

#ifdef AOL_SIMCLIENT_EXE
#include "simclient/client.h"
#include "simclient/control.h"
#include "simclient/fixtures.h"
#include "wine/fresh_aolsim.h"
#endif

namespace aol {
namespace {

#ifdef AOL_SIMCLIENT_EXE

using simclient::ViewForm;

struct FormCase {
    const char* name;
    const char* lines;  // the view after Bob's "hi", Ann's "yo" and ZoeQ's "ok"
};

const FormCase kForms[] = {
    {"crlf-between", "Bob:\thi\r\nAnn:\tyo\r\nZoeQ:\tok"},
    {"crlf-after", "Bob:\thi\r\nAnn:\tyo\r\nZoeQ:\tok\r\n"},
    {"cr-between", "Bob:\thi\rAnn:\tyo\rZoeQ:\tok"},
    {"cr-after", "Bob:\thi\rAnn:\tyo\rZoeQ:\tok\r"},
};

class ViewFormClientTest : public wine_tests::FreshAolSimTest,
                           public ::testing::WithParamInterface<FormCase> {
protected:
    // The room's view, read as a program reads it from another process.
    std::string View() {
        HWND view = FindWindowExA(reinterpret_cast<HWND>(FindChatRoom()), nullptr, "RICHCNTL", nullptr);
        if (view == nullptr) return "(no view)";
        const LRESULT length = SendMessageA(view, WM_GETTEXTLENGTH, 0, 0);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        const LRESULT got = SendMessageA(view, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<std::size_t>(got));
        return text;
    }
    void SayThree() {
        ASSERT_TRUE(Control("say Bob hi"));
        ASSERT_TRUE(Control("say Ann yo"));
        ASSERT_TRUE(Control("say ZoeQ ok"));
    }
};

TEST_P(ViewFormClientTest, TheViewReadsBackInTheFormChosenAtTheStart) {
    StartWith("demo", "aolsim_view_form", std::string("--view-form ") + GetParam().name);
    SayThree();
    EXPECT_EQ(View(), GetParam().lines);
}

TEST_P(ViewFormClientTest, TheControlCommandShowsTheLinesSaidInTheNewForm) {
    StartWith("demo", "aolsim_view_form", "--view-form crlf-between");
    SayThree();
    ASSERT_EQ(View(), kForms[0].lines);
    ASSERT_TRUE(Control(std::string("view-form ") + GetParam().name));
    EXPECT_EQ(View(), GetParam().lines);
    // And the next line comes in the same form.
    ASSERT_TRUE(Control("say Bob again"));
    const std::string br = std::string(GetParam().name).rfind("crlf", 0) == 0 ? "\r\n" : "\r";
    const bool after = std::string(GetParam().name).find("after") != std::string::npos;
    EXPECT_EQ(View(), std::string(GetParam().lines) + (after ? "" : br) + "Bob:\tagain" + (after ? br : ""));
}

// Trimmed at any character and by lines: the view stays the tail of what was
// said, within the trim, and by lines it begins with a whole line.
TEST_P(ViewFormClientTest, TrimmingKeepsTheTailInTheForm) {
    StartWith("demo", "aolsim_view_form", std::string("--view-form ") + GetParam().name);
    const std::string br = std::string(GetParam().name).rfind("crlf", 0) == 0 ? "\r\n" : "\r";
    const bool after = std::string(GetParam().name).find("after") != std::string::npos;
    for (const char* mode : {"chars", "lines"}) {
        ASSERT_TRUE(Control("trim off"));
        ASSERT_TRUE(Control("open-room Trimmed"));
        ASSERT_TRUE(Control(std::string("trim 60 ") + mode));
        std::string whole;
        for (int i = 0; i < 40; ++i) {
            const std::string line = "Bob:\t" + std::string(static_cast<std::size_t>(i % 7), 'x') + std::to_string(i);
            ASSERT_TRUE(Control("say Bob " + line.substr(5)));
            whole += (after || whole.empty() ? "" : br) + line + (after ? br : "");
        }
        const std::string view = View();
        ASSERT_LE(view.size(), 60u) << mode;
        ASSERT_GE(view.size(), 10u) << mode;
        EXPECT_EQ(whole.substr(whole.size() - view.size()), view) << mode;
        if (std::string(mode) == "lines") {
            EXPECT_EQ(view.rfind("Bob:\t", 0), 0u) << view;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ViewFormClientTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& p) {
                             std::string name = p.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

class ViewFormRefusedTest : public wine_tests::FreshAolSimTest {};

TEST_F(ViewFormRefusedTest, AnUnknownFormIsRefused) {
    StartWith("demo", "aolsim_view_form", "--view-form crlf-between");
    EXPECT_FALSE(Control("view-form crlf"));
    EXPECT_FALSE(Control("view-form"));
    EXPECT_TRUE(Control("view-form cr-after"));
}

TEST(ViewFormStart, AnUnknownFormAtTheStartEndsTheClient) {
    const std::string log = simclient::FreshLogPath("aolsim_view_form_bad");
    simclient::AolSimProcess process = simclient::StartAolSim(
        wine_tests::WindowsPath(AOL_SIMCLIENT_EXE), "--view-form lf --log \"" + log + "\"");
    EXPECT_FALSE(process.running());
    EXPECT_NE(simclient::ReadWholeFile(log).find("error unknown view form lf"), std::string::npos);
    simclient::StopAolSim(process);
    DeleteFileA(log.c_str());
}

#endif

}  // namespace
}  // namespace aol
