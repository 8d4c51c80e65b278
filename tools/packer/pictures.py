"""assets/images/PATH.svg becomes the picture PATH, at the SVG's own size.

- `data-format="jpeg"` on the root makes a JPEG, for large opaque pictures.
- `data-format="palette"` makes a PNG of 256 colours, a quarter of the size, for pictures in flat colours.
- NAME.art.py draws a family of pictures: its `pictures()` yields (resource path, SVG text).
- A name that begins with "_" is a shared part, not a picture.
- A path under Backend/ goes into the backend's file store.
"""
import io

from . import ASSETS, call_recipe, pipe
from .jobs import Job

IMAGES = ASSETS / "images"
JPEG_QUALITY = 84


def render(svg):
    return pipe(["rsvg-convert", "--format=png"], svg.encode())


def render_jpeg(svg):
    from PIL import Image  # slow to import, and seldom needed

    result = io.BytesIO()
    picture = Image.open(io.BytesIO(render(svg))).convert("RGB")
    picture.save(result, "JPEG", quality=JPEG_QUALITY, subsampling=0, optimize=True)
    return result.getvalue()


def render_palette(svg):
    from PIL import Image

    result = io.BytesIO()
    Image.open(io.BytesIO(render(svg))).convert("RGBA").quantize(method=Image.FASTOCTREE).save(result, "PNG")
    return result.getvalue()


def picture_job(path, svg, source):
    stem = "backend/files/" + path.removeprefix("Backend/") if path.startswith("Backend/") else "resources/" + path
    if 'data-format="jpeg"' in svg:
        return Job(stem + ".jpg", source, svg, lambda: render_jpeg(svg))
    if 'data-format="palette"' in svg:
        return Job(stem + ".png", source, svg, lambda: render_palette(svg))
    return Job(stem + ".png", source, svg, lambda: render(svg))


def jobs(_options):
    for source in sorted(IMAGES.rglob("*")):
        relative = source.relative_to(IMAGES)
        if any(name.startswith("_") for name in relative.parts):
            continue
        if source.suffix == ".svg":
            yield picture_job(str(relative.with_suffix("")), source.read_text(), source)
        elif source.name.endswith(".art.py"):
            for path, svg in call_recipe(source, "pictures"):
                yield picture_job(path, svg, source)
