#!/usr/bin/env python3
"""Writes the inventory's generated content: a simple picture for each of the 38 items and
the logo fallback, a plain 3D model for each item, the two item data sheets and the
inventory's scene template with its model list.

    tools/make_item_content.py [CONTENT_DIR]      (default: content/ beside this folder)

The pictures are flat tiles: the item's colour, a white silhouette of its shape and its item
number, so that a screenshot tells the items apart. Run it again after changing a table here;
the files it writes are committed.
"""
import json
import os
import struct
import sys
import zlib

# number: (name, colour, shape, size (x, y, z) in metres)
ITEMS = {
    0: ("LAST_KEY", (212, 175, 55), "key", (0.16, 0.05, 0.02)),
    1: ("JIGSAW_PUZZLE1", (220, 80, 80), "piece", (0.12, 0.12, 0.02)),
    2: ("JIGSAW_PUZZLE2", (80, 170, 90), "piece", (0.12, 0.12, 0.02)),
    3: ("JIGSAW_PUZZLE3", (80, 120, 220), "piece", (0.12, 0.12, 0.02)),
    4: ("JIGSAW_PUZZLE4", (230, 200, 60), "piece", (0.12, 0.12, 0.02)),
    5: ("CARD_KEY", (40, 160, 170), "card", (0.14, 0.09, 0.005)),
    6: ("KEY_SPOON", (190, 190, 200), "stick", (0.03, 0.18, 0.01)),
    7: ("KEY_JIGSAW_PUZZLE", (200, 150, 60), "key", (0.16, 0.05, 0.02)),
    8: ("TAMAGO", (245, 235, 210), "ball", (0.06, 0.08, 0.06)),
    9: ("MILK", (235, 240, 250), "box", (0.07, 0.16, 0.07)),
    10: ("HAND_MIXER", (150, 150, 160), "box", (0.16, 0.09, 0.06)),
    11: ("HAND_MIXER_BEATER", (200, 200, 210), "stick", (0.03, 0.16, 0.03)),
    12: ("HAND_MIXER_KANSEI", (120, 120, 135), "box", (0.16, 0.14, 0.06)),
    13: ("CAKE_KIJI", (240, 220, 160), "can", (0.14, 0.07, 0.14)),
    14: ("CANDLE_TOUCH", (245, 240, 230), "can", (0.03, 0.14, 0.03)),
    15: ("MITON", (200, 60, 60), "box", (0.12, 0.16, 0.04)),
    16: ("CAKE_KIJI_YAKETA", (200, 150, 80), "can", (0.16, 0.06, 0.16)),
    17: ("ICHIGO", (220, 40, 60), "ball", (0.06, 0.06, 0.06)),
    18: ("MEMO_SAIKORO_OKIMONO", (250, 245, 220), "card", (0.1, 0.07, 0.01)),
    19: ("CAKE_PALLET_KNIFE", (180, 180, 190), "stick", (0.02, 0.2, 0.005)),
    20: ("COIN1", (230, 190, 60), "coin", (0.06, 0.006, 0.06)),
    21: ("COIN2", (230, 190, 60), "coin", (0.06, 0.006, 0.06)),
    22: ("COIN3", (230, 190, 60), "coin", (0.06, 0.006, 0.06)),
    23: ("COIN4", (230, 190, 60), "coin", (0.06, 0.006, 0.06)),
    24: ("COIN5", (230, 190, 60), "coin", (0.06, 0.006, 0.06)),
    25: ("COIN6", (230, 190, 60), "coin", (0.06, 0.006, 0.06)),
    26: ("CHEESE_CAKE", (245, 210, 110), "box", (0.12, 0.06, 0.09)),
    27: ("CANDLE_TOUCH_FIRE", (255, 160, 40), "can", (0.03, 0.14, 0.03)),
    28: ("MEMO_OPEN", (255, 250, 235), "card", (0.14, 0.1, 0.003)),
    29: ("HAKURIKIKO", (245, 245, 240), "box", (0.1, 0.14, 0.06)),
    30: ("SATO", (230, 235, 245), "box", (0.1, 0.12, 0.06)),
    31: ("OVEN_PLATE", (110, 110, 120), "card", (0.18, 0.12, 0.01)),
    32: ("BUTTER", (250, 220, 110), "box", (0.1, 0.04, 0.05)),
    33: ("CAKE", (250, 225, 190), "can", (0.16, 0.08, 0.16)),
    34: ("COIN_KANRI", (150, 100, 60), "box", (0.12, 0.08, 0.04)),
    35: ("MUSCAT", (150, 200, 90), "ball", (0.05, 0.05, 0.05)),
    36: ("KIWI", (140, 160, 60), "ball", (0.06, 0.05, 0.06)),
    37: ("BLUE_BERRY", (60, 70, 150), "ball", (0.04, 0.04, 0.04)),
}

