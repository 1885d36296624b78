"""The devices and small props of Room 3, the harbour signal house. Each mesh is built where
its game object stands in the room (game coordinates) and finished at that object's pivot
(PIVOTS), so the room file only names model and mesh. What stays still is baked with the
room's lightmap (STILL); what moves, opens, swings or is picked up carries baked occlusion
and is lit at run time (MOVING). The clues themselves (digits, marks, arrows) stay the room
file's pictures, drawn over these bodies, so they read the same at every close-up.
Written for Blender 3.4, like every room script."""

import math

from hm_art.shapes import Builder, board, cylinder, frame, lathe, rod, screw

PIVOTS = {
    "Cipher Machine": (-2.72, 1.13, -0.3),
    "Chest": (2.55, 0.0, -0.3),
    "Chest Lid": (2.9, 0.56, -0.3),
    "Scale Stand": (2.8, 1.36, -0.3),
    "Scale Beam": (2.8, 1.68, -0.3),
    "Scale Pan": (2.8, 1.66, 0.03),
    "Window Panel": (-1.2, 0.95, 2.99),
    "Shutter": (-0.91, 1.11, 2.955),
    "Track Drawer": (-0.8, 0.62, 2.93),
    "Clock": (1.6, 2.5, 2.97),
    "Clock Short Hand": (1.6, 2.5, 2.95),
    "Clock Long Hand": (1.6, 2.5, 2.944),
    "Clock Slider Track": (2.3, 1.45, 2.95),
    "Clock Slider Knob": (2.3, 1.45, 2.95),
    "Clock Glass Frame": (2.52, 1.45, 2.89),
    "Fuse Lamp": (-1.7, 1.13, 2.93),
    "Room 3 Door": (1.1, 0.0, 3.0),
    "Signal Post": (-1.6, 0.0, 5.0),
    "Lantern": (0.0, 2.98, 0.6),
    "Buoy": (-0.4, 0.38, 5.4),
    # the items, built far from the room so that nothing of it shades them
    "Glass Fuse": (30.0, 0.0, 30.0),
    "Brass Weight": (32.0, 0.0, 30.0),
    "Lead Weight": (34.0, 0.0, 30.0),
}

KEY_ROWS = [1.09 - r * 0.076 for r in range(4)]  # the cipher keys' rows and columns, as the room file
KEY_COLUMNS = [-0.39, -0.3, -0.21]
WHEELS_Z = [-0.08, -0.3, -0.52]                   # the chest's three number wheels
BUTTONS_X = [-0.89, -0.71]                        # the shutter track's two buttons
TRACK_CENTRE = (-0.8, 1.0)


# --- the cipher machine on the desk (the player faces -x: its front is its +x side) ----------

def cipher_machine():
    b = Builder("Cipher Machine")
    x, y, z = PIVOTS["Cipher Machine"]
    bz = z - 0.05  # the body reaches left past the windows, under the two signs
    b.add(board((0.1, 0.66, 0.6), (x - 0.005, y, bz), bevel=0.012), "Walnut", grain_axis=1)
    b.add(board((0.14, 0.03, 0.64), (x - 0.005, y - 0.315, bz), bevel=0.006), "Walnut")    # plinth
    b.add(board((0.13, 0.025, 0.63), (x - 0.01, y + 0.342, bz), bevel=0.008), "Brass")     # cap
    front = x + 0.045
    # the two windows (what was typed, what it enciphers to) in brass frames
    for wy in (1.34, 1.2):
        b.add(board((0.006, 0.12, 0.38), (front + 0.001, wy, z), bevel=0.0), "Ink")
        for part in frame(0.41, 0.15, 0.015, 0.008, (front + 0.004, wy, z), facing="-x"):
            b.add(part, "Brass")
        # the little plate its sign sits on
        b.add(board((0.008, 0.1, 0.1), (front + 0.002, wy, z - 0.28), bevel=0.003), "Trim Paint")
    # the keyboard: a dark bed, each key a cream cap on a steel stem
    b.add(board((0.008, 0.33, 0.3), (front + 0.002, 0.976, z), bevel=0.004), "Iron")
    for ky in KEY_ROWS:
        for kz in KEY_COLUMNS:
            b.add(rod(0.008, 0.035, (front + 0.0175, ky, kz), "x", segments=8), "Iron", smooth=True)
            b.add(board((0.02, 0.066, 0.075), (front + 0.045, ky, kz), bevel=0.006), "Trim Paint")
    for sy in (y - 0.28, y + 0.28):
        for sz in (bz - 0.26, bz + 0.26):
            b.add(screw((front, sy, sz), axis="+x"), "Brass", smooth=True)
    return b.finish(PIVOTS["Cipher Machine"])


