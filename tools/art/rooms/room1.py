"""Room 1, the study: plank floor, plastered walls with skirting and cornice, a window in the
far wall with the afternoon sun falling in, a desk with a drawer and a desk lamp, a bookcase
with its books, a cabinet with the drawer the hook lies in, a picture, a ceiling lamp, the
door to the corridor and the gear box beside it.

Every mesh is named as the game object that draws it, and sits at that object's place in
the room file (PIVOTS), so the room file only names model and mesh. Things in MOVERS move or
go away in play: they get baked occlusion and are lit by the game's lamps; everything else
gets the room's lightmap."""

import math

import bpy
from mathutils import Vector

from hm_art import bake, export
from hm_art.common import G, point_lamps, set_world
from hm_art.shapes import CORNICE, SKIRTING, Builder, board, cylinder, frame, knob, lathe, profile_run, screw
from props import items

FILE = "Room 1"
ROOM_W, ROOM_D, ROOM_H = 6.0, 8.0, 3.0  # x from -3 to 3, z from -4 to 4
WINDOW = (-2.0, -0.7, 0.95, 2.35)       # x from, x to, y from, y to, in the far wall
DOOR = (0.3, 1.3, 2.1)                  # x from, x to, height

# where each mesh's object sits in the room (game coordinates)
PIVOTS = {
    "Study Shell": (0, 0, 0), "Window View": (0, 0, 0), "Corridor": (0, 0, 0), "Rug": (0, 0, 0),
    "Desk": (-2.0, 0, 0.6), "Desk Lamp": (-2.2, 0.79, 1.1), "Bookcase": (-2.78, 0, 2.7),
    "Picture": (-2.99, 1.75, 0.6), "Ceiling Lamp": (0, 2.6, 0.8), "Cabinet": (2.65, 0, 1.0),
    "Plant": (2.7, 0.9, 1.3), "Gear Box": (1.85, 1.25, 3.97), "Note": (-1.85, 0.793, 0.55),
    "Door": (0.3, 0, 4.0), "Bolt": (1.25, 1.35, 3.95), "Drawer": (2.65, 0.735, 1.0),
    "Hook": (2.6, 0.64, 1.1), "Stick": (-2.25, 0.81, 0.4), "Tin": (-2.75, 2.075, 2.7),
    "Fitted Gear": (1.85, 1.25, 3.91),
}
MOVERS = ["Door", "Bolt", "Drawer", "Hook", "Stick", "Tin", "Fitted Gear"]


# --- the shell ---------------------------------------------------------------------------------

