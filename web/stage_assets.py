#!/usr/bin/env python3
"""Copies the game's assets into the folder the page packs (stage_assets.py ASSETS OUT).

Long music makes most of the download: a track longer than MUSIC_SECONDS is resampled to MUSIC_RATE
(the sound effects keep their rate). Everything else is copied as it is. OUT is rewritten whole.
"""
import os
import shutil
import sys
import warnings
import wave

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop

MUSIC_SECONDS = 5.0
MUSIC_RATE = 22050


def resampled_wav(src, dst):
    """Writes src to dst at MUSIC_RATE when it is long music; returns whether it did."""
    with wave.open(src, "rb") as w:
        rate, channels, width, frames = w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes()
        if frames / rate <= MUSIC_SECONDS or rate <= MUSIC_RATE:
            return False
        data = w.readframes(frames)
    converted, _ = audioop.ratecv(data, width, channels, rate, MUSIC_RATE, None)
    with wave.open(dst, "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(width)
        out.setframerate(MUSIC_RATE)
        out.writeframes(converted)
    return True


def main(src_root, out_root):
    tmp = out_root + ".tmp"
    shutil.rmtree(tmp, ignore_errors=True)
    for folder, _, files in os.walk(src_root):
        rel = os.path.relpath(folder, src_root)
        os.makedirs(os.path.join(tmp, rel), exist_ok=True)
        for name in files:
            src, dst = os.path.join(folder, name), os.path.join(tmp, rel, name)
            if name.lower().endswith(".wav") and resampled_wav(src, dst):
                continue
            shutil.copyfile(src, dst)
    shutil.rmtree(out_root, ignore_errors=True)
    os.replace(tmp, out_root)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: stage_assets.py ASSETS OUT")
    main(sys.argv[1], sys.argv[2])
