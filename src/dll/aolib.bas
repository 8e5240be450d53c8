Attribute VB_Name = "aolib"
' aolib.bas: every routine of aolib.dll as a Declare statement, for Visual Basic
' 5 and 6 and VBA in 32-bit Office. The statements and their comments are
' written from the one description of the routines that aolib.dll and
' aoldrv.exe are built from, as routines.md is, so that all of them name the
' same routines, arguments and results; a change made here changes nothing in
' aolib.dll.
'
' Texts go in as ByVal ... As String (Windows-1252; vbNullString is the empty
' text). A text result comes back through a buffer the caller makes: pass
' String$(n, vbNullChar) and n as out and outSize; the function returns the
' text's full length (vbNullString and 0 ask for the length alone), and the text
' is Left$(out, length) when length < n; when it is not, GetLastTextResult (at
' the end) writes the whole text into a buffer of length + 1 without running
' the routine again. Numbers, flags (non-zero is true), windows and the
' program's own controls (hWnd) are Long, seconds Double; ToolbarMenuPick takes
' the first element of a Long array of keys and their count. CloseWindow and
' ReplaceText keep their own names here.
Option Explicit

' ---- AOL client access

' Finds the client's frame window (0 when the client is not running).
Public Declare Function FindFrame Lib "aolib.dll" () As Long

' Finds the frame's client area, the MDIClient holding the client's windows.
Public Declare Function FindClientArea Lib "aolib.dll" () As Long

' Finds the first direct child of parent with the window class className.
Public Declare Function FindChild Lib "aolib.dll" (ByVal parent As Long, ByVal className As String) As Long

' Finds the next direct child of parent of the class className after the child after.
Public Declare Function FindChildAfter Lib "aolib.dll" (ByVal parent As Long, ByVal after As Long, ByVal className As String) As Long

' Finds the n-th (from 1) direct child of parent of the class className.
Public Declare Function FindNthChild Lib "aolib.dll" (ByVal parent As Long, ByVal className As String, ByVal n As Long) As Long

' Waits whole seconds while the program's window messages run.
Public Declare Sub Pause Lib "aolib.dll" (ByVal seconds As Long)

' Reads the caption of a window.
Public Declare Function GetCaption Lib "aolib.dll" (ByVal window As Long, ByVal out As String, ByVal outSize As Long) As Long

' Reads the whole text of a control, or the empty text when it cannot.
Public Declare Function GetText Lib "aolib.dll" (ByVal control As Long, ByVal out As String, ByVal outSize As Long) As Long

' Reads the text of a list control.
Public Declare Function GetListText Lib "aolib.dll" (ByVal list As Long, ByVal out As String, ByVal outSize As Long) As Long

' Puts the text into a control.
Public Declare Sub SetText Lib "aolib.dll" (ByVal control As Long, ByVal text As String)

' Keeps a window above all others.
Public Declare Sub StayOnTop Lib "aolib.dll" (ByVal window As Long)

' Lets a window kept on top go behind others again.
Public Declare Sub NotOnTop Lib "aolib.dll" (ByVal window As Long)

' Clicks a control of the client with the left mouse button.
Public Declare Sub ClickIcon Lib "aolib.dll" (ByVal icon As Long)

' Presses the space key on a control, as on a message box's button.
Public Declare Sub PressSpace Lib "aolib.dll" (ByVal control As Long)

' Asks a window to close and returns at once.
Public Declare Sub CloseWindow Lib "aolib.dll" (ByVal window As Long)

' Shows a hidden window.
Public Declare Sub UnhideWindow Lib "aolib.dll" (ByVal window As Long)

' Hides a window.
Public Declare Sub HideWindow Lib "aolib.dll" (ByVal window As Long)

' Lets the member drag one of the program's windows by its body while the button is down.
Public Declare Sub DragForm Lib "aolib.dll" (ByVal window As Long)

' Runs the client's menu item at a position (both from 0).
Public Declare Sub RunMenuCommand Lib "aolib.dll" (ByVal menuPosition As Long, ByVal itemPosition As Long)

