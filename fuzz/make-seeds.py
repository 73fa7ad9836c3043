#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

The seeds are small hand-made files of each format, valid and slightly damaged, so the fuzzer
starts from inputs that reach deep into each reader. Archive seeds are packed with ziptool
(libzip's own tool), encrypted entries under the test key the archive target uses.
Run it again after changing it; the files it writes are committed. Inputs that once made a target
fail are kept beside them as finding-* files (copied from the fuzzer's findings): every short
fuzz run in the test suite replays them first.
"""
import os
import struct
import subprocess
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
SEED_KEY = "fuzzingseedarchives"  # must match fuzz_data_archive.cpp


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as file:
        file.write(data)


# --- Map files -------------------------------------------------------------------------------
CELLS = 239
LAYER = 4 * CELLS * CELLS
FLOOR, WALL_A, WALL_B, OBJECTS = 10001, 260001, 488485, 1010001
FULL = OBJECTS + LAYER


def map_file(size, cells):
    data = bytearray(size)
    for offset, x, y, value in cells:
        at = offset + 4 * (CELLS * y + x)
        if at + 4 <= size:
            data[at:at + 4] = struct.pack("<i", value)
    return bytes(data)


def map_seeds():
    blank = bytearray(FLOOR + LAYER)
    for cell in range(CELLS * CELLS):
        blank[FLOOR + 4 * cell] = 1
    write("fuzz_map_file", "blank-map", bytes(blank))
    cells = [(FLOOR, x, 5, 4001 - 4000 + x) for x in range(20)]
    cells += [(WALL_A, code, 10, code) for code in range(0, 19)]
    cells += [(WALL_B, code, 12, code) for code in range(0, 19)]
    cells += [(WALL_A, 238, 238, 7), (WALL_B, 0, 0, -1)]
    cells += [(OBJECTS, 30 + kind, 40, kind) for kind in range(-1, 7)]
    write("fuzz_map_file", "full-map", map_file(FULL, cells))
    write("fuzz_map_file", "cut-in-wall-layer", map_file(WALL_A + 4 * CELLS * 11, cells))
    write("fuzz_map_file", "header-only", bytes(FLOOR))
    # Object values at both ends of the int range: 100 + v once overflowed.
    write("fuzz_map_file", "finding-object-at-int-limits",
          map_file(FULL, [(OBJECTS, 3, 4, 2**31 - 1), (OBJECTS, 3, 5, -2**31)]))


# --- Save files ------------------------------------------------------------------------------
def save_file(marker, buttons, size=34, filler=0):
    data = bytearray([filler]) * size
    data[4:8] = struct.pack("<i", marker)
    for field, button in enumerate(buttons, start=1):
        data[4 * field + 10:4 * field + 14] = struct.pack("<i", button)
    return bytes(data[:size])


def save_seeds():
    write("fuzz_save_file", "no-assignment", bytes(34))
    write("fuzz_save_file", "assigned", save_file(1, [5, 6, 7, 8, 9]))
    write("fuzz_save_file", "marker-7-longer", save_file(7, [20, 19, 18, 17, 16], size=48, filler=0xAA))
    write("fuzz_save_file", "out-of-range", save_file(1, [0, -3, 21, 1 << 30, 12]))
    write("fuzz_save_file", "too-short", save_file(1, [5, 6, 7, 8, 9])[:22])


# --- BMP images ------------------------------------------------------------------------------
def bmp(width, height, bits, pixels, palette=b"", compression=0, header_size=40, masks=b""):
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits, compression, len(pixels),
                       2835, 2835, len(palette) // 4, 0)
    info += masks
    info += bytes(header_size - len(info)) if header_size > len(info) else b""
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + palette + pixels


def bmp_seeds():
    row24 = bytes([0, 255, 0, 255, 0, 0, 0, 0, 255, 10, 20, 30]) + b""  # 4 pixels, 12 bytes: no padding
    write("fuzz_bmp_image", "rgb24-4x3", bmp(4, 3, 24, row24 * 3))
    palette = b"".join(bytes([b, g, r, 0]) for r, g, b in [(0, 255, 0), (255, 0, 0), (0, 0, 255), (9, 9, 9)])
    write("fuzz_bmp_image", "paletted8-4x4-top-down", bmp(4, -4, 8, bytes([0, 1, 2, 3]) * 4, palette))
    write("fuzz_bmp_image", "paletted4-8x2", bmp(8, 2, 4, bytes([0x01, 0x23, 0, 0]) * 2, palette))
    write("fuzz_bmp_image", "mono1-8x2", bmp(8, 2, 1, bytes([0xA5, 0, 0, 0]) * 2, palette[:8]))
    rle = bytes([4, 1, 0, 0, 2, 2, 2, 3, 0, 1])  # runs, end of line, end of bitmap
    write("fuzz_bmp_image", "rle8-4x2", bmp(4, 2, 8, rle, palette, compression=1))
    masks = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    write("fuzz_bmp_image", "bitfields32-2x2", bmp(2, 2, 32, bytes(range(16)), compression=3, header_size=108,
                                                  masks=masks))
    write("fuzz_bmp_image", "rgb565-2x2", bmp(2, 2, 16, bytes(8), compression=3, header_size=56,
                                             masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F)))


# --- WAV sounds ------------------------------------------------------------------------------
def chunk(name, body):
    return name + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def wav(channels, rate, bits, frames, format_tag=1, extra=b"", data=None):
    block = channels * bits // 8 if bits else 1
    fmt = struct.pack("<HHIIHH", format_tag, channels, rate, rate * block, block, bits) + extra
    body = data if data is not None else bytes((i * 37) & 0xFF for i in range(frames * block))
    return chunk(b"RIFF", b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"data", body))[0:]


def wav_seeds():
    for target in ("fuzz_wav_sound", "fuzz_wav_sound_headless"):
        write(target, "pcm16-mono", wav(1, 22050, 16, 64))
        write(target, "pcm8-stereo", wav(2, 11025, 8, 32))
        write(target, "float32", wav(1, 44100, 32, 16, format_tag=3, extra=struct.pack("<H", 0)))
        ima = struct.pack("<HH", 2, 505)  # cbSize, samples per block
        write(target, "ima-adpcm", wav(1, 22050, 4, 0, format_tag=0x11, extra=ima, data=bytes(256)))
        write(target, "mulaw", wav(1, 8000, 8, 40, format_tag=7, extra=struct.pack("<H", 0)))


# --- Data archives ---------------------------------------------------------------------------
def archive_seeds():
    # The first byte picks the key: 0 none, 1 the right one, 2 a wrong one.
    picture = bmp(4, 3, 24, bytes(36))
    with tempfile.TemporaryDirectory() as work:
        def pack(name, commands):
            path = os.path.join(work, name + ".zip")
            subprocess.run(["ziptool", "-n", path] + commands, check=True, stdout=subprocess.DEVNULL)
            with open(path, "rb") as file:
                return file.read()
        picture_path = os.path.join(work, "picture.bmp")
        with open(picture_path, "wb") as file:
            file.write(picture)
        plain = pack("plain", ["add_file", "SKWD_Bullet.bmp", picture_path, "0", str(len(picture)),
                               "set_file_compression", "0", "store", "0",
                               "add", "FLGR_Title.bmp", "some words some words some words",
                               "add_dir", "sub",
                               "add", "sub/inner.bmp", "inner"])
        aes = pack("aes", ["add", "SKWD_Bullet.bmp", "0123456789abcdef" * 4,
                           "set_file_encryption", "0", "AES-256", SEED_KEY,
                           "add", "FLGR_Title.bmp", "title",
                           "set_file_encryption", "1", "AES-128", SEED_KEY,
                           "add", "sub/inner.bmp", "not encrypted"])
        pkware = pack("pkware", ["add", "SKWD_Bullet.bmp", "old encryption",
                                 "set_file_encryption", "0", "PKWARE", SEED_KEY])
    write("fuzz_data_archive", "plain-no-key", b"\0" + plain)
    write("fuzz_data_archive", "aes-right-key", b"\1" + aes)
    write("fuzz_data_archive", "aes-wrong-key", b"\2" + aes)
    write("fuzz_data_archive", "aes-no-key", b"\0" + aes)
    write("fuzz_data_archive", "pkware-right-key", b"\1" + pkware)


# --- Pad mappings ----------------------------------------------------------------------------
VIRTUAL_PAD_GUID = "ff0013db5669727475616c2043007601"  # SDL 2.26's virtual pad (fuzz_controller_mappings)


def controller_seeds():
    write("fuzz_controller_mappings", "virtual-pad",
          ("# a mapping for the virtual pad the target plugs in\n"
           f"{VIRTUAL_PAD_GUID},Fuzz Pad,a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,"
           "leftx:a0,lefty:a1,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,platform:Linux,\n").encode())
    write("fuzz_controller_mappings", "several",
          (f"{VIRTUAL_PAD_GUID},Inverted,a:b1,b:b0,leftx:-a0,lefty:+a1~,dpup:h0.1,platform:Linux,\n"
           "030000005e0400008e02000014010000,Other Pad,a:b0,b:b1,platform:Windows,\n"
           "\r\nxinput,XInput Controller,a:b0,b:b1,back:b6,\n").encode())
    write("fuzz_controller_mappings", "broken", b"not,a\n,,,,\n" + b"f" * 40 + b",x,a:b999,\n")


# --- Input scripts, command lines, dialogue text ---------------------------------------------
def text_seeds():
    write("fuzz_input_script", "readme-example",
          b"# walk right, then fire while walking down-right, then let go\n40 right\n70 right down z\n120\n")
    write("fuzz_input_script", "every-token",
          b"0 z x c a s space esc up down left right\n5 pad1 pad16 pad-up pad-down pad-left pad-right\r\n"
          b"\t9\tpad7   # comment\n")
    write("fuzz_input_script", "bad-order", b"10 z\n5 x\n")
    write("fuzz_command_line", "practice",
          b"--headless\0--no-draw\0--seed\0" + b"42\0--stage\0" + b"3\0--difficulty\0" + b"2\0"
          b"--max-frames\0" + b"600\0")
    write("fuzz_command_line", "files",
          b"--data\0/tmp/data\0--input\0script.txt\0--record\0out.txt\0--trace\0trace.json\0"
          b"--screenshot\0" + b"120:shot.png\0--screenshot\0" + b"7:b.bmp\0")
    write("fuzz_command_line", "bad", b"--seed\0-1\0--stage\0")
    write("fuzz_command_line", "help", b"--help\0--version\0")
    lines = ["ホスト;みなさん、こんにちは！;今日は特別な番組です。;がんばってね",
             ";;;", "名前だけ", "ＴＯ　ＢＥ　ＣＯＮＴＩＮＵＥＤ？",
             "長い行" + "あ" * 30 + ";二行目\\[]{}|@;三;四;五"]
    for index, line in enumerate(lines):
        write("fuzz_dialogue_rows", f"text-{index}", line.encode("cp932"))
    write("fuzz_dialogue_rows", "lead-byte-before-separator", b"abc\x82;def\x82")
    write("fuzz_dialogue_rows", "utf8-accents", "[Odile];Très élégant;Straße, Łódź;œuvre 字 🎉".encode("utf-8"))
    write("fuzz_dialogue_rows", "utf8-cut", b"x" * 47 + "字;".encode("utf-8") + b"\xc3;\xf0\x9f")


# --- Compiled catalogues (.mo) -----------------------------------------------------------------
def mo_file(entries, big_endian=False):
    """A .mo file as msgfmt lays it out: header, the tables of originals and translations, strings."""
    order = ">" if big_endian else "<"
    count = len(entries)
    originals = 28
    translations = originals + 8 * count
    strings_at = translations + 16 * count
    rows = []
    strings = b""
    for column in (0, 1):
        for entry in entries:
            text = entry[column].encode("utf-8")
            rows.append(struct.pack(order + "II", len(text), strings_at + len(strings)))
            strings += text + b"\0"
    header = struct.pack(order + "7I", 0x950412DE, 0, count, originals, translations, 0, strings_at)
    return header + b"".join(rows) + strings


def catalogue_seeds():
    entries = [("", "Language: en\nX-Language-Name: English\nContent-Type: text/plain; charset=UTF-8\n"),
               ("【オゼル】;オゼルだ。", "[Ozelle];Ozelle."),
               ("ゲームオーバーです", "Game over."),
               ("plural\0plurals", "one\0many"),
               ("context\x04text", "Text;" + "x" * 60)]
    write("fuzz_mo_file", "little-endian", mo_file(entries))
    write("fuzz_mo_file", "big-endian", mo_file(entries, big_endian=True))
    write("fuzz_mo_file", "header-only", mo_file(entries[:1]))
    write("fuzz_mo_file", "cut", mo_file(entries)[:-9])
    write("fuzz_mo_file", "not-a-catalogue", b"msgid \"\"\nmsgstr \"\"\n")


def settings_seeds():
    write("fuzz_settings_file", "every-setting",
          b"# Fulgorama settings\nmusic_volume = 3\nsound_volume = 10\ndisplay = fullscreen\nwindow_scale = 2\n"
          b"scaling = fill\nkey_fire = J\nkey_lock = X\nkey_special = C\nkey_switch = A\nkey_pause = Space\n"
          b"key_up = Up\nkey_down = Down\nkey_left = Left\nkey_right = Right\n")
    write("fuzz_settings_file", "problems",
          b"key_fire = X\nkey_lock = X\nkey_up = Escape\nmusic_volume = 11\ncolour = red\nno equals here\n"
          b"key_pause = Left Shift\nmusic_volume = 2\nmusic_volume = 4\n")
    write("fuzz_settings_file", "utf8-key-and-crlf", "key_switch = é\r\nDISPLAY = Window\r\n".encode("utf-8"))


if __name__ == "__main__":
    map_seeds()
    save_seeds()
    bmp_seeds()
    wav_seeds()
    archive_seeds()
    controller_seeds()
    text_seeds()
    settings_seeds()
    catalogue_seeds()
