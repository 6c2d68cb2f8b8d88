#!/usr/bin/env python3
"""The components page on the sample installation: its list holds every
component of the components table once; choosing an item, or typing a name
and pressing Enter, shows the entry with its title in capitals and saves the
list position as "Components\\Content"; a click on a component hyperword,
or the hypertext window's "Show Abstract" command on it, shows that
component; resting on the edit field shows its help prompt; with
SaveContent on the chosen entry comes back at the next start. The page's
hypertext window is read through the text pages' probe request (the
laid-out text and the hyperword boxes).

TextPage, the helpers for one text page, is shared with the dictionary
page's case."""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import fwe2e  # noqa: E402

MAIN = "Fernwise/FernII"
PROGRAM_KEY = r"HKCU\Software\FernwiseI"
OPTIONS_KEY = r"HKCU\Software\FernwiseI\Options"
# The frame's rectangle for the cases that take screenshots, as "WinSize" holds it.
SHOT_WINDOW = "   0    0 1024  768"

WM_USER = 0x400
PM_SETMODE = WM_USER + 11
PM_HYPERWORDFIELD = WM_USER + 60
CB_GETCOUNT = 0x146
CB_GETCURSEL = 0x147
LB_GETTOPINDEX = 0x18E
LB_SETTOPINDEX = 0x197
LB_GETITEMHEIGHT = 0x1A1

# Fields of the probe request.
COUNT, TYPE, LEFT, TOP, RIGHT, BOTTOM, CHAR = range(7)


def table_keys(path):
    """The key texts of a table as fwdata reads them, each once, in file order."""
    out = subprocess.run([os.environ["FWDATA"], "dump", path], capture_output=True, text=True,
                         timeout=60, check=True).stdout
    keys = []
    for line in out.splitlines()[1:]:  # the first line names the columns
        key = line.split("\t")[0]
        if key and key not in keys:
            keys.append(key)
    return keys


