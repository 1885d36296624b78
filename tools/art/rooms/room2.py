"""Room 2, the engine room: riveted iron floor plates, green painted walls over a darker
dado with a brass rail, a pale ceiling crossed by three steel beams, and the doorway to the
corridor in the south wall. The machinery (engine, furnace, panels, devices) is the room
file's own; this is the room they stand in, lit by the four cage lamps, the furnace's glow
and the corridor.

Every mesh is named as the game object that draws it and sits at that object's place in the
room file (PIVOTS)."""

import bpy

from hm_art import bake, export
from hm_art.common import G, set_world
from hm_art.shapes import Builder, board

FILE = "Room 2"
W, D, H = 8.0, 8.0, 3.6  # x from -4 to 4, z from -4 to 4
DOOR = (-0.45, 0.55, 2.14)  # the doorway in the south wall: x from, x to, height

PIVOTS = {"Engine Room Shell": (0, 0, 0)}


def shell():
    b = Builder("Engine Room Shell")
    t = 0.1
    b.add(board((W, t, D), (0, -t / 2, 0), bevel=0), "Iron", keep=(0, 1, 0))
    b.add(board((W, t, D), (0, H + t / 2, 0), bevel=0), "Ceiling", keep=(0, -1, 0))
    b.add(board((t, H, D), (-W / 2 - t / 2, H / 2, 0), bevel=0), "Cabinet Paint", keep=(1, 0, 0))
    b.add(board((t, H, D), (W / 2 + t / 2, H / 2, 0), bevel=0), "Cabinet Paint", keep=(-1, 0, 0))
    b.add(board((W + 2 * t, H, t), (0, H / 2, D / 2 + t / 2), bevel=0), "Cabinet Paint", keep=(0, 0, -1))
    # the south wall, around the doorway
    x0, x1, dh = DOOR
    z = -D / 2 - t / 2

    def south(a, c, y0, y1):
        b.add(board((c - a, y1 - y0, t), ((a + c) / 2, (y0 + y1) / 2, z), bevel=0), "Cabinet Paint", drop=(0, 0, -1))
    south(-W / 2 - t, x0, 0, H)
    south(x0, x1, dh, H)
    south(x1, W / 2 + t, 0, H)
    # the dado and its brass rail, broken by the doorway
    dado, rail = 0.9, 0.05
    b.add(board((W, dado, 0.02), (0, dado / 2, D / 2 - 0.01), bevel=0), "Door Paint", drop=(0, 0, 1))
    b.add(board((0.02, dado, D), (-W / 2 + 0.01, dado / 2, 0), bevel=0), "Door Paint", drop=(-1, 0, 0))
    b.add(board((0.02, dado, D), (W / 2 - 0.01, dado / 2, 0), bevel=0), "Door Paint", drop=(1, 0, 0))
    for a, c in ((-W / 2, x0 - 0.05), (x1 + 0.05, W / 2)):
        b.add(board((c - a, dado, 0.02), ((a + c) / 2, dado / 2, -D / 2 + 0.01), bevel=0), "Door Paint", drop=(0, 0, -1))
        b.add(board((c - a, rail, 0.04), ((a + c) / 2, dado + rail / 2, -D / 2 + 0.03), bevel=0.008), "Brass")
    b.add(board((W, rail, 0.04), (0, dado + rail / 2, D / 2 - 0.03), bevel=0.008), "Brass")
    b.add(board((0.04, rail, D), (-W / 2 + 0.03, dado + rail / 2, 0), bevel=0.008), "Brass")
    b.add(board((0.04, rail, D), (W / 2 - 0.03, dado + rail / 2, 0), bevel=0.008), "Brass")
    # three steel beams under the ceiling, and a trim where the walls meet it
    for zb in (-2.4, 0.0, 2.4):
        b.add(board((W, 0.16, 0.12), (0, H - 0.12, zb), bevel=0.01), "Steel")
    for size, centre in (((W, 0.08, 0.1), (0, H - 0.04, D / 2 - 0.05)), ((W, 0.08, 0.1), (0, H - 0.04, -D / 2 + 0.05)),
                         ((0.1, 0.08, D), (W / 2 - 0.05, H - 0.04, 0)), ((0.1, 0.08, D), (-W / 2 + 0.05, H - 0.04, 0))):
        b.add(board(size, centre, bevel=0.01), "Iron")
    return b.finish(PIVOTS["Engine Room Shell"])


def lights():
    set_world((0.2, 0.22, 0.2), 0.15)
    lamps = [("Lamp 0", (0, 3.3, -1.2), 160.0, (1.0, 0.85, 0.62), 0.06),
             ("Lamp 1", (0, 3.3, 1.6), 160.0, (1.0, 0.85, 0.62), 0.06),
             ("Lamp 2", (2.6, 3.3, 0), 120.0, (1.0, 0.85, 0.62), 0.06),
             ("Lamp 3", (-2.6, 3.3, 0), 120.0, (1.0, 0.85, 0.62), 0.06),
             ("Furnace Glow", (2.7, 0.6, 2.4), 45.0, (1.0, 0.45, 0.15), 0.2),
             ("Corridor Light", (0.05, 1.4, -5.6), 50.0, (1.0, 0.95, 0.85), 0.3)]
    for name, pos, power, color, radius in lamps:
        light = bpy.data.lights.new(name, "POINT")
        light.energy = power
        light.color = color
        light.shadow_soft_size = radius
        lo = bpy.data.objects.new(name, light)
        lo.location = G(*pos)
        bpy.context.scene.collection.objects.link(lo)


def build(out_dir, quality):
    statics = [shell()]
    lights()
    bake.unwrap_atlas(statics, margin=0.003)
    bake.bake_lightmap(statics, FILE + " Light", out_dir, 1024, quality["light_samples"])
    export.export_glb(statics, "%s/%s.glb" % (out_dir, FILE))
