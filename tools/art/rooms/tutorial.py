"""The tutorial's two rooms: a front room (a window in the north wall, the table on the east,
the bookshelf on the west, the exit door with its card reader and the archway in the south
wall) and a workshop behind it (the desk with its drawer, the bench with the metal box, the
safe on its plinth, crates). Written for Blender 3.4, like every room script.

As in Room 1, each mesh is named as the game object that draws it and sits at that object's
place (PIVOTS); MOVERS open in play and are lit by the game's lamps with baked occlusion, the
rest carries the rooms' lightmap. The small things the player picks up stay the game's own
primitives, in bright colours that stand out from the wood around them."""

import math

import bpy

from hm_art import bake, export
from hm_art.common import G, point_lamps, set_world
from hm_art.shapes import Builder, board, cylinder, frame, knob, lathe, profile_run, screw

FILE = "Tutorial"
H = 3.0
T = 0.1
FRONT = (-3.0, 3.0, -3.0, 3.0)        # x from, x to, z from, z to
BACK = (-0.1, 6.5, -9.0, -3.0)
WINDOW = (-0.8, 0.8, 1.0, 2.1)        # in the north wall: x from, x to, y from, y to
EXIT = (-2.1, -1.1, 2.2)              # in the south wall: x from, x to, height
ARCH = (0.6, 2.2, 2.2)
BOX = (1.9, 0.75, -8.55)              # the metal box's centre
SAFE = (0.35, 0.5, -5.6)              # the safe's back-bottom-centre

PIVOTS = {
    "Tutorial Shell": (0, 0, 0), "Tutorial Window View": (0, 0, 0), "Outside": (0, 0, 0),
    "Front Rug": (0, 0, 0), "Table": (2.35, 0, 0.0), "Bookshelf": (-2.78, 0, 0.0), "Front Plant": (2.5, 0, 2.5),
    "Front Picture": (-1.9, 1.7, 2.98), "Card Reader": (-0.55, 1.25, -2.98), "Front Lamp": (0, 2.9, 0),
    "Desk": (5.95, 0, -5.8), "Bench": (BOX[0], 0, BOX[2]), "Safe": SAFE, "Crates": (5.8, 0, -8.3),
    "Back Lamp": (3.2, 2.9, -6.0),
    "Exit Door": (-2.1, 0, -3.05), "Desk Drawer": (5.95, 0.66, -5.85),
    "Metal Lid": (BOX[0], BOX[1] + 0.02, BOX[2] - 0.25), "Safe Door": (SAFE[0] + 0.43, SAFE[1], SAFE[2] + 0.43),
}
MOVERS = ["Exit Door", "Desk Drawer", "Metal Lid", "Safe Door"]


def _wall_x(b, z, x0, x1, openings, material, keep):
    """A wall along x at depth z from x0 to x1, with [(ox0, ox1, oy0, oy1)] cut out."""
    cuts = sorted(openings)
    x = x0
    for ox0, ox1, oy0, oy1 in cuts:
        if ox0 > x:
            b.add(board((ox0 - x, H, T), ((x + ox0) / 2, H / 2, z), bevel=0), material, keep=keep)
        if oy0 > 0:
            b.add(board((ox1 - ox0, oy0, T), ((ox0 + ox1) / 2, oy0 / 2, z), bevel=0), material, keep=keep)
        b.add(board((ox1 - ox0, H - oy1, T), ((ox0 + ox1) / 2, (oy1 + H) / 2, z), bevel=0), material, keep=keep)
        x = ox1
    if x1 > x:
        b.add(board((x1 - x, H, T), ((x + x1) / 2, H / 2, z), bevel=0), material, keep=keep)


