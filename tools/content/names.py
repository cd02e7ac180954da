#!/usr/bin/env python3
"""Writes the header of names for the numbers of items, conditions and hints.

  names.py [--out FILE] [--tables DIR] [--master FILE]

Reads Item.csv and Condition.csv (in DIR, default Resources/res/CsvData) and
hints_master.tsv (default: the one in this folder) and writes FILE (default: Classes/Common/ContentIds.h of the
repository). The header is committed; a test runs this script and fails when
the committed copy differs, so run it after changing one of the tables.

An item is named after its row's description ("Red Roller" gives RED_ROLLER),
unless ITEM_NAMES below gives it a name: two rows that read alike (the two
ladders) need one. A condition's description is a sentence, so CONDITION_NAMES
gives each used condition a short name. A hint is named after what closes it:
its entry's item with _GOT or _USED, or its entry's condition; HINT_NAMES names
a hint whose entry another hint already has. Rows described as "Unused" get no
name, but for the few in UNUSED_ITEMS_KEPT, which the code still handles. The
script also checks what the game relies on: row k of a table is number
first + k, and every number lies in its kind's range.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import hints_master  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
CSV_DIR = os.path.join(REPO, "Resources", "res", "CsvData")
MASTER = os.path.join(HERE, "hints_master.tsv")
DEFAULT_OUT = os.path.join(REPO, "Classes", "Common", "ContentIds.h")

# The first number of each table and the ranges of the kinds: in a hint's
# "conditionId" list a number below 2000 is an item, 2000 to 2999 a condition,
# 3000 and up a hint.
FIRST_ITEM = 1001
FIRST_CONDITION = 2001
FIRST_HINT = 3000
CONDITION_FROM = 2000
HINT_FROM = 3000

# Items whose description is not a name of its own.
ITEM_NAMES = {
    1042: "SECOND_LADDER",   # "Ladder", as 1019
    1046: "SECOND_BRANCH",   # "Branch", as 1034
    1051: "SECOND_SPANNER",  # "Spanner", as 1025
}

# Unused rows that the code still handles by number, named after their
# descriptions: the screwdriver's pieces without a picture, which the
# screwdriver's item model puts together as it does the tutorial's.
UNUSED_ITEMS_KEPT = {1001, 1002, 1003}

# Conditions, by what completes them.
CONDITION_NAMES = {
    2001: "TUTORIAL_DONE",
    2002: "STORY_CLEARED",
    2003: "FIRST_GAME_WON",
    2004: "SECOND_GAME_WON",
    2007: "PHONE_UNLOCKED",
    2008: "SECOND_GAME_INSTALLED",
    2009: "OPENING_DONE",
    2010: "BED_DRAWER_SOLVED",
    2011: "MOLE_GONE",
    2012: "BED_DRAWER_OPENED",
    2013: "SUITCASE_SOLVED",
    2014: "SUITCASE_OPENED",
    2015: "TOOLBOX_SOLVED",
    2016: "TOOLBOX_OPENED",
    2017: "POST_SOLVED",
    2018: "POST_OPENED",
    2019: "ERRAND_DONE",
    2020: "WOLF_CAME",
    2021: "FIRST_WARE_STRUCK",
    2022: "SECOND_WARE_STRUCK",
    2023: "THIRD_WARE_STRUCK",
    2024: "ALL_IN_BASKET",
    2095: "TUTORIAL_SOLVED",
    2096: "TUTORIAL_BOX_OPENED",
    2098: "STORE_APP_INSTALLED",
    2101: "BONUS_BED_DRAWER_SOLVED",
    2102: "BONUS_BED_DRAWER_OPENED",
    2103: "BONUS_SUITCASE_SOLVED",
    2104: "BONUS_SUITCASE_OPENED",
    2105: "BONUS_TOOLBOX_SOLVED",
    2106: "BONUS_TOOLBOX_OPENED",
    2107: "BONUS_POST_SOLVED",
    2108: "BONUS_POST_OPENED",
    2109: "SIGN_TAPED",
}

# Hints whose closing entry another hint has as well, or that close on more than one entry.
HINT_NAMES = {
    3064: "EVERYTHING_FOUND",  # closed by 2002, as 3044
    3048: "SIGN_TAPED",  # closed by 2109, or by 2107 when the post box was solved without it
}

HEADER = """\
#pragma once
// The numbers of the game's items, conditions and hints, by name, and the ranges that tell the
// kinds apart. Written by tools/content/names.py from Item.csv, Condition.csv and
// tools/content/hints_master.tsv: change those (or the names in names.py) and run the script,
// never this file; a test fails when it is not current. Rows described as "Unused" have no name
// (they only keep the positions of the others), but for the few that the code still handles.

