#!/usr/bin/env python3
"""Writes development save folders in which every staff is bought, so each staff can be played before
the shop exists. Each folder holds a prefs.json the game reads with `ellor --prefs DIR`:

    python3 tools/make_dev_prefs.py build/dev-prefs            # one folder per staff: poison ... abyss
    python3 tools/make_dev_prefs.py build/dev-prefs --staff fire   # build/dev-prefs/fire only
    build/release/src/ellor --prefs build/dev-prefs/fire --scene 1

The folder holds only the staff list ("AllStaffs", in the shop's own stored text: compact JSON,
members in the order staffType, price, bought) and the equipped index ("Staff"); levels and coins start
from their defaults. Prices are the shop's defaults. Writing into an existing folder replaces its
prefs.json, so keep these folders apart from a real save.
"""

import argparse
import json
from pathlib import Path

# In StaffType order: (folder name, price).
STAFFS = [("poison", 0), ("ice", 60), ("wind", 120), ("fire", 200), ("abyss", 320)]


def all_staffs_text():
    """The "AllStaffs" text as the shop stores it: every staff bought."""
    entries = [{"staffType": index, "price": price, "bought": True} for index, (_, price) in enumerate(STAFFS)]
    return json.dumps({"Staffs": entries}, separators=(",", ":"))


def prefs_file(equipped):
    """A preference file (format 1: every value tagged with its type) equipping staff `equipped`."""
    values = {"AllStaffs": {"string": all_staffs_text()}, "Staff": {"int": equipped}}
    return json.dumps({"format": 1, "values": values}, indent=2, sort_keys=True) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path, help="folder to write the save folders into")
    parser.add_argument("--staff", choices=[name for name, _ in STAFFS],
                        help="write only this staff's folder (default: all five)")
    args = parser.parse_args()
    for index, (name, _) in enumerate(STAFFS):
        if args.staff and name != args.staff:
            continue
        folder = args.out / name
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "prefs.json").write_text(prefs_file(index), encoding="utf-8")
        print(f"ellor --prefs {folder}")


if __name__ == "__main__":
    main()
