// The simulated client's host as a real Windows program (aolsim.exe): real
// windows of the client's class names, with the standard controls behind
// them (a real MDI client and children, list box, edit, combo box, check
// box), real menus and the real message box. Windows builds only.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "simclient/host.h"

namespace aol::simclient {

class Win32Host : public Host {
public:
    explicit Win32Host(HINSTANCE instance);
    ~Win32Host() override;

    // Registers the client's window classes; false when that failed.
    static bool RegisterClasses(HINSTANCE instance);

    HWND MdiClient() const { return mdiClient_; }
    HWND FrameWindow() const { return frame_; }

    void SetHandler(Handler handler) override;
    Hwnd Create(Kind kind, const std::string& className, const Ansi& caption,
                Hwnd parent) override;
    Hwnd ComboEdit(Hwnd combo) override;
    void Destroy(Hwnd window) override;
    bool Exists(Hwnd window) override;
    void BringToFront(Hwnd window) override;
    Ansi GetText(Hwnd window) override;
    void SetText(Hwnd window, const Ansi& text) override;
    void AppendText(Hwnd window, const Ansi& text) override;
    int ListAdd(Hwnd list, const Ansi& text, std::uint32_t data) override;
    void ListRemove(Hwnd list, int index) override;
    int ListInsert(Hwnd list, int index, const Ansi& text, std::uint32_t data) override;
    int ListCount(Hwnd list) override;
    std::uint32_t ListData(Hwnd list, int index) override;
    int ListSelection(Hwnd list) override;
    bool Checked(Hwnd checkBox) override;
    void SetChecked(Hwnd checkBox, bool checked) override;
    std::uint32_t Alloc(std::size_t size) override;
    void Write(std::uint32_t address, const void* bytes, std::size_t size) override;
    void Free(std::uint32_t address, std::size_t size) override;
    void ShowMessageBox(const Ansi& text) override;
    void AskQuestion(const Ansi& text, std::function<void(bool yes)> answered) override;
    MenuHandle CreateMenu() override;
    void AppendItem(MenuHandle menu, std::int32_t id, const Ansi& text) override;
    void AppendSubmenu(MenuHandle menu, MenuHandle submenu, const Ansi& text) override;
    void AppendSeparator(MenuHandle menu) override;
    void SetMenu(Hwnd frame, MenuHandle menu) override;
    MenuHandle CreatePopupMenu() override;
    void ShowPopupMenu(MenuHandle menu, Hwnd at,
                       std::function<void(std::int32_t)> chosen) override;
    double Now() override;
    void Later(double delay, std::function<void()> action) override;
    void Hang(double seconds, std::function<void()> started) override;
    void SetAnswerDelay(double seconds) override;

    // Called by the window procedures of the client's classes.
    LRESULT Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                  WNDPROC original, int fallback);

private:
    void Layout(HWND parent);
    void RunTimer(UINT_PTR id);

    HINSTANCE instance_;
    HWND frame_ = nullptr;
    HWND mdiClient_ = nullptr;
    Handler handler_;
    DWORD answerDelayMs_ = 0;  // every message another thread sends waits this
    int routing_ = 0;          // messages being handled, nested
    std::map<HWND, Kind> kinds_;
    std::map<HWND, WNDPROC> subclassed_;
    std::map<std::uint32_t, std::unique_ptr<unsigned char[]>> blocks_;
    std::map<UINT_PTR, std::function<void()>> timers_;
    UINT_PTR nextTimer_ = 1000;
    LARGE_INTEGER frequency_{};
    LARGE_INTEGER start_{};
};

}  // namespace aol::simclient
