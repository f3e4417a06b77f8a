#!/usr/bin/env python3
"""Checks a screenshot of the game against the picture files it was composed from.

usage: graphics_screen_check.py menu|level SHOT.png DATA_DIR

The page must fill the screen at the largest whole scale that fits, centred, on
black, every page pixel a solid block of scale x scale screen pixels. Then:
  menu   the menu panel, cut from zorvex.p02, shows through the menu palette
         wherever its pixels are not transparent;
  level  the score label of the status line, cut from zorvex.p20, shows through
         the game palette, and most open cells of the board show one of the
         level pictures zorvex.p14 .. zorvex.p19.
Exits 0 when the screenshot passes, else prints why and exits 1.
"""
import struct
import subprocess
import sys

PAGE_W, PAGE_H = 640, 480


def read_bitmap(path):
    data = open(path, "rb").read()
    info = struct.unpack_from("<I", data, 14)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    used = struct.unpack_from("<I", data, 46)[0] or 256
    table = 14 + info
    palette = [(data[table + 4 * i + 2], data[table + 4 * i + 1], data[table + 4 * i]) for i in range(256)]
    pixels = data[table + 4 * used:]

    def pixel(x, y):
        return pixels[(height - 1 - y) * width + x]

    return palette, pixel


def read_screenshot(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True).stdout
    width, height = map(int, size.split())
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, rgb


def main():
    mode, shot, data_dir = sys.argv[1:4]
    width, height, rgb = read_screenshot(shot)
    scale = min(width // PAGE_W, height // PAGE_H)
    left, top = (width - scale * PAGE_W) // 2, (height - scale * PAGE_H) // 2

    def screen(x, y):
        at = 3 * (y * width + x)
        return tuple(rgb[at:at + 3])

    def page(x, y):
        return screen(left + scale * x, top + scale * y)

    problems = []
    for y in range(0, height, 7):
        for x in range(0, width, 7):
            inside = left <= x < left + scale * PAGE_W and top <= y < top + scale * PAGE_H
            if not inside and screen(x, y) != (0, 0, 0):
                problems.append(f"screen pixel ({x}, {y}) outside the page is not black")
    for y in range(0, PAGE_H, 3):
        for x in range(0, PAGE_W, 3):
            colour = page(x, y)
            for a in range(scale):
                for b in range(scale):
                    if screen(left + scale * x + a, top + scale * y + b) != colour:
                        problems.append(f"page pixel ({x}, {y}) is not a solid {scale} x {scale} block")

    if mode == "menu":
        palette, pixel = read_bitmap(f"{data_dir}/zorvex.p02")
        for j in range(168):
            for i in range(295):
                index = pixel(i, 140 + j)
                if index and page(200 + i, 200 + j) != palette[index]:
                    problems.append(f"menu panel pixel ({i}, {j}) shows {page(200 + i, 200 + j)}, not {palette[index]}")
    else:
        palette, pixel = read_bitmap(f"{data_dir}/zorvex.p20")
        for j in range(20):
            for i in range(72):
                expected = palette[pixel(i, 237 + j)]
                if page(20 + i, 440 + j) != expected:
                    problems.append(f"score label pixel ({i}, {j}) shows {page(20 + i, 440 + j)}, not {expected}")
        best = 0
        for n in range(6):
            _, level = read_bitmap(f"{data_dir}/zorvex.p{14 + n}")
            samples = matches = 0
            for py in range(5, 396, 12):
                for px in range(5, 576, 12):
                    samples += 1
                    matches += page(32 + px, 30 + py) == palette[level(px, py)]
            best = max(best, matches / samples)
        if best < 0.8:
            problems.append(f"only {best:.0%} of the open cells show a level picture")

    if problems:
        print(f"{len(problems)} problems, the first: " + "; ".join(problems[:5]))
        return 1
    print(f"{mode} screen shown at scale {scale}, page at ({left}, {top})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
