"""Room 4's instruments that stand still, baked with the room's light: the chart board and the
calculator on the work table, the cannon's stand, the cage's beam, the grate and the magnet,
the magnet switch's plate, the crystal case and the open pad, the teleporter console and its
send button, the globe's stand, the orrery and its cup, the star rail, the door's lamp plate
and the bolt's guide, and the corridor beyond the door. Written for Blender 3.4.

Each mesh is built in its game object's own frame (x right, y up, z forward, metres) and stood
where the room file puts that object (PLACES), so that the game draws it at the object."""

import math

from hm_art.common import finish_placed
from hm_art.shapes import Builder, board, cylinder, disc_uv, frame, lathe, ring, rod, screw, sphere

CALC_Z = -0.82
KEYS = {"Key 100 Cap": (-2.77, 0.98, CALC_Z - 0.13), "Key 10 Cap": (-2.77, 0.98, CALC_Z),
        "Key 1 Cap": (-2.77, 0.98, CALC_Z + 0.13), "Key Clear Cap": (-2.77, 0.88, CALC_Z)}

# where each mesh's object stands in the room: (position, heading)
PLACES = {"Chart Board": ((-2.45, 0.82, -0.2), 0), "Calculator": ((0, 0, 0), 0),
          "Cannon Stand": ((1.3, 0, 0.2), 0), "Cage Beam": ((2.3, 2.9, 2.3), 0), "Grate": ((0, 0, 0), 0),
          "Magnet": ((2.55, 0.25, 1.2), 0), "Switch Plate": ((2.93, 1.2, 1.0), 0),
          "Crystal Case": ((-1.5, 0, 2.6), 0), "Open Pad": ((1.3, 0.95, 2.55), 0),
          "Console": ((-0.1, 1.05, 2.85), 0), "Send Button": ((0.2, 0.93, 2.83), 0),
          "Globe Stand": ((0.85, 0, 2.2), 0), "Orrery": ((-0.9, 0, 0.7), 0), "Orrery Cup": ((-0.9, 1.15, 0.7), 0),
          "Star Rail": ((0.0, 2.6, 1.8), 0), "Lamp Plate": ((2.96, 1.55, -1.1), 0),
          "Bolt Guide": ((2.93, 1.15, -1.55), 180), "Room 4 Corridor": ((0, 0, 0), 0)}
PLACES.update({name: (pos, 0) for name, pos in KEYS.items()})

GAUGE_STOPS = [-0.21, -0.07, 0.07, 0.21]  # as the room file's gauge
# the grate's bars: one left out where the magnet draws the key through
GRATE_GAP = 4


# seven-segment figures, raised from a face: which segments light for each digit
SEGMENTS = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd"}


def _figure(b, digit, centre, right, material, w=0.016, h=0.03, t=0.004, relief=0.002):
    """Raises `digit` as bars on a face. `right` is the axis running to the reader's right
    ("+x" on a face seen from -z, "+z" on one seen from +x); the face's normal is the other
    horizontal axis, up is y."""
    cx, cy, cz = centre
    spots = {"a": (0, h / 2, True), "g": (0, 0, True), "d": (0, -h / 2, True), "f": (-w / 2, h / 4, False),
             "b": (w / 2, h / 4, False), "e": (-w / 2, -h / 4, False), "c": (w / 2, -h / 4, False)}
    for seg in SEGMENTS[digit]:
        u, v, across = spots[seg]
        su, sv = (w + t, t) if across else (t, h / 2 + t)
        if right == "+x":
            b.add(board((su, sv, relief), (cx + u, cy + v, cz), bevel=0.0005), material)
        else:
            b.add(board((relief, sv, su), (cx, cy + v, cz + u), bevel=0.0005), material)


def _done(b):
    return finish_placed(b, PLACES)


def chart_board():
    b = Builder("Chart Board")
    b.add(board((0.3, 0.02, 0.7), (0, 0, 0), bevel=0.002), "Star Chart")
    b.add(board((0.36, 0.006, 0.76), (0, -0.013, 0), bevel=0.002), "Walnut")
    for size, centre in (((0.34, 0.024, 0.02), (0, 0, 0.36)), ((0.34, 0.024, 0.02), (0, 0, -0.36)),
                         ((0.02, 0.024, 0.7), (0.16, 0, 0)), ((0.02, 0.024, 0.7), (-0.16, 0, 0))):
        b.add(board(size, centre, bevel=0.004), "Brass")
    return _done(b)


