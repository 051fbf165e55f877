#!/usr/bin/env python3
"""Where room points land on a screen: the canvas position (units of the 1080x1920 screen canvas,
origin at the centre, y up) of world points seen from a screen's camera row, for laying out a
screen's tap areas over the objects they stand for.

    tools/screen_point.py SCREEN X,Y,Z [X,Y,Z ...]     e.g. tools/screen_point.py 730 -3.2,4.6,3.1

Reads content/Data/RoomCameraPos.json; uses the normal field of view ("fov"), as a 1080x1920 screen
does. A point behind the camera prints "behind". The engine's conventions: Euler angles applied
Z, then X, then Y; yaw 0 looks along +Z, a positive pitch looks down; vertical field of view.
"""
import json
import math
import os
import sys

CANVAS = (1080.0, 1920.0)


def camera_row(screen, table):
    for row in table["sheets"][0]["list"]:
        if row.get("screen") == screen:
            return row
    raise SystemExit("no camera row for screen %d" % screen)


def rot_x(a, v):
    c, s = math.cos(a), math.sin(a)
    return (v[0], c * v[1] - s * v[2], s * v[1] + c * v[2])


def rot_y(a, v):
    c, s = math.cos(a), math.sin(a)
    return (c * v[0] + s * v[2], v[1], -s * v[0] + c * v[2])


def rot_z(a, v):
    c, s = math.cos(a), math.sin(a)
    return (c * v[0] - s * v[1], s * v[0] + c * v[1], v[2])


def to_canvas(row, point):
    pitch, yaw, roll = (math.radians(row[k]) for k in ("rotatex", "rotatey", "rotatez"))
    d = tuple(point[i] - row[k] for i, k in enumerate(("posx", "posy", "posz")))
    # Into the camera's frame: the inverse of R = Ry * Rx * Rz.
    v = rot_z(-roll, rot_x(-pitch, rot_y(-yaw, d)))
    if v[2] <= 1e-6:
        return None
    t = math.tan(math.radians(row["fov"]) / 2)
    aspect = CANVAS[0] / CANVAS[1]
    return (v[0] / v[2] / (t * aspect) * CANVAS[0] / 2, v[1] / v[2] / t * CANVAS[1] / 2)


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    with open(os.path.join(root, "Data", "RoomCameraPos.json")) as f:
        row = camera_row(int(argv[1]), json.load(f))
    for arg in argv[2:]:
        p = tuple(float(x) for x in arg.split(","))
        c = to_canvas(row, p)
        print(arg, "behind" if c is None else "%.0f %.0f" % c)


if __name__ == "__main__":
    main(sys.argv)
