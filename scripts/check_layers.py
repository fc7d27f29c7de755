#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own, or when files include
each other in a circle. The layers, bottom to top, and what each may include besides itself."""
import pathlib
import re
import sys

# Layer name -> (files it holds, layers it may include).
LAYERS = {
    "platform": (["platform/*"], []),
    "tui": (["tui/*"], ["platform"]),
    "plan": (["plan/*"], ["tui", "platform"]),
    "help": (["help/*"], ["tui", "platform"]),
    "title": (["title/*"], ["tui", "platform"]),
    "engine": (["engine/*"], ["plan", "platform"]),
    "reports": (["reports/*"], ["engine", "help", "plan", "tui", "platform"]),
    "files": (["files/*"], ["help", "plan", "tui", "platform"]),
    "entry": (["entry/*"], ["help", "plan", "tui", "platform"]),
    "payoff_screens": (["payoff_screens/*"], ["engine", "reports", "help", "plan", "tui", "platform"]),
    "cli": (["cli/*"], ["reports", "files", "engine", "plan", "tui", "platform"]),
    "shell": (["shell/*"], ["cli", "payoff_screens", "entry", "files", "reports", "engine",
                            "title", "help", "plan", "tui", "platform"]),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path, root):
    """The layer holding the file: a layer naming the file itself wins over one naming its folder
    (the engine's screens over the engine)."""
    relative = path.relative_to(root)
    by_folder = None
    for name, (patterns, _) in LAYERS.items():
        for pattern in patterns:
            if relative.match(pattern):
                if not pattern.endswith("/*"):
                    return name
                by_folder = name
    return by_folder


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    files = [p for p in root.glob("*/*") if p.suffix in (".h", ".cpp") and layer_of(p, root)]
    graph = {}
    faults = []
    for path in files:
        own = layer_of(path, root)
        allowed = set(LAYERS[own][1]) | {own}
        graph[path] = []
        for target in INCLUDE.findall(path.read_text(errors="replace")):
            target_path = root / target
            target_layer = layer_of(target_path, root) if target_path.exists() else None
            if target_layer is None:
                continue
            graph[path].append(target_path)
            if target_layer not in allowed:
                faults.append(f"{path.relative_to(root)} ({own}) includes {target} ({target_layer})")
    faults += cycles(graph, root)
    for fault in faults:
        print("layer fault:", fault, file=sys.stderr)
    return 1 if faults else 0


def cycles(graph, root):
    """Include cycles between a header and a source file of other names (foo.cpp -> foo.h is the
    usual pair, so a file and its own header count as one node)."""
    def node(path):
        return path.with_suffix("")
    edges = {}
    for path, targets in graph.items():
        edges.setdefault(node(path), set()).update(node(t) for t in targets if node(t) != node(path))
    found, state = [], {}

    def visit(n, stack):
        state[n] = 1
        stack.append(n)
        for m in sorted(edges.get(n, ())):
            if state.get(m) == 1:
                loop = stack[stack.index(m):] + [m]
                found.append("cycle " + " -> ".join(str(p.relative_to(root)) for p in loop))
            elif m not in state:
                visit(m, stack)
        stack.pop()
        state[n] = 2

    for n in sorted(edges):
        if n not in state:
            visit(n, [])
    return found


if __name__ == "__main__":
    sys.exit(main())
