/* aolib.h: the client automation library as aolib.dll offers it, every
 * routine declared for C and C++. The declarations and their comments are
 * written from the one description of the routines that aolib.dll and
 * aoldrv.exe are built from, as routines.md is, so that all of them name the
 * same routines, arguments and results; a change made here changes nothing
 * in aolib.dll.
 *
 * Every routine is a __stdcall function exported under its own name:
 *  - texts in: const char*, Windows-1252, zero-terminated (NULL: the empty text);
 *  - a text result, or a text updated in place: written into the caller's
 *    buffer (char* out, int outSize), always zero-terminated and never past
 *    outSize; the function returns the full length of the text, so a caller
 *    whose buffer was too small takes the whole text with GetLastTextResult
 *    (below; the routine does not run again), and a NULL buffer (or outSize
 *    0) asks for the length alone; a text argument is never written: where
 *    a routine changes one of its own inside the library, its comment says
 *    "Kept inside the library";
 *  - numbers as int; flags as int (non-zero is true); windows as HWND;
 *  - the program's own controls (list boxes, combo boxes, windows) are HWNDs
 *    of the caller's own controls: the DLL runs in the caller's process and
 *    thread, and a routine that adds items appends them to the caller's list;
 *  - the routines' message boxes are modal to the calling program: owned by
 *    the caller's active window, else by its own visible top-level window;
 *  - a wait for the client lasts at most ClientWaitLimit() seconds (30 at
 *    first; SetClientWaitLimit changes it for the whole process);
 *  - GetLine below line 1 and GetCharacter at a negative position give -1 and
 *    the empty text.
 * A routine whose name Windows headers declare too is declared here with
 * the prefix aol (aolCloseWindow); the DLL exports it under its own name.
 */
#ifndef AOLIB_H
#define AOLIB_H

#ifdef _WIN32
#include <windows.h>
#define AOLIB_CALL __stdcall
#else
/* Off Windows (the library's tests on the simulated desktop). */
typedef struct HWND__* HWND;
#define AOLIB_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- AOL client access */

/* Finds the client's frame window (0 when the client is not running). */
HWND AOLIB_CALL FindFrame(void);

/* Finds the frame's client area, the MDIClient holding the client's windows. */
HWND AOLIB_CALL FindClientArea(void);

/* Finds the first direct child of parent with the window class className. */
HWND AOLIB_CALL FindChild(HWND parent, const char* className);

/* Finds the next direct child of parent of the class className after the child after. */
HWND AOLIB_CALL FindChildAfter(HWND parent, HWND after, const char* className);

/* Finds the n-th (from 1) direct child of parent of the class className. */
HWND AOLIB_CALL FindNthChild(HWND parent, const char* className, int n);

/* Waits whole seconds while the program's window messages run. */
void AOLIB_CALL Pause(int seconds);

/* Reads the caption of a window. */
int AOLIB_CALL GetCaption(HWND window, char* out, int outSize);

/* Reads the whole text of a control, or the empty text when it cannot. */
int AOLIB_CALL GetText(HWND control, char* out, int outSize);

/* Reads the text of a list control. */
int AOLIB_CALL GetListText(HWND list, char* out, int outSize);

/* Puts the text into a control. */
void AOLIB_CALL SetText(HWND control, const char* text);

/* Keeps a window above all others. */
void AOLIB_CALL StayOnTop(HWND window);

/* Lets a window kept on top go behind others again. */
void AOLIB_CALL NotOnTop(HWND window);

/* Clicks a control of the client with the left mouse button. */
void AOLIB_CALL ClickIcon(HWND icon);

/* Presses the space key on a control, as on a message box's button. */
void AOLIB_CALL PressSpace(HWND control);

/* Asks a window to close and returns at once. */
void AOLIB_CALL aolCloseWindow(HWND window);

/* Shows a hidden window. */
void AOLIB_CALL UnhideWindow(HWND window);