def wait_until(probe, timeout=10.0, step=0.2):
    """Polls probe() until it gives something true; returns it, or the last answer."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(step)


class TextPage:
    """One text page of the running program: its tab id, list and hypertext window."""

    def __init__(self, session, tab_id):
        self.s = session
        self.tab_id = tab_id

    def activate(self):
        self.s.driver("send", MAIN, PM_SETMODE, self.tab_id, -1)
        self.combo = wait_until(lambda: self._visible("ComboBox"))
        self.hyperwin = self._visible("HyperWin")
        if not self.combo or not self.hyperwin:
            raise fwe2e.E2EError("the page's list or hypertext window is not shown")
        self.list_box = self.s.find(self.combo + "/ComboLBox")
        self.edit = self.s.find(self.combo + "/Edit")
        return self

    def _visible(self, cls):
        rows = [r for r in self.s.list_children(MAIN) if r["class"] == cls and r["visible"]]
        return rows[0]["handle"] if len(rows) == 1 else None

    def send(self, path, message, wparam=0, lparam=0):
        return int(self.s.driver("send", path, message, wparam, lparam).strip())

    def probe(self, index, field):
        return self.send(MAIN, PM_HYPERWORDFIELD, index, field)

    def items(self):
        return self.s.driver("list-items", self.combo).splitlines()

    def selection(self):
        return self.send(self.combo, CB_GETCURSEL)

    def text(self, limit=60):
        """The start of the shown text as laid out (title upper-cased): at most limit
        characters, read in one driver run."""
        out = self.s.driver("send-each", MAIN, PM_HYPERWORDFIELD, 0, limit - 1, CHAR)
        chars = []
        for line in out.splitlines():
            c = int(line)
            if c <= 0:
                break
            chars.append(chr(c))
        return "".join(chars)

    def title(self):
        return self.text().split("\n", 1)[0].rstrip()

    def wait_title(self, title, timeout=10.0):
        return wait_until(lambda: self.title() == title, timeout) and self.title()

    def hyperwords(self):
        """(type, left, top, right, bottom) of each hyperword laid out, client coordinates.
        The count is -1 until the window has painted the text it was given."""
        count = wait_until(lambda: max(self.probe(0, COUNT) + 1, 0), 10.0) - 1
        return [(chr(self.probe(i, TYPE)),) + tuple(self.probe(i, f) for f in (LEFT, TOP, RIGHT, BOTTOM))
                for i in range(max(count, 0))]

    def click_item(self, index):
        """Clicks the list item as the user would: scrolled into view, then clicked."""
        self.send(self.list_box, LB_SETTOPINDEX, index)
        top = self.send(self.list_box, LB_GETTOPINDEX)
        height = self.send(self.list_box, LB_GETITEMHEIGHT)
        self.s.click(self.list_box, 10, (index - top) * height + height // 2)

    def type_and_enter(self, text):
        """Types into an emptied edit field, then presses Enter."""
        self.s.driver("set-text", self.edit, "")
        for ch in text:
            self.s.send_key(self.edit, "SPACE" if ch == " " else ch)
        self.s.send_key(self.edit, "RETURN")

    def click_word(self, word):
        _, left, top, right, bottom = word
        self.s.click(self.hyperwin, (left + right) // 2, (top + bottom) // 2)

    def show_abstract_from_menu(self, word):
        """The hypertext window's "Show ... Abstract" command on a hyperword: a right click
        opens the window's menu on the word; the menu is closed and the command given as
        the menu gives it (WM_COMMAND 20001 to the window)."""
        _, left, top, right, bottom = word
        self.s.click(self.hyperwin, (left + right) // 2, (top + bottom) // 2, "right")
        menu = wait_until(lambda: self.s.find("#32768"), 10.0)
        if not menu:
            raise fwe2e.E2EError("the hypertext window's menu did not open")
        self.s.send_key(menu, "ESCAPE")
        self.s.driver("wait-gone", menu, 5000)
        self.s.driver("post", self.hyperwin, 0x0111, 20001, 0)

    def word_screen_point(self, word):
        _, left, top, right, bottom = word
        (x0, y0, _, _), _, _ = self.s.window_rect(self.hyperwin)
        return x0 + (left + right) // 2, y0 + (top + bottom) // 2

    def saved_content(self):
        return (self.s.reg_query(PROGRAM_KEY) or {}).get(self.name + "\\Content")


class ComponentsPage(TextPage):
    name = "Components"

    def __init__(self, session):
        super().__init__(session, 2002)


def components(install):
    return table_keys(os.path.join(install, "data", "LARKSPUR", "vitid.fwd"))


class ComponentsPageTest(fwe2e.TestCase):
    def test_lists_every_component_and_shows_the_choice(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "WinSize", SHOT_WINDOW)  # the screenshots' size
            s.start("/s")
            page = ComponentsPage(s).activate()
            expected = components(s.install)
            self.assertGreater(len(expected), 20)
            items = page.items()
            self.assertEqual(page.send(page.combo, CB_GETCOUNT), len(expected))
            self.assertEqual(sorted(items), sorted(expected))
            # Sorted without regard to case, every name once.
            self.assertEqual(len(set(items)), len(items))
            self.assertEqual(items[0], "Beta-carotene")
            self.assertEqual(items[-1], "Zinc")
            self.assertEqual(page.selection(), -1)

            # A click on an item shows its entry, title in capitals.
            calcium = items.index("Calcium")
            page.click_item(calcium)
            self.assertEqual(page.wait_title("CALCIUM"), "CALCIUM")
            self.assertTrue(page.text().startswith("CALCIUM \nDescription: "))
            self.assertEqual(page.selection(), calcium)
            self.assertEqual(page.saved_content(), str(calcium))
            s.screenshot("components-calcium")

            # Typed text and Enter: the first item that begins with it.
            page.type_and_enter("vitamin c")
            self.assertEqual(page.wait_title("VITAMIN C"), "VITAMIN C")
            self.assertEqual(items[page.selection()], "Vitamin C")
            self.assertEqual(page.saved_content(), str(items.index("Vitamin C")))
            s.screenshot("components-vitamin-c")

            # A name that begins no item chooses nothing and saves -1.
            page.type_and_enter("Vitamin Q")
            self.assertEqual(wait_until(lambda: page.saved_content() == "-1"), True)
            self.assertEqual(page.title(), "VITAMIN C")
            self.assertEqual(page.selection(), -1)

            self.assertIsNone(s.find_msgbox(timeout=0.5))
            self.assertEqual(s.close_program(), 0)

    def test_clicking_a_component_hyperword_shows_that_component(self):
        with self.session() as s:
            s.start("/s")
            page = ComponentsPage(s).activate()
            items = page.items()
            page.click_item(items.index("Beta-carotene"))
            self.assertEqual(page.wait_title("BETA-CAROTENE"), "BETA-CAROTENE")
            words = [w for w in page.hyperwords() if w[0] == "V"]
            self.assertTrue(words, "no component hyperword laid out")
            page.click_word(words[0])  # "\VVitamin_A"
            self.assertEqual(page.wait_title("VITAMIN A"), "VITAMIN A")
            self.assertEqual(items[page.selection()], "Vitamin A")
            s.screenshot("components-vitamin-a")

            # The same word through the window's "Show Abstract" command.
            page.click_item(items.index("Beta-carotene"))
            self.assertEqual(page.wait_title("BETA-CAROTENE"), "BETA-CAROTENE")
            page.show_abstract_from_menu([w for w in page.hyperwords() if w[0] == "V"][0])
            self.assertEqual(page.wait_title("VITAMIN A"), "VITAMIN A")
            self.assertEqual(items[page.selection()], "Vitamin A")
            self.assertEqual(s.close_program(), 0)

    def test_resting_on_the_edit_field_shows_its_help_prompt(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "NewUserDelay", "5")
            s.reg_add(OPTIONS_KEY, "TextPrompt", "NO")
            s.start("/s")
            page = ComponentsPage(s).activate()
            (left, top, right, bottom), _, _ = s.window_rect(page.edit)
            s.mouse_move((left + right) // 2, (top + bottom) // 2)
            prompt = wait_until(lambda: s.find("PromptWin"), 15.0)
            self.assertTrue(prompt, "no help prompt over the edit field")
            self.assertEqual(s.get_text(prompt).rstrip(), "Type here to find an item in the list.")
            (pl, pt, _, _), _, _ = s.window_rect(prompt)
            # 18 pixels right of the cursor, and the prompt windows' own (+2, -2).
            self.assertEqual((pl, pt), ((left + right) // 2 + 18 + 2, (top + bottom) // 2 - 2))
            s.screenshot("components-edit-prompt")
            # A click on the page starts the count again and closes it.
            s.click(MAIN, 5, 5)
            self.assertTrue(s.run_driver("wait-gone", prompt, 5000)[0] == 0)
            self.assertEqual(s.close_program(), 0)

    def test_saved_content_comes_back_only_with_save_content_on(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "SaveContent", "YES")
            s.start("/s")
            page = ComponentsPage(s).activate()
            items = page.items()
            zinc = items.index("Zinc")
            page.click_item(zinc)
            self.assertEqual(page.wait_title("ZINC"), "ZINC")
            self.assertEqual(s.close_program(), 0)
            self.assertEqual(page.saved_content(), str(zinc))

            s.start("/s")
            page = ComponentsPage(s).activate()
            self.assertEqual(page.wait_title("ZINC"), "ZINC")
            self.assertEqual(page.selection(), zinc)
            self.assertEqual(s.close_program(), 0)

            # Off, the list and the text start empty; the value stays.
            s.reg_add(OPTIONS_KEY, "SaveContent", "NO")
            s.start("/s")
            page = ComponentsPage(s).activate()
            self.assertEqual(page.title(), "")
            self.assertEqual(page.selection(), -1)
            self.assertEqual(s.close_program(), 0)
            self.assertEqual(page.saved_content(), str(zinc))

    def test_a_saved_position_outside_the_list_restores_nothing(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "SaveContent", "YES")
            for stored in ("9999", "-1", "5000"):
                s.reg_add(PROGRAM_KEY, "Components\\Content", stored)
                s.start("/s")
                page = ComponentsPage(s).activate()
                self.assertEqual(page.title(), "", stored)
                self.assertEqual(page.selection(), -1, stored)
                self.assertIsNone(s.find_msgbox(timeout=0.5))
                self.assertEqual(s.close_program(), 0)


if __name__ == "__main__":
    fwe2e.main()