def _box_room(b, rect, floor, walls, skip_north=False, skip_south=False):
    x0, x1, z0, z1 = rect
    cx, cz, w, d = (x0 + x1) / 2, (z0 + z1) / 2, x1 - x0, z1 - z0
    b.add(board((w, T, d), (cx, -T / 2, cz), bevel=0), floor, grain_axis=0, keep=(0, 1, 0))
    b.add(board((w, T, d), (cx, H + T / 2, cz), bevel=0), "Ceiling", keep=(0, -1, 0))
    b.add(board((T, H, d + 2 * T), (x0 - T / 2, H / 2, cz), bevel=0), walls, keep=(1, 0, 0))
    b.add(board((T, H, d + 2 * T), (x1 + T / 2, H / 2, cz), bevel=0), walls, keep=(-1, 0, 0))
    skirting = [(0, 0), (0.018, 0), (0.018, 0.1), (0.012, 0.13), (0, 0.14)]
    cornice = [(0, 0), (0, -0.02), (0.03, -0.05), (0.07, -0.09), (0.1, -0.1), (0, -0.1)]
    for prof, y in ((skirting, 0.0), (cornice, H)):
        b.add(profile_run(d, prof, (x0, y, cz), along="z", facing="+x"), "Trim Paint")
        b.add(profile_run(d, prof, (x1, y, cz), along="z", facing="-x"), "Trim Paint")


def shell():
    b = Builder("Tutorial Shell")
    _box_room(b, FRONT, "Floor Planks", "Plaster")
    _box_room(b, BACK, "Tiles", "Plaster")
    # north wall of the front room with the window
    wx0, wx1, wy0, wy1 = WINDOW
    _wall_x(b, 3 + T / 2, -3 - T, 3 + T, [(wx0, wx1, wy0, wy1)], "Plaster", (0, 0, -1))
    for part in frame(wx1 - wx0 + 0.16, wy1 - wy0 + 0.16, 0.08, 0.03, (0, (wy0 + wy1) / 2, 2.985)):
        b.add(part, "Trim Paint")
    b.add(board((wx1 - wx0 + 0.24, 0.04, 0.16), (0, wy0 - 0.02, 2.95)), "Trim Paint")
    b.add(board((0.035, wy1 - wy0, 0.04), (0, (wy0 + wy1) / 2, 3.06)), "Trim Paint")
    # the wall between the rooms, with the exit and the archway, seen from both sides
    ex0, ex1, eh = EXIT
    ax0, ax1, ah = ARCH
    _wall_x(b, -3 - T / 2, -3 - T, 6.5 + T, [(ex0, ex1, 0, eh), (ax0, ax1, 0, ah)], "Plaster", None)
    for (o0, o1, oh), z in (((ex0, ex1, eh), -2.985), ((ax0, ax1, ah), -2.985), ((ax0, ax1, ah), -3.115)):
        for part in frame(o1 - o0 + 0.16, oh + 0.08, 0.08, 0.03, ((o0 + o1) / 2, (oh + 0.08) / 2, z)):
            b.add(part, "Trim Paint")
    # the back room's south wall
    _wall_x(b, -9 - T / 2, -0.1 - T, 6.5 + T, [], "Plaster", (0, 0, 1))
    # skirting and cornice along the x walls
    skirting = [(0, 0), (0.018, 0), (0.018, 0.1), (0.012, 0.13), (0, 0.14)]
    cornice = [(0, 0), (0, -0.02), (0.03, -0.05), (0.07, -0.09), (0.1, -0.1), (0, -0.1)]
    for prof, y in ((skirting, 0.0), (cornice, H)):
        b.add(profile_run(6.0, prof, (0, y, 3), facing="-z"), "Trim Paint")
        b.add(profile_run(6.6, prof, (3.2, y, -9), facing="+z"), "Trim Paint")
    b.add(profile_run(0.85, skirting, (-2.575, 0, -3), facing="+z"), "Trim Paint")
    b.add(profile_run(1.7, skirting, (-0.25, 0, -3), facing="+z"), "Trim Paint")
    b.add(profile_run(0.8, skirting, (2.6, 0, -3), facing="+z"), "Trim Paint")
    b.add(profile_run(4.3, skirting, (4.35, 0, -3.1), facing="-z"), "Trim Paint")
    return b.finish(PIVOTS["Tutorial Shell"])


def window_view():
    b = Builder("Tutorial Window View")
    wx0, wx1, wy0, wy1 = WINDOW
    w, h = (wx1 - wx0) * 3, (wy1 - wy0) * 2.4

    def uv(bm, layer):
        for f in bm.faces:
            for loop in f.loops:
                co = loop.vert.co
                loop[layer].uv = ((co[0] + w / 2) / w, (co[1] - ((wy0 + wy1) / 2 - h / 2)) / h)
    b.add(board((w, h, 0.01), (0, (wy0 + wy1) / 2 - 0.2, 4.4), bevel=0), "Window View", uv_fn=uv)
    return b.finish(PIVOTS["Tutorial Window View"])


