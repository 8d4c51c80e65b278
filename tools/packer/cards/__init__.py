"""assets/cards becomes the decks: an enciphered atlas and a thumbnail for each, and one coordinate text for all."""
import hashlib
from pathlib import Path

from .. import ASSETS
from ..jobs import Job, write
from ..pictures import render
from .deck import ATLAS_SIZE, coordinates, load_decks

CARDS = ASSETS / "cards"
FELT = "#14452f"


def digest_of_sources():
    """Stands for the composed pictures, which take too long to compose on every build."""
    files = [path for path in CARDS.rglob("*") if path.is_file()] + list(Path(__file__).parent.glob("*.py"))
    return hashlib.sha256(b"".join(path.read_bytes() for path in sorted(files))).hexdigest()


def jobs(options):
    cipher = options.cipher
    decks = load_decks(CARDS)
    inputs = (digest_of_sources(), cipher)

    def atlas_job(output, deck):
        return Job(output, CARDS, inputs, lambda: cipher.as_text(render(deck.atlas())))

    names = "".join(deck.name + "\n" for deck in decks)
    yield Job("resources/MiniaturesDeck/list.txt", CARDS, names, lambda: names.encode())
    yield Job("resources/Cards/cards_uv.txt", CARDS, inputs, lambda: cipher.as_text(coordinates().encode()))
    yield atlas_job("resources/Cards/cardsFile.txt", decks[0])
    for deck in decks:
        yield atlas_job(f"backend/files/data/{cipher.file_name(deck.key)}", deck)
        yield Job(f"resources/MiniaturesDeck/{deck.key}.png", CARDS, inputs, lambda deck=deck: render(deck.thumbnail()))


def draw_sheets(out):
    """The packaged atlases are enciphered, so their contact sheets are drawn from the sources."""
    felt = f'<rect width="{ATLAS_SIZE[0]}" height="{ATLAS_SIZE[1]}" fill="{FELT}"/>'
    for deck in load_decks(CARDS):
        write(out / f"deck-{deck.key}.png", render(deck.atlas(background=felt)))
