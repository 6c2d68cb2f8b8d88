#!/usr/bin/env python3
"""The dictionary page on the sample installation: its list holds every term
of the dictionary table once; a typed term and Enter, or a click, shows the
term's entry with its title in capitals and saves "Dictionary\\Content"; a
click on an action hyperword, or the hypertext window's "Show Abstract" command on it,
goes to that term; resting the mouse on an
action hyperword opens a "PromptWin" with the term's definition after
TextDelay ticks; with SaveContent on the term comes back at the next start.
The helpers for a text page come from fwpages."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import fwe2e  # noqa: E402
from fwids import (FRAME, FM_TABFIELD, OPTIONS_KEY, PROGRAM_KEY, PROMPT_CLASS, SHOT_WINDOW,  # noqa: E402
                   TAB_COMPONENTS, TAB_DICTIONARY, TAB_FIELD_CURRENT, TAB_FIELD_ID, TAB_HERBS)
from fwpages import TextPage, add_dictionary_term, table_keys, wait_until  # noqa: E402


class DictionaryPage(TextPage):
    name = "Dictionary"

    def __init__(self, session):
        super().__init__(session, TAB_DICTIONARY)


class HerbPageProbe(TextPage):
    name = "Herb"

    def __init__(self, session):
        super().__init__(session, TAB_HERBS)


def definition(install, term):
    """The second line of the term's record: what the hover prompt shows."""
    out = subprocess.run([os.environ["FWDATA"], "record", os.path.join(install, "data", "hyprdict.fwd"),
                          term.lower()], capture_output=True, text=True, timeout=60, check=True).stdout
    return out.split("\n")[1].strip()


