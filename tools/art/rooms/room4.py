"""Room 4, the orrery workshop: an astronomer's attic. The shell (plum plaster, a door in the
east wall, a skylight onto the night), the work table and the rug; the instruments that stand
still are in room4_fittings, what moves in room4_movers. Still things share the room's
lightmap; movers carry baked occlusion and are lit by the game's lamps. Written for Blender 3.4."""

import bpy

from hm_art import bake, export
from hm_art.common import G, point_lamps, set_world
from hm_art.shapes import CORNICE, SKIRTING, Builder, board, frame, lathe, profile_run
from rooms import room4_fittings, room4_movers

FILE = "Room 4"
H = 3.0
T = 0.1
ROOM = (-3.0, 3.0, -3.0, 3.0)
DOOR = (-2.5, -1.5, 2.05)  # in the east wall: z from, z to, height

PIVOTS = {"Room 4 Shell": (0, 0, 0), "Room 4 Table": (-2.5, 0, -0.2), "Room 4 Rug": (0, 0, -0.8)}


def shell():
    b = Builder("Room 4 Shell")
    x0, x1, z0, z1 = ROOM
    dz0, dz1, dh = DOOR
    b.add(board((6, T, 6), (0, -T / 2, 0), bevel=0), "Floor Planks", grain_axis=0, keep=(0, 1, 0))
    # the ceiling around the skylight (x -0.8..0.8, z 0.2..1.4)
    for cx, cz, w, d in ((0, -1.4, 6, 3.2), (0, 2.2, 6, 1.6), (-1.9, 0.8, 2.2, 1.2), (1.9, 0.8, 2.2, 1.2)):
        b.add(board((w, T, d), (cx, H + T / 2, cz), bevel=0), "Ceiling", keep=(0, -1, 0))
    b.add(board((1.6, 0.02, 1.2), (0, H + 0.04, 0.8), bevel=0), "Night Sky", keep=(0, -1, 0))
    b.add(board((T, H, 6 + 2 * T), (x0 - T / 2, H / 2, 0), bevel=0), "Plum Plaster", keep=(1, 0, 0))
    b.add(board((6 + 2 * T, H, T), (0, H / 2, z0 - T / 2), bevel=0), "Plum Plaster", keep=(0, 0, 1))
    b.add(board((6 + 2 * T, H, T), (0, H / 2, z1 + T / 2), bevel=0), "Plum Plaster", keep=(0, 0, -1))
    xw = x1 + T / 2
    for za, zb in ((z0 - T, dz0), (dz1, z1 + T)):
        b.add(board((T, H, zb - za), (xw, H / 2, (za + zb) / 2), bevel=0), "Plum Plaster", keep=(-1, 0, 0))
    b.add(board((T, H - dh, dz1 - dz0), (xw, (dh + H) / 2, (dz0 + dz1) / 2), bevel=0), "Plum Plaster", keep=(-1, 0, 0))
    for part in frame(dz1 - dz0 + 0.16, dh + 0.08, 0.08, 0.03, (2.985, (dh + 0.08) / 2, (dz0 + dz1) / 2), facing="-x"):
        b.add(part, "Brass")
    for prof, y in ((SKIRTING, 0.0), (CORNICE, H)):
        b.add(profile_run(6.0, prof, (x0, y, 0), along="z", facing="+x"), "Walnut")
        b.add(profile_run(6.0, prof, (0, y, z0), facing="+z"), "Walnut")
        b.add(profile_run(6.0, prof, (0, y, z1), facing="-z"), "Walnut")
    b.add(profile_run(6.0, CORNICE, (x1, H, 0), along="z", facing="-x"), "Walnut")
    b.add(profile_run(z1 - dz1 - 0.08, SKIRTING, (x1, 0, (dz1 + 0.08 + z1) / 2), along="z", facing="-x"), "Walnut")
    return b.finish(PIVOTS["Room 4 Shell"])


def table():
    b = Builder("Room 4 Table")
    x, _, z = PIVOTS["Room 4 Table"]
    b.add(board((0.8, 0.05, 1.6), (x, 0.78, z), bevel=0.008), "Walnut", grain_axis=2)
    leg = [(0.03, 0.0), (0.024, 0.06), (0.032, 0.1), (0.034, 0.5), (0.03, 0.6), (0.036, 0.62), (0.036, 0.755)]
    for dx in (-0.35, 0.35):
        for dz in (-0.75, 0.75):
            b.add(lathe(leg, (x + dx, 0.0, z + dz), segments=14), "Walnut", smooth=True)
    b.add(board((0.7, 0.09, 0.02), (x, 0.7, z - 0.76)), "Walnut")
    b.add(board((0.7, 0.09, 0.02), (x, 0.7, z + 0.76)), "Walnut")
    return b.finish(PIVOTS["Room 4 Table"])


def rug():
    b = Builder("Room 4 Rug")
    b.add(board((2.4, 0.01, 1.6), (0, 0.005, -0.8), bevel=0.002), "Rug")
    return b.finish(PIVOTS["Room 4 Rug"])


def lights():
    set_world((0.1, 0.1, 0.22), 0.7)
    point_lamps((("Lamp Light", (-1.8, 2.0, -1.6), 150.0, (1.0, 0.82, 0.55), 0.1),
                 ("Orrery Light", (-0.9, 2.4, 0.7), 90.0, (1.0, 0.88, 0.65), 0.1),
                 ("Skylight", (0, 2.9, 0.8), 120.0, (0.65, 0.72, 1.0), 0.6),
                 ("Table Light", (-2.2, 1.7, -0.2), 40.0, (1.0, 0.85, 0.6), 0.05)))


# movers that go away, appear later or never rest where they are baked leave no baked shadow
NO_SHADOW = ["Chart Piece", "Cannon Ball", "Cage", "Iron Key", "Star Crystal", "Console Lid",
             "Gauge Fill", "Red Planet", "Green Planet", "Blue Planet", "Rail Star", "Star Projector", "Hanging Lamp"]


def build(out_dir, quality):
    statics = [shell(), table(), rug()] + room4_fittings.build_all()
    movers = room4_movers.build_all()
    for o in movers:
        if o.name in NO_SHADOW:
            o.visible_shadow = False
    lights()
    bake.unwrap_atlas(statics, margin=0.003)
    bake.unwrap_atlas(movers, margin=0.006)
    bake.bake_lightmap(statics, FILE + " Light", out_dir, 1024, quality["light_samples"])
    bake.bake_occlusion(movers, FILE + " Occlusion", out_dir, 512, quality["ao_samples"])
    export.export_glb(statics + movers, "%s/%s.glb" % (out_dir, FILE))
