"""assets/sounds/PATH.score becomes the clip PATH. docs/ART.md describes the notation.

sox synthesises every distinct note once, and adds the room; the notes are placed and summed here.
"""
import math
import re
from array import array
from dataclasses import dataclass, field
from functools import cache
from operator import add

from . import ASSETS, pipe
from .jobs import Job

SOUNDS = ASSETS / "sounds"
RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
SOX = ["sox", "-R", "-V1"]  # -R: the same noise in every build
HEADROOM = 0.1  # sox clips at 1, so the notes are summed well below it
PEAK = 10 ** (-3 / 20)
LOUDNESS_WINDOW = int(0.3 * RATE)
SILENCE = 10 ** (-54 / 20)  # of the peak; where an effect's tail is cut
ROOM_SECONDS = 1.5
STRUM_SECONDS = 0.012
TREMOLO_SECONDS = 0.085
TREMOLO_GAINS = (0.5, 0.38)  # down stroke, up stroke
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Score:
    tempo: float = 60
    loudness: float = -20
    reverb: float = 0
    loop: float = 0
    voices: dict = field(default_factory=dict)  # (instrument, gain) -> words


def lines(text):
    return [line.strip() for line in text.splitlines() if line.strip() and not line.startswith("#")]


def parse(text):
    score = Score()
    for line in lines(text):
        if voice := re.fullmatch(r"(\w+) ([\d.]+): (.*)", line):
            score.voices.setdefault((voice[1], float(voice[2])), []).extend(voice[3].replace("|", " ").split())
        elif setting := re.fullmatch(r"(tempo|loudness|reverb|loop) (-?[\d.]+)", line):
            setattr(score, setting[1], float(setting[2]))
        else:
            raise ValueError(f"cannot read the line '{line}'")
    return score


def frequency(pitch):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise ValueError(f"'{pitch}' is not a pitch")
    from_a4 = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3]) - 57
    return 440 * 2 ** (from_a4 / 12)


@cache
def note(layers, pitch):
    """An instrument is one or more sox chains, in which {N} stands for N times the note's frequency."""
    samples = []
    for layer in layers.split(";"):
        chain = re.sub(r"\{([\d.]+)\}", lambda factor: f"{float(factor[1]) * frequency(pitch):.3f}", layer)
        mix(samples, array("f", pipe([*SOX, "-r", str(RATE), "-n", *RAW, "-", *chain.split()])), 0)
    return samples


def mix(track, samples, start):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], samples)


def strokes(words, score):
    """Yields (seconds, pitch, gain) for one voice."""
    position, length, beat = 0, 1, 60 / score.tempo
    for word in words:
        pitches, _, beats = word.partition(":")
        length = float(beats or length)
        if pitches.endswith("~"):
            for index in range(max(1, int(length * beat / TREMOLO_SECONDS))):
                yield position * beat + index * TREMOLO_SECONDS, pitches[:-1], TREMOLO_GAINS[index % 2] if index else 0.8
        elif pitches != "-":
            for index, pitch in enumerate(pitches.split("+")):
                yield position * beat + index * STRUM_SECONDS, pitch, 1
        position += length
    if score.loop and not math.isclose(position, score.loop):
        raise ValueError(f"a voice lasts {position:g} beats, the loop {score.loop:g}")


def perform(score, instruments):
    track = []
    for (instrument, volume), words in score.voices.items():
        if instrument not in instruments:
            raise ValueError(f"there is no instrument '{instrument}'")
        scaled = {}
        for seconds, pitch, gain in strokes(words, score):
            if (pitch, gain) not in scaled:
                factor = gain * volume * HEADROOM
                scaled[pitch, gain] = [sample * factor for sample in note(instruments[instrument], pitch)]
            mix(track, scaled[pitch, gain], round(seconds * RATE))
    room = ["highpass", "45", "pad", "0", str(ROOM_SECONDS)] + (["reverb", str(score.reverb), "60", "70"] if score.reverb else [])
    return array("f", pipe([*SOX, *RAW, "-", *RAW, "-", *room], array("f", track).tobytes())).tolist()


def looped(track, length):
    """What rings on past the end sounds at the beginning, so that the seam cannot be heard."""
    loop = track[:length]
    mix(loop, track[length:], 0)
    return loop


def trimmed(track):
    floor = max(map(abs, track)) * SILENCE
    return track[: next(end for end in range(len(track), 0, -1) if abs(track[end - 1]) > floor)]


def levelled(track, loudness, window):
    """Brings the loudest window to `loudness` (RMS, dB), or as near as the peak allows."""
    loudest = max(math.hypot(*track[start : start + window]) for start in range(0, len(track), window // 4)) / math.sqrt(window)
    gain = min(10 ** (loudness / 20) / loudest, PEAK / max(map(abs, track)))
    return array("f", [sample * gain for sample in track])


def render(text, instruments):
    score = parse(text)
    track = perform(score, instruments)
    track = looped(track, round(score.loop * 60 / score.tempo * RATE)) if score.loop else trimmed(track)
    track = levelled(track, score.loudness, len(track) if score.loop else LOUDNESS_WINDOW)
    return pipe([*SOX, *RAW, "-", "-t", "ogg", "-C", "4", "-"], track.tobytes())


def jobs(_options):
    instruments = dict(re.findall(r"^(\w+): (.*)", (SOUNDS / "instruments.txt").read_text(), re.MULTILINE))
    for source in sorted(SOUNDS.rglob("*.score")):
        text = source.read_text()
        output = f"resources/{source.relative_to(SOUNDS).with_suffix('.ogg')}"
        yield Job(output, source, (text, instruments), lambda text=text: render(text, instruments))
