#!/usr/bin/env python3
"""Writes every 16-bit PCM WAV of a folder again as IMA ADPCM (4 bits a sample), which SDL reads
as it reads PCM: the page's sounds download in a quarter of the bytes. The page sets
SDL_WAVE_FACT_CHUNK=truncate, so each sound keeps its exact length. Usage: IN_DIR OUT_DIR."""
import struct
import sys
import warnings
import wave
from pathlib import Path

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import audioop

# Short blocks start afresh from an exact sample often, which keeps loud music clean.
BLOCK_BYTES = 256


def samples_per_block(channels):
    return (BLOCK_BYTES - 4 * channels) * 8 // (4 * channels) + 1


def swap_nibbles(data):
    # audioop packs the first sample in the high nibble; a WAV's blocks hold it in the low one.
    return bytes(((b & 0x0F) << 4) | (b >> 4) for b in data)


def encode(pcm, frames):
    """IMA ADPCM blocks of one channel: each starts from its first sample, given exactly."""
    per_block = samples_per_block(1)
    index = 0
    blocks = []
    for start in range(0, frames, per_block):
        first = struct.unpack_from("<h", pcm, start * 2)[0]
        rest = pcm[(start + 1) * 2:min(start + per_block, frames) * 2]
        # SDL reads whole blocks only: the last one is filled up with its last sample, and the
        # fact chunk's length cuts the filling off again (SDL_WAVE_FACT_CHUNK=truncate).
        rest += pcm[frames * 2 - 2:frames * 2] * (per_block - 1 - len(rest) // 2)
        header = struct.pack("<hBB", first, index, 0)
        encoded, (_, index) = audioop.lin2adpcm(rest, 2, (first, index))
        blocks.append(header + swap_nibbles(encoded))
    return b"".join(blocks)


def convert(source, target):
    with wave.open(str(source), "rb") as reader:
        if reader.getsampwidth() != 2 or reader.getnchannels() != 1:
            raise SystemExit(f"{source}: only 16-bit mono sounds are written as ADPCM")
        rate = reader.getframerate()
        frames = reader.getnframes()
        pcm = reader.readframes(frames)
    data = encode(pcm, frames)
    per_block = samples_per_block(1)
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * BLOCK_BYTES // per_block, BLOCK_BYTES, 4, 2, per_block)
    fact = struct.pack("<I", frames)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact
    chunks += b"data" + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
    target.write_bytes(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def main():
    source_dir, target_dir = Path(sys.argv[1]), Path(sys.argv[2])
    target_dir.mkdir(parents=True, exist_ok=True)
    for source in sorted(source_dir.glob("*.wav")):
        convert(source, target_dir / source.name)


if __name__ == "__main__":
    main()