SIDE = 128

# 3x5 digits, rows top to bottom.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
    "T": ["111", "010", "010", "010", "010"],
    "W": ["10001", "10001", "10101", "11011", "10001"],
}


def png_bytes(w, h, pixels):
    """pixels: list of rows, each a bytearray of w * 4 RGBA bytes."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Canvas:
    def __init__(self, side):
        self.side = side
        self.rows = [bytearray(side * 4) for _ in range(side)]

    def put(self, x, y, rgba):
        if 0 <= x < self.side and 0 <= y < self.side:
            self.rows[y][x * 4:x * 4 + 4] = bytes(rgba)

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(max(0, y0), min(self.side, y1)):
            for x in range(max(0, x0), min(self.side, x1)):
                self.put(x, y, rgba)

    def ellipse(self, cx, cy, rx, ry, rgba):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, rgba)

    def text(self, s, x, y, scale, rgba):
        for ch in s:
            for row, bits in enumerate(DIGITS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, rgba)
            x += (len(DIGITS[ch][0]) + 1) * scale

    def png(self):
        return png_bytes(self.side, self.side, self.rows)


def item_picture(number, colour, shape):
    c = Canvas(SIDE)
    r, g, b = colour
    # A rounded tile of the item's colour, a darker rim.
    rim = (max(0, r - 60), max(0, g - 60), max(0, b - 60), 255)
    c.rect(6, 6, SIDE - 6, SIDE - 6, rim)
    c.rect(10, 10, SIDE - 10, SIDE - 10, (r, g, b, 255))
    white = (255, 255, 255, 255)
    dark = (40, 30, 30, 255)
    mark = dark if (r + g + b) > 600 else white
    if shape == "ball":
        c.ellipse(64, 56, 30, 30, mark)
    elif shape == "coin":
        c.ellipse(64, 56, 32, 32, mark)
        c.ellipse(64, 56, 22, 22, (r, g, b, 255))
    elif shape == "can":
        c.rect(40, 34, 88, 84, mark)
        c.ellipse(64, 34, 24, 8, mark)
    elif shape == "stick":
        c.rect(58, 20, 70, 92, mark)
        c.ellipse(64, 26, 12, 10, mark)
    elif shape == "key":
        c.ellipse(40, 56, 16, 16, mark)
        c.rect(52, 52, 100, 60, mark)
        c.rect(88, 60, 94, 72, mark)
    elif shape == "piece":
        c.rect(38, 38, 90, 90, mark)
        c.ellipse(64, 34, 10, 10, mark)
        c.ellipse(94, 64, 10, 10, mark)
    elif shape == "card":
        c.rect(28, 40, 100, 80, mark)
    else:
        c.rect(36, 30, 92, 88, mark)
    label = str(number)
    scale = 4
    c.text(label, SIDE - 14 - len(label) * 4 * scale, SIDE - 14 - 5 * scale, scale, mark)
    return c.png()


def logo_picture():
    c = Canvas(SIDE)
    c.ellipse(64, 64, 58, 58, (60, 60, 70, 255))
    c.ellipse(64, 64, 50, 50, (245, 240, 230, 255))
    c.text("TW", 64 - 9 * 5 // 2, 64 - 12, 5, (60, 60, 70, 255))
    return c.png()


SHAPES = {"ball": "sphere", "coin": "cylinder", "can": "cylinder", "stick": "box", "key": "box",
          "piece": "box", "card": "box", "box": "box"}


def hexcolour(rgb):
    return "#%02X%02X%02X" % rgb


def model_template(number, name, colour, shape, size):
    node = {
        "name": "item%d" % number,
        "//": name,
        "components": [{"type": "ShapeRenderer", "shape": SHAPES[shape], "size": list(size),
                        "color": hexcolour(colour)}],
    }
    if number == 27:  # the lit candle's flame
        node["children"] = [{"name": "Flame", "transform": {"position": [0, size[1] / 2 + 0.015, 0]},
                             "components": [{"type": "ShapeRenderer", "shape": "sphere", "size": [0.02, 0.03, 0.02],
                                             "color": "#FFB030", "emission": "#FF9020"}]}]
    if number == 28:  # the opened dice memo: the clue of the dice lock
        node["children"] = memo_clue()
    return node


# The dice lock's clue (rooms/shop/shikake_saikoro.h): the snowman with its dice in their colours
# (red eyes, orange nose, green and blue buttons, as on screen 150) and the four numbers. Drawn on
# the card's face towards -z, which the item camera sees.
MEMO_RULE = [("#D0312D", "10"), ("#3C9A4B", "9"), ("#F08A24", "5"), ("#2F6DB5", "10")]
SEGMENTS = {"0": "abcdef", "1": "bc", "5": "acdfg", "9": "abcdfg"}


def memo_clue():
    z, ink = -0.002, "#3A2E2A"

    def flat(name, x, y, w, h, colour, kind="box"):
        return {"name": name, "transform": {"position": [round(x, 4), round(y, 4), z]},
                "components": [{"type": "ShapeRenderer", "shape": kind, "size": [w, h, 0.001], "color": colour}]}

    parts = [flat("snowman_body", -0.04, -0.02, 0.04, 0.04, "#DADADA", "sphere"),
             flat("snowman_head", -0.04, 0.018, 0.026, 0.026, "#DADADA", "sphere")]
    for name, x, y, colour in [("red1", -0.046, 0.022, 0), ("red2", -0.034, 0.022, 0), ("orange", -0.04, 0.013, 2),
                               ("green1", -0.047, -0.012, 1), ("green2", -0.033, -0.012, 1),
                               ("blue1", -0.047, -0.028, 3), ("blue2", -0.033, -0.028, 3)]:
        parts.append(flat("dot_" + name, x, y, 0.005, 0.005, MEMO_RULE[colour][0]))
    w, h, t = 0.009, 0.015, 0.0018
    places = {"a": (0, h / 2, w, t), "d": (0, -h / 2, w, t), "g": (0, 0, w, t), "f": (-w / 2, h / 4, t, h / 2),
              "b": (w / 2, h / 4, t, h / 2), "e": (-w / 2, -h / 4, t, h / 2), "c": (w / 2, -h / 4, t, h / 2)}
    for row, (colour, number) in enumerate(MEMO_RULE):
        y = 0.03 - 0.02 * row
        parts.append(flat("swatch%d" % (row + 1), 0.006, y, 0.012, 0.012, colour))
        for k, digit in enumerate(number):
            x = 0.024 + 0.013 * k
            for seg in SEGMENTS[digit]:
                dx, dy, sw, sh = places[seg]
                parts.append(flat("row%d_%s%d" % (row + 1, seg, k + 1), x + dx, y + dy, sw, sh, ink))
    return parts


def cake_model():
    def part(name, shape, size, pos, colour, active=True):
        n = {"name": name, "transform": {"position": pos},
             "components": [{"type": "ShapeRenderer", "shape": shape, "size": size, "color": colour}]}
        if not active:
            n["active"] = False
        return n

    fruits = [("Ichigo", "#DC283C"), ("Mango", "#F5A623"), ("Muscat", "#96C85A"),
              ("Kiwi", "#8CA03C"), ("Banana", "#F5E16E"), ("Blueberry", "#3C4696")]
    group = []
    for i, (fruit, col) in enumerate(fruits):
        group.append(part(fruit + "OutObj", "sphere", [0.02, 0.02, 0.02], [0.055, 0.005, 0], col, False))
        group.append(part(fruit + "InObj", "sphere", [0.02, 0.02, 0.02], [0.0, 0.005, 0.01 * (i - 2.5)], col, False))
    group.append(part("HarbObj", "box", [0.02, 0.003, 0.012], [0, 0.02, 0], "#3CA050", False))
    children = [
        part("SpongeShita", "cylinder", [0.16, 0.03, 0.16], [0, -0.02, 0], "#E6B46E"),
        part("NamaCreamShita", "cylinder", [0.162, 0.008, 0.162], [0, -0.002, 0], "#FFFDF5", False),
        part("ChocoCreamShita", "cylinder", [0.162, 0.008, 0.162], [0, -0.002, 0], "#6E412A", False),
        part("SpongeUe", "cylinder", [0.16, 0.03, 0.16], [0, 0, 0], "#E6B46E"),
        part("NamaCreamUe", "cylinder", [0.164, 0.006, 0.164], [0, 0.022, 0], "#FFFDF5", False),
        part("ChocoCreamUe", "cylinder", [0.164, 0.006, 0.164], [0, 0.022, 0], "#6E412A", False),
        {"name": "FruitsGrp", "transform": {"position": [0, 0, 0]}, "children": [
            dict(g, transform={"position": [g["transform"]["position"][0], 0.03, g["transform"]["position"][2]]})
            for g in group]},
    ]
    comp = {"type": "ItemCake"}
    for fruit, _ in fruits:
        comp["m_%sInObj" % fruit] = "FruitsGrp/%sInObj" % fruit
        comp["m_%sOutObj" % fruit] = "FruitsGrp/%sOutObj" % fruit
    comp.update({"m_NamaCreamUeObj": "NamaCreamUe", "m_NamaCreamShitaObj": "NamaCreamShita",
                 "m_ChocoCreamUeObj": "ChocoCreamUe", "m_ChocoCreamShitaObj": "ChocoCreamShita",
                 "m_HarbObj": "FruitsGrp/HarbObj", "m_SpongeUeObj": "SpongeUe", "m_FruitsGrpObj": "FruitsGrp"})
    return {"name": "item33", "tag": "ItemCake", "//": "CAKE", "components": [comp], "children": children}


def write(path, data, binary=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if binary else "w"
    with open(path, mode) as f:
        if binary:
            f.write(data)
        else:
            json.dump(data, f, indent=2)
            f.write("\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    for number, (name, colour, shape, size) in ITEMS.items():
        write(os.path.join(content, "Item", "Images", "item%d.png" % number), item_picture(number, colour, shape), True)
        model = cake_model() if number == 33 else model_template(number, name, colour, shape, size)
        write(os.path.join(content, "Item", "Models", "item%d.json" % number), model)
    write(os.path.join(content, "Item", "tamselworks_logomark.png"), logo_picture(), True)

    sizes = [{"sizex": 90, "sizey": 90, "zoomsizex": 600, "zoomsizey": 600} for _ in ITEMS]
    write(os.path.join(content, "Data", "RoomItemSize.json"), {"sheets": [{"name": "Sheet1", "list": sizes}]})
    poses = []
    for number, (name, colour, shape, size) in ITEMS.items():
        # Flat things lean towards the camera; round and upright things stand.
        tilt = {"card": (-60, 0, 0), "piece": (-60, 0, 0), "coin": (-70, 0, 0), "key": (0, 0, 20),
                "stick": (0, 0, -30)}.get(shape, (15, 30, 0))
        poses.append({"itemno": number, "x": 0, "y": 0, "z": 0, "rx": tilt[0], "ry": tilt[1], "rz": tilt[2],
                      "sx": 1, "sy": 1, "sz": 1})
    write(os.path.join(content, "Data", "RoomItemPos.json"), {"sheets": [{"name": "Sheet1", "list": poses}]})

    prefabs = ["Item/Models/item%d" % n if n in ITEMS and n != 34 else "" for n in range(50)]
    controller = {
        "name": "ItemController",
        "tag": "ItemController",
        "components": [
            {"type": "AudioSource", "clip": "Sound/Se/GetItemSound", "playOnAwake": False},
            {"type": "ItemController", "m_UnDispItemButtonPrefab": "Item/UnDispItemButton",
             "m_ItemFrameBGColor": [255, 240, 230, 230], "m_ItemFrameBGSecondColor": [255, 173, 174, 230],
             "//": "the purse's board shows a coin model, so the purse itself has none",
             "m_ItemPrefab": prefabs},
        ],
    }
    write(os.path.join(content, "Item", "ItemController.json"), controller)


if __name__ == "__main__":
    main()
