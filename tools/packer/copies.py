"""assets/texts goes into the resources and assets/backend into the backend's content, as they are."""
import json

from . import ASSETS
from .jobs import Job


def checked(source, data):
    if source.suffix == ".json":
        json.loads(data)
    return data


def jobs(_options):
    for folder, target in (("texts", "resources"), ("backend", "backend")):
        for source in sorted(path for path in (ASSETS / folder).rglob("*") if path.is_file()):
            data = source.read_bytes()
            output = f"{target}/{source.relative_to(ASSETS / folder)}"
            yield Job(output, source, data, lambda source=source, data=data: checked(source, data))
