"""Each world's map, and its tile for the chooser: a piece of the map behind the world's last boss."""
import _geography
import _seasons
from _drawing import document
from _portrait import Person
from _scene import Scene
from _worlds import MAP_SIZE, WORLDS

TILE_SIZE = (600, 800)
# The painter, the piece of the map (left, top, width), and the boss on the tile (x, y, scale): at its foot,
# which the chooser keeps whole when a wide tile crops the picture.
LOOKS = {
    "it": (_geography.italy, (40, 170, 1520), (0, 510, .62)),
    "eu": (_geography.europe, (0, 150, 1600), (0, 510, .62)),
    "xms": (_seasons.christmas, (330, 60, 1060), (120, 385, .9)),
    "hlw": (_seasons.halloween, (340, 50, 1000), (120, 385, .9)),
    "sum": (_seasons.summer, (250, 80, 1150), (120, 385, .9)),
    "spr": (_seasons.spring, (270, 60, 1140), (120, 385, .9)),
}


def tile(world, scene):
    _, (left, top, width), (x, y, scale) = LOOKS[world["id"]]
    boss = Person(world["cities"][-1]["subLevelImages"]["boss"]).figure()
    return document(*TILE_SIZE, f'<g transform="scale({TILE_SIZE[0] / width:.4f}) translate({-left} {-top})">'
                    f'{scene.markup(road=False)}</g><g transform="translate({x} {y}) scale({scale})">{boss}</g>',
                    stored="jpeg")


def pictures():
    for world in WORLDS:
        scene = Scene(world)
        LOOKS[world["id"]][0](scene)
        yield f"Story/Maps/{world['id']}", document(*MAP_SIZE, scene.markup(), stored="jpeg")
        yield world["img"], tile(world, scene)
