"""The paints and small drawing helpers that the interface's pictures share."""
import random

OUTLINE = 'stroke="#3B2416" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'

# Lit from above: highlight, body, shade. Each is the fill url(#name), and url(#name-round) across a cylinder.
PAINTS = {
    "gold": ("#FFF3C4", "#F0CB66", "#C8922A"),
    "brass": ("#E9C263", "#C08F2B", "#8F6A1E"),
    "silver": ("#FFFFFF", "#CFD8DF", "#84929F"),
    "bronze": ("#FAD2A6", "#D48E52", "#8C4E24"),
    "ivory": ("#FFFBF0", "#F7EFDC", "#E6D8B8"),
    "red": ("#DB4E3E", "#B8352B", "#861E18"),
    "blue": ("#4F9BD6", "#2B6CA3", "#1A4570"),
    "green": ("#4FA866", "#277A4B", "#14452F"),
    "plum": ("#9A5CAB", "#6E3A82", "#43204F"),
    "walnut": ("#8A5A34", "#5C3A22", "#3B2416"),
    "skin": ("#FADBB8", "#EFBE92", "#D99E6E"),
}


def gradient(name, colours, direction='x2="0" y2="1"'):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" {direction}>{stops}</linearGradient>'


DEFS = (
    "<defs>"
    + "".join(gradient(n, c) + gradient(n + "-round", (c[2], c[0], c[1], c[2]), "") for n, c in PAINTS.items())
    + gradient("metal", ("#C8922A", "#FFE9A0", "#DDB45F", "#B57F1E"), "")
    + """<radialGradient id="glow"><stop stop-color="#FFE9A0" stop-opacity=".55"/><stop offset="1" stop-color="#F0D083" stop-opacity="0"/></radialGradient>
<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="470"><stop stop-color="#FFE9A0" stop-opacity=".5"/><stop offset="1" stop-color="#F0D083" stop-opacity="0"/></radialGradient>
<radialGradient id="vignette" r=".75"><stop offset=".45" stop-opacity="0"/><stop offset="1" stop-opacity=".55"/></radialGradient>
<filter id="drop" x="-.3" y="-.3" width="1.6" height="1.6"><feGaussianBlur in="SourceAlpha" stdDeviation="9"/><feOffset dy="7"/>
<feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>
<pattern id="damask" width="75" height="100" patternUnits="userSpaceOnUse">
<path d="M37.5 0C37.5 28 75 22 75 50S37.5 72 37.5 100C37.5 72 0 78 0 50S37.5 28 37.5 0" fill="none" stroke="#000" stroke-width="1.2"/>
<path d="M37.5 36c6 7 5 11 2 12c1-3 9-4 11 2c-2 6-10 5-11 2c3 1 4 5-2 12c-6-7-5-11-2-12c-1 3-9 4-11-2c2-6 10-5 11-2c-3-1-4-5 2-12"/></pattern>
</defs>"""
)


def picture(width, height, body, view=None, jpeg=False):
    """A whole SVG; without a view box, one unit is one pixel."""
    box = view or f"0 0 {width} {height}"
    kind = ' data-format="jpeg"' if jpeg else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{box}"{kind}>{DEFS}{body}</svg>'


def centred(size, body, reach=110):
    """A square picture of what lies within `reach` of the origin."""
    return picture(size, size, body, f"{-reach} {-reach} {2 * reach} {2 * reach}")


def at(x, y, shape, scale=1, angle=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.1f}) scale({scale:.3f})">{shape}</g>'


def around(count, shape):
    return "".join(at(0, 0, shape, angle=i * 360 / count) for i in range(count))


def mirrored(shape):
    return f'{shape}<g transform="scale(-1 1)">{shape}</g>'


def inked(shape):
    return f"<g {OUTLINE}>{shape}</g>"


def faded(opacity, shape):
    return f'<g opacity="{opacity}">{shape}</g>'


def shadowed(shape):
    return f'<g filter="url(#drop)">{shape}</g>'


def lettering(words, size, fill="url(#gold)", edge="#3B2416", font="Vollkorn"):
    """Heavy letters with a dark edge, standing on the origin."""
    text = f'<text font-family="{font}" font-weight="900" font-size="{size}" text-anchor="middle" {{}}>{words}</text>'
    return text.format(f'stroke="{edge}" stroke-width="{size / 9:.1f}" stroke-linejoin="round"') + text.format(f'fill="{fill}" stroke="none"')


def scatter(shapes, count, box, scales, seed=1, turn=180):
    """Strews the shapes over (left, top, right, bottom), the same way in every build."""
    dice = random.Random(seed)
    return "".join(
        at(dice.uniform(box[0], box[2]), dice.uniform(box[1], box[3]), shapes[i % len(shapes)], dice.uniform(*scales), dice.uniform(-turn, turn))
        for i in range(count)
    )
