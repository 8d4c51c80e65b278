"""The home screen's illustrations, the house ads and the backend's banners."""
import _scenes as scenes
from _brush import at, lettering, picture
from _prizes import PRODUCTS, TROPHIES
from _props import RAYS, card
from _suits import CLUB, COIN, CUP, SWORD

# name: paint, then title and line in each language
BANNERS = {
    "store": ("plum", {"it": ("Fai scorta!", "Monete, gemme e cuori nel negozio"), "en": ("Stock up!", "Coins, gems and hearts in the store")}),
    "story": ("blue", {"it": ("Parti in viaggio", "Sfida i campioni di ogni città"), "en": ("Take the road", "Beat the champion of every city")}),
    "tournament": ("red", {"it": ("Alza la coppa", "Gioca i tornei e scala la classifica"), "en": ("Lift the cup", "Play tournaments, climb the ranks")}),
    "friends": ("green", {"it": ("Sfida gli amici", "In compagnia è tutta un’altra partita"), "en": ("Play a friend", "The game is better in good company")}),
}
PODIUM = at(-210, 56, TROPHIES["regionale"], .68) + at(210, 62, TROPHIES["principianti"], .66) + TROPHIES["nazionale"]
ACES = card(CLUB, -210, 40, -27) + card(SWORD, 210, 40, 27) + card(CUP, -74, -10, -9) + card(COIN, 74, -10, 9)


def framed(width, height, body):
    shape = f'<rect x="5" y="5" width="{width - 10}" height="{height - 10}" rx="32" {{}}/>'
    return picture(width, height, '<clipPath id="frame">' + shape.format("") + f'</clipPath><g clip-path="url(#frame)">{body}</g>'
                   + shape.format('fill="none" stroke="url(#gold)" stroke-width="9"'))


def wall(paint):
    return "".join(f'<rect width="100%" height="100%" fill="url(#{fill})" opacity="{opacity}"/>'
                   for fill, opacity in ((paint, 1), ("damask", .08), ("vignette", .8)))


def banner_art(name):
    """Around the origin, about 340 by 250."""
    if name == "story":
        return ('<clipPath id="port"><circle cx="-20" r="180"/></clipPath><g clip-path="url(#port)">' + at(-250, -140, scenes.story(), .52)
                + '</g><circle cx="-20" r="180" fill="none" stroke="url(#gold)" stroke-width="8"/>')
    if name == "friends":
        return at(-66, -24, scenes.MAN, .66) + at(72, -12, scenes.WOMAN, .64) + at(0, 140, scenes.HIDDEN_HAND, .8)
    if name == "store":
        return at(-80, 30, PRODUCTS["gems_1"], .4) + at(56, 0, PRODUCTS["coins_3"], .56)
    return at(12, 4, PODIUM, .48)


def banner(name, paint, title, line):
    return framed(1000, 250, wall(paint) + at(180, 125, RAYS, .7) + at(180, 125, banner_art(name)) + at(665, 122, lettering(title, 74))
                  + f'<text x="665" y="184" font-family="Lato" font-weight="700" font-size="34" text-anchor="middle" fill="#F7EFDC">{line}</text>')


def pictures():
    for name in ("single", "multiplayer", "story"):
        yield f"Modes/{name}", picture(800, 640, getattr(scenes, name)())
    yield "Ads/story", framed(800, 640, scenes.story())
    for name, paint, subject in (("cards", "green", ACES), ("tournament", "red", at(0, 0, PODIUM, 1.15))):
        yield f"Ads/{name}", framed(800, 640, wall(paint) + at(400, 320, RAYS) + at(400, 310, subject, .98))
    for name, (paint, languages) in BANNERS.items():
        for language, (title, line) in languages.items():
            yield f"Backend/banners/{name}_{language}", banner(name, paint, title, line)
