#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavirindo developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Synthesises Tavirindo's two sounds and writes them as WAV files.

    risita.wav  a cheerful giggle, "he-he-he-he-he-he" rising in pitch
    nono.wav    a friendly, nasal "no-no" (like a cartoon "uh-uh")

Both are written as 44100 Hz, 16-bit, stereo PCM with this chunk layout:
"RIFF" size "WAVE", an 18-byte "fmt " chunk (extra-size field 0), a "fact"
chunk holding the number of sample frames, then the "data" chunk.

The voice is made by additive synthesis: a harmonic source (a buzz whose
harmonics get weaker with frequency) shaped by a few vowel formants, with a
small vibrato and a smooth amplitude envelope per syllable.  Only the Python
standard library is used, and the output is the same on every run.

Usage: sounds.py OUTPUT_DIRECTORY
"""

import math
import os
import random
import struct
import sys

RATE = 44100
RISITA_FRAMES = 28604   # 0.649 s
NONO_FRAMES = 56418     # 1.279 s
PEAK = 10 ** (-3 / 20)  # peak level, -3 dBFS
TWO_PI = 2 * math.pi


# ----------------------------------------------------------------- helpers

def smoothstep(x):
    """0 below 0, 1 above 1, a smooth S-curve in between."""
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    return x * x * (3 - 2 * x)


def formant_gain(freq, formants):
    """Loudness of a harmonic at `freq` through a set of vowel formants.

    formants: list of (centre frequency, bandwidth, gain)."""
    g = 0.0
    for centre, width, gain in formants:
        d = (freq - centre) / width
        g += gain / (1 + d * d)
    return g


def mix_formants(a, b, t):
    """Formant set morphed from `a` to `b` (t from 0 to 1)."""
    return [(fa + (fb - fa) * t, wa + (wb - wa) * t, ga + (gb - ga) * t)
            for (fa, wa, ga), (fb, wb, gb) in zip(a, b)]


class Voice:
    """A harmonic source: keeps the phase of each harmonic across calls so
    that pitch glides stay smooth."""

    def __init__(self, harmonics, tilt):
        self.phases = [0.0] * harmonics
        self.tilt = tilt  # how fast harmonics weaken: amplitude 1/k**tilt

    def sample(self, f0, formants):
        out = 0.0
        for i in range(len(self.phases)):
            k = i + 1
            f = f0 * k
            if f > 9000:
                break
            self.phases[i] = (self.phases[i] + TWO_PI * f / RATE) % TWO_PI
            out += math.sin(self.phases[i]) * formant_gain(f, formants) / k ** self.tilt
        return out


class Resonator:
    """Two-pole band-pass filter, used to colour noise like a vowel."""

    def __init__(self, centre, width):
        r = math.exp(-math.pi * width / RATE)
        self.a1 = 2 * r * math.cos(TWO_PI * centre / RATE)
        self.a2 = -r * r
        self.gain = 1 - r
        self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = self.gain * x + self.a1 * self.y1 + self.a2 * self.y2
        self.y2, self.y1 = self.y1, y
        return y


def normalise(left, right):
    top = max(max(abs(v) for v in left), max(abs(v) for v in right))
    scale = PEAK / top
    return [v * scale for v in left], [v * scale for v in right]


def fade_ends(signal, fade_in, fade_out):
    """Smooth fade at both ends so the sound starts and stops at silence."""
    n = len(signal)
    for i in range(min(fade_in, n)):
        signal[i] *= smoothstep(i / fade_in)
    for i in range(min(fade_out, n)):
        signal[n - 1 - i] *= smoothstep(i / fade_out)
    signal[0] = signal[-1] = 0.0
    return signal


def stereo(mono, delay, right_gain):
    """A slight stereo difference: the right side a touch later and softer."""
    right = [0.0] * delay + [v * right_gain for v in mono[:len(mono) - delay]]
    return list(mono), right


def write_wav(path, left, right):
    frames = len(left)
    data = bytearray()
    for l, r in zip(left, right):
        data += struct.pack('<hh',
                            max(-32767, min(32767, round(l * 32767))),
                            max(-32767, min(32767, round(r * 32767))))
    fmt = struct.pack('<HHIIHHH', 1, 2, RATE, RATE * 4, 4, 16, 0)
    fact = struct.pack('<I', frames)
    body = (b'WAVE'
            + b'fmt ' + struct.pack('<I', len(fmt)) + fmt
            + b'fact' + struct.pack('<I', len(fact)) + fact
            + b'data' + struct.pack('<I', len(data)) + bytes(data))
    with open(path, 'wb') as f:
        f.write(b'RIFF' + struct.pack('<I', len(body)) + body)


# ------------------------------------------------------------------ giggle

# Vowel "e" (as in Spanish "je"): formants around 450, 1900 and 2600 Hz.
VOWEL_E = [(450, 110, 1.0), (1900, 180, 0.55), (2650, 250, 0.3)]


def risita():
    rnd = random.Random(7)
    n = RISITA_FRAMES
    out = [0.0] * n
    voice = Voice(harmonics=18, tilt=0.9)
    count = 6
    first, step, length = 0.015, 0.102, 0.078   # syllable timing, seconds
    # the breathy "h": noise through the formants of the vowel
    breath = [Resonator(f, w) for f, w, _ in VOWEL_E]
    for s in range(count):
        start = int((first + s * step) * RATE)
        size = int(length * RATE)
        base = 360 * (1.075 ** s)               # each "he" higher than the last
        loud = 0.75 + 0.25 * math.sin(math.pi * (s + 1) / (count + 1))
        for j in range(size):
            i = start + j
            if i >= n:
                break
            x = j / size
            # pitch: quick upward flick within the syllable, a little vibrato
            f0 = base * (0.94 + 0.12 * smoothstep(x * 2.5)) \
                * (1 + 0.02 * math.sin(TWO_PI * 22 * j / RATE))
            # envelope: breathy "h" first, then the vowel rises and decays
            attack = smoothstep((x - 0.08) / 0.18)
            decay = 1 - smoothstep((x - 0.45) / 0.55)
            env = attack * decay
            h_env = smoothstep(x / 0.05) * (1 - smoothstep((x - 0.05) / 0.18))
            noise = rnd.random() * 2 - 1
            h = sum(f(noise) for f in breath)
            out[i] += loud * (env * voice.sample(f0, VOWEL_E) + 1.2 * h_env * h)
    fade_ends(out, fade_in=40, fade_out=int(0.09 * RATE))
    return normalise(*stereo(out, delay=9, right_gain=0.93))


# ------------------------------------------------------------------- no-no

# The "n" murmur is a low, muffled hum; the "o" has formants around
# 500, 900 and 2450 Hz.
NASAL_N = [(260, 90, 1.0), (1100, 300, 0.05), (2300, 300, 0.04)]
VOWEL_O = [(520, 120, 1.0), (900, 150, 0.75), (2450, 250, 0.18)]


def nono():
    n = NONO_FRAMES
    out = [0.0] * n
    voice = Voice(harmonics=30, tilt=0.55)      # many harmonics: a buzzy tone
    syllables = [(0.020, 300.0, 205.0),         # (start s, pitch from, to)
                 (0.600, 265.0, 165.0)]
    length = 0.45
    for start_s, f_from, f_to in syllables:
        start = int(start_s * RATE)
        size = int(length * RATE)
        for j in range(size):
            i = start + j
            if i >= n:
                break
            x = j / size
            # falling pitch with a small wobble
            f0 = (f_from + (f_to - f_from) * smoothstep(x * 1.1)) \
                * (1 + 0.015 * math.sin(TWO_PI * 6 * j / RATE))
            # "n" for the first fifth of the syllable, then glide into "o"
            form = mix_formants(NASAL_N, VOWEL_O, smoothstep((x - 0.12) / 0.14))
            env = smoothstep(x / 0.06) * (1 - smoothstep((x - 0.62) / 0.38))
            env *= 0.55 + 0.45 * smoothstep((x - 0.1) / 0.15)  # "n" is softer
            out[i] += env * voice.sample(f0, form)
    fade_ends(out, fade_in=40, fade_out=int(0.15 * RATE))
    return normalise(*stereo(out, delay=11, right_gain=0.92))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_wav(os.path.join(folder, 'risita.wav'), *risita())
    write_wav(os.path.join(folder, 'nono.wav'), *nono())


if __name__ == '__main__':
    main()
