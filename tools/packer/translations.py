"""assets/lang/TOPIC.json holds {"KEY": {"it": ..., "en": ...}}; together they make the two translation tables."""
import json

from . import ASSETS, PackError
from .jobs import Job

TABLES = {"it": "resources/Lang/it.txt", "en": "resources/Lang/lang_en.txt"}


def read_all():
    merged = {}
    for source in sorted((ASSETS / "lang").glob("*.json")):
        try:
            entries = json.loads(source.read_bytes())
        except ValueError as error:
            raise PackError(source, error) from error
        for key, texts in entries.items():
            if texts.keys() != TABLES.keys() or "|" in key + "".join(texts.values()):
                raise PackError(source, f'{key} needs a text for "it" and "en", without "|"')
            if merged.setdefault(key, texts) != texts:
                raise PackError(source, f"{key} has other texts in another file")
    return merged


def jobs(_options):
    merged = read_all()
    for language, output in TABLES.items():
        table = "".join(key + "|" + texts[language].replace("\n", "\\n") + "\n" for key, texts in merged.items())
        yield Job(output, ASSETS / "lang", table, lambda table=table: table.encode())
