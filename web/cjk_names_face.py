#!/usr/bin/env python3
"""Cuts from the CJK collection a face with only the glyphs of the CJK languages' own names, so
that the language list writes them in a page that has not fetched the whole collection.
Usage: COLLECTION TEXT_TABLE OUT_FONT."""
import csv
import sys

from fontTools import subset

CJK_COLUMNS = ("Korean", "Japanese", "ChineseSimplified", "ChineseTraditional")


def names(table):
    with open(table, encoding="utf-8", newline="") as file:
        rows = csv.reader(file, delimiter=";")
        header = next(rows)
        for row in rows:
            if row and row[0] == "language_name":
                return "".join(row[header.index(column)] for column in CJK_COLUMNS)
    raise SystemExit(f"{table}: no language_name row")


def main():
    collection, table, target = sys.argv[1:4]
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    font = subset.load_font(collection, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=names(table))
    subsetter.subset(font)
    subset.save_font(font, target, options)


if __name__ == "__main__":
    main()