class DictionaryPageTest(fwe2e.TestCase):
    def test_lists_every_term_and_shows_typed_and_clicked_terms(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "WinSize", SHOT_WINDOW)  # the screenshots' size
            s.start("/s")
            page = DictionaryPage(s).activate()
            expected = table_keys(os.path.join(s.install, "data", "dictid.fwd"))
            self.assertGreater(len(expected), 100)
            items = page.items()
            self.assertEqual(sorted(items), sorted(expected))
            self.assertEqual(len(set(items)), len(items))

            page.type_and_enter("antitus")
            self.assertEqual(page.wait_title("ANTITUSSIVE"), "ANTITUSSIVE")
            self.assertEqual(items[page.selection()], "Antitussive")
            self.assertEqual(page.saved_content(), str(items.index("Antitussive")))
            s.screenshot("dictionary-antitussive")

            adaptogen = items.index("Adaptogen")
            page.click_item(adaptogen)
            self.assertEqual(page.wait_title("ADAPTOGEN"), "ADAPTOGEN")
            self.assertEqual(page.saved_content(), str(adaptogen))
            self.assertIsNone(s.find_msgbox(timeout=0.5))
            self.assertEqual(s.close_program(), 0)

    def test_action_hyperword_shows_its_definition_and_leads_to_its_term(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "TextDelay", "5")
            # No help prompts: the only prompt is the definition.
            s.reg_add(OPTIONS_KEY, "NewUserPrompt", "NO")
            s.start("/s")
            page = DictionaryPage(s).activate()
            items = page.items()
            page.type_and_enter("antitussive")
            self.assertEqual(page.wait_title("ANTITUSSIVE"), "ANTITUSSIVE")
            words = [w for w in page.hyperwords() if w[0] == "A"]
            self.assertTrue(words, "no action hyperword laid out")  # "\AExpectorant"

            # Resting on it: the definition opens in a prompt window.
            self.assertIsNone(s.find(PROMPT_CLASS))
            s.mouse_move(*page.word_screen_point(words[0]))
            prompt = wait_until(lambda: s.find(PROMPT_CLASS), 15.0)
            self.assertTrue(prompt, "no definition prompt")
            self.assertEqual(s.get_text(prompt).rstrip(), definition(s.install, "expectorant"))
            s.screenshot("dictionary-definition")

            # Clicking it goes to the term.
            page.click_word(words[0])
            self.assertEqual(page.wait_title("EXPECTORANT"), "EXPECTORANT")
            self.assertEqual(items[page.selection()], "Expectorant")

            # So does the window's "Show Abstract" command on it.
            page.click_item(items.index("Antitussive"))
            self.assertEqual(page.wait_title("ANTITUSSIVE"), "ANTITUSSIVE")
            page.show_abstract_from_menu([w for w in page.hyperwords() if w[0] == "A"][0])
            self.assertEqual(page.wait_title("EXPECTORANT"), "EXPECTORANT")
            self.assertEqual(items[page.selection()], "Expectorant")
            self.assertEqual(s.close_program(), 0)

    def test_a_component_hyperword_shows_that_component_on_the_components_page(self):
        with self.session(copy_install=True) as s:
            # A term whose text names a herb and a region, neither a term nor a component.
            add_dictionary_term(s.install, "Rootstock",
                                ["The rootstock of \\HGinger is used, as in \\RNorth_America."])
            s.reg_add(OPTIONS_KEY, "WinSize", SHOT_WINDOW)
            s.reg_add(OPTIONS_KEY, "NewUserPrompt", "NO")
            s.start("/s")
            page = DictionaryPage(s).activate()
            page.type_and_enter("antioxidant")
            self.assertEqual(page.wait_title("ANTIOXIDANT"), "ANTIOXIDANT")
            words = [w for w in page.hyperwords() if w[0] == "V"]
            self.assertTrue(words, "no component hyperword laid out")  # Vitamin C
            page.click_word(words[0])
            current = lambda: s.driver("send", FRAME, FM_TABFIELD, s.driver(  # noqa: E731
                "send", FRAME, FM_TABFIELD, 0, TAB_FIELD_CURRENT).strip(), TAB_FIELD_ID).strip()
            self.assertEqual(wait_until(lambda: current() == str(TAB_COMPONENTS), 10.0), True)
            components = TextPage(s, TAB_COMPONENTS).activate()
            self.assertEqual(components.wait_title("VITAMIN C"), "VITAMIN C")
            self.assertEqual(components.items()[components.selection()], "Vitamin C")
            s.screenshot("dictionary-word-on-the-components-page")

            # A herb's or a region's hyperword, neither a term nor a component,
            # leads to the herb page, which goes to it as its own clicks do.
            herbs = HerbPageProbe(s)
            for letter, shown in (("H", lambda: herbs.title() == "GINGER"),
                                  ("R", lambda: herbs.caption().startswith("Herbs from North America ("))):
                page = DictionaryPage(s).activate()
                page.type_and_enter("rootstock")
                self.assertEqual(page.wait_title("ROOTSTOCK"), "ROOTSTOCK")
                words = [w for w in page.hyperwords() if w[0] == letter]
                self.assertTrue(words, "no %s hyperword laid out" % letter)
                page.click_word(words[0])
                self.assertEqual(wait_until(lambda: current() == str(TAB_HERBS), 10.0), True, letter)
                herbs.activate()
                self.assertTrue(wait_until(shown, 10.0), (letter, herbs.title(), herbs.caption()))
                s.screenshot("dictionary-%s-word-on-the-herb-page" % letter)
            # The dictionary page still shows the term, not "Data Not Available".
            self.assertEqual(DictionaryPage(s).activate().title(), "ROOTSTOCK")
            self.assertIsNone(s.find_msgbox(timeout=0.5))
            self.assertEqual(s.close_program(), 0)

    def test_saved_term_comes_back_with_save_content_on(self):
        with self.session() as s:
            s.reg_add(OPTIONS_KEY, "SaveContent", "YES")
            s.start("/s")
            page = DictionaryPage(s).activate()
            page.type_and_enter("bitter")
            self.assertEqual(page.wait_title("BITTER"), "BITTER")
            saved = page.selection()
            self.assertEqual(s.close_program(), 0)
            self.assertEqual(page.saved_content(), str(saved))

            s.start("/s")
            page = DictionaryPage(s).activate()
            self.assertEqual(page.wait_title("BITTER"), "BITTER")
            self.assertEqual(page.selection(), saved)
            # The components page keeps its own value: nothing to restore there.
            self.assertNotIn("Components\\Content", s.reg_query(PROGRAM_KEY))
            self.assertEqual(s.close_program(), 0)


if __name__ == "__main__":
    fwe2e.main()