# --- the chest and its three number wheels (the player faces +x: its front is its -x side) ----

def chest():
    b = Builder("Chest")
    x, _, z = PIVOTS["Chest"]
    t = 0.03
    x0, x1, z0, z1, top, floor = 2.2, 2.9, -0.8, 0.2, 0.56, 0.40
    b.add(board((x1 - x0, t, z1 - z0), (x, t / 2, z), bevel=0.004), "Oak", grain_axis=2)          # bottom
    b.add(board((x1 - x0 - 2 * t, 0.012, z1 - z0 - 2 * t), (x, floor - 0.006, z), bevel=0.0), "Oak")  # inner floor
    b.add(board((t, top, z1 - z0), (x0 + t / 2, top / 2, z), bevel=0.005), "Oak", grain_axis=2)   # front
    b.add(board((t, top, z1 - z0), (x1 - t / 2, top / 2, z), bevel=0.005), "Oak", grain_axis=2)   # back
    for ez in (z0 + t / 2, z1 - t / 2):
        b.add(board((x1 - x0 - 2 * t, top, t), (x, top / 2, ez), bevel=0.005), "Oak", grain_axis=0)
    # iron straps round the body, brass corners and handles at the ends
    for sz in (z0 + 0.12, z1 - 0.12):
        b.add(board((0.008, top, 0.05), (x0 - 0.004, top / 2, sz), bevel=0.002), "Iron")
    for sx in (x0 + 0.01, x1 - 0.01):
        for sz in (z0 + 0.01, z1 - 0.01):
            b.add(board((0.04, top, 0.04), (sx, top / 2, sz), bevel=0.006), "Brass")
    for ez, d in ((z0 - 0.01, -1), (z1 + 0.01, 1)):
        b.add(board((0.2, 0.025, 0.02), (x, 0.38, ez + d * 0.025), bevel=0.006), "Iron")
        for hx in (x - 0.09, x + 0.09):
            b.add(rod(0.007, 0.03, (hx, 0.38, ez + d * 0.01), "z", segments=8), "Iron", smooth=True)
    # the lock: an iron plate and a brass bezel round each wheel's window
    b.add(board((0.006, 0.22, 0.7), (x0 - 0.003, 0.36, z), bevel=0.002), "Iron")
    for wz in WHEELS_Z:
        for part in frame(0.2, 0.2, 0.02, 0.012, (x0 - 0.006, 0.36, wz), facing="-x"):
            b.add(part, "Brass")
    b.add(board((0.02, 0.04, z1 - z0 + 0.02), (x0 - 0.01, 0.5, z), bevel=0.004), "Brass")         # the band
    # a rest for the fuse, so it lies in the chest instead of on its floor
    b.add(board((0.26, 0.02, 0.08), (2.5, floor + 0.01, -0.55), bevel=0.004), "Walnut")
    return b.finish(PIVOTS["Chest"])


def chest_lid():
    b = Builder("Chest Lid")
    x, y, z = PIVOTS["Chest Lid"]
    b.add(board((0.72, 0.06, 1.02), (x - 0.35, y + 0.03, z), bevel=0.008), "Oak", grain_axis=2)
    b.add(board((0.66, 0.025, 0.96), (x - 0.35, y + 0.07, z), bevel=0.01), "Oak", grain_axis=2)
    for sz in (z - 0.38, z + 0.38):
        b.add(board((0.73, 0.012, 0.05), (x - 0.35, y + 0.085, sz), bevel=0.003), "Iron")
    b.add(board((0.04, 0.08, 0.08), (x - 0.7, y + 0.0, z), bevel=0.006), "Iron")                 # hasp
    for hz in (z - 0.3, z + 0.3):
        b.add(rod(0.012, 0.12, (x, y, hz), "z", segments=10), "Iron", smooth=True)              # hinges
    return b.finish(PIVOTS["Chest Lid"])


