"""Two trophies a world: the champion's cup and the star, each with the world's emblem on enamel."""
from _drawing import document, paint, read_parts
from _scene import FOLDER, part

SIZE = 384
# The trophy's name, its enamel, and the emblem with its scale and the y of its foot.
EMBLEMS = (("italia", "green", "colosseum", .44, 116), ("europa", "sky", "eiffel", .31, 124),
           ("xmas", "red", "snowfir=green", .54, 123), ("halloween", "plum", "pumpkin", .85, 120),
           ("estate", "teal", "parasol=red", .56, 121), ("primavera", "rose", "flowers=white", 1.15, 120))
SHAPES = {about["id"]: markup for about, markup in read_parts(FOLDER.parent / "_trophies.svg", 128)}


def trophy(shape, enamel, emblem, scale, foot):
    body = "".join(paint(SHAPES[name], enamel) for name in ("metal", shape, "plinth", "medallion"))
    body += f'<g transform="translate(128 {foot}) scale({scale})">{part(emblem)}</g>'
    return document(SIZE, SIZE, f'<g stroke="#5c3a22" stroke-width="2.4">{body}</g>', "0 0 256 256")


def pictures():
    for name, *look in EMBLEMS:
        yield f"Achievements/campione_{name}", trophy("cup", *look)
        yield f"Achievements/star_{name}", trophy("star", *look)
