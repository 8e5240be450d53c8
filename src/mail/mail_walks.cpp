#include "mail/mail_walks.h"

#include <cstdint>
#include <string>
#include <vector>

#include "client/actions.h"
#include "client/client_lock.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "mail/mailbox.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "text/text.h"

namespace aol {
namespace {

// Clicks on one entry that the client left in place before the walk moves
// on to the next index.
constexpr int kTriesPerEntry = 2;

// The duplicate walks' progress caption is set at most this often (seconds),
// besides the first pair and the pair whose later entry is removed: setting
// a caption costs about a millisecond on a visible window, against
// microseconds for comparing a pair in memory.
constexpr double kProgressInterval = 0.05;

// The list a walk works on, looked up afresh, and the window holding it.
// The removal icon is looked up only when an entry is to be removed.
struct WalkTarget {
    Hwnd window = 0;
    Hwnd list = 0;
    Hwnd (*removalIcon)(Hwnd window) = nullptr;
    Hwnd RemovalIcon() const { return removalIcon ? removalIcon(window) : 0; }
};

WalkTarget FirstTabTarget() {
    const Hwnd mailbox = FindMailbox();
    return {mailbox, FindMailboxList(mailbox, 1), FindMailboxRemovalIcon};
}

WalkTarget SavedTarget() {
    const Hwnd saved = FindSavedMailWindow();
    return {saved, FindSavedList(saved), FindSavedRemovalIcon};
}

// Ends a walk once ClientWaitLimit has passed since it last made progress
// (or since it began): a removal that took effect, or an entry passed over
// because it is not to be removed. An entry passed over after the client
// kept it is no progress, so a walk against a client that keeps its entries
// still ends at the limit; one that is moving runs to the end, however long
// the list and however slow the client's answers.
class Deadline {
public:
    void Progress() { last_ = plat::MonotonicSeconds(); }
    bool Over() const { return plat::MonotonicSeconds() - last_ > ClientWaitLimit(); }

private:
    double last_ = plat::MonotonicSeconds();
};

// What one removal left.
struct Removal {
    bool answered = true;     // false: the client stopped answering, the walk ends
    bool clicked = false;     // the checks held and the icon was clicked
    bool tookEffect = false;  // the entry is no longer at its index
    std::int32_t countAfter = 0;
    Text entryAfter;          // the entry at the index now
};

// Selects the entry and lets messages run; then, with nothing let run in
// between, checks that the selection is still the entry and that it still
// reads as judged, and only then clicks the removal icon; lets messages run
// again and looks at the index once more.
Removal RemoveEntry(const WalkTarget& target, std::int32_t index, const Text& judged,
                    std::int32_t countBefore) {
    Removal r;
    r.answered = false;  // until the client has answered every step
    // Each removal is one step under the client's lock (not the whole walk,
    // which may take minutes): other programs' calls go on between them.
    // A lock that does not come within the limit ends the walk.
    const ClientLock lock;
    if (!lock.Held()) return r;
    const Hwnd removal = target.RemovalIcon();
    if (!SendChecked(target.list, msg::LB_SETCURSEL, static_cast<std::uintptr_t>(index), 0,
                     nullptr))
        return r;
    LetMessagesRun();
    std::intptr_t selected = -1;
    Text now;
    if (!SendChecked(target.list, msg::LB_GETCURSEL, 0, 0, &selected) ||
        !ReadMailEntryAnswered(target.list, index, &now))
        return r;
    if (selected == index && now == judged) {
        ClickIcon(removal);
        r.clicked = removal != 0;
    }
    LetMessagesRun();
    if (!CountMailList(target.list, &r.countAfter)) return r;
    if (index < r.countAfter && !ReadMailEntryAnswered(target.list, index, &r.entryAfter))
        return r;
    r.answered = true;
    r.tookEffect = r.clicked && (r.countAfter < countBefore || r.entryAfter != judged);
    return r;
}

void MatchingWalk(const Text& text, bool removeMatches) {
    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return;
    const std::int32_t count = MailListCount(FindMailboxList(mailbox, 1));
    if (count == 0) return;

    const Text wanted = LowerCase(text);
    Deadline deadline;
    int tries = 0;
    std::int32_t index = 0;
    while (index <= count - 1 && !deadline.Over()) {
        // Each look finds the window and its list afresh.
        const WalkTarget target = FirstTabTarget();
        std::int32_t length = 0;
        Text entry;
        // A client that stops answering ends the walk, as does the current
        // end of the list.
        if (!CountMailList(target.list, &length) || index >= length) return;
        if (!ReadMailEntryAnswered(target.list, index, &entry)) return;
        const Text field = SecondField(entry);
        if (!removeMatches && field.empty()) return;
        if ((LowerCase(field) == wanted) != removeMatches) {
            ++index;
            tries = 0;
            deadline.Progress();
            continue;
        }
        const Removal r = RemoveEntry(target, index, entry, length);
        if (!r.answered) return;
        if (r.tookEffect) {
            deadline.Progress();
            tries = 0;  // the next entry has moved up into this index
        } else if (++tries >= kTriesPerEntry) {
            ++index;
            tries = 0;
        }
    }
}

// An entry as the duplicate walks compare it.
struct Fields {
    Text text, second, third;
};

Fields FieldsOf(const Text& text) { return Fields{text, SecondField(text), ThirdField(text)}; }

bool SameFields(const Fields& a, const Fields& b) {
    return a.second == b.second && a.third == b.third;
}

using Caption = Text (*)(std::int32_t earlier, std::int32_t later);

Text MailboxCaption(std::int32_t i, std::int32_t j) {
    return u"Now checking #" + FromAnsi(std::to_string(i)) + u" for match with #" +
           FromAnsi(std::to_string(j));
}

Text SavedCaption(std::int32_t i, std::int32_t j) {
    return u"Checking #" + FromAnsi(std::to_string(i)) + u" with #" + FromAnsi(std::to_string(j));
}

// The walk of both duplicate routines over indices 0 to count - 1 (count as
// the list had it when the walk began). The entries are held in memory as
// last read from the client, with the list's length and its first and last
// entries. After every run of pending messages (each pass, each removal) the
// walk looks at the length, the entry it stands on and both ends of the list:
// mail removed shortens the list, new mail at the top or the end changes an
// end, and both at once still change an end. Whenever the list no longer
// looks as held it is read again from the entry the walk stands on, so every
// comparison sees what reading the pair from the client at that moment would
// have given.
void DuplicateWalk(WalkTarget (*lookUp)(), std::int32_t count, Hwnd window, bool showProgress,
                   Caption caption) {
    std::vector<Fields> held(static_cast<std::size_t>(count));
    Deadline deadline;
    Hwnd heldList = 0;
    std::int32_t heldLength = 0;
    Text heldFirst, heldLast;  // the list's first and last entries
    auto at = [&](std::int32_t k) -> Fields& { return held[static_cast<std::size_t>(k)]; };
    // The entry at index k as held, or read (past the held indices); false
    // when the client stopped answering.
    auto entryAt = [&](const WalkTarget& target, std::int32_t k, Text* text) {
        if (k < count) {
            *text = at(k).text;
            return true;
        }
        return ReadMailEntryAnswered(target.list, k, text);
    };
    // Reads the list from index from on, and its ends; false when the client
    // stopped answering, which ends the walk.
    auto readFrom = [&](const WalkTarget& target, std::int32_t from) {
        heldList = target.list;
        if (!CountMailList(target.list, &heldLength)) return false;
        for (std::int32_t k = from; k < count; ++k) {
            Text entry;
            if (k < heldLength && !ReadMailEntryAnswered(target.list, k, &entry)) return false;
            held[static_cast<std::size_t>(k)] = FieldsOf(entry);
        }
        heldFirst.clear();
        heldLast.clear();
        if (heldLength > 0) {
            if (from == 0) heldFirst = at(0).text;
            else if (!ReadMailEntryAnswered(target.list, 0, &heldFirst)) return false;
            if (heldLength - 1 >= from && !entryAt(target, heldLength - 1, &heldLast))
                return false;
        }
        // The list read through, after it changed: the walk is moving.
        deadline.Progress();
        return true;
    };
    // Whether the list, now length long with *seen at index k (just read),
    // still looks as held at both ends. *answered false when the client
    // stopped answering.
    auto endsAsHeld = [&](const WalkTarget& target, std::int32_t length, std::int32_t k,
                          const Text& seen, bool* answered) {
        *answered = true;
        if (length != heldLength) return false;
        if (length == 0) return true;
        Text first, last;
        if (k == 0) first = seen;
        else if (!ReadMailEntryAnswered(target.list, 0, &first)) return *answered = false;
        if (first != heldFirst) return false;
        if (k == length - 1) last = seen;
        else if (!ReadMailEntryAnswered(target.list, length - 1, &last)) return *answered = false;
        return last == heldLast;
    };

    // The progress caption: the first pair, then at most one pair every
    // kProgressInterval, and always the pair whose later entry is removed.
    bool shown = false;
    std::int32_t shownI = -1, shownJ = -1;
    double shownAt = 0;
    auto progress = [&](std::int32_t i, std::int32_t j, bool removing) {
        if (!showProgress || (shown && shownI == i && shownJ == j)) return;
        const double now = plat::MonotonicSeconds();
        if (shown && !removing && now - shownAt < kProgressInterval) return;
        SetText(window, caption(i, j));
        shown = true;
        shownI = i;
        shownJ = j;
        shownAt = now;
    };

    if (!readFrom(lookUp(), 0)) return;
    bool kept = false;  // the client kept an entry in the last pass
    for (std::int32_t i = 0; i <= count - 2; ++i) {
        LetMessagesRun();
        if (i > 0 && !kept) deadline.Progress();  // the last pass went through
        kept = false;
        if (deadline.Over()) return;
        const WalkTarget target = lookUp();
        std::int32_t length = 0;
        Text text;
        if (!CountMailList(target.list, &length)) return;
        if (i < length && !ReadMailEntryAnswered(target.list, i, &text)) return;
        const Fields earlier = FieldsOf(text);
        bool answered = true;
        if (target.list != heldList || earlier.text != at(i).text ||
            !endsAsHeld(target, length, i, text, &answered)) {
            if (!answered || !readFrom(target, i)) return;
        }
        if (earlier.second.empty()) return;

        for (std::int32_t j = i + 1; j <= count - 1; ++j) {
            progress(i, j, false);
            int tries = 0;
            while (SameFields(at(j), earlier)) {
                if (deadline.Over()) return;
                progress(i, j, true);
                const Text judged = at(j).text;
                const std::int32_t lengthBefore = heldLength;
                const Removal r = RemoveEntry(target, j, judged, heldLength);
                if (!r.answered) return;
                if (r.tookEffect && r.countAfter == heldLength - 1) {
                    // As expected: the entries after j moved up by one.
                    held.erase(held.begin() + j);
                    held.emplace_back();
                    heldLength = r.countAfter;
                    if (heldLength > count - 1 &&
                        !ReadMailEntryAnswered(target.list, count - 1, &at(count - 1).text))
                        return;
                    at(count - 1) = FieldsOf(at(count - 1).text);
                    if (j == lengthBefore - 1) heldLast = heldLength > 0 ? at(j - 1).text : Text();
                }
                answered = true;
                if (r.entryAfter != at(j).text ||
                    !endsAsHeld(target, r.countAfter, j < r.countAfter ? j : -1, r.entryAfter,
                                &answered)) {
                    // The list changed under the walk.
                    if (!answered || !readFrom(target, i + 1)) return;
                }
                if (r.tookEffect) {
                    deadline.Progress();
                    tries = 0;
                } else if (++tries >= kTriesPerEntry) {
                    kept = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

void DeleteMailMatching(const Text& text) { MatchingWalk(text, true); }

void DeleteMailNotMatching(const Text& text) { MatchingWalk(text, false); }

void DeleteDuplicateMail(Hwnd window, bool showProgress) {
    const Text caption = GetCaption(window);
    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return;
    const std::int32_t count = MailListCount(FindMailboxList(mailbox, 1));
    if (count == 0) return;
    DuplicateWalk(FirstTabTarget, count, window, showProgress, MailboxCaption);
    SetText(window, caption);
}

void DeleteDuplicateSavedMail(Hwnd window, bool showProgress) {
    const std::int32_t count = MailListCount(FindSavedList(FindSavedMailWindow()));
    if (count < 2) return;
    const Text caption = GetCaption(window);
    DuplicateWalk(SavedTarget, count, window, showProgress, SavedCaption);
    SetText(window, caption);
}

}  // namespace aol
