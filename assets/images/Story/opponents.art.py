"""A portrait of everybody whom the story names; for a boss also the seated figure, and a blink for both."""
from _portrait import Person
from _worlds import WORLDS


def pictures():
    for world in WORLDS:
        for city in world["cities"]:
            names = city["subLevelImages"]
            for name in (*names["sub"], names["boss"]):
                yield f"Minions/{name}", Person(name).portrait()
            boss = Person(names["boss"])
            for path, draw in (("Characters/Prefab/", boss.figure), ("Thumbs/Prefab/thumb", boss.portrait)):
                resource = f"Boss/{world['id']}/{path}{city['name']}"
                yield resource, draw()
                yield resource + "_blink", draw(blink=True)