/* Hides a window. */
void AOLIB_CALL HideWindow(HWND window);

/* Lets the member drag one of the program's windows by its body while the button is down. */
void AOLIB_CALL DragForm(HWND window);

/* Runs the client's menu item at a position (both from 0). */
void AOLIB_CALL RunMenuCommand(int menuPosition, int itemPosition);

/* Runs the first item of the client's menus whose text contains the text. */
void AOLIB_CALL RunMenuByText(const char* text);

/* Finds the keyword box of the client's toolbar. */
HWND AOLIB_CALL FindKeywordBox(void);

/* Goes to a keyword or aol:// link through the keyword box. */
void AOLIB_CALL Keyword(const char* text);

/* Opens a chat room by name through the first room link. */
void AOLIB_CALL OpenRoom2(const char* roomName);

/* Opens a chat room by name through the second room link. */
void AOLIB_CALL OpenRoom21(const char* roomName);

/* Opens a chat room by name through the third room link. */
void AOLIB_CALL OpenRoom61(const char* roomName);

/* Gives a room name without spaces in lower case, to compare rooms. */
int AOLIB_CALL RoomKey(const char* roomName, char* out, int outSize);

/* Waits until the open chat room is the named room or the client's message box is dismissed.
 * Kept inside the library: roomName is left holding its room key (RoomKey gives it). The caller's text is not changed. */
void AOLIB_CALL WaitForRoom(const char* roomName);

/* Gives the longest any wait for a client window or answer lasts, in seconds (30 at first). */
double AOLIB_CALL ClientWaitLimit(void);

/* Sets the longest wait in seconds, 0 or more; refuses a negative value, infinity or not a number. */
int AOLIB_CALL SetClientWaitLimit(double seconds);

/* ---- Chat room */

/* Finds the open chat room window. */
HWND AOLIB_CALL FindChatRoom(void);

/* Says one line in the open chat room. */
void AOLIB_CALL ChatSend(const char* text);

/* Reads the signed-on member's screen name from the client's welcome window. */
int AOLIB_CALL GetScreenName(char* out, int outSize);

/* Finds the chat room's conversation view, where the lines said show. */
HWND AOLIB_CALL FindConversationView(HWND room);

/* Finds the chat room's entry box, where a line is typed. */
HWND AOLIB_CALL FindEntryBox(HWND room);

/* Finds the chat room's list of the members in the room. */
HWND AOLIB_CALL FindRoomList(HWND room);

/* Says a text of many lines in the chat room line by line, at a pace. */
void AOLIB_CALL ChatSendLines(const char* text);

/* Counts the members in the open chat room. */
int AOLIB_CALL RoomCount(void);

/* Says the number of members in the room and gives it. */
int AOLIB_CALL AnnounceRoomCount(void);

/* Finds the member window the client opens for a room list entry. */
HWND AOLIB_CALL FindMemberWindow(void);

/* Ignores the member at a position (from 0) of the room list. */
void AOLIB_CALL IgnoreByIndex(int index);

/* Adds the screen names of the room's members to a list box of the program. */
void AOLIB_CALL AddRoomToList(HWND listBox, int includeSelf);

/* Adds the screen names of the room's members to a combo box of the program. */
void AOLIB_CALL AddRoomToCombo(HWND comboBox, int includeSelf);

/* Ignores the member of the room with the screen name, letter case aside. */
void AOLIB_CALL IgnoreByName(const char* screenName);

/* Reads the screen name of a room list entry out of the client's memory. */
int AOLIB_CALL ReadEntryName(HWND roomList, int index, char* out, int outSize);

/* ---- Instant messages */

/* Finds the open instant-message conversation window. */
HWND AOLIB_CALL FindIMWindow(void);

/* Reads the whole conversation of the open instant-message window. */
int AOLIB_CALL GetIMText(char* out, int outSize);

