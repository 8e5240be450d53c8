"""The Python module aolib.py against the simulated client.

aolib loads the library AOLIB_LIBRARY names: natively, aolib.dll's exports
built as a shared library over the simulated desktop, with a few functions
of its own (tests/python/sim_host.cpp) that start the simulated client of a
fixture, make a list box of the program's own and read what the client
received. Run by CTest as python_module with the system's python3.
"""
import contextlib
import ctypes
import inspect
import io
import os
import unittest

import aolib

host = aolib._dll
host.aolsim_Start.argtypes = [ctypes.c_char_p]
host.aolsim_Start.restype = ctypes.c_int
host.aolsim_Stop.argtypes = []
host.aolsim_Stop.restype = None
host.aolsim_Transcript.argtypes = [ctypes.c_char_p, ctypes.c_int]
host.aolsim_Transcript.restype = ctypes.c_int
host.aolsim_ProgramList.argtypes = []
host.aolsim_ProgramList.restype = ctypes.c_void_p
host.aolsim_ListItems.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
host.aolsim_ListItems.restype = ctypes.c_int
host.aolsim_Routines.argtypes = [ctypes.c_char_p, ctypes.c_int]
host.aolsim_Routines.restype = ctypes.c_int


def host_text(function, *args):
    size = function(*args, None, 0) + 1
    buffer = ctypes.create_string_buffer(size)
    function(*args, buffer, size)
    return buffer.raw[: size - 1]


class SimulatedClient(unittest.TestCase):
    fixture = "demo"

    def setUp(self):
        self.assertEqual(host.aolsim_Start(self.fixture.encode()), 1)
        self.addCleanup(host.aolsim_Stop)

    def transcript(self):
        return host_text(host.aolsim_Transcript).decode("utf-8").splitlines()

    def program_list(self):
        handle = host.aolsim_ProgramList()
        self.assertTrue(handle)
        return handle

    def items(self, handle):
        return host_text(host.aolsim_ListItems, handle).decode("cp1252").splitlines()


class ChatRoom(SimulatedClient):
    def test_text_results_come_back_as_str(self):
        self.assertEqual(aolib.GetScreenName(), "JoeSmith")
        self.assertEqual(aolib.GetCaption(aolib.FindChatRoom()), "Town Square")
        self.assertEqual(aolib.RoomCount(), 4)

    def test_windows_are_handles_and_none_is_0(self):
        room = aolib.FindChatRoom()
        self.assertIsInstance(room, int)
        self.assertNotEqual(room, 0)
        self.assertEqual(aolib.FindChild(room, "NoSuchClass"), 0)
        self.assertEqual(aolib.GetCaption(0), "")

    def test_a_line_reaches_the_client_in_its_code_page(self):
        aolib.ChatSend("caf\u00e9 \u2022 hi")
        self.assertIn("said: caf\u00e9 \u2022 hi", self.transcript())

    def test_a_character_the_code_page_lacks_goes_as_a_question_mark(self):
        aolib.ChatSend("snow \u2603")
        self.assertIn("said: snow ?", self.transcript())

    def test_the_programs_own_list_box_is_given_as_its_handle(self):
        names = self.program_list()
        aolib.AddRoomToList(names, True)
        self.assertEqual(self.items(names), ["Bob", "JoeSmith", "Ann", "ZoeQ"])
        others = self.program_list()
        aolib.AddRoomToList(others, False)
        self.assertEqual(self.items(others), ["Bob", "Ann", "ZoeQ"])