def calculator():
    b = Builder("Calculator")
    x = -2.82
    b.add(board((0.08, 0.4, 0.42), (x, 1.005, CALC_Z), bevel=0.008), "Walnut", grain_axis=1)
    b.add(board((0.1, 0.02, 0.44), (x, 1.215, CALC_Z), bevel=0.005), "Brass")
    b.add(board((0.1, 0.015, 0.44), (x, 0.8125, CALC_Z), bevel=0.004), "Brass")
    b.add(board((0.01, 0.12, 0.34), (-2.775, 1.11, CALC_Z), bevel=0.001), "Iron")
    for part in frame(0.36, 0.14, 0.012, 0.012, (-2.774, 1.11, CALC_Z), facing="-x"):
        b.add(part, "Brass")
    for sy in (-1, 1):
        for sz in (-1, 1):
            b.add(screw((-2.779, 1.005 + sy * 0.17, CALC_Z + sz * 0.19), axis="+x", radius=0.007), "Brass")
    return _done(b)


KEY_LABELS = {"Key 100 Cap": [1, 0, 0], "Key 10 Cap": [1, 0], "Key 1 Cap": [1], "Key Clear Cap": []}


def key_cap(name):
    """A cream key with its label raised in ink: the figures it adds, or the clear key's arrow."""
    b = Builder(name)
    b.add(board((0.03, 0.07, 0.11), (0.005, 0, 0), bevel=0.007), "Trim Paint")
    digits = KEY_LABELS[name]
    for j, d in enumerate(digits):
        _figure(b, d, (0.021, 0, (j - (len(digits) - 1) / 2) * 0.026), "+z", "Ink")
    if not digits:  # an arrow pointing left, toward -z
        b.add(board((0.002, 0.005, 0.032), (0.021, 0, 0.002), bevel=0.0005), "Ink")
        for tilt in (40, -40):
            b.add(board((0.002, 0.005, 0.014), (0.021, 0.0045 if tilt < 0 else -0.0045, -0.01), bevel=0.0005,
                        rot_x=tilt), "Ink")
    return _done(b)


def cannon_stand():
    b = Builder("Cannon Stand")
    b.add(board((0.46, 0.08, 0.46), (0, 0.04, 0), bevel=0.01), "Walnut")
    b.add(board((0.38, 0.8, 0.38), (0, 0.48, 0), bevel=0.01), "Walnut", grain_axis=1)
    b.add(board((0.46, 0.07, 0.46), (0, 0.915, 0), bevel=0.012), "Walnut")
    for sx in (-1, 1):
        for sz in (-1, 1):
            b.add(rod(0.012, 0.8, (sx * 0.19, 0.48, sz * 0.19), "y", 10), "Brass", smooth=True)
    return _done(b)


def cage_beam():
    b = Builder("Cage Beam")
    b.add(board((1.2, 0.15, 0.12), (0, 0.025, 0), bevel=0.01), "Walnut")
    b.add(ring(0.018, 0.004, (0, -0.06, 0), segments=12, sides=6, rot_x=90), "Iron", smooth=True)
    b.add(board((0.05, 0.02, 0.05), (0, -0.04, 0), bevel=0.004), "Iron")
    return _done(b)


def grate():
    b = Builder("Grate")
    z = 1.95
    for y in (0.55, 0.03):
        b.add(board((0.9, 0.04, 0.04), (2.5, y, z), bevel=0.006), "Iron")
        b.add(board((0.04, 0.04, 1.05), (2.05, y, z + 0.525), bevel=0.006), "Iron")
    for i in range(9):
        if i != GRATE_GAP:
            b.add(rod(0.01, 0.52, (2.1 + 0.1 * i, 0.29, z), "y", 8), "Iron", smooth=True)
    for i in range(10):
        b.add(rod(0.01, 0.52, (2.05, 0.29, z + 0.1 + 0.1 * i), "y", 8), "Iron", smooth=True)
    return _done(b)


def magnet():
    """A horseshoe magnet on a post, its long iron-shod arms reaching toward the grate, so that
    the key it draws out comes to rest against their tips."""
    b = Builder("Magnet")
    ox = -0.05  # the arms straddle the line the key is drawn along
    for sx in (-1, 1):
        b.add(board((0.05, 0.06, 0.3), (ox + sx * 0.07, 0, 0.05), bevel=0.008), "Red Paint")
        b.add(board((0.052, 0.062, 0.185), (ox + sx * 0.07, 0, 0.2925), bevel=0.006), "Iron")
    b.add(board((0.19, 0.06, 0.05), (ox, 0, -0.115), bevel=0.012), "Red Paint")
    b.add(rod(0.018, 0.22, (ox, -0.14, -0.09), "y", 12), "Brass", smooth=True)
    b.add(board((0.18, 0.02, 0.18), (ox, -0.24, -0.09), bevel=0.005), "Walnut")
    return _done(b)


