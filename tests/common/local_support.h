// For the tests of the local file routines on both platforms: a scratch
// folder fresh for every test, program controls (a text box, list boxes and
// combo boxes), and plain access to files and their attributes that does
// not go through the library. Natively all of it is on a fresh simulated
// desktop; on Windows (under Wine) it is a folder under the temporary
// folder and real hidden controls of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/types.h"

#ifdef _WIN32
#include "platform/win32/win32.h"
#else
#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "platform/sim/file_system.h"
#endif

namespace aol::local_test {

// Each helper has two bodies, one on Win32 calls and one on the simulated desktop, so a test reads
// the same on both. SetUp must come first: it makes the folder behind Path() and the window or
// desktop that controls are created on. NewControl notes the kind of each window in kinds_, and
// AddItems, like Items on Windows, looks there to choose between list box and combo box messages.
// Control text and list items cross as ANSI bytes, converted on the way in and out. TearDown then
// removes the folder and windows, or checks that no simulated file is still open.
enum class Control { TextBox, ListBox, ComboBox };

class LocalTest : public ::testing::Test {
protected:
    // A failed ASSERT in here makes the test framework skip the test body, so the helpers can rely
    // on the folder and the window being there.
    void SetUp() override {
#ifdef _WIN32
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        // Counts the tests of this process. Together with the process id it gives each one its own
        // folder, such as aol_local_1234_1 and then aol_local_1234_2.
        static int made = 0;
        folder_ = FromAnsi(std::string(temp) + "aol_local_" +
                           std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++made));
        // Process ids come round again, and CreateDirectoryA fails if the folder already exists.
        RemoveTree(Wide(folder_));  // left by a run that was cut short
        ASSERT_TRUE(CreateDirectoryA(ToAnsi(folder_).c_str(), nullptr));
        // The parent of all controls made later. It is never shown, which keeps them off the
        // screen too.
        holder_ = CreateWindowExA(0, "STATIC", "local test", WS_OVERLAPPED, 0, 0, 300, 300,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(holder_, nullptr);
#else
        desk_ = &sim::Desktop::Reset();
        folder_ = u"C:\\scratch";
        ASSERT_TRUE(desk_->Files().MakeFolder(ToAnsi(folder_)));
#endif
    }

    void TearDown() override {
#ifdef _WIN32
        // Destroying the parent destroys its child windows as well, so controls need no cleanup of
        // their own.
        DestroyWindow(holder_);
        RemoveTree(Wide(folder_));
#else
        EXPECT_EQ(desk_->Files().OpenCount(), 0) << "a routine left a file open";
#endif
    }

    Text Folder() const { return folder_; }
    // Only joins the names; nothing is created or checked.
    Text Path(const Text& name) const { return folder_ + u"\\" + name; }

    // ---- Program controls

