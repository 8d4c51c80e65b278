"""One module a kind of source. Each has `jobs(options)`, which yields a `Job` for every file that it makes."""
import runpy
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"


class PackError(Exception):
    """A fault in a source; the message begins with the file's name."""

    def __init__(self, source, problem):
        super().__init__(f"{source}: {problem}")


def pipe(command, data=b""):
    result = subprocess.run(command, input=data, capture_output=True)
    if result.returncode:
        raise RuntimeError(result.stderr.decode(errors="replace").strip())
    return result.stdout


def call_recipe(recipe, function):
    """All that `function` of a Python recipe yields. A recipe may import its neighbours and assets/images/_*.py."""
    folders = [str(recipe.parent), str(ASSETS / "images")]
    sys.path[:0] = folders
    try:
        return list(runpy.run_path(str(recipe))[function]())
    except Exception as error:
        raise PackError(recipe, repr(error)) from error
    finally:
        del sys.path[: len(folders)]
