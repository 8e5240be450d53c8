// The driver's table for local files, INI settings, file attributes, sounds
// and window slides.
//
// The program's controls are kinds of their own: on the command line a text
// box is given as its text, a list box or combo box as one argument with its
// items separated by line feeds (the empty argument is the empty list), and
// a slide's window as a handle, 0 for a hidden window made for the call; the
// driver makes the controls for the call and prints what the routine put
// into them. In aolib.dll they are the caller's own.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "driver/driver.h"
#include "local/file_attributes.h"
#include "local/ini_settings.h"
#include "local/list_files.h"
#include "local/slides.h"
#include "local/sounds.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol::driver {

const std::vector<Routine>& LocalRoutines() {
    using K = Kind;
    using R = Returns;
    static const std::vector<Routine> table = {
        // Text and list files.
        {"SaveTextBox", {K::TextBox, K::Text},
         [](Args& a) { SaveTextBox(a.WindowAt(0), a.TextAt(1)); return Nothing(); },
         {"textBox", "path"}, R::Nothing, "Writes a text box's text to a file."},
        {"LoadTextBox", {K::FilledTextBox, K::Text},
         [](Args& a) { LoadTextBox(a.WindowAt(0), a.TextAt(1)); return Nothing(); },
         {"textBox", "path"}, R::Nothing,
         "Puts the whole of a file into a text box (emptied when the file cannot be read)."},
        {"SaveListBox", {K::Text, K::ListBox},
         [](Args& a) { SaveListBox(a.TextAt(0), a.WindowAt(1)); return Nothing(); },
         {"path", "listBox"}, R::Nothing, "Writes a list box's items to a file, one a line."},
        {"LoadListBox", {K::Text, K::ListBox},
         [](Args& a) { LoadListBox(a.TextAt(0), a.WindowAt(1)); return Nothing(); },
         {"path", "listBox"}, R::Nothing, "Adds the fields of a file to a list box."},
        {"SaveComboBox", {K::Text, K::ComboBox},
         [](Args& a) { SaveComboBox(a.TextAt(0), a.WindowAt(1)); return Nothing(); },
         {"path", "comboBox"}, R::Nothing, "Writes a combo box's items to a file, one a line."},
        {"LoadComboBox", {K::Text, K::ComboBox},
         [](Args& a) { LoadComboBox(a.TextAt(0), a.WindowAt(1)); return Nothing(); },
         {"path", "comboBox"}, R::Nothing, "Adds the fields of a file to a combo box."},
        {"SaveListPairs", {K::Text, K::ListBox, K::ListBox},
         [](Args& a) {
             SaveListPairs(a.TextAt(0), a.WindowAt(1), a.WindowAt(2));
             return Nothing();
         },
         {"path", "firstList", "secondList"}, R::Nothing,
         "Writes two list boxes side by side to a file, a line per item of the first."},
        {"LoadListPairs", {K::Text, K::ListBox, K::ListBox},
         [](Args& a) {
             LoadListPairs(a.TextAt(0), a.WindowAt(1), a.WindowAt(2));
             return Nothing();
         },
         {"path", "firstList", "secondList"}, R::Nothing,
         "Adds the pairs of a file to two list boxes side by side."},
        {"JoinListItems", {K::ListBox},
         [](Args& a) { return TextResult(JoinListItems(a.WindowAt(0))); },
         {"listBox"}, R::Text, "Joins a list box's items into one line: (a), (b), (c)."},

        // INI settings.
        {"WriteIniValue", {K::Text, K::Text, K::Text, K::Text},
         [](Args& a) {
             // What the file cannot hold is not written, and the caller is
             // told why (the driver: one line, status 2).
             const std::string why = IniRefusal(a.TextAt(0), a.TextAt(1), a.TextAt(2), a.TextAt(3));
             if (!why.empty()) throw std::invalid_argument(why + "; nothing written");
             WriteIniValue(a.TextAt(0), a.TextAt(1), a.TextAt(2), a.TextAt(3));
             return Nothing();
         },
         {"section", "key", "value", "file"}, R::Nothing,
         "Sets a key of a section of an INI file to a value (refused, unwritten, where the file "
         "cannot hold it)."},
        {"ReadIniValue", {K::Text, K::Text, K::Text},
         [](Args& a) { return TextResult(ReadIniValue(a.TextAt(0), a.TextAt(1), a.TextAt(2))); },
         {"section", "key", "file"}, R::Text,
         "Reads the value of a key of a section of an INI file.",
         false, "key is left in lower case, as it was looked up."},

        // File attributes.
        {"FileExists", {K::Text}, [](Args& a) { return FlagResult(FileExists(a.TextAt(0))); },
         {"path"}, R::Flag, "Tells whether a plain directory search finds a file for the path."},
        {"GetAttributes", {K::Text},
         [](Args& a) { return NumberResult(GetAttributes(a.TextAt(0))); },
         {"path"}, R::Number, "Gives a file's attribute bits, or 0 when the search finds none."},
        {"SetReadOnly", {K::Text}, [](Args& a) { SetReadOnly(a.TextAt(0)); return Nothing(); },
         {"path"}, R::Nothing, "Makes a file read-only, clearing its other attributes."},
        {"SetHidden", {K::Text}, [](Args& a) { SetHidden(a.TextAt(0)); return Nothing(); },
         {"path"}, R::Nothing, "Hides a file, clearing its other attributes."},
        {"SetNormal", {K::Text}, [](Args& a) { SetNormal(a.TextAt(0)); return Nothing(); },
         {"path"}, R::Nothing, "Clears every attribute of a file."},

        // Sounds.
        {"PlayWave", {K::Text}, [](Args& a) { PlayWave(a.TextAt(0)); return Nothing(); },
         {"path"}, R::Nothing, "Starts playing a wave file and returns at once."},
        {"PlayMedia", {K::Text}, [](Args& a) { PlayMedia(a.TextAt(0)); return Nothing(); },
         {"path"}, R::Nothing, "Starts playing a media file and returns at once."},
        {"StopMedia", {K::Text}, [](Args& a) { StopMedia(a.TextAt(0)); return Nothing(); },
         {"path"}, R::Nothing, "Stops the media file that PlayMedia started."},

        // Window slides.
        {"SlideDown", {K::ProgramWindow}, [](Args& a) { SlideDown(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Slides one of the program's windows down the screen."},
        {"SlideUp", {K::ProgramWindow}, [](Args& a) { SlideUp(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Slides one of the program's windows up off the screen."},
        {"SlideLeft", {K::ProgramWindow}, [](Args& a) { SlideLeft(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Slides one of the program's windows off the screen's left edge."},
        {"SlideRight", {K::ProgramWindow},
         [](Args& a) { SlideRight(a.WindowAt(0)); return Nothing(); },
         {"window"}, R::Nothing, "Slides one of the program's windows off the screen's right edge."},
    };
    return table;
}

}  // namespace aol::driver