def shell():
    b = Builder("Study Shell")
    t = 0.1
    b.add(board((ROOM_W, t, ROOM_D), (0, -t / 2, 0), bevel=0), "Floor Planks", grain_axis=0, keep=(0, 1, 0))
    b.add(board((ROOM_W, t, ROOM_D), (0, ROOM_H + t / 2, 0), bevel=0), "Ceiling", keep=(0, -1, 0))
    b.add(board((t, ROOM_H, ROOM_D), (-3 - t / 2, ROOM_H / 2, 0), bevel=0), "Plaster", keep=(1, 0, 0))
    b.add(board((t, ROOM_H, ROOM_D), (3 + t / 2, ROOM_H / 2, 0), bevel=0), "Plaster", keep=(-1, 0, 0))
    b.add(board((ROOM_W + 2 * t, ROOM_H, t), (0, ROOM_H / 2, -4 - t / 2), bevel=0), "Plaster", keep=(0, 0, 1))
    # the far wall, around the window and the door
    wx0, wx1, wy0, wy1 = WINDOW
    dx0, dx1, dh = DOOR
    z = 4 + t / 2

    def wall(x0, x1, y0, y1):
        b.add(board((x1 - x0, y1 - y0, t), ((x0 + x1) / 2, (y0 + y1) / 2, z), bevel=0), "Plaster", drop=(0, 0, 1))
    wall(-3 - t, wx0, 0, ROOM_H)
    wall(wx0, wx1, 0, wy0)
    wall(wx0, wx1, wy1, ROOM_H)
    wall(wx1, dx0, 0, ROOM_H)
    wall(dx0, dx1, dh, ROOM_H)
    wall(dx1, 3 + t, 0, ROOM_H)
    # skirting and cornice all round, broken by the door
    for prof, y, mat in ((SKIRTING, 0.0, "Trim Paint"), (CORNICE, ROOM_H, "Trim Paint")):
        b.add(profile_run(ROOM_W, prof, (0, y, -4), facing="+z"), mat)
        b.add(profile_run(ROOM_D, prof, (-3, y, 0), along="z", facing="+x"), mat)
        b.add(profile_run(ROOM_D, prof, (3, y, 0), along="z", facing="-x"), mat)
        if prof is SKIRTING:
            b.add(profile_run(dx0 + 3 - 0.09, prof, ((-3 + dx0 - 0.09) / 2, y, 4), facing="-z"), mat)
            b.add(profile_run(3 - dx1 - 0.09, prof, ((3 + dx1 + 0.09) / 2, y, 4), facing="-z"), mat)
        else:
            b.add(profile_run(ROOM_W, prof, (0, y, 4), facing="-z"), mat)
    # window: lining, frame, sill and glazing bars
    for part in frame(wx1 - wx0 + 0.16, wy1 - wy0 + 0.16, 0.08, 0.03, ((wx0 + wx1) / 2, (wy0 + wy1) / 2, 3.985)):
        b.add(part, "Trim Paint")
    b.add(board((wx1 - wx0, 0.02, t), ((wx0 + wx1) / 2, wy0 + 0.01, z)), "Trim Paint")
    b.add(board((wx1 - wx0, 0.02, t), ((wx0 + wx1) / 2, wy1 - 0.01, z)), "Trim Paint")
    b.add(board((0.02, wy1 - wy0, t), (wx0 + 0.01, (wy0 + wy1) / 2, z)), "Trim Paint")
    b.add(board((0.02, wy1 - wy0, t), (wx1 - 0.01, (wy0 + wy1) / 2, z)), "Trim Paint")
    b.add(board((wx1 - wx0 + 0.24, 0.04, 0.16), ((wx0 + wx1) / 2, wy0 - 0.02, 3.95)), "Trim Paint")
    b.add(board((0.035, wy1 - wy0, 0.04), ((wx0 + wx1) / 2, (wy0 + wy1) / 2, 4.06)), "Trim Paint")
    for frac in (0.36, 0.68):
        y = wy0 + (wy1 - wy0) * frac
        b.add(board((wx1 - wx0, 0.035, 0.04), ((wx0 + wx1) / 2, y, 4.06)), "Trim Paint")
    # door frame (architrave) on the room side
    for part in frame(dx1 - dx0 + 0.16, dh + 0.08, 0.08, 0.03, ((dx0 + dx1) / 2, (dh + 0.08) / 2, 3.985)):
        b.add(part, "Trim Paint")
    b.add(board((0.02, dh, t), (dx0 + 0.01, dh / 2, z)), "Trim Paint")
    b.add(board((0.02, dh, t), (dx1 - 0.01, dh / 2, z)), "Trim Paint")
    b.add(board((dx1 - dx0, 0.02, t), ((dx0 + dx1) / 2, dh - 0.01, z)), "Trim Paint")
    # the bolt's keeper on the frame
    b.add(board((0.05, 0.07, 0.03), (1.33, 1.35, 3.955)), "Brass")
    return b.finish(PIVOTS["Study Shell"])


def window_view():
    b = Builder("Window View")
    wx0, wx1, wy0, wy1 = WINDOW
    w, h = (wx1 - wx0) * 3, (wy1 - wy0) * 2.2

    def uv(bm, layer):
        for f in bm.faces:
            for loop in f.loops:
                co = loop.vert.co
                loop[layer].uv = ((co[0] - ((wx0 + wx1) / 2 - w / 2)) / w, (co[1] - ((wy0 + wy1) / 2 - h / 2)) / h)
    b.add(board((w, h, 0.01), ((wx0 + wx1) / 2, (wy0 + wy1) / 2 - 0.2, 5.4), bevel=0), "Window View", uv_fn=uv)
    return b.finish(PIVOTS["Window View"])


def corridor():
    b = Builder("Corridor")
    x0, x1, z0, z1, h = 0.0, 1.6, 4.1, 7.1, 2.3
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    b.add(board((x1 - x0, 0.1, z1 - z0), (cx, -0.05, cz), bevel=0), "Tiles", keep=(0, 1, 0))
    b.add(board((x1 - x0, 0.1, z1 - z0), (cx, h + 0.05, cz), bevel=0), "Ceiling", keep=(0, -1, 0))
    b.add(board((0.1, h, z1 - z0), (x0 - 0.05, h / 2, cz), bevel=0), "Plaster", keep=(1, 0, 0))
    b.add(board((0.1, h, z1 - z0), (x1 + 0.05, h / 2, cz), bevel=0), "Plaster", keep=(-1, 0, 0))
    b.add(board((x1 - x0, h, 0.1), (cx, h / 2, z1 + 0.05), bevel=0), "Lamp Glow", keep=(0, 0, -1))
    return b.finish(PIVOTS["Corridor"])