/* Reads the other party's screen name from the conversation window's caption. */
int AOLIB_CALL GetIMSender(char* out, int outSize);

/* Reads the last message of the open conversation. */
int AOLIB_CALL GetLastIM(char* out, int outSize);

/* Types an answer into the open conversation window and sends it. */
void AOLIB_CALL ReplyIM(const char* text);

/* Sends an instant message to a screen name through the Send Instant Message window. */
void AOLIB_CALL SendIM(const char* recipient, const char* message);

/* Asks whether a member can receive instant messages, reports it in the room and gives it. */
int AOLIB_CALL CheckIMs(const char* screenName);

/* Switches the reception of instant messages on for everyone. */
void AOLIB_CALL IMsOn(void);

/* Switches the reception of instant messages off for everyone. */
void AOLIB_CALL IMsOff(void);

/* Switches the reception of instant messages on for one screen name. */
void AOLIB_CALL IMsOnFor(const char* screenName);

/* Switches the reception of instant messages off for one screen name. */
void AOLIB_CALL IMsOffFor(const char* screenName);

/* ---- Mail */

/* Finds the client's mailbox window. */
HWND AOLIB_CALL FindMailbox(void);

/* Reads the second field (the sender) of the first tab list's entry at a position. */
int AOLIB_CALL GetMailSecondField(int index, char* out, int outSize);

/* Reads the third field (the subject) of the first tab list's entry at a position. */
int AOLIB_CALL GetMailThirdField(int index, char* out, int outSize);

/* Reads the second field (the sender) of the saved list's entry at a position. */
int AOLIB_CALL GetSavedMailSecondField(int index, char* out, int outSize);

/* Reads the third field (the subject) of the saved list's entry at a position. */
int AOLIB_CALL GetSavedMailThirdField(int index, char* out, int outSize);

/* Counts the mailbox's first tab list and shows the count in the program's Count Mail box. */
int AOLIB_CALL CountMailFirstTab(void);

/* Counts the mailbox's second tab list and shows the count in the program's Count Mail box. */
int AOLIB_CALL CountMailSecondTab(void);

/* Counts the mailbox's third tab list and shows the count in the program's Count Mail box. */
int AOLIB_CALL CountMailThirdTab(void);

/* Counts the saved mail list and shows the count in the program's Count Mail box. */
int AOLIB_CALL CountSavedMail(void);

/* Writes a mail in the client's Write Mail window and sends it. */
void AOLIB_CALL WriteMail(const char* recipients, const char* subject, const char* message);

/* Forwards the open mail to the recipients with a message. */
void AOLIB_CALL ForwardMail(const char* recipients, const char* message, int dropPrefix);

/* Finds the first mail compose window. */
HWND AOLIB_CALL FindComposeWindow(void);

/* Finds the first open mail window. */
HWND AOLIB_CALL FindOpenMail(void);

/* Closes every open mail and compose window of the client. */
void AOLIB_CALL CloseMailWindows(void);

/* Opens the mail at a position of the mailbox's first tab list. */
void AOLIB_CALL OpenMailFirstTab(int index);

/* Opens the mail at a position of the mailbox's second tab list. */
void AOLIB_CALL OpenMailSecondTab(int index);

/* Opens the mail at a position of the mailbox's third tab list. */
void AOLIB_CALL OpenMailThirdTab(int index);

/* Opens the mail at a position of the saved list. */
void AOLIB_CALL OpenSavedMail(int index);

/* Removes the mail at a position of the mailbox's first tab list. */
void AOLIB_CALL DeleteMailFirstTab(int index);

/* Removes the mail at a position of the saved list. */
void AOLIB_CALL DeleteSavedMail(int index);

/* Copies the first tab list, numbered, into a list box of the program and shows the Done box. */
void AOLIB_CALL ListMailFirstTab(HWND listBox);

/* Copies the second tab list, numbered, into a list box of the program. */
void AOLIB_CALL ListMailSecondTab(HWND listBox);

