// The clean-up walks: what they remove and where they stop, the progress
// caption, and the three ways they differ from the walks as first written
// (tests/common/literal_mail_walks.h): they end on a client that keeps an
// entry, they never remove a mail the member selected meanwhile, and the
// duplicate walks ask the client far less while removing the same entries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/literal_mail_walks.h"
#include "mail/mail_walks.h"
#include "mail_support.h"

namespace aol {
namespace {

using mailtest::MailBench;
using mailtest::MailFixture;
using simclient::Fixture;
using simclient::MailList;
using simclient::MailRemoval;

// An entry "date\tsender\tsubject".
Ansi E(const Ansi& sender, const Ansi& subject, const Ansi& date = "03/01/99") {
    return date + "\t" + sender + "\t" + subject;
}

struct WalkRun {
    bool ended = true;
    std::vector<Ansi> removed;
    std::vector<Ansi> left;
    int listMessages = 0;
    int removalClicks = 0;
    std::size_t arrivals = 0;
};

class MailWalks : public MailBench {
protected:
    // Runs a walk on a fresh desktop and client; before() runs once the
    // client is up. Counts every message the walked list was sent.
    WalkRun Run(const Fixture& fixture, const std::function<bool()>& walk,
                MailList list = MailList::NewMail,
                const std::function<void()>& before = nullptr) {
        window_ = 0;
        Restart(fixture);
        if (before) before();
        desk->ClearLog();
        WalkRun run;
        run.ended = walk();
        run.listMessages = static_cast<int>(To(Mail().ListWindow(list)).size());
        run.removed = Mail().Removed();
        run.left = Mail().Entries(list);
        run.removalClicks = Mail().RemovalClicks();
        run.arrivals = EventsOf("mail-arrived ").size();
        return run;
    }
    static std::function<bool()> Walk(std::function<void()> walk) {
        return [walk] {
            walk();
            return true;
        };
    }
    Hwnd Window() { return window_ ? window_ : (window_ = ProgramWindow("Mail Tools")); }

    // The member selects the top mail once, right after the walk first
    // selects an entry below it.
    std::function<void()> MemberSelectsTheTopMailOnce(bool* done) {
        return [this, done] {
            desk->OnEveryPass([this, done] {
                const Hwnd list = Mail().ListWindow(MailList::NewMail);
                if (*done || list == 0 || desk->Selection(list) <= 0) return;
                *done = true;
                std::intptr_t ignored = 0;
                desk->Send(list, msg::LB_SETCURSEL, 0, 0, &ignored, 1.0);
            });
        };
    }
    void TearDown() override {
        window_ = 0;
        MailBench::TearDown();
    }