    Hwnd NewControl(Control kind) {
        Hwnd made = 0;
#ifdef _WIN32
        const char* cls = kind == Control::TextBox   ? "EDIT"
                          : kind == Control::ListBox ? "LISTBOX"
                                                     : "COMBOBOX";
        // No sort style is set, so list and combo boxes keep their items in the order they were
        // added.
        DWORD style = WS_CHILD | WS_VSCROLL;
        if (kind == Control::TextBox) style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
        if (kind == Control::ComboBox) style |= CBS_DROPDOWN;
        HWND h = CreateWindowExA(0, cls, "", style, 0, 0, 200, 200, holder_, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        // Zero stands for the largest limit the control supports, not for an empty box.
        if (kind == Control::TextBox) SendMessageA(h, EM_SETLIMITTEXT, 0, 0);
        made = plat::win32::FromHwnd(h);
#else
        const sim::Behaviour behaviour = kind == Control::TextBox   ? sim::Behaviour::Edit
                                         : kind == Control::ListBox ? sim::Behaviour::ListBox
                                                                    : sim::Behaviour::ComboBox;
        const char* cls = kind == Control::TextBox   ? "Edit"
                          : kind == Control::ListBox ? "ListBox"
                                                     : "ComboBox";
        made = desk_->CreateWindow(desk_->ProgramPid(), cls, "", 0, behaviour);
#endif
        // Needed by AddItems and Items, which can't tell the kind from the handle.
        kinds_[made] = kind;
        return made;
    }

    Hwnd NewList(Control kind, const std::vector<Text>& items) {
        Hwnd list = NewControl(kind);
        AddItems(list, items);
        return list;
    }

    void AddItems(Hwnd list, const std::vector<Text>& items) {
        // The handle must come from NewControl. An unknown one would be entered in the map as the
        // first kind, TextBox, and be sent list box messages.
        const bool combo = kinds_[list] == Control::ComboBox;
        for (const Text& item : items) {
            // Held in a variable because the message carries only a pointer to these bytes.
            const Ansi bytes = ToAnsi(item);
#ifdef _WIN32
            SendMessageA(plat::win32::ToHwnd(list), combo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(bytes.c_str()));
#else
            std::intptr_t answer = 0;
            plat::SendToWindow(list, combo ? msg::CB_ADDSTRING : msg::LB_ADDSTRING, 0,
                               reinterpret_cast<std::intptr_t>(bytes.c_str()), &answer, 5.0);
#endif
        }
    }

    std::vector<Text> Items(Hwnd list) {
        std::vector<Text> items;
#ifdef _WIN32
        const bool combo = kinds_[list] == Control::ComboBox;
        HWND h = plat::win32::ToHwnd(list);
        // On an error the count is negative, and the loop then doesn't run.
        const LRESULT count = SendMessageA(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            const LRESULT length = SendMessageA(h, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
                                                static_cast<WPARAM>(i), 0);
            // One byte more than the length, for the closing zero. A negative length is an error
            // and is taken as 0.
            std::string buffer(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
            const LRESULT got = SendMessageA(h, combo ? CB_GETLBTEXT : LB_GETTEXT,
                                             static_cast<WPARAM>(i),
                                             reinterpret_cast<LPARAM>(&buffer[0]));
            // The length asked for beforehand may be larger than the text, so the count actually
            // copied decides; this also cuts off the closing zero.
            buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
            items.push_back(FromAnsi(buffer));
        }
#else
        for (const sim::ListItem& item : desk_->Items(list)) items.push_back(FromAnsi(item.text));
#endif
        return items;
    }

    void SetText(Hwnd box, const Text& text) {
#ifdef _WIN32
        SetWindowTextA(plat::win32::ToHwnd(box), ToAnsi(text).c_str());
#else
        desk_->SetWindowText(box, ToAnsi(text));
#endif
    }

    Text TextOf(Hwnd box) {
#ifdef _WIN32
        HWND h = plat::win32::ToHwnd(box);
        // May report more than the text holds, so the buffer is cut to what was really copied: for
        // "Joe" at least 4 bytes are set aside and 3 are kept.
        const int length = GetWindowTextLengthA(h);
        std::string buffer(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, '\0');
        const int got = GetWindowTextA(h, &buffer[0], length + 1);
        buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return FromAnsi(buffer);
#else
        return FromAnsi(desk_->WindowText(box));
#endif
    }

    // ---- Files, without the library

    // Whether the platform's file system can hold a file of this name (the
    // simulated one keeps names in the ANSI code page; Windows any).
    static bool CanName(const Text& path) {
#ifdef _WIN32
        (void)path;
        return true;
#else
        return AnsiCanHold(path);
#endif
    }
#ifdef _WIN32
    // Copies unit by unit, which loses nothing because wchar_t has 16 bits on Windows. Names
    // outside the ANSI code page therefore reach the file system intact.
    static std::wstring Wide(const Text& path) { return std::wstring(path.begin(), path.end()); }
#endif

    // On Windows an existing file is replaced. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    void PutBytes(const Text& path, const Ansi& bytes) {
#ifdef _WIN32
        HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << ToUtf8(path);
        DWORD written = 0;
        // For empty content nothing is written and the count stays 0, which still equals the size
        // checked below.
        if (!bytes.empty())
            WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        // Closed before the count is checked, so a failure there leaves no open handle to hinder
        // the removal of the folder.
        CloseHandle(file);
        ASSERT_EQ(written, bytes.size());
#else
        ASSERT_TRUE(desk_->Files().Create(ToAnsi(path), bytes)) << ToUtf8(path);
#endif
    }

    // No value means the file could not be opened; an empty file gives an empty string.
    std::optional<Ansi> Bytes(const Text& path) {
#ifdef _WIN32
        HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                  nullptr);
        if (file == INVALID_HANDLE_VALUE) return std::nullopt;
        Ansi all;
        char chunk[65536];
        // A successful read of 0 bytes marks the end. Appending by count keeps zero bytes inside
        // the file.
        DWORD read = 0;
        while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) all.append(chunk, read);
        CloseHandle(file);
        return all;
#else
        return desk_->Files().Contents(ToAnsi(path));
#endif
    }

