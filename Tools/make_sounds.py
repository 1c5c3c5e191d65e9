#!/usr/bin/env python3
"""Synthesises the game's music and effects into Assets/Audio.

The results are committed, so this runs only when a sound changes. It needs sox.

    Tools/make_sounds.py             every sound
    Tools/make_sounds.py sfx.coin    the named ones
"""

import array
import functools
import math
import pathlib
import random
import subprocess
import sys

RATE = 32000
TAU = 2 * math.pi
OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "Assets" / "Audio"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def semitone(name):
    return SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def note(name):
    """The number of a note such as F#4; middle C is 60."""
    return semitone(name[:-1]) + 12 * (int(name[-1]) + 1)


def hertz(number):
    return 440 * 2 ** ((number - 69) / 12)


def times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def shaped(samples, attack, release):
    """Fades both ends, so that a sound neither starts nor stops with a click."""
    count = len(samples)
    return [s * min(1, i / (attack * RATE), (count - i) / (release * RATE)) for i, s in enumerate(samples)]


# Instruments take a note number and a length in seconds.


def struck(partials):
    """An instrument of partials that die away, each a (frequency ratio, level, decay per second)."""

    @functools.cache
    def play(number, seconds):
        base = hertz(number)
        audible = [(TAU * base * ratio, level, decay) for ratio, level, decay in partials if base * ratio < RATE / 2]
        wave = [sum(a * math.exp(-d * t) * math.sin(w * t) for w, a, d in audible) for t in times(seconds + 0.4)]
        return shaped(wave, 0.004, 0.35)

    return play


harp = struck([(1, 1, 2.2), (2, 0.4, 3.5), (3, 0.18, 5), (4, 0.07, 8)])
bell = struck([(1, 1, 2.5), (2, 0.25, 4), (4.01, 0.14, 7), (6.02, 0.04, 12)])
marimba = struck([(1, 1, 7), (4, 0.25, 22), (9.9, 0.05, 45)])
bass = struck([(1, 1, 1.2), (2, 0.45, 2), (3, 0.15, 4)])
metal = struck([(1, 1, 8), (2.76, 0.6, 10), (5.4, 0.3, 16), (8.93, 0.15, 24)])


@functools.cache
def flute(number, seconds):
    def sample(t):
        phase = TAU * hertz(number) * t + 0.45 * min(1, t * 2) * math.sin(TAU * 5 * t)
        return 0.7 * math.sin(phase) + 0.16 * math.sin(2 * phase) + 0.06 * math.sin(3 * phase)

    return shaped([sample(t) for t in times(seconds + 0.1)], 0.06, 0.2)


@functools.cache
def pad(number, seconds):
    w = TAU * hertz(number)
    wave = [math.sin(w * t) + 0.5 * math.sin(w * 1.003 * t) + 0.2 * math.sin(w * 1.998 * t) for t in times(seconds + 0.9)]
    return shaped(wave, 0.8, 1.0)


@functools.cache
def glide(start, end, seconds):
    """A tone that slides between two frequencies as it dies away."""
    wave, phase = [], 0
    for t in times(seconds):
        phase += TAU * start * (end / start) ** (t / seconds) / RATE
        wave.append(math.sin(phase) * math.exp(-4 * t / seconds))
    return shaped(wave, 0.002, seconds / 4)


@functools.cache
def breath(start, end, seconds, attack=0.002):
    """Noise in a band that slides between two frequencies."""
    noise, wave, low, band = random.Random(7), [], 0, 0
    for t in times(seconds):
        step = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += step * band
        band += step * (noise.uniform(-1, 1) - low - 0.7 * band)
        wave.append(band * math.exp(-3 * max(0, t - attack) / (seconds - attack)))
    peak = max(map(abs, wave))
    return shaped([s / peak for s in wave], attack, (seconds - attack) / 2)


def mix(layers):
    """Sums (start in seconds, level, samples) layers."""
    layers = list(layers)
    result = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, level, samples in layers:
        at = int(start * RATE)
        result[at : at + len(samples)] = [a + level * b for a, b in zip(result[at : at + len(samples)], samples)]
    return result


