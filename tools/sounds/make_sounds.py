#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generator of every sound in sfx/: the slide, four explosions, the warning, the press and
the three ends of a game.

    make_sounds.py --out DIR     write all sounds into DIR
    make_sounds.py --check DIR   regenerate into a temporary folder and compare the samples
                                 of every sound with DIR

Each sound is synthesised from sines and noise; the noise comes from a random generator
seeded per sound, so the output is the same on every run. The files are WAV, 16-bit mono
at 22050 Hz, the format the game mixes in, so that they are played sample for sample.
Only the standard library is used.
"""

import argparse
import math
import os
import random
import struct
import sys
import tempfile
import wave

RATE = 22050
# The check allows a sample to differ by one step: another machine's sine may round the
# other way.
TOLERANCE = 1


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def normalise(samples, peak):
    """Scales the samples so that the loudest has the level peak (1.0 is full scale)."""
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def lowpass(samples, cutoff):
    """A one-pole low-pass filter; cutoff in hertz, or a function of the sample's index."""
    out, y = [], 0.0
    for i, s in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-2.0 * math.pi * c / RATE)
        y += a * (s - y)
        out.append(y)
    return out


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def fade_edges(samples, attack, release):
    """Raised-cosine edges, so that no sound starts or stops with a click."""
    n, a, r = len(samples), int(attack * RATE), int(release * RATE)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(r, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return out


def slide(rng):
    """A piece pushed over felt: soft, band-limited noise of 0.2 s."""
    body = lowpass(noise(rng, 0.20), 2500.0)
    body = [s - l for s, l in zip(body, lowpass(body, 300.0))]
    n = len(body)
    body = [s * (0.6 + 0.4 * math.sin(math.pi * i / n)) for i, s in enumerate(body)]
    return normalise(fade_edges(body, 0.03, 0.08), 0.20)


def blast(rng, weight):
    """An explosion of weight 1 to 4: longer, deeper and louder as it grows."""
    seconds = 0.45 + 0.25 * (weight - 1)
    n = int(seconds * RATE)
    decay = seconds / 5.0
    # The rumble: noise whose brightness falls away, lower for a heavier blast.
    top = 3200.0 - 500.0 * weight
    rumble = lowpass(noise(rng, seconds), lambda i: 120.0 + top * math.exp(-i / (0.08 * RATE)))
    rumble = [s * math.exp(-i / (decay * RATE)) for i, s in enumerate(rumble)]
    rumble = normalise(rumble, 1.0)
    # The thump: a sine falling from 110 Hz to 40 Hz.
    thump, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += 2.0 * math.pi * (40.0 + 70.0 * math.exp(-t / 0.09)) / RATE
        thump.append(math.sin(phase) * math.exp(-t / (decay * 0.8)))
    # The crack at the start.
    crack = [rng.uniform(-1.0, 1.0) * math.exp(-i / (0.004 * RATE)) for i in range(n)]
    mixed = [0.7 * r + (0.3 + 0.08 * weight) * th + 0.2 * c
             for r, th, c in zip(rumble, thump, crack)]
    return normalise(fade_edges(mixed, 0.002, 0.05), [0.35, 0.50, 0.70, 0.89][weight - 1])


def tone(freq, seconds, decay=None, harmonics=((1, 1.0),)):
    """A tone of harmonics (multiple, level), held or decaying with the time constant decay."""
    out = []
    for i in range(int(round(seconds * RATE))):
        t = i / RATE
        s = sum(level * math.sin(2.0 * math.pi * freq * k * t) for k, level in harmonics)
        out.append(s * (math.exp(-t / decay) if decay else 1.0))
    return fade_edges(out, 0.004, 0.02)


def warning(rng):
    """Two short beeps, high then lower: the king can be blown up."""
    beep = ((1, 1.0), (3, 0.25))
    out = tone(880.0, 0.11, harmonics=beep) + silence(0.04) + tone(660.0, 0.11, harmonics=beep)
    return normalise(out, 0.30)


def press(rng):
    """A button's tick of 25 ms."""
    click = tone(1800.0, 0.025, decay=0.005)
    click = [c + 0.3 * rng.uniform(-1.0, 1.0) * math.exp(-i / 40.0) for i, c in enumerate(click)]
    return normalise(fade_edges(click, 0.0005, 0.005), 0.30)


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))


def notes(pitches, lengths, decay):
    out = []
    for p, l in zip(pitches, lengths):
        out += tone(p, l, decay=decay, harmonics=BELL)
    return out


def win(rng):
    """A rising major arpeggio."""
    return normalise(notes([523.25, 659.25, 783.99, 1046.50], [0.13, 0.13, 0.13, 0.40], 0.18),
                     0.40)


def loss(rng):
    """A falling minor line, slower."""
    return normalise(notes([440.00, 349.23, 293.66, 220.00], [0.20, 0.20, 0.20, 0.45], 0.25),
                     0.40)


def draw(rng):
    """The same note twice, neither up nor down."""
    return normalise(notes([392.00, 392.00], [0.22, 0.40], 0.20), 0.35)


# File name, maker, seed.
SOUNDS = [
    ("slide.wav", slide, 11),
    ("blast1.wav", lambda rng: blast(rng, 1), 21),
    ("blast2.wav", lambda rng: blast(rng, 2), 22),
    ("blast3.wav", lambda rng: blast(rng, 3), 23),
    ("blast4.wav", lambda rng: blast(rng, 4), 24),
    ("warning.wav", warning, 31),
    ("press.wav", press, 41),
    ("win.wav", win, 51),
    ("loss.wav", loss, 52),
    ("draw.wav", draw, 53),
]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
                      for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def read_wav(path):
    """(channels, width, rate, samples) of a 16-bit WAV file."""
    with wave.open(path, "rb") as w:
        params = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        data = w.readframes(w.getnframes())
    return params + (struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2]),)


def make(folder):
    os.makedirs(folder, exist_ok=True)
    for name, maker, seed in SOUNDS:
        write_wav(os.path.join(folder, name), maker(random.Random(seed)))


def differs(made, kept):
    """Why the kept file differs from the made one, or None."""
    try:
        a, b = read_wav(made), read_wav(kept)
    except (OSError, EOFError, wave.Error, struct.error) as e:
        return f"unreadable ({e})"
    if a[:3] != b[:3]:
        return f"format {b[:3]}, expected {a[:3]}"
    if len(a[3]) != len(b[3]):
        return f"{len(b[3])} samples, expected {len(a[3])}"
    worst = max((abs(x - y) for x, y in zip(a[3], b[3])), default=0)
    return f"samples differ by up to {worst}" if worst > TOLERANCE else None


def check(folder):
    with tempfile.TemporaryDirectory() as fresh:
        make(fresh)
        faults = []
        for name, _, _ in SOUNDS:
            kept = os.path.join(folder, name)
            why = "missing" if not os.path.isfile(kept) else differs(os.path.join(fresh, name), kept)
            if why:
                faults.append(f"{kept}: {why}")
    for f in faults:
        print(f, file=sys.stderr)
    if faults:
        print("regenerate with: tools/sounds/make_sounds.py --out sfx", file=sys.stderr)
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--out", metavar="DIR")
    group.add_argument("--check", metavar="DIR")
    args = parser.parse_args()
    if args.out:
        make(args.out)
        return 0
    return check(args.check)


if __name__ == "__main__":
    sys.exit(main())
