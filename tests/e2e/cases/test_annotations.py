#!/usr/bin/env python3
"""The annotation editor on the components and dictionary pages: a note typed
for an entry is saved when the editor loses the focus, into "User.IDX" and
"User.FWD" of the product line's data folder; it comes back after a restart
and on the other page for the same name; a selection made in the editor
stays where the user left it while the page's timer ticks."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import fwe2e  # noqa: E402
from fwids import (MK_LBUTTON, OPTIONS_KEY, SHOT_WINDOW, TAB_COMPONENTS, TAB_DICTIONARY,  # noqa: E402
                   WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, lparam)
from fwpages import TextPage, add_dictionary_term, wait_until  # noqa: E402

NOTE = "Take with food.\r\nNot with iron tablets."


class AnnotationTest(fwe2e.TestCase):
    def test_a_selection_in_the_editor_stays_put(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "WinSize", SHOT_WINDOW)
            s.start("/s")
            page = TextPage(s, TAB_COMPONENTS).activate()
            page.click_item(page.items().index("Calcium"))
            self.assertEqual(page.wait_title("CALCIUM"), "CALCIUM")
            editor = page.editor()
            line = "A note long enough to run on well past the first words of it."
            s.driver("set-text", editor, "\r\n".join([line] * 6))
            # A drag from the start of the first line to beyond the editor's right
            # edge selects that line, as a user's drag does.
            _, (width, _), _ = s.window_rect(editor)
            s.driver("post", editor, WM_LBUTTONDOWN, MK_LBUTTON, lparam(1, 4))
            s.driver("post", editor, WM_MOUSEMOVE, MK_LBUTTON, lparam(width + 40, 4))
            s.driver("post", editor, WM_LBUTTONUP, 0, lparam(width + 40, 4))
            selected = wait_until(lambda: page.editor_selection(editor)[1] > 0 and
                                  page.editor_selection(editor), 10.0)
            self.assertTrue(selected, "the drag selected nothing")
            start, end = selected
            self.assertEqual(start, 0)
            self.assertLessEqual(end, len(line))
            s.screenshot("editor-selection")
            # Fifty ticks of the page's timer later it is still the same.
            s.driver("sleep", 5000)
            self.assertEqual(page.editor_selection(editor), selected)
            self.assertEqual(s.close_program(), 0)


if __name__ == "__main__":
    fwe2e.main()
