#!/usr/bin/env python3
"""Scrolling the hypertext window line by line paints what a full repaint
paints: the longest component entry, stepped with WM_VSCROLL SB_LINEDOWN
from the top to the bottom and with SB_LINEUP back, shows at every position
the same pixels in the hypertext window as the window shows after it has
been invalidated whole and painted again there (fwdriver's "capture" of the
window's client area before and after its "repaint"). A step that changes
nothing on the screen ends a walk; SB_BOTTOM and SB_TOP then show that it
ended at the bottom and at the top.

The wheel scrolls the window under the mouse: a wheel message for the list
that has the keyboard focus, at a point over the text, scrolls the text by
the system's three lines a notch and leaves the list where it was; the keys
of a text view scroll the text.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import fwe2e  # noqa: E402
from fwids import OPTIONS_KEY, SHOT_WINDOW, TAB_COMPONENTS  # noqa: E402
from fwpages import TextPage, table_keys, wait_until  # noqa: E402

WM_VSCROLL = 0x0115
SB_LINEUP, SB_LINEDOWN, SB_TOP, SB_BOTTOM = 0, 1, 6, 7
WM_MOUSEWHEEL = 0x020A
LB_GETTOPINDEX = 0x018E
WHEEL_NOTCH = 120
# More steps than any entry of the sample has lines: the walk must end before.
MAX_STEPS = 400


class ComponentsPage(TextPage):
    name = "Components"

    def __init__(self, session):
        super().__init__(session, TAB_COMPONENTS)


def hypertext_file(install):
    for place in (("data", "LARKSPUR", "HyprVita.fwd"), ("data", "HyprVita.fwd")):
        path = os.path.join(install, *place)
        if os.path.exists(path):
            return path
    raise fwe2e.E2EError("no HyprVita.fwd in the installation")


def longest_component(install):
    """The component whose record is the longest, as fwdata reads the records."""
    names = table_keys(os.path.join(install, "data", "LARKSPUR", "vitid.fwd"))
    source = hypertext_file(install)
    sizes = {}
    for name in names:
        out = subprocess.run([os.environ["FWDATA"], "record", source, name.lower()],
                             capture_output=True, timeout=60, check=True).stdout
        sizes[name] = len(out)
    return max(names, key=lambda n: sizes[n])


def to_png(ppm, png):
    subprocess.run(["convert", ppm, png], check=True, timeout=60)


class ScrollPaintTest(fwe2e.TestCase):
    def show_longest_component(self, s):
        """Starts the program and shows the longest component entry; the page."""
        s.reg_add(OPTIONS_KEY, "WinSize", SHOT_WINDOW)
        s.start("/s")
        # The cursor away from the frame: no hover prompt over the text.
        s.mouse_move(1270, 1010)
        page = ComponentsPage(s).activate()
        name = longest_component(s.install)
        page.click_item(page.items().index(name))
        self.assertEqual(page.wait_title(name.upper()), name.upper())
        return page

    def test_line_scrolling_paints_as_a_full_repaint(self):
        with self.session() as s:
            page = self.show_longest_component(s)

            scrolled_path = os.path.join(s.run_dir, "scrolled.ppm")
            repainted_path = os.path.join(s.run_dir, "repainted.ppm")

            def capture(path):
                """The digest of the window's pixels; the pixels go to path."""
                return s.driver("capture", page.hyperwin, fwe2e.windows_path(path)).split()[2]

            def scroll(code):
                s.driver("send", page.hyperwin, WM_VSCROLL, code, 0)

            def repainted_at(label, scrolled):
                """The pixels after a full repaint, which must be those scrolled to."""
                s.driver("repaint", page.hyperwin)
                repainted = capture(repainted_path)
                if scrolled != repainted:
                    to_png(scrolled_path, os.path.join(s.artifacts, label + "-scrolled.png"))
                    to_png(repainted_path, os.path.join(s.artifacts, label + "-repainted.png"))
                self.assertEqual(scrolled, repainted,
                                 f"{label}: the scrolled window differs from its full repaint "
                                 f"(both pictures in {s.artifacts})")
                return repainted

            def walk(code, word, start):
                """Steps from the position showing start until a step changes nothing;
                returns the pictures of every position on the way, start first."""
                pictures = [start]
                for step in range(1, MAX_STEPS + 1):
                    scroll(code)
                    scrolled = capture(scrolled_path)
                    if scrolled == pictures[-1]:
                        # Nothing moved, or the screen has yet to show it.
                        s.driver("sleep", 300)
                        scrolled = capture(scrolled_path)
                        if scrolled == pictures[-1]:
                            return pictures
                    pictures.append(repainted_at(f"{word}-{step:03d}", scrolled))
                self.fail(f"{word}: still moving after {MAX_STEPS} steps")

            top = repainted_at("top", capture(scrolled_path))
            to_png(repainted_path, os.path.join(s.artifacts, "window-top.png"))
            s.screenshot("top")

            down = walk(SB_LINEDOWN, "down", top)
            self.assertGreater(len(down), 5, "the entry is not much longer than the window")
            # Every position looks different, and the walk ended at the bottom.
            self.assertEqual(len(set(down)), len(down))
            to_png(repainted_path, os.path.join(s.artifacts, "window-bottom.png"))
            s.screenshot("bottom")
            scroll(SB_BOTTOM)
            self.assertEqual(capture(repainted_path), down[-1], "SB_LINEDOWN stopped above the bottom")

            # Back up: the same pictures at the same positions.
            up = walk(SB_LINEUP, "up", down[-1])
            self.assertEqual(up, list(reversed(down)))
            scroll(SB_TOP)
            self.assertEqual(capture(repainted_path), top, "SB_LINEUP stopped below the top")
            self.assertIsNone(s.find_msgbox(timeout=0.5))
            self.assertEqual(s.close_program(), 0)

    def test_the_wheel_over_the_text_and_the_keys_scroll_it(self):
        with self.session() as s:
            page = self.show_longest_component(s)
            picture = os.path.join(s.run_dir, "window.ppm")

            def capture():
                s.driver("sleep", 200)
                return s.driver("capture", page.hyperwin, fwe2e.windows_path(picture)).split()[2]

            def changed_from(before):
                """The picture once it differs from before (the wheel's message and the
                keys are posted), or as it is after a bounded wait."""
                seen = []

                def differs():
                    seen.append(capture())
                    return seen[-1] != before
                wait_until(differs, timeout=5)
                return seen[-1]

            def wheel(delta):
                (left, top, right, bottom), _, _ = s.window_rect(page.hyperwin)
                at = (((top + bottom) // 2 & 0xFFFF) << 16) | ((left + right) // 2 & 0xFFFF)
                s.driver("post", page.list_box, WM_MOUSEWHEEL, (delta & 0xFFFF) << 16, at)

            list_top = page.send(page.list_box, LB_GETTOPINDEX)
            start = capture()
            wheel(-WHEEL_NOTCH)
            one_notch = changed_from(start)
            self.assertNotEqual(one_notch, start, "the wheel did not scroll the text")
            self.assertEqual(page.send(page.list_box, LB_GETTOPINDEX), list_top,
                             "the wheel scrolled the list under the focus instead")
            s.driver("send", page.hyperwin, WM_VSCROLL, SB_TOP, 0)
            for _ in range(3):
                s.driver("send", page.hyperwin, WM_VSCROLL, SB_LINEDOWN, 0)
            self.assertEqual(capture(), one_notch, "a notch is not three lines")
            wheel(WHEEL_NOTCH)
            self.assertEqual(changed_from(one_notch), start)

            # Keys: Page Down moves, End goes to the bottom, Home back to the start.
            s.send_key(page.hyperwin, "NEXT")
            page_down = changed_from(start)
            self.assertNotIn(page_down, (start, one_notch))
            s.send_key(page.hyperwin, "END")
            bottom = changed_from(page_down)
            s.driver("send", page.hyperwin, WM_VSCROLL, SB_BOTTOM, 0)
            self.assertEqual(capture(), bottom)
            s.send_key(page.hyperwin, "HOME")
            self.assertEqual(changed_from(bottom), start)
            s.send_key(page.hyperwin, "DOWN")
            line_down = changed_from(start)
            self.assertNotEqual(line_down, start)
            s.send_key(page.hyperwin, "UP")
            self.assertEqual(changed_from(line_down), start)
            self.assertEqual(s.close_program(), 0)


if __name__ == "__main__":
    fwe2e.main()
