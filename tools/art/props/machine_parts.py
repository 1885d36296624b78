"""Small machine parts worked by the finger or turned by a motor: key caps, dials, knobs,
mushroom buttons, a fan and its guard, a flywheel, a crane trolley and its weight, a lever
door handle, a barring beam, a clamp, a shutter grille, cage lamps and indicator bezels and lenses.

Each function adds its parts to a Builder around `o`, the point that becomes the mesh's
origin (the pivot of the game object that draws it), in that object's own frame: x right,
y up, and the front of the part toward -z, the way a wall fitting faces the room."""

import math

import bmesh
from mathutils import Matrix, Vector

from hm_art.shapes import board, cylinder, lathe


def _at(o, x, y, z):
    return (o[0] + x, o[1] + y, o[2] + z)


def _disc(b, o, radius, z_back, z_front, material, bevel=0.004, segments=32):
    """A round plate facing -z from z_back to z_front (z_front < z_back), its front edge eased."""
    e = min(bevel, (z_back - z_front) * 0.45)
    profile = [(0.0, 0.0), (radius, 0.0), (radius, (z_back - z_front) - e),
               (radius - e, z_back - z_front), (0.0, z_back - z_front)]
    b.add(lathe(profile, _at(o, 0, 0, z_back), segments=segments, rot_x=-90), material, smooth=False)


def _ring(b, o, radius, tube, z, material, segments=32, sides=8):
    """A round wire ring in the x-y plane at depth z."""
    profile = [(radius + tube * math.cos(2 * math.pi * k / sides), tube * math.sin(2 * math.pi * k / sides))
               for k in range(sides + 1)]
    b.add(lathe(profile, _at(o, 0, 0, z), segments=segments, rot_x=90, cap_top=False, cap_bottom=False),
          material, smooth=True)


def _rod_x(b, o, radius, length, centre, material, segments=12):
    b.add(cylinder(radius, length, _at(o, *centre), segments=segments, rot_z=90), material, smooth=True)


def _rod_y(b, o, radius, length, centre, material, segments=12):
    b.add(cylinder(radius, length, _at(o, *centre), segments=segments), material, smooth=True)


def _rod_z(b, o, radius, length, centre, material, segments=12):
    b.add(cylinder(radius, length, _at(o, *centre), segments=segments, rot_x=90), material, smooth=True)


def _turned_part(part, o, angle_z, offset=(0.0, 0.0, 0.0)):
    """Turns a part built at the origin about z by angle_z degrees and moves it to o + offset."""
    m = Matrix.Translation(Vector(_at(o, *offset))) @ Matrix.Rotation(math.radians(angle_z), 4, "Z")
    bmesh.ops.transform(part, matrix=m, verts=part.verts)
    return part


def key_cap(b, o, width, height, material="Trim Paint", depth=0.04):
    """A push key: a bevelled cap whose face is at z = -depth, on a thin steel collar."""
    b.add(board((width, height, depth - 0.004), _at(o, 0, 0, -depth / 2 - 0.002), bevel=min(width, height) * 0.12,
                segments=3), material)
    b.add(board((width + 0.012, height + 0.012, 0.004), _at(o, 0, 0, -0.002), bevel=0.0015), "Steel")


def mushroom_button(b, o, radius, material="Red Paint"):
    """A round push button: a steel stem and a domed head whose crown is at z = -0.075."""
    _rod_z(b, o, radius * 0.45, 0.03, (0, 0, -0.015), "Steel", 16)
    crown = [(0.0, 0.0), (radius * 0.9, 0.0), (radius, 0.006), (radius, 0.02), (radius * 0.85, 0.034),
             (radius * 0.5, 0.043), (0.0, 0.045)]
    b.add(lathe(crown, _at(o, 0, 0, -0.03), segments=28, rot_x=-90), material, smooth=True)


def numbered_dial(b, o, radius, face, rim="Brass", knob="Brass"):
    """A safe dial: a raised face (front at z = -0.04) in a rim, with a ribbed knob in the middle."""
    _disc(b, o, radius, 0.005, -0.04, face, bevel=0.008, segments=40)
    _ring(b, o, radius + 0.002, 0.006, -0.012, rim, segments=40)
    _disc(b, o, 0.042, -0.035, -0.06, knob, bevel=0.004, segments=24)
    for k in range(12):  # grip ribs round the knob
        a = 360.0 * k / 12
        rib = board((0.008, 0.012, 0.022), (0, 0, 0), bevel=0)
        b.add(_turned_part(rib, o, a, (0.043 * math.cos(math.radians(a + 90)), 0.043 * math.sin(math.radians(a + 90)),
                                       -0.047)), knob)


