#!/usr/bin/env python3
"""Writes the ground-floor shop's generated content: its furniture groups (embedded by
content/Room/Shop.json), the objects the shop's scripts create (the mouse, its chair and coin,
the member card, the jigsaw key, the movable candle cup, the cheese cake and its remains, the
pooled flame and tea steam) and the screen templates of the shop's zones that this file lists.

    tools/make_shop_content.py [CONTENT_DIR]      (default: content/ beside this folder)

Every position is a room (world) position in metres unless a comment says otherwise: the groups'
roots stand at the origin without rotation, so their children's local positions are world ones,
and the doors and lids that the scripts turn to a world rotation hang from an unrotated parent.
Tap areas are laid over the objects they stand for by projecting the object's box through the
screen's camera row (the rows are kept here and in Data/RoomCameraPos), so moving an object or a
camera moves its tap area with it. Run it again after changing a table here; the files it writes
are committed. Content/Room/Shop.json itself is kept by hand: it embeds these groups.
"""
import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")

# ---------------------------------------------------------------- colours

WOOD_DARK = "#8B5A2B"
WOOD_LIGHT = "#C8A165"
WALL = "#F3E9DC"
CEILING = "#FAF7F2"
FLOOR = "#A47551"
STEEL = "#9AA3AB"
INK = "#3B2A1E"
WHITE = "#FFFFFF"
CREAM = "#FAF6EB"
PINK = "#F08CAA"
RED = "#C0392B"
YELLOW = "#F6D66E"
ORANGE = "#F39C12"
GREEN = "#5D8C3A"
BLUE = "#4F7CAC"
GOLD = "#E6BE3C"
CARAMEL = "#AA6428"
CHOCOLATE = "#502D19"
FLAME = "#FFB030"
FLAME_EMISSION = "#C86A10"

# ---------------------------------------------------------------- nodes


def num(x):
    """A number as the content writes it: whole numbers without a point."""
    x = round(float(x), 5)
    return int(x) if x == int(x) else x


def rnd(v):
    return [num(x) for x in v]


def node(name, pos=None, rot=None, scale=None, children=None, components=None, tag=None, active=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if active is False:
        n["active"] = False
    t = {}
    if pos is not None:
        t["position"] = rnd(pos)
    if rot is not None:
        t["rotation"] = rnd(rot)
    if scale is not None:
        t["scale"] = rnd(scale)
    if t:
        n["transform"] = t
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def shape(kind, size, color, emission=None):
    c = {"type": "ShapeRenderer", "shape": kind, "size": rnd(size), "color": color}
    if emission:
        c["emission"] = emission
    return c


def box(name, pos, size, color, rot=None, children=None, components=None, **kw):
    return node(name, pos, rot, children=children, components=[shape("box", size, color)] + (components or []), **kw)


def cyl(name, pos, size, color, rot=None, children=None, **kw):
    return node(name, pos, rot, children=children, components=[shape("cylinder", size, color)], **kw)


def ball(name, pos, size, color, rot=None, children=None, emission=None, **kw):
    return node(name, pos, rot, children=children, components=[shape("sphere", size, color, emission)], **kw)


def group(name, children, pos=None, **kw):
    return node(name, pos, children=children, **kw)


def offset(p, d):
    return [p[0] + d[0], p[1] + d[1], p[2] + d[2]]


def dumps(value, indent=0, lead=0, width=110):
    """JSON as the hand-written content is laid out: a value on one line when it fits, else one
    member or element a line. `lead` is how far the line already reaches before the value."""
    one = json.dumps(value, ensure_ascii=False)
    if max(indent, lead) + len(one) <= width or not isinstance(value, (dict, list)) or not value:
        return one
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for k, v in value.items():
            key = pad + json.dumps(k, ensure_ascii=False) + ": "
            items.append(key + dumps(v, indent + 2, len(key), width))
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(doc) + "\n")


# ---------------------------------------------------------------- the shell


def structure():
    kids = [
        box("shop_floor", (2.0, -0.025, -1.6), (11.2, 0.05, 9.6), FLOOR),
        box("shop_ceiling_west", (-0.1, 2.775, -1.6), (7.0, 0.05, 9.6), CEILING),
        box("shop_ceiling_east", (5.95, 2.775, -1.6), (3.3, 0.05, 9.6), CEILING),
        box("shop_ceiling_stairs_north", (3.85, 2.775, 1.0), (0.9, 0.05, 4.4), CEILING),
        box("shop_wall_north_west", (-2.05, 1.375, 3.25), (3.1, 2.75, 0.1), WALL),
        box("shop_wall_north_east", (3.95, 1.375, 3.25), (7.3, 2.75, 0.1), WALL),
        box("shop_wall_north_over_door", (-0.1, 2.475, 3.25), (0.8, 0.55, 0.1), WALL),
        box("shop_wall_south", (2.0, 1.375, -6.45), (11.2, 2.75, 0.1), WALL),
        box("shop_wall_west", (-3.65, 1.375, -1.6), (0.1, 2.75, 9.6), WALL),
        box("shop_wall_east", (7.65, 1.375, -1.6), (0.1, 2.75, 9.6), WALL),
        box("shop_entrance_door", (-0.1, 1.1, 3.175), (0.8, 2.2, 0.05), WOOD_DARK),
        # The sign on the locked door; its words are on screen 107.
        box("shop_entrance_sign", (-0.1, 1.45, 3.145), (0.36, 0.16, 0.01), CREAM),
        clock("shop_entrance_clock", (-0.1, 2.45, 3.18), facing="south"),
        box("shop_divider_wall", (1.7, 1.375, -2.1), (2.8, 2.75, 0.1), WALL),
        box("shop_partition_south", (3.15, 1.375, -3.15), (0.1, 2.75, 6.5), WALL),
        box("shop_partition_north", (3.15, 1.375, 2.1), (0.1, 2.75, 2.2), WALL),
        box("shop_partition_lintel", (3.15, 2.425, 0.55), (0.1, 0.65, 0.9), WALL),
        node("shop_cafe_door", (3.15, 0, 1.0), tag="Hiraki4",
             components=[{"type": "HirakiController", "m_Hiraki1Obj": "shop_cafe_door", "m_OpenAngle1": [0, 270, 0],
                          "m_OnOpenEvent": True, "m_EventNo": 14}],
             children=[box("Panel", (0, 1.05, -0.45), (0.05, 2.1, 0.9), WOOD_LIGHT)]),
        clock("shop_back_clock", (3.08, 1.9, -4.3), facing="west"),
    ]
    for i in range(14):
        h = 0.25 * (i + 1)
        kids.append(box("shop_stairs_step%02d" % (i + 1), (3.85, h / 2, -1.3821 - 0.36429 * i), (0.9, h, 0.3643),
                        WOOD_LIGHT))
    return group("shop_structure", kids)


def clock(name, pos, facing):
    """A live wall clock (decoration only); the hands turn about the face's normal."""
    if facing == "south":
        face = node("Face", rot=(90, 0, 0), components=[shape("cylinder", (0.4, 0.02, 0.4), WHITE)])
        hour, minute = (0.0, 0, -0.02), (0.0, 0, -0.035)
        hsize, msize = (0.02, 0.14, 0.01), (0.015, 0.2, 0.01)
        kind = 2
    else:
        face = node("Face", rot=(0, 0, 90), components=[shape("cylinder", (0.4, 0.02, 0.4), WHITE)])
        hour, minute = (-0.02, 0, 0.0), (-0.035, 0, 0.0)
        hsize, msize = (0.01, 0.14, 0.02), (0.01, 0.2, 0.015)
        kind = 0
    return node(name, pos, components=[{"type": "TokeiController", "Type": kind, "onGyakuKaiten": True,
                                        "hourObj": name + "/HourHand", "minuteObj": name + "/MinuteHand"}],
                children=[face,
                          node("HourHand", hour, children=[box("Hand", (0, 0.07, 0), hsize, INK)]),
                          node("MinuteHand", minute, children=[box("Hand", (0, 0.1, 0), msize, INK)])])


# ---------------------------------------------------------------- shop front