# --- the weighing scale on its shelf above the chest ----------------------------------------

def scale_stand():
    b = Builder("Scale Stand")
    x, y, z = PIVOTS["Scale Stand"]
    b.add(board((0.42, 0.04, 1.1), (2.79, y, z), bevel=0.006), "Walnut", grain_axis=2)
    for bz in (z - 0.54, z + 0.54):  # brackets to the wall, clear of the chest lid standing open
        b.add(board((0.3, 0.03, 0.03), (2.85, y - 0.035, bz), bevel=0.004), "Walnut")
        b.add(board((0.03, 0.2, 0.03), (2.985, y - 0.13, bz), bevel=0.004), "Walnut")
    b.add(lathe([(0.07, 0.0), (0.07, 0.015), (0.05, 0.025), (0.02, 0.04), (0.016, 0.29), (0.022, 0.3), (0.0, 0.3)],
                (x, y + 0.02, z), segments=20), "Brass", smooth=True)
    b.add(board((0.02, 0.07, 0.04), (x, y + 0.3, z), bevel=0.004), "Brass")                      # the fork
    return b.finish(PIVOTS["Scale Stand"])


def scale_beam():
    b = Builder("Scale Beam")
    x, y, z = PIVOTS["Scale Beam"]
    b.add(board((0.024, 0.028, 0.7), (x, y, z), bevel=0.008), "Brass", grain_axis=2)
    b.add(rod(0.025, 0.05, (x, y, z), "x", segments=16), "Brass", smooth=True)
    b.add(rod(0.006, 0.08, (x, y, z), "x", segments=8), "Brass", smooth=True)
    b.add(board((0.006, 0.12, 0.012), (x - 0.02, y + 0.07, z), bevel=0.002), "Brass")             # pointer
    for ez in (z - 0.33, z + 0.33):
        b.add(lathe([(0.018, 0.0), (0.012, 0.02), (0.0, 0.025)], (x, y + 0.01, ez), segments=12), "Brass", smooth=True)
    return b.finish(PIVOTS["Scale Beam"])


def scale_pan():
    b = Builder("Scale Pan")
    x, y, z = PIVOTS["Scale Pan"]
    dish = [(0.0, -0.032), (0.08, -0.032), (0.115, -0.022), (0.122, -0.008), (0.118, -0.006), (0.11, -0.018),
            (0.078, -0.026), (0.0, -0.026)]
    b.add(lathe(dish, (x, y, z), segments=28), "Brass", smooth=True)
    b.add(rod(0.01, 0.03, (x, y - 0.01, z), "y", segments=10), "Brass", smooth=True)
    return b.finish(PIVOTS["Scale Pan"])


# --- under the window: backboard, fuse box, shutter track, its buttons and drawer housing -----

