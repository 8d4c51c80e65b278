"""The seasonal rings around a story opponent's round picture."""
import math

# The ring's light and dark colour, and those of the beads on it.
SEASONS = {
    "xms": ("#2F8A52", "#14502C", ("#D2382C", "#F7EFDC")),
    "hlw": ("#F08A24", "#A8480C", ("#2A1D14", "#7B4BA8")),
    "sum": ("#4FC0DE", "#1C76A6", ("#FFD54A", "#F7EFDC")),
    "spr": ("#9AD36A", "#4C9440", ("#F49AC1", "#FFFFFF")),
}
BEADS = 16


def ring(light, dark, beads):
    dots = "".join(
        f'<circle cx="{160 + 145 * math.sin(angle):.1f}" cy="{160 - 145 * math.cos(angle):.1f}" r="9" '
        f'fill="{beads[index % 2]}" stroke="#3B2416" stroke-width="2"/>'
        for index, angle in enumerate(math.tau * step / BEADS for step in range(BEADS)))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320">
      <linearGradient id="paint" x2="0" y2="1"><stop stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
      <circle cx="160" cy="160" r="145" fill="none" stroke="#3B2416" stroke-width="29"/>
      <circle cx="160" cy="160" r="145" fill="none" stroke="url(#paint)" stroke-width="23"/>{dots}</svg>'''


def pictures():
    for world, colours in SEASONS.items():
        yield f"Frames/{world}", ring(*colours)