def display_cabinet():
    cx, cz = -2.7, 0.8
    tower_x = -2.75
    # The macaron box on the tower's lowest tier, seen from the same side as the register's keys
    # (looking west): rows run from far (west) to near, hollows from left (south) to right.
    macaron = [1, 1, 0, 0, 1, 0, 1, 0, 1]
    hollows = []
    for r in range(3):
        for c in range(3):
            p = (-0.04 + 0.04 * r, 0.012, -0.04 + 0.04 * c)
            hollows.append(box("hollow%d" % (r * 3 + c + 1), p, (0.032, 0.004, 0.032), "#D8B48A"))
            if macaron[r * 3 + c]:
                hollows.append(cyl("macaron%d" % (r * 3 + c + 1), offset(p, (0, 0.01, 0)), (0.028, 0.018, 0.028),
                                   CARAMEL))
    return group("shop_display", [
        group("shop_display_cabinet", [
            box("bottom", (cx, 0.01, cz), (1.1, 0.02, 1.1), WOOD_DARK),
            box("top", (cx, 0.44, cz), (1.1, 0.02, 1.1), WOOD_DARK),
            box("wall_west", (cx - 0.54, 0.225, cz), (0.02, 0.45, 1.1), WOOD_DARK),
            box("wall_south", (cx, 0.225, cz - 0.54), (1.1, 0.45, 0.02), WOOD_DARK),
            box("wall_north", (cx, 0.225, cz + 0.54), (1.1, 0.45, 0.02), WOOD_DARK),
        ]),
        node("shop_display_cupboard_door", (-2.13, 0.0, 1.35), tag="Hiraki1",
             components=[{"type": "HirakiController", "m_Hiraki1Obj": "shop_display_cupboard_door",
                          "m_OpenAngle1": [0, 270, 0], "m_OnOpenEvent": True, "m_EventNo": 1}],
             children=[box("Panel", (0, 0.225, -0.55), (0.03, 0.45, 1.1), WOOD_LIGHT),
                       box("handle", (0.025, 0.25, -1.0), (0.02, 0.08, 0.03), GOLD)]),
        box("shop_display_drawer", (cx, 0.15, cz), (0.9, 0.1, 0.9), WOOD_LIGHT, tag="Hikidashi1",
            components=[{"type": "HikidashiController", "Type": 0, "m_MovePos": -2.0, "m_OnOpenEvent": True,
                         "m_EventNo": 2}],
            children=[box("get_item_jigsaw_puzzle1", (0.25, 0.055, 0), (0.06, 0.01, 0.06), "#DC5050")]),
        group("shop_cake_tower", [
            cyl("tier1", (tower_x, 0.525, cz), (0.56, 0.15, 0.56), PINK),
            cyl("tier2", (tower_x, 0.66, cz), (0.3, 0.12, 0.3), CREAM),
            cyl("tier3", (tower_x, 0.76, cz), (0.16, 0.08, 0.16), PINK),
            # the decoration candle's spot (the pooled flame stands at (-2.713, 0.848, 0.814))
            cyl("candle", (-2.713, 0.815, 0.814), (0.018, 0.05, 0.018), CREAM),
        ]),
        box("shop_macaron_box", (-2.52, 0.61, 0.75), (0.14, 0.02, 0.14), YELLOW, children=hollows),
    ])


def umbrella_stand():
    return node("shop_umbrella_stand", (0.75, 0.275, 2.95), children=[
        box("bottom", (0, -0.2675, 0), (0.3, 0.015, 0.3), BLUE),
        box("wall_west", (-0.1425, 0, 0), (0.015, 0.55, 0.3), BLUE),
        box("wall_east", (0.1425, 0, 0), (0.015, 0.55, 0.3), BLUE),
        box("wall_south", (0, 0, -0.1425), (0.3, 0.55, 0.015), BLUE),
        box("wall_north", (0, 0, 0.1425), (0.3, 0.55, 0.015), BLUE),
        box("inside_bottom", (0, -0.26, 0), (0.27, 0.005, 0.27), "#2E4A66"),
        box("get_item_jigsaw_puzzle4", (0, -0.252, 0), (0.06, 0.01, 0.06), "#E6C83C"),
        # an umbrella leaning in the stand
        cyl("umbrella", (0.05, 0.2, 0.05), (0.05, 0.8, 0.05), RED, rot=(8, 0, -6)),
    ])


def candy_shelf():
    jar = (2.95, 1.1, 1.5)
    # The jar's label faces the shop (west): from the left (north) pink, green, white, yellow.
    label_dots = []
    for i, colour in enumerate(["#F08CAA", "#6DBE5A", "#FFFFFF", "#F2D94E"]):
        label_dots.append(ball("konpeito%d" % (i + 1), (-0.004, 0, 0.045 - 0.03 * i), (0.022, 0.022, 0.022), colour))
    return group("shop_candy_shelf", [
        box("back", (3.075, 0.95, 1.75), (0.05, 1.9, 1.2), WOOD_DARK),
        box("board1", (2.9, 0.49, 1.75), (0.3, 0.02, 1.2), WOOD_LIGHT),
        box("board2", (2.9, 0.99, 1.75), (0.3, 0.02, 1.2), WOOD_LIGHT),
        box("board3", (2.9, 1.49, 1.75), (0.3, 0.02, 1.2), WOOD_LIGHT),
        box("board4", (2.9, 1.89, 1.75), (0.3, 0.02, 1.2), WOOD_LIGHT),
        node("shop_konpeito_jar", jar, components=[shape("cylinder", (0.15, 0.2, 0.15), [200, 230, 255, 120])],
             children=[box("label", (-0.077, 0.0, 0), (0.004, 0.05, 0.13), CREAM, children=label_dots),
                       cyl("lid", (0, 0.11, 0), (0.16, 0.02, 0.16), PINK)]),
        node("shop_candy_box", (2.93, 0.575, 1.85), children=[
            box("base", (0, -0.025, 0), (0.25, 0.1, 0.25), PINK),
            box("wall_west", (-0.12, 0.05, 0), (0.01, 0.05, 0.25), PINK),
            box("wall_east", (0.12, 0.05, 0), (0.01, 0.05, 0.25), PINK),
            box("wall_south", (0, 0.05, -0.12), (0.23, 0.05, 0.01), PINK),
            box("wall_north", (0, 0.05, 0.12), (0.23, 0.05, 0.01), PINK),
            box("get_item_jigsaw_puzzle2", (-0.015, 0.03, 0), (0.06, 0.01, 0.06), "#50AA5A"),
        ]),
        node("shop_candy_box_lid", (3.055, 0.65, 1.85), tag="Hiraki5",
             components=[{"type": "HirakiController", "m_Hiraki1Obj": "shop_candy_box_lid", "m_OpenAngle1": [0, 0, 260],
                          "m_OnOpenEvent": True, "m_EventNo": 5}],
             children=[box("Panel", (-0.125, 0.01, 0), (0.25, 0.02, 0.26), RED)]),
    ])


def card_reader_corner():
    """The shop side of the cafe door: the card reader's body and the three-button box's drawer
    (the box itself, with its buttons, and the reader's lamp are named by the code and the locks)."""
    return group("shop_card_reader_corner", [
        box("shop_card_reader_body", (3.05, 0.96, -0.34), (0.08, 0.16, 0.12), STEEL,
            # the slot the member card slides into (the card lies flat, at the slot's height)
            children=[box("slot", (-0.041, 0.0022, 0), (0.004, 0.006, 0.07), INK)]),
        # the members-only plate over the reader; its words are on screen 510
        box("shop_card_reader_plate", (3.095, 1.2, -0.34), (0.01, 0.08, 0.24), CREAM),
        box("shop_button_box_drawer", (3.0, 0.98, -0.8), (0.14, 0.08, 0.2), WOOD_LIGHT, tag="Hikidashi5",
            components=[{"type": "HikidashiController", "Type": 0, "m_MovePos": 2.75, "m_OnOpenEvent": True,
                         "m_EventNo": 38}],
            children=[cyl("get_item_candle_touch", (-0.01, 0.045, 0), (0.02, 0.12, 0.02), CREAM, rot=(90, 0, 0))]),
    ])


def button_box():
    return box("shop_button_box", (3.0, 1.15, -0.8), (0.15, 0.25, 0.22), WOOD_DARK, children=[
        cyl("button_large", (-0.085, 0.031, -0.046), (0.042, 0.02, 0.042), RED, rot=(0, 90, 0)),
        cyl("button_medium", (-0.085, 0.031, 0.0), (0.034, 0.02, 0.034), YELLOW, rot=(0, 90, 0)),
        cyl("button_small", (-0.085, 0.031, 0.043), (0.026, 0.02, 0.026), GREEN, rot=(0, 90, 0)),
    ])


# ---------------------------------------------------------------- shop back


REGI_KEYS = (-2.75, 1.13, -3.95)
REGI_ANSWER = [1, 1, 0, 0, 1, 0, 1, 0, 1]