/* Copies the third tab list, numbered, into a list box of the program. */
void AOLIB_CALL ListMailThirdTab(HWND listBox);

/* Copies the saved list, numbered, into a list box of the program and shows the Done box. */
void AOLIB_CALL ListSavedMail(HWND listBox);

/* Removes every mail of the first tab list whose sender is the text, letter case aside. */
void AOLIB_CALL DeleteMailMatching(const char* text);

/* Removes every mail of the first tab list whose sender is not the text, letter case aside. */
void AOLIB_CALL DeleteMailNotMatching(const char* text);

/* Removes duplicate mail of the first tab list, the progress shown in a program window's caption. */
void AOLIB_CALL DeleteDuplicateMail(HWND window, int showProgress);

/* Removes duplicate mail of the saved list, the progress shown in a program window's caption. */
void AOLIB_CALL DeleteDuplicateSavedMail(HWND window, int showProgress);

/* ---- Member lookups */

/* Fetches a member's profile, shows it in the program's Profile box and gives it. */
int AOLIB_CALL ProfileCheck(const char* screenName, char* out, int outSize);

/* Tells whether the signed-on member is the parental-controls master, and says it in the room. */
int AOLIB_CALL MasterCheck(void);

/* Tells whether a screen name still exists through a mail the client refuses, and says it in the room.
 * Kept inside the library: screenName is left without its spaces once the Error window has shown. The caller's text is not changed. */
int AOLIB_CALL AliveCheck(const char* screenName);

/* Counts the names in the client's Error window. */
int AOLIB_CALL ErrorCount(void);

/* Reads the n-th (from 1) name of the client's Error window. */
int AOLIB_CALL ErrorName(int n, char* out, int outSize);

/* ---- Toolbar menus and preferences */

/* Opens the pop-up menu of a toolbar icon and picks an entry by its keys (virtual-key codes), then Enter. */
int AOLIB_CALL ToolbarMenuPick(int icon, const int* keys, int keysCount);

/* Picks the fifth entry of the third toolbar icon's menu. */
void AOLIB_CALL Icon3MenuDown5(void);

/* Picks the fourth entry of the third toolbar icon's menu. */
void AOLIB_CALL Icon3MenuDown4(void);

/* Picks the second entry of the third toolbar icon's menu. */
void AOLIB_CALL Icon3MenuDown2(void);

/* Picks the first entry of the submenu under the third toolbar icon menu's last entry. */
void AOLIB_CALL Icon3MenuUpRight(void);

/* Sets the client's mail preferences through its Preferences window. */
void AOLIB_CALL SetMailPrefs(void);

/* ---- Text effects */

/* Replaces every occurrence of search in text by replacement. */
int AOLIB_CALL aolReplaceText(const char* text, const char* search, const char* replacement, char* out, int outSize);

/* Counts the lines of a text (0 for the empty text). */
int AOLIB_CALL CountLines(const char* text);

/* Gives the n-th line (from 1) of a text. */
int AOLIB_CALL GetLine(const char* text, int n, char* out, int outSize);

/* Gives the n-th character (from 1) of a text. */
int AOLIB_CALL GetCharacter(const char* text, int n, char* out, int outSize);

/* Exchanges every occurrence of first with second and of second with first.
 * Kept inside the library: first and second are left exchanged when first is the shorter. The caller's text is not changed. */
int AOLIB_CALL SwapText(const char* text, const char* first, const char* second, char* out, int outSize);

/* Writes every character of the text twice. */
int AOLIB_CALL DoubleCharacters(const char* text, char* out, int outSize);

/* Gives the text read backwards. */
int AOLIB_CALL ReverseText(const char* text, char* out, int outSize);

/* Gives the characters before the first colon. */
int AOLIB_CALL TextBeforeColon(const char* text, char* out, int outSize);