def switch_plate():
    b = Builder("Switch Plate")
    b.add(board((0.05, 0.3, 0.16), (0.045, 0, 0), bevel=0.006), "Walnut", grain_axis=1)
    b.add(board((0.006, 0.26, 0.12), (0.018, 0, 0), bevel=0.002), "Iron")
    for sy in (-1, 1):
        b.add(screw((0.014, sy * 0.11, 0), axis="-x"), "Brass")
    b.add(rod(0.022, 0.02, (0.006, 0, 0), "x", 14), "Brass", smooth=True)
    return _done(b)


def _pad(b, y):
    """A teleporter pad whose glowing top is at height y."""
    b.add(cylinder(0.18, 0.05, (0, y - 0.025, 0), segments=32, bevel=0.008), "Brass", smooth=True)
    b.add(cylinder(0.15, 0.004, (0, y + 0.001, 0), segments=32), "Teleport Glow", uv_fn=disc_uv((0, 0, 0), 0.15))


def crystal_case():
    b = Builder("Crystal Case")
    b.add(board((0.62, 0.9, 0.62), (0, 0.45, 0), bevel=0.01), "Walnut", grain_axis=1)
    b.add(board((0.6, 0.9, 0.04), (0, 1.3, 0.35), bevel=0.006), "Walnut", grain_axis=1)
    b.add(board((0.66, 0.04, 0.7), (0, 1.77, 0.02), bevel=0.008), "Walnut")
    for sx in (-1, 1):
        b.add(board((0.03, 0.86, 0.64), (sx * 0.3, 1.32, 0.02), bevel=0.005), "Walnut", grain_axis=1)
        b.add(rod(0.012, 0.86, (sx * 0.31, 1.32, -0.3), "y", 10), "Brass", smooth=True)
    b.add(board((0.64, 0.03, 0.04), (0, 0.885, -0.3), bevel=0.005), "Brass")
    _pad(b, 0.95)
    return _done(b)


def open_pad():
    b = Builder("Open Pad")
    b.add(board((0.4, 0.9, 0.4), (0, -0.5, 0), bevel=0.01), "Walnut", grain_axis=1)
    b.add(board((0.44, 0.05, 0.44), (0, -0.925, 0), bevel=0.01), "Walnut")
    _pad(b, 0.0)
    return _done(b)


def console():
    b = Builder("Console")
    b.add(board((0.9, 0.6, 0.15), (0, 0, 0.075), bevel=0.012), "Walnut")
    b.add(board((0.8, 0.5, 0.006), (0, 0, 0.0), bevel=0.002), "Iron")
    b.add(board((0.5, 0.03, 0.01), (0.05, 0.12, -0.002), bevel=0.003), "Iron")
    b.add(board((0.06, 0.27, 0.006), (-0.33, 0.075, -0.003), bevel=0.002), "Iron")
    for i, x in enumerate(GAUGE_STOPS):  # the gauge's power under each of its stops
        _figure(b, i, (0.05 + x, 0.04, -0.004), "+x", "Trim Paint", w=0.014, h=0.026)
    for part in frame(0.92, 0.62, 0.025, 0.02, (0, 0, 0.005), facing="-z"):
        b.add(part, "Brass")
    return _done(b)


def send_button():
    b = Builder("Send Button")
    b.add(cylinder(0.064, 0.02, (0, 0, 0.01), segments=28, rot_x=90, bevel=0.004), "Brass", smooth=True)
    b.add(cylinder(0.05, 0.04, (0, 0, -0.02), segments=28, rot_x=90, bevel=0.006), "Teleport Glow", smooth=True)
    return _done(b)


def globe_stand():
    b = Builder("Globe Stand")
    b.add(lathe([(0.0, 0.0), (0.18, 0.0), (0.18, 0.03), (0.1, 0.06), (0.035, 0.09), (0.0, 0.09)], (0, 0, 0),
                segments=24), "Walnut", smooth=True)
    b.add(rod(0.02, 1.0, (0, 0.59, 0), "y", 14), "Brass", smooth=True)
    b.add(lathe([(0.02, 1.06), (0.035, 1.08), (0.03, 1.1), (0.012, 1.12)], (0, 0, 0), segments=16, cap_bottom=False),
          "Brass", smooth=True)
    b.add(ring(0.19, 0.007, (0, 1.3, 0), segments=48, sides=6, rot_x=90), "Brass", smooth=True)
    return _done(b)