def window_panel():
    b = Builder("Window Panel")
    x, y, z = PIVOTS["Window Panel"]
    b.add(board((1.5, 0.66, 0.02), (x, 0.92, z), bevel=0.006), "Walnut", grain_axis=0)
    for part in frame(1.54, 0.69, 0.03, 0.014, (x, 0.915, z - 0.012)):
        b.add(part, "Walnut")
    # the fuse box: an iron case, a brass rim, two spring clips and the lamp's bezel
    fx, fy, fz = -1.7, 1.0, 2.95
    b.add(board((0.3, 0.36, 0.05), (fx, fy, fz + 0.02), bevel=0.008), "Iron")
    for part in frame(0.3, 0.36, 0.018, 0.006, (fx, fy, fz - 0.008)):
        b.add(part, "Brass")
    for cx in (fx - 0.1, fx + 0.1):
        b.add(board((0.03, 0.012, 0.035), (cx, fy - 0.024, fz - 0.018), bevel=0.003), "Brass")
        b.add(board((0.03, 0.012, 0.035), (cx, fy + 0.024, fz - 0.018), bevel=0.003), "Brass")
        b.add(board((0.03, 0.06, 0.006), (cx, fy, fz - 0.0), bevel=0.002), "Brass")
    b.add(lathe([(0.032, 0.0), (0.034, 0.008), (0.026, 0.012), (0.0, 0.012)], (fx, fy + 0.13, fz - 0.005),
                segments=16, rot_x=-90), "Brass", smooth=True)
    # the shutter track: an iron plate with four windows and the rail the shutters run on
    tx, ty = TRACK_CENTRE
    tz = 2.955
    b.add(board((0.42, 0.42, 0.025), (tx, ty, tz + 0.0125), bevel=0.006), "Iron")
    for part in frame(0.44, 0.44, 0.02, 0.008, (tx, ty, tz - 0.003)):
        b.add(part, "Brass")
    for py in (ty - 0.11, ty + 0.11):
        b.add(board((0.22, 0.012, 0.004), (tx, py, tz - 0.002), bevel=0.001), "Brass")
    for px in (tx - 0.11, tx + 0.11):
        b.add(board((0.012, 0.22, 0.004), (px, ty, tz - 0.002), bevel=0.001), "Brass")
    # the two push buttons: brass caps in iron collars
    for bx in BUTTONS_X:
        b.add(lathe([(0.05, 0.0), (0.05, 0.014), (0.046, 0.02), (0.0, 0.02)], (bx, 0.74, 2.98),
                    segments=20, rot_x=-90), "Iron", smooth=True)
        b.add(lathe([(0.045, 0.0), (0.045, 0.034), (0.04, 0.044), (0.0, 0.045)], (bx, 0.74, 2.965),
                    segments=20, rot_x=-90), "Brass", smooth=True)
    # the drawer's housing under the track, open at the front
    hx, hz = -0.8, 2.915
    for hy in (0.6725, 0.5275):
        b.add(board((0.46, 0.015, 0.17), (hx, hy, hz), bevel=0.003), "Walnut", grain_axis=0)
    for sx in (hx - 0.2225, hx + 0.2225):
        b.add(board((0.015, 0.16, 0.17), (sx, 0.6, hz), bevel=0.003), "Walnut")
    b.add(board((0.46, 0.16, 0.01), (hx, 0.6, 2.995), bevel=0.0), "Walnut")
    return b.finish(PIVOTS["Window Panel"])


def shutter():
    b = Builder("Shutter")
    x, y, z = PIVOTS["Shutter"]
    b.add(board((0.17, 0.17, 0.015), (x, y, z - 0.02), bevel=0.005), "Brass")
    for sx in (x - 0.07, x + 0.07):
        for sy in (y - 0.07, y + 0.07):
            b.add(screw((sx, sy, z - 0.0275), axis="-z", radius=0.007), "Brass", smooth=True)
    return b.finish(PIVOTS["Shutter"])


def track_drawer():
    b = Builder("Track Drawer")
    x, y, z = PIVOTS["Track Drawer"]
    b.add(board((0.42, 0.15, 0.02), (x, y, z - 0.12), bevel=0.005), "Walnut", grain_axis=0)
    b.add(board((0.4, 0.015, 0.165), (x, y - 0.0575, z - 0.0275), bevel=0.0), "Walnut", grain_axis=0)
    for sx in (x - 0.1925, x + 0.1925):
        b.add(board((0.015, 0.1, 0.165), (sx, y - 0.015, z - 0.0275), bevel=0.002), "Walnut")
    b.add(board((0.37, 0.1, 0.015), (x, y - 0.015, z + 0.0475), bevel=0.002), "Walnut")
    b.add(lathe([(0.012, 0.0), (0.012, 0.012), (0.02, 0.02), (0.016, 0.03), (0.0, 0.032)], (x, y, z - 0.13),
                segments=14, rot_x=-90), "Brass", smooth=True)
    return b.finish(PIVOTS["Track Drawer"])


# --- the clock over the door, its hands, the slider that stops it and the slider's glass ------