def outside():
    """The bright landing behind the exit."""
    b = Builder("Outside")
    b.add(board((1.6, 3.0, 0.05), (-1.6, 1.5, -4.4), bevel=0), "Lamp Glow")
    b.add(board((1.6, 0.1, 1.4), (-1.6, -0.05, -3.8), bevel=0), "Lamp Glow")
    b.add(board((0.1, 3.0, 1.4), (-2.45, 1.5, -3.8), bevel=0), "Lamp Glow")
    b.add(board((0.1, 3.0, 1.4), (-0.75, 1.5, -3.8), bevel=0), "Lamp Glow")
    return b.finish(PIVOTS["Outside"])


def front_rug():
    b = Builder("Front Rug")
    b.add(board((2.6, 0.01, 2.0), (0, 0.005, 0.2), bevel=0.002), "Rug")
    return b.finish(PIVOTS["Front Rug"])


def _legs(b, x, z, sx, sz, top, material):
    leg = [(0.028, 0.0), (0.022, 0.06), (0.03, 0.1), (0.034, top * 0.65), (0.03, top * 0.78), (0.036, top * 0.8),
           (0.036, top)]
    for dx in (-sx, sx):
        for dz in (-sz, sz):
            b.add(lathe(leg, (x + dx, 0.0, z + dz), segments=14), material, smooth=True)


def table():
    b = Builder("Table")
    x, _, z = PIVOTS["Table"]
    b.add(board((0.95, 0.05, 1.25), (x, 0.8, z), bevel=0.008), "Oak", grain_axis=2)
    _legs(b, x, z, 0.4, 0.55, 0.775, "Oak")
    b.add(board((0.8, 0.1, 0.02), (x, 0.72, z - 0.57)), "Oak")
    b.add(board((0.8, 0.1, 0.02), (x, 0.72, z + 0.57)), "Oak")
    # the lamp at the back corner
    lx, lz = x + 0.2, z + 0.45
    b.add(lathe([(0.0, 0.0), (0.07, 0.0), (0.07, 0.012), (0.04, 0.03), (0.0, 0.035)], (lx, 0.825, lz), segments=20),
          "Brass", smooth=True)
    b.add(cylinder(0.008, 0.3, (lx, 0.98, lz), segments=10), "Brass", smooth=True)
    b.add(lathe([(0.13, 1.05), (0.08, 1.2)], (lx, 0, lz), segments=24, cap_top=False, cap_bottom=False), "Fabric",
          smooth=True)
    return b.finish(PIVOTS["Table"])


def bookshelf():
    b = Builder("Bookshelf")
    x, _, z = PIVOTS["Bookshelf"]
    b.add(board((0.03, 2.0, 1.6), (x - 0.18, 1.0, z)), "Walnut", grain_axis=1)
    for sz in (-0.8, 0.8):
        b.add(board((0.4, 2.0, 0.04), (x, 1.0, z + sz)), "Walnut", grain_axis=1)
    for y in (0.05, 0.55, 1.05, 1.55, 1.98):
        b.add(board((0.4, 0.04, 1.56), (x, y, z)), "Walnut", grain_axis=2)
    # books stand inside the shelves, spines to the room; the second shelf is left for the teal book
    for row, y in enumerate((0.07, 1.07, 1.57)):
        zz = z - 0.7
        for i in range(9):
            h = 0.3 + 0.05 * ((i * 7 + row * 3) % 3)
            w = 0.07 + 0.01 * (i % 2)
            b.add(board((0.26, h, w), (x + 0.02, y + h / 2, zz + w / 2), bevel=0.004), "Book Cloth")
            zz += w + 0.012
    return b.finish(PIVOTS["Bookshelf"])


def front_plant():
    b = Builder("Front Plant")
    x, _, z = PIVOTS["Front Plant"]
    b.add(lathe([(0.0, 0.0), (0.14, 0.0), (0.18, 0.36), (0.19, 0.4), (0.0, 0.4)], (x, 0, z), segments=24), "Clay",
          smooth=True)
    for i in range(7):
        a = i * 2 * math.pi / 7
        b.add(board((0.06, 0.5, 0.015), (x + 0.1 * math.cos(a), 0.65, z + 0.1 * math.sin(a)),
                    rot_y=math.degrees(-a), rot_z=18), "Leaves")
    return b.finish(PIVOTS["Front Plant"])


