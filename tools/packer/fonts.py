"""The typefaces, from the system's packages. Vollkorn's digits are switched to the ones that stand in line."""
import io
from pathlib import Path

from . import PackError
from .jobs import Job

FONTS = Path("/usr/share/fonts/truetype")
AS_THEY_ARE = [FONTS / f"lato/Lato-{weight}.ttf" for weight in ("Regular", "Bold", "Black", "Italic")]
WITH_LINING_DIGITS = [FONTS / f"vollkorn/Vollkorn-{weight}.ttf" for weight in ("SemiBold", "Bold", "Black")]


def with_lining_digits(source):
    from fontTools.ttLib import TTFont  # slow to import, and seldom needed

    font = TTFont(source)
    substitutions = font["GSUB"].table
    feature = next(record.Feature for record in substitutions.FeatureList.FeatureRecord if record.FeatureTag == "lnum")
    lining = {}
    for index in feature.LookupListIndex:
        for table in substitutions.LookupList.Lookup[index].SubTable:
            lining.update(getattr(table, "ExtSubTable", table).mapping)
    for table in font["cmap"].tables:
        table.cmap = {code: lining.get(glyph, glyph) for code, glyph in table.cmap.items()}
    result = io.BytesIO()
    font.save(result)
    return result.getvalue()


def jobs(_options):
    for source in AS_THEY_ARE + WITH_LINING_DIGITS:
        if not source.exists():
            raise PackError(source, "is not installed")
        convert = with_lining_digits if source in WITH_LINING_DIGITS else Path.read_bytes
        yield Job(f"resources/Fonts/{source.name}", source, source.stat().st_size,
                  lambda source=source, convert=convert: convert(source))
