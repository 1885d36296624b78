"""Room 2, the engine room: riveted iron floor plates, green painted walls over a darker
dado with a brass rail, a pale ceiling crossed by three steel beams, a walkway grating, and
the doorway to the corridor in the south wall. The engine, furnace, pipes, wall panels,
locker and safe, crane rail and hopper stand still and carry the room's lightmap, lit by the
four cage lamps, the furnace's glow and the corridor; the door, valve wheel, hatch door and
safe door, crank and claw lever move (MOVERS). The small devices (keys, dials, buttons, fan,
flywheel, crane trolley and weight, door handle and bar, clamp, grille, lamps) are modelled
from tools/art/props/machine_parts.py: those that move are one mesh in their object's own
frame, baked apart; the keys (which only move for a press) and the lamp bezels are built in
place with the still room (STILL_DEVICES).

Every mesh is named as the game object that draws it and sits at that object's place in the
room file (PIVOTS, or FRAMES for what hangs on a turned wall)."""

import math

import bpy
from mathutils import Matrix

from hm_art import bake, export
from hm_art.common import G, point_lamps, set_world
from hm_art.shapes import Builder, board, cylinder, lathe
from props import machine_parts as parts

FILE = "Room 2"
W, D, H = 8.0, 8.0, 3.6  # x from -4 to 4, z from -4 to 4
DOOR = (-0.45, 0.55, 2.14)  # the doorway in the south wall: x from, x to, height

PIVOTS = {"Engine Room Shell": (0, 0, 0), "Engine": (-2.0, 0, 2.3), "Furnace": (2.7, 0, 3.2),
          "North Wall Fittings": (0, 0, 3.86)}

# The wall fittings are turned to face the room: (position, heading) from the room down to
# the object that draws the mesh. Their meshes are built in that object's own frame.
EAST = [((3.98, 0, -0.2), 90)]
WEST = [((-3.98, 0, 0.45), 270)]
SOUTH = [((0.05, 0, -3.98), 180)]
FRAMES = {"East Wall Fittings": EAST, "Locker": WEST + [((0, 0, -0.35), 0)],
          "South Wall Fittings": SOUTH, "Crane": SOUTH + [((0, 2.45, -0.55), 0)],
          "Hopper": SOUTH + [((-0.6, 0.4, -0.55), 0)],
          "Door": SOUTH + [((-0.42, 0, -0.02), 0)],
          "Valve Wheel": EAST + [((0.12, 1.3, -0.3), 0)],
          "Hatch Door": EAST + [((0.55, 1.45, 0), 0), ((0, 0, -0.035), 0)],
          "Safe Door": WEST + [((0, 0, -0.35), 0), ((0.2, 0.45, 0.05), 0), ((-0.39, 0, -0.23), 0)],
          "Crank": WEST + [((-1.05, 1.15, -0.08), 0)],
          "Claw Lever": SOUTH + [((1.5, 1.1, -0.05), 0)]}
# these open or turn in play: lit at run time over baked occlusion
MOVERS = ["Door", "Valve Wheel", "Hatch Door", "Safe Door", "Crank", "Claw Lever"]

# The small devices that move or turn, built in their object's own frame and baked apart from
# the room (each at its own place far off, so none shades another), so that one mesh serves
# every object that shows it. name: (builder, arguments after the builder and the origin)
DEVICES = {
    "Reverse Button": (parts.mushroom_button, (0.07,)),
    "Combination Dial": (parts.numbered_dial, (0.11, "Ink")),
    "Snap Dial": (parts.numbered_dial, (0.11, "Copper", "Iron", "Steel")),
    "Selector Knob": (parts.pointer_knob, (0.065,)),
    "Fan": (parts.fan_rotor, ()),
    "Fan Guard": (parts.fan_guard, (0.3, -0.07)),
    "Flywheel": (parts.flywheel, ()),
    "Trolley": (parts.trolley, ()),
    "Counterweight": (parts.counterweight, ()),
    "Door Handle": (parts.lever_handle, ()),
    "Door Bar": (parts.barring_beam, ()),
    "Crank Clamp": (parts.clamp, ()),
    "Grille": (parts.shutter_grille, ()),
    "Cage Lamp": (parts.cage_lamp, ()),
    "Lamp Lens": (parts.lamp_lens, ()),
}
DEVICE_PIVOTS = {name: (40.0 + 3.0 * i, 0.0, 40.0) for i, name in enumerate(DEVICES)}

