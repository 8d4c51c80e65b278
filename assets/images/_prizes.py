"""Trophies, chests and heaps of treasure. Each lies within about 200 of the origin."""
from _brush import around, at, inked, mirrored
from _props import COIN, CROWN, GEM, HEART, SPARKLE, STAR, laurel

GROUND = '<ellipse cy="172" rx="170" ry="20" opacity=".25"/>'
GLINTS = at(-140, -120, SPARKLE, .22) + at(150, -70, SPARKLE, .16) + at(96, -158, SPARKLE, .12)


def cup(paint, band, emblem):
    metal = f'fill="url(#{paint}-round)"'
    handle = "M78-100C160-138 162-20 52 2"
    return inked(
        mirrored(f'<path d="{handle}" fill="none" stroke-width="19"/><path d="{handle}" fill="none" stroke="url(#{paint})" stroke-width="13"/>')
        + f'<path d="M-52 120C-46 98-14 104-12 70V28H12V70C14 104 46 98 52 120z" {metal}/><ellipse cy="62" rx="27" ry="11" {metal}/>'
        f'<path d="M-88-118C-92-26-56 36 0 40C56 36 92-26 88-118z" {metal}/><path d="M-88-104H88L87-84H-87z" fill="url(#{band}-round)"/>'
        f'<rect x="-99" y="-130" width="198" height="18" rx="9" {metal}/>'
        '<path d="M-68 120H68L76 170H-76z" fill="url(#walnut-round)"/><rect x="-88" y="166" width="176" height="18" rx="6" fill="url(#walnut)"/>'
        f'<rect x="-42" y="132" width="84" height="23" rx="4" fill="url(#{paint})" stroke-width="2"/>'
        '<path d="M-66-70Q-62-20-38 6" fill="none" stroke="#fff" stroke-width="7" opacity=".6"/>'
    ) + emblem


def stars(count):
    return "".join(at((i - (count - 1) / 2) * 44, -36, STAR, .36 if count == 1 else .23) for i in range(count))


TRICOLOUR = inked("".join(f'<path d="M{x * .6 - 5} 44L{x * 1.7 - 11} 104l11 12 11-12L{x * .6 + 5} 44z" fill="{c}" stroke-width="2"/>'
                          for x, c in ((-13, "#2F9150"), (13, "#CF3B30"), (0, "#FFFBF0"))))
TROPHIES = {
    "principianti": at(0, 22, cup("bronze", "green", stars(1)), .88),
    "regionale": at(0, -14, laurel("silver"), 1.7) + at(0, 10, cup("silver", "blue", stars(2)), .95),
    "nazionale": at(0, -12, laurel(), 1.8) + at(0, -140, CROWN, .62) + at(0, 14, cup("gold", "red", stars(3) + TRICOLOUR), .93) + GLINTS,
}

FLAT_COIN = ('<g stroke="#7A5414" stroke-width="2.5"><path d="M-56 0V15A56 20 0 0 0 56 15V0z" fill="url(#brass-round)"/>'
             '<path d="M-42 14v14M-22 19v14M0 20v15M22 19v14M42 14v14" stroke-width="1.5"/><ellipse rx="56" ry="20" fill="url(#gold)"/>'
             '<ellipse rx="39" ry="12" fill="#E5B23E" stroke="#B5831F"/></g>')


def stack(x, y, count):
    return "".join(at(x + (i * 7 % 5 - 2) * 2, y - i * 16, FLAT_COIN) for i in range(count))


def heap(piece, rows, base, scale=.36):
    """A pyramid whose lowest row has `rows[-1]` pieces and lies at `base`."""
    return "".join(
        at((i - (count - 1) / 2) * scale * 140, base - (len(rows) - 1 - row) * scale * 85 + (i * 5 + row) % 3 * 5, piece, scale, (i * 37 + row * 23) % 60 - 30)
        for row, count in enumerate(rows) for i in range(count))


def spill(piece):
    return at(-140, 146, piece, .38, -18) + at(146, 144, piece, .4, 16) + at(96, 162, piece, .3, -8)


def sack(piece, paint):
    cloth = f'fill="url(#{paint}-round)"'
    return (GROUND + inked('<ellipse cy="-76" rx="104" ry="26" fill="#2A1D14"/>') + heap(piece, (2, 3), -84, .42) + inked(
        f'<path d="M-66-20C-170 50-160 170-70 172H70C160 170 170 50 66-20z" {cloth}/>'
        f'<path d="M-104-76Q-70-46-40-58Q0-40 40-58Q70-46 104-76Q100-40 66-16H-66Q-100-40-104-76" {cloth}/>'
        '<path d="M-46 0Q-84 34-92 70M48 0Q82 30 92 60" fill="none" opacity=".4"/><rect x="-74" y="-26" width="148" height="18" rx="9" fill="url(#gold)"/>'
        '<circle cy="84" r="54" fill="url(#ivory)"/>') + at(0, 84, piece, .38) + spill(piece))


