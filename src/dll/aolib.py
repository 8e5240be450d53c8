"""aolib: every routine of aolib.dll for Python, on ctypes.

The functions and their docstrings are written from the one description of
the routines that aolib.dll and aoldrv.exe are built from, as routines.md is,
so that all of them name the same routines, arguments and results; a change
made here changes nothing in aolib.dll.

Texts go in as str (or bytes, taken as they are) and text results come back as
str, both Windows-1252 for the client; flags come back as bool, seconds as
float, numbers as int; windows and the program's own controls are handles
(int, 0 for none). ToolbarMenuPick takes its keys as further arguments. A text
result of any length comes back whole from one run of the routine.

What raises, and what comes back empty:
- TypeError, before the routine runs, for an argument of another type than
  its own: a text is str, bytes or None (the empty text); a number an int; a
  flag a bool; seconds an int or a float; a window or control an int handle
  or None (none). A bool is no number, seconds or handle (though Python makes
  bool a kind of int), and no text is a number: GetLine(text, "3") and
  GetLine(text, 2.9) raise, as does ChatSend(3.5).
- ValueError for a number beyond 32 bits, a handle below 0 or too large for
  a pointer, and a text routine's invalid argument (GetLine below line 1,
  GetCharacter at a negative position); a number routine gives -1 for an
  invalid argument, as the DLL does.
- OSError, on import, when the DLL cannot be loaded.
- Nothing else: a missing client, window, list, entry or file, a wait that
  passed the wait limit, or a refused value gives the routine's empty result,
  as it does from the DLL: 0, False, the empty text or no action (the caller
  cannot tell a missing thing from an empty one).

The DLL is the one built for this Python's bitness (a process loads only a
DLL of its own): aolib.dll beside this module for a 32-bit Python,
x64/aolib.dll beside it for a 64-bit one; AOLIB_LIBRARY, when set, names the
file instead. Both drive the same (32-bit) client.
"""
import codecs as _codecs
import ctypes as _ct
import os as _os
import sys as _sys

ENCODING = "cp1252"
TEXT_BUFFER = 65536


def _library_path():
    named = _os.environ.get("AOLIB_LIBRARY")
    if named:
        return named
    here = _os.path.dirname(_os.path.abspath(__file__))
    if _ct.sizeof(_ct.c_void_p) == 8:
        return _os.path.join(here, "x64", "aolib.dll")
    return _os.path.join(here, "aolib.dll")


def _load():
    path = _library_path()
    if _sys.platform == "win32":
        return _ct.WinDLL(path)
    return _ct.CDLL(path)


_dll = _load()


# The five bytes Windows-1252 leaves undefined stand for the characters of
# the same number, as the Windows code page conversion has them; a
# character the code page lacks goes to the client as "?".
def _undefined(error):
    if isinstance(error, UnicodeDecodeError):
        return error.object[error.start:error.end].decode("latin-1"), error.end
    text = error.object[error.start:error.end]
    return bytes(ord(c) if ord(c) < 256 else 63 for c in text), error.end


_codecs.register_error("aolib-cp1252", _undefined)


def _wrong_type(where, expected, value):
    return TypeError("%s must be %s, not %s" % (where, expected, type(value).__name__))


def _text_in(value, where):
    if value is None or isinstance(value, bytes):
        return value
    if not isinstance(value, str):
        raise _wrong_type(where, "str, bytes or None", value)
    try:
        return value.encode(ENCODING)
    except UnicodeEncodeError:
        return value.encode(ENCODING, "aolib-cp1252")


def _number_in(value, where):
    if isinstance(value, bool) or not isinstance(value, int):
        raise _wrong_type(where, "int", value)
    if not -2 ** 31 <= value < 2 ** 31:
        raise ValueError("%s is beyond a 32-bit number: %d" % (where, value))
    return value


def _flag_in(value, where):
    if not isinstance(value, bool):
        raise _wrong_type(where, "bool", value)
    return 1 if value else 0


def _seconds_in(value, where):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise _wrong_type(where, "int or float", value)
    return float(value)


_HANDLE_END = 1 << (8 * _ct.sizeof(_ct.c_void_p))


def _handle_in(value, where):
    if value is None:
        return None
    if isinstance(value, bool) or not isinstance(value, int):
        raise _wrong_type(where, "int (a handle) or None", value)
    if not 0 <= value < _HANDLE_END:
        raise ValueError("%s is no handle: %d" % (where, value))
    return value or None


def _keys_in(keys, where):
    keys = [_number_in(k, where) for k in keys]
    return ((_ct.c_int * len(keys))(*keys) if keys else None), len(keys)


def _text_out(name, function, *args):
    buffer = _ct.create_string_buffer(TEXT_BUFFER)
    length = function(*(args + (buffer, TEXT_BUFFER)))
    if length < 0:
        raise ValueError(name + ": invalid argument")
    if length >= TEXT_BUFFER:
        # Longer than the buffer: the DLL keeps the whole text for this
        # thread, so the routine does not run (nor act on the client) again.
        buffer = _ct.create_string_buffer(length + 1)
        length = min(_dll_last_text(buffer, length + 1), length)
    return buffer.raw[:length].decode(ENCODING, "aolib-cp1252")


def _declare(name, argtypes, restype):
    try:
        function = getattr(_dll, name)
    except AttributeError:
        # Off Windows (the library's tests on the simulated desktop) the
        # exports keep aolib.h's names: aolCloseWindow.
        function = getattr(_dll, "aol" + name)
    function.argtypes = argtypes
    function.restype = restype
    return function


_dll_last_text = _declare("GetLastTextResult", [_ct.c_char_p, _ct.c_int], _ct.c_int)


# ---- AOL client access

_dll_FindFrame = _declare("FindFrame", [], _ct.c_void_p)


def FindFrame():
    """Finds the client's frame window (0 when the client is not running).

    FindFrame() -> int
    """
    return _dll_FindFrame() or 0


_dll_FindClientArea = _declare("FindClientArea", [], _ct.c_void_p)


def FindClientArea():
    """Finds the frame's client area, the MDIClient holding the client's windows.

    FindClientArea() -> int
    """
    return _dll_FindClientArea() or 0


_dll_FindChild = _declare("FindChild", [_ct.c_void_p, _ct.c_char_p], _ct.c_void_p)


def FindChild(parent, className):
    """Finds the first direct child of parent with the window class className.

    FindChild(parent: int, className: str) -> int
    """
    return _dll_FindChild(_handle_in(parent, "FindChild() argument 'parent'"), _text_in(className, "FindChild() argument 'className'")) or 0


_dll_FindChildAfter = _declare("FindChildAfter", [_ct.c_void_p, _ct.c_void_p, _ct.c_char_p], _ct.c_void_p)


def FindChildAfter(parent, after, className):
    """Finds the next direct child of parent of the class className after the child after.

    FindChildAfter(parent: int, after: int, className: str) -> int
    """
    return _dll_FindChildAfter(_handle_in(parent, "FindChildAfter() argument 'parent'"), _handle_in(after, "FindChildAfter() argument 'after'"), _text_in(className, "FindChildAfter() argument 'className'")) or 0


_dll_FindNthChild = _declare("FindNthChild", [_ct.c_void_p, _ct.c_char_p, _ct.c_int], _ct.c_void_p)


def FindNthChild(parent, className, n):
    """Finds the n-th (from 1) direct child of parent of the class className.

    FindNthChild(parent: int, className: str, n: int) -> int
    """
    return _dll_FindNthChild(_handle_in(parent, "FindNthChild() argument 'parent'"), _text_in(className, "FindNthChild() argument 'className'"), _number_in(n, "FindNthChild() argument 'n'")) or 0


_dll_Pause = _declare("Pause", [_ct.c_int], None)


def Pause(seconds):
    """Waits whole seconds while the program's window messages run.

    Pause(seconds: int) -> None
    """
    _dll_Pause(_number_in(seconds, "Pause() argument 'seconds'"))