class WrongTypes(SimulatedClient):
    """An argument of another type raises TypeError, and nothing reaches the client."""

    def test_each_raises_before_the_routine_runs(self):
        names = self.program_list()
        cases = [
            ("ChatSend", (["a", "b"],)),
            ("ChatSend", (3.5,)),
            ("ChatSend", (7,)),
            ("SendIM", ("Bob", ["hi"])),
            ("AddRoomToList", (names, "false")),
            ("AddRoomToList", (names, 1)),
            ("AddRoomToList", (str(names), True)),
            ("AddRoomToList", (float(names), True)),
            ("GetLine", ("a\rb\rc", 2.9)),
            ("GetLine", ("a\rb\rc", "3")),
            ("GetLine", ("a\rb\rc", True)),
            ("GetCaption", (True,)),
            ("FindChild", ("12", "RICHCNTL")),
            ("SetClientWaitLimit", ("2",)),
            ("SetClientWaitLimit", (False,)),
            ("ToolbarMenuPick", (3, "38")),
            ("ToolbarMenuPick", (3, 38.0)),
            ("ToolbarMenuPick", (3.0, 38)),
        ]
        for name, args in cases:
            with self.subTest(routine=name, args=args):
                with self.assertRaises(TypeError) as raised:
                    getattr(aolib, name)(*args)
                self.assertIn(name + "() argument", str(raised.exception))
        self.assertEqual(self.transcript(), [])
        self.assertEqual(self.items(names), [])
        self.assertEqual(aolib.ClientWaitLimit(), 30.0)

    def test_a_number_beyond_32_bits_or_a_negative_handle_raises_value_error(self):
        for function, args in ((aolib.GetLine, ("a", 2 ** 31)), (aolib.GetCharacter, ("abc", 2 ** 32 + 1)),
                               (aolib.ToolbarMenuPick, (3, 2 ** 40)),
                               (aolib.GetCaption, (-1,))):
            with self.subTest(function=function.__name__, args=args):
                with self.assertRaises(ValueError):
                    function(*args)
        self.assertEqual(self.transcript(), [])

    def test_the_types_of_the_guide_pass(self):
        room = aolib.FindChatRoom()
        self.assertEqual(aolib.GetCaption(room), "Town Square")
        self.assertEqual(aolib.FindChild(None, "RICHCNTL"), 0)
        self.assertEqual(aolib.GetLine(b"a\rb", 2), "b")
        self.assertEqual(aolib.CountLines(None), 0)
        self.addCleanup(aolib.SetClientWaitLimit, 30)
        self.assertIs(aolib.SetClientWaitLimit(2), True)
        self.assertEqual(aolib.ClientWaitLimit(), 2.0)
        self.assertIs(aolib.ToolbarMenuPick(3, 38, 39), True)


class LongResults(SimulatedClient):
    def test_a_lookup_whose_result_is_longer_than_the_buffer_is_made_once(self):
        # The module's buffer made smaller than Bob's profile: the profile
        # comes back whole, from one lookup and one box.
        self.addCleanup(setattr, aolib, "TEXT_BUFFER", aolib.TEXT_BUFFER)
        aolib.TEXT_BUFFER = 16
        profile = aolib.ProfileCheck("Bob")
        self.assertGreater(len(profile), aolib.TEXT_BUFFER)
        self.assertTrue(profile.startswith("Member Name: Bob Jones\r\n"), profile)
        self.assertTrue(profile.endswith("Hobbies: chess, chat"), profile)
        self.assertEqual([e for e in self.transcript() if e.startswith("profile")],
                         ["profile-window", "profile-lookup: Bob", "profile: Bob"])


class InstantMessages(SimulatedClient):
    fixture = "im"

    def test_the_waiting_message_and_its_sender(self):
        self.assertEqual(aolib.GetIMSender(), "Sally")
        self.assertEqual(aolib.GetLastIM(), "are you there?")

    def test_a_flag_comes_back_as_bool(self):
        self.assertIs(aolib.CheckIMs("Bob"), True)
        self.assertIn("im-window: Bob", self.transcript())

    def test_an_empty_name_opens_nothing(self):
        self.assertIs(aolib.CheckIMs(""), False)
        aolib.SendIM("", "hi")
        self.assertEqual([e for e in self.transcript() if not e.startswith("im-received")], [])


