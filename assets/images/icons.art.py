"""White glyphs on a grid of 24, which the screens tint. A string is a stroked path; solid() fills one."""
import math


def solid(path):
    return f'<path d="{path}" fill="#fff"/>'


def circle(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def box(x, y, w, h, r=2):
    return (f"M{x + r} {y}h{w - 2 * r}q{r} 0 {r} {r}v{h - 2 * r}q0 {r} {-r} {r}"
            f"h{2 * r - w}q{-r} 0 {-r} {-r}v{2 * r - h}q0 {-r} {r} {-r}z")


def dots(*points):
    return "".join(f"M{x} {y}h.01" for x, y in points)


def polar(degrees, r):
    return f"{12 + r * math.sin(math.radians(degrees)):.2f} {12 - r * math.cos(math.radians(degrees)):.2f}"


RING = circle(12, 12, 9.5)
GEAR = "M" + "L".join(polar(tooth + turn, r) for tooth in range(0, 360, 45) for turn, r in ((-15, 7.3), (-9, 9.8), (9, 9.8), (15, 7.3))) + "z"
STAR = "M" + "L".join(polar(i * 36, 4.7 if i % 2 else 9.8) for i in range(10)) + "z"
PERSON = circle(9, 7.5, 3.8) + "M2 20.5c0-8 14-8 14 0"
BUBBLE = "M5.5 3.5h13q3 0 3 3v7.5q0 3-3 3H11l-5 4v-4q-3.5 0-3.5-3V6.5q0-3 3-3z"
SPEAKER = solid("M3 9.5h3.5L11 5.5v13l-4.5-4H3z")
NOTES = "M9 18V5.5l11-2.5v13M9 9.5l11-2.5" + circle(6.2, 18, 2.8) + circle(17.2, 16, 2.8)
SPINNER = "".join(
    f'<path d="M{polar(a, 9)}A9 9 0 0 1 {polar(a + 5, 9)}" stroke-linecap="butt" opacity="{a / 330:.2f}"/>' for a in range(0, 330, 5)
) + f'<path d="M{polar(329, 9)}L{polar(331, 9)}"/>'

GLYPHS = {
    "back": "M20 12H4.5M11 5l-7 7 7 7",
    "forward": "M9 4.5l7.5 7.5L9 19.5",
    "previous": "M15 4.5L7.5 12l7.5 7.5",
    "up": "M4.5 15.5L12 8l7.5 7.5",
    "down": "M4.5 8.5L12 16l7.5-7.5",
    "close": "M5.5 5.5l13 13M18.5 5.5l-13 13",
    "menu": "M3.5 6h17M3.5 12h17M3.5 18h17",
    "check": "M4 12.5l5.5 5.5L20 6.5",
    "plus": "M12 4.5v15M4.5 12h15",
    "minus": "M4.5 12h15",
    "home": "M2.5 11.5L12 3l9.5 8.5M5 10v11h4.5v-6h5v6H19V10",
    "profile": circle(12, 7.5, 4.3) + "M4 21c0-8.5 16-8.5 16 0",
    "friends": PERSON + "M16 4a3.7 3.7 0 0 1 0 7M18.5 14.8q3.5 1.5 3.5 5.7",
    "add_friend": PERSON + "M19 7.5v6M16 10.5h6",
    "remove_friend": PERSON + "M16 10.5h6",
    "block": RING + "M5.5 5.5l13 13",
    "chat": BUBBLE + dots((7.7, 10.3), (12, 10.3), (16.3, 10.3)),
    "send": "M21.5 2.5l-6.5 19-4.2-8.3L2.5 9zM21.5 2.5L10.8 13.2",
    "search": circle(10.3, 10.3, 7) + "M15.5 15.5L21 21",
    "options": GEAR + circle(12, 12, 3),
    "help": RING + "M9 9.5c0-3.8 6-3.8 6 0c0 2-3 2-3 4" + dots((12, 17)),
    "faq": BUBBLE + "M9.8 8.5c0-2.6 4.4-2.6 4.4 0c0 1.5-2.2 1.3-2.2 2.6" + dots((12, 13.9)),
    "info": RING + "M12 11.5V17" + dots((12, 7.5)),
    "rules": "M12 6.5C9.5 4 6 4 2.5 4.5v14C6 18 9.5 18 12 20.5c2.5-2.5 6-2.5 9.5-2v-14C18 4 14.5 4 12 6.5v14",
    "support": "M4 12C4-0.2 20-0.2 20 12M20 17q0 4.5-7 4.5" + box(2.5, 11, 4, 6.5, 1.5) + box(17.5, 11, 4, 6.5, 1.5),
    "mail": box(2.5, 5, 19, 14) + "M3.5 7l8.5 6.5L20.5 7",
    "share": circle(5.5, 12, 2.8) + circle(18, 5.3, 2.8) + circle(18, 18.7, 2.8) + "M8.2 10.6l7.2-3.9M8.2 13.4l7.2 3.9",
    "store": ("M2 3.5h3l3 12h10.5l3-8.5H6", solid(circle(9.5, 20, 0.7) + circle(17.5, 20, 0.7))),
    "trophy": "M7 3h10v6c0 7.5-10 7.5-10 0zM7 5H3q0 6 4.5 6.5M17 5h4q0 6-4.5 6.5M12 15v5M7.5 21h9",
    "leaderboard": "M8.7 20.5V4.5h6.6v16M8.7 10.5H2.5v10h19v-7h-6.2",
    "star": solid(STAR),
    "heart": solid("M12 20.5C8 17.5 3 13.5 3 8.8C3 3.5 10 2.5 12 7.5c2-5 9-4 9 1.3c0 4.7-5 8.7-9 11.7z"),
    "lock": box(4.5, 10.5, 15, 11) + "M8 10.5V7c0-5.8 8-5.8 8 0v3.5M12 15v2",
    "play": solid("M7.5 4.5L20 12L7.5 19.5z"),
    "video": box(2.5, 4.5, 19, 15, 3) + "M10 9l5 3-5 3z",
    "gift": box(3, 8, 18, 4.5, 1) + "M5 12.5V21h14v-8.5M12 8v13M12 8C3 8 7-1.5 12 8c5-9.5 9 0 0 0",
    "wheel": RING + circle(12, 12, 2) + "".join(f"M{polar(a, 2.5)}L{polar(a, 9)}" for a in range(0, 360, 60)),
    "edit": "M3.5 20.5l1.2-5.2L16.5 3.5l4 4L8.7 19.3zM13.8 6.2l4 4",
    "trash": "M3.5 6.5h17M9 6.5V3h6v3.5M5.5 6.5l1 14.5h11l1-14.5M10 11v6M14 11v6",
    "sound_on": (SPEAKER, "M15 9q2.3 3 0 6M18.2 5.7q5.5 6.3 0 12.6"),
    "sound_off": (SPEAKER, "M15.5 9l6 6M21.5 9l-6 6"),
    "music": NOTES,
    "exit": "M10 3.5H4v17h6M9.5 12H21M16.5 7.5L21 12l-4.5 4.5",
    "refresh": "M20 14.5A8.4 8.4 0 1 1 19.7 8.5M20.5 3.5v5.5H15",
    "undo": "M8.5 4L3.5 9l5 5M4 9h10c8.5 0 8.5 11 0 11h-4",
    "clock": RING + "M12 6.5V12l3.8 2.3",
    "timer": circle(12, 13.7, 8) + "M9.5 2.2h5M12 13.7l3-3.5M18 7.5l1.6-1.6",
    "warning": "M12 3l10 17.5H2zM12 10v4" + dots((12, 17.3)),
    "offline": "M2 9q2-1.8 4.5-2.8M11 5.2q6.5-.3 11 3.8M5.3 12.7q2-1.8 4.7-2.4M16 11q1.5.6 2.7 1.7M8.8 16.2q3.2-2.4 6.4 0M3.5 3l17 18" + dots((12, 20)),
    "globe": RING + "M2.5 12h19M12 2.5c-5.7 5-5.7 14 0 19c5.7-5 5.7-14 0-19",
    "map": "M2.5 6l6.3-2.5 6.4 2.5 6.3-2.5V18l-6.3 2.5-6.4-2.5-6.3 2.5zM8.8 3.5V18M15.2 6v14.5",
    "cards": (f'<path d="{box(9.5, 3, 11, 16.5)}M15 8.7l1.8 2.5-1.8 2.5-1.8-2.5z" transform="rotate(9 15 11)"/>', "M7 5.3L3.5 6.3q-1.5.5-1.1 2l3.2 11.5q.5 1.5 2 1.1"),
    "swords": "M3 3h3.5L18 14.5 14.5 18 3 6.5zM13 19.5l6.5-6.5M16.5 16.5L21 21M14.5 6l3-3H21v3.5l-3 3M4.5 13l6.5 6.5M7.5 16.5L3 21M6.3 14.2l1.5-1.5",
    "bell": "M4 17.5c2-2 2-4 2-8c0-8.6 12-8.6 12 0c0 4 0 6 2 8zM10 21q2 1.3 4 0",
    "download": "M12 3v12M7 10.5l5 5 5-5M3.5 16v4.5h17V16",
    "calendar": box(3, 5, 18, 16) + "M3 10h18M8 2.5v4M16 2.5v4M8.7 15.3l2.3 2.2 4.3-4",
    "spinner": SPINNER,
    "social": circle(12, 6.5, 3) + circle(5, 10, 2) + circle(19, 10, 2) + "M7 20.5c0-10 10-10 10 0zM2 19q0-3.5 3-3.8M22 19q0-3.5-3-3.8",
    "stats": "M3 3v18h18M8 16.5v-4M13 16.5V9M18 16.5V5.5",
    "medal": circle(12, 15.5, 6) + "M8.5 10.5L4.5 2.5h4.5l3 6 3-6h4.5l-4 8" + dots((12, 15.5)),
    "crown": "M4.5 16.5L2.5 6.5l5.5 4L12 4l4 6.5 5.5-4-2 10zM5 20.5h14",
    "flag": "M5 21.5V3.5c5-2.5 9 3 15 .5v10.5c-6 2.5-10-3-15-.5",
    "computer": box(2.5, 3.5, 19, 13) + "M12 16.5v4M7.5 20.5h9",
    "more": solid("".join(circle(x, 12, 1) for x in (5, 12, 19))),
    "smile": RING + "M7.8 14.3q4.2 5 8.4 0" + dots((8.8, 9.5), (15.2, 9.5)),
    "eye": "M2 12c4.5-9 15.5-9 20 0c-4.5 9-15.5 9-20 0z" + circle(12, 12, 2.8),
    "copy": box(8.5, 8.5, 12.5, 12.5) + "M5 15.5q-2 0-2-2V5q0-2 2-2h8.5q2 0 2 2",
    "link": "M10 4.5H4V20h15.5v-6M14.5 3H21v6.5M21 3l-10 10",
    "shield": "M12 2.5l8 3c0 8-1.5 12.5-8 16c-6.5-3.5-8-8-8-16zM8.7 11.5l2.5 2.5 4.3-4.7",
    "document": "M5 2.5h9l5 5v14H5zM13.5 2.5V8H19M9 12.5h6M9 16.5h6",
    "pin": "M12 21.5C-4 6 8 2.5 12 2.5s16 3.5 0 19z" + circle(12, 9.5, 2.5),
    "bulb": "M9 17c0-3-3.5-4-3.5-8c0-8.6 13-8.6 13 0c0 4-3.5 5-3.5 8zM10 21h4",
    "coin": RING + "M12 7l3.5 5-3.5 5-3.5-5z",
    "gem": "M7 4h10l4.5 5.5L12 21 2.5 9.5zM2.5 9.5h19M10 4L8.5 9.5 12 21l3.5-11.5L14 4",
}


def pictures():
    for name, glyph in GLYPHS.items():
        parts = (glyph,) if isinstance(glyph, str) else glyph
        body = "".join(part if part.startswith("<") else f'<path d="{part}"/>' for part in parts)
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 24 24" fill="none" stroke="#fff" '
            f'stroke-width="2.1" stroke-linecap="round" stroke-linejoin="round">{body}</svg>'
        )
        yield f"Icons/{name}", svg
        yield f"Help/icon/{name}", svg