/* Gives the characters after the first tab. */
int AOLIB_CALL TextAfterTab(const char* text, char* out, int outSize);

/* Gives the text in lower case. */
int AOLIB_CALL LowerCase(const char* text, char* out, int outSize);

/* Writes every character of each line twice, the line breaks once. */
int AOLIB_CALL DoubleCharactersPerLine(const char* text, char* out, int outSize);

/* Puts one space in front of each line. */
int AOLIB_CALL IndentLines(const char* text, char* out, int outSize);

/* Takes the first character off each line. */
int AOLIB_CALL DropFirstCharacters(const char* text, char* out, int outSize);

/* Mirrors each line, with mirror pairs such as ( and ) exchanged. */
int AOLIB_CALL MirrorText(const char* text, char* out, int outSize);

/* Turns the lines upside down. */
int AOLIB_CALL FlipText(const char* text, char* out, int outSize);

/* Restyles a text drawing: shade strokes. */
int AOLIB_CALL ShadeStrokes(const char* text, char* out, int outSize);

/* Restyles a text drawing: remove spaces. */
int AOLIB_CALL RemoveSpaces(const char* text, char* out, int outSize);

/* Restyles a text drawing: bars to broken bars. */
int AOLIB_CALL BarsToBrokenBars(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to degrees. */
int AOLIB_CALL OverlineToDegrees(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to stars. */
int AOLIB_CALL OverlineToStars(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to ticks. */
int AOLIB_CALL OverlineToTicks(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to quotes. */
int AOLIB_CALL OverlineToQuotes(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to ordinals. */
int AOLIB_CALL OverlineToOrdinals(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to degree ticks. */
int AOLIB_CALL OverlineToDegreeTicks(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to v. */
int AOLIB_CALL OverlineToV(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to zigzag. */
int AOLIB_CALL OverlineToZigzag(const char* text, char* out, int outSize);

/* Restyles a text drawing: overline to cup. */
int AOLIB_CALL OverlineToCup(const char* text, char* out, int outSize);

/* Restyles a text drawing: underline to curl. */
int AOLIB_CALL UnderlineToCurl(const char* text, char* out, int outSize);

/* Restyles a text drawing: underline to cedillas. */
int AOLIB_CALL UnderlineToCedillas(const char* text, char* out, int outSize);

/* Restyles a text drawing: underline to low quotes. */
int AOLIB_CALL UnderlineToLowQuotes(const char* text, char* out, int outSize);

/* Restyles a text drawing: underline to exclamations. */
int AOLIB_CALL UnderlineToExclamations(const char* text, char* out, int outSize);

/* Restyles a text drawing: underline to hats. */
int AOLIB_CALL UnderlineToHats(const char* text, char* out, int outSize);

/* Restyles a text drawing: slashes to parentheses. */
int AOLIB_CALL SlashesToParentheses(const char* text, char* out, int outSize);

/* Restyles a text drawing: slashes to brackets. */
int AOLIB_CALL SlashesToBrackets(const char* text, char* out, int outSize);

/* Restyles a text drawing: slashes to braces. */
int AOLIB_CALL SlashesToBraces(const char* text, char* out, int outSize);

/* Restyles a text drawing: brackets to slashes. */
int AOLIB_CALL BracketsToSlashes(const char* text, char* out, int outSize);

/* Restyles a text drawing: bars to semicolons. */
int AOLIB_CALL BarsToSemicolons(const char* text, char* out, int outSize);

/* Restyles a text drawing: bars to dashes. */
int AOLIB_CALL BarsToDashes(const char* text, char* out, int outSize);

/* Restyles a text drawing: bars to waves. */
int AOLIB_CALL BarsToWaves(const char* text, char* out, int outSize);

/* Restyles a text drawing: corners to tildes. */
int AOLIB_CALL CornersToTildes(const char* text, char* out, int outSize);

/* Restyles a text drawing: slashes to commas. */
int AOLIB_CALL SlashesToCommas(const char* text, char* out, int outSize);

/* Restyles a text drawing: soften strokes. */
int AOLIB_CALL SoftenStrokes(const char* text, char* out, int outSize);

/* Restyles a text drawing: harden strokes. */
int AOLIB_CALL HardenStrokes(const char* text, char* out, int outSize);

/* Restyles a text drawing: strokes to dots. */
int AOLIB_CALL StrokesToDots(const char* text, char* out, int outSize);

/* ---- Local files, settings and media */

/* Writes a text box's text to a file. */
void AOLIB_CALL SaveTextBox(HWND textBox, const char* path);

/* Puts the whole of a file into a text box (emptied when the file cannot be read). */
void AOLIB_CALL LoadTextBox(HWND textBox, const char* path);

/* Writes a list box's items to a file, one a line. */
void AOLIB_CALL SaveListBox(const char* path, HWND listBox);

/* Adds the fields of a file to a list box. */
void AOLIB_CALL LoadListBox(const char* path, HWND listBox);

/* Writes a combo box's items to a file, one a line. */
void AOLIB_CALL SaveComboBox(const char* path, HWND comboBox);

/* Adds the fields of a file to a combo box. */
void AOLIB_CALL LoadComboBox(const char* path, HWND comboBox);

/* Writes two list boxes side by side to a file, a line per item of the first. */
void AOLIB_CALL SaveListPairs(const char* path, HWND firstList, HWND secondList);

/* Adds the pairs of a file to two list boxes side by side. */
void AOLIB_CALL LoadListPairs(const char* path, HWND firstList, HWND secondList);

/* Joins a list box's items into one line: (a), (b), (c). */
int AOLIB_CALL JoinListItems(HWND listBox, char* out, int outSize);

/* Sets a key of a section of an INI file to a value (refused, unwritten, where the file cannot hold it). */
void AOLIB_CALL WriteIniValue(const char* section, const char* key, const char* value, const char* file);

/* Reads the value of a key of a section of an INI file.
 * Kept inside the library: key is left in lower case, as it was looked up. The caller's text is not changed. */
int AOLIB_CALL ReadIniValue(const char* section, const char* key, const char* file, char* out, int outSize);

/* Tells whether a plain directory search finds a file for the path. */
int AOLIB_CALL FileExists(const char* path);

/* Gives a file's attribute bits, or 0 when the search finds none. */
int AOLIB_CALL GetAttributes(const char* path);

/* Makes a file read-only, clearing its other attributes. */
void AOLIB_CALL SetReadOnly(const char* path);

/* Hides a file, clearing its other attributes. */
void AOLIB_CALL SetHidden(const char* path);

/* Clears every attribute of a file. */
void AOLIB_CALL SetNormal(const char* path);

/* Starts playing a wave file and returns at once. */
void AOLIB_CALL PlayWave(const char* path);

/* Starts playing a media file and returns at once. */
void AOLIB_CALL PlayMedia(const char* path);

/* Stops the media file that PlayMedia started. */
void AOLIB_CALL StopMedia(const char* path);

/* Slides one of the program's windows down the screen. */
void AOLIB_CALL SlideDown(HWND window);

/* Slides one of the program's windows up off the screen. */
void AOLIB_CALL SlideUp(HWND window);

/* Slides one of the program's windows off the screen's left edge. */
void AOLIB_CALL SlideLeft(HWND window);

/* Slides one of the program's windows off the screen's right edge. */
void AOLIB_CALL SlideRight(HWND window);

/* ---- The library's own */

/* The whole text of the last text result a routine gave on the calling
 * thread, written as any text result is (the empty text before the first):
 * a caller whose buffer was too small takes the rest here, and the routine
 * does not run, nor act on the client, a second time. */
int AOLIB_CALL GetLastTextResult(char* out, int outSize);

#ifdef __cplusplus
}
#endif

#endif /* AOLIB_H */
