#!/usr/bin/env python3
"""The driver's command protocol against the running program: arguments with
blanks, tabs, line ends, backslashes and accented letters reach a window
intact and come back the same; answer lines that begin with "@" or "@@" stay
part of the answer; statuses 0, 1 and 2 as the one-shot form gives them; a
driver that has ended is started again for the next command and the restart
is noted in driver-retries.log."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import fwe2e  # noqa: E402
from fwids import ANNOTATION_EDIT_ID, FRAME, MAIN  # noqa: E402

EDIT = f"{MAIN}/{ANNOTATION_EDIT_ID}"
# The edit window is an ANSI window: its texts keep to the Windows-1252 letters.
TEXTS = ["two words", "  blanks at both ends  ", "tab\there\tand\tthere", "back\\slash \\t \\\\n",
         "line one\r\nline two\r\n", "@@ STATUS 0", "@@@ three", "@ one", "@@", "", "Grüße – «ok»"]


class DriverTest(fwe2e.TestCase):
    def one_shot(self, s, *args):
        return s.run_wine([os.path.join(fwe2e.win_build(), "fwdriver.exe")] + list(args))

    def test_texts_statuses_and_a_restart(self):
        with self.session() as s:
            s.start("/s")
            for text in TEXTS:
                s.driver("set-text", EDIT, text)
                self.assertEqual(s.get_text(EDIT), text)
            # The same window read by the one-shot form: the same answer.
            s.driver("set-text", EDIT, "seen  by both\tforms")
            self.assertEqual(self.one_shot(s, "get-text", EDIT), s.run_driver("get-text", EDIT))
            self.assertEqual(s.run_driver("get-text", EDIT), (0, "seen  by both\\tforms\n"))

            self.assertEqual(s.run_driver("find", "NoSuchClass"), (1, "not found\n"))
            self.assertEqual(self.one_shot(s, "find", "NoSuchClass"), (1, "not found\n"))
            for bad in (["find"], ["find", FRAME, "more"], ["no-such-command"],
                        ["send-key", FRAME, "NO-SUCH-KEY"], ["click", FRAME, 1]):
                rc, out = s.run_driver(*bad)
                self.assertEqual(rc, 2, bad)
                self.assertTrue(out.strip(), bad)
                self.assertEqual(self.one_shot(s, *bad)[0], 2, bad)
            rc, out = s.run_driver("help")
            self.assertEqual(rc, 0)
            self.assertIn("wait-window CLASS TITLE|* TIMEOUT_MS", out)

            # A driver that has ended: the next command starts another one.
            first = s.driver_process()
            self.assertIsNotNone(first)
            first.kill()
            first.wait(timeout=30)
            handle = s.driver("find", FRAME).strip()
            self.assertTrue(handle.startswith("0x"), handle)
            self.assertNotEqual(s.driver_process().pid, first.pid)
            with open(os.path.join(s.artifacts, "driver-retries.log")) as f:
                self.assertIn(f"find {FRAME} -> driver restarted", f.read())
            self.assertEqual(s.close_program(), 0)


if __name__ == "__main__":
    fwe2e.main()