' Runs the first item of the client's menus whose text contains the text.
Public Declare Sub RunMenuByText Lib "aolib.dll" (ByVal text As String)

' Finds the keyword box of the client's toolbar.
Public Declare Function FindKeywordBox Lib "aolib.dll" () As Long

' Goes to a keyword or aol:// link through the keyword box.
Public Declare Sub Keyword Lib "aolib.dll" (ByVal text As String)

' Opens a chat room by name through the first room link.
Public Declare Sub OpenRoom2 Lib "aolib.dll" (ByVal roomName As String)

' Opens a chat room by name through the second room link.
Public Declare Sub OpenRoom21 Lib "aolib.dll" (ByVal roomName As String)

' Opens a chat room by name through the third room link.
Public Declare Sub OpenRoom61 Lib "aolib.dll" (ByVal roomName As String)

' Gives a room name without spaces in lower case, to compare rooms.
Public Declare Function RoomKey Lib "aolib.dll" (ByVal roomName As String, ByVal out As String, ByVal outSize As Long) As Long

' Waits until the open chat room is the named room or the client's message box is dismissed.
' Kept inside the library: roomName is left holding its room key (RoomKey gives it). The caller's text is not changed.
Public Declare Sub WaitForRoom Lib "aolib.dll" (ByVal roomName As String)

' Gives the longest any wait for a client window or answer lasts, in seconds (30 at first).
Public Declare Function ClientWaitLimit Lib "aolib.dll" () As Double

' Sets the longest wait in seconds, 0 or more; refuses a negative value, infinity or not a number.
Public Declare Function SetClientWaitLimit Lib "aolib.dll" (ByVal seconds As Double) As Long

' ---- Chat room

' Finds the open chat room window.
Public Declare Function FindChatRoom Lib "aolib.dll" () As Long

' Says one line in the open chat room.
Public Declare Sub ChatSend Lib "aolib.dll" (ByVal text As String)

' Reads the signed-on member's screen name from the client's welcome window.
Public Declare Function GetScreenName Lib "aolib.dll" (ByVal out As String, ByVal outSize As Long) As Long

' Finds the chat room's conversation view, where the lines said show.
Public Declare Function FindConversationView Lib "aolib.dll" (ByVal room As Long) As Long

' Finds the chat room's entry box, where a line is typed.
Public Declare Function FindEntryBox Lib "aolib.dll" (ByVal room As Long) As Long

' Finds the chat room's list of the members in the room.
Public Declare Function FindRoomList Lib "aolib.dll" (ByVal room As Long) As Long

' Says a text of many lines in the chat room line by line, at a pace.
Public Declare Sub ChatSendLines Lib "aolib.dll" (ByVal text As String)

' Counts the members in the open chat room.
Public Declare Function RoomCount Lib "aolib.dll" () As Long

' Says the number of members in the room and gives it.
Public Declare Function AnnounceRoomCount Lib "aolib.dll" () As Long

' Finds the member window the client opens for a room list entry.
Public Declare Function FindMemberWindow Lib "aolib.dll" () As Long

' Ignores the member at a position (from 0) of the room list.
Public Declare Sub IgnoreByIndex Lib "aolib.dll" (ByVal index As Long)

' Adds the screen names of the room's members to a list box of the program.
Public Declare Sub AddRoomToList Lib "aolib.dll" (ByVal listBox As Long, ByVal includeSelf As Long)

' Adds the screen names of the room's members to a combo box of the program.
Public Declare Sub AddRoomToCombo Lib "aolib.dll" (ByVal comboBox As Long, ByVal includeSelf As Long)

' Ignores the member of the room with the screen name, letter case aside.
Public Declare Sub IgnoreByName Lib "aolib.dll" (ByVal screenName As String)

' Reads the screen name of a room list entry out of the client's memory.
Public Declare Function ReadEntryName Lib "aolib.dll" (ByVal roomList As Long, ByVal index As Long, ByVal out As String, ByVal outSize As Long) As Long

' ---- Instant messages