    void MakeFolder(const Text& path) {
#ifdef _WIN32
        // Makes the last folder of the path only, so its parent must exist already.
        ASSERT_TRUE(CreateDirectoryW(Wide(path).c_str(), nullptr));
#else
        ASSERT_TRUE(desk_->Files().MakeFolder(ToAnsi(path)));
#endif
    }

    // The bits as the file system has them (-1: no such file), read-only 1,
    // hidden 2, system 4, folder 16, archive 32.
    std::int32_t RawAttributes(const Text& path) {
#ifdef _WIN32
        const DWORD bits = GetFileAttributesW(Wide(path).c_str());
        if (bits == INVALID_FILE_ATTRIBUTES) return -1;
        // The mask is 1 + 2 + 4 + 16 + 32. It drops the "normal" bit, 128, so a plain file shows
        // 0.
        return static_cast<std::int32_t>(bits & 0x37);
#else
        return desk_->Files().Attributes(ToAnsi(path));
#endif
    }

    void SetRawAttributes(const Text& path, std::uint32_t bits) {
#ifdef _WIN32
        // Windows expresses "no attributes" by the normal bit, which RawAttributes masks out
        // again, so 0 reads back as 0.
        ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), bits ? bits : FILE_ATTRIBUTE_NORMAL));
#else
        ASSERT_TRUE(desk_->Files().SetAttributes(ToAnsi(path), bits));
#endif
    }

    // The bits a file given exactly these shows. Wine keeps the archive bit
    // on every file whatever is set.
    static std::int32_t AsShown(std::int32_t bits) { return UnderWine() ? (bits | 32) : bits; }

    static bool UnderWine() {
#ifdef _WIN32
        // This library is loaded in every Windows process, so its handle can be looked up without
        // loading or releasing it. Wine's own copy exports the extra function.
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
        return false;
#endif
    }

private:
#ifdef _WIN32
    // Empties the folder from the inside out and ignores errors, so a folder that doesn't exist is
    // fine.
    static void RemoveTree(const std::wstring& folder) {
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                // Following ".." would climb out and delete the parent's content. The jump goes to
                // the loop's condition, which fetches the next entry.
                if (name == L"." || name == L"..") continue;
                const std::wstring path = folder + L"\\" + name;
                // A read-only file can't be deleted, and tests can set that bit through
                // SetRawAttributes.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    RemoveTree(path);
                } else {
                    DeleteFileW(path.c_str());
                }
            } while (FindNextFileW(search, &found));
            // The search has to be closed first, since its open handle would keep the folder from
            // going away.
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }
    HWND holder_ = nullptr;
#else
    sim::Desktop* desk_ = nullptr;
#endif
    Text folder_;
    // Starts empty for each test, because the framework builds a new fixture object every time.
    std::map<Hwnd, Control> kinds_;
};

}  // namespace aol::local_test
