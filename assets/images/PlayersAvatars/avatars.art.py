"""The avatars that a player chooses from."""
from _portrait import Person

EACH = 18


def pictures():
    for prefix, folder in (("m", "Male"), ("f", "Female")):
        for number in range(1, EACH + 1):
            name = f"{prefix}_{number:02}"
            yield f"PlayersAvatars/Basic/{folder}/{name}", Person(name).portrait()
