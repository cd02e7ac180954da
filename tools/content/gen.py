#!/usr/bin/env python3
"""Generates the story content tables from the master data in this folder.

  gen.py [--out DIR]

Writes Sentence2.csv, FileName.csv and one Hint_<key>.csv per language key into
DIR (default: Resources/res/CsvData of the repository). The hint ids, entries and
keys come from hints_master.tsv only, so they are the same in every language;
the texts come from hint_texts.py and sentences.py.

Cell markup: a comma is written "#", a paragraph break (blank line) "%", and a
single line feed as backslash-n, the one escape of the CSV reader. Files are
UTF-8 without byte-order mark, LF line ends and no final line break.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from languages import LANGUAGES, KEYS  # noqa: E402
import sentences  # noqa: E402
import hint_texts  # noqa: E402
import filenames  # noqa: E402
import hints_master  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_OUT = os.path.join(REPO, "Resources", "res", "CsvData")
MASTER = os.path.join(HERE, "hints_master.tsv")


class ContentError(Exception):
    pass


def encode_cell(text, where, arabic=False):
    """Turns a natural text into one CSV cell of the sentence or hint tables."""
    if any(ch in text for ch in "\r\t|"):
        raise ContentError(f"{where}: text holds a CR, tab or '|'")
    if "#" in text or "%" in text or "％" in text:
        raise ContentError(f"{where}: write ',' and blank lines, not the markers")
    if arabic and "," in text:
        # The Arabic path does not turn '#' back into ','; use the Arabic comma.
        raise ContentError(f"{where}: Arabic text must use '،' instead of ','")
    cell = text.replace(",", "#").replace("\n\n", "%").replace("\n", "\\n")
    if cell == "" or cell != cell.strip():
        raise ContentError(f"{where}: empty text or surrounding blanks")
    return cell


# Arabic vowel marks and other combining signs: the Arabic path reverses texts
# character by character, which would move every mark off its letter.
_ARABIC_MARKS = {chr(c) for c in range(0x064B, 0x0660)} | {"\u0670"}


# Runs that read left to right inside Arabic text: numbers and Latin words.
_LEFT_TO_RIGHT_RUN = re.compile(r"[0-9A-Za-z]+(?:[.:/-][0-9A-Za-z]+)*")


def arabic_cell_text(text):
    """The Arabic text to store so that it reads right after the Arabic path.

    The sentence service and the hint view reverse each paragraph character by
    character for drawing from left to right. That would also turn every
    number around ("725" would show as "527"), so numbers and Latin words are
    stored turned around and come out the right way. A text with pages ("*")
    and pauses ("@") is stored so that the reversed text still has its pages in
    order and a pause at the end of each paused line.
    """
    text = "".join(ch for ch in text if ch not in _ARABIC_MARKS)
    text = _LEFT_TO_RIGHT_RUN.sub(lambda run: run.group(0)[::-1], text)
    if "*" not in text and "@" not in text:
        return text
    if "\n\n" in text:
        raise ContentError("a paged Arabic text cannot hold paragraph breaks")
    shown_pages = []
    for page in text.split("*"):
        shown_lines = []
        for line in page.split("\n"):
            paused = line.endswith("@")
            body = line[:-1] if paused else line
            shown_lines.append(body[::-1] + ("@" if paused else ""))
        shown_pages.append("\n".join(shown_lines))
    return "*".join(shown_pages)[::-1]


def read_master():
    """Reads hints_master.tsv: id, conditionId, conditionKey, note."""
    rows = []
    for number, cells in hints_master.rows(MASTER, 3, ContentError):
        hint_id, ids, keys = cells[0], cells[1], cells[2]
        if len(ids.split("|")) != len(keys.split("|")):
            raise ContentError(f"hints_master.tsv:{number}: entries and keys differ in length")
        rows.append((hint_id, ids, keys))
    seen = set()
    for hint_id, _, _ in rows:
        if hint_id in seen:
            raise ContentError(f"hints_master.tsv: hint {hint_id} twice")
        seen.add(hint_id)
    return rows


def write_table(path, lines):
    data = "\n".join(lines).encode("utf-8")
    with open(path, "wb") as f:
        f.write(data)


def build(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    codes = [code for code, _ in LANGUAGES]

    # Sentence2.csv
    lines = [",".join(["id"] + KEYS)]
    for sid in sorted(sentences.SENTENCES):
        texts = sentences.SENTENCES[sid]
        missing = [c for c in codes if c not in texts]
        extra = [c for c in texts if c not in codes]
        if missing or extra:
            raise ContentError(f"sentence {sid}: missing {missing} extra {extra}")
        cells = [str(sid)]
        for code in codes:
            text = arabic_cell_text(texts[code]) if code == "ar" else texts[code]
            cells.append(encode_cell(text, f"sentence {sid} [{code}]", code == "ar"))
        lines.append(",".join(cells))
    write_table(os.path.join(out_dir, "Sentence2.csv"), lines)

    # Hint_<key>.csv
    master = read_master()
    master_ids = [int(h) for h, _, _ in master]
    text_ids = list(hint_texts.HINTS.keys())
    if sorted(master_ids) != sorted(text_ids):
        raise ContentError(f"hint ids of the master and the texts differ: "
                           f"{sorted(set(master_ids) ^ set(text_ids))}")
    for code, key in LANGUAGES:
        lines = ["id,text,conditionId,conditionKey,isOpen"]
        for hint_id, ids, keys in master:
            texts = hint_texts.HINTS[int(hint_id)]
            if code not in texts:
                raise ContentError(f"hint {hint_id}: no text for {code}")
            raw = arabic_cell_text(texts[code]) if code == "ar" else texts[code]
            text = encode_cell(raw, f"hint {hint_id} [{code}]")
            lines.append(",".join([hint_id, text, ids, keys, "0"]))
        write_table(os.path.join(out_dir, f"Hint_{key}.csv"), lines)

    # FileName.csv
    lines = ["id,fileName"]
    if len(set(filenames.FILE_NAMES)) != len(filenames.FILE_NAMES):
        raise ContentError("FileName.csv: a picture is listed twice")
    for number, name in enumerate(filenames.FILE_NAMES, 1):
        if "," in name or not name:
            raise ContentError(f"FileName.csv: bad name {name!r}")
        lines.append(f"{number},{name}")
    write_table(os.path.join(out_dir, "FileName.csv"), lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="output folder")
    args = parser.parse_args()
    try:
        build(args.out)
    except ContentError as e:
        print(f"gen.py: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
