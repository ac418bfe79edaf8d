#!/usr/bin/env python3
"""Writes the three default timer signals into resources/sounds/: short sine tones, 16-bit mono."""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "resources" / "sounds"


def tone(freq, seconds, volume=0.5):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.005))  # soft edges, no clicks
    samples = []
    for i in range(count):
        edge = min(1.0, i / fade, (count - 1 - i) / fade)
        samples.append(volume * edge * math.sin(2 * math.pi * freq * i / RATE))
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    with wave.open(str(OUT / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


OUT.mkdir(parents=True, exist_ok=True)
write("warning.wav", tone(880, 0.15) + silence(0.08) + tone(880, 0.15))
write("end.wav", tone(660, 0.25) + tone(440, 0.5))
write("tick.wav", tone(1500, 0.03, 0.4))
