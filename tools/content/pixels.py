"""PNG pixels without a library: the content check compares pictures by what they show, since the same
pixels can be packed into different bytes by another encoder or compression level."""
import struct
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # colour type -> samples per pixel


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    out = bytearray()
    prev = bytearray(stride)
    i = 0
    for _ in range(height):
        kind = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if kind == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif kind == 2:
            for x in range(stride):
                line[x] = (line[x] + prev[x]) & 255
        elif kind == 3:
            for x in range(stride):
                left = line[x - bpp] if x >= bpp else 0
                line[x] = (line[x] + ((left + prev[x]) >> 1)) & 255
        elif kind == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b = prev[x]
                c = prev[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        elif kind != 0:
            raise ValueError("unknown PNG row filter %d" % kind)
        out += line
        prev = line
    return bytes(out)


def read(path):
    """(width, height, rgba bytes) of an 8-bit, non-interlaced PNG of any colour type."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG file" % path)
    pos, chunks, palette, alpha = 8, [], b"", b""
    width = height = depth = kind = interlace = None
    while pos + 8 <= len(data):
        size, = struct.unpack(">I", data[pos:pos + 4])
        tag, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + size]
        pos += 12 + size
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif tag == b"PLTE":
            palette = body
        elif tag == b"tRNS":
            alpha = body
        elif tag == b"IDAT":
            chunks.append(body)
        elif tag == b"IEND":
            break
    if depth != 8 or interlace or kind not in CHANNELS:
        raise ValueError("%s: only 8-bit non-interlaced PNGs are read here" % path)
    n = CHANNELS[kind]
    samples = _unfilter(zlib.decompress(b"".join(chunks)), width, height, n)
    if kind == 6:
        return width, height, samples
    rgba = bytearray()
    for i in range(0, len(samples), n):
        px = samples[i:i + n]
        if kind == 0:
            rgba += bytes((px[0], px[0], px[0], 255))
        elif kind == 4:
            rgba += bytes((px[0], px[0], px[0], px[1]))
        elif kind == 2:
            rgba += px + b"\xff"
        else:
            j = px[0]
            rgba += palette[3 * j:3 * j + 3] + (alpha[j:j + 1] if j < len(alpha) else b"\xff")
    return width, height, bytes(rgba)


def same(a, b):
    """Whether two PNG files show the same picture."""
    return read(a) == read(b)