def regi_key_offsets():
    return [(-0.05 + 0.05 * (i // 3), 0, -0.05 + 0.05 * (i % 3)) for i in range(9)]


def register():
    keys = [box("shop_regi_button%d" % (i + 1), d, (0.04, 0.015, 0.04), "#3A2700") for i, d in enumerate(regi_key_offsets())]
    return group("shop_regi_corner", [
        box("shop_regi_counter", (-2.75, 0.5, -3.6), (1.1, 1.0, 2.0), WOOD_DARK),
        box("shop_regi", (-2.75, 1.06, -3.7), (0.45, 0.12, 0.75), STEEL),
        box("shop_regi_display_tower", (-2.75, 1.25, -3.3), (0.12, 0.3, 0.08), INK,
            children=[box("display", (0.061, 0.08, 0), (0.002, 0.08, 0.06), "#7FD4A0")]),
        # the decoration candle's spot on the register (the pooled flame stands at (-2.755, 1.192, -3.642))
        cyl("shop_regi_candle", (-2.755, 1.15, -3.642), (0.018, 0.06, 0.018), CREAM),
        box("shop_regi_drawer", (-2.75, 0.92, -3.6), (1.0, 0.1, 0.6), WOOD_LIGHT, tag="Hikidashi2",
            components=[{"type": "HikidashiController", "Type": 0, "m_MovePos": -2.3, "m_OnOpenEvent": True,
                         "m_EventNo": 8}],
            children=[box("get_item_jigsaw_puzzle3", (0.378, 0.055, -0.04), (0.06, 0.01, 0.06), "#5078DC"),
                      pudding_menu()]),
    ]), node("shop_regi_button", REGI_KEYS, children=keys)


def pudding_menu():
    kids = [box("card", (0, 0, 0), (0.05, 0.004, 0.065), "#C9D6DF")]
    for i, (sauce, body) in enumerate([("#AA6428", "#F6D66E"), ("#FAF6EB", "#502D19"), ("#F08CAA", "#FAF6EB"),
                                       ("#502D19", "#82AA50")]):
        z = -0.0225 + 0.015 * i
        kids.append(box("pudding%d_sauce" % (i + 1), (-0.009, 0.003, z), (0.012, 0.002, 0.01), sauce))
        kids.append(box("pudding%d_body" % (i + 1), (0.006, 0.003, z), (0.016, 0.002, 0.012), body))
    return node("shop_pudding_menu", (0.3735, 0.052, 0.045), children=kids)


def regi_decorations():
    """The key pad as plain decoration: the locked look (dark caramel), and the unlocked look
    (the keys of the solved pattern raised and lit)."""
    locked, unlocked = [], []
    for i, d in enumerate(regi_key_offsets()):
        p = offset(REGI_KEYS, d)
        locked.append(box("key%d" % (i + 1), p, (0.04, 0.015, 0.04), "#3A2700"))
        on = REGI_ANSWER[i]
        unlocked.append(box("key%d" % (i + 1), offset(p, (0, -0.004 if on else 0, 0)), (0.04, 0.015, 0.04),
                            "#A67C52" if on else "#3A2700"))
    return [group("shop_regi_button_GRP", locked), group("shop_regi_button_GRP_unlock", unlocked)]


HAKO_BUTTONS = ["1U", "1D", "2U", "2D", "3U", "3D", "4U", "4D"]


def hako_button_pos(name):
    x = {"1": 0.073, "2": 0.024, "3": -0.024, "4": -0.073}[name[0]]
    return (x, 0.021 if name[1] == "U" else -0.021, 0.005)


def bookshelf_fixed():
    """The fixed frame with the lid box on its top shelf (a direct child of the shop: not on the
    swinging case). The lid pivots on its back edge; open is local (-40, 0, 0)."""
    frame = group("shop_hondana_frame", [
        box("west", (-1.7, 1.15, -6.175), (0.2, 2.3, 0.45), WOOD_DARK),
        box("east", (0.7, 1.15, -6.175), (0.2, 2.3, 0.45), WOOD_DARK),
        box("top", (-0.5, 1.775, -6.175), (2.6, 0.05, 0.45), WOOD_DARK),
        box("roof", (-0.5, 2.275, -6.175), (2.6, 0.05, 0.45), WOOD_DARK),
        box("back", (-0.5, 2.025, -6.39), (2.6, 0.45, 0.02), WOOD_DARK),
        # books on the top shelf, beside the box
        box("books_west", (-1.35, 1.93, -6.2), (0.3, 0.26, 0.2), "#6A8EAE"),
        box("books_east", (0.2, 1.92, -6.2), (0.45, 0.24, 0.2), "#B5651D"),
        box("shop_hondana_hako", (-0.9, 1.835, -6.15), (0.38, 0.07, 0.28), RED,
            children=[box("get_item_card_key", (0, 0.037, 0.02), (0.085, 0.004, 0.055), "#28A0AA")]),
    ])
    working = [box("hondana_hako_button" + n, hako_button_pos(n), (0.03, 0.03, 0.01), CREAM) for n in HAKO_BUTTONS]
    deco = [box("button" + n, hako_button_pos(n), (0.03, 0.03, 0.01), "#D9CBB8") for n in HAKO_BUTTONS]
    lid = node("shop_hondana_hako_futa", (-0.9, 2.05, -6.3), children=[
        box("Panel", (0, -0.01, 0.15), (0.4, 0.02, 0.3), RED),
        box("front", (0, -0.09, 0.295), (0.4, 0.16, 0.01), RED),
        box("back", (0, -0.09, 0.005), (0.4, 0.16, 0.01), RED),
        box("side_west", (-0.195, -0.09, 0.15), (0.01, 0.16, 0.28), RED),
        box("side_east", (0.195, -0.09, 0.15), (0.01, 0.16, 0.28), RED),
        node("hondana_hako_buttonGRP", (0, -0.13, 0.3), children=deco),
        node("hondana_hako_button", (0, -0.13, 0.3), children=working),
    ])
    return frame, lid


# The last drawer's ladybugs, left to right, and their spots (3, 1, 5, 2, 4).
LADYBUG_X = [0.1445, 0.0973, 0.05, 0.0027, -0.0445]
LADYBUG_SPOTS = [3, 1, 5, 2, 4]
SPOT_PLACES = {
    1: [(0, 0)],
    2: [(-0.007, 0), (0.007, 0)],
    3: [(-0.008, -0.006), (0.008, -0.006), (0, 0.007)],
    4: [(-0.007, -0.007), (0.007, -0.007), (-0.007, 0.007), (0.007, 0.007)],
    5: [(-0.008, -0.008), (0.008, -0.008), (0, 0), (-0.008, 0.008), (0.008, 0.008)],
}

TENBIN_ARM_LOCAL = (-0.55, 1.2, 0.03)  # below shop_hondana_hiraku
# The folded note on the last drawer, in front of the last two ladybugs (below the drawer), where
# screen 625 shows its tap area.
NOTE_LOCAL = (-0.026, 0.155, -0.09)


def bookshelf_case():
    """The swinging case, hinged at its east edge (local x 0 .. -2.2, unrotated when closed), with
    the balance on its middle shelf and the last drawer at its bottom."""
    coins = []
    for i in range(6):
        coins.append(cyl("set_tenbin_coin%d" % (i + 1), ((-0.02 if i % 2 == 0 else 0.02), -0.118 + 0.008 * (i // 2),
                                                          0), (0.034, 0.006, 0.034), GOLD, active=False))
    pan_r = node("shop_tenbin_saraR", (-0.22, 0, 0), children=[
        box("string_w", (-0.05, -0.06, 0), (0.003, 0.12, 0.003), INK),
        box("string_e", (0.05, -0.06, 0), (0.003, 0.12, 0.003), INK),
        cyl("pan", (0, -0.125, 0), (0.14, 0.008, 0.14), STEEL),
    ] + coins)
    pan_l = node("shop_tenbin_saraL", (0.22, 0, 0), children=[
        box("string_w", (-0.05, -0.06, 0), (0.003, 0.12, 0.003), INK),
        box("string_e", (0.05, -0.06, 0), (0.003, 0.12, 0.003), INK),
        cyl("pan", (0, -0.125, 0), (0.14, 0.008, 0.14), STEEL),
        cyl("weight", (0, -0.1, 0), (0.06, 0.04, 0.06), INK),
    ])
    arm = node("shop_tenbin_arm", TENBIN_ARM_LOCAL, components=[shape("box", (0.5, 0.015, 0.025), STEEL)],
               children=[pan_r, pan_l])
    ladybugs = []
    for i, x in enumerate(LADYBUG_X):
        spots = [box("spot%d" % (k + 1), (dx, dy, -0.0105), (0.005, 0.005, 0.002), INK)
                 for k, (dx, dy) in enumerate(SPOT_PLACES[LADYBUG_SPOTS[i]])]
        ladybugs.append(box("ladybug%d" % (i + 1), (x, 0.16, -0.171), (0.035, 0.035, 0.02), "#BE1E1E", rot=(90, 0, 0),
                            children=spots))
    drawer = node("shop_hondana_saigo_shikake_hikidashi", (-1.1, 0.25, 0.2), children=[
        box("body", (0, 0, -0.18), (0.8, 0.3, 0.36), WOOD_DARK),
        box("front", (0, 0, 0.005), (0.82, 0.32, 0.01), WOOD_LIGHT),
        box("knob", (0, 0.0, 0.02), (0.06, 0.03, 0.02), GOLD),
        # the folded note (its words are on screen 626)
        box("note", NOTE_LOCAL, (0.09, 0.004, 0.06), CREAM),
    ] + ladybugs)
    case = group("case", [
        box("back", (-1.1, 0.85, -0.19), (2.2, 1.7, 0.02), WOOD_LIGHT),
        box("side_west", (-2.19, 0.85, 0), (0.02, 1.7, 0.4), WOOD_LIGHT),
        box("side_east", (-0.01, 0.85, 0), (0.02, 1.7, 0.4), WOOD_LIGHT),
        box("top", (-1.1, 1.69, 0), (2.2, 0.02, 0.4), WOOD_LIGHT),
        box("bottom", (-1.1, 0.05, 0), (2.2, 0.1, 0.4), WOOD_LIGHT),
        box("board_low", (-1.1, 0.45, 0), (2.2, 0.02, 0.4), WOOD_LIGHT),
        box("board_mid", (-1.1, 0.86, 0), (2.2, 0.02, 0.4), WOOD_LIGHT),
        box("books_low_w", (-1.85, 0.62, -0.02), (0.45, 0.32, 0.3), "#7A9E7E"),
        box("books_low_e", (-0.4, 0.6, -0.02), (0.55, 0.28, 0.3), "#A0522D"),
        box("books_mid_w", (-1.75, 1.02, -0.02), (0.5, 0.3, 0.3), "#6A8EAE"),
        # the balance's post and its plaque (its word is on screen 620)
        box("tenbin_post", (-0.55, 1.035, 0.03), (0.02, 0.33, 0.02), STEEL),
        box("tenbin_foot", (-0.55, 0.875, 0.03), (0.12, 0.01, 0.08), STEEL),
        box("tenbin_plaque", (-0.55, 0.9, 0.075), (0.1, 0.04, 0.005), CREAM),
    ])
    return node("shop_hondana_hiraku", (0.6, 0, -6.175), children=[case, arm, drawer])


JIGSAW = (1.0, 1.55, -2.17)
PIECES = [("#DC5050", -1, 1), ("#50AA5A", 1, 1), ("#5078DC", -1, -1), ("#E6C83C", 1, -1)]  # TL, TR, BL, BR
KEYHOLE = (1.044702, 1.530831, -2.182)
DOOR = (0.75, 1.45, -2.17)  # the little door's hinge (west edge)


def jigsaw_objects():
    slots, pieces = [], []
    for i, (colour, sx, sy) in enumerate(PIECES):
        p = (0.175 * sx, 0.125 * sy, -0.011)
        slots.append(box("slot%d" % (i + 1), offset(p, (0, 0, 0.004)), (0.33, 0.23, 0.002), "#E9DFC9"))
        pieces.append(box("set_item_jigsaw%d" % (i + 1), p, (0.34, 0.24, 0.004), colour))
    board = node("shop_jigsaw_puzzle", JIGSAW, components=[shape("box", (0.7, 0.5, 0.02), "#D8C7A0")],
                 children=slots + pieces + [box("keyhole", (KEYHOLE[0] - JIGSAW[0], KEYHOLE[1] - JIGSAW[1], -0.014),
                                                (0.014, 0.03, 0.004), INK)])
    # The picture left when the puzzle has burnt: a cake shop at dusk, with a hole for the door.
    hole_x0, hole_x1 = DOOR[0] - JIGSAW[0], DOOR[0] + 0.2 - JIGSAW[0]
    hole_y0, hole_y1 = DOOR[1] - 0.1 - JIGSAW[1], DOOR[1] + 0.1 - JIGSAW[1]
    w, h = 0.35, 0.25

    def strip(name, x0, x1, y0, y1, colour):
        return box(name, ((x0 + x1) / 2, (y0 + y1) / 2, 0), (x1 - x0, y1 - y0, 0.02), colour)

    picture = node("shop_jigsaw_picture", JIGSAW, children=[
        strip("left", -w, hole_x0, -h, h, "#F4A261"),
        strip("right", hole_x1, w, -h, h, "#F4A261"),
        strip("below", hole_x0, hole_x1, -h, hole_y0, "#E76F51"),
        strip("above", hole_x0, hole_x1, hole_y1, h, "#F4A261"),
        box("sun", (0.18, 0.12, -0.012), (0.08, 0.08, 0.004), "#FFE066"),
        box("roof", (0.12, -0.06, -0.012), (0.16, 0.05, 0.004), "#8D3B2F"),
        box("frame_top", (0, h + 0.01, 0), (0.72, 0.02, 0.03), WOOD_DARK),
        box("frame_bottom", (0, -h - 0.01, 0), (0.72, 0.02, 0.03), WOOD_DARK),
        # the niche behind the little door, with its five painted arrows
        box("niche", ((hole_x0 + hole_x1) / 2, (hole_y0 + hole_y1) / 2, 0.012), (0.2, 0.2, 0.004), "#3D2B1F",
            children=niche_arrows()),
    ])
    moeru = node("shop_jigsaw_puzzle_moeru", offset(JIGSAW, (0, 0, -0.016)),
                 components=[shape("box", (0.7, 0.5, 0.004), "#E85D04", emission="#7A2000")], active=False)
    door = node("shop_jigsaw_picture_door", DOOR, children=[
        box("Panel", (0.1, 0, -0.0), (0.2, 0.2, 0.01), WOOD_DARK),
        ball("knob", (0.17, 0, -0.01), (0.015, 0.015, 0.015), GOLD),
    ])
    return [board, picture, moeru], door


def niche_arrows():
    """Five arrows painted on the niche's back, left to right: left, up, up, right, down."""
    arrows = []
    dirs = [180, 90, 90, 0, 270]  # degrees about the niche's normal, 0 pointing right (+x)
    for i, d in enumerate(dirs):
        x = -0.072 + 0.036 * i
        # the arrow drawn along +x, turned about z; the niche faces -z, so +x is the viewer's right
        arrows.append(node("arrow%d" % (i + 1), (x, 0, -0.003), rot=(0, 0, d), children=[
            box("shaft", (-0.004, 0, 0), (0.018, 0.004, 0.002), "#FFE066"),
            box("head_a", (0.006, 0.004, 0), (0.009, 0.004, 0.002), "#FFE066", rot=(0, 0, -40)),
            box("head_b", (0.006, -0.004, 0), (0.009, 0.004, 0.002), "#FFE066", rot=(0, 0, 40)),
        ]))
    return arrows


def sideboard():
    return box("shop_sideboard", (1.1, 0.625, -2.575), (1.6, 1.25, 0.75), WOOD_DARK)


# ---------------------------------------------------------------- cafe corner


TEA_CUP_A = (6.187, 0.99, -2.659)
TEA_CUP_B = (5.829, 1.06, -4.944)
PLATE = (5.93, 1.025, -5.32)
COIN6 = (5.95, 1.045, -5.30)
CUP_PLACES = [  # (cup position, moved height, colour): pink, orange, yellow, green, blue
    ((7.311108, 1.784132, 1.987306), 0.97955, "#F08CAA"),
    ((7.311108, 1.584132, 1.702907), 1.3808, "#F39C12"),
    ((7.311108, 1.384132, 1.418508), 1.7809, "#F6D66E"),
    ((7.311108, 1.184132, 1.134109), 1.58, "#5D8C3A"),
    ((7.311108, 0.9841325, 0.845864), 1.1815, "#4F7CAC"),
]
FLAME_ABOVE_CUP = 0.063  # the flame stands this much above its cup's centre


def candle_cup(name, pos, colour, with_plate=True):
    kids = [cyl("wax", (0, 0.035, 0), (0.07, 0.01, 0.07), CREAM), cyl("wick", (0, 0.047, 0), (0.004, 0.014, 0.004), INK)]
    if with_plate:
        kids.append(box("plate", (0.02, -0.055, 0), (0.16, 0.012, 0.16), WOOD_LIGHT))
    return node(name, pos, components=[shape("cylinder", (0.09, 0.1, 0.09), colour)], children=kids)


def cafe_corner():
    mugs = []
    for i, (size, colour) in enumerate([("L", "#E07A5F"), ("S", "#81B29A"), ("M", "#F2CC8F"), ("S", "#81B29A"),
                                        ("L", "#E07A5F")]):
        d, h = {"L": (0.09, 0.11), "M": (0.07, 0.085), "S": (0.05, 0.06)}[size]
        mugs.append(cyl("mug%d" % (i + 1), (5.12 + 0.14 * i, 1.725 + h / 2, 3.13), (d, h, d), colour))
    steps = []
    rails = [box("rail_north", (7.47, 1.35, 2.15), (0.06, 1.3, 0.03), WOOD_DARK),
             box("rail_south", (7.47, 1.35, 0.68), (0.06, 1.3, 0.03), WOOD_DARK),
             box("backboard", (7.585, 1.35, 1.415), (0.03, 1.3, 1.5), "#E0CDB5")]
    return group("shop_cafe_corner", [
        cyl("shop_cafe_table_a", (6.05, 0.475, -2.7), (0.9, 0.95, 0.9), WOOD_LIGHT),
        cyl("shop_cafe_table_a_cup", TEA_CUP_A, (0.08, 0.08, 0.08), WHITE, children=[
            # the spoon with its key-shaped handle, standing in the tea
            box("get_item_key_spoon", (0.012, 0.07, 0.0), (0.008, 0.12, 0.006), "#C8C8D2", rot=(0, 0, -12),
                children=[box("bit", (0.01, 0.05, 0), (0.014, 0.008, 0.004), "#C8C8D2")]),
            cyl("tea", (0, 0.035, 0), (0.07, 0.005, 0.07), "#9C5B2E"),
        ]),
        # Table B is small: the mouse stands beside it (awake) and lies on the bench by it (asleep).
        cyl("shop_cafe_table_b", (5.85, 0.51, -5.15), (0.6, 1.02, 0.6), WOOD_LIGHT),
        cyl("shop_cafe_table_b_cup", TEA_CUP_B, (0.08, 0.08, 0.08), WHITE,
            children=[cyl("tea", (0, 0.035, 0), (0.07, 0.005, 0.07), "#9C5B2E")]),
        box("shop_cafe_stool", (5.586, 0.4775, -5.38), (0.1, 0.955, 0.1), WOOD_DARK),
        box("shop_cafe_bench", (5.44, 0.4425, -5.25), (0.2, 0.885, 0.3), WOOD_DARK),
        group("shop_candle_shelf", rails + steps),
        box("shop_mug_rack", (5.4, 1.7, 3.15), (0.8, 0.05, 0.15), WOOD_DARK, children=[]),
        group("shop_mugs", mugs),
    ])


def cafe_nobake():
    first = [candle_cup("cup%d" % (i + 1), p, c) for i, (p, _, c) in enumerate(CUP_PLACES)]
    moved = [candle_cup("cup%d" % (i + 1), (p[0], h, p[2]), c) for i, (p, h, c) in enumerate(CUP_PLACES)]
    fire = [ball("fire%d" % (i + 1), (7.306, h + FLAME_ABOVE_CUP, p[2] + 0.002), (0.02, 0.04, 0.02), FLAME,
                 emission=FLAME_EMISSION) for i, (p, h, c) in enumerate(CUP_PLACES)]
    plate = cyl("cafe1f_nezumi_sara", PLATE, (0.17, 0.01, 0.17), CREAM, children=[
        cyl("get_item_coin6", (COIN6[0] - PLATE[0], COIN6[1] - PLATE[1], COIN6[2] - PLATE[2]), (0.03, 0.004, 0.03),
            GOLD)])
    return [group("shop_candle_cup_ugokumae", first), group("shop_candle_cup_ugoitaato", moved),
            group("candle_fire", fire), plate]


def nobake(jigsaw):
    return group("NoBakeStaticObj", [
        node("shop_card_reader", (3.05, 0.96, -0.34), children=[
            box("shop_card_reader_lamp", (-0.045, 0.05, 0), (0.01, 0.02, 0.02), "#FF0000")]),
        node("FlashRoom", (-0.5, 1.15, -7.25), components=[shape("box", (2.2, 2.3, 1.5), WHITE, emission="#F0F0F0")]),
    ] + regi_decorations() + jigsaw + cafe_nobake())


# ---------------------------------------------------------------- what the scripts create


def created_templates():
    out = {}
    # Created turned (106.812, 270, 270): its local x runs into the reader's slot (+x), z is its thickness.
    out["Anime/AnimeMemberCard"] = box("AnimeMemberCard", None, (0.085, 0.055, 0.003), "#28A0AA",
                                       children=[box("logo", (-0.02, 0, -0.002), (0.025, 0.025, 0.002), WHITE)])
    out["Anime/AnimeItemJigsawKey"] = node("AnimeItemJigsawKey", components=[
        {"type": "AnimeItemKey", "m_PlayOnAwake": True, "KeyHoko": 2, "m_MovePos": -2.18, "m_KeyAngle": 2,
         "m_KaitenKakudo": -90, "m_ScreenNo": 683}], children=[
        box("shaft", (0, 0, 0.03), (0.008, 0.008, 0.06), "#C89632"),
        box("bow", (0, 0, -0.01), (0.03, 0.03, 0.006), "#C89632"),
        box("bit", (0, -0.006, 0.055), (0.004, 0.012, 0.01), "#C89632"),
    ])
    out["Anime/CandleCup"] = candle_cup("CandleCup", None, "#D9CBB8")
    out["SetItem/SetItemCakeCheese"] = node("SetItemCakeCheese", children=[
        box("cake", (0.0, 0.024, 0.0), (0.1, 0.045, 0.08), "#F7DC8B"),
        box("crust", (0.0, 0.002, 0.0), (0.102, 0.006, 0.082), "#C68B3C"),
    ])
    out["SetItem/CakeCheeseZangai"] = node("CakeCheeseZangai", children=[
        box("crumbs", (-0.03, 0.004, -0.02), (0.04, 0.006, 0.025), "#F7DC8B"),
        box("crust", (-0.03, 0.002, -0.02), (0.045, 0.004, 0.03), "#C68B3C"),
    ])
    out["Chara/NezumiIsu"] = node("NezumiIsu", components=[{"type": "NezumiIsu"}], children=[
        box("rocker_w", (-0.08, 0.01, 0), (0.012, 0.02, 0.26), WOOD_DARK),
        box("rocker_e", (0.08, 0.01, 0), (0.012, 0.02, 0.26), WOOD_DARK),
        box("seat", (0, 0.06, 0), (0.18, 0.02, 0.16), WOOD_LIGHT),
        box("leg_nw", (-0.08, 0.035, 0.06), (0.012, 0.04, 0.012), WOOD_DARK),
        box("leg_ne", (0.08, 0.035, 0.06), (0.012, 0.04, 0.012), WOOD_DARK),
        box("leg_sw", (-0.08, 0.035, -0.06), (0.012, 0.04, 0.012), WOOD_DARK),
        box("leg_se", (0.08, 0.035, -0.06), (0.012, 0.04, 0.012), WOOD_DARK),
        box("back", (0, 0.15, 0.075), (0.18, 0.18, 0.015), WOOD_LIGHT),
    ])
    grey = "#A9A9B0"
    model = node("Model", children=[
        ball("body", (0, 0.055, 0), (0.09, 0.1, 0.08), grey),
        ball("head", (0, 0.125, -0.02), (0.07, 0.06, 0.065), grey),
        ball("ear_w", (-0.03, 0.16, -0.012), (0.035, 0.035, 0.01), "#E8A0B0"),
        ball("ear_e", (0.03, 0.16, -0.012), (0.035, 0.035, 0.01), "#E8A0B0"),
        ball("nose", (0, 0.12, -0.056), (0.013, 0.013, 0.013), "#E8A0B0"),
        ball("eye_w", (-0.014, 0.135, -0.05), (0.008, 0.008, 0.006), INK),
        ball("eye_e", (0.014, 0.135, -0.05), (0.008, 0.008, 0.006), INK),
        box("apron", (0, 0.05, -0.038), (0.06, 0.06, 0.004), WHITE),
        box("tail", (0, 0.025, 0.06), (0.008, 0.008, 0.08), grey, rot=(-30, 0, 0)),
    ])
    out["Chara/CharaNezumi"] = node("CharaNezumi", tag="Nezumi", components=[
        {"type": "Animator", "poseTarget": "Model",
         "states": [{"name": "idleChair"}, {"name": "idleCafe"},
                    {"name": "sleep", "position": [0, -0.02, 0], "rotation": [0, 0, 75]},
                    {"name": "dozoStatus", "rotation": [-12, 0, 0]}],
         "triggers": ["dozo"]},
        {"type": "CharaNezumi", "m_NezumiCoinTemplate": "Chara/NezumiCoin", "m_HanaChotinObj": "HanaChotin"},
    ], children=[model, ball("HanaChotin", (0.025, 0.12, -0.07), (0.04, 0.04, 0.04), [170, 210, 255, 160], active=False)])
    out["Chara/NezumiCoin"] = cyl("NezumiCoin", None, (0.03, 0.004, 0.03), GOLD, tag="NezumiCoin")
    out["Effect/EFF_CandleCupFlame"] = node("EFF_CandleCupFlame", tag="EFFLoop", components=[
        {"type": "ParticleEffect", "m_Looping": True}], children=[
        ball("flame", (0, 0, 0.02), (0.02, 0.02, 0.04), FLAME, emission=FLAME_EMISSION)])
    out["Effect/EFF_tea_steam"] = node("EFF_tea_steam", tag="EFFLoop", components=[
        {"type": "ParticleEffect", "m_Looping": True}], children=[
        ball("puff1", (0, 0.0, 0.03), (0.03, 0.03, 0.05), [255, 255, 255, 110]),
        ball("puff2", (0.01, 0.0, 0.08), (0.025, 0.025, 0.04), [255, 255, 255, 80]),
        ball("puff3", (-0.008, 0.0, 0.12), (0.02, 0.02, 0.035), [255, 255, 255, 55]),
    ])
    return out


# ---------------------------------------------------------------- the shop's groups


def shop_groups():
    jigsaw, door = jigsaw_objects()
    regi_corner, regi_keys = register()
    frame, lid = bookshelf_fixed()
    # Each file is named after its root object, the name the shop's paths use.
    return [structure(), display_cabinet(), umbrella_stand(), candy_shelf(), card_reader_corner(), button_box(),
            regi_corner, regi_keys, frame, lid, bookshelf_case(), door, sideboard(), cafe_corner(), nobake(jigsaw)]


# ---------------------------------------------------------------- cameras and tap areas

W = (60, 70, 66)
M = (42, 49, 46)
C = (30, 35, 33)
T = (22, 26, 24)

# screen: (position, (pitch, yaw, roll), fov set). Rows of the screens this file makes, and of
# the shop screens whose tap areas it places.
CAMERAS = {
    107: ((-0.1, 1.5, 1.6), (7, 0, 0), M),
    119: ((-2.3, 1.25, 0.75), (71, 270, 0), C),
    416: ((2.05, 1.25, -0.8), (20, 90, 0), C),
    510: ((1.85, 1.12, -0.34), (3, 90, 0), C),
    511: ((1.85, 1.12, -0.34), (3, 90, 0), C),
    512: ((0.4, 1.4, -0.7), (4, 73, 0), W),
    520: ((4.6, 1.55, -0.6), (3, 54, 0), W),
    521: ((4.9, 1.6, 1.6), (7, 181, 0), W),
    522: ((6.2, 1.6, -0.4), (9, 287, 0), W),
    523: ((5.2, 1.55, -0.5), (-1, 3, 0), W),
    525: ((5.7, 1.5, -2.3), (39, 126, 0), C),
    535: ((5.4, 1.8, 1.15), (2, 0, 0), M),
    560: ((5.72, 1.85, -6.35), (38.5, 358.5, 0), W),
    562: ((5.72, 1.85, -6.35), (38.5, 358.5, 0), W),
    563: ((5.72, 1.85, -6.35), (38.5, 358.5, 0), W),
    564: ((5.56, 1.3, -6.33), (14, 0, 0), M),
    600: ((-0.5, 1.2, -1.8), (1, 180, 0), W),
    601: ((-0.2, 1.6, -3.7), (13, 268, 0), W),
    602: ((-0.1, 1.55, -4.4), (2, 27, 0), W),
    603: ((-0.4, 1.6, -4.1), (2, 92, 0), W),
    611: ((-0.9, 2.0, -5.2), (6, 180, 0), C),
    612: ((-0.9, 2.3, -5.45), (33, 180, 0), C),
    620: ((0.05, 1.2, -4.3), (4, 180, 0), M),
    621: ((0.05, 1.2, -4.3), (4, 180, 0), M),
    622: ((-0.5, 1.2, -3.8), (26, 180, 0), M),
    626: ((-0.526, 0.85, -5.39), (68, 180, 0), T),
    628: ((-0.5, 1.2, -1.8), (1, 180, 0), W),
    632: ((-0.4, 1.5, -3.8), (5, 178, 0), W),
    680: ((1.0, 1.55, -3.95), (0, 0, 0), M),
    681: ((1.0, 1.55, -3.95), (0, 0, 0), M),
    682: ((1.02, 1.53, -2.85), (0, 2, 0), C),
    683: ((1.0, 1.55, -3.95), (0, 0, 0), M),
    685: ((1.05, 1.55, -4.5), (3, 0, 0), M),
    686: ((0.85, 1.45, -2.85), (0, 0, 0), C),
    687: ((0.85, 1.45, -2.85), (0, 0, 0), C),
}

CANVAS = (1080.0, 1920.0)


def quat_rotate(euler, v):
    """The engine's rotation: yaw * pitch * roll (Y, X, Z), degrees, left-handed y up."""
    px, py, pz = [math.radians(a) for a in euler]

    def rx(a, p):
        x, y, z = p
        return (x, y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a))

    def ry(a, p):
        x, y, z = p
        return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))

    def rz(a, p):
        x, y, z = p
        return (x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a), z)

    return ry(py, rx(px, rz(pz, v)))