def pointer_knob(b, o, radius, body="Ink", pointer="Grip Yellow"):
    """A selector knob (front at z = -0.055) with a painted pointer up its face."""
    _disc(b, o, radius, 0.0, -0.055, body, bevel=0.01, segments=32)
    b.add(board((0.018, radius * 0.8, 0.01), _at(o, 0, radius * 0.42, -0.056), bevel=0.003), pointer)


def fan_rotor(b, o, blades=4, reach=0.25, chord=0.09, pitch=22.0):
    """Pitched blades round a brass hub, turning about z; blade k points along angle 90 k."""
    for k in range(blades):
        blade = board((reach - 0.01, chord, 0.008), (0, 0, 0), bevel=0.003, rot_x=pitch)
        b.add(_turned_part(blade, o, 360.0 * k / blades,
                           ((reach / 2 + 0.01) * math.cos(2 * math.pi * k / blades),
                            (reach / 2 + 0.01) * math.sin(2 * math.pi * k / blades), 0)), "Steel")
    _disc(b, o, 0.045, 0.012, -0.03, "Brass", bevel=0.01, segments=24)


def fan_guard(b, o, radius, z, material="Iron"):
    """A wire guard in front of a fan: three rings and a cross of bars."""
    for r in (radius, radius * 0.66, radius * 0.33):
        _ring(b, o, r, 0.005, z, material, segments=40, sides=6)
    for vertical in (False, True):
        size = (0.01, 2 * radius, 0.01) if vertical else (2 * radius, 0.01, 0.01)
        b.add(board(size, _at(o, 0, 0, z), bevel=0.003), material)


def flywheel(b, o, radius=0.4, rim="Iron", spokes="Steel", hub="Brass"):
    """A heavy spoked wheel turning about z, its face toward -z."""
    rim_profile = [(radius - 0.06, -0.025), (radius, -0.025), (radius, 0.025), (radius - 0.06, 0.025),
                   (radius - 0.06, -0.025)]
    b.add(lathe(rim_profile, o, segments=48, rot_x=90, cap_top=False, cap_bottom=False), rim, smooth=False)
    for k in range(6):
        spoke = board((0.05, radius - 0.05, 0.03), (0, 0, 0), bevel=0.008)
        a = 60.0 * k
        b.add(_turned_part(spoke, o, a, ((radius / 2) * -math.sin(math.radians(a)),
                                         (radius / 2) * math.cos(math.radians(a)), -0.005)), spokes)
    _disc(b, o, 0.08, 0.03, -0.07, hub, bevel=0.012, segments=28)


def trolley(b, o):
    """A crane trolley on its rail (wheels at the top), its cable and hook hanging below."""
    b.add(board((0.26, 0.12, 0.2), _at(o, 0, 0.02, 0), bevel=0.012), "Grip Yellow")
    for sx in (-0.08, 0.08):
        for sz in (-0.11, 0.11):
            _rod_z(b, o, 0.032, 0.02, (sx, 0.085, sz), "Steel", 16)
    _rod_y(b, o, 0.008, 0.36, (0, -0.22, 0), "Iron", 8)
    _rod_y(b, o, 0.02, 0.02, (0, -0.045, 0), "Iron", 12)
    b.add(board((0.07, 0.03, 0.035), _at(o, 0, -0.405, 0), bevel=0.008), "Iron")
    hook = [(0.022 + 0.006 * math.cos(2 * math.pi * k / 6), 0.006 * math.sin(2 * math.pi * k / 6)) for k in range(7)]
    b.add(lathe(hook, _at(o, 0, -0.45, 0), segments=16, rot_z=90, cap_top=False, cap_bottom=False), "Steel",
          smooth=True)


def counterweight(b, o, size=0.22):
    """An iron block with a painted band and a lifting eye on top."""
    b.add(board((size, size, size), o, bevel=0.015), "Iron")
    b.add(board((size + 0.006, 0.05, size + 0.006), o, bevel=0.003), "Grip Yellow")
    eye = [(0.03 + 0.007 * math.cos(2 * math.pi * k / 6), 0.007 * math.sin(2 * math.pi * k / 6)) for k in range(7)]
    b.add(lathe(eye, _at(o, 0, size / 2 + 0.03, 0), segments=16, rot_z=90, cap_top=False, cap_bottom=False),
          "Steel", smooth=True)


def lever_handle(b, o, length=0.16, material="Brass"):
    """A door's lever handle on its round rose; the lever reaches toward -x."""
    _disc(b, o, 0.042, 0.012, -0.012, material, bevel=0.005, segments=28)
    _rod_z(b, o, 0.013, 0.03, (0, 0, -0.025), material, 14)
    _rod_x(b, o, 0.016, length, (-length / 2 + 0.01, 0, -0.035), material, 14)
    b.add(lathe([(0.0, 0.0), (0.019, 0.004), (0.019, 0.012), (0.0, 0.018)], _at(o, -length + 0.01, 0, -0.035),
                segments=14, rot_z=90), material, smooth=True)


