"""Room 4's things that move, turn, glide or go away in play, lit at run time over baked
occlusion: the star-chart pieces, the cannon (carriage, barrel, fire knob) and its ball, the
cage on its chain, the iron key, the magnet switch's lever, the star crystal, the console's
lid, the gauge's knob and light, the globe, the planets, the stars of the star train, the star
projector, the hanging lamp, the door and its bolt. Written for Blender 3.4.

Each mesh is built in its game object's own frame and stood, for the bake, at one place the
room file gives that object (PLACES); objects that share a mesh (three pieces, six stars, two
crystals) are drawn from the one mesh."""

import math

from hm_art.common import finish_placed
from hm_art.shapes import Builder, board, cylinder, lathe, ring, rod, sphere, sphere_uv

PLACES = {"Chart Piece": ((-2.18, 0.82, 0.08), 0), "Cannon Carriage": ((1.3, 0.95, 0.2), 0),
          "Cannon Barrel": ((1.3, 1.09, 0.2), 0), "Fire Knob": ((1.48, 1.27, 0.1), 0),
          "Cannon Ball": ((20.0, 0, 20.0), 0), "Cage": ((2.3, 2.45, 2.3), 0),
          "Iron Key": ((2.5, 0.25, 1.6), 0), "Switch Lever": ((2.93, 1.2, 1.0), 0),
          "Star Crystal": ((-1.5, 1.07, 2.6), 0), "Console Lid": ((-0.1, 1.05, 2.79), 0),
          "Gauge Knob": ((-0.26, 1.17, 2.83), 0), "Gauge Fill": ((24.0, 0, 20.0), 0),
          "Globe": ((0.85, 1.3, 2.2), 0), "Red Planet": ((-0.68, 1.15, 0.7), 0),
          "Green Planet": ((-1.26, 1.15, 0.7), 0), "Blue Planet": ((-0.9, 1.15, 1.2), 0),
          "Rail Star": ((-0.8, 2.6, 1.8), 0), "Star Projector": ((0.9, 2.8, 0.4), 0),
          "Hanging Lamp": ((-1.8, 2.98, -1.6), 0), "Door": ((3.0, 0, -1.5), 0), "Bolt": ((2.93, 1.15, -1.55), 180)}


def _done(b):
    return finish_placed(b, PLACES)


def chart_piece():
    b = Builder("Chart Piece")
    b.add(board((0.16, 0.035, 0.16), (0, 0.0025, 0), bevel=0.005), "Star Chart")
    return _done(b)


def cannon_carriage():
    b = Builder("Cannon Carriage")
    b.add(board((0.22, 0.05, 0.3), (0, 0.045, 0), bevel=0.008), "Iron")
    for sx in (-1, 1):
        b.add(board((0.03, 0.13, 0.26), (sx * 0.09, 0.12, -0.01), bevel=0.006), "Iron")
        for sz in (-1, 1):
            b.add(cylinder(0.04, 0.025, (sx * 0.125, 0.04, sz * 0.1), segments=18, rot_z=90, bevel=0.005), "Iron",
                  smooth=True)
        b.add(cylinder(0.022, 0.02, (sx * 0.095, 0.14, 0), segments=14, rot_z=90), "Iron", smooth=True)
    b.add(rod(0.008, 0.3, (0, 0.04, 0), "x", 8), "Iron", smooth=True)
    # the firing post and its arm, beside the carriage
    b.add(board((0.08, 0.02, 0.02), (0.15, 0.05, -0.1), bevel=0.004), "Iron")
    b.add(rod(0.01, 0.26, (0.18, 0.17, -0.1), "y", 10), "Iron", smooth=True)
    return _done(b)


def cannon_barrel():
    """The barrel along +z, turning about its trunnions at its origin; the bore opens at the muzzle."""
    b = Builder("Cannon Barrel")
    prof = [(0.0, -0.14), (0.022, -0.135), (0.02, -0.118), (0.045, -0.108), (0.06, -0.09), (0.058, 0.0),
            (0.05, 0.25), (0.056, 0.26), (0.056, 0.28), (0.05, 0.29), (0.05, 0.31), (0.065, 0.315), (0.065, 0.35),
            (0.035, 0.35), (0.035, 0.3), (0.0, 0.3)]
    b.add(lathe(prof, (0, 0, 0), segments=28, rot_x=90), "Brass", smooth=True)
    b.add(rod(0.018, 0.2, (0, 0, 0), "x", 12), "Brass", smooth=True)
    return _done(b)


