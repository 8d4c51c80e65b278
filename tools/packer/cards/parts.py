"""The library of drawn parts that a deck is composed from.

A part is any SVG element with an id. Beyond plain SVG, a part may use:
  $name            a colour or word of the palette, in any attribute
  data-mirror      on a group: its content is drawn again, mirrored left to right
  data-around="n"  on a group: its content is drawn n times around the origin
"""

import re
import xml.etree.ElementTree as ElementTree
from string import Template
from xml.sax.saxutils import quoteattr

from .. import PackError


def resolve(text, palette):
    """Replaces each $name; a palette entry may itself name another."""
    while "$" in text:
        text = Template(text).substitute(palette)
    return text


class Parts:
    """The parts of some SVG files. A later file's part replaces an earlier one of the same id."""

    def __init__(self, files):
        self._parts = {}
        for file in files:
            try:
                root = ElementTree.parse(file).getroot()
            except ElementTree.ParseError as error:
                raise PackError(file, error) from None
            self._parts.update({part.get("id"): (part, file) for part in root})

    def draw(self, name, palette):
        """The part as plain SVG text that refers to no other part."""
        part, file = self._parts[name]
        try:
            return self._expand(part, palette)
        except KeyError as missing:
            raise PackError(file, f"'{name}' needs the unknown part or colour {missing}") from None

    def _expand(self, element, palette):
        tag = re.sub(r"^\{.*\}", "", element.tag)
        attributes = {key: resolve(value, palette) for key, value in element.items()}
        content = "".join(self._expand(child, palette) for child in element)
        if tag != "pattern":
            attributes.pop("id", None)
        if tag == "use":
            tag = "g"
            content = self.draw(attributes.pop("href").lstrip("#"), palette)
            shift = f"translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
            attributes["transform"] = f"{attributes.get('transform', '')} {shift}".strip()
        if attributes.pop("data-mirror", None) is not None:
            content += f'<g transform="scale(-1 1)">{content}</g>'
        if copies := int(attributes.pop("data-around", 0)):
            content = "".join(f'<g transform="rotate({360 * i / copies:g})">{content}</g>' for i in range(copies))
        written = "".join(f" {key}={quoteattr(value)}" for key, value in attributes.items())
        return f"<{tag}{written}>{content}</{tag}>"
