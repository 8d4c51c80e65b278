"""Fails when a source includes a header of a layer that it must not know."""
import re
import sys
from pathlib import Path

GAME = {"shell", "state", "cardgame", "backend", "online", "story", "screens", "economy"}
BELOW_GAME = {"platform", "engine"}
MAY_INCLUDE = {
    "engine": {"engine", "SDL"},
    "server": {"server"},
    "platform": BELOW_GAME,
    **{folder: GAME | BELOW_GAME for folder in GAME},
    "harness": GAME | BELOW_GAME | {"harness"},
    "app": GAME | BELOW_GAME | {"harness", "server", "app"},
}
INCLUDE = re.compile(r'^#include (?:"(\w+)/|<(SDL))', re.M)


def upward_includes(src):
    for source in sorted([*src.rglob("*.h"), *src.rglob("*.cpp")]):
        layer = source.relative_to(src).parts[0]
        for folder, library in INCLUDE.findall(source.read_text()):
            if (folder or library) not in MAY_INCLUDE[layer]:
                yield f"{source}: {layer} must not include {folder or library}"


if __name__ == "__main__":
    sys.exit("\n".join(upward_includes(Path(__file__).resolve().parent.parent / "src")) or 0)
