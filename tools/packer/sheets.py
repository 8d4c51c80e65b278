"""Contact sheets: every folder of pictures on one page, to judge them side by side."""
import math

CELL = 200
LABEL = 16
WIDEST = 10
FELT = "#14452f"


def draw(resources, out):
    from PIL import Image, ImageDraw

    out.mkdir(parents=True, exist_ok=True)
    pictures = sorted(path for path in resources.rglob("*") if path.suffix in (".png", ".jpg"))
    for folder in {path.parent for path in pictures}:
        members = [path for path in pictures if path.parent == folder]
        columns = min(WIDEST, len(members))
        sheet = Image.new("RGB", (columns * CELL, math.ceil(len(members) / columns) * (CELL + LABEL)), FELT)
        for index, path in enumerate(members):
            picture = Image.open(path).convert("RGBA")
            picture.thumbnail((CELL - 8, CELL - 8), Image.LANCZOS)
            left, top = index % columns * CELL + 4, index // columns * (CELL + LABEL) + 4
            sheet.paste(picture, (left, top), picture)
            ImageDraw.Draw(sheet).text((left, top + CELL - 4), path.stem, "white")
        sheet.save(out / ("-".join(folder.relative_to(resources.parent).parts) + ".png"))
