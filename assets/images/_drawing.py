"""What the recipes of people and maps share: colours by name, and libraries of SVG parts.

A library is an SVG file of top-level `<g id="...">`. In a part, `$c` is the colour that it is drawn in, `$d` and `$l`
a darker and a lighter tone of it, and `$name` any colour of the palette. `<mirror>` draws its content twice, the
second time flipped. The class "n" takes the outline away, and "l" the fill.
"""
import re
from string import Template
from xml.etree import ElementTree

PALETTE = dict(
    ink="#2a1d14", ivory="#f7efdc", white="#fdfaf2", brass="#d4a843", gold="#f0c850", red="#b8352b", wine="#7d2338",
    rose="#e58b98", pink="#f6c1cc", orange="#e5812c", ochre="#cf9a3c", clay="#c3643c", straw="#e6c97c",
    green="#2f7d4f", felt="#1d6444", olive="#77853b", lime="#8fbf55", mint="#9fd0b0", teal="#27838a", sky="#86bfdc",
    ice="#cfe8f3", blue="#3569a8", navy="#243a63", plum="#6a3d7c", lilac="#a98bcb", night="#2d2547",
    black="#332b2d", slate="#59636f", grey="#a9a7a3", silver="#e2e0db", stone="#dcc9a3", walnut="#5c3a22",
    brown="#70452a", chestnut="#96582c", ginger="#c45f28", blond="#e4b95c",
    fair="#f8d5b8", warm="#efbd94", tan="#d99e6e", bronze="#b57848", dark="#80502f")

STYLE = "<style>.n{stroke:none}.l{fill:none}</style>"


def mix(first, second, share):
    channels = [round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(channels)


def tones(name):
    colour = PALETTE.get(name, name)
    return dict(c=colour, d=mix(colour, "#2a1420", .3), l=mix(colour, "#fff8e8", .35))


def paint(markup, colour="ivory", **more):
    return Template(markup).substitute(PALETTE, **tones(colour), **more)


def read_parts(path, axis=0):
    """Yields (attributes, markup) for each part of a library; `<mirror>` flips about x = axis."""
    for part in ElementTree.fromstring(re.sub(r' xmlns="[^"]*"', "", path.read_text())):
        markup = "".join(ElementTree.tostring(child, "unicode") for child in part)
        flipped = rf'\1<g transform="matrix(-1 0 0 1 {2 * axis} 0)">\1</g>'
        yield part.attrib, re.sub(r"<mirror>(.*?)</mirror>", flipped, markup, flags=re.S)


def document(width, height, body, view=None, stored=None):
    kind = f' data-format="{stored}"' if stored else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{kind} '
            f'viewBox="{view or f"0 0 {width} {height}"}" stroke-linejoin="round" stroke-linecap="round">'
            f"{STYLE}{body}</svg>")
