#!/usr/bin/env python3
"""A required table that cannot be opened ends the program with exit code 0:
after the box "Error Opening File" naming the table's path, or, with the
silent switch, without any box."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import fwe2e  # noqa: E402
from fwids import OPTIONS_KEY  # noqa: E402

HERB_TABLE = os.path.join("data", "LARKSPUR", "herbid.fwd")


class MissingTableTest(fwe2e.TestCase):
    def without_herb_table(self, s):
        os.unlink(os.path.join(s.install, HERB_TABLE))

    def test_message_then_clean_end(self):
        with self.session(copy_install=True) as s:
            self.without_herb_table(s)
            s.start(wait_frame=False)
            box = s.find_msgbox(timeout=40)
            self.assertIsNotNone(box, "no message box")
            s.screenshot("error-opening-file")
            self.assertEqual(box["caption"], "Error Opening File")
            expected = fwe2e.windows_path(os.path.join(s.install, HERB_TABLE))
            self.assertEqual([t.lower() for t in box["texts"]], [expected.lower()])
            self.assertEqual(box["buttons"], ["OK"])
            s.press_ok()
            self.assertEqual(s.wait_exit(timeout=30), 0)
            # The way out still saved the settings.
            self.assertIsNotNone(s.reg_query(OPTIONS_KEY))

    def test_folders_lie_under_the_start_folder(self):
        # Started from elsewhere (a shortcut's working folder), the program
        # looks for its data there, not beside the executable.
        with self.session() as s:
            elsewhere = os.path.join(s.run_dir, "elsewhere")
            os.makedirs(elsewhere)
            s.start(wait_frame=False, cwd=elsewhere)
            box = s.find_msgbox(timeout=40)
            self.assertIsNotNone(box, "no message box")
            self.assertEqual(box["caption"], "Error Opening File")
            expected = fwe2e.windows_path(os.path.join(elsewhere, HERB_TABLE))
            self.assertEqual([t.lower() for t in box["texts"]], [expected.lower()])
            s.press_ok()
            self.assertEqual(s.wait_exit(timeout=30), 0)

    def test_silent_switch_ends_without_a_box(self):
        with self.session(copy_install=True) as s:
            self.without_herb_table(s)
            s.start("/S", wait_frame=False)
            self.assertEqual(s.wait_exit(timeout=40), 0)
            self.assertIsNone(s.find_msgbox(timeout=0.5))


if __name__ == "__main__":
    fwe2e.main()
