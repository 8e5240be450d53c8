// The simulated client's chat view in each of its forms: the line break CR LF
// or a lone CR, between the lines only or after every line; trimmed by whole
// lines or at any character in every form, and shown again in a new form
// with every line's text kept. The view is read back as another program
// reads it (WM_GETTEXT through the seam).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using simclient::InProcessClient;
using simclient::ViewForm;

// The view as another program reads it.
Ansi ReadView(InProcessClient& aol) {
    return ToAnsi(plat::SendGetText(aol->ConversationView(), 1 << 20, 1.0));
}

simclient::Fixture FixtureIn(ViewForm form) {
    simclient::Fixture f = simclient::DemoFixture();
    f.viewForm = form;
    return f;
}

// The whole text of lines in a form, built here from the form's words.
Ansi Joined(const std::vector<Ansi>& lines, ViewForm form) {
    const bool crlf = form == ViewForm::CrLfBetween || form == ViewForm::CrLfAfter;
    const bool after = form == ViewForm::CrLfAfter || form == ViewForm::CrAfter;
    const Ansi br = crlf ? "\r\n" : "\r";
    Ansi text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i && !after) text += br;
        text += lines[i];
        if (after) text += br;
    }
    return text;
}

struct FormCase {
    ViewForm form;
    const char* expected;  // the view after Bob's, Ann's and the member's lines
};

class SimClientViewForm : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override { sim::Desktop::Reset(); }
};

TEST_P(SimClientViewForm, TheViewHoldsTheLinesInTheForm) {
    InProcessClient aol(FixtureIn(GetParam().form));
    EXPECT_EQ(ReadView(aol), "");
    aol->Say("Bob", "hi");
    aol->Say("Ann", "yo");
    ASSERT_TRUE(plat::SendSetText(aol->EntryBox(), u"back", 1.0));
    std::intptr_t result = 0;
    plat::SendToWindow(aol->EntryBox(), msg::WM_CHAR, 13, 0, &result, 1.0);
    EXPECT_EQ(ReadView(aol), GetParam().expected);
    EXPECT_EQ(aol->ViewText(), GetParam().expected);
}

TEST_P(SimClientViewForm, LinesInTheFixtureAreShownInTheForm) {
    simclient::Fixture f = FixtureIn(GetParam().form);
    f.children[1].lines = {{"Bob", "hi"}, {"Ann", "yo"}, {"JoeSmith", "back"}};
    InProcessClient aol(f);
    EXPECT_EQ(ReadView(aol), GetParam().expected);
}

