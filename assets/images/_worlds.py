"""The story's worlds, as the backend sends them; every story picture is derived from this one list."""
import json
from pathlib import Path

WORLDS = json.loads((Path(__file__).parents[1] / "backend/story.json").read_text())
MAP_SIZE = (1600, 2400)


def handles(world):
    """The handles of the world's path as (x, y, z), from the top left of its map; z is 1 on a city, else 0."""
    places = [city["map"] for city in world["cities"]]
    return [handle for place in places for handle in [*((*bend, 0) for bend in place["via"]), (*place["at"], 1)]]