def front_picture():
    b = Builder("Front Picture")
    x, y, z = PIVOTS["Front Picture"]
    for part in frame(1.0, 0.7, 0.06, 0.04, (x, y, z), facing="-z"):
        b.add(part, "Walnut")
    b.add(board((0.88, 0.58, 0.01), (x, y, z + 0.01), bevel=0), "Canvas")
    return b.finish(PIVOTS["Front Picture"])


def card_reader():
    b = Builder("Card Reader")
    x, y, z = PIVOTS["Card Reader"]
    b.add(board((0.36, 0.5, 0.04), (x, y, z), bevel=0.01), "Iron")
    b.add(board((0.26, 0.04, 0.02), (x, y + 0.05, z + 0.025)), "Steel")
    for sx in (-1, 1):
        for sy in (-1, 1):
            b.add(screw((x + sx * 0.14, y + sy * 0.21, z + 0.022), axis="+z"), "Steel")
    return b.finish(PIVOTS["Card Reader"])


def lamp(name):
    b = Builder(name)
    x, y, z = PIVOTS[name]
    b.add(board((0.8, 0.06, 0.8), (x, y, z), bevel=0.01), "Lamp Glow")
    b.add(board((0.86, 0.03, 0.86), (x, y + 0.04, z), bevel=0.005), "Brass")
    return b.finish(PIVOTS[name])


def desk():
    b = Builder("Desk")
    x, _, z = PIVOTS["Desk"]
    b.add(board((0.9, 0.05, 1.4), (x, 0.8, z), bevel=0.008), "Oak", grain_axis=2)
    b.add(board((0.85, 0.78, 0.45), (x, 0.39, z + 0.6)), "Oak", grain_axis=1)
    b.add(board((0.8, 0.78, 0.05), (x, 0.39, z - 0.65)), "Oak", grain_axis=1)
    # the drawer's case: top, bottom and sides around the opening facing the room (-x)
    b.add(board((0.85, 0.02, 0.6), (x, 0.745, z - 0.05)), "Oak")
    b.add(board((0.85, 0.02, 0.6), (x, 0.575, z - 0.05)), "Oak")
    b.add(board((0.02, 0.17, 0.6), (x + 0.42, 0.66, z - 0.05)), "Oak")
    return b.finish(PIVOTS["Desk"])


def bench():
    b = Builder("Bench")
    x, _, z = PIVOTS["Bench"]
    b.add(board((1.4, 0.06, 0.8), (x, 0.57, z), bevel=0.008), "Walnut", grain_axis=0)
    _legs(b, x, z, 0.62, 0.32, 0.54, "Walnut")
    # the metal box on it
    bx, by, bz = BOX
    b.add(board((0.8, 0.14, 0.5), (bx, by - 0.08, bz), bevel=0.006), "Cabinet Paint")
    return b.finish(PIVOTS["Bench"])


def safe():
    b = Builder("Safe")
    x, y, z = SAFE
    b.add(board((0.7, 0.5, 1.0), (x + 0.15, 0.25, z), bevel=0.01), "Walnut")
    b.add(board((0.05, 1.0, 0.9), (x - 0.1, y + 0.5, z), bevel=0.004), "Iron")
    b.add(board((0.55, 0.05, 0.9), (x + 0.15, y + 1.0, z), bevel=0.004), "Iron")
    b.add(board((0.55, 0.05, 0.9), (x + 0.15, y + 0.02, z), bevel=0.004), "Iron")
    b.add(board((0.5, 0.03, 0.85), (x + 0.15, y + 0.35, z), bevel=0.002), "Steel")
    for sz in (-0.45, 0.45):
        b.add(board((0.55, 1.0, 0.05), (x + 0.15, y + 0.5, z + sz), bevel=0.004), "Iron")
    return b.finish(PIVOTS["Safe"])


def crates():
    b = Builder("Crates")
    x, _, z = PIVOTS["Crates"]
    b.add(board((0.8, 0.6, 0.8), (x, 0.3, z), bevel=0.01), "Oak")
    b.add(board((0.5, 0.4, 0.5), (x - 0.1, 0.8, z - 0.1), bevel=0.01), "Oak")
    return b.finish(PIVOTS["Crates"])


