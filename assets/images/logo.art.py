"""The logo, a fan of the four aces over a ribbon, and the window's icon."""
from _brush import DEFS, around
from _props import card
from _suits import CLUB, COIN, CUP, SWORD

RIBBON_END = '<path d="M-380 46L-484 78-446 128-464 196-330 166z" fill="#7C1B16" stroke="#D4A843" stroke-width="4" stroke-linejoin="round"/>'
WORD = '<text y="82" font-family="Vollkorn" font-weight="900" font-size="168" text-anchor="middle" {}>Briscola</text>'


def logo():
    rays = around(24, '<path d="M0 0L-26-470H26z" fill="url(#ray)"/>')
    fan = card(CLUB, -272, -62, -27) + card(SWORD, 272, -62, 27) + card(CUP, -98, -126, -9) + card(COIN, 98, -126, 9)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="1100" height="1034" viewBox="-500 -470 1000 940">{DEFS}
{rays}<circle r="450" fill="url(#glow)"/>{fan}
<g transform="translate(0 110)"><g filter="url(#drop)">{RIBBON_END}<g transform="scale(-1 1)">{RIBBON_END}</g>
<path d="M-405-34Q0-104 405-34V146Q0 96-405 146z" fill="url(#red)" stroke="url(#gold)" stroke-width="9" stroke-linejoin="round"/></g>
<path d="M-388-20Q0-87 388-20V127Q0 81-388 127z" fill="none" stroke="#F0D083" stroke-width="2" opacity=".6"/>
<g transform="translate(0 8)">{WORD.format('fill="#4A0F0C" stroke="#4A0F0C" stroke-width="10"')}</g>
{WORD.format('fill="#4A0F0C" stroke="#4A0F0C" stroke-width="10"')}{WORD.format('fill="url(#gold)"')}</g></svg>"""


def icon():
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="-256 -256 512 512">{DEFS}
<rect x="-246" y="-246" width="492" height="492" rx="96" fill="#14452F" stroke="url(#gold)" stroke-width="14"/>
{card(CUP, -72, 0, -13)}{card(COIN, 72, 4, 13)}</svg>"""


def pictures():
    yield "Logo/logo", logo()
    yield "WindowIcon", icon()
