#include "local/list_files.h"

#include <vector>

#include "client/settings.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// The messages of a list box or a combo box, and the seam's read of one
// entry.
struct Control {
    std::uint32_t count;
    std::uint32_t add;
    bool (*read)(Hwnd, int, Text*, double);
};
const Control kListBox{msg::LB_GETCOUNT, msg::LB_ADDSTRING, plat::ListGetText};
const Control kComboBox{msg::CB_GETCOUNT, msg::CB_ADDSTRING, plat::ComboGetText};

bool Ask(Hwnd window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
         std::intptr_t* answer) {
    return plat::SendToWindow(window, message, wParam, lParam, answer, ClientWaitLimit());
}

// The item count, 32-bit; 0 for a control that does not answer.
std::int32_t ItemCount(Hwnd control, const Control& kind) {
    std::intptr_t count = 0;
    if (!Ask(control, kind.count, 0, 0, &count) || count < 0) return 0;
    return static_cast<std::int32_t>(count);
}

// The item at a position; false when the control has no such item or it
// could not be read whole.
bool ItemAt(Hwnd control, const Control& kind, std::int32_t index, Text* item) {
    return kind.read(control, index, item, ClientWaitLimit());
}

void AddItem(Hwnd control, const Control& kind, const Text& item) {
    const Ansi bytes = ToAnsi(item);
    std::intptr_t answer = 0;  // a refused item is left out
    Ask(control, kind.add, 0, reinterpret_cast<std::intptr_t>(bytes.c_str()), &answer);
}