class Tune:
    """A loop of one chord a bar. Parts are written in equal steps: '-' holds a note, '.' rests, '|' is for the eye."""

    def __init__(self, tempo, beats, chords):
        self.bar = 60 / tempo * beats
        self.chords = chords.split()
        self.layers = []

    def _steps(self, part, start, seconds):
        tokens = part.replace("|", " ").split()
        step = seconds / len(tokens)
        for index, token in enumerate(tokens):
            if token not in "-.":
                held = next((n for n, later in enumerate(tokens[index + 1 :]) if later != "-"), len(tokens) - index - 1)
                yield start + index * step, token, (held + 1) * step

    def melody(self, instrument, level, part):
        for start, name, seconds in self._steps(part, 0, self.bar * len(self.chords)):
            self.layers.append((start, level, instrument(note(name), seconds)))
        return self

    def figure(self, instrument, level, lowest, part):
        """Plays `part` in every bar; its digits count the chord's tones upwards from a root at or above `lowest`."""
        for bar, chord in enumerate(self.chords):
            root = note(lowest) + (semitone(chord.rstrip("m")) - note(lowest)) % 12
            triad = (0, 3 if chord.endswith("m") else 4, 7)
            for start, tones, seconds in self._steps(part, bar * self.bar, self.bar):
                for tone in map(int, tones):
                    self.layers.append((start, level, instrument(root + triad[tone % 3] + 12 * (tone // 3), seconds)))
        return self

    def beat(self, samples, level, part):
        for bar in range(len(self.chords)):
            self.layers += [(start, level, samples) for start, _, _ in self._steps(part, bar * self.bar, self.bar)]
        return self

    def render(self):
        """Whatever rings past the end is laid over the beginning."""
        length = int(self.bar * len(self.chords) * RATE)
        samples = mix(self.layers)
        return mix([(0, 1, samples[:length]), (0, 1, samples[length:]), (0, 1, [0.0] * length)])


def menu():
    return (
        Tune(76, 3, "D Bm G A D Bm Em A G A F#m Bm G D Em A")
        .figure(pad, 0.07, "F3", "012")
        .figure(harp, 0.22, "F2", "0 2 3 4 3 2")
        .melody(bell, 0.3, """
            F#5 - - - A5 - | B5 - - A5 F#5 - | D5 - - - G5 F#5 | E5 - - - - - |
            F#5 - - - A5 - | D6 - - C#6 B5 - | G5 - F#5 - E5 - | A5 - - - - - |
            B5 - - - D6 - | C#6 - - B5 A5 - | A5 - - - F#5 - | D5 - - E5 F#5 - |
            G5 - - - B5 - | A5 - F#5 - D5 - | E5 - - F#5 G5 - | E5 - - - C#5 -""")
    )


def shelter():
    return (
        Tune(84, 4, "F C Dm Bb F Am Bb C Dm Am Bb F Gm Dm Bb C")
        .figure(bass, 0.25, "E2", "0 - - 2")
        .figure(harp, 0.15, "E3", "0 2 4 2 3 2 4 2")
        .melody(flute, 0.22, """
            A4 - C5 - F5 - - - | E5 - D5 C5 G4 - - - | A4 - D5 - F5 - E5 D5 | D5 - - - - - . . |
            A4 - C5 - F5 - G5 A5 | E5 - - - C5 - - - | D5 - F5 - D5 - Bb4 - | C5 - - - - - . . |
            F5 - - E5 D5 - A4 - | C5 - - - E5 - - - | D5 - - C5 Bb4 - D5 - | C5 - A4 - - - . . |
            Bb4 - D5 - G5 - - - | F5 - E5 - D5 - - - | D5 - C5 - Bb4 - A4 - | G4 - - - - - . .""")
    )


def moor():
    return (
        Tune(66, 4, "Am G Am Em F C Dm Em Am D F Em")
        .figure(pad, 0.1, "D3", "024")
        .figure(bass, 0.2, "D2", "0")
        .figure(harp, 0.13, "D3", "0 - 2 - 3 4 - -")
        .beat(breath(300, 700, 3.6, 1.8), 0.05, "x")
        .melody(flute, 0.2, """
            E5 - - - A4 - C5 - | B4 - - - D5 - - - | C5 - B4 - A4 - - - | B4 - - - - - . . |
            A4 - C5 - F5 - - - | E5 - - - G5 - E5 - | D5 - - - F5 - D5 - | E5 - - - - - . . |
            A5 - - - E5 - - - | F#5 - - - D5 - - - | C5 - - - A4 - C5 - | B4 - - - - - . .""")
    )


def battle():
    return (
        Tune(126, 4, "Dm Dm Bb C Dm Dm Gm A Bb C Dm F Gm Bb A A")
        .figure(bass, 0.24, "G1", "0 . 0 0 . 0 2 0")
        .figure(marimba, 0.17, "G3", "0 2 3 0 2 3 4 2")
        .figure(pad, 0.05, "G3", "012")
        .beat(glide(130, 45, 0.25), 0.55, "x . . x x . . .")
        .beat(breath(1800, 1200, 0.14), 0.2, ". x . x")
        .beat(breath(5000, 5500, 0.05), 0.05, "x x x x x x x x")
        .melody(flute, 0.3, """
            D5 - - A4 D5 - E5 - | F5 - E5 D5 A4 - - - | Bb4 - - D5 F5 - - - | G5 - F5 - E5 - C5 - |
            D5 - - A4 D5 - F5 - | A5 - G5 F5 D5 - - - | G5 - - F5 D5 - Bb4 - | C#5 - - - E5 - - . |
            F5 - - D5 F5 - Bb5 - | G5 - - E5 C5 - E5 - | F5 - A5 - D5 - - - | C5 - F5 - A5 - - - |
            Bb5 - A5 - G5 - D5 - | F5 - - - D5 - F5 - | E5 - - - A5 - - - | E5 - C#5 - A4 - - .""")
    )


def puzzle():
    return (
        Tune(104, 4, "C Am F G C Em F G Am Em F C Dm Am F G")
        .figure(bass, 0.24, "E2", "0 . 2 .")
        .figure(harp, 0.07, "E3", ". 123 . 123")
        .beat(breath(4500, 5000, 0.06), 0.035, ". x . x . x x x")
        .melody(marimba, 0.38, """
            E5 . G5 . C6 . G5 E5 | A5 . E5 . C5 . . . | F5 . A5 . C6 . A5 F5 | G5 . D5 . B4 . . . |
            E5 G5 . E5 C5 . D5 E5 | G5 . B5 . G5 . . . | A5 . G5 F5 . C5 . F5 | D5 . . . G5 . . . |
            C6 . B5 A5 . E5 . A5 | B5 . G5 . E5 . . . | A5 . G5 F5 . A5 . C6 | G5 . E5 . C5 . . . |
            D5 F5 . A5 . F5 D5 . | C5 E5 . A5 . E5 C5 . | A4 . C5 . F5 . A5 . | G5 . . D5 B4 . . .""")
    )


def run(instrument, names, gap, ring=0.3):
    return mix((i * gap, 1, instrument(note(name), ring)) for i, name in enumerate(names.split()))


def knock(pitch):
    return mix([(0, 1, glide(pitch, pitch / 2, 0.12)), (0, 0.5, breath(pitch * 6, pitch * 3, 0.05))])


MUSIC = {"menu": menu, "shelter": shelter, "moor": moor, "battle": battle, "puzzle": puzzle}

# Each effect has its peak level and its recipe.
EFFECTS = {
    "click": (0.45, lambda: mix([(0, 1, glide(900, 620, 0.06)), (0, 0.25, breath(3000, 2000, 0.02))])),
    "hover": (0.15, lambda: glide(1100, 1250, 0.04)),
    "open": (0.4, lambda: run(marimba, "G4 D5", 0.06, 0)),
    "close": (0.35, lambda: run(marimba, "D5 G4", 0.06, 0)),
    "page": (0.35, lambda: mix([(0, 1, breath(1500, 4000, 0.16, 0.07)), (0.13, 0.6, breath(2500, 1200, 0.1))])),
    "notify": (0.5, lambda: run(bell, "A5 E6", 0.11, 0.5)),
    "success": (0.6, lambda: run(bell, "C5 E5 G5 C6", 0.09, 0.7)),
    "fail": (0.55, lambda: run(harp, "E4 Eb4 C4", 0.16, 0.4)),
    "deny": (0.45, lambda: run(marimba, "A3 A3", 0.11, 0)),
    "victory": (0.7, lambda: mix([(0, 1, run(harp, "G4 C5 E5 G5", 0.13)), (0.6, 0.8, run(bell, "C5 G5 C6 E6", 0.02, 1.4))])),
    "defeat": (0.6, lambda: mix([(0, 1, run(harp, "A4 F4 E4", 0.3)), (0.95, 0.8, run(harp, "D3 A3 D4", 0.04, 1.4))])),
    "coin": (0.45, lambda: run(metal, "B5 E6", 0.07, 0.05)),
    "pickup": (0.45, lambda: mix([(0, 1, glide(420, 840, 0.1)), (0.06, 0.5, marimba(note("A5"), 0))])),
    "drop": (0.5, lambda: knock(260)),
    "card": (0.4, lambda: breath(2200, 4500, 0.13, 0.03)),
    "hit": (0.8, lambda: mix([(0, 1, glide(190, 55, 0.22)), (0, 0.8, breath(2200, 500, 0.16))])),
    "heal": (0.5, lambda: mix([(0, 1, run(bell, "F5 A5 C6 F6 A6", 0.06, 0.4)), (0, 0.7, flute(note("F4"), 0.6))])),
    "shield": (0.6, lambda: mix([(0, 1, metal(note("G4"), 0.2)), (0, 0.9, knock(180))])),
    "buff": (0.5, lambda: run(harp, "D4 A4 D5 F#5", 0.05, 0.1)),
    "debuff": (0.5, lambda: run(harp, "F5 D5 Ab4 D4", 0.06, 0.1)),
    "magic": (0.5, lambda: mix([(0, 1, run(bell, "E6 B5 G6 D6 A6", 0.045, 0.2)), (0, 0.6, breath(1200, 5000, 0.5, 0.2))])),
    "vanish": (0.55, lambda: mix([(0, 1, breath(1800, 250, 0.6, 0.05)), (0, 0.7, glide(440, 110, 0.6))])),
    "whoosh": (0.5, lambda: breath(400, 2400, 0.36, 0.16)),
    "build": (0.65, lambda: mix([(i * 0.19, 1, knock(240 + 25 * i)) for i in range(3)] + [(0.6, 0.5, bell(note("G5"), 0.5))])),
    "step": (0.4, lambda: mix([(0, 1, knock(130)), (0.2, 0.8, knock(115))])),
    "door": (0.55, lambda: mix([(0, 0.5, breath(250, 600, 0.35, 0.2)), (0.3, 1, knock(150))])),
    "chip_select": (0.35, lambda: marimba(note("E5"), 0)),
    "chip_pop": (0.5, lambda: mix([(0, 1, glide(380, 1300, 0.08)), (0.02, 0.3, marimba(note("C6"), 0))])),
    "rotate": (0.4, lambda: mix((i * 0.04, 1, glide(700 + 90 * i, 500, 0.03)) for i in range(3))),
}


def encode(path, samples, peak, effects=()):
    scale = peak / max(map(abs, samples))
    raw = array.array("f", (s * scale for s in samples)).tobytes()
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    channels = ["-c", "2" if effects else "1"]
    subprocess.run(["sox", "-R", *source, "-C", "2", "--comment", "", *channels, path, *effects], input=raw, check=True)


def main(wanted):
    for name, compose in MUSIC.items():
        if not wanted or f"music.{name}" in wanted:
            loop = compose().render()
            # The second time round begins with the echo of the first, which makes the seam inaudible.
            room = ["channels", "2", "reverb", "60", "60", "90", "trim", f"{len(loop)}s"]
            encode(OUTPUT / "Music" / f"music.{name}.ogg", loop * 2, 0.55, room)
    for name, (peak, make) in EFFECTS.items():
        if not wanted or f"sfx.{name}" in wanted:
            encode(OUTPUT / "Effects" / f"sfx.{name}.ogg", make(), peak)


if __name__ == "__main__":
    main(sys.argv[1:])