TEST_P(SimClientViewForm, TheHistoryLimitKeepsTheLastLinesInTheForm) {
    InProcessClient aol(FixtureIn(GetParam().form));
    aol->SetViewHistoryLimit(2);
    for (const char* text : {"1", "2", "3"}) aol->Say("Bob", text);
    EXPECT_EQ(ReadView(aol), Joined({"Bob:\t2", "Bob:\t3"}, GetParam().form));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SimClientViewForm,
    ::testing::Values(FormCase{ViewForm::CrLfBetween, "Bob:\thi\r\nAnn:\tyo\r\nJoeSmith:\tback"},
                      FormCase{ViewForm::CrLfAfter, "Bob:\thi\r\nAnn:\tyo\r\nJoeSmith:\tback\r\n"},
                      FormCase{ViewForm::CrBetween, "Bob:\thi\rAnn:\tyo\rJoeSmith:\tback"},
                      FormCase{ViewForm::CrAfter, "Bob:\thi\rAnn:\tyo\rJoeSmith:\tback\r"}),
    [](const ::testing::TestParamInfo<FormCase>& p) {
        std::string name = simclient::ViewFormName(p.param.form);
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

TEST(SimClientViewForms, NamesReadBackAndTheDefaultIsCrLfBetween) {
    for (ViewForm form : simclient::AllViewForms())
        EXPECT_EQ(simclient::ParseViewForm(simclient::ViewFormName(form)), form);
    EXPECT_EQ(simclient::AllViewForms().size(), 4u);
    EXPECT_FALSE(simclient::ParseViewForm("crlf").has_value());
    EXPECT_FALSE(simclient::ParseViewForm("").has_value());
    EXPECT_EQ(simclient::Fixture().viewForm, std::nullopt);
}

// ---- Trimmed in every form

struct TrimFormCase {
    ViewForm form;
    bool anyCharacter;
};

class SimClientTrimmedForm : public ::testing::TestWithParam<TrimFormCase> {
protected:
    void SetUp() override { sim::Desktop::Reset(); }
};

// Lines of many lengths; after each, the view is the tail of everything said
// (in the form), within the trim; right after a trim it is exactly the last
// half (at any character) or the whole lines that begin in it (by lines).
TEST_P(SimClientTrimmedForm, TheViewIsTheTailOfAllSaidCutWhereTheTrimSays) {
    const TrimFormCase t = GetParam();
    const bool crlf = t.form == ViewForm::CrLfBetween || t.form == ViewForm::CrLfAfter;
    const std::size_t kTrim = 61;
    InProcessClient aol(FixtureIn(t.form));
    aol->SetViewHistoryLimit(100000);
    aol->SetViewTrim(kTrim, t.anyCharacter);
    std::vector<Ansi> said;
    Ansi before;
    int trims = 0, cutsInsideABreak = 0, cutsInsideALine = 0;
    for (int i = 0; i < 300; ++i) {
        const Ansi text = std::string(static_cast<std::size_t>(i % 11), 'x') + std::to_string(i);
        aol->Say("Bob", text);
        said.push_back("Bob:\t" + text);
        const Ansi whole = Joined(said, t.form);
        const Ansi view = ReadView(aol);
        ASSERT_LE(view.size(), whole.size());
        ASSERT_EQ(whole.compare(whole.size() - view.size(), view.size(), view), 0)
            << "line " << i << ": the view is not the tail of the lines said: " << view;
        ASSERT_LE(view.size(), kTrim) << "line " << i;
        if (view.size() < before.size() + said.back().size()) {
            ++trims;
            const std::size_t half = whole.size() - kTrim / 2;
            if (t.anyCharacter) {
                ASSERT_EQ(view, whole.substr(half)) << "line " << i;
            } else {
                // The first line that starts at the cut or after it: right
                // after a whole line break.
                const Ansi br = crlf ? "\r\n" : "\r";
                std::size_t start = half;
                while (whole.compare(start - br.size(), br.size(), br) != 0) ++start;
                ASSERT_EQ(view, whole.substr(start)) << "line " << i;
            }
            if (crlf && view[0] == '\n') ++cutsInsideABreak;
            if (view.rfind("Bob:\t", 0) != 0) ++cutsInsideALine;
        }
        before = view;
    }
    EXPECT_GE(trims, 20);
    if (t.anyCharacter) {
        EXPECT_GE(cutsInsideALine, 5);
        if (crlf) {
            EXPECT_GE(cutsInsideABreak, 1) << "no cut fell between CR and LF";
        }
    } else {
        EXPECT_EQ(cutsInsideALine, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SimClientTrimmedForm,
    ::testing::Values(TrimFormCase{ViewForm::CrLfBetween, false}, TrimFormCase{ViewForm::CrLfBetween, true},
                      TrimFormCase{ViewForm::CrLfAfter, false}, TrimFormCase{ViewForm::CrLfAfter, true},
                      TrimFormCase{ViewForm::CrBetween, false}, TrimFormCase{ViewForm::CrBetween, true},
                      TrimFormCase{ViewForm::CrAfter, false}, TrimFormCase{ViewForm::CrAfter, true}),
    [](const ::testing::TestParamInfo<TrimFormCase>& p) {
        std::string name = simclient::ViewFormName(p.param.form);
        for (char& c : name)
            if (c == '-') c = '_';
        return name + (p.param.anyCharacter ? "_chars" : "_lines");
    });

// ---- A change of form

TEST(SimClientViewFormChange, EveryLineKeepsItsTextInTheNewForm) {
    sim::Desktop::Reset();
    InProcessClient aol;
    for (const char* text : {"one", "two", "three"}) aol->Say("Bob", text);
    const std::vector<Ansi> lines = {"Bob:\tone", "Bob:\ttwo", "Bob:\tthree"};
    for (ViewForm form : {ViewForm::CrAfter, ViewForm::CrLfAfter, ViewForm::CrBetween, ViewForm::CrLfBetween}) {
        aol->SetViewForm(form);
        EXPECT_EQ(aol->GetViewForm(), form);
        EXPECT_EQ(ReadView(aol), Joined(lines, form)) << simclient::ViewFormName(form);
    }
    // Lines said after a change come in the new form.
    aol->SetViewForm(ViewForm::CrAfter);
    aol->Say("Ann", "four");
    EXPECT_EQ(ReadView(aol), "Bob:\tone\rBob:\ttwo\rBob:\tthree\rAnn:\tfour\r");
}

// A view cut inside a line keeps that tail, with the new break after it;
// a view that begins with the line feed of a CR LF begins with its first
// whole line in a form of lone CRs.
TEST(SimClientViewFormChange, TheTailOfACutLineKeepsItsCharacters) {
    sim::Desktop::Reset();
    InProcessClient aol;
    aol->SetViewHistoryLimit(1000);
    for (const char* text : {"one", "two", "three"}) aol->Say("Bob", text);
    const Ansi whole = aol->ViewText();  // "Bob:\tone\r\nBob:\ttwo\r\nBob:\tthree"
    ASSERT_EQ(whole, "Bob:\tone\r\nBob:\ttwo\r\nBob:\tthree");
    // Keep from "wo\r\n" on: a trim at twice what is left keeps half.
    const std::size_t cut = whole.find("wo");
    aol->SetViewTrim(2 * (whole.size() - cut), true);
    ASSERT_EQ(aol->ViewText(), "wo\r\nBob:\tthree");
    aol->SetViewTrim(0, true);
    aol->SetViewForm(ViewForm::CrAfter);
    EXPECT_EQ(ReadView(aol), "wo\rBob:\tthree\r");

    aol.Restart();
    aol->SetViewHistoryLimit(1000);
    for (const char* text : {"one", "two", "three"}) aol->Say("Bob", text);
    const std::size_t lf = whole.find("\nBob:\tthree");
    aol->SetViewTrim(2 * (whole.size() - lf), true);
    ASSERT_EQ(aol->ViewText(), "\nBob:\tthree");
    aol->SetViewTrim(0, true);
    aol->SetViewForm(ViewForm::CrBetween);
    EXPECT_EQ(ReadView(aol), "Bob:\tthree");
}

// A process-wide default form reaches the clients whose fixture sets none,
// and only those.
TEST(SimClientViewFormDefault, AFixtureWithoutAFormTakesTheDefault) {
    sim::Desktop::Reset();
    const ViewForm saved = simclient::DefaultViewForm();
    simclient::SetDefaultViewForm(ViewForm::CrAfter);
    {
        InProcessClient aol;
        aol->Say("Bob", "hi");
        EXPECT_EQ(ReadView(aol), "Bob:\thi\r");
    }
    {
        sim::Desktop::Reset();
        InProcessClient aol(FixtureIn(ViewForm::CrLfBetween));
        aol->Say("Bob", "hi");
        aol->Say("Bob", "yo");
        EXPECT_EQ(ReadView(aol), "Bob:\thi\r\nBob:\tyo");
    }
    simclient::SetDefaultViewForm(saved);
}

}  // namespace
}  // namespace aol