def orrery():
    b = Builder("Orrery")
    b.add(lathe([(0.0, 0.0), (0.3, 0.0), (0.3, 0.05), (0.26, 0.08), (0.2, 0.12), (0.18, 0.75), (0.22, 0.8),
                 (0.26, 0.86), (0.26, 0.89), (0.0, 0.89)], (0, 0, 0), segments=32), "Walnut", smooth=True)
    b.add(cylinder(0.31, 0.06, (0, 0.92, 0), segments=40, bevel=0.008), "Walnut", smooth=True)
    b.add(cylinder(0.15, 0.04, (0, 0.94, 0), segments=32, bevel=0.006), "Brass", smooth=True)
    b.add(rod(0.015, 0.2, (0, 1.02, 0), "y", 12), "Brass", smooth=True)
    y = 1.092  # the orbits' hoops, just under the largest planet
    for r in (0.22, 0.36, 0.5):
        b.add(ring(r, 0.005, (0, y, 0), segments=64, sides=6), "Brass", smooth=True)
    for k in range(3):
        a = math.radians(30 + 120 * k)
        b.add(board((0.5, 0.008, 0.008), (0.25 * math.cos(a), y, -0.25 * math.sin(a)), bevel=0.002,
                    rot_y=math.degrees(a)), "Brass")
    return _done(b)


def orrery_cup():
    b = Builder("Orrery Cup")
    b.add(lathe([(0.0, -0.1), (0.03, -0.1), (0.05, -0.08), (0.075, -0.05), (0.085, -0.02), (0.08, -0.015),
                 (0.066, -0.04), (0.03, -0.065), (0.0, -0.07)], (0, 0, 0), segments=28), "Brass", smooth=True)
    return _done(b)


def star_rail():
    b = Builder("Star Rail")
    b.add(board((4.9, 0.02, 0.02), (0, 0.05, 0), bevel=0.004), "Brass")
    for x in (-2.2, 0.0, 2.2):
        b.add(rod(0.006, 0.34, (x, 0.23, 0), "y", 8), "Brass", smooth=True)
        b.add(cylinder(0.025, 0.01, (x, 0.395, 0), segments=12), "Brass", smooth=True)
    return _done(b)


def lamp_plate():
    """The dark plate the door's three lamps sit in, each in a brass bezel, with a brass stud
    under each whose size gives the lamp's planet (the colours' second clue)."""
    b = Builder("Lamp Plate")
    b.add(board((0.04, 0.38, 0.62), (0.02, -0.06, 0), bevel=0.006), "Iron")
    for part in frame(0.64, 0.4, 0.02, 0.012, (-0.002, -0.06, 0), facing="-x"):
        b.add(part, "Brass")
    for i in range(3):
        z = 0.2 - 0.2 * i
        b.add(ring(0.086, 0.009, (-0.002, 0, z), segments=32, sides=6, rot_z=90), "Brass", smooth=True)
        b.add(sphere(0.015 + 0.01 * i, (0.0, -0.16, z), segments=16, rings=8), "Brass", smooth=True)
    return _done(b)


def bolt_guide():
    """Two rails on a back plate that the bolt slides between, built in the bolt track's frame
    (turned about, so its -z runs away from the door)."""
    b = Builder("Bolt Guide")
    b.add(board((0.02, 0.09, 0.26), (-0.03, 0, -0.19), bevel=0.004), "Iron")
    for sy in (-1, 1):
        b.add(board((0.03, 0.012, 0.26), (-0.012, sy * 0.028, -0.19), bevel=0.003), "Brass")
        for z in (-0.1, -0.28):
            b.add(screw((-0.0, sy * 0.038, z), axis="+x", radius=0.005), "Brass")
    return _done(b)


def corridor():
    b = Builder("Room 4 Corridor")
    b.add(board((2.3, 0.1, 1.0), (4.2, -0.05, -2.0), bevel=0), "Floor Planks", grain_axis=0, keep=(0, 1, 0))
    b.add(board((2.3, 0.1, 1.0), (4.2, 2.15, -2.0), bevel=0), "Ceiling", keep=(0, -1, 0))
    b.add(board((2.3, 2.2, 0.1), (4.2, 1.1, -1.45), bevel=0), "Plum Plaster", keep=(0, 0, -1))
    b.add(board((2.3, 2.2, 0.1), (4.2, 1.1, -2.55), bevel=0), "Plum Plaster", keep=(0, 0, 1))
    b.add(board((0.1, 2.2, 1.0), (5.3, 1.1, -2.0), bevel=0), "Lamp Glow", keep=(-1, 0, 0))
    return _done(b)


def build_all():
    return ([chart_board(), calculator()] + [key_cap(n) for n in KEYS] +
            [cannon_stand(), cage_beam(), grate(), magnet(), switch_plate(), crystal_case(), open_pad(), console(),
             send_button(), globe_stand(), orrery(), orrery_cup(), star_rail(), lamp_plate(), bolt_guide(), corridor()])