def project(screen, p):
    """A world point in the screen's canvas units (origin at the centre), or None behind the camera."""
    pos, rot, fov = CAMERAS[screen]
    d = (p[0] - pos[0], p[1] - pos[1], p[2] - pos[2])
    # the inverse rotation: roll, pitch, yaw undone in reverse order
    x, y, z = d
    a = math.radians(-rot[1])
    x, z = x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a)
    a = math.radians(-rot[0])
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    a = math.radians(-rot[2])
    x, y = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
    if z <= 0.01:
        return None
    t = math.tan(math.radians(fov[0]) / 2)
    aspect = CANVAS[0] / CANVAS[1]
    return (x / (z * t * aspect) * CANVAS[0] / 2, y / (z * t) * CANVAS[1] / 2)


def area_rect(screen, centre, size, pad=30, minimum=150):
    """The canvas rectangle (centre, size) covering a world box, padded and at least `minimum` wide."""
    pts = []
    for sx in (-0.5, 0.5):
        for sy in (-0.5, 0.5):
            for sz in (-0.5, 0.5):
                q = project(screen, (centre[0] + sx * size[0], centre[1] + sy * size[1], centre[2] + sz * size[2]))
                if q:
                    pts.append(q)
    if not pts:
        raise SystemExit("screen %d: the box at %s is behind the camera" % (screen, centre))
    x0, x1 = min(p[0] for p in pts) - pad, max(p[0] for p in pts) + pad
    y0, y1 = min(p[1] for p in pts) - pad, max(p[1] for p in pts) + pad
    w, h = max(x1 - x0, minimum), max(y1 - y0, minimum)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    # keep the area on the canvas, clear of the arrows' and item bar's strip at the bottom
    lo, hi = -CANVAS[1] / 2 + 330, CANVAS[1] / 2 - 200
    w = min(w, CANVAS[0] - 40)
    cx = max(-CANVAS[0] / 2 + w / 2 + 20, min(CANVAS[0] / 2 - w / 2 - 20, cx))
    y0, y1 = max(cy - h / 2, lo), min(cy + h / 2, hi)
    if y1 - y0 < minimum:
        y0, y1 = (y0, y0 + minimum) if y0 == lo else (y1 - minimum, y1)
    centre = [round(cx), round((y0 + y1) / 2)]
    for name, (bx, by, bw, bh) in HUD.items():
        if abs(centre[0] - bx) <= bw / 2 and abs(centre[1] - by) <= bh / 2:
            raise SystemExit("screen %d: the tap area over %s has its centre under the %s" % (screen, centre, name))
    return centre, [round(w), round(y1 - y0)]


