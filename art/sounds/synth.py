"""A small synthesiser. A sound is a numpy array of mono samples; times are in seconds, pitches in hertz."""
import numpy as np

RATE = 44100


def note(semitones):
    """The pitch so many semitones above C5. Every jingle is in C major, so that overlapping ones agree."""
    return 523.25 * 2 ** (semitones / 12)


def _times(length):
    return np.arange(round(length * RATE)) / RATE


def _curve(values, length):
    """One value, or several that are glided through evenly."""
    values = np.log(np.atleast_1d(values))
    return np.exp(np.interp(_times(length), np.linspace(0, length, len(values)), values))


def _envelope(length, attack, decay=5.0):
    t = _times(length)
    rise = np.sin(np.minimum(t / attack, 1) * np.pi / 2) ** 2
    return rise * np.exp(-decay * np.maximum(t - attack, 0) / (length - attack)) * np.minimum((length - t) / (0.2 * length), 1)


def tone(pitch, length, harmonics=(1,), attack=0.003, decay=5.0, vibrato=0.0):
    wobble = 1 + vibrato * np.sin(2 * np.pi * 14 * _times(length))
    phase = 2 * np.pi * np.cumsum(_curve(pitch, length) * wobble) / RATE
    return sum(level * np.sin(phase * (i + 1)) for i, level in enumerate(harmonics)) * _envelope(length, attack, decay)


def noise(pitch, length, sharpness=1.5, attack=0.002, decay=5.0, seed=0):
    """Noise through a band-pass filter whose centre may glide."""
    source = np.random.RandomState(seed).randn(round(length * RATE))
    output, low, band = [], 0.0, 0.0
    for sample, g in zip(source.tolist(), np.tan(np.pi * _curve(pitch, length) / RATE).tolist()):
        passed = (band + g * (sample - low)) / (1 + g * (g + 1 / sharpness))
        low += 2 * g * passed
        band = 2 * passed - band
        output.append(passed)
    return np.array(output) / np.std(output) * 0.45 * _envelope(length, attack, decay)


def mix(*layers):
    """Layers are sounds or (start, sound) pairs."""
    layers = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(round(start * RATE) + len(sound) for start, sound in layers))
    for start, sound in layers:
        result[round(start * RATE):][:len(sound)] += sound
    return result


def struck(pitch, length, partials):
    """A struck body from (ratio, level) partials; the higher ones die sooner."""
    return mix(*[level * tone(pitch * ratio, length / ratio ** 0.6, attack=0.002) for ratio, level in partials if pitch * ratio < 12000])


def bell(pitch, length=0.45):
    return struck(pitch, length, ((1, 1), (2, 0.3), (3, 0.12), (4.2, 0.06)))


def marimba(pitch, length=0.22):
    return struck(pitch, length, ((1, 1), (4, 0.25), (9.2, 0.04)))


def wood(pitch, length=0.1):
    return mix(struck(pitch, length, ((1, 1), (1.58, 0.55), (2.7, 0.3))), 0.35 * noise(pitch * 3, 0.025))


def metal(pitch, length=0.3):
    return mix(struck(pitch, length, ((1, 1), (1.51, 0.5), (2.32, 0.45), (3.47, 0.25))), 0.3 * noise(4000, 0.02))


def horn(pitch, length=0.3):
    return 0.6 * tone(pitch, length, (1, 0.6, 0.4, 0.2, 0.1, 0.05), attack=0.02, decay=2.2, vibrato=0.003)


def thump(pitch, length=0.14):
    return tone((pitch * 2.2, pitch, pitch * 0.7, pitch * 0.55), length, (1, 0.35, 0.15))


def swish(pitches, length, seed=0):
    return noise(pitches, length, sharpness=3, attack=length * 0.35, decay=3.5, seed=seed)


def run(voice, semitones, step, length):
    return mix(*[(i * step, voice(note(n), length)) for i, n in enumerate(semitones)])


def sparkle(length, count=7, seed=0):
    notes = np.random.RandomState(seed).choice((19, 21, 24, 26, 28, 31), count)
    return mix(*[(length * i / count, 0.22 * (1 - 0.7 * i / count) * bell(note(n), 0.2)) for i, n in enumerate(notes)])


def room(sound, amount=0.2, length=0.35):
    return mix(sound, (0.02, amount * 0.06 * np.convolve(sound, noise(1500, length, sharpness=0.5))))


def loudness(sound):
    """The level in dB of the loudest tenth of a second, discounting the bass as the ear does."""
    padded = np.pad(sound, RATE // 10)
    pitches = np.fft.rfftfreq(len(padded), 1 / RATE)
    weight = pitches / np.hypot(pitches, 180) * (1 + 0.5 * pitches / np.hypot(pitches, 2500))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(padded) * weight) ** 2)
    return 10 * np.log10((energy[RATE // 10:] - energy[:-(RATE // 10)]).max() / (RATE // 10))


def mastered(sound, level):
    """Rumble and hiss removed, silence trimmed, both ends faded to zero, and brought to the level with soft peaks."""
    padded = np.pad(sound, (0, RATE // 10))
    pitches = np.fft.rfftfreq(len(padded), 1 / RATE)
    response = 1j * pitches / (40 + 1j * pitches) / (1 + 1j * pitches / 9000) ** 3
    sound = np.fft.irfft(np.fft.rfft(padded) * response)
    sound = sound[:np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 0.003)[-1]]
    sound *= np.minimum(np.arange(len(sound)) / (0.001 * RATE), 1) * np.minimum(np.arange(len(sound))[::-1] / (0.01 * RATE), 1)
    for _ in range(2):
        sound = 0.85 * np.tanh(sound * 10 ** ((level - loudness(sound)) / 20) / 0.85)
    return sound
