#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, or when files include
each other in a circle.

Usage: check_layers.py SOURCE_ROOT
Exit status: 0 every include points down, 1 a layer fault or a cycle (one line each on standard
error), 2 wrong use."""
import pathlib
import re
import sys

# Each layer is a folder; a nested folder is a layer of its own, not part of the one around it,
# except in the layers kept in rooms (below).
# Layer -> the layers its files may include besides their own, bottom to top.
LAYERS = {
    "platform": [],
    # Printed pages as PDF: the code page comes from the platform; the printer port is handed
    # the renderer from above.
    "paper": ["platform"],
    "tui": ["platform"],
    "plan": ["tui", "platform"],
    "help": ["tui", "platform"],
    "title": ["tui", "platform"],
    # The tool that encodes the title art into the images title/ links: it writes their format.
    "title/art": ["title", "tui", "platform"],
    "engine": ["plan", "platform"],
    # The generators, their sinks and the report store; the screens that show and print them
    # stand above, in report_screens/.
    "reports": ["engine", "plan", "tui", "platform"],
    "report_screens": ["reports", "engine", "help", "plan", "tui", "platform"],
    "files": ["help", "plan", "tui", "platform"],
    "entry": ["help", "plan", "tui", "platform"],
    # What the commands and the full screen both tell about a plan: its strategies compared
    # and its payoff dates, figures and texts.
    "answers": ["reports", "engine", "plan", "platform"],
    "payoff_screens": ["answers", "engine", "report_screens", "reports", "help", "plan", "tui",
                       "platform"],
    "cli": ["answers", "reports", "files", "engine", "plan", "tui", "paper", "platform"],
    "shell": ["cli", "payoff_screens", "answers", "entry", "files", "report_screens", "reports",
              "engine", "title", "help", "plan", "tui", "paper", "platform"],
    "tools/printer_config": ["reports", "engine", "help", "plan", "tui", "platform"],
}
# Layers whose files stand in sub-folders by concern (platform/terminal/, platform/printer/, ...):
# every sub-folder is part of the one layer, so its files may include their siblings' files.
LAYERS_IN_ROOMS = {"platform"}
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(relative):
    """The layer whose folder holds the file itself; None for files of no layer (tests,
    benchmarks, the build)."""
    folder = relative.parent.as_posix()
    if folder in LAYERS:
        return folder
    return next((layer for layer in LAYERS_IN_ROOMS if folder.startswith(layer + "/")), None)


def layer_files(root):
    return [path.relative_to(root)
            for folder in LAYERS
            for path in sorted((root / folder).glob("**/*" if folder in LAYERS_IN_ROOMS else "*"))
            if path.suffix in SOURCE_SUFFIXES]


def main(arguments):
    if len(arguments) != 1 or not pathlib.Path(arguments[0]).is_dir():
        print("usage: check_layers.py SOURCE_ROOT", file=sys.stderr)
        return 2
    root = pathlib.Path(arguments[0]).resolve()
    graph = {}
    faults = []
    for path in layer_files(root):
        own = layer_of(path)
        allowed = set(LAYERS[own]) | {own}
        graph[path] = []
        for target in INCLUDE.findall((root / path).read_text(errors="replace")):
            target_path = pathlib.PurePosixPath(target)
            target_layer = layer_of(target_path)
            if target_layer is None or not (root / target_path).exists():
                continue
            graph[path].append(pathlib.Path(target_path))
            if target_layer not in allowed:
                faults.append(f"{path.as_posix()} ({own}) includes {target} ({target_layer})")
    faults += cycles(graph)
    for fault in faults:
        print("layer fault:", fault, file=sys.stderr)
    return 1 if faults else 0


def cycles(graph):
    """Include cycles between a header and a source file of other names (foo.cpp -> foo.h is the
    usual pair, so a file and its own header count as one node)."""
    def node(path):
        return path.with_suffix("")
    edges = {}
    for path, targets in graph.items():
        own = node(path)
        edges.setdefault(own, set()).update(node(t) for t in targets if node(t) != own)
    found, state = [], {}

    def visit(n, stack):
        state[n] = 1
        stack.append(n)
        for m in sorted(edges.get(n, ())):
            if state.get(m) == 1:
                loop = stack[stack.index(m):] + [m]
                found.append("cycle " + " -> ".join(p.as_posix() for p in loop))
            elif m not in state:
                visit(m, stack)
        stack.pop()
        state[n] = 2

    for n in sorted(edges):
        if n not in state:
            visit(n, [])
    return found


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