def chest(piece, paint="walnut"):
    return (GROUND + inked(
        '<path d="M-136 20L-152-96Q-150-150-100-152H100Q150-150 152-96L136 20z" fill="url(#brass)"/>'
        '<path d="M-122 20L-134-94Q-132-134-96-135H96Q132-134 134-94L122 20z" fill="#4A1712"/>')
        + '<circle cy="-30" r="170" fill="url(#glow)"/>' + heap(piece, (2, 3, 4, 5), 10) + inked(
        f'<path d="M-144 26H144L134 168H-134z" fill="url(#{paint})"/><path d="M-140 80H140M-137 124H137" opacity=".5"/>'
        + mirrored('<path d="M92 30h28l-6 138h-28z" fill="url(#metal)"/><path d="M105 64v.1M103 104v.1M101 144v.1" stroke-width="7"/>')
        + '<rect x="-152" y="20" width="304" height="24" rx="7" fill="url(#gold)"/><path d="M-28 30H28V78Q0 108-28 78z" fill="url(#gold)"/>'
        '<path d="M0 56V76" stroke-width="7"/><circle cy="56" r="7" fill="#3B2416"/>') + spill(piece) + GLINTS)


GIFT = GROUND + inked(
    '<rect x="-122" y="-20" width="244" height="190" rx="10" fill="url(#red)"/><path d="M-122-10H122V18H-122z" opacity=".25" stroke="none"/>'
    '<rect x="-142" y="-66" width="284" height="64" rx="10" fill="url(#red)"/><path d="M-26-66H26V170H-26z" fill="url(#gold-round)"/>'
    + mirrored('<path d="M0-72C30-190 140-170 108-100Q84-62 0-72z" fill="url(#gold)"/><path d="M16-78C50-128 96-128 80-100Q60-80 16-78" fill="#8F6A1E"/>')
    + '<rect x="-24" y="-100" width="48" height="42" rx="14" fill="url(#gold)"/>') + GLINTS

PRODUCTS = {
    "coins_1": GROUND + stack(-10, 70, 9) + stack(-84, 128, 6) + at(72, 92, COIN, .8) + GLINTS,
    "coins_2": sack(COIN, "bronze"),
    "coins_3": chest(COIN),
    "gems_1": GROUND + at(-92, 100, GEM, .7, -22) + at(96, 104, GEM, .66, 22) + at(0, 40, GEM, 1.25) + GLINTS,
    "gems_2": sack(GEM, "plum"),
    "gems_3": chest(GEM, "blue"),
    "hearts_1": GROUND + at(0, 24, HEART, 1.45) + GLINTS,
    "hearts_2": GROUND + at(-92, -14, HEART, .9, -20) + at(92, -14, HEART, .9, 20) + at(0, 64, HEART, 1.15) + GLINTS,
    "hearts_3": chest(HEART, "green"),
    "upgrade": at(-16, 0, TROPHIES["nazionale"], .95)
    + at(120, 110, inked('<path d="M0-78L66-4H30V70H-30V-4H-66z" fill="url(#green)" stroke="#F7EFDC" stroke-width="8"/>')),
}

SECTOR_PAINTS = ("#B8352B", "#1D6444", "#C98A24", "#2B6CA3")
# Eight sectors of radius 200; the first is centred on the top.
WHEEL_DISC = "".join(
    at(0, 0, f'<path d="M0 0L-76.5-184.8A200 200 0 0 1 76.5-184.8z" fill="{SECTOR_PAINTS[i % 4]}"/>'
       '<path d="M0 0V-200A200 200 0 0 1 76.5-184.8z" opacity=".06"/>', angle=i * 45) for i in range(8)
) + '<circle r="130" fill="url(#glow)"/><circle r="191" fill="none" stroke="#000" stroke-width="18" opacity=".16"/>' + at(
    0, 0, around(8, '<path d="M0 0V-200" stroke="#5C3A22" stroke-width="5"/><path d="M0 0V-200" stroke="#F0CB66" stroke-width="2.6"/>'), angle=22.5)
WHEEL_RIM = ('<g fill="none"><circle r="213" stroke="#2A1D14" stroke-width="36"/><circle r="213" stroke="url(#gold)" stroke-width="33"/>'
             '<circle r="213" stroke="url(#walnut)" stroke-width="23"/></g>'
             + around(16, '<circle cy="-213" r="7" fill="#E6C983" stroke="#8F6A1E" stroke-width="2.5"/><circle cx="-2" cy="-215" r="2" fill="#fff"/>'))
WHEEL_POINTER = inked('<path d="M0 96C-20 50-58 6-58-38A58 58 0 0 1 58-38C58 6 20 50 0 96z" fill="url(#gold)" stroke-width="6"/>'
                      '<circle cy="-38" r="30" fill="url(#red)" stroke-width="5"/><circle cx="-9" cy="-48" r="8" fill="#FFD3C8" stroke="none"/>')
WHEEL_HUB = inked('<circle r="96" fill="url(#gold)" stroke-width="6"/><circle r="74" fill="url(#red)"/>') + at(0, 0, STAR, .56)
WHEEL = WHEEL_DISC + around(4, at(0, -140, COIN, .3) + at(0, 0, at(0, -140, GEM, .27), angle=45)) + WHEEL_RIM + at(0, 0, WHEEL_HUB, .42) + at(0, -212, WHEEL_POINTER, .44)