def clock():
    b = Builder("Clock")
    x, y, z = PIVOTS["Clock"]
    b.add(cylinder(0.22, 0.028, (x, y, z + 0.0), segments=40, rot_x=90), "Paper", smooth=False)
    ring = [(0.205 + 0.04 * math.cos(a * math.pi / 8), 0.02 * math.sin(a * math.pi / 8)) for a in range(-8, 9)]
    b.add(lathe(ring, (x, y, z - 0.002), segments=48, rot_x=90, cap_top=False, cap_bottom=False), "Brass", smooth=True)
    for h in range(12):
        a = h * 30.0
        long = 0.045 if h % 3 == 0 else 0.025
        r = 0.2 - long / 2 - 0.005
        cx, cy = x + r * math.sin(math.radians(a)), y + r * math.cos(math.radians(a))
        b.add(board((0.012 if h % 3 == 0 else 0.007, long, 0.004), (cx, cy, z - 0.015), bevel=0.0, rot_z=-a), "Ink")
    b.add(rod(0.012, 0.03, (x, y, z - 0.03), "z", segments=12), "Brass", smooth=True)
    return b.finish(PIVOTS["Clock"])


def _hand(name, length, width):
    b = Builder(name)
    x, y, z = PIVOTS[name]
    b.add(board((width, length, 0.005), (x, y + length / 2, z), bevel=0.0), "Ink")
    b.add(board((width * 0.6, length * 0.3, 0.005), (x, y - length * 0.12, z), bevel=0.0), "Ink")
    b.add(board((width * 1.6, width * 1.6, 0.005), (x, y + length * 0.8, z), bevel=0.0, rot_z=45), "Ink")
    return b.finish(PIVOTS[name])


def clock_hands():
    return [_hand("Clock Short Hand", 0.12, 0.022), _hand("Clock Long Hand", 0.18, 0.014)]


def clock_slider_track():
    b = Builder("Clock Slider Track")
    x, y, z = PIVOTS["Clock Slider Track"]
    b.add(board((0.64, 0.25, 0.025), (x + 0.22, y + 0.01, 2.9875), bevel=0.006), "Walnut", grain_axis=0)
    b.add(board((0.56, 0.05, 0.004), (x + 0.22, y, 2.973), bevel=0.0), "Ink")
    for ex in (x - 0.07, x + 0.51):
        b.add(board((0.02, 0.07, 0.012), (ex, y, 2.969), bevel=0.003), "Brass")
    for gx in (x - 0.108, x + 0.548):  # the rails the glass rises on, just clear of its frame
        b.add(board((0.012, 0.62, 0.09), (gx, y + 0.21, 2.925), bevel=0.003), "Brass")
    return b.finish(PIVOTS["Clock Slider Track"])


def clock_slider_knob():
    b = Builder("Clock Slider Knob")
    x, y, z = PIVOTS["Clock Slider Knob"]
    b.add(board((0.06, 0.1, 0.03), (x, y, z - 0.015), bevel=0.01), "Brass")
    for gy in (y - 0.025, y, y + 0.025):  # grip ridges
        b.add(board((0.05, 0.008, 0.006), (x, gy, z - 0.032), bevel=0.002), "Brass")
    b.add(rod(0.008, 0.03, (x, y, z + 0.005), "z", segments=8), "Brass", smooth=True)
    return b.finish(PIVOTS["Clock Slider Knob"])


def clock_glass_frame():
    b = Builder("Clock Glass Frame")
    x, y, z = PIVOTS["Clock Glass Frame"]
    for part in frame(0.64, 0.22, 0.014, 0.014, (x, y, z)):
        b.add(part, "Brass")
    b.add(board((0.05, 0.02, 0.02), (x, y + 0.12, z - 0.01), bevel=0.004), "Brass")  # the lifting tab
    b.add(board((0.62, 0.2, 0.006), (x, y, z), bevel=0.001), "Glass")
    return b.finish(PIVOTS["Clock Glass Frame"])


def fuse_lamp():
    """The fuse box's lamp: a glass dome in the bezel, lit green by the room file once the
    fuse is in (the room file draws it twice: dark, and lit over it)."""
    b = Builder("Fuse Lamp")
    x, y, z = PIVOTS["Fuse Lamp"]
    b.add(lathe([(0.024, 0.0), (0.022, 0.008), (0.016, 0.016), (0.0, 0.02)], (x, y, z + 0.01),
                segments=16, rot_x=-90), "Lamp", smooth=True)
    return b.finish(PIVOTS["Fuse Lamp"])