def barring_beam(b, o, length=1.2):
    """A painted beam that bars a door, its ends capped in steel and a dark band in the middle."""
    b.add(board((length - 0.06, 0.1, 0.06), o, bevel=0.01), "Grip Yellow")
    for sx in (-1, 1):
        b.add(board((0.03, 0.11, 0.07), _at(o, sx * (length / 2 - 0.015), 0, 0), bevel=0.006), "Steel")
    b.add(board((0.3, 0.102, 0.062), o, bevel=0.004), "Ink")


def clamp(b, o):
    """Two crossed bars bolted over a crank: the one in front painted, the other dark."""
    for angle, z, paint in ((35.0, 0.0, "Grip Yellow"), (-35.0, -0.01, "Ink")):
        bar = board((0.56, 0.08, 0.04), (0, 0, 0), bevel=0.008)
        b.add(_turned_part(bar, o, angle, (0, 0, z)), paint)
        for end in (-0.24, 0.24):
            c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
            _rod_z(b, o, 0.014, 0.012, (end * c, end * s, z - 0.024), "Steel", 10)


def shutter_grille(b, o, width=1.26, height=1.3, ribs=12):
    """A steel shutter with pressed ribs, painted top and bottom rails and a brass pull."""
    b.add(board((width, height, 0.03), o, bevel=0.006), "Steel")
    for i in range(ribs):
        y = -0.55 + i * 1.1 / (ribs - 1)
        b.add(board((width - 0.04, 0.025, 0.012), _at(o, 0, y, -0.02), bevel=0.004, segments=1), "Iron")
    for y in (0.64, -0.64):
        b.add(board((width + 0.02, 0.05, 0.04), _at(o, 0, y, -0.02), bevel=0.008), "Grip Yellow")
    b.add(board((0.3, 0.026, 0.024), _at(o, 0, -0.5, -0.062), bevel=0.008), "Brass")
    for sx in (-0.13, 0.13):
        _rod_z(b, o, 0.01, 0.03, (sx, -0.5, -0.04), "Brass", 10)


def cage_lamp(b, o, radius=0.12):
    """A ceiling lamp's iron cap, wire cage and stem round its glowing bulb."""
    b.add(lathe([(0.0, 0.1), (0.05, 0.1), (radius + 0.01, 0.04), (radius + 0.01, 0.03), (0.0, 0.03)],
                o, segments=28), "Iron", smooth=True)
    _rod_y(b, o, 0.012, 0.12, (0, 0.16, 0), "Iron", 10)
    for k in range(6):
        a = 2 * math.pi * k / 6
        _rod_y(b, o, 0.004, 0.23, (radius * math.cos(a), -0.085, radius * math.sin(a)), "Iron", 6)
    for y in (-0.2, -0.08):
        ring = [(radius + 0.005 * math.cos(2 * math.pi * k / 6), y + 0.005 * math.sin(2 * math.pi * k / 6))
                for k in range(7)]
        b.add(lathe(ring, o, segments=28, cap_top=False, cap_bottom=False), "Iron", smooth=True)
    b.add(lathe([(0.0, -0.215), (0.03, -0.21), (0.0, -0.2)], o, segments=12), "Iron", smooth=True)
    b.add(lathe([(0.0, -0.18), (0.045, -0.172), (0.072, -0.14), (0.08, -0.1), (0.07, -0.06), (0.04, -0.03),
                 (0.02, 0.0), (0.02, 0.03), (0.0, 0.03)], o, segments=20), "Lamp", smooth=True)


def lamp_lens(b, o, radius=0.04):
    """An indicator lamp's glass dome, its base a little behind the bezel's face, bulging
    toward -z; the room file draws it dark, lit or in a changing colour."""
    b.add(lathe([(radius, 0.0), (radius * 0.9, 0.01), (radius * 0.6, 0.018), (0.0, 0.022)], _at(o, 0, 0, 0.005),
                segments=20, rot_x=-90), "Lamp", smooth=True)


def bezel(b, o, inner, outer, material="Brass"):
    """The ring round an indicator lamp's glass, standing off the panel toward -z."""
    profile = [(inner, 0.0), (outer, 0.0), (outer, 0.012), (inner + 0.004, 0.022), (inner, 0.022), (inner, 0.0)]
    b.add(lathe(profile, _at(o, 0, 0, 0.01), segments=28, rot_x=-90, cap_top=False, cap_bottom=False), material,
          smooth=True)
