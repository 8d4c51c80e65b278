"""The full-colour small things: currencies, marks of progress and what celebrates a prize."""
from _brush import at, centred, inked, lettering, mirrored, picture
from _props import COIN, CROWN, GEM, HEART, HEART_PATH, RAYS, SPARKLE, STAR, STAR_PATH

XP = inked('<path d="M0-98L86-52V50L0 98-86 50V-52z" fill="url(#gold)"/><path d="M0-80L70-42V41L0 80-70 41V-42z" fill="url(#green)"/>')

RIBBON = mirrored(
    '<path d="M330 70L440 84 404 132 432 188 290 172z" fill="#7C1B16" stroke="#D4A843" stroke-width="4" stroke-linejoin="round"/>'
    '<path d="M290 172L362 146 290 130z" fill="#4A0F0C"/>'
) + """<path d="M-362 34Q0-14 362 34V146Q0 100-362 146z" fill="url(#red)" stroke="url(#gold)" stroke-width="7" stroke-linejoin="round"/>
<path d="M-348 45Q0-1 348 45V131Q0 88-348 131z" fill="none" stroke="#F0D083" stroke-width="2" opacity=".55"/>"""

HAND = """<g stroke="#3B2416" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
<path d="M-30 14V-86C-30-106 0-106 0-86V-36C4-50 26-48 27-30C34-42 52-38 53-20C62-30 77-24 77-8V26C77 46 66 56 62 72H-20C-30 54-52 38-70 10C-80-8-58-18-46-4z" fill="url(#ivory)"/>
<path d="M0-36V-8M27-30V-6M53-20V0M4 26V48M24 26V48M44 26V48" fill="none" stroke-width="4"/>
<rect x="-28" y="70" width="98" height="30" rx="9" fill="url(#red)"/><circle cx="50" cy="85" r="6" fill="#F0CB66" stroke-width="2"/></g>"""


def hollow(path):
    return f'<path d="{path}" fill="#2A1D14" fill-opacity=".55" stroke="#A8966E" stroke-width="8" stroke-linejoin="round"/>'


def pictures():
    items = {
        "coin": COIN, "gem": GEM, "heart": HEART, "heart_empty": hollow(HEART_PATH), "star": STAR, "star_empty": hollow(STAR_PATH),
        "xp": XP + at(0, 26, lettering("XP", 78, "#FFFBF0", "#0E3322")), "crown": CROWN, "hand": HAND,
        "sparkle": '<circle r="100" fill="url(#glow)"/>' + SPARKLE,
    }
    for name, shape in items.items():
        yield f"Items/{name}", centred(256, shape, 106)
    yield "Items/rays", centred(768, RAYS, 470)
    yield "Items/ribbon", picture(900, 200, RIBBON, "-450 0 900 200")