def fire_knob():
    b = Builder("Fire Knob")
    b.add(rod(0.012, 0.03, (0, -0.005, 0), "y", 10), "Red Paint", smooth=True)
    b.add(sphere(0.035, (0, 0.04, 0), segments=20, rings=10), "Red Paint", smooth=True)
    return _done(b)


def cannon_ball():
    b = Builder("Cannon Ball")
    b.add(sphere(0.05, (0, 0, 0), segments=20, rings=10), "Iron", smooth=True)
    return _done(b)


def cage():
    b = Builder("Cage")
    for y in (0.14, -0.14):
        b.add(board((0.28, 0.02, 0.28), (0, y, 0), bevel=0.005), "Iron")
    for k in range(4):
        for t in (-0.12, -0.04, 0.04, 0.12):
            x, z = [(t, -0.125), (0.125, t), (-t, 0.125), (-0.125, -t)][k]
            if k % 2 and abs(t) > 0.1:
                continue  # the corners once only
            b.add(rod(0.006, 0.27, (x, 0, z), "y", 8), "Iron", smooth=True)
    b.add(ring(0.1, 0.006, (0, 0.06, 0), segments=32, sides=6), "Iron", smooth=True)
    b.add(lathe([(0.0, 0.15), (0.08, 0.15), (0.04, 0.2), (0.0, 0.21)], (0, 0, 0), segments=16), "Iron", smooth=True)
    b.add(ring(0.015, 0.004, (0, 0.225, 0), segments=12, sides=6, rot_x=90), "Iron", smooth=True)
    n = 8  # the chain up to the beam's eye
    for i in range(n):
        y = 0.245 + 0.145 * i / (n - 1)
        turn = {"rot_x": 90} if i % 2 else {"rot_z": 90}
        b.add(ring(0.011, 0.0028, (0, y, 0), segments=10, sides=5, **turn), "Iron", smooth=True)
    return _done(b)


def iron_key():
    """The iron key as it hangs in the cage and lies behind the grate: bow up, flat to z."""
    b = Builder("Iron Key")
    b.add(ring(0.028, 0.008, (0, 0.07, 0), segments=20, sides=6, rot_x=90), "Iron", smooth=True)
    b.add(rod(0.008, 0.14, (0, -0.02, 0), "y", 10), "Iron", smooth=True)
    b.add(board((0.04, 0.028, 0.012), (0.02, -0.075, 0), bevel=0.003), "Iron")
    b.add(board((0.012, 0.012, 0.012), (0.036, -0.055, 0), bevel=0.002), "Iron")
    return _done(b)


def switch_lever():
    b = Builder("Switch Lever")
    b.add(board((0.02, 0.09, 0.02), (0.01, 0.04, 0), bevel=0.004), "Brass")
    b.add(board((0.14, 0.022, 0.022), (-0.05, 0.08, 0), bevel=0.005), "Brass")
    b.add(sphere(0.022, (-0.12, 0.08, 0), segments=16, rings=8), "Brass", smooth=True)
    return _done(b)


def star_crystal():
    """A six-sided crystal, taller than it is wide, glowing of its own light."""
    b = Builder("Star Crystal")
    b.add(lathe([(0.0, -0.045), (0.045, 0.0), (0.05, 0.04), (0.0, 0.11)], (0, 0, 0), segments=6), "Crystal")
    return _done(b)


def console_lid():
    b = Builder("Console Lid")
    b.add(board((0.86, 0.56, 0.02), (0, 0, 0), bevel=0.006), "Brass")
    b.add(cylinder(0.025, 0.01, (0, 0.05, -0.011), segments=18, rot_x=90), "Ink", smooth=True)
    b.add(board((0.02, 0.07, 0.01), (0, -0.01, -0.011), bevel=0.002), "Ink")
    for part_x in (-0.38, 0.38):
        b.add(rod(0.008, 0.5, (part_x, 0, -0.012), "y", 8), "Brass", smooth=True)
    return _done(b)


def gauge_knob():
    b = Builder("Gauge Knob")
    b.add(board((0.05, 0.08, 0.03), (0, 0, -0.01), bevel=0.008), "Brass")
    for y in (-0.02, 0.0, 0.02):
        b.add(board((0.052, 0.006, 0.006), (0, y, -0.026), bevel=0.002), "Brass")
    return _done(b)


def gauge_fill():
    """The power gauge's light: a unit column from the object's origin up, stretched by the
    gauge's scale."""
    b = Builder("Gauge Fill")
    b.add(board((1.0, 1.0, 0.01), (0, 0.5, 0), bevel=0), "Teleport Glow")
    return _done(b)


