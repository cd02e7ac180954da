"""The rows of hints_master.tsv, the hint table's source, as both scripts read them.

One hint a line, its cells split by tabs: id, the entries and the keys (each a list split by "|"),
a note; blank lines and lines that start with "#" are skipped.
"""


def rows(path, minimum, error):
    """(line number, cells) of every hint line; raises error(message) for a line of fewer cells
    than `minimum`."""
    out = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) < minimum:
                raise error(f"hints_master.tsv:{number}: fewer than {minimum} cells")
            out.append((number, cells))
    return out