' Finds the open instant-message conversation window.
Public Declare Function FindIMWindow Lib "aolib.dll" () As Long

' Reads the whole conversation of the open instant-message window.
Public Declare Function GetIMText Lib "aolib.dll" (ByVal out As String, ByVal outSize As Long) As Long

' Reads the other party's screen name from the conversation window's caption.
Public Declare Function GetIMSender Lib "aolib.dll" (ByVal out As String, ByVal outSize As Long) As Long

' Reads the last message of the open conversation.
Public Declare Function GetLastIM Lib "aolib.dll" (ByVal out As String, ByVal outSize As Long) As Long

' Types an answer into the open conversation window and sends it.
Public Declare Sub ReplyIM Lib "aolib.dll" (ByVal text As String)

' Sends an instant message to a screen name through the Send Instant Message window.
Public Declare Sub SendIM Lib "aolib.dll" (ByVal recipient As String, ByVal message As String)

' Asks whether a member can receive instant messages, reports it in the room and gives it.
Public Declare Function CheckIMs Lib "aolib.dll" (ByVal screenName As String) As Long

' Switches the reception of instant messages on for everyone.
Public Declare Sub IMsOn Lib "aolib.dll" ()

' Switches the reception of instant messages off for everyone.
Public Declare Sub IMsOff Lib "aolib.dll" ()

' Switches the reception of instant messages on for one screen name.
Public Declare Sub IMsOnFor Lib "aolib.dll" (ByVal screenName As String)

' Switches the reception of instant messages off for one screen name.
Public Declare Sub IMsOffFor Lib "aolib.dll" (ByVal screenName As String)

' ---- Mail

' Finds the client's mailbox window.
Public Declare Function FindMailbox Lib "aolib.dll" () As Long

' Reads the second field (the sender) of the first tab list's entry at a position.
Public Declare Function GetMailSecondField Lib "aolib.dll" (ByVal index As Long, ByVal out As String, ByVal outSize As Long) As Long

' Reads the third field (the subject) of the first tab list's entry at a position.
Public Declare Function GetMailThirdField Lib "aolib.dll" (ByVal index As Long, ByVal out As String, ByVal outSize As Long) As Long

' Reads the second field (the sender) of the saved list's entry at a position.
Public Declare Function GetSavedMailSecondField Lib "aolib.dll" (ByVal index As Long, ByVal out As String, ByVal outSize As Long) As Long

' Reads the third field (the subject) of the saved list's entry at a position.
Public Declare Function GetSavedMailThirdField Lib "aolib.dll" (ByVal index As Long, ByVal out As String, ByVal outSize As Long) As Long

' Counts the mailbox's first tab list and shows the count in the program's Count Mail box.
Public Declare Function CountMailFirstTab Lib "aolib.dll" () As Long

' Counts the mailbox's second tab list and shows the count in the program's Count Mail box.
Public Declare Function CountMailSecondTab Lib "aolib.dll" () As Long

' Counts the mailbox's third tab list and shows the count in the program's Count Mail box.
Public Declare Function CountMailThirdTab Lib "aolib.dll" () As Long

' Counts the saved mail list and shows the count in the program's Count Mail box.
Public Declare Function CountSavedMail Lib "aolib.dll" () As Long

' Writes a mail in the client's Write Mail window and sends it.
Public Declare Sub WriteMail Lib "aolib.dll" (ByVal recipients As String, ByVal subject As String, ByVal message As String)

' Forwards the open mail to the recipients with a message.
Public Declare Sub ForwardMail Lib "aolib.dll" (ByVal recipients As String, ByVal message As String, ByVal dropPrefix As Long)

' Finds the first mail compose window.
Public Declare Function FindComposeWindow Lib "aolib.dll" () As Long

' Finds the first open mail window.
Public Declare Function FindOpenMail Lib "aolib.dll" () As Long

' Closes every open mail and compose window of the client.
Public Declare Sub CloseMailWindows Lib "aolib.dll" ()

' Opens the mail at a position of the mailbox's first tab list.
Public Declare Sub OpenMailFirstTab Lib "aolib.dll" (ByVal index As Long)