// A file written from its start, through a buffer. A file that cannot be
// created takes nothing; a write that fails is left out.
class FileWriter {
public:
    explicit FileWriter(const Text& path) : file_(plat::OpenFileForWriting(path)) {}
    ~FileWriter() {
        Flush();
        if (file_ != 0) plat::CloseOpenedFile(file_);
    }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Line(const Text& text) {
        if (file_ == 0) return;
        buffer_ += ToAnsi(text);
        buffer_ += "\r\n";
        if (buffer_.size() >= kChunk) Flush();
    }

private:
    void Flush() {
        if (file_ != 0 && !buffer_.empty())
            plat::WriteFileBytes(file_, buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    plat::FileHandle file_;
    Ansi buffer_;
};

// A file read from its start, byte by byte through a buffer; a file that
// cannot be opened is at its end at once.
class FileReader {
public:
    explicit FileReader(const Text& path)
        : file_(plat::OpenFileForReading(path)), buffer_(kChunk) {}
    ~FileReader() {
        if (file_ != 0) plat::CloseOpenedFile(file_);
    }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The next byte (0..255) without taking it, or -1 at the end.
    int Peek() {
        if (at_ == size_) Fill();
        return at_ < size_ ? static_cast<unsigned char>(buffer_[at_]) : -1;
    }
    void Take() {
        if (at_ < size_) ++at_;
    }
    bool AtEnd() { return Peek() < 0; }

    // Everything from here to the end.
    Ansi Rest() {
        Ansi all;
        while (!AtEnd()) {
            all.append(buffer_.data() + at_, size_ - at_);
            at_ = size_;
        }
        return all;
    }

    // One field (see list_files.h). Takes at least one byte unless at the
    // end already.
    Ansi Field() {
        Ansi field;
        while (Peek() == ' ') Take();
        if (Peek() == '"') {
            Take();
            for (;;) {
                const int c = Peek();
                if (c < 0) return field;  // never closed: the rest of the file
                Take();
                if (c == '"') break;
                field.push_back(static_cast<char>(c));
            }
            // After the closing mark, up to the field's end, nothing counts.
            while (!AtDelimiter()) Take();
            TakeDelimiter();
            return field;
        }
        while (!AtDelimiter()) {
            field.push_back(static_cast<char>(Peek()));
            Take();
        }
        TakeDelimiter();
        return field;
    }

private:
    bool AtDelimiter() {
        const int c = Peek();
        return c < 0 || c == ',' || c == '\r' || c == '\n';
    }
    // A comma, or a line end: CR LF, a lone CR or a lone LF.
    void TakeDelimiter() {
        const int c = Peek();
        if (c < 0) return;
        Take();
        if (c == '\r' && Peek() == '\n') Take();
    }
    void Fill() {
        at_ = size_ = 0;
        if (file_ == 0 || ended_) return;
        size_ = plat::ReadFileBytes(file_, buffer_.data(), buffer_.size());
        if (size_ == 0) ended_ = true;
    }

    plat::FileHandle file_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t size_ = 0;
    bool ended_ = false;
};

// An item as a field that the loaders give back as it is: an ordinary item
// as it is; one the plain form would split or cut (a comma, a line end, a
// space or a double quotation mark at its start) inside double quotation
// marks. A quoted field cannot hold the mark itself: such an item leaves its
// marks out, and so still comes back as one item in its place.
Text AsField(const Text& item) {
    const bool plain = item.find_first_of(u",\r\n") == Text::npos &&
                       (item.empty() || (item[0] != u' ' && item[0] != u'"'));
    if (plain) return item;
    Text field = u"\"";
    for (char16_t c : item)
        if (c != u'"') field.push_back(c);
    field.push_back(u'"');
    return field;
}

// The program's pending messages run while a file loads: at its first
// field, and then at the first field after `every` seconds of loading since
// the last run ended, so the window keeps answering at a small part of the
// cost of a run per field. Every 0: once per field.
class MessageRuns {
public:
    explicit MessageRuns(double every) : every_(every) {}
    void AtField() {
        if (every_ > 0 && ran_ && plat::MonotonicSeconds() - last_ < every_) return;
        plat::DoEvents();
        ran_ = true;
        if (every_ > 0) last_ = plat::MonotonicSeconds();
    }

private:
    double every_;
    bool ran_ = false;
    double last_ = 0;
};

void SaveItems(const Text& path, Hwnd control, const Control& kind) {
    FileWriter file(path);
    const std::int32_t count = ItemCount(control, kind);
    for (std::int32_t i = 0; i < count; ++i) {
        Text item;
        if (ItemAt(control, kind, i, &item)) file.Line(AsField(item));
    }
}

void LoadItems(const Text& path, Hwnd control, const Control& kind, double every) {
    FileReader file(path);
    MessageRuns runs(every);
    while (!file.AtEnd()) {
        const Text item = FromAnsi(file.Field());
        runs.AtField();
        AddItem(control, kind, item);
    }
}

void LoadPairs(const Text& path, Hwnd firstList, Hwnd secondList, double every) {
    FileReader file(path);
    MessageRuns runs(every);
    while (!file.AtEnd()) {
        const Text field = FromAnsi(file.Field());
        const std::size_t star = field.find(u'*');
        const Text first = star == Text::npos ? field : field.substr(0, star);
        const Text second = star == Text::npos ? Text() : field.substr(star + 1);
        runs.AtField();
        AddItem(firstList, kListBox, first);
        AddItem(secondList, kListBox, second);
    }
}

}  // namespace

void SaveTextBox(Hwnd textBox, const Text& path) {
    Text text;  // a text that cannot be read is the empty text
    plat::ReadWholeText(textBox, &text, ClientWaitLimit());
    FileWriter file(path);
    file.Line(text);
}

void LoadTextBox(Hwnd textBox, const Text& path) {
    Ansi bytes;
    {
        FileReader file(path);
        bytes = file.Rest();
    }
    plat::SendSetText(textBox, FromAnsi(bytes), ClientWaitLimit());
}

void SaveListBox(const Text& path, Hwnd listBox) { SaveItems(path, listBox, kListBox); }
void LoadListBox(const Text& path, Hwnd listBox) {
    LoadItems(path, listBox, kListBox, loading::kMessagesEvery);
}
void SaveComboBox(const Text& path, Hwnd comboBox) { SaveItems(path, comboBox, kComboBox); }
void LoadComboBox(const Text& path, Hwnd comboBox) {
    LoadItems(path, comboBox, kComboBox, loading::kMessagesEvery);
}

void SaveListPairs(const Text& path, Hwnd firstList, Hwnd secondList) {
    FileWriter file(path);
    const std::int32_t count = ItemCount(firstList, kListBox);
    for (std::int32_t i = 0; i < count; ++i) {
        Text first, second;
        if (!ItemAt(firstList, kListBox, i, &first)) continue;
        ItemAt(secondList, kListBox, i, &second);  // none: the empty text
        file.Line(AsField(first + u"*" + second));
    }
}

void LoadListPairs(const Text& path, Hwnd firstList, Hwnd secondList) {
    LoadPairs(path, firstList, secondList, loading::kMessagesEvery);
}

namespace loading {
void LoadListBoxSpaced(const Text& path, Hwnd listBox, double every) {
    LoadItems(path, listBox, kListBox, every);
}
void LoadListPairsSpaced(const Text& path, Hwnd firstList, Hwnd secondList, double every) {
    LoadPairs(path, firstList, secondList, every);
}
}  // namespace loading

Text JoinListItems(Hwnd listBox) {
    Text item;
    ItemAt(listBox, kListBox, 0, &item);
    if (item.empty()) return Text();
    Text joined;
    const std::int32_t count = ItemCount(listBox, kListBox);
    for (std::int32_t i = 0; i < count; ++i) {
        ItemAt(listBox, kListBox, i, &item);
        joined += u"(" + item + u"), ";
    }
    if (joined.size() >= 2) joined.erase(joined.size() - 2);
    return joined;
}

}  // namespace aol
