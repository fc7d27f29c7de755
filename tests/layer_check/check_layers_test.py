#!/usr/bin/env python3
"""The layer check on small source trees: what it lets through, what it refuses, and its exit
status. Usage: check_layers_test.py PATH_TO_check_layers.py"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None


def include(*targets):
    return "".join(f'#include "{target}"\n' for target in targets)


# Every tree starts from these files, whose includes all point down.
CLEAN_TREE = {
    "platform/clock.h": "",
    # The platform's rooms are one layer: a room's file includes its siblings' and the face.
    "platform/terminal/writer.h": include("platform/clock.h", "platform/text/utf8.h"),
    "platform/text/utf8.h": "",
    "tui/screen.h": include("platform/clock.h"),
    "tui/screen.cpp": include("tui/screen.h", "platform/clock.h"),
    "title/image.h": include("tui/screen.h"),
    "title/art/encoder.cpp": include("title/art/encoder.h", "title/image.h"),
    "title/art/encoder.h": "",
    "reports/report.h": include("tui/screen.h"),
    "tools/printer_config/main.cpp": include("reports/report.h"),
    "shell/menu.cpp": include("reports/report.h", "title/image.h", "tui/screen.h"),
    # Not in any layer: tests may include anything.
    "tests/menu_test.cpp": include("shell/menu.cpp", "title/art/encoder.h"),
    # A header the build generates is not in the tree.
    "title/title.cpp": include("title/title_images.h"),
}


class CheckLayersTest(unittest.TestCase):
    def check(self, changes):
        """Runs the check on the clean tree with `changes` (path -> text) written over it."""
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**CLEAN_TREE, **changes}.items():
                file = pathlib.Path(root) / path
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_text(text)
            return subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)

    def test_a_tree_whose_includes_all_point_down_passes_silently(self):
        run = self.check({})
        self.assertEqual((run.returncode, run.stderr), (0, ""))

    def test_an_include_upward_fails_and_names_both_ends(self):
        cases = [
            ("tui/screen.h", "reports/report.h",
             "layer fault: tui/screen.h (tui) includes reports/report.h (reports)"),
            ("platform/clock.h", "tui/screen.h",
             "layer fault: platform/clock.h (platform) includes tui/screen.h (tui)"),
            # A room of the platform is still the platform.
            ("platform/text/utf8.h", "tui/screen.h",
             "layer fault: platform/text/utf8.h (platform) includes tui/screen.h (tui)"),
            # Nested folders are layers of their own, with their own place in the order.
            ("title/art/encoder.cpp", "shell/menu.cpp",
             "layer fault: title/art/encoder.cpp (title/art) includes shell/menu.cpp (shell)"),
            ("title/image.h", "title/art/encoder.h",
             "layer fault: title/image.h (title) includes title/art/encoder.h (title/art)"),
            ("reports/report.h", "tools/printer_config/main.cpp",
             "layer fault: reports/report.h (reports) includes tools/printer_config/main.cpp "
             "(tools/printer_config)"),
        ]
        for path, target, fault in cases:
            with self.subTest(path=path, target=target):
                run = self.check({path: CLEAN_TREE[path] + include(target)})
                self.assertEqual(run.returncode, 1)
                self.assertIn(fault + "\n", run.stderr)

    def test_files_including_each_other_in_a_circle_fail(self):
        cases = [
            ({"reports/a.h": include("reports/b.h"), "reports/b.h": include("reports/a.h")},
             "layer fault: cycle reports/a -> reports/b -> reports/a"),
            # Through the source files: a.cpp needs b, b.cpp needs c, c.cpp needs a. A file and
            # its own header count as one (every .cpp includes its .h, which is no circle).
            ({"tui/a.cpp": include("tui/a.h", "tui/b.h"), "tui/a.h": "",
              "tui/b.cpp": include("tui/b.h", "tui/c.h"), "tui/b.h": "",
              "tui/c.cpp": include("tui/c.h", "tui/a.h"), "tui/c.h": ""},
             "layer fault: cycle tui/a -> tui/b -> tui/c -> tui/a"),
            ({"platform/text/utf8.h": include("platform/terminal/writer.h")},
             "layer fault: cycle platform/terminal/writer -> platform/text/utf8 -> "
             "platform/terminal/writer"),
            ({"title/art/a.h": include("title/art/b.h"), "title/art/b.h": include("title/art/a.h")},
             "layer fault: cycle title/art/a -> title/art/b -> title/art/a"),
        ]
        for files, fault in cases:
            with self.subTest(fault=fault):
                run = self.check(files)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stderr, fault + "\n")

    def test_wrong_use_exits_with_2(self):
        for arguments in ([], ["/no/such/folder"], [".", "."]):
            with self.subTest(arguments=arguments):
                run = subprocess.run([sys.executable, SCRIPT, *arguments], capture_output=True,
                                     text=True)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stderr, "usage: check_layers.py SOURCE_ROOT\n")


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