# What lies over every screen (canvas centre and size): a tap area's centre must stay clear of it.
HUD = {"back arrow": (0, -560, 220, 110), "left arrow": (-460, -250, 120, 160),
       "right arrow": (460, -250, 120, 160), "menu button": (-440, 836, 140, 130),
       "hint button": (240, 836, 140, 130), "camera button": (440, 836, 150, 130)}


def rect(pos, size):
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": list(size), "position": list(pos)}


FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "position": [0, 0]}
# KISSA_SHOW_AREAS=1 tints the tap areas, for checking their places in screenshots (never commit that).
CLEAR = [255, 0, 255, 70] if os.environ.get("KISSA_SHOW_AREAS") else [255, 255, 255, 0]


def tap_area(screen, name, centre, size, components, tag=None, pad=30, note=None):
    pos, sz = area_rect(screen, centre, size, pad)
    n = {"name": name}
    if note:
        n["//"] = note
    if tag:
        n["tag"] = tag
    n["rect"] = rect(pos, sz)
    n["components"] = [{"type": "Image", "color": CLEAR}] + components
    if tag != "ScreenButton":  # screen buttons tint themselves; the debug tint finds the rest by this
        n["components"].append({"type": "DebugColorForButton"})
    if os.environ.get("KISSA_SHOW_AREAS"):
        n["children"] = [{"name": "shown", "rect": FULL,
                          "components": [{"type": "Image", "color": CLEAR, "raycastTarget": False}]}]
    return n