namespace ContentIds {{

/// Row k of "Item.csv" is item FIRST_ITEM + k and row k of "Condition.csv" condition
/// FIRST_CONDITION + k; the hints are numbered from FIRST_HINT.
inline constexpr int FIRST_ITEM = {first_item};
inline constexpr int FIRST_CONDITION = {first_condition};
inline constexpr int FIRST_HINT = {first_hint};

/// What a number in a hint's "conditionId" list stands for: below {condition_from} an item, {condition_from} to
/// {condition_to} a condition, {hint_from} and up a hint.
enum class Kind {{ ITEM, CONDITION, HINT }};
constexpr Kind kindOf(int id) {{
    return id < {condition_from} ? Kind::ITEM : id < {hint_from} ? Kind::CONDITION : Kind::HINT;
}}

}}  // namespace ContentIds
"""


class NamesError(Exception):
    pass


def snake(text):
    """ "Watering Can With Water" -> WATERING_CAN_WITH_WATER; a parenthesis is dropped."""
    text = re.sub(r"\(.*?\)", " ", text)
    words = re.findall(r"[A-Za-z0-9]+", text)
    return "_".join(word.upper() for word in words)


def read_table(folder, name, first, limit):
    """(id, description) of every row of a CsvData table, checked for the position rule."""
    path = os.path.join(folder, name)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    header = lines[0].split(",")
    if "id" not in header or "name" not in header:
        raise NamesError(f"{name}: no id or name column")
    id_at, name_at = header.index("id"), header.index("name")
    rows = []
    for number, line in enumerate(lines[1:], 2):
        if not line:
            continue
        cells = line.split(",")
        if len(cells) <= max(id_at, name_at):
            raise NamesError(f"{name}:{number}: too few cells")
        row_id = int(cells[id_at])
        expected = first + len(rows)
        if row_id != expected:
            raise NamesError(f"{name}:{number}: id {row_id} where row {len(rows)} must be {expected}")
        if row_id >= limit:
            raise NamesError(f"{name}:{number}: id {row_id} is not below {limit}")
        rows.append((row_id, cells[name_at].strip()))
    return rows


def read_master(path):
    """(id, entries, keys, note) of every hint of hints_master.tsv."""
    hints = []
    for number, cells in hints_master.rows(path, 4, NamesError):
        hint_id = int(cells[0])
        if hint_id < HINT_FROM:
            raise NamesError(f"hints_master.tsv:{number}: hint {hint_id} is below {HINT_FROM}")
        hints.append((hint_id, cells[1].split("|"), cells[2].split("|"), cells[3]))
    return hints


def unused(description):
    return description.startswith("Unused")


def once_each(named, kind):
    """The names {id: (name, ...)}, refused when two ids have one name."""
    seen = {}
    for row_id, (name, _) in named.items():
        if name in seen:
            raise NamesError(f"{kind}s {seen[name]} and {row_id} are both {name}: "
                             f"name one of them in names.py")
        seen[name] = row_id
    return named


def name_rows(rows, given, derive, kind, kept=()):
    """{id: (name, description)} for the used rows and the unused ones kept; every name once."""
    ids = {row_id for row_id, _ in rows}
    for row_id in list(given) + list(kept):
        if row_id not in ids:
            raise NamesError(f"{kind} {row_id} is named in names.py but is not in its table")
    named = {}
    for row_id, description in rows:
        if unused(description) and row_id not in kept:
            if row_id in given:
                raise NamesError(f"{kind} {row_id} is named in names.py but its row is unused")
            continue
        name = given.get(row_id) or derive(row_id, description)
        if not re.fullmatch(r"[A-Z][A-Z0-9_]*", name):
            raise NamesError(f"{kind} {row_id}: {name!r} is not a name")
        named[row_id] = (name, description)
    return once_each(named, kind)


def derive_condition(row_id, description):
    raise NamesError(f"condition {row_id} ({description}) has no name in names.py")


def name_hints(hints, items, conditions):
    named = {}
    for hint_id, entries, keys, note in hints:
        name = HINT_NAMES.get(hint_id)
        if not name:
            if len(entries) != 1 or len(keys) != 1:
                raise NamesError(f"hint {hint_id} has several entries: name it in names.py")
            entry, key = int(entries[0]), keys[0]
            if entry in items and key in ("isGet", "isUse"):
                name = items[entry][0] + ("_GOT" if key == "isGet" else "_USED")
            elif entry in conditions and key == "isComplate":
                name = conditions[entry][0]
            else:
                raise NamesError(f"hint {hint_id}: entry {entry} {key} names no item or condition")
        named[hint_id] = (name, note)
    for hint_id in HINT_NAMES:
        if hint_id not in named:
            raise NamesError(f"hint {hint_id} is named in names.py but is not in hints_master.tsv")
    return once_each(named, "hint")


def block(namespace, intro, named):
    width = max(len(name) for name, _ in named.values())
    lines = ["", f"/// {intro}", f"namespace {namespace} {{"]
    for number in sorted(named):
        name, note = named[number]
        lines.append(f"inline constexpr int {name.ljust(width)} = {number};  // {note}")
    lines.append(f"}}  // namespace {namespace}")
    return lines


def render(tables, master):
    items = name_rows(read_table(tables, "Item.csv", FIRST_ITEM, CONDITION_FROM), ITEM_NAMES,
                      lambda _, description: snake(description), "item", UNUSED_ITEMS_KEPT)
    conditions = name_rows(read_table(tables, "Condition.csv", FIRST_CONDITION, HINT_FROM), CONDITION_NAMES,
                           derive_condition, "condition")
    hints = name_hints(read_master(master), items, conditions)
    text = HEADER.format(first_item=FIRST_ITEM, first_condition=FIRST_CONDITION, first_hint=FIRST_HINT,
                         condition_from=CONDITION_FROM, condition_to=HINT_FROM - 1, hint_from=HINT_FROM)
    lines = text.rstrip("\n").split("\n")
    lines += block("ItemId", "Items (ItemManager::ItemType), with their rows' descriptions.", items)
    lines += block("ConditionId", "Conditions (ProgressManager::ConditionType), with their rows' descriptions.",
                   conditions)
    lines += block("HintId", "Hints, named after what closes them, with what that is.", hints)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="the header to write")
    parser.add_argument("--tables", default=CSV_DIR, help="the folder of Item.csv and Condition.csv")
    parser.add_argument("--master", default=MASTER, help="the hint master table")
    args = parser.parse_args()
    try:
        text = render(args.tables, args.master)
    except (NamesError, OSError, ValueError) as e:
        print(f"names.py: {e}", file=sys.stderr)
        return 1
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
