// Text boxes, list boxes, combo boxes and pairs of list boxes of the
// program, kept in local text files; and a list box's items joined into one
// line.
//
// Files are in the ANSI code page (Windows-1252) with CR LF line ends: a
// text file holds a text box's text and CR LF; a list file one item a line;
// a pair file, line by line, an item of the first list, "*" and the item at
// the same position of the second. No routine reports an error: a step that
// fails is left out and the routine goes on.
//
// The loaders read their file field by field: a field ends at a comma or a
// line end (CR LF, a lone CR or a lone LF); spaces in front of it are
// skipped, spaces at its end are kept; a field that begins with a double
// quotation mark runs to the next one, line ends and commas included, and
// is taken without the two marks (what follows the closing mark up to the
// field's end is dropped; a mark never closed takes the rest of the file);
// an empty line is an empty field. Each field takes at least one character
// of the file, so any file, whatever it holds, is read to its end.
//
// The writers write an ordinary item as it is, and put double quotation
// marks around an item that holds a comma or a line end or begins with a
// space or a double quotation mark, so that it comes back whole: every item
// comes back as one item, in its place. What the form cannot carry:
//   - a double quotation mark in an item that is written quoted (one that
//     begins with the mark, or holds a comma or a line end, or begins with a
//     space): the item is written, and comes back, without its marks
//     ("Hello comes back as Hello, "a, b" as a, b);
//   - in a pair file, "*" in an item of the first list: the pair comes back
//     split at that first "*" (a*b and c come back as a and b*c); a "*" in
//     the second list's item comes back as it was;
//   - a character outside the ANSI code page, which is written as "?".
// Files written before read the same: the loaders are unchanged, and an
// item that needed no marks is written as it always was.
//
// Item counts and positions are 32-bit: a list of any length is saved whole.
#pragma once

#include "platform/types.h"

namespace aol {

// Writes the text box's text and CR LF to the file (created, or emptied).
void SaveTextBox(Hwnd textBox, const Text& path);
// Sets the text box's text to the whole file, line ends included; a file
// that cannot be read empties the text box.
void LoadTextBox(Hwnd textBox, const Text& path);

// Writes every item, in list order, each followed by CR LF; an item that
// needs them inside double quotation marks (see above).
void SaveListBox(const Text& path, Hwnd listBox);
// Adds every field of the file as an item at the end of the list. Items
// already in the list stay. The program's pending window messages run at
// the first field and then at least every loading::kMessagesEvery seconds
// of loading (timed on the system's clock), so the window answers while a
// long file loads; a run per field would cost most of the load's time.
void LoadListBox(const Text& path, Hwnd listBox);
void SaveComboBox(const Text& path, Hwnd comboBox);
void LoadComboBox(const Text& path, Hwnd comboBox);

// One line per item of the first list: the item, "*", the item at the same
// position of the second list (the empty text where the second list is
// shorter), CR LF; the line inside double quotation marks when the pair
// needs them (see above).
void SaveListPairs(const Text& path, Hwnd firstList, Hwnd secondList);
// For every field of the file: the part before its first "*" goes at the end
// of the first list, the part after it (later asterisks included) at the end
// of the second. A field without "*" goes whole to the first list and the
// empty text to the second, so the two lists stay side by side.
void LoadListPairs(const Text& path, Hwnd firstList, Hwnd secondList);

// How often the loaders let the program's pending messages run, and the
// loaders with another spacing (0: once per field, as they first did), for
// the benchmark that sets the two side by side.
namespace loading {
constexpr double kMessagesEvery = 0.005;
void LoadListBoxSpaced(const Text& path, Hwnd listBox, double every);
void LoadListPairsSpaced(const Text& path, Hwnd firstList, Hwnd secondList, double every);
}  // namespace loading

// "(a), (b), (c)" for the items a, b and c; the empty text when the first
// item is empty or the list has none.
Text JoinListItems(Hwnd listBox);

}  // namespace aol
