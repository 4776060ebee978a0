#!/usr/bin/env python3
"""The folders under src/ stand in layers: a file includes and calls only its own folder and the
folders below it, and the model's folders (core, datafile, text) include no widget or form header.

Includes are read from the sources; calls from the compiled library: every symbol an object file
needs is looked up among the strong definitions of the other object files (functions a class's
meta-object compiler wrote count as defined where the class's header is).

layers.py SOURCE_DIR OBJECT_DIR
"""
import os
import re
import subprocess
import sys

# Bottom to top; a folder may use the folders before it in this list, never those after it.
# Folders on one line are neighbours and do not use each other.
LAYERS = [
    ["platform"],
    ["text"],
    ["core"],
    ["datafile"],
    ["sheets"],
    ["register", "sync"],
    ["budget"],
    ["envelopes", "printing", "history", "overview", "planning"],
    ["exchange"],
    ["app"],
]
MODEL = {"core", "datafile", "text"}
RANK = {folder: i for i, line in enumerate(LAYERS) for folder in line}

WIDGET_INCLUDE = re.compile(r'#\s*include\s*[<"](?:QtWidgets/|QtPrintSupport/|QtCharts/)?(\w+)(?:\.h)?[>"]')
OWN_INCLUDE = re.compile(r'#\s*include\s*"(\w+)/[\w.]+"')
FORM_INCLUDE = re.compile(r'#\s*include\s*"ui_\w+\.h"')


def qt_module_headers(module):
    for base in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/qt6"):
        path = os.path.join(base, module)
        if os.path.isdir(path):
            return {name for name in os.listdir(path) if name.startswith("Q")}
    return set()


def sources(src):
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if not os.path.isdir(path) or folder not in RANK:
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith((".cpp", ".h")):
                yield folder, os.path.join(folder, name), os.path.join(path, name)


def include_edges(src, problems):
    widgets = qt_module_headers("QtWidgets") | qt_module_headers("QtPrintSupport") | qt_module_headers("QtCharts")
    edges = {}
    for folder, name, path in sources(src):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for used in OWN_INCLUDE.findall(text):
            if used in RANK and used != folder:
                edges.setdefault((folder, used), set()).add(name)
        if folder in MODEL:
            if FORM_INCLUDE.search(text):
                problems.append(f"{name} includes a form header")
            for header in WIDGET_INCLUDE.findall(text):
                if header in widgets:
                    problems.append(f"{name} includes the widget header {header}")
    return edges


def symbols(obj):
    out = subprocess.run(["nm", "-C", obj], check=True, capture_output=True, text=True).stdout
    defined, needed = set(), set()
    for line in out.splitlines():
        kind, sym = (line[17:18], line[19:]) if line[:1] != " " else (line.split()[0], line.split(None, 1)[1])
        if kind == "U":
            needed.add(sym)
        elif kind in "TDBR":
            defined.add(sym)
    return defined, needed


def call_edges(src, objdir):
    owner, needs = {}, {}
    headers = {}
    for folder, name, _ in sources(src):
        if name.endswith(".h"):
            headers[os.path.basename(name)[:-2]] = folder
    for root, _, files in os.walk(objdir):
        for f in files:
            if not f.endswith(".o"):
                continue
            obj = os.path.join(root, f)
            rel = os.path.relpath(obj, objdir)
            parts = rel.split(os.sep)
            defined, needed = symbols(obj)
            if parts[0] == "src":
                if parts[1] not in RANK or not os.path.exists(os.path.join(src, parts[1], parts[2][:-2])):
                    continue  # left behind by a file that moved
                name = os.path.join(parts[1], parts[2][:-2])
                for sym in defined:
                    owner[sym] = (parts[1], name)
                needs[name] = (parts[1], needed)
            else:
                # the meta-object compiler's code: a class's signals and meta-object belong to its header
                for sym in defined:
                    cls = sym.split("::", 1)[0]
                    if cls in headers:
                        owner[sym] = (headers[cls], cls + ".h")
    edges = {}
    for name, (folder, needed) in needs.items():
        for sym in needed:
            if sym in owner and owner[sym][0] != folder:
                used, where = owner[sym]
                edges.setdefault((folder, used), set()).add(f"{name} -> {where}: {sym}")
    return edges


def main():
    src, objdir = sys.argv[1], sys.argv[2]
    problems = []
    for folder in sorted(os.listdir(src)):
        path = os.path.join(src, folder)
        if os.path.isdir(path) and folder not in RANK and any(n.endswith((".cpp", ".h")) for n in os.listdir(path)):
            problems.append(f"{folder} has code but no place among the layers")
    for kind, edges in (("includes", include_edges(src, problems)), ("calls", call_edges(src, objdir))):
        for (folder, used), why in sorted(edges.items()):
            if RANK[used] >= RANK[folder]:
                examples = sorted(why)
                problems.append(f"{folder} {kind} {used} ({len(examples)}): " + "; ".join(examples[:4]))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layer problem(s)", file=sys.stderr)
        return 1
    print("every folder uses only the folders below it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