def rug():
    b = Builder("Rug")

    def uv(bm, layer):
        for f in bm.faces:
            for loop in f.loops:
                co = loop.vert.co
                loop[layer].uv = ((co[0] + 1.3) / 2.6, (co[2] + 0.6 + 0.9) / 1.8)
    b.add(board((2.6, 0.012, 1.8), (0, 0.006, -0.6), bevel=0.004), "Rug", uv_fn=uv)
    return b.finish(PIVOTS["Rug"])


# --- furniture -------------------------------------------------------------------------------

def desk():
    b = Builder("Desk")
    x, z = -2.0, 0.6
    b.add(board((0.9, 0.04, 1.5), (x, 0.77, z), bevel=0.008), "Oak", grain_axis=2)
    b.add(board((0.72, 0.004, 1.2), (x, 0.792, z), bevel=0.001), "Leather")
    leg = [(0.028, 0.0), (0.022, 0.06), (0.03, 0.1), (0.034, 0.5), (0.03, 0.6), (0.036, 0.62), (0.036, 0.75)]
    for sx in (-1, 1):
        for sz in (-1, 1):
            b.add(lathe(leg, (x + sx * 0.38, 0.0, z + sz * 0.68), segments=14), "Oak", smooth=True)
    # aprons and the drawer under the top, facing the room (+x)
    b.add(board((0.02, 0.12, 1.3), (x - 0.38, 0.69, z)), "Oak")
    b.add(board((0.72, 0.12, 0.02), (x, 0.69, z - 0.68)), "Oak")
    b.add(board((0.72, 0.12, 0.02), (x, 0.69, z + 0.68)), "Oak")
    b.add(board((0.02, 0.12, 0.36), (x + 0.38, 0.69, z - 0.48)), "Oak")
    b.add(board((0.02, 0.12, 0.36), (x + 0.38, 0.69, z + 0.48)), "Oak")
    b.add(board((0.02, 0.1, 0.58), (x + 0.385, 0.69, z), bevel=0.004), "Oak", grain_axis=2)
    b.add(knob(0.014, (x + 0.395, 0.69, z), axis="+x"), "Brass", smooth=True)
    # two books lying on the desk
    b.add(board((0.24, 0.05, 0.32), (-1.9, 0.815, 0.15), rot_y=8), "Book Cloth", uv_fn=_book_uv(2))
    b.add(board((0.2, 0.04, 0.28), (-1.9, 0.86, 0.15), rot_y=-6), "Book Cloth", uv_fn=_book_uv(6))
    return b.finish(PIVOTS["Desk"])


def desk_lamp():
    b = Builder("Desk Lamp")
    x, y, z = PIVOTS["Desk Lamp"]
    b.add(lathe([(0.0, 0.0), (0.09, 0.0), (0.09, 0.012), (0.06, 0.03), (0.02, 0.04), (0.0, 0.042)],
                (x, y, z), segments=24), "Brass", smooth=True)
    b.add(cylinder(0.008, 0.34, (x, y + 0.2, z), segments=10), "Brass", smooth=True)
    b.add(lathe([(0.15, 0.28), (0.09, 0.46)], (x, y, z), segments=28, cap_top=False, cap_bottom=False),
          "Fabric", smooth=True, double_sided=True)
    b.add(lathe([(0.0, 0.33), (0.03, 0.34), (0.035, 0.37), (0.02, 0.41), (0.0, 0.415)], (x, y, z), segments=12),
          "Lamp Glow", smooth=True)
    return b.finish(PIVOTS["Desk Lamp"])


BOOK_BANDS = 8


def _book_uv(band):
    def uv(bm, layer):
        lo = [min(v.co[i] for v in bm.verts) for i in range(3)]
        hi = [max(v.co[i] for v in bm.verts) for i in range(3)]
        for f in bm.faces:
            for loop in f.loops:
                co = loop.vert.co
                fz = (co[2] - lo[2]) / max(hi[2] - lo[2], 1e-6)
                fy = (co[1] - lo[1]) / max(hi[1] - lo[1], 1e-6)
                loop[layer].uv = ((band + 0.1 + 0.8 * fz) / BOOK_BANDS, fy)
    return uv


