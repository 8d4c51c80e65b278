"""What a player wins, buys and plays for."""
from _brush import around, at, centred, faded, inked, lettering, mirrored, picture
from _prizes import GIFT, GLINTS, PRODUCTS, TROPHIES, WHEEL, WHEEL_DISC, WHEEL_HUB, WHEEL_POINTER, WHEEL_RIM, chest
from _props import COIN, GEM, HEART, RAYS, STAR, laurel

PEG = '<circle cy="10" r="92" opacity=".35"/><circle r="88" fill="url(#gold)" stroke="#5C3A12" stroke-width="12"/><circle cx="-24" cy="-30" r="22" fill="#fff" opacity=".85"/>'
BULB = '<circle r="110" fill="url(#glow)"/><circle r="80" fill="url(#glow)"/><circle r="40" fill="#FFE58A"/><circle r="30" fill="#FFFDF0"/>'
SLOT = ('<path d="M8 6V196Q8 232 44 232H156Q192 232 192 196V6" fill="#3B1210" fill-opacity=".8" stroke="url(#brass)" stroke-width="10" stroke-linecap="round"/>'
        '<circle cx="100" cy="130" r="90" fill="url(#glow)" opacity=".6"/>')


def medal(rank, paint):
    return inked(
        mirrored('<path d="M-72-104H-28L22-24H-22z" fill="url(#red)"/><path d="M-56-103H-44L6-24H-6z" fill="#F7EFDC" stroke="none"/>')
        + f'<circle cy="28" r="76" fill="url(#{paint})"/>' + at(0, 28, f'<circle r="61" fill="url(#{paint})" stroke-width="2"/>', angle=180)
    ) + at(0, 26, laurel(paint), .52) + at(0, 53, lettering(rank, 76, "#FFFBF0", font="Lato"))


def frame(paint):
    """A ring whose opening is 84% of the picture."""
    return (f'<g fill="none"><circle r="100" stroke="#2A1D14" stroke-width="19"/><circle r="100" stroke="url(#{paint})" stroke-width="16"/>'
            '<circle r="94.5" stroke="#000" stroke-width="3" opacity=".2"/></g>'
            + around(36, '<circle cy="-101" r="2.6" opacity=".3"/><circle cy="-101.5" r="1.7" fill="#FFF8DC"/>'))


def badge(trophy, paint):
    return inked(around(20, '<circle cy="-178" r="28" fill="url(#brass)"/>')
                 + f'<circle r="186" fill="url(#gold)"/><circle r="168" fill="url(#{paint})"/>') + at(0, 0, RAYS, .35) + at(0, -8, trophy, .74)


def panel(width, height, paint, edge, inside=""):
    """A framed plate; `inside` is drawn around its centre and cut to it."""
    shape = f'<rect x="6" y="6" width="{width - 12}" height="{height - 12}" rx="30" {{}}/>'
    return picture(width, height, '<clipPath id="plate">' + shape.format("") + "</clipPath>" + shape.format(f'fill="url(#{paint})"')
                   + shape.format('fill="url(#damask)" opacity=".08"') + f'<g clip-path="url(#plate)">{at(width / 2, height / 2, inside)}</g>'
                   + shape.format(f'fill="none" stroke="url(#{edge})" stroke-width="10"'))


def coin_drop_board():
    """Only the cloth and the cabinet: pegs and slots are placed by the game, where its physics has them."""
    cabinet = '<rect x="-432" y="-582" width="864" height="1164" rx="20" fill="none" {}/>'
    return panel(900, 1200, "green", "brass", faded(.35, at(0, -560, RAYS, 2.4)) + faded(.07, at(0, 0, COIN, 3))
                 + '<rect x="-450" y="-600" width="900" height="1200" fill="url(#vignette)"/>'
                 + cabinet.format('stroke="#D4A843" stroke-width="28"') + cabinet.format('stroke="#4A2D1B" stroke-width="22"'))


def mini_games():
    pegs = "".join(at(column * 90 + row % 2 * 45 - 225, row * 66 - 110, PEG, .13) for row in range(4) for column in range(6))
    slots = "".join(at(x - 55, 124, SLOT, .55) + at(x, 186, prize, .34) for x, prize in ((-120, GEM), (0, COIN), (120, HEART)))
    trail = '<path d="M-110-230Q-100-150-60-130Q-10-170 20-70" fill="none" stroke="#FFE9A0" stroke-width="7" stroke-dasharray="1 16" stroke-linecap="round"/>'
    screen = inked('<rect x="-160" y="-130" width="320" height="230" rx="30" fill="url(#gold)"/><rect x="-142" y="-112" width="284" height="194" rx="18" fill="#2A1D14"/>'
                   '<path d="M-36-70L60-15-36 40z" fill="url(#ivory)"/>')
    yield "wheel", "plum", at(0, 10, WHEEL, .88)
    yield "coin_drop", "green", pegs + slots + trail + at(30, -40, COIN, .72, 15) + GLINTS
    yield "daily", "blue", GIFT
    yield "video", "red", screen + at(-110, 120, COIN, .55) + at(112, 124, GEM, .55) + at(0, 140, COIN, .62)


def pictures():
    for (tier, trophy), paint in zip(TROPHIES.items(), ("green", "blue", "red")):
        yield f"Trophies/{tier}", centred(512, trophy, 205)
        for path in (f"Achievements/torneo_{tier}", f"Backend/achievements/{tier}"):
            yield path, centred(256, badge(trophy, paint), 210)
    for rank, paint in enumerate(("gold", "silver", "bronze"), 1):
        yield f"Medals/{rank}", centred(192, medal(rank, paint))
    for name, paint in (("brass", "brass"), ("silver", "silver"), ("gold", "gold"), ("wood", "walnut")):
        yield f"Frames/{name}", centred(320, frame(paint))
    for name, product in PRODUCTS.items():
        for folder in ("Store", "Backend/store"):
            yield f"{folder}/{name}", centred(320, product, 200)

    yield "Wheel/disc", centred(960, WHEEL_DISC, 232)
    yield "Wheel/rim", centred(960, WHEEL_RIM, 232)
    yield "Wheel/pointer", centred(192, WHEEL_POINTER, 102)
    yield "Wheel/hub", centred(192, WHEEL_HUB, 102)
    yield "Wheel/bulb", centred(96, BULB)
    yield "CoinDrop/board", coin_drop_board()
    yield "CoinDrop/peg", centred(64, PEG, 102)
    yield "CoinDrop/slot", picture(200, 240, SLOT)

    heading = '<path d="M-140-170H140V-100H-140z" opacity=".28"/>'
    yield "Daily/tile", panel(280, 340, "walnut", "brass", heading)
    yield "Daily/tile_today", panel(280, 340, "red", "gold", faded(.45, at(0, 10, RAYS, .5)) + heading)
    yield "Daily/tile_claimed", panel(280, 340, "green", "brass", heading)
    yield "Daily/gift", centred(320, GIFT, 200)
    yield "Daily/chest", centred(320, chest(STAR), 200)
    for name, paint, scene in mini_games():
        yield f"MiniGames/{name}", panel(480, 480, paint, "gold", faded(.7, at(0, 0, RAYS, .8)) + scene)