_dll_GetCaption = _declare("GetCaption", [_ct.c_void_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetCaption(window):
    """Reads the caption of a window.

    GetCaption(window: int) -> str
    """
    return _text_out("GetCaption", _dll_GetCaption, _handle_in(window, "GetCaption() argument 'window'"))


_dll_GetText = _declare("GetText", [_ct.c_void_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetText(control):
    """Reads the whole text of a control, or the empty text when it cannot.

    GetText(control: int) -> str
    """
    return _text_out("GetText", _dll_GetText, _handle_in(control, "GetText() argument 'control'"))


_dll_GetListText = _declare("GetListText", [_ct.c_void_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetListText(list):
    """Reads the text of a list control.

    GetListText(list: int) -> str
    """
    return _text_out("GetListText", _dll_GetListText, _handle_in(list, "GetListText() argument 'list'"))


_dll_SetText = _declare("SetText", [_ct.c_void_p, _ct.c_char_p], None)


def SetText(control, text):
    """Puts the text into a control.

    SetText(control: int, text: str) -> None
    """
    _dll_SetText(_handle_in(control, "SetText() argument 'control'"), _text_in(text, "SetText() argument 'text'"))


_dll_StayOnTop = _declare("StayOnTop", [_ct.c_void_p], None)


def StayOnTop(window):
    """Keeps a window above all others.

    StayOnTop(window: int) -> None
    """
    _dll_StayOnTop(_handle_in(window, "StayOnTop() argument 'window'"))


_dll_NotOnTop = _declare("NotOnTop", [_ct.c_void_p], None)


def NotOnTop(window):
    """Lets a window kept on top go behind others again.

    NotOnTop(window: int) -> None
    """
    _dll_NotOnTop(_handle_in(window, "NotOnTop() argument 'window'"))


_dll_ClickIcon = _declare("ClickIcon", [_ct.c_void_p], None)


def ClickIcon(icon):
    """Clicks a control of the client with the left mouse button.

    ClickIcon(icon: int) -> None
    """
    _dll_ClickIcon(_handle_in(icon, "ClickIcon() argument 'icon'"))


_dll_PressSpace = _declare("PressSpace", [_ct.c_void_p], None)


def PressSpace(control):
    """Presses the space key on a control, as on a message box's button.

    PressSpace(control: int) -> None
    """
    _dll_PressSpace(_handle_in(control, "PressSpace() argument 'control'"))


_dll_CloseWindow = _declare("CloseWindow", [_ct.c_void_p], None)


def CloseWindow(window):
    """Asks a window to close and returns at once.

    CloseWindow(window: int) -> None
    """
    _dll_CloseWindow(_handle_in(window, "CloseWindow() argument 'window'"))


_dll_UnhideWindow = _declare("UnhideWindow", [_ct.c_void_p], None)


def UnhideWindow(window):
    """Shows a hidden window.

    UnhideWindow(window: int) -> None
    """
    _dll_UnhideWindow(_handle_in(window, "UnhideWindow() argument 'window'"))


_dll_HideWindow = _declare("HideWindow", [_ct.c_void_p], None)


def HideWindow(window):
    """Hides a window.

    HideWindow(window: int) -> None
    """
    _dll_HideWindow(_handle_in(window, "HideWindow() argument 'window'"))


_dll_DragForm = _declare("DragForm", [_ct.c_void_p], None)


def DragForm(window):
    """Lets the member drag one of the program's windows by its body while the button is down.

    DragForm(window: int) -> None
    """
    _dll_DragForm(_handle_in(window, "DragForm() argument 'window'"))


_dll_RunMenuCommand = _declare("RunMenuCommand", [_ct.c_int, _ct.c_int], None)


def RunMenuCommand(menuPosition, itemPosition):
    """Runs the client's menu item at a position (both from 0).

    RunMenuCommand(menuPosition: int, itemPosition: int) -> None
    """
    _dll_RunMenuCommand(_number_in(menuPosition, "RunMenuCommand() argument 'menuPosition'"), _number_in(itemPosition, "RunMenuCommand() argument 'itemPosition'"))


_dll_RunMenuByText = _declare("RunMenuByText", [_ct.c_char_p], None)


def RunMenuByText(text):
    """Runs the first item of the client's menus whose text contains the text.

    RunMenuByText(text: str) -> None
    """
    _dll_RunMenuByText(_text_in(text, "RunMenuByText() argument 'text'"))


_dll_FindKeywordBox = _declare("FindKeywordBox", [], _ct.c_void_p)


def FindKeywordBox():
    """Finds the keyword box of the client's toolbar.

    FindKeywordBox() -> int
    """
    return _dll_FindKeywordBox() or 0


_dll_Keyword = _declare("Keyword", [_ct.c_char_p], None)


def Keyword(text):
    """Goes to a keyword or aol:// link through the keyword box.

    Keyword(text: str) -> None
    """
    _dll_Keyword(_text_in(text, "Keyword() argument 'text'"))


_dll_OpenRoom2 = _declare("OpenRoom2", [_ct.c_char_p], None)


def OpenRoom2(roomName):
    """Opens a chat room by name through the first room link.

    OpenRoom2(roomName: str) -> None
    """
    _dll_OpenRoom2(_text_in(roomName, "OpenRoom2() argument 'roomName'"))


_dll_OpenRoom21 = _declare("OpenRoom21", [_ct.c_char_p], None)


def OpenRoom21(roomName):
    """Opens a chat room by name through the second room link.

    OpenRoom21(roomName: str) -> None
    """
    _dll_OpenRoom21(_text_in(roomName, "OpenRoom21() argument 'roomName'"))


_dll_OpenRoom61 = _declare("OpenRoom61", [_ct.c_char_p], None)


def OpenRoom61(roomName):
    """Opens a chat room by name through the third room link.

    OpenRoom61(roomName: str) -> None
    """
    _dll_OpenRoom61(_text_in(roomName, "OpenRoom61() argument 'roomName'"))


_dll_RoomKey = _declare("RoomKey", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def RoomKey(roomName):
    """Gives a room name without spaces in lower case, to compare rooms.

    RoomKey(roomName: str) -> str
    """
    return _text_out("RoomKey", _dll_RoomKey, _text_in(roomName, "RoomKey() argument 'roomName'"))


_dll_WaitForRoom = _declare("WaitForRoom", [_ct.c_char_p], None)


def WaitForRoom(roomName):
    """Waits until the open chat room is the named room or the client's message box is dismissed.

    WaitForRoom(roomName: str) -> None

    Kept inside the library: roomName is left holding its room key (RoomKey gives it). The caller's text is not changed.
    """
    _dll_WaitForRoom(_text_in(roomName, "WaitForRoom() argument 'roomName'"))


_dll_ClientWaitLimit = _declare("ClientWaitLimit", [], _ct.c_double)


def ClientWaitLimit():
    """Gives the longest any wait for a client window or answer lasts, in seconds (30 at first).

    ClientWaitLimit() -> float
    """
    return _dll_ClientWaitLimit()


_dll_SetClientWaitLimit = _declare("SetClientWaitLimit", [_ct.c_double], _ct.c_int)


def SetClientWaitLimit(seconds):
    """Sets the longest wait in seconds, 0 or more; refuses a negative value, infinity or not a number.

    SetClientWaitLimit(seconds: float) -> bool
    """
    return _dll_SetClientWaitLimit(_seconds_in(seconds, "SetClientWaitLimit() argument 'seconds'")) != 0



# ---- Chat room

_dll_FindChatRoom = _declare("FindChatRoom", [], _ct.c_void_p)


def FindChatRoom():
    """Finds the open chat room window.

    FindChatRoom() -> int
    """
    return _dll_FindChatRoom() or 0


_dll_ChatSend = _declare("ChatSend", [_ct.c_char_p], None)


def ChatSend(text):
    """Says one line in the open chat room.

    ChatSend(text: str) -> None
    """
    _dll_ChatSend(_text_in(text, "ChatSend() argument 'text'"))


_dll_GetScreenName = _declare("GetScreenName", [_ct.c_char_p, _ct.c_int], _ct.c_int)


def GetScreenName():
    """Reads the signed-on member's screen name from the client's welcome window.

    GetScreenName() -> str
    """
    return _text_out("GetScreenName", _dll_GetScreenName)


_dll_FindConversationView = _declare("FindConversationView", [_ct.c_void_p], _ct.c_void_p)


def FindConversationView(room):
    """Finds the chat room's conversation view, where the lines said show.

    FindConversationView(room: int) -> int
    """
    return _dll_FindConversationView(_handle_in(room, "FindConversationView() argument 'room'")) or 0


_dll_FindEntryBox = _declare("FindEntryBox", [_ct.c_void_p], _ct.c_void_p)


def FindEntryBox(room):
    """Finds the chat room's entry box, where a line is typed.

    FindEntryBox(room: int) -> int
    """
    return _dll_FindEntryBox(_handle_in(room, "FindEntryBox() argument 'room'")) or 0


_dll_FindRoomList = _declare("FindRoomList", [_ct.c_void_p], _ct.c_void_p)


def FindRoomList(room):
    """Finds the chat room's list of the members in the room.

    FindRoomList(room: int) -> int
    """
    return _dll_FindRoomList(_handle_in(room, "FindRoomList() argument 'room'")) or 0


_dll_ChatSendLines = _declare("ChatSendLines", [_ct.c_char_p], None)


def ChatSendLines(text):
    """Says a text of many lines in the chat room line by line, at a pace.

    ChatSendLines(text: str) -> None
    """
    _dll_ChatSendLines(_text_in(text, "ChatSendLines() argument 'text'"))


_dll_RoomCount = _declare("RoomCount", [], _ct.c_int)


def RoomCount():
    """Counts the members in the open chat room.

    RoomCount() -> int
    """
    return _dll_RoomCount()


_dll_AnnounceRoomCount = _declare("AnnounceRoomCount", [], _ct.c_int)


def AnnounceRoomCount():
    """Says the number of members in the room and gives it.

    AnnounceRoomCount() -> int
    """
    return _dll_AnnounceRoomCount()


_dll_FindMemberWindow = _declare("FindMemberWindow", [], _ct.c_void_p)


def FindMemberWindow():
    """Finds the member window the client opens for a room list entry.

    FindMemberWindow() -> int
    """
    return _dll_FindMemberWindow() or 0


_dll_IgnoreByIndex = _declare("IgnoreByIndex", [_ct.c_int], None)


def IgnoreByIndex(index):
    """Ignores the member at a position (from 0) of the room list.

    IgnoreByIndex(index: int) -> None
    """
    _dll_IgnoreByIndex(_number_in(index, "IgnoreByIndex() argument 'index'"))


_dll_AddRoomToList = _declare("AddRoomToList", [_ct.c_void_p, _ct.c_int], None)


def AddRoomToList(listBox, includeSelf):
    """Adds the screen names of the room's members to a list box of the program.

    AddRoomToList(listBox: int, includeSelf: bool) -> None
    """
    _dll_AddRoomToList(_handle_in(listBox, "AddRoomToList() argument 'listBox'"), _flag_in(includeSelf, "AddRoomToList() argument 'includeSelf'"))


_dll_AddRoomToCombo = _declare("AddRoomToCombo", [_ct.c_void_p, _ct.c_int], None)


def AddRoomToCombo(comboBox, includeSelf):
    """Adds the screen names of the room's members to a combo box of the program.

    AddRoomToCombo(comboBox: int, includeSelf: bool) -> None
    """
    _dll_AddRoomToCombo(_handle_in(comboBox, "AddRoomToCombo() argument 'comboBox'"), _flag_in(includeSelf, "AddRoomToCombo() argument 'includeSelf'"))


_dll_IgnoreByName = _declare("IgnoreByName", [_ct.c_char_p], None)


def IgnoreByName(screenName):
    """Ignores the member of the room with the screen name, letter case aside.

    IgnoreByName(screenName: str) -> None
    """
    _dll_IgnoreByName(_text_in(screenName, "IgnoreByName() argument 'screenName'"))


_dll_ReadEntryName = _declare("ReadEntryName", [_ct.c_void_p, _ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def ReadEntryName(roomList, index):
    """Reads the screen name of a room list entry out of the client's memory.

    ReadEntryName(roomList: int, index: int) -> str
    """
    return _text_out("ReadEntryName", _dll_ReadEntryName, _handle_in(roomList, "ReadEntryName() argument 'roomList'"), _number_in(index, "ReadEntryName() argument 'index'"))



# ---- Instant messages

_dll_FindIMWindow = _declare("FindIMWindow", [], _ct.c_void_p)


def FindIMWindow():
    """Finds the open instant-message conversation window.

    FindIMWindow() -> int
    """
    return _dll_FindIMWindow() or 0


_dll_GetIMText = _declare("GetIMText", [_ct.c_char_p, _ct.c_int], _ct.c_int)


def GetIMText():
    """Reads the whole conversation of the open instant-message window.

    GetIMText() -> str
    """
    return _text_out("GetIMText", _dll_GetIMText)


_dll_GetIMSender = _declare("GetIMSender", [_ct.c_char_p, _ct.c_int], _ct.c_int)


def GetIMSender():
    """Reads the other party's screen name from the conversation window's caption.

    GetIMSender() -> str
    """
    return _text_out("GetIMSender", _dll_GetIMSender)


_dll_GetLastIM = _declare("GetLastIM", [_ct.c_char_p, _ct.c_int], _ct.c_int)


def GetLastIM():
    """Reads the last message of the open conversation.

    GetLastIM() -> str
    """
    return _text_out("GetLastIM", _dll_GetLastIM)


_dll_ReplyIM = _declare("ReplyIM", [_ct.c_char_p], None)


def ReplyIM(text):
    """Types an answer into the open conversation window and sends it.

    ReplyIM(text: str) -> None
    """
    _dll_ReplyIM(_text_in(text, "ReplyIM() argument 'text'"))


_dll_SendIM = _declare("SendIM", [_ct.c_char_p, _ct.c_char_p], None)


def SendIM(recipient, message):
    """Sends an instant message to a screen name through the Send Instant Message window.

    SendIM(recipient: str, message: str) -> None
    """
    _dll_SendIM(_text_in(recipient, "SendIM() argument 'recipient'"), _text_in(message, "SendIM() argument 'message'"))


_dll_CheckIMs = _declare("CheckIMs", [_ct.c_char_p], _ct.c_int)


def CheckIMs(screenName):
    """Asks whether a member can receive instant messages, reports it in the room and gives it.

    CheckIMs(screenName: str) -> bool
    """
    return _dll_CheckIMs(_text_in(screenName, "CheckIMs() argument 'screenName'")) != 0


_dll_IMsOn = _declare("IMsOn", [], None)


def IMsOn():
    """Switches the reception of instant messages on for everyone.

    IMsOn() -> None
    """
    _dll_IMsOn()


_dll_IMsOff = _declare("IMsOff", [], None)


def IMsOff():
    """Switches the reception of instant messages off for everyone.

    IMsOff() -> None
    """
    _dll_IMsOff()


_dll_IMsOnFor = _declare("IMsOnFor", [_ct.c_char_p], None)


def IMsOnFor(screenName):
    """Switches the reception of instant messages on for one screen name.

    IMsOnFor(screenName: str) -> None
    """
    _dll_IMsOnFor(_text_in(screenName, "IMsOnFor() argument 'screenName'"))


_dll_IMsOffFor = _declare("IMsOffFor", [_ct.c_char_p], None)


def IMsOffFor(screenName):
    """Switches the reception of instant messages off for one screen name.

    IMsOffFor(screenName: str) -> None
    """
    _dll_IMsOffFor(_text_in(screenName, "IMsOffFor() argument 'screenName'"))



# ---- Mail

_dll_FindMailbox = _declare("FindMailbox", [], _ct.c_void_p)


def FindMailbox():
    """Finds the client's mailbox window.

    FindMailbox() -> int
    """
    return _dll_FindMailbox() or 0


_dll_GetMailSecondField = _declare("GetMailSecondField", [_ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetMailSecondField(index):
    """Reads the second field (the sender) of the first tab list's entry at a position.

    GetMailSecondField(index: int) -> str
    """
    return _text_out("GetMailSecondField", _dll_GetMailSecondField, _number_in(index, "GetMailSecondField() argument 'index'"))


_dll_GetMailThirdField = _declare("GetMailThirdField", [_ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetMailThirdField(index):
    """Reads the third field (the subject) of the first tab list's entry at a position.

    GetMailThirdField(index: int) -> str
    """
    return _text_out("GetMailThirdField", _dll_GetMailThirdField, _number_in(index, "GetMailThirdField() argument 'index'"))


_dll_GetSavedMailSecondField = _declare("GetSavedMailSecondField", [_ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetSavedMailSecondField(index):
    """Reads the second field (the sender) of the saved list's entry at a position.

    GetSavedMailSecondField(index: int) -> str
    """
    return _text_out("GetSavedMailSecondField", _dll_GetSavedMailSecondField, _number_in(index, "GetSavedMailSecondField() argument 'index'"))


_dll_GetSavedMailThirdField = _declare("GetSavedMailThirdField", [_ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetSavedMailThirdField(index):
    """Reads the third field (the subject) of the saved list's entry at a position.

    GetSavedMailThirdField(index: int) -> str
    """
    return _text_out("GetSavedMailThirdField", _dll_GetSavedMailThirdField, _number_in(index, "GetSavedMailThirdField() argument 'index'"))


_dll_CountMailFirstTab = _declare("CountMailFirstTab", [], _ct.c_int)


def CountMailFirstTab():
    """Counts the mailbox's first tab list and shows the count in the program's Count Mail box.

    CountMailFirstTab() -> int
    """
    return _dll_CountMailFirstTab()


_dll_CountMailSecondTab = _declare("CountMailSecondTab", [], _ct.c_int)


def CountMailSecondTab():
    """Counts the mailbox's second tab list and shows the count in the program's Count Mail box.

    CountMailSecondTab() -> int
    """
    return _dll_CountMailSecondTab()


_dll_CountMailThirdTab = _declare("CountMailThirdTab", [], _ct.c_int)


def CountMailThirdTab():
    """Counts the mailbox's third tab list and shows the count in the program's Count Mail box.

    CountMailThirdTab() -> int
    """
    return _dll_CountMailThirdTab()


_dll_CountSavedMail = _declare("CountSavedMail", [], _ct.c_int)


def CountSavedMail():
    """Counts the saved mail list and shows the count in the program's Count Mail box.

    CountSavedMail() -> int
    """
    return _dll_CountSavedMail()


_dll_WriteMail = _declare("WriteMail", [_ct.c_char_p, _ct.c_char_p, _ct.c_char_p], None)


def WriteMail(recipients, subject, message):
    """Writes a mail in the client's Write Mail window and sends it.

    WriteMail(recipients: str, subject: str, message: str) -> None
    """
    _dll_WriteMail(_text_in(recipients, "WriteMail() argument 'recipients'"), _text_in(subject, "WriteMail() argument 'subject'"), _text_in(message, "WriteMail() argument 'message'"))


_dll_ForwardMail = _declare("ForwardMail", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], None)


def ForwardMail(recipients, message, dropPrefix):
    """Forwards the open mail to the recipients with a message.

    ForwardMail(recipients: str, message: str, dropPrefix: bool) -> None
    """
    _dll_ForwardMail(_text_in(recipients, "ForwardMail() argument 'recipients'"), _text_in(message, "ForwardMail() argument 'message'"), _flag_in(dropPrefix, "ForwardMail() argument 'dropPrefix'"))


_dll_FindComposeWindow = _declare("FindComposeWindow", [], _ct.c_void_p)


def FindComposeWindow():
    """Finds the first mail compose window.

    FindComposeWindow() -> int
    """
    return _dll_FindComposeWindow() or 0


_dll_FindOpenMail = _declare("FindOpenMail", [], _ct.c_void_p)


def FindOpenMail():
    """Finds the first open mail window.

    FindOpenMail() -> int
    """
    return _dll_FindOpenMail() or 0


_dll_CloseMailWindows = _declare("CloseMailWindows", [], None)


def CloseMailWindows():
    """Closes every open mail and compose window of the client.

    CloseMailWindows() -> None
    """
    _dll_CloseMailWindows()


_dll_OpenMailFirstTab = _declare("OpenMailFirstTab", [_ct.c_int], None)


def OpenMailFirstTab(index):
    """Opens the mail at a position of the mailbox's first tab list.

    OpenMailFirstTab(index: int) -> None
    """
    _dll_OpenMailFirstTab(_number_in(index, "OpenMailFirstTab() argument 'index'"))


_dll_OpenMailSecondTab = _declare("OpenMailSecondTab", [_ct.c_int], None)


def OpenMailSecondTab(index):
    """Opens the mail at a position of the mailbox's second tab list.

    OpenMailSecondTab(index: int) -> None
    """
    _dll_OpenMailSecondTab(_number_in(index, "OpenMailSecondTab() argument 'index'"))


_dll_OpenMailThirdTab = _declare("OpenMailThirdTab", [_ct.c_int], None)


def OpenMailThirdTab(index):
    """Opens the mail at a position of the mailbox's third tab list.

    OpenMailThirdTab(index: int) -> None
    """
    _dll_OpenMailThirdTab(_number_in(index, "OpenMailThirdTab() argument 'index'"))


_dll_OpenSavedMail = _declare("OpenSavedMail", [_ct.c_int], None)


def OpenSavedMail(index):
    """Opens the mail at a position of the saved list.

    OpenSavedMail(index: int) -> None
    """
    _dll_OpenSavedMail(_number_in(index, "OpenSavedMail() argument 'index'"))


_dll_DeleteMailFirstTab = _declare("DeleteMailFirstTab", [_ct.c_int], None)


def DeleteMailFirstTab(index):
    """Removes the mail at a position of the mailbox's first tab list.

    DeleteMailFirstTab(index: int) -> None
    """
    _dll_DeleteMailFirstTab(_number_in(index, "DeleteMailFirstTab() argument 'index'"))


_dll_DeleteSavedMail = _declare("DeleteSavedMail", [_ct.c_int], None)


def DeleteSavedMail(index):
    """Removes the mail at a position of the saved list.

    DeleteSavedMail(index: int) -> None
    """
    _dll_DeleteSavedMail(_number_in(index, "DeleteSavedMail() argument 'index'"))


_dll_ListMailFirstTab = _declare("ListMailFirstTab", [_ct.c_void_p], None)


def ListMailFirstTab(listBox):
    """Copies the first tab list, numbered, into a list box of the program and shows the Done box.

    ListMailFirstTab(listBox: int) -> None
    """
    _dll_ListMailFirstTab(_handle_in(listBox, "ListMailFirstTab() argument 'listBox'"))


_dll_ListMailSecondTab = _declare("ListMailSecondTab", [_ct.c_void_p], None)


def ListMailSecondTab(listBox):
    """Copies the second tab list, numbered, into a list box of the program.

    ListMailSecondTab(listBox: int) -> None
    """
    _dll_ListMailSecondTab(_handle_in(listBox, "ListMailSecondTab() argument 'listBox'"))


_dll_ListMailThirdTab = _declare("ListMailThirdTab", [_ct.c_void_p], None)


def ListMailThirdTab(listBox):
    """Copies the third tab list, numbered, into a list box of the program.

    ListMailThirdTab(listBox: int) -> None
    """
    _dll_ListMailThirdTab(_handle_in(listBox, "ListMailThirdTab() argument 'listBox'"))


_dll_ListSavedMail = _declare("ListSavedMail", [_ct.c_void_p], None)


def ListSavedMail(listBox):
    """Copies the saved list, numbered, into a list box of the program and shows the Done box.

    ListSavedMail(listBox: int) -> None
    """
    _dll_ListSavedMail(_handle_in(listBox, "ListSavedMail() argument 'listBox'"))


_dll_DeleteMailMatching = _declare("DeleteMailMatching", [_ct.c_char_p], None)


def DeleteMailMatching(text):
    """Removes every mail of the first tab list whose sender is the text, letter case aside.

    DeleteMailMatching(text: str) -> None
    """
    _dll_DeleteMailMatching(_text_in(text, "DeleteMailMatching() argument 'text'"))


_dll_DeleteMailNotMatching = _declare("DeleteMailNotMatching", [_ct.c_char_p], None)


def DeleteMailNotMatching(text):
    """Removes every mail of the first tab list whose sender is not the text, letter case aside.

    DeleteMailNotMatching(text: str) -> None
    """
    _dll_DeleteMailNotMatching(_text_in(text, "DeleteMailNotMatching() argument 'text'"))


_dll_DeleteDuplicateMail = _declare("DeleteDuplicateMail", [_ct.c_void_p, _ct.c_int], None)


def DeleteDuplicateMail(window, showProgress):
    """Removes duplicate mail of the first tab list, the progress shown in a program window's caption.

    DeleteDuplicateMail(window: int, showProgress: bool) -> None
    """
    _dll_DeleteDuplicateMail(_handle_in(window, "DeleteDuplicateMail() argument 'window'"), _flag_in(showProgress, "DeleteDuplicateMail() argument 'showProgress'"))


_dll_DeleteDuplicateSavedMail = _declare("DeleteDuplicateSavedMail", [_ct.c_void_p, _ct.c_int], None)


def DeleteDuplicateSavedMail(window, showProgress):
    """Removes duplicate mail of the saved list, the progress shown in a program window's caption.

    DeleteDuplicateSavedMail(window: int, showProgress: bool) -> None
    """
    _dll_DeleteDuplicateSavedMail(_handle_in(window, "DeleteDuplicateSavedMail() argument 'window'"), _flag_in(showProgress, "DeleteDuplicateSavedMail() argument 'showProgress'"))



# ---- Member lookups

_dll_ProfileCheck = _declare("ProfileCheck", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def ProfileCheck(screenName):
    """Fetches a member's profile, shows it in the program's Profile box and gives it.

    ProfileCheck(screenName: str) -> str
    """
    return _text_out("ProfileCheck", _dll_ProfileCheck, _text_in(screenName, "ProfileCheck() argument 'screenName'"))


_dll_MasterCheck = _declare("MasterCheck", [], _ct.c_int)


def MasterCheck():
    """Tells whether the signed-on member is the parental-controls master, and says it in the room.

    MasterCheck() -> bool
    """
    return _dll_MasterCheck() != 0


_dll_AliveCheck = _declare("AliveCheck", [_ct.c_char_p], _ct.c_int)


def AliveCheck(screenName):
    """Tells whether a screen name still exists through a mail the client refuses, and says it in the room.

    AliveCheck(screenName: str) -> bool

    Kept inside the library: screenName is left without its spaces once the Error window has shown. The caller's text is not changed.
    """
    return _dll_AliveCheck(_text_in(screenName, "AliveCheck() argument 'screenName'")) != 0


_dll_ErrorCount = _declare("ErrorCount", [], _ct.c_int)


def ErrorCount():
    """Counts the names in the client's Error window.

    ErrorCount() -> int
    """
    return _dll_ErrorCount()


_dll_ErrorName = _declare("ErrorName", [_ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def ErrorName(n):
    """Reads the n-th (from 1) name of the client's Error window.

    ErrorName(n: int) -> str
    """
    return _text_out("ErrorName", _dll_ErrorName, _number_in(n, "ErrorName() argument 'n'"))



# ---- Toolbar menus and preferences

_dll_ToolbarMenuPick = _declare("ToolbarMenuPick", [_ct.c_int, _ct.POINTER(_ct.c_int), _ct.c_int], _ct.c_int)


def ToolbarMenuPick(icon, *keys):
    """Opens the pop-up menu of a toolbar icon and picks an entry by its keys (virtual-key codes), then Enter.

    ToolbarMenuPick(icon: int, *keys: int) -> bool
    """
    return _dll_ToolbarMenuPick(_number_in(icon, "ToolbarMenuPick() argument 'icon'"), *_keys_in(keys, "ToolbarMenuPick() argument 'keys'")) != 0


_dll_Icon3MenuDown5 = _declare("Icon3MenuDown5", [], None)


def Icon3MenuDown5():
    """Picks the fifth entry of the third toolbar icon's menu.

    Icon3MenuDown5() -> None
    """
    _dll_Icon3MenuDown5()


_dll_Icon3MenuDown4 = _declare("Icon3MenuDown4", [], None)


def Icon3MenuDown4():
    """Picks the fourth entry of the third toolbar icon's menu.

    Icon3MenuDown4() -> None
    """
    _dll_Icon3MenuDown4()


_dll_Icon3MenuDown2 = _declare("Icon3MenuDown2", [], None)


def Icon3MenuDown2():
    """Picks the second entry of the third toolbar icon's menu.

    Icon3MenuDown2() -> None
    """
    _dll_Icon3MenuDown2()


_dll_Icon3MenuUpRight = _declare("Icon3MenuUpRight", [], None)


def Icon3MenuUpRight():
    """Picks the first entry of the submenu under the third toolbar icon menu's last entry.

    Icon3MenuUpRight() -> None
    """
    _dll_Icon3MenuUpRight()


_dll_SetMailPrefs = _declare("SetMailPrefs", [], None)


def SetMailPrefs():
    """Sets the client's mail preferences through its Preferences window.

    SetMailPrefs() -> None
    """
    _dll_SetMailPrefs()



# ---- Text effects

_dll_ReplaceText = _declare("ReplaceText", [_ct.c_char_p, _ct.c_char_p, _ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def ReplaceText(text, search, replacement):
    """Replaces every occurrence of search in text by replacement.

    ReplaceText(text: str, search: str, replacement: str) -> str
    """
    return _text_out("ReplaceText", _dll_ReplaceText, _text_in(text, "ReplaceText() argument 'text'"), _text_in(search, "ReplaceText() argument 'search'"), _text_in(replacement, "ReplaceText() argument 'replacement'"))


_dll_CountLines = _declare("CountLines", [_ct.c_char_p], _ct.c_int)


def CountLines(text):
    """Counts the lines of a text (0 for the empty text).

    CountLines(text: str) -> int
    """
    return _dll_CountLines(_text_in(text, "CountLines() argument 'text'"))


_dll_GetLine = _declare("GetLine", [_ct.c_char_p, _ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetLine(text, n):
    """Gives the n-th line (from 1) of a text.

    GetLine(text: str, n: int) -> str
    """
    return _text_out("GetLine", _dll_GetLine, _text_in(text, "GetLine() argument 'text'"), _number_in(n, "GetLine() argument 'n'"))


_dll_GetCharacter = _declare("GetCharacter", [_ct.c_char_p, _ct.c_int, _ct.c_char_p, _ct.c_int], _ct.c_int)


def GetCharacter(text, n):
    """Gives the n-th character (from 1) of a text.

    GetCharacter(text: str, n: int) -> str
    """
    return _text_out("GetCharacter", _dll_GetCharacter, _text_in(text, "GetCharacter() argument 'text'"), _number_in(n, "GetCharacter() argument 'n'"))


_dll_SwapText = _declare("SwapText", [_ct.c_char_p, _ct.c_char_p, _ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def SwapText(text, first, second):
    """Exchanges every occurrence of first with second and of second with first.

    SwapText(text: str, first: str, second: str) -> str

    Kept inside the library: first and second are left exchanged when first is the shorter. The caller's text is not changed.
    """
    return _text_out("SwapText", _dll_SwapText, _text_in(text, "SwapText() argument 'text'"), _text_in(first, "SwapText() argument 'first'"), _text_in(second, "SwapText() argument 'second'"))


_dll_DoubleCharacters = _declare("DoubleCharacters", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def DoubleCharacters(text):
    """Writes every character of the text twice.

    DoubleCharacters(text: str) -> str
    """
    return _text_out("DoubleCharacters", _dll_DoubleCharacters, _text_in(text, "DoubleCharacters() argument 'text'"))


_dll_ReverseText = _declare("ReverseText", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def ReverseText(text):
    """Gives the text read backwards.

    ReverseText(text: str) -> str
    """
    return _text_out("ReverseText", _dll_ReverseText, _text_in(text, "ReverseText() argument 'text'"))


_dll_TextBeforeColon = _declare("TextBeforeColon", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def TextBeforeColon(text):
    """Gives the characters before the first colon.

    TextBeforeColon(text: str) -> str
    """
    return _text_out("TextBeforeColon", _dll_TextBeforeColon, _text_in(text, "TextBeforeColon() argument 'text'"))


_dll_TextAfterTab = _declare("TextAfterTab", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def TextAfterTab(text):
    """Gives the characters after the first tab.

    TextAfterTab(text: str) -> str
    """
    return _text_out("TextAfterTab", _dll_TextAfterTab, _text_in(text, "TextAfterTab() argument 'text'"))


_dll_LowerCase = _declare("LowerCase", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def LowerCase(text):
    """Gives the text in lower case.

    LowerCase(text: str) -> str
    """
    return _text_out("LowerCase", _dll_LowerCase, _text_in(text, "LowerCase() argument 'text'"))


_dll_DoubleCharactersPerLine = _declare("DoubleCharactersPerLine", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def DoubleCharactersPerLine(text):
    """Writes every character of each line twice, the line breaks once.

    DoubleCharactersPerLine(text: str) -> str
    """
    return _text_out("DoubleCharactersPerLine", _dll_DoubleCharactersPerLine, _text_in(text, "DoubleCharactersPerLine() argument 'text'"))


_dll_IndentLines = _declare("IndentLines", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def IndentLines(text):
    """Puts one space in front of each line.

    IndentLines(text: str) -> str
    """
    return _text_out("IndentLines", _dll_IndentLines, _text_in(text, "IndentLines() argument 'text'"))


_dll_DropFirstCharacters = _declare("DropFirstCharacters", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def DropFirstCharacters(text):
    """Takes the first character off each line.

    DropFirstCharacters(text: str) -> str
    """
    return _text_out("DropFirstCharacters", _dll_DropFirstCharacters, _text_in(text, "DropFirstCharacters() argument 'text'"))


_dll_MirrorText = _declare("MirrorText", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def MirrorText(text):
    """Mirrors each line, with mirror pairs such as ( and ) exchanged.

    MirrorText(text: str) -> str
    """
    return _text_out("MirrorText", _dll_MirrorText, _text_in(text, "MirrorText() argument 'text'"))


_dll_FlipText = _declare("FlipText", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def FlipText(text):
    """Turns the lines upside down.

    FlipText(text: str) -> str
    """
    return _text_out("FlipText", _dll_FlipText, _text_in(text, "FlipText() argument 'text'"))


_dll_ShadeStrokes = _declare("ShadeStrokes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def ShadeStrokes(text):
    """Restyles a text drawing: shade strokes.

    ShadeStrokes(text: str) -> str
    """
    return _text_out("ShadeStrokes", _dll_ShadeStrokes, _text_in(text, "ShadeStrokes() argument 'text'"))


_dll_RemoveSpaces = _declare("RemoveSpaces", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def RemoveSpaces(text):
    """Restyles a text drawing: remove spaces.

    RemoveSpaces(text: str) -> str
    """
    return _text_out("RemoveSpaces", _dll_RemoveSpaces, _text_in(text, "RemoveSpaces() argument 'text'"))


_dll_BarsToBrokenBars = _declare("BarsToBrokenBars", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def BarsToBrokenBars(text):
    """Restyles a text drawing: bars to broken bars.

    BarsToBrokenBars(text: str) -> str
    """
    return _text_out("BarsToBrokenBars", _dll_BarsToBrokenBars, _text_in(text, "BarsToBrokenBars() argument 'text'"))


_dll_OverlineToDegrees = _declare("OverlineToDegrees", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToDegrees(text):
    """Restyles a text drawing: overline to degrees.

    OverlineToDegrees(text: str) -> str
    """
    return _text_out("OverlineToDegrees", _dll_OverlineToDegrees, _text_in(text, "OverlineToDegrees() argument 'text'"))


_dll_OverlineToStars = _declare("OverlineToStars", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToStars(text):
    """Restyles a text drawing: overline to stars.

    OverlineToStars(text: str) -> str
    """
    return _text_out("OverlineToStars", _dll_OverlineToStars, _text_in(text, "OverlineToStars() argument 'text'"))


_dll_OverlineToTicks = _declare("OverlineToTicks", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToTicks(text):
    """Restyles a text drawing: overline to ticks.

    OverlineToTicks(text: str) -> str
    """
    return _text_out("OverlineToTicks", _dll_OverlineToTicks, _text_in(text, "OverlineToTicks() argument 'text'"))


_dll_OverlineToQuotes = _declare("OverlineToQuotes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToQuotes(text):
    """Restyles a text drawing: overline to quotes.

    OverlineToQuotes(text: str) -> str
    """
    return _text_out("OverlineToQuotes", _dll_OverlineToQuotes, _text_in(text, "OverlineToQuotes() argument 'text'"))


_dll_OverlineToOrdinals = _declare("OverlineToOrdinals", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToOrdinals(text):
    """Restyles a text drawing: overline to ordinals.

    OverlineToOrdinals(text: str) -> str
    """
    return _text_out("OverlineToOrdinals", _dll_OverlineToOrdinals, _text_in(text, "OverlineToOrdinals() argument 'text'"))


_dll_OverlineToDegreeTicks = _declare("OverlineToDegreeTicks", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToDegreeTicks(text):
    """Restyles a text drawing: overline to degree ticks.

    OverlineToDegreeTicks(text: str) -> str
    """
    return _text_out("OverlineToDegreeTicks", _dll_OverlineToDegreeTicks, _text_in(text, "OverlineToDegreeTicks() argument 'text'"))


_dll_OverlineToV = _declare("OverlineToV", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToV(text):
    """Restyles a text drawing: overline to v.

    OverlineToV(text: str) -> str
    """
    return _text_out("OverlineToV", _dll_OverlineToV, _text_in(text, "OverlineToV() argument 'text'"))


_dll_OverlineToZigzag = _declare("OverlineToZigzag", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToZigzag(text):
    """Restyles a text drawing: overline to zigzag.

    OverlineToZigzag(text: str) -> str
    """
    return _text_out("OverlineToZigzag", _dll_OverlineToZigzag, _text_in(text, "OverlineToZigzag() argument 'text'"))


_dll_OverlineToCup = _declare("OverlineToCup", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def OverlineToCup(text):
    """Restyles a text drawing: overline to cup.

    OverlineToCup(text: str) -> str
    """
    return _text_out("OverlineToCup", _dll_OverlineToCup, _text_in(text, "OverlineToCup() argument 'text'"))


_dll_UnderlineToCurl = _declare("UnderlineToCurl", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def UnderlineToCurl(text):
    """Restyles a text drawing: underline to curl.

    UnderlineToCurl(text: str) -> str
    """
    return _text_out("UnderlineToCurl", _dll_UnderlineToCurl, _text_in(text, "UnderlineToCurl() argument 'text'"))


_dll_UnderlineToCedillas = _declare("UnderlineToCedillas", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def UnderlineToCedillas(text):
    """Restyles a text drawing: underline to cedillas.

    UnderlineToCedillas(text: str) -> str
    """
    return _text_out("UnderlineToCedillas", _dll_UnderlineToCedillas, _text_in(text, "UnderlineToCedillas() argument 'text'"))


_dll_UnderlineToLowQuotes = _declare("UnderlineToLowQuotes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def UnderlineToLowQuotes(text):
    """Restyles a text drawing: underline to low quotes.

    UnderlineToLowQuotes(text: str) -> str
    """
    return _text_out("UnderlineToLowQuotes", _dll_UnderlineToLowQuotes, _text_in(text, "UnderlineToLowQuotes() argument 'text'"))


_dll_UnderlineToExclamations = _declare("UnderlineToExclamations", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def UnderlineToExclamations(text):
    """Restyles a text drawing: underline to exclamations.

    UnderlineToExclamations(text: str) -> str
    """
    return _text_out("UnderlineToExclamations", _dll_UnderlineToExclamations, _text_in(text, "UnderlineToExclamations() argument 'text'"))


_dll_UnderlineToHats = _declare("UnderlineToHats", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def UnderlineToHats(text):
    """Restyles a text drawing: underline to hats.

    UnderlineToHats(text: str) -> str
    """
    return _text_out("UnderlineToHats", _dll_UnderlineToHats, _text_in(text, "UnderlineToHats() argument 'text'"))


_dll_SlashesToParentheses = _declare("SlashesToParentheses", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def SlashesToParentheses(text):
    """Restyles a text drawing: slashes to parentheses.

    SlashesToParentheses(text: str) -> str
    """
    return _text_out("SlashesToParentheses", _dll_SlashesToParentheses, _text_in(text, "SlashesToParentheses() argument 'text'"))


_dll_SlashesToBrackets = _declare("SlashesToBrackets", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def SlashesToBrackets(text):
    """Restyles a text drawing: slashes to brackets.

    SlashesToBrackets(text: str) -> str
    """
    return _text_out("SlashesToBrackets", _dll_SlashesToBrackets, _text_in(text, "SlashesToBrackets() argument 'text'"))


_dll_SlashesToBraces = _declare("SlashesToBraces", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def SlashesToBraces(text):
    """Restyles a text drawing: slashes to braces.

    SlashesToBraces(text: str) -> str
    """
    return _text_out("SlashesToBraces", _dll_SlashesToBraces, _text_in(text, "SlashesToBraces() argument 'text'"))


_dll_BracketsToSlashes = _declare("BracketsToSlashes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def BracketsToSlashes(text):
    """Restyles a text drawing: brackets to slashes.

    BracketsToSlashes(text: str) -> str
    """
    return _text_out("BracketsToSlashes", _dll_BracketsToSlashes, _text_in(text, "BracketsToSlashes() argument 'text'"))


_dll_BarsToSemicolons = _declare("BarsToSemicolons", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def BarsToSemicolons(text):
    """Restyles a text drawing: bars to semicolons.

    BarsToSemicolons(text: str) -> str
    """
    return _text_out("BarsToSemicolons", _dll_BarsToSemicolons, _text_in(text, "BarsToSemicolons() argument 'text'"))


_dll_BarsToDashes = _declare("BarsToDashes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def BarsToDashes(text):
    """Restyles a text drawing: bars to dashes.

    BarsToDashes(text: str) -> str
    """
    return _text_out("BarsToDashes", _dll_BarsToDashes, _text_in(text, "BarsToDashes() argument 'text'"))


_dll_BarsToWaves = _declare("BarsToWaves", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def BarsToWaves(text):
    """Restyles a text drawing: bars to waves.

    BarsToWaves(text: str) -> str
    """
    return _text_out("BarsToWaves", _dll_BarsToWaves, _text_in(text, "BarsToWaves() argument 'text'"))


_dll_CornersToTildes = _declare("CornersToTildes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def CornersToTildes(text):
    """Restyles a text drawing: corners to tildes.

    CornersToTildes(text: str) -> str
    """
    return _text_out("CornersToTildes", _dll_CornersToTildes, _text_in(text, "CornersToTildes() argument 'text'"))


_dll_SlashesToCommas = _declare("SlashesToCommas", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def SlashesToCommas(text):
    """Restyles a text drawing: slashes to commas.

    SlashesToCommas(text: str) -> str
    """
    return _text_out("SlashesToCommas", _dll_SlashesToCommas, _text_in(text, "SlashesToCommas() argument 'text'"))


_dll_SoftenStrokes = _declare("SoftenStrokes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def SoftenStrokes(text):
    """Restyles a text drawing: soften strokes.

    SoftenStrokes(text: str) -> str
    """
    return _text_out("SoftenStrokes", _dll_SoftenStrokes, _text_in(text, "SoftenStrokes() argument 'text'"))


_dll_HardenStrokes = _declare("HardenStrokes", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def HardenStrokes(text):
    """Restyles a text drawing: harden strokes.

    HardenStrokes(text: str) -> str
    """
    return _text_out("HardenStrokes", _dll_HardenStrokes, _text_in(text, "HardenStrokes() argument 'text'"))


_dll_StrokesToDots = _declare("StrokesToDots", [_ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def StrokesToDots(text):
    """Restyles a text drawing: strokes to dots.

    StrokesToDots(text: str) -> str
    """
    return _text_out("StrokesToDots", _dll_StrokesToDots, _text_in(text, "StrokesToDots() argument 'text'"))



# ---- Local files, settings and media

_dll_SaveTextBox = _declare("SaveTextBox", [_ct.c_void_p, _ct.c_char_p], None)


def SaveTextBox(textBox, path):
    """Writes a text box's text to a file.

    SaveTextBox(textBox: int, path: str) -> None
    """
    _dll_SaveTextBox(_handle_in(textBox, "SaveTextBox() argument 'textBox'"), _text_in(path, "SaveTextBox() argument 'path'"))


_dll_LoadTextBox = _declare("LoadTextBox", [_ct.c_void_p, _ct.c_char_p], None)


def LoadTextBox(textBox, path):
    """Puts the whole of a file into a text box (emptied when the file cannot be read).

    LoadTextBox(textBox: int, path: str) -> None
    """
    _dll_LoadTextBox(_handle_in(textBox, "LoadTextBox() argument 'textBox'"), _text_in(path, "LoadTextBox() argument 'path'"))


_dll_SaveListBox = _declare("SaveListBox", [_ct.c_char_p, _ct.c_void_p], None)


def SaveListBox(path, listBox):
    """Writes a list box's items to a file, one a line.

    SaveListBox(path: str, listBox: int) -> None
    """
    _dll_SaveListBox(_text_in(path, "SaveListBox() argument 'path'"), _handle_in(listBox, "SaveListBox() argument 'listBox'"))


_dll_LoadListBox = _declare("LoadListBox", [_ct.c_char_p, _ct.c_void_p], None)


def LoadListBox(path, listBox):
    """Adds the fields of a file to a list box.

    LoadListBox(path: str, listBox: int) -> None
    """
    _dll_LoadListBox(_text_in(path, "LoadListBox() argument 'path'"), _handle_in(listBox, "LoadListBox() argument 'listBox'"))


_dll_SaveComboBox = _declare("SaveComboBox", [_ct.c_char_p, _ct.c_void_p], None)


def SaveComboBox(path, comboBox):
    """Writes a combo box's items to a file, one a line.

    SaveComboBox(path: str, comboBox: int) -> None
    """
    _dll_SaveComboBox(_text_in(path, "SaveComboBox() argument 'path'"), _handle_in(comboBox, "SaveComboBox() argument 'comboBox'"))


_dll_LoadComboBox = _declare("LoadComboBox", [_ct.c_char_p, _ct.c_void_p], None)


def LoadComboBox(path, comboBox):
    """Adds the fields of a file to a combo box.

    LoadComboBox(path: str, comboBox: int) -> None
    """
    _dll_LoadComboBox(_text_in(path, "LoadComboBox() argument 'path'"), _handle_in(comboBox, "LoadComboBox() argument 'comboBox'"))


_dll_SaveListPairs = _declare("SaveListPairs", [_ct.c_char_p, _ct.c_void_p, _ct.c_void_p], None)


def SaveListPairs(path, firstList, secondList):
    """Writes two list boxes side by side to a file, a line per item of the first.

    SaveListPairs(path: str, firstList: int, secondList: int) -> None
    """
    _dll_SaveListPairs(_text_in(path, "SaveListPairs() argument 'path'"), _handle_in(firstList, "SaveListPairs() argument 'firstList'"), _handle_in(secondList, "SaveListPairs() argument 'secondList'"))


_dll_LoadListPairs = _declare("LoadListPairs", [_ct.c_char_p, _ct.c_void_p, _ct.c_void_p], None)


def LoadListPairs(path, firstList, secondList):
    """Adds the pairs of a file to two list boxes side by side.

    LoadListPairs(path: str, firstList: int, secondList: int) -> None
    """
    _dll_LoadListPairs(_text_in(path, "LoadListPairs() argument 'path'"), _handle_in(firstList, "LoadListPairs() argument 'firstList'"), _handle_in(secondList, "LoadListPairs() argument 'secondList'"))


_dll_JoinListItems = _declare("JoinListItems", [_ct.c_void_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def JoinListItems(listBox):
    """Joins a list box's items into one line: (a), (b), (c).

    JoinListItems(listBox: int) -> str
    """
    return _text_out("JoinListItems", _dll_JoinListItems, _handle_in(listBox, "JoinListItems() argument 'listBox'"))


_dll_WriteIniValue = _declare("WriteIniValue", [_ct.c_char_p, _ct.c_char_p, _ct.c_char_p, _ct.c_char_p], None)


def WriteIniValue(section, key, value, file):
    """Sets a key of a section of an INI file to a value (refused, unwritten, where the file cannot hold it).

    WriteIniValue(section: str, key: str, value: str, file: str) -> None
    """
    _dll_WriteIniValue(_text_in(section, "WriteIniValue() argument 'section'"), _text_in(key, "WriteIniValue() argument 'key'"), _text_in(value, "WriteIniValue() argument 'value'"), _text_in(file, "WriteIniValue() argument 'file'"))


_dll_ReadIniValue = _declare("ReadIniValue", [_ct.c_char_p, _ct.c_char_p, _ct.c_char_p, _ct.c_char_p, _ct.c_int], _ct.c_int)


def ReadIniValue(section, key, file):
    """Reads the value of a key of a section of an INI file.

    ReadIniValue(section: str, key: str, file: str) -> str

    Kept inside the library: key is left in lower case, as it was looked up. The caller's text is not changed.
    """
    return _text_out("ReadIniValue", _dll_ReadIniValue, _text_in(section, "ReadIniValue() argument 'section'"), _text_in(key, "ReadIniValue() argument 'key'"), _text_in(file, "ReadIniValue() argument 'file'"))


_dll_FileExists = _declare("FileExists", [_ct.c_char_p], _ct.c_int)


def FileExists(path):
    """Tells whether a plain directory search finds a file for the path.

    FileExists(path: str) -> bool
    """
    return _dll_FileExists(_text_in(path, "FileExists() argument 'path'")) != 0


_dll_GetAttributes = _declare("GetAttributes", [_ct.c_char_p], _ct.c_int)


def GetAttributes(path):
    """Gives a file's attribute bits, or 0 when the search finds none.

    GetAttributes(path: str) -> int
    """
    return _dll_GetAttributes(_text_in(path, "GetAttributes() argument 'path'"))


_dll_SetReadOnly = _declare("SetReadOnly", [_ct.c_char_p], None)


def SetReadOnly(path):
    """Makes a file read-only, clearing its other attributes.

    SetReadOnly(path: str) -> None
    """
    _dll_SetReadOnly(_text_in(path, "SetReadOnly() argument 'path'"))


_dll_SetHidden = _declare("SetHidden", [_ct.c_char_p], None)


def SetHidden(path):
    """Hides a file, clearing its other attributes.

    SetHidden(path: str) -> None
    """
    _dll_SetHidden(_text_in(path, "SetHidden() argument 'path'"))


_dll_SetNormal = _declare("SetNormal", [_ct.c_char_p], None)


def SetNormal(path):
    """Clears every attribute of a file.

    SetNormal(path: str) -> None
    """
    _dll_SetNormal(_text_in(path, "SetNormal() argument 'path'"))


_dll_PlayWave = _declare("PlayWave", [_ct.c_char_p], None)


def PlayWave(path):
    """Starts playing a wave file and returns at once.

    PlayWave(path: str) -> None
    """
    _dll_PlayWave(_text_in(path, "PlayWave() argument 'path'"))


_dll_PlayMedia = _declare("PlayMedia", [_ct.c_char_p], None)


def PlayMedia(path):
    """Starts playing a media file and returns at once.

    PlayMedia(path: str) -> None
    """
    _dll_PlayMedia(_text_in(path, "PlayMedia() argument 'path'"))


_dll_StopMedia = _declare("StopMedia", [_ct.c_char_p], None)


def StopMedia(path):
    """Stops the media file that PlayMedia started.

    StopMedia(path: str) -> None
    """
    _dll_StopMedia(_text_in(path, "StopMedia() argument 'path'"))


_dll_SlideDown = _declare("SlideDown", [_ct.c_void_p], None)


def SlideDown(window):
    """Slides one of the program's windows down the screen.

    SlideDown(window: int) -> None
    """
    _dll_SlideDown(_handle_in(window, "SlideDown() argument 'window'"))


_dll_SlideUp = _declare("SlideUp", [_ct.c_void_p], None)


def SlideUp(window):
    """Slides one of the program's windows up off the screen.

    SlideUp(window: int) -> None
    """
    _dll_SlideUp(_handle_in(window, "SlideUp() argument 'window'"))


_dll_SlideLeft = _declare("SlideLeft", [_ct.c_void_p], None)


def SlideLeft(window):
    """Slides one of the program's windows off the screen's left edge.

    SlideLeft(window: int) -> None
    """
    _dll_SlideLeft(_handle_in(window, "SlideLeft() argument 'window'"))


_dll_SlideRight = _declare("SlideRight", [_ct.c_void_p], None)


def SlideRight(window):
    """Slides one of the program's windows off the screen's right edge.

    SlideRight(window: int) -> None
    """
    _dll_SlideRight(_handle_in(window, "SlideRight() argument 'window'"))


__all__ = [
    "FindFrame",
    "FindClientArea",
    "FindChild",
    "FindChildAfter",
    "FindNthChild",
    "Pause",
    "GetCaption",
    "GetText",
    "GetListText",
    "SetText",
    "StayOnTop",
    "NotOnTop",
    "ClickIcon",
    "PressSpace",
    "CloseWindow",
    "UnhideWindow",
    "HideWindow",
    "DragForm",
    "RunMenuCommand",
    "RunMenuByText",
    "FindKeywordBox",
    "Keyword",
    "OpenRoom2",
    "OpenRoom21",
    "OpenRoom61",
    "RoomKey",
    "WaitForRoom",
    "ClientWaitLimit",
    "SetClientWaitLimit",
    "FindChatRoom",
    "ChatSend",
    "GetScreenName",
    "FindConversationView",
    "FindEntryBox",
    "FindRoomList",
    "ChatSendLines",
    "RoomCount",
    "AnnounceRoomCount",
    "FindMemberWindow",
    "IgnoreByIndex",
    "AddRoomToList",
    "AddRoomToCombo",
    "IgnoreByName",
    "ReadEntryName",
    "FindIMWindow",
    "GetIMText",
    "GetIMSender",
    "GetLastIM",
    "ReplyIM",
    "SendIM",
    "CheckIMs",
    "IMsOn",
    "IMsOff",
    "IMsOnFor",
    "IMsOffFor",
    "FindMailbox",
    "GetMailSecondField",
    "GetMailThirdField",
    "GetSavedMailSecondField",
    "GetSavedMailThirdField",
    "CountMailFirstTab",
    "CountMailSecondTab",
    "CountMailThirdTab",
    "CountSavedMail",
    "WriteMail",
    "ForwardMail",
    "FindComposeWindow",
    "FindOpenMail",
    "CloseMailWindows",
    "OpenMailFirstTab",
    "OpenMailSecondTab",
    "OpenMailThirdTab",
    "OpenSavedMail",
    "DeleteMailFirstTab",
    "DeleteSavedMail",
    "ListMailFirstTab",
    "ListMailSecondTab",
    "ListMailThirdTab",
    "ListSavedMail",
    "DeleteMailMatching",
    "DeleteMailNotMatching",
    "DeleteDuplicateMail",
    "DeleteDuplicateSavedMail",
    "ProfileCheck",
    "MasterCheck",
    "AliveCheck",
    "ErrorCount",
    "ErrorName",
    "ToolbarMenuPick",
    "Icon3MenuDown5",
    "Icon3MenuDown4",
    "Icon3MenuDown2",
    "Icon3MenuUpRight",
    "SetMailPrefs",
    "ReplaceText",
    "CountLines",
    "GetLine",
    "GetCharacter",
    "SwapText",
    "DoubleCharacters",
    "ReverseText",
    "TextBeforeColon",
    "TextAfterTab",
    "LowerCase",
    "DoubleCharactersPerLine",
    "IndentLines",
    "DropFirstCharacters",
    "MirrorText",
    "FlipText",
    "ShadeStrokes",
    "RemoveSpaces",
    "BarsToBrokenBars",
    "OverlineToDegrees",
    "OverlineToStars",
    "OverlineToTicks",
    "OverlineToQuotes",
    "OverlineToOrdinals",
    "OverlineToDegreeTicks",
    "OverlineToV",
    "OverlineToZigzag",
    "OverlineToCup",
    "UnderlineToCurl",
    "UnderlineToCedillas",
    "UnderlineToLowQuotes",
    "UnderlineToExclamations",
    "UnderlineToHats",
    "SlashesToParentheses",
    "SlashesToBrackets",
    "SlashesToBraces",
    "BracketsToSlashes",
    "BarsToSemicolons",
    "BarsToDashes",
    "BarsToWaves",
    "CornersToTildes",
    "SlashesToCommas",
    "SoftenStrokes",
    "HardenStrokes",
    "StrokesToDots",
    "SaveTextBox",
    "LoadTextBox",
    "SaveListBox",
    "LoadListBox",
    "SaveComboBox",
    "LoadComboBox",
    "SaveListPairs",
    "LoadListPairs",
    "JoinListItems",
    "WriteIniValue",
    "ReadIniValue",
    "FileExists",
    "GetAttributes",
    "SetReadOnly",
    "SetHidden",
    "SetNormal",
    "PlayWave",
    "PlayMedia",
    "StopMedia",
    "SlideDown",
    "SlideUp",
    "SlideLeft",
    "SlideRight",
]
