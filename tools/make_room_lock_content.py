#!/usr/bin/env python3
"""Writes the content of the three room locks: the seven dice of the shop's snowman and the
palette knife in its pedestal drawer (nested templates of the shop), the screens of the dice
(150, 151), of the candle cups (420, 421, 422) and of the desk dials (825, 826), and their rows of
the camera sheet.

    tools/make_room_lock_content.py [CONTENT_DIR]      (default: content/ beside this folder)

Each tap area is laid over the room object it stands for by projecting the object's world position
through the screen's camera row (the 1080x1920 canvas, normal field of view), so after a camera
row is tuned here a run puts the buttons back on their objects. The dice's faces follow the face
tables of the dice lock (rooms/shop/shikake_saikoro.h): face a of a die's table at position 0
looks along local -x, the player's way on 150; b at 90 degrees along -z; 7-a along +x, 7-b along
+z. Run it again after changing a table here; the files it writes are committed.
"""
import json
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screen_point  # noqa: E402  (one camera projection for every tool)

# ---------------------------------------------------------------- camera rows (normal / 9:19 / 1:2)

FOV_W, FOV_M, FOV_C = (60, 70, 66), (42, 49, 46), (30, 35, 33)
CAMERAS = {
    # the whole snowman, its dice face on
    150: ((1.87, 1.72, 1.75), (3, 90, 0), FOV_C),
    151: ((2.25, 1.7, 1.75), (15, 90, 0), FOV_C),
    # the staircase shelf is 1.14 m wide: from across the cafe corner, all five cups in a portrait view
    420: ((4.0, 1.4, 1.42), (0, 90, 0), FOV_M),
    421: ((4.0, 1.4, 1.42), (0, 90, 0), FOV_M),
    422: ((4.0, 1.4, 1.42), (0, 90, 0), FOV_M),
    # the four dials span 0.8 m of the desk door: from the kitchen aisle
    825: ((-1.795, 4.883, 0.184), (17, 0, 0), FOV_M),
    826: ((-1.8, 4.5, 1.8), (28, 0, 0), FOV_M),
}


def camera_row(screen):
    (x, y, z), (rx, ry, rz), (f, f919, f12) = CAMERAS[screen]
    return {"screen": screen, "posx": x, "posy": y, "posz": z, "rotatex": rx, "rotatey": ry, "rotatez": rz,
            "fov": f, "fov919": f919, "fov12": f12}


def to_canvas(screen, point):
    """The canvas position of a world point seen on `screen`, rounded to whole canvas units."""
    c = screen_point.to_canvas(camera_row(screen), point)
    if c is None:
        raise SystemExit("%s is behind the camera of %d" % (point, screen))
    return [round(c[0]), round(c[1])]


# ---------------------------------------------------------------- template pieces

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "position": [0, 0]}
CLEAR = [255, 255, 255, 0]


