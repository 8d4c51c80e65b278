"""Whole-screen cloths. The seasonal tables keep their ornaments at the edges, so that the cards read."""
from _brush import around, at, faded, inked, mirrored, picture, scatter
from _suits import CLUB, COIN, CUP, SWORD

WHOLE = '<rect width="450" height="800" {}/>'
GRAIN = """<filter id="nap" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="1.1" seed="4"/>
<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  .3 0 0 0 -.08"/></filter>""" + WHOLE.format('filter="url(#nap)"')

FLAKE = around(6, '<path d="M0 0V-20M-5-16L0-11 5-16M-4-9L0-5 4-9" fill="none" stroke="#fff" stroke-width="1.5" stroke-linecap="round"/>')
HOLLY = (around(3, '<path d="M0 0q-9-3-10-10q5-3 0-11q8 0 10-13q2 13 10 13q-5 8 0 11q-1 7-10 10" fill="#2F8149" stroke="#123B22"/><path d="M0 0V-28" stroke="#7CC088"/>')
         + around(3, '<circle cy="4.5" r="4.5" fill="#E0483A" stroke="#6E1512"/>'))
BAT = mirrored('<path d="M0-4L3-9 5-2Q14-14 30-6Q22-3 22 5Q15 0 12 8Q5 4 0 13z" fill="#120A1A"/>')
WEB = '<g fill="none" stroke="#fff" stroke-width=".8">' + around(
    16, '<path d="M0 0V-170"/>' + "".join(at(0, 0, f'<path d="M0{-r}Q{r * .17} {-r * .86} {r * .383} {-r * .924}"/>') for r in range(30, 170, 28))) + "</g>"
PUMPKIN = ('<g fill="#E07B22" stroke="#7A3A0E" stroke-width="1.2"><path d="M-3-16L0-29 7-27 3-16" fill="#4B6B2A"/>'
           '<ellipse rx="27" ry="20"/><ellipse rx="18" ry="20.5"/><ellipse rx="7" ry="21"/></g>'
           + mirrored('<path d="M5-2L11-10 16-2zM0 6L4 9 8 5 17 4Q12 15 0 15z" fill="#FFE28A"/>'))
STARFISH = around(5, '<path d="M-7-4Q-3-24 0-24T7-4L0 4z" fill="#EE8253"/><path d="M0-4V-19" stroke="#FFD9B0" stroke-width="1.6" stroke-dasharray=".1 4" stroke-linecap="round"/>')
SHELL = '<path d="M-6 14V10L-19-3Q-16-19 0-19T19-3L6 10V14zM0 10V-19M-2 10L-11-16M2 10L11-16" fill="#FCE9DA" stroke="#C08F74"/>'
LEAF = '<path d="M0 0Q-13-17 0-36Q13-17 0 0V-28" fill="#5DA85A" stroke="#2B6A38"/>'


def blossom(colour):
    return around(5, f'<path d="M0 0C-13-9-7-21 0-17C7-21 13-9 0 0" fill="{colour}" stroke="#C9849A" stroke-width=".6"/>') + '<circle r="3.5" fill="#F0C040"/>'


def cloth(lit, body, shade, ornament=""):
    lamp = (f'<radialGradient id="lamp" cx=".5" cy=".46" r=".75"><stop stop-color="{lit}"/><stop offset=".55" stop-color="{body}"/>'
            f'<stop offset="1" stop-color="{shade}"/></radialGradient>')
    return picture(1080, 1920, lamp + WHOLE.format('fill="url(#lamp)"') + ornament + GRAIN, "0 0 450 800", jpeg=True)


def border(shapes, opacity, count=9):
    """Ornaments down both sides, evenly spread but not in line."""
    step = 800 / count
    return faded(opacity, "".join(
        scatter([shapes[(row + side) % len(shapes)]], 1, (x - 14, row * step + 15, x + 14, (row + 1) * step - 15), (.55, 1), row * 2 + side, 40)
        for side, x in enumerate((16, 434)) for row in range(count)))


def ends(shape):
    """The shape along the bottom and, turned over, along the top."""
    return shape + at(450, 800, shape, angle=180)


def suit_damask():
    signs = (COIN, CUP, SWORD, CLUB)
    rows = "".join(at(column * 75 + row % 2 * 37.5, row * 50, inked(signs[(column + row // 2) % 4]), .15)
                   for row in range(0, 17, 2) for column in range(7))
    return WHOLE.format('fill="url(#damask)" opacity=".13"') + faded(.06, rows)


def pictures():
    yield "Backgrounds/felt", cloth("#237450", "#19573B", "#0A2A1C")
    yield "Backgrounds/room", cloth("#1A583C", "#113C29", "#071C13", suit_damask())

    garland = "".join(at(x, 792 - x % 3 * 5, HOLLY, 1.1, x * 7) for x in range(0, 480, 38))
    yield "Background/Xms", cloth("#8E2A2A", "#6B1B20", "#340B10", border([FLAKE], .3, 11) + faded(.8, ends(garland)))

    pumpkins = "".join(at(x, y, PUMPKIN, size) for x, y, size in ((30, 772, 1.4), (84, 786, .9), (420, 774, 1.3), (372, 788, .8)))
    webs = faded(.2, WEB + at(450, 0, WEB, .8))
    yield "Background/Hlw", cloth("#553472", "#3A2152", "#190D26", webs + border([BAT], .6, 7) + faded(.8, pumpkins))

    shore = "M0 745Q70 725 140 755T300 762T450 735V800H0z"
    beach = (at(0, -22, f'<path d="{shore}" fill="#BFEFEA" opacity=".13"/>') + at(0, -8, f'<path d="{shore}" fill="#fff" opacity=".3"/>')
             + f'<path d="{shore}" fill="#C4A56C"/>' + at(34, 772, STARFISH, 1, 15) + at(84, 780, SHELL, .7, -20) + at(414, 772, SHELL, .9, 20))
    ripple = '<path d="M-26 0q6.5-8 13 0t13 0t13 0t13 0" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round"/>'
    yield "Background/Sum", cloth("#1F8A9C", "#15687F", "#0A3A52", border([ripple], .16) + faded(.85, ends(beach)))

    flowers = [blossom("#FAD0DC"), blossom("#FFF7EE")]
    bed = scatter([LEAF], 46, (0, 780, 450, 812), (.7, 1.2), 3, 70) + "".join(
        at(x, 786 - x % 3 * 9, flowers[x % 2], .65 + x % 4 * .1, x) for x in range(8, 460, 37))
    yield "Background/Spr", cloth("#4C8F4A", "#35733E", "#1A4428", border(flowers + [LEAF], .4) + faded(.8, ends(bed)))