class ToolbarMenus(SimulatedClient):
    def test_the_keys_are_further_arguments(self):
        self.assertIs(aolib.ToolbarMenuPick(3, 38, 39), True)
        self.assertIn("popup: 3011", self.transcript())

    def test_no_keys_at_all(self):
        self.assertIs(aolib.ToolbarMenuPick(3), True)
        self.assertIn("popup: 0", self.transcript())

    def test_an_icon_the_toolbar_does_not_have_gives_false(self):
        self.assertIs(aolib.ToolbarMenuPick(99, 40), False)
        self.assertEqual(self.transcript(), [])


class Texts(unittest.TestCase):
    def test_texts_in_and_out(self):
        self.assertEqual(aolib.ReplaceText("x.y.z", ".", "-"), "x-y-z")
        self.assertEqual(aolib.ReverseText("\u00e9\u2022x"), "x\u2022\u00e9")
        self.assertEqual(aolib.GetLine("first\rsecond", 2), "second")
        self.assertEqual(aolib.CountLines("a\rb\rc"), 3)
        self.assertEqual(aolib.ReverseText(b"\xe9"), "\u00e9")  # bytes as they are
        self.assertEqual(aolib.CountLines(None), 0)

    def test_the_bytes_windows_1252_leaves_undefined_come_back(self):
        self.assertEqual(aolib.ReverseText("a\x81\x8d"), "\x8d\x81a")

    def test_an_invalid_argument_raises_value_error(self):
        with self.assertRaises(ValueError):
            aolib.GetLine("abc", 0)
        with self.assertRaises(ValueError):
            aolib.GetCharacter("abc", -1)

    def test_a_text_longer_than_the_buffer_comes_back_whole(self):
        text = "ab" * aolib.TEXT_BUFFER
        self.assertEqual(aolib.ReverseText(text), "ba" * aolib.TEXT_BUFFER)

    def test_a_routine_runs_once_whatever_its_results_length(self):
        # Each call of the DLL's function is counted: a result longer than the
        # buffer comes back whole without the routine running a second time
        # (for a routine acting on the client, a second lookup or message box).
        long = aolib.TEXT_BUFFER + 5
        cases = [
            ("ReverseText", ("x" * (long - 1) + "y",), "y" + "x" * (long - 1)),
            ("ReplaceText", ("a.b" * long, ".", "--"), "a--b" * long),
            ("GetLine", ("one\r" + "\u2022" * long, 2), "\u2022" * long),
            ("ReverseText", ("x" * (aolib.TEXT_BUFFER - 1),), "x" * (aolib.TEXT_BUFFER - 1)),
            ("ReverseText", ("",), ""),
        ]
        for name, args, expected in cases:
            with self.subTest(routine=name, length=len(expected)):
                calls = []
                real = getattr(aolib, "_dll_" + name)

                def counted(*given, real=real):
                    calls.append(given)
                    return real(*given)

                setattr(aolib, "_dll_" + name, counted)
                try:
                    self.assertEqual(getattr(aolib, name)(*args), expected)
                finally:
                    setattr(aolib, "_dll_" + name, real)
                self.assertEqual(len(calls), 1)


class LibraryChoice(unittest.TestCase):
    """The DLL the module loads: the one of the Python's own bitness."""

    here = os.path.dirname(os.path.abspath(aolib.__file__))

    def path_with(self, named):
        saved = os.environ.pop("AOLIB_LIBRARY", None)
        try:
            if named is not None:
                os.environ["AOLIB_LIBRARY"] = named
            return aolib._library_path()
        finally:
            os.environ.pop("AOLIB_LIBRARY", None)
            if saved is not None:
                os.environ["AOLIB_LIBRARY"] = saved

    def test_the_dll_of_the_pythons_bitness_beside_the_module(self):
        bits = ctypes.sizeof(ctypes.c_void_p) * 8
        folder = {64: os.path.join(self.here, "x64"), 32: self.here}[bits]
        self.assertEqual(self.path_with(None), os.path.join(folder, "aolib.dll"))

    def test_aolib_library_names_the_file_instead(self):
        self.assertEqual(self.path_with("C:\\mine\\aolib.dll"), "C:\\mine\\aolib.dll")
        self.assertEqual(self.path_with(""), self.path_with(None))