def door():
    b = Builder("Room 3 Door")
    x, y, z = PIVOTS["Room 3 Door"]
    b.add(board((0.98, 2.04, 0.05), (x + 0.5, 1.02, z), bevel=0.008), "Door Paint", grain_axis=1)
    for py in (1.5, 0.55):
        for part in frame(0.72, 0.62, 0.04, 0.012, (x + 0.5, py, z - 0.028)):
            b.add(part, "Door Paint")
        b.add(board((0.64, 0.54, 0.008), (x + 0.5, py, z - 0.026), bevel=0.004), "Door Paint")
    for side in (-1, 1):
        b.add(lathe([(0.02, 0.0), (0.016, 0.03), (0.035, 0.05), (0.03, 0.07), (0.0, 0.075)],
                    (x + 0.86, 1.0, z + side * 0.025), segments=16, rot_x=90 * side), "Brass", smooth=True)
        b.add(board((0.05, 0.16, 0.006), (x + 0.86, 0.98, z + side * 0.028), bevel=0.003), "Brass")
    for hy in (0.3, 1.75):
        b.add(rod(0.014, 0.14, (x + 0.0, hy, z - 0.03), "y", segments=10), "Brass", smooth=True)
    return b.finish(PIVOTS["Room 3 Door"])


# --- outside and overhead: the signal post, the lantern, the buoy ----------------------------

def signal_post():
    b = Builder("Signal Post")
    x, y, z = PIVOTS["Signal Post"]
    b.add(lathe([(0.05, 0.0), (0.04, 0.1), (0.032, 0.2), (0.03, 1.84), (0.05, 1.86), (0.0, 1.86)], (x, y, z),
                segments=14), "Iron", smooth=True)
    b.add(board((0.3, 0.3, 0.3), (x, 2.0, z + 0.01), bevel=0.02), "Iron")
    b.add(board((0.38, 0.03, 0.38), (x, 2.165, z), bevel=0.01), "Iron")                          # hood
    b.add(lathe([(0.1, 0.0), (0.13, 0.0), (0.13, 0.02), (0.11, 0.03), (0.1, 0.03)], (x, 2.0, z - 0.14),
                segments=24, rot_x=-90, cap_top=False, cap_bottom=False), "Brass", smooth=True)
    # the lens: a glass dome over a polished reflector (the blinking light is the room file's)
    b.add(cylinder(0.1, 0.004, (x, 2.0, z - 0.138), segments=24, rot_x=90), "Steel", smooth=True)
    b.add(lathe([(0.1, 0.0), (0.085, 0.02), (0.05, 0.032), (0.0, 0.036)], (x, 2.0, z - 0.14),
                segments=24, rot_x=-90), "Glass", smooth=True)
    return b.finish(PIVOTS["Signal Post"])


def lantern():
    b = Builder("Lantern")
    x, y, z = PIVOTS["Lantern"]
    b.add(rod(0.006, 0.78, (x, y - 0.39, z), "y", segments=6), "Brass", smooth=True)  # its chain
    b.add(lathe([(0.0, 0.0), (0.09, 0.0), (0.09, 0.012), (0.06, 0.04), (0.02, 0.07), (0.012, 0.09), (0.0, 0.09)],
                (x, y - 0.87, z), segments=20), "Brass", smooth=True)
    b.add(lathe([(0.0, 0.0), (0.05, 0.0), (0.085, 0.02), (0.085, 0.032), (0.0, 0.032)], (x, y - 1.07, z),
                segments=20), "Brass", smooth=True)
    for k in range(4):
        a = math.radians(45 + 90 * k)
        b.add(rod(0.005, 0.19, (x + 0.08 * math.cos(a), y - 0.955, z + 0.08 * math.sin(a)), "y", segments=6),
              "Brass", smooth=True)
    b.add(lathe([(0.018, -0.004), (0.026, 0.0), (0.018, 0.004)], (x, y - 0.78, z), segments=12, rot_x=90),
          "Brass", smooth=True)
    b.add(lathe([(0.0, 0.0), (0.035, 0.0), (0.05, 0.03), (0.055, 0.07), (0.045, 0.12), (0.025, 0.15), (0.0, 0.15)],
                (x, y - 1.038, z), segments=20), "Lamp", smooth=True)  # its glowing globe
    return b.finish(PIVOTS["Lantern"])