' Opens the mail at a position of the mailbox's second tab list.
Public Declare Sub OpenMailSecondTab Lib "aolib.dll" (ByVal index As Long)

' Opens the mail at a position of the mailbox's third tab list.
Public Declare Sub OpenMailThirdTab Lib "aolib.dll" (ByVal index As Long)

' Opens the mail at a position of the saved list.
Public Declare Sub OpenSavedMail Lib "aolib.dll" (ByVal index As Long)

' Removes the mail at a position of the mailbox's first tab list.
Public Declare Sub DeleteMailFirstTab Lib "aolib.dll" (ByVal index As Long)

' Removes the mail at a position of the saved list.
Public Declare Sub DeleteSavedMail Lib "aolib.dll" (ByVal index As Long)

' Copies the first tab list, numbered, into a list box of the program and shows the Done box.
Public Declare Sub ListMailFirstTab Lib "aolib.dll" (ByVal listBox As Long)

' Copies the second tab list, numbered, into a list box of the program.
Public Declare Sub ListMailSecondTab Lib "aolib.dll" (ByVal listBox As Long)

' Copies the third tab list, numbered, into a list box of the program.
Public Declare Sub ListMailThirdTab Lib "aolib.dll" (ByVal listBox As Long)

' Copies the saved list, numbered, into a list box of the program and shows the Done box.
Public Declare Sub ListSavedMail Lib "aolib.dll" (ByVal listBox As Long)

' Removes every mail of the first tab list whose sender is the text, letter case aside.
Public Declare Sub DeleteMailMatching Lib "aolib.dll" (ByVal text As String)

' Removes every mail of the first tab list whose sender is not the text, letter case aside.
Public Declare Sub DeleteMailNotMatching Lib "aolib.dll" (ByVal text As String)

' Removes duplicate mail of the first tab list, the progress shown in a program window's caption.
Public Declare Sub DeleteDuplicateMail Lib "aolib.dll" (ByVal window As Long, ByVal showProgress As Long)

' Removes duplicate mail of the saved list, the progress shown in a program window's caption.
Public Declare Sub DeleteDuplicateSavedMail Lib "aolib.dll" (ByVal window As Long, ByVal showProgress As Long)

' ---- Member lookups

' Fetches a member's profile, shows it in the program's Profile box and gives it.
Public Declare Function ProfileCheck Lib "aolib.dll" (ByVal screenName As String, ByVal out As String, ByVal outSize As Long) As Long

' Tells whether the signed-on member is the parental-controls master, and says it in the room.
Public Declare Function MasterCheck Lib "aolib.dll" () As Long

' Tells whether a screen name still exists through a mail the client refuses, and says it in the room.
' Kept inside the library: screenName is left without its spaces once the Error window has shown. The caller's text is not changed.
Public Declare Function AliveCheck Lib "aolib.dll" (ByVal screenName As String) As Long

' Counts the names in the client's Error window.
Public Declare Function ErrorCount Lib "aolib.dll" () As Long

' Reads the n-th (from 1) name of the client's Error window.
Public Declare Function ErrorName Lib "aolib.dll" (ByVal n As Long, ByVal out As String, ByVal outSize As Long) As Long

' ---- Toolbar menus and preferences

' Opens the pop-up menu of a toolbar icon and picks an entry by its keys (virtual-key codes), then Enter.
Public Declare Function ToolbarMenuPick Lib "aolib.dll" (ByVal icon As Long, ByRef keys As Long, ByVal keysCount As Long) As Long

' Picks the fifth entry of the third toolbar icon's menu.
Public Declare Sub Icon3MenuDown5 Lib "aolib.dll" ()

' Picks the fourth entry of the third toolbar icon's menu.
Public Declare Sub Icon3MenuDown4 Lib "aolib.dll" ()

' Picks the second entry of the third toolbar icon's menu.
Public Declare Sub Icon3MenuDown2 Lib "aolib.dll" ()

