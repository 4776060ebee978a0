#!/usr/bin/env python3
"""Checks the translations: each translations/coinwick_LANG.ts holds exactly the texts the
sources have now (lupdate run again changes nothing and warns of nothing), every text is
translated, none is left over from a text the sources no longer have, and a translation keeps the
source's placeholders and its leading and trailing line breaks.

usage: translations.py LUPDATE SRC_DIR TRANSLATIONS_DIR"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

OPTIONS = ["-locations", "none", "-no-obsolete", "-extensions", "cpp,h,ui"]
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")


def text(element):
    if element is None:
        return ""
    forms = element.findall("numerusform")
    return "\x00".join(f.text or "" for f in forms) if forms else (element.text or "")


def edges(s):
    return (len(s) - len(s.lstrip("\n")), len(s) - len(s.rstrip("\n")))


def check(ts, lupdate, src, problems):
    name = os.path.basename(ts)
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, name)
        shutil.copy(ts, copy)
        run = subprocess.run([lupdate, "-silent", *OPTIONS, src, "-ts", copy], capture_output=True, text=True)
        if run.returncode != 0 or run.stderr.strip():
            problems.append(f"{name}: lupdate says: {run.stderr.strip() or run.returncode}")
        with open(ts, "rb") as a, open(copy, "rb") as b:
            if a.read() != b.read():
                problems.append(f"{name}: not current with the sources; run the update_translations target")
    for context in ET.parse(ts).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            label = f"{name}: {where}: {source[:60]!r}"
            if kind in ("unfinished", "missing"):
                problems.append(f"{label}: not translated")
                continue
            if kind in ("vanished", "obsolete"):
                problems.append(f"{label}: the sources no longer have this text")
                continue
            translated = text(translation)
            forms = translated.split("\x00")
            for form in forms:
                if not form:
                    problems.append(f"{label}: empty translation")
                wanted = sorted(PLACEHOLDER.findall(source))
                if message.get("numerus") == "yes":
                    # A plural form may spell out "one" in place of %n.
                    wanted = [p for p in wanted if p != "%n"]
                    got = [p for p in sorted(PLACEHOLDER.findall(form)) if p != "%n"]
                else:
                    got = sorted(PLACEHOLDER.findall(form))
                if wanted != got:
                    problems.append(f"{label}: placeholders {wanted} became {got}")
                if edges(source) != edges(form):
                    problems.append(f"{label}: line breaks at the ends differ")


def main():
    lupdate, src, folder = sys.argv[1:4]
    files = sorted(glob.glob(os.path.join(folder, "coinwick_*.ts")))
    problems = [] if files else [f"no coinwick_*.ts in {folder}"]
    for ts in files:
        check(ts, lupdate, src, problems)
    for p in problems:
        print(p)
    print(f"{len(files)} translation(s) checked, {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