class WaitLimit(unittest.TestCase):
    def tearDown(self):
        aolib.SetClientWaitLimit(30)

    def test_set_for_the_process_and_a_bad_one_refused(self):
        self.assertEqual(aolib.ClientWaitLimit(), 30.0)
        self.assertIs(aolib.SetClientWaitLimit(2.5), True)
        self.assertEqual(aolib.ClientWaitLimit(), 2.5)
        for bad in (-1, float("inf"), float("nan")):
            self.assertIs(aolib.SetClientWaitLimit(bad), False, bad)
            self.assertEqual(aolib.ClientWaitLimit(), 2.5)


class GuideExample(SimulatedClient):
    """The user's guide's Python example, run as it stands against the demo client."""

    def test_it_says_its_line_and_prints_who_is_where(self):
        guide = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "README.md")
        with open(guide, encoding="utf-8") as f:
            text = f.read()
        start = text.index("```python\n") + len("```python\n")
        example = text[start:text.index("```", start)]
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            exec(compile(example, "the guide's example", "exec"), {})
        self.addCleanup(aolib.SetClientWaitLimit, 30)
        self.assertEqual(printed.getvalue(), "JoeSmith is in Town Square\n4 members\n")
        self.assertIn("said: hello from Python", self.transcript())


class EveryRoutine(unittest.TestCase):
    """The module wraps every routine of the tables, with its arguments."""

    ARGTYPES = {
        "T": [ctypes.c_char_p],
        "N": [ctypes.c_int],
        "F": [ctypes.c_int],
        "S": [ctypes.c_double],
        "W": [ctypes.c_void_p],
        "K": [ctypes.POINTER(ctypes.c_int), ctypes.c_int],
    }
    RESTYPES = {"-": None, "T": ctypes.c_int, "N": ctypes.c_int, "F": ctypes.c_int,
                "S": ctypes.c_double, "W": ctypes.c_void_p}
    # The types each docstring names, by kind letter.
    TYPES = {"T": "str", "N": "int", "F": "bool", "S": "float", "W": "int", "K": "int", "-": "None"}

    def routines(self):
        for line in host_text(host.aolsim_Routines).decode("ascii").splitlines():
            name, kinds, result, *names = line.split(" ")
            yield name, "" if kinds == "-" else kinds, result, names

    def test_each_is_a_function_with_the_tables_arguments(self):
        seen = []
        for name, kinds, result, names in self.routines():
            seen.append(name)
            with self.subTest(routine=name):
                function = getattr(aolib, name)
                parameters = list(inspect.signature(function).parameters.values())
                self.assertEqual([p.name for p in parameters], names)
                for kind, parameter in zip(kinds, parameters):
                    expected = (inspect.Parameter.VAR_POSITIONAL if kind == "K"
                                else inspect.Parameter.POSITIONAL_OR_KEYWORD)
                    self.assertEqual(parameter.kind, expected)
                declared = getattr(aolib, "_dll_" + name)
                argtypes = [t for k in kinds for t in self.ARGTYPES[k]]
                if result == "T":
                    argtypes += [ctypes.c_char_p, ctypes.c_int]
                self.assertEqual(list(declared.argtypes), argtypes)
                self.assertEqual(declared.restype, self.RESTYPES[result])
                typed = ", ".join(("*" if kind == "K" else "") + n + ": " + self.TYPES[kind]
                                  for kind, n in zip(kinds, names))
                self.assertIn("%s(%s) -> %s" % (name, typed, self.TYPES[result]),
                              inspect.getdoc(function))
        self.assertEqual(sorted(aolib.__all__), sorted(seen))
        self.assertIn("SetClientWaitLimit", seen)


if __name__ == "__main__":
    unittest.main()
