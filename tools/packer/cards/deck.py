"""Composes the cards of a deck, its atlas and its thumbnail from the parts in assets/cards."""

import json

from .. import PackError
from .parts import Parts, resolve
from .pips import ARRANGEMENTS

SUITS = ("bastoni", "coppe", "denari", "spade")
COURTS = {8: "fante", 9: "cavallo", 10: "re"}
INDEX_COLOURS = {"bastoni": "$green", "coppe": "$red", "denari": "#a86a08", "spade": "$blue"}

# Cards are drawn at twice their size in the atlas.
WIDTH, HEIGHT, CORNER_RADIUS = 312, 504, 22
OUTLINE_WIDTH = 2.4
CENTRE = f"translate({WIDTH / 2} {HEIGHT / 2})"
FROM_CENTRE = f"translate({-WIDTH / 2} {-HEIGHT / 2})"

# Players keep their first copy of the coordinates for good, so this layout must never change.
ATLAS_SIZE = (2048, 1024)
CARD_SIZE = (156, 252)
PLACES = {
    f"{suit}{number}": (15 + 186 * (number - 1), 2 + 256 * row)
    for row, suit in enumerate(SUITS)
    for number in range(1, 11)
} | {"back": (1875, 2)}

THUMBNAIL_SIZE = (480, 400)
THUMBNAIL_FAN = (("back", -16.5), ("denari1", -5.5), ("coppe9", 5.5), ("spade10", 16.5))


def coordinates():
    """The text that tells the game where each card lies in any deck's atlas."""
    return "".join(f"{name} = {x} {y} {CARD_SIZE[0]} {CARD_SIZE[1]}\n" for name, (x, y) in PLACES.items())


def load_decks(folder):
    """The decks of decks.json; the first is the built-in one."""
    try:
        settings = json.loads((folder / "decks.json").read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise PackError(folder / "decks.json", error) from None
    return [Deck(folder, settings, entry) for entry in settings["decks"]]


def group(transform, content):
    return f'<g transform="{transform}">{content}</g>'


def both_ways_up(content):
    return content + group(f"rotate(180 {WIDTH / 2} {HEIGHT / 2})", content)


class Deck:
    """One deck: the common parts, overridden by those of its own folder, in its own palette."""

    def __init__(self, folder, settings, entry):
        self.name = entry["name"]
        self.key = self.name.lower()
        self._entry = entry
        self._courts = settings["courts"]
        self._palette = settings["palette"] | entry["palette"]
        self._style = (folder / "style.css").read_text(encoding="utf-8")
        self._parts = Parts(sorted(folder.glob("common/*.svg")) + sorted(folder.glob(f"{self.key}/*.svg")))

    def atlas(self, background=""):
        scale = CARD_SIZE[0] / WIDTH
        cards = (group(f"translate({x} {y}) scale({scale})", self.card(name)) for name, (x, y) in PLACES.items())
        return self.document(ATLAS_SIZE, background + "".join(cards))

    def thumbnail(self):
        shadow = f'<rect x="-6" y="2" width="{WIDTH + 6}" height="{HEIGHT + 4}" rx="26" opacity=".25" stroke="none"/>'
        fan = (
            group(f"translate(240 540) rotate({angle}) translate(0 -348) scale(.58) {FROM_CENTRE}", shadow + self.card(name))
            for name, angle in THUMBNAIL_FAN
        )
        return self.document(THUMBNAIL_SIZE, "".join(fan))

    def document(self, size, content):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">'
            f'<style>{self._style}</style><clipPath id="upper-half"><rect width="{WIDTH}" height="{HEIGHT / 2}"/></clipPath>'
            f'<g stroke="{self._palette["ink"]}" stroke-width="{OUTLINE_WIDTH}" stroke-linejoin="round" '
            f'stroke-linecap="round">{content}</g></svg>'
        )

    def card(self, name):
        paper = (
            f'<rect x="1" y="1" width="{WIDTH - 2}" height="{HEIGHT - 2}" rx="{CORNER_RADIUS}" '
            f'fill="{self._palette["paper"]}" stroke="#a89c82" stroke-width="2"/>'
        )
        if name == "back":
            return paper + self._parts.draw("back", self._palette)
        suit = name.rstrip("0123456789")
        number = int(name[len(suit) :])
        palette = self._palette | self._courts.get(name, {}) | {"suit": suit}
        index = self._index(suit, number)
        if number not in COURTS:
            picture, index = self._pips(suit, number, palette), both_ways_up(index)
        elif self._entry.get("doubleHeaded"):
            picture, index = self._double_headed_figure(name, COURTS[number], palette), both_ways_up(index)
        else:
            picture = self._whole_figure(name, COURTS[number], palette)
        inset = f"{CENTRE} scale({self._entry.get('inset', 1)}) {FROM_CENTRE}"
        return paper + self._parts.draw("frame", palette) + group(inset, picture) + index

    def _index(self, suit, number):
        colour = resolve(INDEX_COLOURS[suit], self._palette)
        text = f'<text class="index" x="31" y="45" fill="{colour}">{number}</text>'
        if number in (6, 9):  # upside down, each would pass for the other
            text += f'<path d="M23 51 H39" stroke="{colour}" stroke-width="3"/>'
        return self._parts.draw("index-plate", self._palette) + text

    def _pips(self, suit, number, palette):
        if number == 1:
            return group(CENTRE, self._parts.draw(f"ace-{suit}", palette))
        drawn = []
        for index, pip in enumerate(ARRANGEMENTS[suit][number]):
            # Clubs alternate between two colours, which makes them easy to count.
            colours = palette | {"wood": "$otherWood"} if index % 2 else palette
            place = f"translate({pip.x} {pip.y}) rotate({pip.angle}) scale({pip.scale})"
            drawn.append(group(place, self._parts.draw(pip.part or suit, colours)))
        return group(CENTRE, "".join(drawn))

    def _whole_figure(self, name, rank, palette):
        return self._turned(name, self._parts.draw("ground", palette) + self._parts.draw(rank, palette))

    def _double_headed_figure(self, name, rank, palette):
        bust = self._turned(name, self._parts.draw(f"bust-{rank}", palette))
        title = f'<text class="title" y="6" fill="{palette["ink"]}">{rank.upper()}</text>'
        band = group(CENTRE, self._parts.draw("band", palette) + title)
        return both_ways_up(f'<g clip-path="url(#upper-half)">{bust}</g>') + band

    def _turned(self, name, figure):
        """Figures are drawn looking left; a deck lists those that look right."""
        return group(f"translate({WIDTH} 0) scale(-1 1)", figure) if name in self._entry["turned"] else figure