def centred(size, position):
    return {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": list(size), "position": list(position)}


def shape(kind, size, colour):
    return {"type": "ShapeRenderer", "shape": kind, "size": [round(s, 4) for s in size], "color": colour}


def node(name, pos=None, rot=None, components=None, children=None, note=None):
    n = {"name": name}
    if note:
        n["//"] = note
    if pos is not None or rot is not None:
        n["transform"] = {}
        if pos is not None:
            n["transform"]["position"] = [round(p, 5) for p in pos]
        if rot is not None:
            n["transform"]["rotation"] = list(rot)
    if components:
        n["components"] = components
    if children is not None:
        n["children"] = children
    return n


# Tap areas that are not screen buttons carry this, so that the debug tint shows them too.
DEBUG_TINT = {"type": "DebugColorForButton"}


def tap_area(name, size, position, target, message, note=None):
    n = {"name": name}
    if note:
        n["//"] = note
    n["rect"] = centred(size, position)
    n["components"] = [{"type": "Image", "color": CLEAR},
                       {"type": "Button", "onClick": [{"target": target, "message": message}]},
                       DEBUG_TINT]
    return n


def ok_button(lock, position):
    return {
        "name": "OKButton",
        "rect": centred((240, 130), position),
        "components": [
            {"type": "Image", "color": [250, 246, 235, 255]},
            {"type": "Button", "onClick": [{"target": lock, "message": "OnOKButton"}],
             "onDown": [{"message": "OnPointerDown"}], "onUp": [{"message": "OnPointerUp"}]},
            {"type": "ShikakeButton", "m_Obj": lock + "/GrpButtonObj/OKButton/Face"},
        ],
        "children": [{"name": "Face", "rect": centred((220, 110), (0, 0)),
                      "components": [{"type": "Image", "color": [170, 100, 40, 255], "raycastTarget": False}]}],
    }


# The OK button beside the back arrow (the game bar's, at the foot of the canvas), clear of it and of
# the item bar below.
OK_AT = (300, -560)


def lock_node(lock, settings, buttons, ok_at):
    return {"name": lock, "tag": "UnitShikake", "rect": FULL,
            "components": [dict({"type": lock}, **settings)],
            "children": [{"name": "GrpButtonObj", "rect": FULL, "children": buttons + [ok_button(lock, ok_at)]}]}


def screen(number, controller, children):
    return {"name": "Screen%d" % number, "rect": FULL,
            "components": [dict({"type": "ScreenController", "m_OnMoveCamera": True}, **controller)],
            "children": children}


def get_item_button(size, position, item, event, note):
    return {"name": "GetItemButton", "//": note, "rect": centred(size, position),
            "components": [{"type": "Image", "color": CLEAR, "raycastTarget": True},
                           {"type": "Button", "onClick": [{"message": "OnGetItemButton"}]},
                           {"type": "GetItemButton", "m_ItemNo": item, "m_OnEvent": True, "m_EventNo": event},
                           DEBUG_TINT]}


# ---------------------------------------------------------------- the snowman's dice (150, 151)

SNOWMAN = (2.93, 1.5, 1.75)  # the shop's shop_saikoro_yukidaruma
DIE = 0.03
DICE = [  # name, colour, face table (rooms/shop/shikake_saikoro.h), place below the snowman
    ("shop_saikoro_red1", "#D0312D", [1, 3, 6, 4], (-0.068, 0.345, 0.028)),    # eyes
    ("shop_saikoro_red2", "#D0312D", [2, 4, 5, 3], (-0.068, 0.345, -0.028)),
    ("shop_saikoro_green1", "#3C9A4B", [5, 1, 2, 6], (-0.094, 0.235, 0.042)),  # upper buttons
    ("shop_saikoro_green2", "#3C9A4B", [3, 6, 4, 1], (-0.094, 0.235, -0.042)),
    ("shop_saikoro_orange", "#F08A24", [2, 4, 5, 3], (-0.072, 0.303, 0.0)),    # nose
    ("shop_saikoro_blue1", "#2F6DB5", [2, 4, 5, 3], (-0.09, 0.165, 0.042)),    # lower buttons
    ("shop_saikoro_blue2", "#2F6DB5", [6, 2, 1, 5], (-0.09, 0.165, -0.042)),
]
BUTTONS = ["ButtonRed1", "ButtonRed2", "ButtonGreen1", "ButtonGreen2", "ButtonOrange", "ButtonBlue1", "ButtonBlue2"]
PIPS = {1: [(0, 0)], 2: [(-1, 1), (1, -1)], 3: [(-1, 1), (0, 0), (1, -1)],
        4: [(-1, 1), (1, 1), (-1, -1), (1, -1)], 5: [(-1, 1), (1, 1), (0, 0), (-1, -1), (1, -1)],
        6: [(-1, 1), (-1, 0), (-1, -1), (1, 1), (1, 0), (1, -1)]}
# Outward normal, right and up of each side as seen from outside.
SIDES = [((-1, 0, 0), (0, 0, -1), (0, 1, 0)), ((0, 0, -1), (1, 0, 0), (0, 1, 0)),
         ((1, 0, 0), (0, 0, 1), (0, 1, 0)), ((0, 0, 1), (-1, 0, 0), (0, 1, 0))]
TOP = ((0, 1, 0), (0, 0, -1), (1, 0, 0))


def die_face(value, side):
    n, r, u = side
    half, step, pip = DIE / 2, DIE * 0.28, DIE * 0.2
    pips = [node("pip", [r[i] * a * step + u[i] * b * step for i in range(3)],
                 components=[shape("sphere", (pip, pip, pip), "#FFFFFF")]) for a, b in PIPS[value]]
    return node("face%d" % value, [c * half for c in n], children=pips)


def die(name, colour, table, place):
    a, b = table[0], table[1]
    sides = [a, b, 7 - a, 7 - b]
    top = min(v for v in range(1, 7) if v not in sides)
    faces = [die_face(v, s) for v, s in zip(sides, SIDES)] + [die_face(top, TOP)]
    return node(name, place, components=[shape("box", (DIE, DIE, DIE), colour)], children=faces)


def snowman_template():
    return node("shop_saikoro_yukidaruma", note="the seven dice of the dice lock on 150; at rest (no rotation) "
                "each shows the first face of its table to the player", children=[die(*d) for d in DICE])


DRAWER = (2.93, 1.55, 1.75)  # the shop's shop_yukidaruma_drawer, open at x 2.72
DRAWER_OPEN_X = 2.72
KNIFE = (0.0, 0.033, 0.0)


def drawer_template():
    knife = node("get_item_cake_pallet_knife", KNIFE, children=[
        node("blade", (0, 0, -0.035), components=[shape("box", (0.024, 0.004, 0.11), "#C8C8D2")]),
        node("handle", (0, 0.002, 0.06), components=[shape("box", (0.018, 0.01, 0.05), "#6B4226")]),
    ])
    return node("shop_yukidaruma_drawer", note="the palette knife lying in the snowman's pedestal drawer",
                children=[knife])


def world(base, local):
    return tuple(b + l for b, l in zip(base, local))


def screen150():
    buttons = []
    for (name, _, _, place), button in zip(DICE, BUTTONS):
        at = to_canvas(150, world(SNOWMAN, place))
        buttons.append(tap_area(button, (190, 150), at, "ShikakeSaikoro", "OnButton%d" % (len(buttons) + 1),
                                note=name))
    settings = {"//": "the opened memo reads red 10, green 9, orange 5, blue 10", "m_EventNo": 58,
                "m_OnHint": True, "m_HintNo": [90], "m_OnMoveScreenAfterUnlock": True, "m_MoveScreenNo": 151}
    return screen(150, {"m_BackScreenNo": 120, "m_OnSwitchScreen": True, "m_OnSwitchEventNo": [58],
                        "m_OnSwitchScreenNo": 151},
                  [lock_node("ShikakeSaikoro", settings, buttons, OK_AT)])


def screen151():
    knife = world((DRAWER_OPEN_X, DRAWER[1], DRAWER[2]), KNIFE)
    return screen(151, {"m_BackScreenNo": 120, "m_IgnoreMoveCameraScreen": [150],
                        "m_OnMoveStartSendMessageObj": True, "m_OnMoveStartSendTag": "Hikidashi3",
                        "m_OnMoveStartSendMessage": "OpenHikidashi"},
                  [get_item_button((700, 420), to_canvas(151, knife), 19, 59,
                                   "the palette knife in the pedestal drawer")])


# ---------------------------------------------------------------- the candle cups (420, 421, 422)

# The shop's cups (NoBakeStaticObj/shop_candle_cup_ugokumae/cup1..5): pink, orange, yellow, green, blue.
CUPS = [(7.311108, 1.784132, 1.987306), (7.311108, 1.584132, 1.702907), (7.311108, 1.384132, 1.418508),
        (7.311108, 1.184132, 1.134109), (7.311108, 0.9841325, 0.845864)]


def screen420():
    buttons = [tap_area("ButtonCup%d" % (i + 1), (210, 260), to_canvas(420, c), "ShikakeCandle",
                        "OnButton%d" % (i + 1)) for i, c in enumerate(CUPS)]
    settings = {"//": "the plaque by the oven (764): green, pink, blue, yellow, orange, so cups 4, 1, 5, 3, 2",
                "m_Kaito": [4, 1, 5, 3, 2], "m_OnDeleteItem": True, "m_DeleteItemNo": 27, "m_OnSendMsg": False,
                "m_EventNo": 41, "m_OnHint": True, "m_HintNo": [40], "m_OnMoveScreenAfterUnlock": True,
                "m_MoveScreenNo": 421}
    return screen(420, {"m_BackScreenNo": 520, "m_OnSwitchScreen": True, "m_OnSwitchEventNo": [41],
                        "m_OnSwitchScreenNo": 422},
                  [lock_node("ShikakeCandle", settings, buttons, OK_AT)])


def screen421():
    return screen(421, {"m_OnCinema": True, "m_IgnoreMoveCameraScreen": [420], "m_OnMoveEndSendMessageObj": True,
                        "m_OnMoveEndSendTag": "ShopController", "m_OnMoveEndSendMessage": "MoveCandleCup"}, [])


def screen422():
    return screen(422, {"m_BackScreenNo": 520, "m_IgnoreMoveCameraScreen": [421],
                        "m_OnMoveEndSendMessageObj": True, "m_OnMoveEndSendTag": "ShopController",
                        "m_OnMoveEndSendMessage": "ChangeEffCandleCupFlameToImages"}, [])


# ---------------------------------------------------------------- the desk dials (825, 826)

# The upstairs room's desk door (cafe2f_chubo_desk_hiraki): dials 1 to 4, framed circle, square, triangle, star.
DIALS = [(-2.2, 4.05, 2.91), (-1.93, 4.05, 2.91), (-1.66, 4.05, 2.91), (-1.39, 4.05, 2.91)]
DIAL_NAMES = ["ButtonCircle", "ButtonSquare", "ButtonTriangle", "ButtonStar"]
MITTEN = (-1.8, 3.6, 3.35)


def screen825():
    buttons = [tap_area(n, (250, 250), to_canvas(825, d), "ShikakeTokeiDial", "OnButton%d" % (i + 1))
               for i, (n, d) in enumerate(zip(DIAL_NAMES, DIALS))]
    settings = {"//": "the clocks: circle at 3, square at 10:30, triangle at 6, the star watch at 7:30",
                "m_Tag": "Cafe2FController",
                "m_Dial1Pass": "cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial1",
                "m_Dial2Pass": "cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial2",
                "m_Dial3Pass": "cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial3",
                "m_Dial4Pass": "cafe2f_chubo_desk_hiraki/cafe2f_chubo_desk_dial4", "Type": 0,
                "m_EventNo": 47, "m_OnHint": True, "m_HintNo": [43, 44, 45, 46], "m_OnMoveScreenAfterUnlock": True,
                "m_MoveScreenNo": 826}
    return screen(825, {"m_BackScreenNo": 710, "m_OnSwitchScreen": True, "m_OnSwitchEventNo": [47],
                        "m_OnSwitchScreenNo": 826},
                  [lock_node("ShikakeTokeiDial", settings, buttons, OK_AT)])


def screen826():
    return screen(826, {"m_BackScreenNo": 710, "m_OnMoveStartSendMessageObj": True,
                        "m_OnMoveStartSendTag": "Hiraki8", "m_OnMoveStartSendMessage": "OpenHiraki"},
                  [get_item_button((520, 360), to_canvas(826, MITTEN), 15, 48, "the oven mitten in the desk")])


# ---------------------------------------------------------------- writing


def dumps(value, indent=0):
    """Compact JSON in the style of the content: nodes and long values spread over lines, short
    values on one."""
    flat = json.dumps(value, ensure_ascii=False)
    is_node = isinstance(value, dict) and ("children" in value or "components" in value)
    holds_nodes = isinstance(value, list) and any(isinstance(v, dict) and ("children" in v or "rect" in v)
                                                  for v in value)
    if not is_node and not holds_nodes and indent + len(flat) <= 110:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = ['%s"%s": %s' % (pad, k, dumps(v, indent + 2)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(value, list):
        return "[\n" + ",\n".join(pad + dumps(v, indent + 2) for v in value) + "\n" + " " * indent + "]"
    return flat


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dumps(data) + "\n")


def write_camera_rows(path):
    """Rewrites this tool's rows of the camera sheet in place, one row a line as the sheet keeps them."""
    with open(path) as f:
        text = f.read()
    for number in CAMERAS:
        row = json.dumps(camera_row(number))
        text, n = re.subn(r'\{"screen": %d,[^}]*\}' % number, row, text)
        if n != 1:
            raise SystemExit("the camera sheet has %d rows for screen %d" % (n, number))
    with open(path, "w") as f:
        f.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content")
    write(os.path.join(content, "Room", "Shop", "shop_saikoro_yukidaruma.json"), snowman_template())
    write(os.path.join(content, "Room", "Shop", "shop_yukidaruma_drawer.json"), drawer_template())
    for make in (screen150, screen151, screen420, screen421, screen422, screen825, screen826):
        s = make()
        write(os.path.join(content, "Screen", s["name"] + ".json"), s)
    write_camera_rows(os.path.join(content, "Data", "RoomCameraPos.json"))


if __name__ == "__main__":
    main()