def buoy():
    b = Builder("Buoy")
    x, y, z = PIVOTS["Buoy"]
    b.add(lathe([(0.0, -0.12), (0.12, -0.12), (0.15, -0.08), (0.15, 0.1), (0.12, 0.12), (0.0, 0.12)], (x, y, z),
                segments=24), "Red Paint", smooth=True)
    b.add(cylinder(0.112, 0.08, (x, y + 0.14, z), segments=24), "Trim Paint", smooth=True)
    b.add(rod(0.015, 0.44, (x, y + 0.35, z), "y", segments=10), "Red Paint", smooth=True)
    b.add(lathe([(0.0, 0.0), (0.05, 0.0), (0.05, 0.02), (0.0, 0.06)], (x, y + 0.57, z), segments=12), "Red Paint",
          smooth=True)
    return b.finish(PIVOTS["Buoy"])


# --- the three things the player picks up, drawn the same in the room and in the item view ----

def glass_fuse():
    b = Builder("Glass Fuse")
    x, y, z = PIVOTS["Glass Fuse"]
    b.add(rod(0.025, 0.16, (x, y, z), "x", segments=18), "Glass", smooth=True)
    b.add(rod(0.0025, 0.16, (x, y, z), "x", segments=6), "Copper", smooth=True)  # the wire inside
    for side in (-1, 1):
        b.add(rod(0.029, 0.05, (x + side * 0.1, y, z), "x", segments=18), "Brass", smooth=True)
        b.add(rod(0.012, 0.012, (x + side * 0.129, y, z), "x", segments=12), "Brass", smooth=True)
    return b.finish(PIVOTS["Glass Fuse"])


def brass_weight():
    b = Builder("Brass Weight")
    x, y, z = PIVOTS["Brass Weight"]
    b.add(lathe([(0.0, -0.05), (0.048, -0.05), (0.05, -0.045), (0.05, 0.04), (0.044, 0.05), (0.014, 0.052),
                 (0.012, 0.06), (0.0, 0.06)], (x, y, z), segments=24), "Brass", smooth=True)
    b.add(lathe([(0.0, 0.0), (0.016, 0.005), (0.024, 0.02), (0.016, 0.035), (0.0, 0.04)], (x, y + 0.055, z),
                segments=16), "Brass", smooth=True)
    return b.finish(PIVOTS["Brass Weight"])


def lead_weight():
    b = Builder("Lead Weight")
    x, y, z = PIVOTS["Lead Weight"]
    b.add(lathe([(0.0, -0.08), (0.076, -0.08), (0.08, -0.072), (0.08, 0.06), (0.07, 0.08), (0.02, 0.082),
                 (0.018, 0.09), (0.0, 0.09)], (x, y, z), segments=28), "Iron", smooth=True)
    b.add(lathe([(0.0, 0.0), (0.022, 0.006), (0.034, 0.03), (0.022, 0.052), (0.0, 0.058)], (x, y + 0.085, z),
                segments=16), "Iron", smooth=True)
    return b.finish(PIVOTS["Lead Weight"])


def still():
    """The devices' bodies that never move: they carry the room's lightmap."""
    return [cipher_machine(), chest(), scale_stand(), window_panel(), clock(), clock_slider_track(), signal_post(),
            fuse_lamp()]


def moving():
    """What moves in play: lit at run time over baked occlusion. Returns (casting, not casting):
    what swings, rises away or is picked up leaves no baked shadow behind."""
    casting = [scale_beam(), scale_pan(), shutter(), track_drawer(), clock_slider_knob(), door()]
    # the chest's lid too: baked shut, it would leave the open chest black inside
    shadowless = [chest_lid(), clock_glass_frame(), lantern(), buoy(), glass_fuse(), brass_weight(),
                  lead_weight()] + clock_hands()
    return casting, shadowless
