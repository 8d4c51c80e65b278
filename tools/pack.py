"""Turns assets/ into the packaged resources and the local backend's content; only what changed is made again."""
import argparse
import re
import sys
from pathlib import Path

from packer import ROOT, PackError, cards, copies, fonts, jobs, maps, pictures, sheets, sounds, translations
from packer.cipher import Cipher


def default_setting(name):
    return re.search(rf'set\({name} "([^"]*)"', (ROOT / "cmake/Settings.cmake").read_text())[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="gets the folders resources and backend")
    parser.add_argument("--cipher-key", default=default_setting("BRISCOLA_CIPHER_KEY"))
    parser.add_argument("--cipher-iv", default=default_setting("BRISCOLA_CIPHER_IV"))
    parser.add_argument("--sheets", type=Path, help="also draw contact sheets into this folder")
    options = parser.parse_args()
    options.cipher = Cipher(options.cipher_key, options.cipher_iv)

    try:
        kinds = (cards, copies, fonts, maps, pictures, sounds, translations)
        jobs.run([job for kind in kinds for job in kind.jobs(options)], options.out)
    except PackError as error:
        sys.exit(f"pack: {error}")
    if options.sheets:
        sheets.draw(options.out / "resources", options.sheets)
        cards.draw_sheets(options.sheets)


if __name__ == "__main__":
    main()