' Picks the first entry of the submenu under the third toolbar icon menu's last entry.
Public Declare Sub Icon3MenuUpRight Lib "aolib.dll" ()

' Sets the client's mail preferences through its Preferences window.
Public Declare Sub SetMailPrefs Lib "aolib.dll" ()

' ---- Text effects

' Replaces every occurrence of search in text by replacement.
Public Declare Function ReplaceText Lib "aolib.dll" (ByVal text As String, ByVal search As String, ByVal replacement As String, ByVal out As String, ByVal outSize As Long) As Long

' Counts the lines of a text (0 for the empty text).
Public Declare Function CountLines Lib "aolib.dll" (ByVal text As String) As Long

' Gives the n-th line (from 1) of a text.
Public Declare Function GetLine Lib "aolib.dll" (ByVal text As String, ByVal n As Long, ByVal out As String, ByVal outSize As Long) As Long

' Gives the n-th character (from 1) of a text.
Public Declare Function GetCharacter Lib "aolib.dll" (ByVal text As String, ByVal n As Long, ByVal out As String, ByVal outSize As Long) As Long

' Exchanges every occurrence of first with second and of second with first.
' Kept inside the library: first and second are left exchanged when first is the shorter. The caller's text is not changed.
Public Declare Function SwapText Lib "aolib.dll" (ByVal text As String, ByVal first As String, ByVal second As String, ByVal out As String, ByVal outSize As Long) As Long

' Writes every character of the text twice.
Public Declare Function DoubleCharacters Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Gives the text read backwards.
Public Declare Function ReverseText Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Gives the characters before the first colon.
Public Declare Function TextBeforeColon Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Gives the characters after the first tab.
Public Declare Function TextAfterTab Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Gives the text in lower case.
Public Declare Function LowerCase Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Writes every character of each line twice, the line breaks once.
Public Declare Function DoubleCharactersPerLine Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Puts one space in front of each line.
Public Declare Function IndentLines Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Takes the first character off each line.
Public Declare Function DropFirstCharacters Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Mirrors each line, with mirror pairs such as ( and ) exchanged.
Public Declare Function MirrorText Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Turns the lines upside down.
Public Declare Function FlipText Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: shade strokes.
Public Declare Function ShadeStrokes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: remove spaces.
Public Declare Function RemoveSpaces Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: bars to broken bars.
Public Declare Function BarsToBrokenBars Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to degrees.
Public Declare Function OverlineToDegrees Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to stars.
Public Declare Function OverlineToStars Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to ticks.
Public Declare Function OverlineToTicks Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to quotes.
Public Declare Function OverlineToQuotes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to ordinals.
Public Declare Function OverlineToOrdinals Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to degree ticks.
Public Declare Function OverlineToDegreeTicks Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to v.
Public Declare Function OverlineToV Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to zigzag.
Public Declare Function OverlineToZigzag Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: overline to cup.
Public Declare Function OverlineToCup Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: underline to curl.
Public Declare Function UnderlineToCurl Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: underline to cedillas.
Public Declare Function UnderlineToCedillas Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: underline to low quotes.
Public Declare Function UnderlineToLowQuotes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: underline to exclamations.
Public Declare Function UnderlineToExclamations Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: underline to hats.
Public Declare Function UnderlineToHats Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: slashes to parentheses.
Public Declare Function SlashesToParentheses Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: slashes to brackets.
Public Declare Function SlashesToBrackets Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: slashes to braces.
Public Declare Function SlashesToBraces Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: brackets to slashes.
Public Declare Function BracketsToSlashes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: bars to semicolons.
Public Declare Function BarsToSemicolons Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: bars to dashes.
Public Declare Function BarsToDashes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: bars to waves.
Public Declare Function BarsToWaves Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: corners to tildes.
Public Declare Function CornersToTildes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: slashes to commas.
Public Declare Function SlashesToCommas Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: soften strokes.
Public Declare Function SoftenStrokes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: harden strokes.
Public Declare Function HardenStrokes Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' Restyles a text drawing: strokes to dots.
Public Declare Function StrokesToDots Lib "aolib.dll" (ByVal text As String, ByVal out As String, ByVal outSize As Long) As Long

