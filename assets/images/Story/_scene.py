"""A map under construction: flat ground, the road through its cities, and scenery that keeps clear of both."""
import math
import random
import re
from pathlib import Path

from _drawing import PALETTE, mix, paint, read_parts
from _worlds import MAP_SIZE, handles

FOLDER = Path(__file__).parent / "_scenery"
PARTS = {about["id"]: markup for path in sorted(FOLDER.glob("*.svg")) for about, markup in read_parts(path)}
WIDTH, HEIGHT = MAP_SIZE
CITY_RADIUS, ROAD_RADIUS, PART_RADIUS = 72, 22, 40


def part(word):
    """`word` is a part's name, with "=colour" where it takes one."""
    name, _, colour = word.partition("=")
    return f'<g stroke="#3b2416" stroke-width="2">{paint(PARTS[name], colour or "ivory")}</g>'


def points(text):
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def spline(knots, closed=False, steps=8):
    """Points of the uniform Catmull-Rom curve: the one that the avatar walks."""
    row = [knots[-1], *knots, *knots[:2]] if closed else [knots[0], *knots, knots[-1]]
    return [tuple(.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t ** 3)
                  for a, b, c, d in zip(*row[i:i + 4]))
            for i in range(len(row) - 3) for t in (step / steps for step in range(steps + 1))]


def blob(text):
    return spline(points(text), closed=True)


def outline(line):
    return "M" + " ".join(f"{x:.0f},{y:.0f}" for x, y in line)


def inside(polygon, x, y):
    edges = zip(polygon, polygon[1:] + polygon[:1])
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges) % 2


def within(*polygons):
    boxes = [(p, [(min(values), max(values)) for values in zip(*p)]) for p in polygons]
    return lambda x, y: any(xs[0] < x < xs[1] and ys[0] < y < ys[1] and inside(p, x, y) for p, (xs, ys) in boxes)


def outside(*polygons):
    test = within(*polygons)
    return lambda x, y: not test(x, y)


class Scene:
    def __init__(self, world):
        self.random = random.Random(world["id"])
        self.cities = [city["map"]["at"] for city in world["cities"]]
        self.road = spline([handle[:2] for handle in handles(world)])
        self.taken = [(*at, CITY_RADIUS) for at in self.cities] + [(*at, ROAD_RADIUS) for at in self.road]
        self.road_colours = ("#8f6a1e", "#f7efdc")
        self.ground, self.standing, self.symbols = [], [], {}

    def draw(self, markup):
        self.ground.append(paint(markup))

    def gradient(self, name, *colours):
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                        for i, colour in enumerate(colours))
        self.draw(f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>')
        return f"url(#{name})"

    def backdrop(self, *colours, height=HEIGHT):
        self.draw(f'<rect width="{WIDTH}" height="{height}" fill="{self.gradient("backdrop", *colours)}"/>')

    def stroke(self, line, colour, width, opacity=1):
        self.draw(f'<path d="{outline(line)}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>')

    def area(self, polygon, fill, edge="none", width=3):
        self.draw(f'<path d="{outline(polygon)}z" fill="{fill}" stroke="{edge}" stroke-width="{width}"/>')

    def shallows(self, polygons, widths=(110, 66, 30)):
        shores = "".join(outline(polygon) + "z" for polygon in polygons)
        for width in widths:
            self.draw(f'<path d="{shores}" fill="none" stroke="#d8f5ea" stroke-width="{width}" opacity=".2"/>')

    def land(self, polygon, fill, cliff="#8f6a3e"):
        self.area([(x + 2, y + 9) for x, y in polygon], cliff, cliff)
        self.area(polygon, fill, cliff)

    def slopes(self, top, crest, foot, count=7):
        """Rolling ground from `top` down, each slope shaded from its crest to its foot."""
        for index in range(count):
            level = top + (HEIGHT - top) * index / count
            ridge = spline([(x, level + 55 * math.sin(x / 260 + index * 2.3)) for x in range(-200, WIDTH + 400, 200)])
            fill = self.gradient(f"slope{index}", crest, foot)
            self.area([*ridge, (WIDTH + 200, level + 480), (-200, level + 480)], fill)
            self.stroke(ridge, mix(crest, "#ffffff", .3), 4, .6)

    def use(self, word, x, y, scale):
        symbol = re.sub(r"\W", "-", word)
        self.symbols.setdefault(symbol, part(word))
        return f'<use href="#{symbol}" transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})"/>'

    def put(self, word, x, y, scale=1, room=PART_RADIUS):
        self.standing.append((y, self.use(word, x, y, scale)))
        self.taken.append((x, y - room * scale, room * scale))

    def landmarks(self, text):
        """Entries are "part x,y,scale"."""
        for word, place in re.findall(r"(\S+)\s+(\S+)", text):
            self.put(word, *points(place)[0], room=62)

    def scatter(self, words, tries, where=None, scale=1, rows=(0, HEIGHT + 40), room=PART_RADIUS):
        words = words.split()
        for _ in range(tries):
            x, y = self.random.random() * WIDTH, rows[0] + self.random.random() * (rows[1] - rows[0])
            self._try(words, x, y, scale, room, where)

    def chain(self, words, line, scale=1, room=24):
        for x, y in spline(points(line)):
            self._try(words.split(), x + self.random.random() * 40 - 20, y + self.random.random() * 50 - 25, scale, room)

    def _try(self, words, x, y, scale, room, where=None):
        size = scale * (.8 + .4 * self.random.random())
        word = words[int(self.random.random() * len(words))]
        reach = room * size
        if where and not all(where(x + dx, y + dy) for dx, dy in ((-reach, 0), (reach, 0), (0, -reach))):
            return
        if all(math.hypot(x - cx, y - reach - cy) > radius + reach for cx, cy, radius in self.taken):
            self.put(word, x, y, size, room)

    def _road(self):
        edge, paving = self.road_colours
        line = f'<path d="{outline(self.road)}" fill="none"'
        squares = "".join(f'<circle cx="{x}" cy="{y}" r="44" fill="{paving}" stroke="{edge}" stroke-width="4"/>'
                          for x, y in self.cities)
        return (f'{line} stroke="{edge}" stroke-width="28"/>{line} stroke="{paving}" stroke-width="21"/>'
                f'{line} stroke="{PALETTE["red"]}" stroke-width="7" stroke-dasharray="4 18"/>{squares}')

    def markup(self, road=True):
        symbols = "".join(f'<g id="{name}">{markup}</g>' for name, markup in self.symbols.items())
        standing = "".join(use for _, use in sorted(self.standing, key=lambda entry: entry[0]))
        return f'<defs>{symbols}</defs>{"".join(self.ground)}{self._road() if road else ""}{standing}'
