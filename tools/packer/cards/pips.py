"""The customary arrangements of the suit signs on the cards 2 to 7, measured from the card's centre."""

from typing import NamedTuple


class Pip(NamedTuple):
    """One sign, or the ornament that `part` names."""

    x: float
    y: float
    scale: float
    angle: float = 0
    part: str = ""


def grid(xs, ys, scale):
    return [Pip(x, y, scale) for y in ys for x in xs]


def facing(xs, y, scale):
    """Two rows of long signs, the lower one upside down."""
    return [Pip(x, -y, scale) for x in xs] + [Pip(x, y, scale, 180) for x in xs]


def ornament(part, y, scale):
    return [Pip(0, y, scale, part=part)]


COINS = {
    2: grid([0], [-116, 116], 1.7) + ornament("sprig", 0, 1.25),
    3: grid([0], [-150, 0, 150], 1.36),
    4: grid([-66, 66], [-118, 118], 1.2) + ornament("sprig", 0, 1.6),
    5: grid([-66, 66], [-128, 128], 1.16) + grid([0], [0], 1.3),
    6: grid([-64, 64], [-134, 0, 134], 1.12),
    7: grid([-64, 64], [-152], 0.98) + grid([0], [-64], 0.98) + grid([-64, 64], [28, 140], 0.98),
}

CUPS = {
    2: grid([0], [-114, 118], 1.75),
    3: grid([0], [-118], 1.5) + grid([-68, 68], [108], 1.36) + ornament("sprig", -5, 1),
    4: grid([-64, 64], [-108, 112], 1.32) + ornament("sprig", 0, 1.1),
    5: grid([-70, 70], [-126, 130], 1.12) + grid([0], [2], 1.12),
    6: grid([-62, 62], [-132, 2, 136], 1.08),
    7: grid([-62, 62], [-134, 138], 1.02) + grid([-91, 0, 91], [2], 1.02),
}

LONG_SIGNS = {
    4: facing([-56, 56], 112, 1.05) + ornament("sprig", 0, 0.72),
    5: facing([-80, 80], 110, 1) + grid([0], [0], 1.2),
    6: facing([-76, 0, 76], 112, 1.02),
    7: facing([-78, 0, 78], 128, 0.92) + [Pip(0, 0, 1.05, 90)],
}

SWORDS = LONG_SIGNS | {
    2: [Pip(-58, 0, 1.8), Pip(58, 0, 1.8, 180)] + ornament("flower", 0, 1.1),
    3: [Pip(-82, 14, 1.6), Pip(0, -40, 1.75, 180), Pip(82, 14, 1.6)] + ornament("sprig", 186, 1),
}

CLUBS = LONG_SIGNS | {
    2: [Pip(-14, 4, 1.9, -19), Pip(14, 4, 1.9, 19)] + ornament("bow", 44, 1.2),
    3: [Pip(-14, 10, 1.7, -27), Pip(0, -10, 1.9), Pip(14, 10, 1.7, 27)] + ornament("mask", 40, 1.1),
}

ARRANGEMENTS = {"bastoni": CLUBS, "coppe": CUPS, "denari": COINS, "spade": SWORDS}