def screen_button(screen, name, target, centre, size, rules=(), extra=None, note=None):
    sb = {"type": "ScreenButton", "m_ScreenNo": target}
    suffix = ["", "2", "3"]
    for i, (event, to) in enumerate(rules):
        sb["m_OnChangeScreenForEvent" + suffix[i]] = True
        sb["m_ChangeScreenEventNo" + suffix[i]] = event
        sb["m_ChangeScreenNo" + suffix[i]] = to
    if extra:
        sb.update(extra)
    return tap_area(screen, name, centre, size, [sb, {"type": "Button", "onClick": [{"message": "OnScreenButton"}]}],
                    tag="ScreenButton", note=note)


def get_item(screen, name, item, event, centre, size, extra=None, note=None):
    gb = {"type": "GetItemButton", "m_ItemNo": item, "m_OnEvent": True, "m_EventNo": event}
    if extra:
        gb.update(extra)
    area = tap_area(screen, name, centre, size, [{"type": "Button", "onClick": [{"message": "OnGetItemButton"}]}, gb],
                    note=note)
    area["components"][0]["raycastTarget"] = True
    return area


def script_button(screen, name, message, centre, size, note=None):
    return tap_area(screen, name, centre, size,
                    [{"type": "Button", "onClick": [{"target": ".", "message": message}]}], note=note)


