"""Story/Maps/WORLD_layout.json: where a world's cities and path lie on its map (see docs/STORY_CONTENT.md)."""
import json
import runpy

from . import ASSETS, PackError
from .jobs import Job

STORY = ASSETS / "backend/story.json"


def layouts():
    story = runpy.run_path(str(ASSETS / "images/_worlds.py"))
    width, height = story["MAP_SIZE"]
    for world in story["WORLDS"]:
        picture = f"Story/Maps/{world['id']}"
        cities = [city["map"]["at"] for city in world["cities"]]
        yield dict(picture=picture, width=width, height=height, cities=cities, handles=story["handles"](world))


def jobs(_options):
    try:
        texts = {layout["picture"]: json.dumps(layout) for layout in layouts()}
    except (KeyError, TypeError, ValueError) as error:
        raise PackError(STORY, repr(error)) from error
    for picture, text in texts.items():
        yield Job(f"resources/{picture}_layout.json", STORY, text, lambda text=text: text.encode())