def bookcase():
    b = Builder("Bookcase")
    x, z = -2.78, 2.7
    depth, width, height = 0.4, 1.2, 2.04
    b.add(board((0.02, height, width), (-2.97, height / 2, z), bevel=0.002), "Walnut", grain_axis=1)
    for sz in (-1, 1):
        b.add(board((depth, height, 0.03), (x, height / 2, z + sz * (width / 2)), bevel=0.004), "Walnut", grain_axis=1)
    for y in (0.05, 0.6, 1.15, 1.7, 2.0):
        b.add(board((depth, 0.03, width), (x, y, z), bevel=0.004), "Walnut", grain_axis=2)
    b.add(board((depth + 0.03, 0.06, width + 0.06), (x + 0.015, 2.045, z), bevel=0.01), "Walnut", grain_axis=2)
    b.add(board((0.02, 0.05, width - 0.03), (x + depth / 2 - 0.01, 0.025, z), bevel=0.003), "Walnut", grain_axis=2)
    # books standing on the three lower shelves, spines to the room; heights fit each gap
    rows = [(0.065, 0.5), (0.615, 0.5), (1.165, 0.5)]
    widths = [0.05, 0.065, 0.04, 0.07, 0.055, 0.045, 0.06, 0.05, 0.075, 0.05, 0.04]
    heights = [0.32, 0.36, 0.3, 0.4, 0.34, 0.29, 0.38, 0.33, 0.42, 0.31, 0.35]
    for r, (floor_y, gap) in enumerate(rows):
        zz = z - width / 2 + 0.035
        end = z + width / 2 - 0.035 - (0.3 if r == 2 else 0.0)  # the globe's place on the top row
        i = r * 3
        while True:
            w = widths[i % len(widths)]
            h = min(heights[(i * 7) % len(heights)], gap - 0.05)
            d = 0.22 + 0.03 * ((i * 5) % 3)
            if zz + w > end:
                break
            lean = 0.0
            b.add(board((d, h, w), (x + depth / 2 - 0.03 - d / 2, floor_y + h / 2, zz + w / 2), bevel=0.003,
                        rot_x=lean), "Book Cloth", uv_fn=_book_uv((i * 3) % BOOK_BANDS))
            zz += w + 0.004
            i += 1
    # a globe on its stand at the end of the third shelf, and a book lying flat on the fourth
    gx, gz = x + 0.02, z + width / 2 - 0.17
    b.add(lathe([(0.0, 0.0), (0.06, 0.0), (0.06, 0.012), (0.015, 0.03), (0.01, 0.07), (0.0, 0.07)],
                (gx, 1.165, gz), segments=16), "Brass", smooth=True)
    sphere = [(0.11 * math.sin(math.pi * k / 12), 0.11 - 0.11 * math.cos(math.pi * k / 12)) for k in range(13)]
    b.add(lathe(sphere, (gx, 1.235, gz), segments=20), "Canvas", smooth=True)
    b.add(board((0.26, 0.05, 0.34), (x + 0.02, 1.74, z - 0.3), bevel=0.003), "Book Cloth", uv_fn=_book_uv(1))
    b.add(board((0.24, 0.04, 0.3), (x + 0.02, 1.785, z - 0.28), bevel=0.003, rot_y=4), "Book Cloth",
          uv_fn=_book_uv(4))
    return b.finish(PIVOTS["Bookcase"])


def picture():
    b = Builder("Picture")
    x, y, z = PIVOTS["Picture"]

    def uv(bm, layer):
        for f in bm.faces:
            for loop in f.loops:
                co = loop.vert.co
                loop[layer].uv = ((co[2] - (z - 0.42)) / 0.84, (co[1] - (y - 0.27)) / 0.54)
    for part in frame(1.0, 0.7, 0.07, 0.035, (x + 0.005, y, z), facing="+x"):
        b.add(part, "Walnut")
    b.add(board((0.006, 0.56, 0.86), (x - 0.004, y, z), bevel=0), "Canvas", uv_fn=uv)
    return b.finish(PIVOTS["Picture"])


