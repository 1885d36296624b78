"""Room 3, the harbour signal house: the keeper's watch room at night. The shell (north wall
with the window and the door, harbour-blue walls, plank floor, trim), the keeper's desk and the
rug; the devices, the lantern, the buoy and the three things to pick up come from
props/signal_house.py. Written for Blender 3.4, like every room script."""

import math

import bpy

from hm_art import bake, export
from hm_art.common import G, point_lamps, set_world
from hm_art.shapes import CORNICE, SKIRTING, Builder, board, frame, lathe, profile_run
from props import signal_house

FILE = "Room 3"
H = 3.0
T = 0.1
ROOM = (-3.0, 3.0, -3.0, 3.0)
WINDOW = (-2.0, -0.4, 1.3, 2.3)   # in the north wall: x from, x to, y from, y to
DOOR = (1.1, 2.1, 2.05)           # in the north wall: x from, x to, height

PIVOTS = {"Room 3 Shell": (0, 0, 0), "Room 3 Desk": (-2.6, 0, -0.3), "Room 3 Rug": (0, 0, -0.4)}


def _north_wall(b):
    wx0, wx1, wy0, wy1 = WINDOW
    dx0, dx1, dh = DOOR
    z = 3 + T / 2
    keep = (0, 0, -1)
    for x0, x1 in ((-3 - T, wx0), (wx1, dx0), (dx1, 3 + T)):
        b.add(board((x1 - x0, H, T), ((x0 + x1) / 2, H / 2, z), bevel=0), "Harbour Paint", keep=keep)
    b.add(board((wx1 - wx0, wy0, T), ((wx0 + wx1) / 2, wy0 / 2, z), bevel=0), "Harbour Paint", keep=keep)
    b.add(board((wx1 - wx0, H - wy1, T), ((wx0 + wx1) / 2, (wy1 + H) / 2, z), bevel=0), "Harbour Paint", keep=keep)
    b.add(board((dx1 - dx0, H - dh, T), ((dx0 + dx1) / 2, (dh + H) / 2, z), bevel=0), "Harbour Paint", keep=keep)
    for part in frame(wx1 - wx0 + 0.16, wy1 - wy0 + 0.16, 0.08, 0.03, ((wx0 + wx1) / 2, (wy0 + wy1) / 2, 2.985)):
        b.add(part, "Trim Paint")
    b.add(board((wx1 - wx0 + 0.24, 0.04, 0.16), ((wx0 + wx1) / 2, wy0 - 0.02, 2.95)), "Trim Paint")
    b.add(board((0.035, wy1 - wy0, 0.04), ((wx0 + wx1) / 2, (wy0 + wy1) / 2, 3.0)), "Trim Paint")
    for part in frame(dx1 - dx0 + 0.16, dh + 0.08, 0.08, 0.03, ((dx0 + dx1) / 2, (dh + 0.08) / 2, 2.985)):
        b.add(part, "Trim Paint")


def shell():
    b = Builder("Room 3 Shell")
    x0, x1, z0, z1 = ROOM
    b.add(board((6, T, 6), (0, -T / 2, 0), bevel=0), "Floor Planks", grain_axis=0, keep=(0, 1, 0))
    b.add(board((6, T, 6), (0, H + T / 2, 0), bevel=0), "Ceiling", keep=(0, -1, 0))
    b.add(board((T, H, 6 + 2 * T), (x0 - T / 2, H / 2, 0), bevel=0), "Harbour Paint", keep=(1, 0, 0))
    b.add(board((T, H, 6 + 2 * T), (x1 + T / 2, H / 2, 0), bevel=0), "Harbour Paint", keep=(-1, 0, 0))
    b.add(board((6 + 2 * T, H, T), (0, H / 2, z0 - T / 2), bevel=0), "Harbour Paint", keep=(0, 0, 1))
    _north_wall(b)
    for prof, y in ((SKIRTING, 0.0), (CORNICE, H)):
        b.add(profile_run(6.0, prof, (x0, y, 0), along="z", facing="+x"), "Trim Paint")
        b.add(profile_run(6.0, prof, (x1, y, 0), along="z", facing="-x"), "Trim Paint")
        b.add(profile_run(6.0, prof, (0, y, z0), facing="+z"), "Trim Paint")
    b.add(profile_run(6.0, CORNICE, (0, H, 3), facing="-z"), "Trim Paint")
    for x0_, x1_ in ((-3.0, DOOR[0] - 0.08), (DOOR[1] + 0.08, 3.0)):
        b.add(profile_run(x1_ - x0_, SKIRTING, ((x0_ + x1_) / 2, 0, 3), facing="-z"), "Trim Paint")
    return b.finish(PIVOTS["Room 3 Shell"])


def desk():
    b = Builder("Room 3 Desk")
    x, _, z = PIVOTS["Room 3 Desk"]
    b.add(board((0.7, 0.05, 1.5), (x, 0.78, z), bevel=0.008), "Oak", grain_axis=2)
    leg = [(0.026, 0.0), (0.02, 0.06), (0.028, 0.1), (0.03, 0.5), (0.028, 0.6), (0.032, 0.62), (0.032, 0.755)]
    for dx in (-0.3, 0.3):
        for dz in (-0.68, 0.68):
            b.add(lathe(leg, (x + dx, 0.0, z + dz), segments=14), "Oak", smooth=True)
    b.add(board((0.6, 0.09, 0.02), (x, 0.7, z - 0.7)), "Oak")
    b.add(board((0.6, 0.09, 0.02), (x, 0.7, z + 0.7)), "Oak")
    b.add(board((0.22, 0.03, 0.3), (x + 0.15, 0.82, z + 0.5), bevel=0.004, rot_y=12), "Leather")
    return b.finish(PIVOTS["Room 3 Desk"])


def rug():
    b = Builder("Room 3 Rug")
    b.add(board((2.2, 0.01, 1.6), (0, 0.005, -0.4), bevel=0.002), "Rug")
    return b.finish(PIVOTS["Room 3 Rug"])


def lights():
    set_world((0.08, 0.12, 0.25), 0.6)
    point_lamps((("Lantern Light", (0, 2.0, 0.6), 160.0, (1.0, 0.82, 0.55), 0.1),
                 ("Desk Light", (-2.2, 1.6, -0.3), 40.0, (1.0, 0.85, 0.6), 0.05),
                 ("Chest Light", (2.0, 1.9, -0.3), 50.0, (1.0, 0.85, 0.6), 0.05),
                 ("Moon Light", (-1.2, 2.2, 4.0), 60.0, (0.6, 0.7, 1.0), 0.4)))


def build(out_dir, quality):
    statics = [shell(), desk(), rug()] + signal_house.still()
    casting, shadowless = signal_house.moving()
    lights()
    for o in shadowless:
        o.visible_shadow = False
    movers = casting + shadowless
    bake.unwrap_atlas(statics, margin=0.003)
    bake.unwrap_atlas(movers, margin=0.006)
    bake.bake_lightmap(statics, FILE + " Light", out_dir, 1024, quality["light_samples"])
    bake.bake_occlusion(movers, FILE + " Occlusion", out_dir, 512, quality["ao_samples"])
    export.export_glb(statics + movers, "%s/%s.glb" % (out_dir, FILE))