def sign(name, term, pos, size, font=56, colour=(60, 40, 30, 255)):
    """A text the player reads, laid over the room object that carries it."""
    return {"name": name, "rect": rect(pos, size),
            "components": [{"type": "Text", "term": term, "fontSize": font, "color": list(colour), "alignment": 4}]}


def sign_over(screen, name, term, centre, size, font=56, colour=(60, 40, 30, 255)):
    pos, sz = area_rect(screen, centre, size, pad=0, minimum=80)
    return sign(name, term, pos, sz, font, colour)


def controller(**settings):
    c = {"type": "ScreenController", "m_OnMoveCamera": True}
    c.update(settings)
    return c


def move_end(n, tag, msg):
    suffix = {1: "", 2: "2", 3: "3"}[n]
    return {"m_OnMoveEndSendMessageObj" + suffix: True, "m_OnMoveEndSendTag" + suffix: tag,
            "m_OnMoveEndSendMessage" + suffix: msg}


def move_start(tag, msg):
    return {"m_OnMoveStartSendMessageObj": True, "m_OnMoveStartSendTag": tag, "m_OnMoveStartSendMessage": msg}


TEA = move_end(3, "ShopController", "DispEffTeaSteam")
SHOP = "ShopController"


def cinema(**settings):
    return controller(m_OnCinema=True, **settings)


def screen(no, components, children=()):
    return {"name": "Screen%d" % no, "rect": FULL, "components": components, "children": list(children)}


def merge(*ds):
    out = {}
    for d in ds:
        out.update(d)
    return out


def hiraku(local):
    """A point on the closed bookshelf case, from its local coordinates."""
    return (0.6 + local[0], local[1], -6.175 + local[2])