def ceiling_lamp():
    b = Builder("Ceiling Lamp")
    x, y, z = PIVOTS["Ceiling Lamp"]
    b.add(lathe([(0.0, 0.39), (0.07, 0.39), (0.06, 0.4), (0.0, 0.4)], (x, y, z), segments=20), "Brass", smooth=True)
    b.add(cylinder(0.006, 0.36, (x, y + 0.21, z), segments=8), "Brass", smooth=True)
    b.add(lathe([(0.26, -0.04), (0.24, 0.02), (0.1, 0.06)], (x, y, z), segments=32, cap_top=False,
                cap_bottom=False), "Fabric", smooth=True, double_sided=True)
    b.add(lathe([(0.0, -0.12), (0.05, -0.1), (0.055, -0.06), (0.03, -0.01), (0.0, 0.0)], (x, y, z), segments=14),
          "Lamp Glow", smooth=True)
    return b.finish(PIVOTS["Ceiling Lamp"])


def cabinet():
    b = Builder("Cabinet")
    x, _, z = PIVOTS["Cabinet"]
    # carcass: base with two doors, the drawer's housing, the top
    b.add(board((0.6, 0.56, 1.1), (x, 0.32, z), bevel=0.004), "Cabinet Paint", grain_axis=1)
    b.add(board((0.58, 0.04, 1.08), (x + 0.01, 0.02, z), bevel=0.004), "Walnut", grain_axis=2)
    for sz in (-1, 1):
        b.add(board((0.02, 0.46, 0.5), (x - 0.305, 0.33, z + sz * 0.27), bevel=0.006), "Cabinet Paint", grain_axis=1)
        b.add(board((0.01, 0.34, 0.38), (x - 0.318, 0.33, z + sz * 0.27), bevel=0.004), "Cabinet Paint", grain_axis=1)
        b.add(knob(0.016, (x - 0.315, 0.42, z + sz * 0.07), axis="-x"), "Brass", smooth=True)
    b.add(board((0.6, 0.27, 0.03), (x, 0.735, z - 0.535)), "Cabinet Paint", grain_axis=1)
    b.add(board((0.6, 0.27, 0.03), (x, 0.735, z + 0.535)), "Cabinet Paint", grain_axis=1)
    b.add(board((0.03, 0.27, 1.1), (x + 0.285, 0.735, z)), "Cabinet Paint")
    b.add(board((0.6, 0.01, 1.1), (x, 0.605, z)), "Cabinet Paint")
    b.add(board((0.64, 0.03, 1.14), (x, 0.885, z), bevel=0.008), "Walnut", grain_axis=2)
    return b.finish(PIVOTS["Cabinet"])


def plant():
    b = Builder("Plant")
    x, y, z = PIVOTS["Plant"]
    b.add(lathe([(0.0, 0.0), (0.075, 0.0), (0.1, 0.16), (0.11, 0.17), (0.11, 0.19), (0.09, 0.19), (0.08, 0.17),
                 (0.0, 0.17)], (x, y, z), segments=24), "Clay", smooth=True)
    blobs = [(0.0, 0.3, 0.0, 0.16), (0.07, 0.38, 0.05, 0.11), (-0.06, 0.36, -0.05, 0.12), (0.02, 0.46, -0.02, 0.09)]
    for bx, by, bz, r in blobs:
        prof = [(r * math.sin(math.pi * k / 10), -r * math.cos(math.pi * k / 10)) for k in range(11)]
        b.add(lathe(prof, (x + bx, y + by, z + bz), segments=14), "Leaves", smooth=True)
    return b.finish(PIVOTS["Plant"])


def gear_box():
    b = Builder("Gear Box")
    x, y, z = PIVOTS["Gear Box"]
    b.add(board((0.34, 0.34, 0.05), (x, y, z), bevel=0.01), "Walnut")
    b.add(board((0.26, 0.26, 0.01), (x, y, z - 0.028), bevel=0.003), "Iron")
    b.add(cylinder(0.02, 0.03, (x, y, z - 0.045), segments=14, rot_x=90), "Steel", smooth=True)
    for sx in (-1, 1):
        for sy in (-1, 1):
            b.add(screw((x + sx * 0.14, y + sy * 0.14, z - 0.025)), "Brass", smooth=True)
    return b.finish(PIVOTS["Gear Box"])