    Hwnd window_ = 0;
};

// ---- Matching walks

TEST_F(MailWalks, DeleteMailMatchingRemovesEntriesWhoseSenderDiffersOnlyInCase) {
    const WalkRun run = Run(MailFixture({E("Bob", "a"), E("Ann", "b"), E("BOB", "c"),
                                         E("bob", "d"), E("Bobby", "e")}),
                            Walk([] { DeleteMailMatching(u"bOb"); }));
    EXPECT_EQ(run.removed, (std::vector<Ansi>{E("Bob", "a"), E("BOB", "c"), E("bob", "d")}));
    EXPECT_EQ(run.left, (std::vector<Ansi>{E("Ann", "b"), E("Bobby", "e")}));
}

TEST_F(MailWalks, DeleteMailMatchingWithAnEmptyTextRemovesEntriesWithAnEmptySecondField) {
    const WalkRun run = Run(MailFixture({"no tabs", E("Ann", "b"), "one\ttab", E("", "x"),
                                         E("Bob", "c")}),
                            Walk([] { DeleteMailMatching(Text()); }));
    EXPECT_EQ(run.removed, (std::vector<Ansi>{"no tabs", "one\ttab", E("", "x")}));
    EXPECT_EQ(run.left, (std::vector<Ansi>{E("Ann", "b"), E("Bob", "c")}));
}

TEST_F(MailWalks, DeleteMailNotMatchingStopsAtTheFirstEmptySecondField) {
    const WalkRun run =
        Run(MailFixture({E("Ann", "a"), E("bob", "b"), E("", "stop"), E("Cy", "c"), E("Bob", "d")}),
            Walk([] { DeleteMailNotMatching(u"BOB"); }));
    EXPECT_EQ(run.removed, (std::vector<Ansi>{E("Ann", "a")}));
    EXPECT_EQ(run.left, (std::vector<Ansi>{E("bob", "b"), E("", "stop"), E("Cy", "c"), E("Bob", "d")}));
}

TEST_F(MailWalks, MatchingWalksDoNothingWithoutAMailboxOrEntries) {
    Fixture noMailbox = simclient::DemoFixture();
    noMailbox.mail.newMail = {E("Bob", "a")};
    for (const Fixture& fixture : {noMailbox, MailFixture({})}) {
        const WalkRun run = Run(fixture, Walk([] {
                                    DeleteMailMatching(u"Bob");
                                    DeleteMailNotMatching(u"Ann");
                                }));
        EXPECT_EQ(run.removalClicks, 0);
        EXPECT_TRUE(run.removed.empty());
    }
}

// ---- Duplicate walks

TEST_F(MailWalks, ThreeEqualEntriesLeaveTheFirst) {
    const WalkRun run = Run(MailFixture({E("Bob", "Hi", "1"), E("Bob", "Hi", "2"), E("Bob", "Hi", "3"),
                                         E("Ann", "Hi")}),
                            Walk([this] { DeleteDuplicateMail(Window(), false); }));
    EXPECT_EQ(run.removed, (std::vector<Ansi>{E("Bob", "Hi", "2"), E("Bob", "Hi", "3")}));
    EXPECT_EQ(run.left, (std::vector<Ansi>{E("Bob", "Hi", "1"), E("Ann", "Hi")}));
}

TEST_F(MailWalks, EntriesDifferingOnlyInCaseAreKept) {
    const std::vector<Ansi> entries = {E("Bob", "Hi"), E("Bob", "hi"), E("bob", "Hi")};
    const WalkRun run = Run(MailFixture(entries), Walk([this] { DeleteDuplicateMail(Window(), false); }));
    EXPECT_TRUE(run.removed.empty());
    EXPECT_EQ(run.left, entries);
    const WalkRun saved = Run(MailFixture({}, entries),
                              Walk([this] { DeleteDuplicateSavedMail(Window(), false); }),
                              MailList::Saved);
    EXPECT_TRUE(saved.removed.empty());
}

TEST_F(MailWalks, AnEarlierEntryWithAnEmptySecondFieldEndsTheWalk) {
    // Entry 0 is compared with all below it; entry 1 ends the walk, so the
    // pair at 2 and 3 is never compared.
    const WalkRun run = Run(MailFixture({E("Ann", "a"), E("", "blank"), E("Bob", "b"),
                                         E("Bob", "b"), E("Ann", "a")}),
                            Walk([this] { DeleteDuplicateMail(Window(), false); }));
    EXPECT_EQ(run.removed, (std::vector<Ansi>{E("Ann", "a")}));
    EXPECT_EQ(run.left, (std::vector<Ansi>{E("Ann", "a"), E("", "blank"), E("Bob", "b"), E("Bob", "b")}));
}

TEST_F(MailWalks, TheSavedListIsWalkedWithItsOwnIcon) {
    const WalkRun run = Run(MailFixture({E("Bob", "x"), E("Bob", "x")},
                                        {E("Ann", "r"), E("Max", "d"), E("Ann", "r")}),
                            Walk([this] { DeleteDuplicateSavedMail(Window(), false); }),
                            MailList::Saved);
    EXPECT_EQ(run.removed, (std::vector<Ansi>{E("Ann", "r")}));
    EXPECT_EQ(Mail().Entries(MailList::NewMail).size(), 2u) << "the mailbox was not touched";
}

// Records every caption the window is given.
struct CaptionLog {
    std::vector<Ansi> set;
    sim::WndProc Proc() {
        return [this](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t l)
                   -> std::optional<std::intptr_t> {
            if (m == msg::WM_SETTEXT) set.push_back(reinterpret_cast<const char*>(l));
            return std::nullopt;
        };
    }
};

TEST_F(MailWalks, TheProgressCaptionShowsThePairsAndTheCaptionComesBack) {
    // With a pump that takes no time the caption shows the first pair and
    // each pair whose later entry is removed; when time passes (half a
    // second a pass) it shows the pair compared at least 50 ms after the
    // last one.
    struct Case {
        const char* what;
        bool slowPump;
        std::vector<Ansi> captions;
    };
    const Case cases[] = {
        {"a pump that takes no time", false,
         {"Now checking #0 for match with #1", "Now checking #0 for match with #2", "Mail Tools"}},
        {"half a second a pass", true,
         {"Now checking #0 for match with #1", "Now checking #0 for match with #2",
          "Now checking #0 for match with #3", "Now checking #1 for match with #2",
          "Now checking #2 for match with #3", "Mail Tools"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionLog captions;
        Ansi duringRemoval;
        Hwnd form = 0;
        onEvent = [&](const std::string& e) {
            if (e.rfind("mail-removed ", 0) == 0 && duringRemoval.empty())
                duringRemoval = desk->WindowText(form);
        };
        Run(MailFixture({E("Bob", "Hi"), E("Ann", "x"), E("Bob", "Hi"), E("Cy", "y")}),
            Walk([&] {
                form = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "Mail Tools", 0,
                                          sim::Behaviour::Plain, captions.Proc());
                DeleteDuplicateMail(form, true);
            }),
            MailList::NewMail, [&] {
                if (!c.slowPump) return;
                desk->SetIdleStep(0.5);
                desk->OnEveryPass([this] { desk->Idle(0.5); });
            });
        onEvent = nullptr;
        EXPECT_EQ(duringRemoval, "Now checking #0 for match with #2");
        EXPECT_EQ(captions.set, c.captions);
        EXPECT_EQ(desk->WindowText(form), "Mail Tools");
    }

    // The first pair is shown while it is compared.
    CaptionLog captions;
    Hwnd form = 0;
    Run(MailFixture({}, {E("Ann", "r"), E("Max", "d"), E("Ann", "s")}), Walk([&] {
            form = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "Saved Tools", 0,
                                      sim::Behaviour::Plain, captions.Proc());
            DeleteDuplicateSavedMail(form, true);
        }),
        MailList::Saved);
    EXPECT_EQ(captions.set, (std::vector<Ansi>{"Checking #0 with #1", "Saved Tools"}));
}

TEST_F(MailWalks, WithoutProgressOnlyTheCaptionReadAtTheStartIsPutBack) {
    CaptionLog captions;
    Run(MailFixture({E("Bob", "Hi"), E("Bob", "Hi")}), Walk([&] {
            Hwnd form = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "Mail Tools", 0,
                                           sim::Behaviour::Plain, captions.Proc());
            DeleteDuplicateMail(form, false);
        }));
    EXPECT_EQ(captions.set, (std::vector<Ansi>{"Mail Tools"}));
}

TEST_F(MailWalks, WalksThatEndAtOnceNeverTouchTheCaption) {
    struct Case {
        const char* what;
        Fixture fixture;
        bool saved;
    };
    Fixture noMailbox = simclient::DemoFixture();
    const Case cases[] = {
        {"no mailbox", noMailbox, false},
        {"an empty first tab list", MailFixture({}), false},
        {"a single saved entry", MailFixture({}, {E("Ann", "r")}), true},
        {"no saved-mail window", noMailbox, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hwnd form = 0;
        Run(c.fixture, Walk([&] {
                form = ProgramWindow("Mail Tools");
                if (c.saved) DeleteDuplicateSavedMail(form, true);
                else DeleteDuplicateMail(form, true);
            }));
        EXPECT_EQ(CountTo(form, msg::WM_SETTEXT), 0);
        if (c.saved) {
            EXPECT_TRUE(To(form).empty()) << "the caption was not even read";
        }
    }
}

// ---- The same removals as the walks as first written

struct Equivalence {
    const char* what;
    std::vector<Ansi> entries;
    // Mail arriving while the walk runs: after the n-th removal, at index
    // (-1: at the end); n 0 for none.
    int afterRemoval = 0;
    int at = 0;
    Ansi arriving;
};

std::vector<Equivalence> EquivalenceCases() {
    const Ansi a = E("Ann", "Hi"), b = E("Bob", "Lunch"), c = E("Cy", "Re: Lunch");
    return {
        {"repeats", {a, b, a, c, b, a, E("Dee", "x"), a, c}},
        {"three in a row", {a, a, a, b, b}},
        {"case-only differences", {a, E("ann", "Hi"), E("Ann", "hi"), a, E("ANN", "HI")}},
        {"empty second fields",
         {a, b, "no tabs", a, E("", "blank"), b, "one\ttab", c, c}},
        {"generated", simclient::GeneratedMail(90, 12)},
        {"mail arrives at the top", {a, b, a, b, c, a, c}, 2, 0, E("New", "mail")},
        {"a duplicate arrives at the end", {a, b, a, c, b, E("Dee", "x")}, 1, -1, b},
        {"a duplicate arrives in the middle", {a, b, c, a, b, c, b, a}, 3, 2, c},
    };
}

TEST_F(MailWalks, DuplicateWalksRemoveWhatTheWalksAsFirstWrittenRemove) {
    for (const Equivalence& c : EquivalenceCases()) {
        for (bool saved : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (saved ? " (saved list)" : ""));
            const MailList list = saved ? MailList::Saved : MailList::NewMail;
            const Fixture fixture = saved ? MailFixture({}, c.entries) : MailFixture(c.entries);
            auto arrive = [this, &c, list] {
                int removals = 0;
                onEvent = [this, &c, list, removals](const std::string& e) mutable {
                    if (c.afterRemoval == 0 || e.rfind("mail-removed ", 0) != 0) return;
                    if (++removals == c.afterRemoval)
                        desk->After(0, [this, &c, list] { Mail().Arrive(list, c.arriving, c.at); });
                };
            };
            const WalkRun literal = Run(
                fixture,
                [&] {
                    return saved ? literal::DeleteDuplicateSavedMail(Window(), true)
                                 : literal::DeleteDuplicateMail(Window(), true);
                },
                list, arrive);
            const WalkRun ours = Run(fixture, Walk([&] {
                                         if (saved) DeleteDuplicateSavedMail(Window(), true);
                                         else DeleteDuplicateMail(Window(), true);
                                     }),
                                     list, arrive);
            onEvent = nullptr;
            ASSERT_TRUE(literal.ended);
            EXPECT_FALSE(literal.removed.empty());
            EXPECT_EQ(literal.arrivals, c.afterRemoval > 0 ? 1u : 0u);
            EXPECT_EQ(ours.arrivals, literal.arrivals);
            EXPECT_EQ(ours.removed, literal.removed);
            EXPECT_EQ(ours.left, literal.left);
        }
    }
}

// What the client does to the list at one pass of the program's pump while
// a walk runs: mail removed elsewhere, new mail at either end, or both.
enum class Change { None, Remove, ArriveTop, ArriveEnd, RemoveAndArriveEnd, RemoveAndArriveTop,
                    RemoveTwo };

struct Round {
    std::vector<Ansi> entries;
    std::vector<Change> atPass;  // the change at each pass from the walk's start
    std::vector<unsigned> picks;  // which entry each removal takes
    bool saved = false;
};

Round RandomRound(std::mt19937& rng) {
    static const char* const senders[] = {"Ann", "Bob", "Cy"};
    static const char* const subjects[] = {"Hi", "Lunch"};
    static const char* const dates[] = {"03/01/99", "03/02/99"};
    Round r;
    const int length = 2 + static_cast<int>(rng() % 7);
    for (int k = 0; k < length; ++k)
        r.entries.push_back(E(senders[rng() % 3], subjects[rng() % 2], dates[rng() % 2]));
    const int passes = 1 + static_cast<int>(rng() % 14);
    for (int k = 0; k < passes; ++k)
        r.atPass.push_back(rng() % 2 ? Change::None : static_cast<Change>(1 + rng() % 6));
    for (int k = 0; k < 2 * passes; ++k) r.picks.push_back(rng());
    r.saved = rng() % 4 == 0;
    return r;
}

// The smallest round where the walks once differed: Ann·Hi, Bob·Lunch,
// Ann·Hi, Bob's mail removed and new mail at the end as the walk starts.
Round SmallestRound() {
    Round r;
    r.entries = {E("Ann", "Hi"), E("Bob", "Lunch"), E("Ann", "Hi")};
    r.atPass = {Change::RemoveAndArriveEnd};
    r.picks = {1, 0};
    return r;
}

TEST_F(MailWalks, TheDuplicateWalksRemoveWhatTheWalksAsFirstWrittenRemoveWhileTheListChanges) {
    std::mt19937 rng(20261220);
    int rounds = 0, roundsRemoving = 0;
    for (int n = 0; n < 3000; ++n) {
        const Round round = n == 0 ? SmallestRound() : RandomRound(rng);
        const MailList list = round.saved ? MailList::Saved : MailList::NewMail;
        const Fixture fixture =
            round.saved ? MailFixture({}, round.entries) : MailFixture(round.entries);
        int arrivals = 0;
        // The same changes at the same passes of the pump, for both walks:
        // at the passes between two entries of the walk, never at the two
        // passes of a removal (between selecting an entry and the click on
        // the removal icon, the walk as first written would remove whatever
        // mail sat at the selected place then; after the click, mail at the
        // top would move the earlier copy into the place it checks again,
        // and it would remove that too: faults of its own, mended here).
        auto changes = [&] {
            const int start = desk->Passes();
            std::size_t pick = 0;
            arrivals = 0;
            // 0: between entries; 1: selected; 2: clicked.
            auto removing = std::make_shared<int>(0);
            desk->HookMessages(Mail().ListWindow(list),
                               [removing](std::uint32_t m, std::uintptr_t) {
                                   if (m == msg::LB_SETCURSEL) *removing = 1;
                               });
            desk->HookMessages(round.saved ? Mail().SavedRemovalIcon()
                                           : Mail().MailboxRemovalIcon(),
                               [removing](std::uint32_t m, std::uintptr_t) {
                                   if (m == msg::WM_LBUTTONUP) *removing = 2;
                               });
            desk->OnEveryPass([this, &round, list, start, pick, &arrivals,
                               removing]() mutable {
                if (*removing == 1) {
                    *removing = 3;  // the pass after selecting; a click may follow
                    return;
                }
                if (*removing != 0) {
                    *removing = 0;  // the pass after the click (or in its place)
                    return;
                }
                const int pass = desk->Passes() - start;
                if (pass < 1 || pass > static_cast<int>(round.atPass.size())) return;
                const Change c = round.atPass[static_cast<std::size_t>(pass - 1)];
                auto remove = [&] {
                    std::vector<Ansi> now = Mail().Entries(list);
                    if (now.empty()) return;
                    now.erase(now.begin() + round.picks[pick++ % round.picks.size()] % now.size());
                    Mail().SetEntries(list, now);
                };
                auto arrive = [&](int at) {
                    const Ansi fresh = E(pass % 2 ? "Ann" : "Bob", "Hi",
                                         "new " + std::to_string(++arrivals));
                    Mail().Arrive(list, fresh, at);
                };
                switch (c) {
                    case Change::None: break;
                    case Change::Remove: remove(); break;
                    case Change::ArriveTop: arrive(0); break;
                    case Change::ArriveEnd: arrive(-1); break;
                    case Change::RemoveAndArriveEnd: remove(); arrive(-1); break;
                    case Change::RemoveAndArriveTop: remove(); arrive(0); break;
                    case Change::RemoveTwo: remove(); remove(); break;
                }
            });
        };
        // A removal is sound when a mail with the same sender and subject
        // is still in the list after it.
        bool unsound = false;
        onEvent = [this, list, &unsound](const std::string& e) {
            if (e.rfind("mail-removed ", 0) != 0) return;
            const Ansi gone = Mail().Removed().back();
            bool copy = false;
            for (const Ansi& left : Mail().Entries(list))
                copy = copy || (SecondField(FromAnsi(left)) == SecondField(FromAnsi(gone)) &&
                                ThirdField(FromAnsi(left)) == ThirdField(FromAnsi(gone)));
            if (!copy) unsound = true;
        };
        const WalkRun literal = Run(
            fixture,
            [&] {
                return round.saved ? literal::DeleteDuplicateSavedMail(Window(), false, 1000)
                                   : literal::DeleteDuplicateMail(Window(), false, 1000);
            },
            list, changes);
        const bool literalSound = !unsound;
        unsound = false;
        const WalkRun ours = Run(fixture, Walk([&] {
                                     if (round.saved) DeleteDuplicateSavedMail(Window(), false);
                                     else DeleteDuplicateMail(Window(), false);
                                 }),
                                 list, changes);
        onEvent = nullptr;
        ASSERT_TRUE(literal.ended);
        auto describe = [&] {
            std::string d = "round " + std::to_string(n) + (round.saved ? " saved:" : ":");
            for (const Ansi& e : round.entries) d += " [" + e + "]";
            d += " changes:";
            for (Change c : round.atPass) d += " " + std::to_string(static_cast<int>(c));
            d += " picks:";
            for (unsigned p : round.picks) d += " " + std::to_string(p % 16);
            return d;
        };
        // The walk never removes the last mail of a sender and subject.
        ASSERT_FALSE(unsound) << describe();
        ++rounds;
        if (!literal.removed.empty()) ++roundsRemoving;
        ASSERT_TRUE(literalSound) << describe();
        ASSERT_EQ(ours.removed, literal.removed) << describe();
        ASSERT_EQ(ours.left, literal.left) << describe();
        if (n == 0) {
            ASSERT_FALSE(ours.removed.empty());
            EXPECT_EQ(ours.removed[0], E("Ann", "Hi"));
        }
    }
    // The rounds exercise the walks: most remove something.
    EXPECT_EQ(rounds, 3000);
    EXPECT_GT(roundsRemoving, 1000);
    RecordProperty("rounds_removing", roundsRemoving);
}

TEST_F(MailWalks, MatchingWalksRemoveWhatTheWalksAsFirstWrittenRemove) {
    const std::vector<Ansi> entries = {E("Bob", "a"), E("bob", "b"), E("Ann", "c"), E("BOB", "d"),
                                       E("Cy", "e"),  E("Bob", "f"), E("", "g"),   E("Bob", "h")};
    for (bool matches : {true, false}) {
        SCOPED_TRACE(matches ? "matching" : "not matching");
        const WalkRun literal =
            Run(MailFixture(entries), [&] { return literal::MatchingWalk(u"Bob", matches); });
        const WalkRun ours = Run(MailFixture(entries), Walk([&] {
                                     if (matches) DeleteMailMatching(u"Bob");
                                     else DeleteMailNotMatching(u"Bob");
                                 }));
        EXPECT_FALSE(literal.removed.empty());
        EXPECT_EQ(ours.removed, literal.removed);
        EXPECT_EQ(ours.left, literal.left);
    }
}

// ---- Mend: no endless walk

TEST_F(MailWalks, AClientThatKeepsTheEntryEndsEveryWalk) {
    struct Case {
        const char* what;
        MailRemoval removal;
    };
    for (const Case& c : {Case{"keeps", MailRemoval::Keeps}, Case{"asks", MailRemoval::Asks}}) {
        SCOPED_TRACE(c.what);
        Fixture fixture = MailFixture({E("Bob", "a"), E("Ann", "b"), E("Bob", "a"), E("Bob", "c")},
                                      {E("Ann", "r"), E("Ann", "r")});
        fixture.mail.removal = c.removal;

        // The walks as first written check the kept entry for ever.
        EXPECT_FALSE(Run(fixture, [] { return literal::MatchingWalk(u"bob", true, 500); }).ended);
        EXPECT_FALSE(Run(fixture, [this] { return literal::DeleteDuplicateMail(Window(), false, 500); })
                         .ended);

        // Each kept entry is clicked twice, then passed over.
        WalkRun run = Run(fixture, Walk([] { DeleteMailMatching(u"bob"); }));
        EXPECT_EQ(run.removalClicks, 6);
        EXPECT_TRUE(run.removed.empty());
        run = Run(fixture, Walk([] { DeleteMailNotMatching(u"bob"); }));
        EXPECT_EQ(run.removalClicks, 2);
        run = Run(fixture, Walk([this] { DeleteDuplicateMail(Window(), false); }));
        EXPECT_EQ(run.removalClicks, 2);
        run = Run(fixture, Walk([this] { DeleteDuplicateSavedMail(Window(), false); }),
                  MailList::Saved);
        EXPECT_EQ(run.removalClicks, 2);
    }
}

TEST_F(MailWalks, AWalkEndsWithinTheWaitLimitOfItsLastRemovalThatTookEffect) {
    // Every pass of the pump takes half a second: each try on an entry takes
    // a second, two tries two seconds.
    std::vector<Ansi> entries(40, E("Bob", "spam"));
    auto slowPump = [this] {
        desk->SetIdleStep(0.5);
        desk->OnEveryPass([this] { desk->Idle(0.5); });
    };
    Fixture keeps = MailFixture(entries);
    keeps.mail.removal = MailRemoval::Keeps;
    double began = 0;
    WalkRun run = Run(keeps, Walk([&] {
                          began = desk->Now();
                          DeleteMailMatching(u"Bob");
                      }),
                      MailList::NewMail, slowPump);
    EXPECT_LE(desk->Now() - began, 5.0 + 2.0);
    EXPECT_LT(run.removalClicks, 10) << "the walk went on past the wait limit";

    // Removals that take effect keep the walk going however long it takes.
    run = Run(MailFixture(entries), Walk([&] {
                  began = desk->Now();
                  DeleteMailMatching(u"Bob");
              }),
              MailList::NewMail, slowPump);
    EXPECT_GT(desk->Now() - began, 5.0 * 4);
    EXPECT_EQ(run.removed.size(), 40u);
}

TEST_F(MailWalks, AWalkThatIsMovingRunsToTheEndOnAClientThatAnswersSlowly) {
    // 550 entries; the client takes 20 ms for every message to the list, so
    // reading the list once takes far longer than the wait limit (5 s).
    std::vector<Ansi> entries;
    for (int k = 0; k < 530; ++k) entries.push_back(E("Sender" + std::to_string(k), "s"));
    for (int k = 0; k < 20; ++k) entries.push_back(E("Spam", "buy " + std::to_string(k)));
    auto slowList = [this] {
        const Hwnd list = Mail().ListWindow(MailList::NewMail);
        desk->HookMessages(list, [this](std::uint32_t, std::uintptr_t) { desk->Spend(0.02); });
    };
    double began = 0;
    WalkRun run = Run(MailFixture(entries), Walk([&] {
                          began = desk->Now();
                          DeleteMailMatching(u"spam");
                      }),
                      MailList::NewMail, slowList);
    EXPECT_GT(desk->Now() - began, 6 * ClientWaitLimit()) << "the walk took its time";
    EXPECT_EQ(run.removed.size(), 20u);
    const WalkRun literal = Run(MailFixture(entries),
                                [] { return literal::MatchingWalk(u"spam", true); },
                                MailList::NewMail, slowList);
    EXPECT_EQ(run.removed, literal.removed);

    // A copy of entry 519 at index 520: found only late in the walk.
    std::vector<Ansi> copies(entries.begin(), entries.begin() + 530);
    copies.insert(copies.begin() + 520, copies[519]);
    run = Run(MailFixture(copies), Walk([this] { DeleteDuplicateMail(Window(), false); }),
              MailList::NewMail, slowList);
    EXPECT_EQ(run.removed, std::vector<Ansi>{copies[519]});
    EXPECT_EQ(run.left.size(), 530u);
}

// ---- Mend: never the wrong mail

TEST_F(MailWalks, AMailTheMemberSelectsMeanwhileIsNeverRemoved) {
    const std::vector<Ansi> entries = {E("Ann", "keep me"), E("Bob", "spam"), E("Cy", "other"),
                                       E("Bob", "spam")};
    struct Case {
        const char* what;
        bool duplicates;
        std::vector<Ansi> removed;
    };
    const Case cases[] = {
        {"matching", false, {E("Bob", "spam"), E("Bob", "spam")}},
        {"duplicates", true, {E("Bob", "spam")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool done = false;
        const WalkRun literal = Run(
            MailFixture(entries),
            [&] {
                return c.duplicates ? literal::DeleteDuplicateMail(Window(), false)
                                    : literal::MatchingWalk(u"bob", true);
            },
            MailList::NewMail, MemberSelectsTheTopMailOnce(&done));
        EXPECT_TRUE(done);
        ASSERT_FALSE(literal.removed.empty());
        EXPECT_EQ(literal.removed[0], E("Ann", "keep me")) << "the walk as first written";

        done = false;
        const WalkRun ours = Run(MailFixture(entries), Walk([&] {
                                     if (c.duplicates) DeleteDuplicateMail(Window(), false);
                                     else DeleteMailMatching(u"bob");
                                 }),
                                 MailList::NewMail, MemberSelectsTheTopMailOnce(&done));
        EXPECT_TRUE(done);
        EXPECT_EQ(ours.removed, c.removed);
        EXPECT_EQ(ours.left.front(), E("Ann", "keep me"));
    }
}

TEST_F(MailWalks, AnEntryThatMovedBeforeTheClickIsNotRemoved) {
    // New mail arrives at the top between the walk's selection and its
    // click: the selected index now holds the entry that was above it.
    const std::vector<Ansi> entries = {E("Ann", "a"), E("Cy", "keep me"), E("Ann", "a")};
    auto arrivesOnce = [this](bool* done) {
        return [this, done] {
            desk->OnEveryPass([this, done] {
                const Hwnd list = Mail().ListWindow(MailList::NewMail);
                if (*done || desk->Selection(list) != 2) return;
                *done = true;
                Mail().Arrive(MailList::NewMail, E("New", "mail"), 0);
            });
        };
    };
    bool done = false;
    const WalkRun literal = Run(MailFixture(entries),
                                [this] { return literal::DeleteDuplicateMail(Window(), false); },
                                MailList::NewMail, arrivesOnce(&done));
    ASSERT_TRUE(done);
    ASSERT_FALSE(literal.removed.empty());
    EXPECT_EQ(literal.removed[0], E("Cy", "keep me")) << "the walk as first written";

    done = false;
    const WalkRun ours = Run(MailFixture(entries), Walk([this] { DeleteDuplicateMail(Window(), false); }),
                             MailList::NewMail, arrivesOnce(&done));
    ASSERT_TRUE(done);
    // The walk does not click; the copy that moved below the walk's end
    // is left for the next walk.
    EXPECT_TRUE(ours.removed.empty());
    EXPECT_EQ(ours.left,
              (std::vector<Ansi>{E("New", "mail"), E("Ann", "a"), E("Cy", "keep me"), E("Ann", "a")}));
}

// ---- Mend: fast duplicate walks

TEST_F(MailWalks, DuplicateWalksAskTheClientAFewTimesPerEntryNotPerPair) {
    const std::vector<Ansi> entries = simclient::GeneratedMail(200, 20);
    const WalkRun literal =
        Run(MailFixture(entries), [this] { return literal::DeleteDuplicateMail(Window(), true); });
    const WalkRun ours =
        Run(MailFixture(entries), Walk([this] { DeleteDuplicateMail(Window(), true); }));
    EXPECT_EQ(ours.removed.size(), 20u);
    EXPECT_EQ(ours.removed, literal.removed);
    const int bound = 10 * static_cast<int>(entries.size());
    EXPECT_LE(ours.listMessages, bound);
    EXPECT_GT(literal.listMessages, bound) << "the walk as first written reads every pair";
    RecordProperty("list_messages_ours", ours.listMessages);
    RecordProperty("list_messages_literal", literal.listMessages);
}

}  // namespace
}  // namespace aol
