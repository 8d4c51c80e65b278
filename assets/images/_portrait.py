"""Composes a person from the parts in _people/, as described by a line of _people/cast.txt."""
from collections import defaultdict
from pathlib import Path

from _drawing import PALETTE, document, mix, paint, read_parts, tones

FOLDER = Path(__file__).parent / "_people"
LAYERS = ("back", "neck", "body", "collar", "ears", "head", "marks", "eyes", "brows", "beard", "mouth", "moustache",
          "nose", "hair", "glasses", "hat", "front")
# A layer that no word of the description fills gets this part.
DEFAULTS = dict(neck="neck", ears="ears", head="oval", marks="blush", eyes="eyes", brows="brows", mouth="smile",
                nose="nose")
CENTRE = 128
SIZE = 256
FIGURE_SIZE, FIGURE_VIEW = (400, 450), "-32 -36 320 360"


def _read_library():
    library = defaultdict(list)
    for path in sorted(FOLDER.glob("*.svg")):
        for attributes, markup in read_parts(path, CENTRE):
            library[attributes["id"].split(".")[0]].append((attributes, markup))
    return library


def _read_cast():
    lines = [line for line in (FOLDER / "cast.txt").read_text().splitlines() if line and not line.startswith("#")]
    return {name: words.split() for name, words in (line.split(":") for line in lines)}


LIBRARY = _read_library()
CAST = _read_cast()


class Person:
    def __init__(self, name):
        self.skin, self.hair, self.wall, *words = CAST[name]
        self.tilt = (-4, 3, -2, 4, 0, 2, -3)[sum(name.encode()) % 7]
        self.layers = defaultdict(str)
        for word in words:
            self._wear(*word.split("="))
        for layer, part in DEFAULTS.items():
            if layer not in self.layers:
                self._wear(part)

    def _paint(self, markup, colour=None):
        skin, hair = tones(self.skin), tones(self.hair)
        return paint(markup, colour or self.hair, skin=skin["c"], shade=mix(skin["c"], "#8a3a28", .27), hair=hair["d"])

    def _wear(self, part, colour=None):
        if part not in LIBRARY:
            raise KeyError(f"no part is called {part}")
        for attributes, markup in LIBRARY[part]:
            self.layers[attributes["data-layer"]] += self._paint(markup, colour)
            for hidden in attributes.get("data-hides", "").split():
                self.layers.setdefault(hidden, "")

    def _prop(self, part, colour=None):
        return self._paint(LIBRARY[part][0][1], colour)

    def _outlined(self, markup):
        return f'<g stroke="{PALETTE["ink"]}" stroke-width="2">{markup}</g>'

    def _posed(self, layers):
        turned = f'<g transform="rotate({self.tilt} {CENTRE} 165)">%s</g>'
        return self._outlined("".join(layers[name] if name in ("neck", "body", "collar") else turned % layers[name]
                                      for name in LAYERS if layers.get(name)))

    def _eyelids(self):
        """The closed eyes alone: a mask keeps them behind whatever covers the open ones."""
        if not self.layers["eyes"]:
            return ""
        above = self._posed({name: self.layers[name] for name in LAYERS[LAYERS.index("eyes") + 1:]})
        return ('<filter id="black"><feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0"/></filter>'
                f'<mask id="seen"><rect width="{SIZE}" height="{SIZE}" fill="#fff"/><g filter="url(#black)">{above}</g>'
                f'</mask><g mask="url(#seen)">{self._posed(dict(eyes=self._prop("eyelids")))}</g>')

    def portrait(self, blink=False):
        """A square picture with its own background; with `blink`, the overlay that closes its eyes."""
        view = "12 6 232 232"
        if blink:
            return document(SIZE, SIZE, self._eyelids(), view)
        return document(SIZE, SIZE, self._prop("wall", self.wall) + self._posed(self.layers), view, "jpeg")

    def figure(self, blink=False):
        """Seated at a card table, without a background; with `blink`, the overlay that closes its eyes."""
        seated = self._outlined(self._prop("chair", self.wall)) + self._posed(self.layers)
        body = self._eyelids() if blink else seated + self._outlined(self._prop("table"))
        return document(*FIGURE_SIZE, body, FIGURE_VIEW, None if blink else "palette")