def exit_door():
    b = Builder("Exit Door")
    x, _, z = PIVOTS["Exit Door"]
    b.add(board((1.0, 2.1, 0.06), (x + 0.5, 1.05, z), bevel=0.006), "Door Paint", grain_axis=1)
    for y in (0.6, 1.5):
        for part in frame(0.7, 0.6, 0.04, 0.015, (x + 0.5, y, z + 0.035), facing="-z"):
            b.add(part, "Door Paint")
    b.add(knob(0.03, (x + 0.85, 1.0, z + 0.03), axis="+z"), "Brass", smooth=True)
    return b.finish(PIVOTS["Exit Door"])


def desk_drawer():
    b = Builder("Desk Drawer")
    x, y, z = PIVOTS["Desk Drawer"]
    b.add(board((0.03, 0.14, 0.56), (x - 0.4, y, z), bevel=0.004), "Oak", grain_axis=2)
    b.add(knob(0.02, (x - 0.415, y, z), axis="-x"), "Brass", smooth=True)
    b.add(board((0.78, 0.02, 0.52), (x, y - 0.06, z)), "Oak")
    for sz in (-0.26, 0.26):
        b.add(board((0.78, 0.1, 0.02), (x, y - 0.02, z + sz)), "Oak")
    return b.finish(PIVOTS["Desk Drawer"])


def metal_lid():
    b = Builder("Metal Lid")
    x, y, z = PIVOTS["Metal Lid"]
    b.add(board((0.8, 0.02, 0.5), (x, y + 0.01, z + 0.25), bevel=0.004), "Steel")
    b.add(cylinder(0.012, 0.78, (x, y, z), segments=10, rot_z=90), "Iron", smooth=True)
    return b.finish(PIVOTS["Metal Lid"])


def safe_door():
    b = Builder("Safe Door")
    x, y, z = PIVOTS["Safe Door"]
    b.add(board((0.05, 0.95, 0.86), (x, y + 0.5, z - 0.43), bevel=0.006), "Iron")
    b.add(cylinder(0.06, 0.02, (x + 0.03, y + 0.55, z - 0.43), segments=20, rot_z=90), "Steel", smooth=True)
    for sy in (0.15, 0.85):
        b.add(cylinder(0.015, 0.1, (x, y + sy, z), segments=10), "Steel", smooth=True)
    return b.finish(PIVOTS["Safe Door"])


def lights():
    set_world((0.6, 0.72, 0.95), 1.0)
    sun = bpy.data.lights.new("Sun", "SUN")
    sun.energy = 3.5
    sun.angle = math.radians(3.0)
    sun.color = (1.0, 0.92, 0.78)
    o = bpy.data.objects.new("Sun", sun)
    o.rotation_euler = (-G(0.2, -0.6, -1.0).normalized()).to_track_quat("Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(o)
    point_lamps((("Front Lamp Light", (0, 2.6, 0), 200.0, (1.0, 0.84, 0.62), 0.1),
                 ("Table Lamp Light", (2.55, 1.1, 0.45), 30.0, (1.0, 0.78, 0.52), 0.03),
                 ("Back Lamp Light", (3.2, 2.6, -6.0), 260.0, (1.0, 0.9, 0.75), 0.1),
                 ("Outside Light", (-1.6, 1.6, -4.0), 80.0, (1.0, 0.96, 0.88), 0.3)))


def build(out_dir, quality):
    statics = [shell(), outside(), front_rug(), table(), bookshelf(), front_plant(), front_picture(), card_reader(),
               lamp("Front Lamp"), desk(), bench(), safe(), crates(), lamp("Back Lamp")]
    view = window_view()
    movers = [exit_door(), desk_drawer(), metal_lid(), safe_door()]
    lights()
    for flag in ("visible_shadow", "visible_diffuse", "visible_glossy", "visible_transmission",
                 "visible_volume_scatter"):
        setattr(view, flag, False)
    bake.unwrap_atlas(statics, margin=0.003)
    bake.unwrap_atlas(movers, margin=0.006)
    bake.bake_lightmap(statics, FILE + " Light", out_dir, 1024, quality["light_samples"])
    bake.bake_occlusion(movers, FILE + " Occlusion", out_dir, 512, quality["ao_samples"])
    export.export_glb(statics + [view] + movers, "%s/%s.glb" % (out_dir, FILE))