def globe():
    b = Builder("Globe")
    b.add(sphere(0.168, (0, 0, 0), segments=36, rings=18), "Globe Map", uv_fn=sphere_uv((0, 0, 0)), smooth=True)
    return _done(b)


def planet(name, material, radius):
    b = Builder(name)
    b.add(sphere(radius, (0, 0, 0), segments=20, rings=10), material, smooth=True)
    return _done(b)


def rail_star():
    b = Builder("Rail Star")
    b.add(lathe([(0.0, -0.035), (0.03, 0.0), (0.0, 0.035)], (0, 0, 0), segments=8), "Star Glow")
    b.add(rod(0.002, 0.02, (0, 0.045, 0), "y", 6), "Star Glow")
    return _done(b)


def star_projector():
    b = Builder("Star Projector")
    b.add(sphere(0.08, (0, 0, 0), segments=20, rings=10), "Brass", smooth=True)
    for i in range(4):
        b.add(board((0.9, 0.02, 0.08), (0, 0, 0), bevel=0.006, rot_y=45 * i), "Brass")
    b.add(rod(0.012, 0.2, (0, 0.1, 0), "y", 10), "Brass", smooth=True)
    b.add(cylinder(0.05, 0.012, (0, 0.194, 0), segments=16, bevel=0.003), "Brass", smooth=True)
    return _done(b)


def hanging_lamp():
    b = Builder("Hanging Lamp")
    b.add(cylinder(0.04, 0.012, (0, 0.014, 0), segments=16, bevel=0.003), "Brass", smooth=True)
    b.add(rod(0.006, 0.7, (0, -0.35, 0), "y", 8), "Brass", smooth=True)
    b.add(lathe([(0.008, -0.69), (0.03, -0.71), (0.05, -0.73), (0.045, -0.745), (0.0, -0.745)], (0, 0, 0),
                segments=20), "Brass", smooth=True)
    b.add(sphere(0.08, (0, -0.82, 0), segments=20, rings=10, stretch=1.2), "Lamp Glow", smooth=True)
    b.add(lathe([(0.0, -0.93), (0.012, -0.925), (0.02, -0.91), (0.0, -0.9)], (0, 0, 0), segments=12), "Brass",
          smooth=True)
    return _done(b)


def door():
    b = Builder("Door")
    b.add(board((0.06, 2.04, 0.98), (0, 1.02, -0.5), bevel=0.008), "Walnut", grain_axis=1)
    for y, h in ((1.5, 0.7), (0.55, 0.8)):
        for sx in (-1, 1):
            b.add(board((0.008, h, 0.8), (sx * 0.034, y, -0.5), bevel=0.004), "Walnut", grain_axis=1)
    b.add(board((0.008, 0.3, 0.3), (-0.042, 1.45, -0.5), bevel=0.003, rot_x=45), "Brass")
    b.add(cylinder(0.035, 0.01, (-0.04, 1.0, -0.86), segments=16, rot_z=90), "Brass", smooth=True)
    b.add(sphere(0.032, (-0.068, 1.0, -0.86), segments=16, rings=8), "Brass", smooth=True)
    for y in (0.3, 1.75):
        b.add(rod(0.015, 0.14, (0, y, 0.0), "y", 10), "Brass", smooth=True)
    # the keeper the bolt shoots into
    for sy in (-1, 1):
        b.add(board((0.07, 0.012, 0.025), (-0.065, 1.15 + sy * 0.027, -0.12), bevel=0.003), "Brass")
    b.add(board((0.012, 0.066, 0.025), (-0.1, 1.15, -0.12), bevel=0.003), "Brass")
    return _done(b)


def bolt():
    b = Builder("Bolt")
    b.add(board((0.04, 0.04, 0.22), (0, 0, 0), bevel=0.006), "Brass")
    b.add(rod(0.008, 0.04, (0.03, 0, 0.06), "x", 8), "Brass", smooth=True)
    b.add(sphere(0.014, (0.055, 0, 0.06), segments=12, rings=6), "Brass", smooth=True)
    return _done(b)


def build_all():
    return [chart_piece(), cannon_carriage(), cannon_barrel(), fire_knob(), cannon_ball(), cage(),
            iron_key(), switch_lever(), star_crystal(), console_lid(), gauge_knob(), gauge_fill(), globe(),
            planet("Red Planet", "Planet Red", 0.03), planet("Green Planet", "Planet Green", 0.04),
            planet("Blue Planet", "Planet Blue", 0.05), rail_star(), star_projector(), hanging_lamp(), door(), bolt()]
