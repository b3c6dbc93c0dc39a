#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's texts in the window's languages as a script (strings.js).

The page marks every text it shows as tr("...") or N_("...") with the window's
own English caption; this takes the translation of each from translations/emitrax_<lang>.ts,
so that the page and the window share one translation source (the page's
own few texts are in the context "WebPage", listed in web/PageTexts.h). A
text without a translation in some language fails the export, naming it.
"""
import argparse
import json
import re
import sys
import xml.etree.ElementTree as ET


def page_texts(script):
    with open(script, encoding="utf-8") as f:
        source = f.read()
    texts = []
    for match in re.finditer(r'\b(?:trf|tr|N_)\("((?:[^"\\]|\\.)*)"\)', source):
        text = json.loads('"' + match.group(1) + '"')
        if text not in texts:
            texts.append(text)
    return texts


def translations(ts_file):
    table = {}
    for message in ET.parse(ts_file).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is None or translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        if translation.text and source not in table:
            table[source] = translation.text
    return table


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()
    texts = page_texts(args.page)
    strings = {}
    missing = []
    for ts in sorted(args.ts):
        language = re.search(r"emitrax_([a-z]+)\.ts$", ts).group(1)
        table = translations(ts)
        strings[language] = {text: table[text] for text in texts if text in table}
        missing += [(ts, text) for text in texts if text not in table]
    for ts, text in missing:
        print(f"export-strings: {ts} has no translation of {text!r} "
              "(add it to web/PageTexts.h if the window does not show it)", file=sys.stderr)
    if missing:
        sys.exit(1)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("// Generated from translations/*.ts by web/export-strings.py.\n")
        f.write("const EMITRAX_STRINGS = " + json.dumps(strings, ensure_ascii=False, sort_keys=True, indent=1) + ";\n")


if __name__ == "__main__":
    main()