def note():
    """The note on the desk, with its clue in big hand-drawn letters."""
    b = Builder("Note")
    x, y, z = PIVOTS["Note"]
    b.add(board((0.3, 0.004, 0.4), (x, y, z), bevel=0.0008, rot_y=14), "Paper")
    obj = _text_mesh("Too high?\nHook it\nwith a stick", 0.045)
    import bmesh as _bm
    bm = _bm.new()
    bm.from_mesh(obj.data)
    bpy.data.objects.remove(obj)
    # Blender's text lies in its x-y plane, read from +z. The game's frame is mirrored against
    # that, so the letters are mirrored first, then laid flat on the paper reading from the
    # room side (the table spot looks along -x).
    from mathutils import Matrix
    _bm.ops.scale(bm, vec=Vector((-1.0, 1.0, 1.0)), verts=bm.verts)
    _bm.ops.reverse_faces(bm, faces=bm.faces)
    m = (Matrix.Translation(Vector((x, y + 0.0025, z))) @ Matrix.Rotation(math.radians(14), 4, "Y")
         @ Matrix.Rotation(math.radians(90), 4, "Y") @ Matrix.Rotation(math.radians(-90), 4, "X"))
    _bm.ops.transform(bm, matrix=m, verts=bm.verts)
    b.add(bm, "Ink")
    return b.finish(PIVOTS["Note"])


def _text_mesh(body, size):
    curve = bpy.data.curves.new("Note Text", type="FONT")
    curve.body = body
    curve.size = size
    curve.align_x = "CENTER"
    curve.align_y = "CENTER"
    curve.space_line = 1.25
    obj = bpy.data.objects.new("Note Text", curve)
    bpy.context.scene.collection.objects.link(obj)
    mesh = bpy.data.meshes.new_from_object(obj)
    bpy.data.objects.remove(obj)
    holder = bpy.data.objects.new("Note Text Mesh", mesh)
    return holder


# --- things that move ----------------------------------------------------------------------

def door():
    b = Builder("Door")
    x0 = DOOR[0]
    w, h, t = 0.98, 2.06, 0.05
    cx, cy, cz = x0 + 0.5, 1.04, 4.0
    b.add(board((w, h, t), (cx, cy, cz), bevel=0.006), "Door Paint", grain_axis=1)
    for py, ph in ((1.5, 0.7), (0.55, 0.6)):
        b.add(board((0.7, ph, 0.012), (cx, py, cz - 0.027), bevel=0.012, segments=3), "Door Paint", grain_axis=1)
    b.add(board((0.05, 0.16, 0.008), (x0 + 0.86, 1.0, cz - 0.029), bevel=0.002), "Brass")
    b.add(knob(0.03, (x0 + 0.86, 1.03, cz - 0.033), axis="-z"), "Brass", smooth=True)
    b.add(board((0.012, 0.03, 0.004), (x0 + 0.86, 0.95, cz - 0.034), bevel=0.001), "Iron")
    for hy in (0.3, 1.8):
        b.add(cylinder(0.012, 0.12, (x0 + 0.01, hy, cz - 0.03), segments=10), "Brass", smooth=True)
    return b.finish(PIVOTS["Door"])


def bolt():
    b = Builder("Bolt")
    x, y, z = PIVOTS["Bolt"]
    b.add(cylinder(0.016, 0.22, (x, y, z), segments=12, rot_z=90), "Brass", smooth=True)
    b.add(board((0.018, 0.05, 0.018), (x - 0.07, y + 0.03, z), bevel=0.004), "Brass")
    return b.finish(PIVOTS["Bolt"])


def drawer():
    b = Builder("Drawer")
    x, y, z = PIVOTS["Drawer"]
    b.add(board((0.03, 0.25, 1.04), (x - 0.29, y, z), bevel=0.006), "Cabinet Paint", grain_axis=2)
    b.add(board((0.008, 0.17, 0.9), (x - 0.307, y, z), bevel=0.006), "Cabinet Paint", grain_axis=2)
    b.add(board((0.54, 0.02, 1.0), (x, y - 0.115, z)), "Oak", grain_axis=0)
    b.add(board((0.54, 0.15, 0.02), (x, y - 0.04, z - 0.5)), "Oak", grain_axis=0)
    b.add(board((0.54, 0.15, 0.02), (x, y - 0.04, z + 0.5)), "Oak", grain_axis=0)
    b.add(board((0.02, 0.15, 1.0), (x + 0.27, y - 0.04, z)), "Oak", grain_axis=2)
    b.add(board((0.012, 0.014, 0.16), (x - 0.335, y, z), bevel=0.005), "Brass")
    for sz in (-1, 1):
        b.add(cylinder(0.006, 0.03, (x - 0.318, y, z + sz * 0.065), segments=8, rot_z=90), "Brass", smooth=True)
    return b.finish(PIVOTS["Drawer"])