def screens():
    s = {}
    # ---- 1xx: the entrance door's sign
    s[107] = screen(107, [controller(m_BackScreenNo=101)], [
        sign_over(107, "ClosedSign", "ClosedSign", (-0.1, 1.45, 3.145), (0.36, 0.16, 0.01), font=64)])
    # ---- 4xx: the three-button box's drawer
    s[416] = screen(416, [controller(m_BackScreenNo=102, m_IgnoreMoveCameraScreen=[415],
                                     **move_start("Hikidashi5", "OpenHikidashi"))],
                    [get_item(416, "GetItemButton", 14, 39, (2.74, 1.02, -0.8), (0.14, 0.06, 0.2),
                              note="the touch candle in the button box's drawer")])
    # ---- 5xx: card reader, cafe corner, the mouse's table
    reader = (3.05, 0.96, -0.34)
    s[510] = screen(510, [controller(m_BackScreenNo=102, m_OnSwitchScreen=True, m_OnSwitchEventNo=[14],
                                     m_OnSwitchScreenNo=512)], [
        tap_area(510, "UseItemButton", reader, (0.1, 0.2, 0.16), [
            {"type": "Button", "onClick": [{"message": "OnUseItemButton"}]},
            {"type": "UseItemButton", "m_ItemNo": 5, "m_OnDeleteItem": True, "m_OnEvent": True, "m_EventNo": 14,
             "m_OnSendMessage": True, "m_SendMessageTag": SHOP, "m_SendMessage": "UseMemberCardToCardReader",
             "m_OnMoveScreen": True, "m_MoveScreenNo": 511, "m_MoveScreenDelayTime": 0, "m_OnLockSound": True}],
                 note="the card reader: the card key slides in"),
        sign_over(510, "MembersOnly", "MembersOnly", (3.09, 1.2, -0.34), (0.01, 0.08, 0.24), font=40),
    ])
    s[511] = screen(511, [cinema(m_IgnoreMoveCameraScreen=[510])])
    s[512] = screen(512, [controller(m_BackScreenNo=102, **move_start("Hiraki4", "OpenHiraki"))], [
        screen_button(512, "ScreenButton520", 520, (3.15, 1.1, 0.55), (0.1, 1.6, 0.8), note="the open cafe door")])
    s[520] = screen(520, [controller(m_LeftScreenNo=523, m_RightScreenNo=521, m_BackScreenNo=100, **TEA)], [
        screen_button(520, "ScreenButton420", 420, (7.35, 1.35, 1.415), (0.3, 1.1, 1.4), rules=[(41, 422)],
                      note="the candle-cup shelf")])
    s[521] = screen(521, [controller(m_LeftScreenNo=520, m_RightScreenNo=522, m_BackScreenNo=100,
                                     m_IgnoreMoveCameraScreen=[700, 702, 707], **TEA)], [
        screen_button(521, "ScreenButton525", 525, (6.1, 0.95, -2.7), (0.5, 0.12, 0.5), note="the tea cup on table A"),
        screen_button(521, "ScreenButton560", 560, (5.75, 0.95, -5.2), (0.6, 0.25, 0.6), note="table B and the mouse"),
        screen_button(521, "ScreenButton700", 700, (3.85, 1.4, -3.6), (0.8, 1.6, 2.4), rules=[(23, 707)],
                      note="the stairs up"),
    ])
    s[522] = screen(522, [controller(m_LeftScreenNo=521, m_RightScreenNo=523, m_BackScreenNo=100, **TEA)], [
        screen_button(522, "ScreenButton100", 100, (3.15, 1.1, 0.55), (0.1, 1.8, 0.9), note="the cafe door")])
    s[523] = screen(523, [controller(m_LeftScreenNo=522, m_RightScreenNo=520, m_BackScreenNo=100, **TEA)], [
        screen_button(523, "ScreenButton535", 535, (5.4, 1.77, 3.13), (0.8, 0.15, 0.1), note="the mug rack")])
    s[525] = screen(525, [controller(m_BackScreenNo=521, **TEA)], [
        get_item(525, "GetItemButton", 6, 15, offset(TEA_CUP_A, (0.012, 0.07, 0)), (0.04, 0.14, 0.04),
                 note="the key spoon in the tea cup")])
    s[535] = screen(535, [controller(m_BackScreenNo=523, m_OnSaveEvent=True, m_SaveEventNo=37)])
    mouse_box = ((5.586, 1.06, -5.38), (0.12, 0.2, 0.12))
    cloud_pos, _ = area_rect(560, (5.5, 1.33, -5.4), (0.1, 0.1, 0.1), pad=0)
    dots = [{"name": "Dot%d" % (i + 1), "rect": rect((-60 + 60 * i, 0), (44, 44)),
             "components": [{"type": "Image", "color": [255, 255, 255, 255], "raycastTarget": False}]} for i in range(3)]
    cloud = {"name": "FukidashiKumo", "rect": rect(cloud_pos, (240, 120)),
             "components": [{"type": "Image", "color": [90, 90, 110, 170], "raycastTarget": False},
                            {"type": "FukidashiKumo", "m_DotObj": ["FukidashiKumo/Dot1", "FukidashiKumo/Dot2",
                                                                   "FukidashiKumo/Dot3"]}],
             "children": dots}
    balloon = {"name": "FukidashiCheese", "rect": rect(cloud_pos, (240, 180)),
               "components": [{"type": "Image", "color": [255, 255, 255, 235], "raycastTarget": False}],
               "children": [{"name": "CheeseCake", "rect": rect((0, -10), (120, 80)),
                             "components": [{"type": "Image", "color": [247, 220, 139, 255], "raycastTarget": False}],
                             "children": [{"name": "Crust", "rect": rect((0, -34), (120, 14)),
                                           "components": [{"type": "Image", "color": [198, 139, 60, 255],
                                                           "raycastTarget": False}]}]}]}
    s[560] = screen(560, [controller(m_BackScreenNo=521, **TEA),
                          {"type": "Screen560", "m_FukidashiKumoObj": "FukidashiKumo",
                           "m_FukidashiCheeseObj": "FukidashiCheese"}], [
        script_button(560, "NezumiButton", "OnNezumiButton", *mouse_box, note="the mouse"),
        get_item(560, "GetItemButton", 25, 72, COIN6, (0.05, 0.02, 0.05),
                 extra={"m_OnEndEvent": True, "m_EndEventNo": 71, "m_OnDisableRaycast": True, "m_DisableEventNo": 72},
                 note="coin 6 on the plate, once the cake is eaten"),
        cloud, balloon,
    ])
    s[562] = screen(562, [cinema(m_IgnoreMoveCameraScreen=[560], **move_end(1, SHOP, "WatasuCheeseCake"))])
    s[563] = screen(563, [cinema(m_IgnoreMoveCameraScreen=[562], **move_end(1, "Nezumi", "DispCoin"))])
    s[564] = screen(564, [controller(m_BackScreenNo=560, m_OnSwitchScreen=True, m_OnSwitchEventNo=[71],
                                     m_OnSwitchScreenNo=560, **move_end(1, "Nezumi", "WatasuCoin"))], [
        get_item(564, "GetItemButton", 24, 71, (5.5178, 1.0289, -5.3431), (0.06, 0.06, 0.06),
                 extra={"m_OnSendMessage": True, "m_SendMessageTag": SHOP, "m_SendMessage": "NeruNezumi"},
                 note="coin 5 in the mouse's paw")])
    # ---- 6xx: the shop's back zone
    s[600] = screen(600, [controller(m_LeftScreenNo=603, m_RightScreenNo=601, m_BackScreenNo=103)], [
        screen_button(600, "ScreenButton610", 610, (-0.9, 1.95, -6.15), (0.42, 0.2, 0.32), rules=[(12, 612)],
                      note="the lid box on the top shelf"),
        screen_button(600, "ScreenButton620", 620, hiraku((-0.55, 1.1, 0.03)), (0.6, 0.45, 0.2),
                      note="the balance"),
        screen_button(600, "ScreenButton625", 625, hiraku((-1.1, 0.25, 0.4)), (0.8, 0.3, 0.3), rules=[(87, 628)],
                      extra={"m_OnEnableEvent": True, "m_EnableEventNo": 80}, note="the last drawer, once it is out"),
    ])
    s[601] = screen(601, [controller(m_LeftScreenNo=600, m_RightScreenNo=602, m_BackScreenNo=103)], [
        screen_button(601, "ScreenButton185", 185, REGI_KEYS, (0.2, 0.1, 0.2), rules=[(8, 186)],
                      note="the register's key pad")])
    s[602] = screen(602, [controller(m_LeftScreenNo=601, m_RightScreenNo=603, m_BackScreenNo=103)], [
        screen_button(602, "ScreenButton680", 680, JIGSAW, (0.7, 0.5, 0.05), rules=[(89, 681), (21, 685)],
                      note="the jigsaw board (the picture once it has burnt)")])
    s[603] = screen(603, [controller(m_LeftScreenNo=602, m_RightScreenNo=600, m_BackScreenNo=103)])
    s[611] = screen(611, [cinema(m_IgnoreMoveCameraScreen=[610], **move_end(1, SHOP, "OpenHondanaHakoFuta"))])
    s[612] = screen(612, [controller(m_BackScreenNo=600)], [
        get_item(612, "GetItemButton", 5, 13, (-0.9, 1.875, -6.13), (0.1, 0.02, 0.07), note="the card key in the box")])
    pan = hiraku((TENBIN_ARM_LOCAL[0] - 0.22, TENBIN_ARM_LOCAL[1] - 0.1, TENBIN_ARM_LOCAL[2]))
    s[620] = screen(620, [controller(m_BackScreenNo=600), {"type": "Screen620"}], [
        script_button(620, "TenbinButton", "OnTenbinButton", pan, (0.22, 0.3, 0.2), note="the balance's right pan"),
        sign_over(620, "TenbinLabel", "TenbinSix", hiraku((-0.55, 0.9, 0.08)), (0.1, 0.04, 0.005), font=40),
    ])
    s[621] = screen(621, [cinema(m_IgnoreMoveCameraScreen=[620], **move_end(1, SHOP, "NoseruTenbinCoin"))])
    s[622] = screen(622, [cinema(**move_end(1, SHOP, "OpenSaigoShikakeHikidashi"))])
    note = hiraku((-1.1 + NOTE_LOCAL[0], 0.25 + NOTE_LOCAL[1], 0.697 + NOTE_LOCAL[2]))
    s[626] = screen(626, [controller(m_BackScreenNo=625, m_OnSaveEvent=True, m_SaveEventNo=81)], [
        sign_over(626, "SpotsNote", "SpotsNote", note, (0.09, 0.004, 0.06), font=44)])
    s[628] = screen(628, [cinema(**move_end(1, SHOP, "OpenHondana"))])
    s[632] = screen(632, [cinema()])
    places = []
    for i, (colour, sx, sy) in enumerate(PIECES):
        c = (JIGSAW[0] + 0.175 * sx, JIGSAW[1] + 0.125 * sy, JIGSAW[2] - 0.011)
        places.append(script_button(680, "SetItemButton%d" % (i + 1), "OnSetItemButton%d" % (i + 1), c,
                                    (0.3, 0.2, 0.01), note="the place of piece %d" % (i + 1)))
    s[680] = screen(680, [controller(m_BackScreenNo=602, m_OnSwitchScreen=True, m_OnSwitchEventNo=[89],
                                     m_OnSwitchScreenNo=681), {"type": "Screen680"}], places)
    s[681] = screen(681, [controller(m_BackScreenNo=602, m_OnSwitchScreen=True, m_OnSwitchEventNo=[21],
                                     m_OnSwitchScreenNo=685, m_IgnoreMoveCameraScreen=[680])], [
        tap_area(681, "UseKeyButton", KEYHOLE, (0.06, 0.08, 0.01), [
            {"type": "Button", "onClick": [{"message": "OnUseKeyButton"}]},
            {"type": "UseKeyButton", "m_ItemKeyNo": 7, "m_UnlockEventNo": 21, "m_UnlockScreenNo": 682,
             "m_OnSound": False, "m_OnSendMessage": True, "m_SendTag": SHOP, "m_SendMessage": "UseItemJigsawKey"}],
                 note="the keyhole of the finished picture")])
    s[682] = screen(682, [cinema()])
    s[683] = screen(683, [cinema(m_IgnoreMoveCameraScreen=[682], **move_end(1, SHOP, "MoeruJigsawPuzzle"))])
    s[685] = screen(685, [controller(m_BackScreenNo=602)], [
        screen_button(685, "ScreenButton686", 686, (DOOR[0] + 0.1, DOOR[1], DOOR[2]), (0.2, 0.2, 0.02),
                      rules=[(22, 687)], note="the little door in the picture")])
    knocks = [sign("KonKon%d" % (i + 1), "KonKon", p, (360, 140), font=72, colour=(250, 246, 235, 255))
              for i, p in enumerate([(-220, 380), (200, 160), (-120, -100)])]
    for k in knocks:
        k["active"] = False  # shown one by one by Screen686
    s[686] = {"name": "Screen686", "rect": FULL,
              "components": [{"type": "Screen686", "m_OnMoveCamera": True, "m_OnCinema": True,
                              "m_KonKon1Obj": "KonKon1", "m_KonKon2Obj": "KonKon2", "m_KonKon3Obj": "KonKon3"}],
              "children": knocks}
    s[687] = screen(687, [controller(m_BackScreenNo=685, m_OnSaveEvent=True, m_SaveEventNo=22,
                                     m_IgnoreMoveCameraScreen=[686], **move_start(SHOP, "OpenJigsawDoor"),
                                     m_OnDestroySendMessageObj=True, m_OnDestroySendTag=SHOP,
                                     m_OnDestroySendMessage="CloseJigsawDoor")])
    return s


# ---------------------------------------------------------------- camera rows


def camera_rows():
    """Puts this file's rows into the camera sheet (one row a line, in screen order), leaving
    every other row as it stands."""
    path = os.path.join(ROOT, "Data", "RoomCameraPos.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    rows = {}
    for i, line in enumerate(lines):
        text = line.strip().rstrip(",")
        if text.startswith('{"screen":'):
            rows[json.loads(text)["screen"]] = i
    for no, (pos, rot, fov) in sorted(CAMERAS.items()):
        row = {"screen": no, "posx": num(pos[0]), "posy": num(pos[1]), "posz": num(pos[2]), "rotatex": num(rot[0]),
               "rotatey": num(rot[1]), "rotatez": num(rot[2]), "fov": fov[0], "fov919": fov[1], "fov12": fov[2]}
        text = json.dumps(row)
        if no in rows:
            i = rows[no]
            lines[i] = lines[i][: len(lines[i]) - len(lines[i].lstrip())] + text + ("," if lines[i].rstrip().endswith(",") else "")
        else:
            after = max((i for n, i in rows.items() if n < no), default=None)
            if after is None:
                raise SystemExit("camera sheet: no row before screen %d" % no)
            indent = lines[after][: len(lines[after]) - len(lines[after].lstrip())]
            comma = lines[after].rstrip().endswith(",")
            if not comma:
                lines[after] += ","
            lines.insert(after + 1, indent + text + ("," if comma else ""))
            rows = {n: (i + 1 if i > after else i) for n, i in rows.items()}
            rows[no] = after + 1
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    for grp in shop_groups():
        write("Room/Shop/%s.json" % grp["name"], grp)
    for path, tmpl in created_templates().items():
        write(path + ".json", tmpl)
    for no, sc in screens().items():
        write("Screen/Screen%d.json" % no, sc)
    camera_rows()


if __name__ == "__main__":
    main()