' ---- Local files, settings and media

' Writes a text box's text to a file.
Public Declare Sub SaveTextBox Lib "aolib.dll" (ByVal textBox As Long, ByVal path As String)

' Puts the whole of a file into a text box (emptied when the file cannot be read).
Public Declare Sub LoadTextBox Lib "aolib.dll" (ByVal textBox As Long, ByVal path As String)

' Writes a list box's items to a file, one a line.
Public Declare Sub SaveListBox Lib "aolib.dll" (ByVal path As String, ByVal listBox As Long)

' Adds the fields of a file to a list box.
Public Declare Sub LoadListBox Lib "aolib.dll" (ByVal path As String, ByVal listBox As Long)

' Writes a combo box's items to a file, one a line.
Public Declare Sub SaveComboBox Lib "aolib.dll" (ByVal path As String, ByVal comboBox As Long)

' Adds the fields of a file to a combo box.
Public Declare Sub LoadComboBox Lib "aolib.dll" (ByVal path As String, ByVal comboBox As Long)

' Writes two list boxes side by side to a file, a line per item of the first.
Public Declare Sub SaveListPairs Lib "aolib.dll" (ByVal path As String, ByVal firstList As Long, ByVal secondList As Long)

' Adds the pairs of a file to two list boxes side by side.
Public Declare Sub LoadListPairs Lib "aolib.dll" (ByVal path As String, ByVal firstList As Long, ByVal secondList As Long)

' Joins a list box's items into one line: (a), (b), (c).
Public Declare Function JoinListItems Lib "aolib.dll" (ByVal listBox As Long, ByVal out As String, ByVal outSize As Long) As Long

' Sets a key of a section of an INI file to a value (refused, unwritten, where the file cannot hold it).
Public Declare Sub WriteIniValue Lib "aolib.dll" (ByVal section As String, ByVal key As String, ByVal value As String, ByVal file As String)

' Reads the value of a key of a section of an INI file.
' Kept inside the library: key is left in lower case, as it was looked up. The caller's text is not changed.
Public Declare Function ReadIniValue Lib "aolib.dll" (ByVal section As String, ByVal key As String, ByVal file As String, ByVal out As String, ByVal outSize As Long) As Long

' Tells whether a plain directory search finds a file for the path.
Public Declare Function FileExists Lib "aolib.dll" (ByVal path As String) As Long

' Gives a file's attribute bits, or 0 when the search finds none.
Public Declare Function GetAttributes Lib "aolib.dll" (ByVal path As String) As Long

' Makes a file read-only, clearing its other attributes.
Public Declare Sub SetReadOnly Lib "aolib.dll" (ByVal path As String)

' Hides a file, clearing its other attributes.
Public Declare Sub SetHidden Lib "aolib.dll" (ByVal path As String)

' Clears every attribute of a file.
Public Declare Sub SetNormal Lib "aolib.dll" (ByVal path As String)

' Starts playing a wave file and returns at once.
Public Declare Sub PlayWave Lib "aolib.dll" (ByVal path As String)

' Starts playing a media file and returns at once.
Public Declare Sub PlayMedia Lib "aolib.dll" (ByVal path As String)

' Stops the media file that PlayMedia started.
Public Declare Sub StopMedia Lib "aolib.dll" (ByVal path As String)

' Slides one of the program's windows down the screen.
Public Declare Sub SlideDown Lib "aolib.dll" (ByVal window As Long)

' Slides one of the program's windows up off the screen.
Public Declare Sub SlideUp Lib "aolib.dll" (ByVal window As Long)

' Slides one of the program's windows off the screen's left edge.
Public Declare Sub SlideLeft Lib "aolib.dll" (ByVal window As Long)

' Slides one of the program's windows off the screen's right edge.
Public Declare Sub SlideRight Lib "aolib.dll" (ByVal window As Long)

' ---- The library's own

' The whole text of the last text result a routine gave on the calling thread.
Public Declare Function GetLastTextResult Lib "aolib.dll" (ByVal out As String, ByVal outSize As Long) As Long