def hook():
    b = Builder("Hook")
    x, y, z = PIVOTS["Hook"]
    b.add(cylinder(0.009, 0.17, (x, y, z + 0.03), segments=10, rot_x=90), "Iron", smooth=True)
    arc = 10
    for k in range(arc + 1):
        a = math.pi * k / arc
        px, pz = x + 0.04 - 0.04 * math.cos(a), z - 0.055 - 0.04 * math.sin(a)
        b.add(board((0.02, 0.018, 0.02), (px, y, pz), bevel=0.005, rot_y=math.degrees(a)), "Iron")
    b.add(cylinder(0.008, 0.07, (x + 0.08, y, z - 0.02), segments=10, rot_x=90), "Iron", smooth=True)
    b.add(lathe([(0.02, -0.004), (0.028, 0.0), (0.02, 0.004)], (x, y, z + 0.125), segments=14), "Iron", smooth=True)
    return b.finish(PIVOTS["Hook"])


def stick():
    b = Builder("Stick")
    x, y, z = PIVOTS["Stick"]
    prof = [(0.0, -0.16), (0.014, -0.158), (0.017, -0.14), (0.016, 0.14), (0.013, 0.158), (0.0, 0.16)]
    b.add(lathe(prof, (x, y + 0.001, z), segments=12, rot_x=90, rot_y=20), "Oak", smooth=True)
    return b.finish(PIVOTS["Stick"])


def tin():
    """The tin on top of the bookcase: teal with a brass lid, standing clear against the wood."""
    b = Builder("Tin")
    items.tin_parts(b, *PIVOTS["Tin"])
    return b.finish(PIVOTS["Tin"])


def fitted_gear():
    b = Builder("Fitted Gear")
    x, y, z = PIVOTS["Fitted Gear"]
    items.gear_parts(b, x, y, z, z - 0.012)
    return b.finish(PIVOTS["Fitted Gear"])


# --- lights and the build ------------------------------------------------------------------

def lights():
    set_world((0.55, 0.7, 0.95), 1.2)
    sun = bpy.data.lights.new("Sun", "SUN")
    sun.energy = 9.0
    sun.angle = math.radians(3.0)
    sun.color = (1.0, 0.9, 0.75)
    o = bpy.data.objects.new("Sun", sun)
    travel = G(0.35, -0.55, -1.0).normalized()
    o.rotation_euler = (-travel).to_track_quat("Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(o)
    point_lamps((("Ceiling Lamp Light", (0, 2.5, 0.8), 220.0, (1.0, 0.82, 0.6), 0.05),
                 ("Desk Lamp Light", (-2.2, 1.16, 1.1), 35.0, (1.0, 0.78, 0.52), 0.03),
                 ("Corridor Light", (0.8, 1.6, 6.6), 60.0, (1.0, 0.95, 0.85), 0.2)))


def build(out_dir, quality):
    statics = [shell(), corridor(), rug(), desk(), desk_lamp(), bookcase(), picture(), ceiling_lamp(), cabinet(),
               plant(), gear_box(), note()]
    view = window_view()
    movers = [door(), bolt(), drawer(), hook(), stick(), tin(), fitted_gear()]
    lights()
    # the view outside is only seen, never in the way of light
    view.visible_shadow = False
    view.visible_diffuse = False
    view.visible_glossy = False
    view.visible_transmission = False
    view.visible_volume_scatter = False
    # items that go away, and the gear that appears, leave no baked shadow behind
    for o in movers:
        if o.name in ("Hook", "Stick", "Tin", "Fitted Gear"):
            o.visible_shadow = False
    bake.unwrap_atlas(statics, margin=0.003)
    bake.unwrap_atlas(movers, margin=0.006)
    size, samples = (1024, quality["light_samples"])
    bake.bake_lightmap(statics, FILE + " Light", out_dir, size, samples)
    bake.bake_occlusion(movers, FILE + " Occlusion", out_dir, 512, quality["ao_samples"])
    export.export_glb(statics + [view] + movers, "%s/%s.glb" % (out_dir, FILE))