# The keys (still but for a press) and the lamp bezels: each a mesh of its own, built in
# place, carrying the room's light and drawn with the still room in one batch.
# name: (frames from the room down to the object, builder, arguments)
NORTH = [((0, 0, 3.86), 0)]
KEYPAD = ["Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8", "Key 9",
          "Delete Key", "Key 0", "Enter Key"]
STILL_DEVICES = {name: (NORTH + [((-0.96 + 0.16 * (i % 3), 1.42 - 0.16 * (i // 3), 0), 0)], parts.key_cap,
                        (0.13, 0.13)) for i, name in enumerate(KEYPAD)}
for name, x in (("Left Key", 0.62), ("Right Key", 1.38)):
    STILL_DEVICES[name] = (NORTH + [((x, 1.18, 0), 0)], parts.key_cap, (0.13, 0.13))
for i, (x, y, wide) in enumerate(((1.0, 1.38, True), (1.11, 1.28, False), (1.11, 1.08, False), (1.0, 0.98, True),
                                  (0.89, 1.08, False), (0.89, 1.28, False), (1.0, 1.18, True))):
    STILL_DEVICES["Segment Key %d" % i] = (NORTH + [((x, y, 0), 0)], parts.key_cap,
                                           (0.16, 0.05) if wide else (0.05, 0.16))
for i, x in enumerate((-1.28, -1.1, -0.92)):
    for way, y in (("Up", 1.45), ("Down", 1.15)):
        STILL_DEVICES["Symbol %d %s" % (i, way)] = (SOUTH + [((x, y, 0), 0)], parts.key_cap, (0.12, 0.1))
STILL_DEVICES["Power Lamp"] = (NORTH + [((-0.25, 1.5, -0.02), 0)], parts.bezel, (0.043, 0.056))
STILL_DEVICES["Bolt Lamp"] = (SOUTH + [((-1.1, 1.65, -0.02), 0)], parts.bezel, (0.043, 0.056))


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
    # the walkway grating down the middle of the floor: a frame and its cross bars
    gx, gz, gw, gd = 0, 0.3, 2.2, 4.6
    for sx in (-1, 1):
        b.add(board((0.05, 0.012, gd), (gx + sx * (gw / 2 - 0.025), 0.006, gz), bevel=0.002), "Steel", drop=(0, -1, 0))
    for i in range(24):
        b.add(board((gw - 0.1, 0.008, 0.025), (gx, 0.004, gz - gd / 2 + 0.05 + i * (gd - 0.1) / 23), bevel=0.002),
              "Steel", drop=(0, -1, 0))
    return b.finish(PIVOTS["Engine Room Shell"])


def _game_matrix(frames):
    """The room-from-object transform of a chain of (position, heading) frames, game space;
    a growing heading turns +z toward +x."""
    m = Matrix.Identity(4)
    for pos, heading in frames:
        c, s = math.cos(math.radians(heading)), math.sin(math.radians(heading))
        m = m @ Matrix(((c, 0, s, pos[0]), (0, 1, 0, pos[1]), (-s, 0, c, pos[2]), (0, 0, 0, 1)))
    return m


def _turned(b, name, frames=None):
    """Finishes a mesh built in its object's own frame and stands it where the object is."""
    obj = b.finish((0, 0, 0))
    swap = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
    obj.matrix_world = swap @ _game_matrix(frames or FRAMES[name]) @ swap
    return obj


def _rod(b, radius, length, centre, axis, material, segments=20):
    rot = {"x": {"rot_z": 90}, "y": {}, "z": {"rot_x": 90}}[axis]
    b.add(cylinder(radius, length, centre, segments=segments, **rot), material, smooth=True)


def engine():
    b = Builder("Engine")
    x, _, z = PIVOTS["Engine"]
    b.add(board((1.3, 0.08, 1.1), (x, 0.04, z), bevel=0.01), "Iron")
    b.add(board((1.2, 1.02, 1.0), (x, 0.59, z), bevel=0.03), "Door Paint")
    for sx in (-0.45, -0.15, 0.15, 0.45):  # cooling ribs down the front and back
        for sz in (-0.51, 0.51):
            b.add(board((0.05, 0.8, 0.03), (x + sx, 0.58, z + sz), bevel=0.006), "Door Paint")
    b.add(board((0.9, 0.2, 0.8), (x, 1.2, z), bevel=0.02), "Steel")
    for sx in (-0.38, -0.13, 0.13, 0.38):  # head bolts
        for sz in (-0.33, 0.33):
            _rod(b, 0.022, 0.05, (x + sx, 1.32, z + sz), "y", "Brass", 10)
    _rod(b, 0.09, 1.4, (x + 0.3, 1.9, z + 0.2), "y", "Iron")
    _rod(b, 0.13, 0.04, (x + 0.3, 1.32, z + 0.2), "y", "Steel")
    _rod(b, 0.11, 0.04, (x + 0.3, 2.2, z + 0.2), "y", "Steel")
    _rod(b, 0.06, 0.12, (x, 0.65, z - 0.5), "z", "Steel")  # the flywheel's bearing
    return b.finish(PIVOTS["Engine"])


def furnace():
    b = Builder("Furnace")
    x, _, z = PIVOTS["Furnace"]
    b.add(board((1.5, 0.1, 1.3), (x, 0.05, z), bevel=0.01), "Iron")
    b.add(board((1.4, 1.3, 1.2), (x, 0.75, z), bevel=0.04), "Iron")
    for y in (0.35, 1.05):  # riveted bands round the firebox
        b.add(board((1.44, 0.06, 1.24), (x, y, z), bevel=0.008), "Steel")
    b.add(board((0.62, 0.5, 0.03), (x, 0.6, z - 0.605), bevel=0.008), "Steel")
    b.add(board((0.66, 0.04, 0.08), (x, 0.87, z - 0.62), bevel=0.006), "Brass")
    _rod(b, 0.175, 2.0, (x, 2.4, z + 0.2), "y", "Iron")
    _rod(b, 0.22, 0.08, (x, 1.44, z + 0.2), "y", "Steel")
    for y in (2.1, 3.0):
        _rod(b, 0.19, 0.04, (x, y, z + 0.2), "y", "Steel")
    return b.finish(PIVOTS["Furnace"])


def north_fittings():
    b = Builder("North Wall Fittings")
    x, _, z = PIVOTS["North Wall Fittings"]
    for w, h, px, py in ((0.6, 0.98, -0.8, 1.32), (1.05, 1.1, 1.0, 1.35), (0.9, 0.2, 1.0, 1.93)):
        b.add(board((w, h, 0.03), (x + px, py, z + 0.01), bevel=0.006), "Steel")
        for sx in (-1, 1):
            for sy in (-1, 1):
                _rod(b, 0.012, 0.01, (x + px + sx * (w / 2 - 0.03), py + sy * (h / 2 - 0.03), z - 0.008), "z",
                     "Brass", 8)
    _rod(b, 0.11, 0.02, (x - 0.25, 1.22, z), "z", "Brass")  # the reverse button's collar
    _rod(b, 0.2635, 0.0425, (x + 0.05, 1.85, z + 0.017), "z", "Iron", 32)  # the fan's housing
    return b.finish(PIVOTS["North Wall Fittings"])


def east_fittings():
    b = Builder("East Wall Fittings")
    for px in (-1.25, -0.88, -0.51):
        _rod(b, 0.08, 3.6, (px, 1.8, -0.12), "y", "Copper")
        for y in (0.12, 2.6):
            _rod(b, 0.1, 0.05, (px, y, -0.12), "y", "Brass")
    _rod(b, 0.09, 3.0, (-0.4, 2.9, -0.15), "x", "Copper")
    for px in (-1.25, -0.88, -0.51):
        _rod(b, 0.11, 0.06, (px, 2.9, -0.15), "x", "Brass")
    _rod(b, 0.06, 0.3, (0.12, 1.3, -0.15), "z", "Steel")
    _rod(b, 0.08, 0.03, (0.12, 1.3, -0.26), "z", "Brass")
    hx, hy = 0.55, 1.45  # the hatch's frame and the recess behind its door
    for size, (px, py) in (((0.7, 0.05, 0.04), (0.3, 0.255)), ((0.7, 0.05, 0.04), (0.3, -0.255)),
                           ((0.05, 0.55, 0.04), (-0.025, 0)), ((0.05, 0.55, 0.04), (0.625, 0))):
        b.add(board(size, (hx + px, hy + py, -0.01), bevel=0.006), "Iron")
    b.add(board((0.6, 0.45, 0.02), (hx + 0.3, hy, 0.02), bevel=0), "Iron", drop=(0, 0, 1))
    return _turned(b, "East Wall Fittings")


def locker():
    b = Builder("Locker")
    paint = "Door Paint"
    b.add(board((1.3, 2.0, 0.04), (0.2, 1.0, 0.3), bevel=0.005), paint)
    for px in (-0.45, 0.85):
        b.add(board((0.04, 2.0, 0.5), (px, 1.0, 0.05), bevel=0.005), paint)
    b.add(board((1.34, 0.04, 0.5), (0.2, 2.0, 0.05), bevel=0.005), paint)
    b.add(board((1.26, 0.03, 0.5), (0.2, 0.85, 0.05), bevel=0.004), "Steel")
    b.add(board((1.34, 0.06, 0.52), (0.2, 0.03, 0.05), bevel=0.006), "Iron")
    b.add(board((0.78, 0.6, 0.42), (0.2, 0.45, 0.07), bevel=0.02), "Iron")  # the safe's body
    b.add(board((0.36, 0.36, 0.02), (-1.05, 1.15, 0.34), bevel=0.004), "Iron")  # the crank's plate, beside it
    return _turned(b, "Locker")


def south_fittings():
    b = Builder("South Wall Fittings")
    for px in (-0.47, 0.47):
        b.add(board((0.08, 2.14, 0.1), (px, 1.05, -0.02), bevel=0.008), "Trim Paint")
    b.add(board((1.02, 0.08, 0.1), (0, 2.14, -0.02), bevel=0.008), "Trim Paint")
    b.add(board((0.14, 0.06, 0.06), (1.5, 1.1, -0.02), bevel=0.006), "Steel")  # the lever's base
    b.add(board((0.6, 0.5, 0.03), (-1.1, 1.3, 0.0), bevel=0.006), "Iron")  # behind the symbol windows
    b.add(board((0.34, 0.34, 0.01), (0.95, 1.6, -0.005), bevel=0.003), "Iron")  # the selector's plate
    return _turned(b, "South Wall Fittings")


def crane():
    b = Builder("Crane")
    b.add(board((3.0, 0.06, 0.1), (0, 0.1, 0), bevel=0.006), "Steel")
    b.add(board((3.0, 0.02, 0.04), (0, 0.14, 0), bevel=0.004), "Iron")
    for px in (-1.45, 1.45):
        b.add(board((0.05, 1.0, 0.05), (px, 0.6, 0.25), bevel=0.006), "Iron")
        b.add(board((0.12, 0.02, 0.12), (px, 1.09, 0.25), bevel=0.004), "Steel")
    return _turned(b, "Crane")


def hopper():
    b = Builder("Hopper")
    b.add(board((0.4, 0.4, 0.4), (0, -0.2, 0), bevel=0.01), "Iron")
    b.add(board((0.5, 0.06, 0.5), (0, 0.03, 0), bevel=0.008), "Steel")
    for size, centre in (((0.5, 0.4, 0.02), (0, 0.22, -0.24)), ((0.5, 0.4, 0.02), (0, 0.22, 0.24)),
                         ((0.02, 0.4, 0.5), (-0.24, 0.22, 0)), ((0.02, 0.4, 0.5), (0.24, 0.22, 0))):
        b.add(board(size, centre, bevel=0.004), "Steel")
    b.add(board((0.54, 0.03, 0.54), (0, 0.42, 0), bevel=0.006), "Iron")
    return _turned(b, "Hopper")


def door():
    b = Builder("Door")
    b.add(board((0.84, 2.08, 0.06), (0.42, 1.05, 0), bevel=0.008), "Door Paint", grain_axis=1)
    for py in (1.7, 0.4):
        b.add(board((0.84, 0.06, 0.01), (0.42, py, -0.035), bevel=0.003), "Iron")
        for px in (0.08, 0.3, 0.54, 0.76):
            _rod(b, 0.01, 0.008, (px, py, -0.042), "z", "Steel", 8)
    b.add(board((0.36, 0.36, 0.01), (0.42, 1.45, -0.031), bevel=0.003), "Iron")  # round the window
    for hy in (0.3, 1.8):
        _rod(b, 0.016, 0.14, (0.0, hy, -0.03), "y", "Iron", 10)
    return _turned(b, "Door")


def valve_wheel():
    b = Builder("Valve Wheel")
    ring = [(0.2 + 0.022 * math.cos(a * math.pi / 6), 0.022 * math.sin(a * math.pi / 6)) for a in range(-6, 7)]
    b.add(lathe(ring, (0, 0, 0), segments=36, rot_x=90, cap_top=False, cap_bottom=False), "Red Paint", smooth=True)
    for a in (0, 60, 120):
        b.add(board((0.38, 0.03, 0.03), (0, 0, 0), bevel=0.006, rot_z=a), "Red Paint")
    _rod(b, 0.04, 0.05, (0, 0, -0.01), "z", "Brass")
    return _turned(b, "Valve Wheel")


def hatch_door():
    b = Builder("Hatch Door")
    b.add(board((0.6, 0.46, 0.03), (0.3, 0, 0), bevel=0.006), "Steel")
    b.add(board((0.05, 0.12, 0.03), (0.54, 0, -0.03), bevel=0.006), "Brass")
    for i in range(6):
        for py in (0.19, -0.19):
            _rod(b, 0.01, 0.01, (0.05 + i * 0.1, py, -0.018), "z", "Iron", 8)
    for py in (0.15, -0.15):
        _rod(b, 0.014, 0.1, (0.0, py, -0.005), "y", "Iron", 10)
    return _turned(b, "Hatch Door")


def safe_door():
    b = Builder("Safe Door")
    b.add(board((0.76, 0.58, 0.04), (0.39, 0, -0.02), bevel=0.01), "Steel")
    b.add(board((0.66, 0.48, 0.006), (0.39, 0, -0.042), bevel=0.004), "Iron")
    for py in (0.2, -0.2):
        _rod(b, 0.015, 0.1, (0.0, py, -0.01), "y", "Iron", 10)
    return _turned(b, "Safe Door")


def crank():
    b = Builder("Crank")
    _rod(b, 0.05, 0.04, (0, 0, 0), "z", "Iron")
    b.add(board((0.22, 0.04, 0.03), (0.1, 0, -0.03), bevel=0.008), "Steel")
    _rod(b, 0.02, 0.05, (0.2, 0, -0.08), "z", "Red Paint", 12)
    return _turned(b, "Crank")


def claw_lever():
    b = Builder("Claw Lever")
    _rod(b, 0.015, 0.32, (0, 0.16, 0), "y", "Steel", 12)
    ball = [(0.035 * math.sin(i * math.pi / 8), 0.035 * -math.cos(i * math.pi / 8)) for i in range(9)]
    b.add(lathe(ball, (0, 0.33, 0), segments=16, cap_top=False, cap_bottom=False), "Red Paint", smooth=True)
    return _turned(b, "Claw Lever")


def devices():
    built = []
    for name, (make, args) in DEVICES.items():
        b = Builder(name)
        make(b, DEVICE_PIVOTS[name], *args)
        built.append(b.finish(DEVICE_PIVOTS[name]))
    return built


def still_devices():
    built = []
    for name, (frames, make, args) in STILL_DEVICES.items():
        b = Builder(name)
        make(b, (0, 0, 0), *args)
        built.append(_turned(b, name, frames))
    return built


def lights():
    set_world((0.2, 0.22, 0.2), 0.15)
    lamps = [("Lamp 0", (0, 3.3, -1.2), 160.0, (1.0, 0.85, 0.62), 0.06),
             ("Lamp 1", (0, 3.3, 1.6), 160.0, (1.0, 0.85, 0.62), 0.06),
             ("Lamp 2", (2.6, 3.3, 0), 120.0, (1.0, 0.85, 0.62), 0.06),
             ("Lamp 3", (-2.6, 3.3, 0), 120.0, (1.0, 0.85, 0.62), 0.06),
             ("Furnace Glow", (2.7, 0.6, 2.4), 45.0, (1.0, 0.45, 0.15), 0.2),
             ("Corridor Light", (0.05, 1.4, -5.6), 50.0, (1.0, 0.95, 0.85), 0.3)]
    point_lamps(lamps)


def build(out_dir, quality):
    statics = [shell(), engine(), furnace(), north_fittings(), east_fittings(), locker(), south_fittings(), crane(),
               hopper()] + still_devices()
    movers = [door(), valve_wheel(), hatch_door(), safe_door(), crank(), claw_lever()] + devices()
    lights()
    bake.unwrap_atlas(statics, margin=0.003)
    bake.unwrap_atlas(movers, margin=0.006)
    bake.bake_lightmap(statics, FILE + " Light", out_dir, 1024, quality["light_samples"])
    bake.bake_occlusion(movers, FILE + " Occlusion", out_dir, 512, quality["ao_samples"])
    export.export_glb(statics + movers, "%s/%s.glb" % (out_dir, FILE))
