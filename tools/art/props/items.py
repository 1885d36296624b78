"""The inventory's items, as the player turns them in the item view: one mesh each in
Models/Items.glb, drawn at the item object's origin in the pose its prefab gives it, lit by
the lamps with baked occlusion. While they are built and baked, each stands far from the
others (its pivot in PIVOTS), so that none shades another."""

import math

from hm_art import bake, export
from hm_art.shapes import Builder, board, cylinder, knob, lathe

FILE = "Items"
PIVOTS = {name: (20.0 + 2.0 * i, 0.0, 20.0) for i, name in enumerate(
    ["Wooden Stick", "Iron Hook", "Hook Pole", "Sealed Tin", "Brass Key", "Small Gear"])}


def _stick(b, x, y, z, length=0.32):
    h = length / 2
    prof = [(0.0, -h), (0.014, -h + 0.002), (0.017, -h + 0.02), (0.016, h - 0.02), (0.013, h - 0.002), (0.0, h)]
    b.add(lathe(prof, (x, y, z), segments=12), "Oak", smooth=True)


def _hook(b, x, y, z):
    """Shank up the y axis with its eye on top, the bend and point below (as the prefab)."""
    b.add(cylinder(0.009, 0.17, (x, y + 0.03, z), segments=10), "Iron", smooth=True)
    b.add(lathe([(0.02, -0.004), (0.028, 0.0), (0.02, 0.004)], (x, y + 0.125, z), segments=14, rot_x=90),
          "Iron", smooth=True)
    arc = 10
    for k in range(arc + 1):
        a = math.pi * k / arc
        px, py = x + 0.04 - 0.04 * math.cos(a), y - 0.055 - 0.04 * math.sin(a)
        b.add(board((0.02, 0.02, 0.018), (px, py, z), bevel=0.005, rot_z=-math.degrees(a)), "Iron")
    b.add(cylinder(0.008, 0.07, (x + 0.08, y - 0.02, z), segments=10), "Iron", smooth=True)


def wooden_stick():
    b = Builder("Wooden Stick")
    x, y, z = PIVOTS["Wooden Stick"]
    _stick(b, x, y, z)
    b.add(cylinder(0.019, 0.012, (x, y + 0.1, z), segments=12), "Walnut", smooth=True)
    return b.finish(PIVOTS["Wooden Stick"])


def iron_hook():
    b = Builder("Iron Hook")
    x, y, z = PIVOTS["Iron Hook"]
    _hook(b, x, y, z)
    return b.finish(PIVOTS["Iron Hook"])


def hook_pole():
    b = Builder("Hook Pole")
    x, y, z = PIVOTS["Hook Pole"]
    _stick(b, x, y - 0.05, z, length=0.4)
    b.add(cylinder(0.02, 0.06, (x, y + 0.12, z), segments=12), "Fabric", smooth=True)
    _hook(b, x, y + 0.22, z)
    return b.finish(PIVOTS["Hook Pole"])


def tin_parts(b, x, y, z):
    """The tin: teal with a brass lid and band, 20 cm across, centred on (x, y, z)."""
    b.add(cylinder(0.1, 0.12, (x, y, z), segments=28, bevel=0.004), "Tin Paint", smooth=True)
    b.add(cylinder(0.105, 0.014, (x, y + 0.065, z), segments=28, bevel=0.003), "Brass", smooth=True)
    b.add(cylinder(0.102, 0.01, (x, y - 0.03, z), segments=28), "Brass", smooth=True)


def gear_parts(b, x, y, z, hub_z):
    """A brass gear of ten teeth facing -z, its steel hub at hub_z."""
    b.add(cylinder(0.085, 0.017, (x, y, z), segments=32, rot_x=90, bevel=0.003), "Brass", smooth=True)
    b.add(cylinder(0.025, 0.024, (x, y, hub_z), segments=16, rot_x=90, bevel=0.002), "Steel", smooth=True)
    for k in range(10):
        a = 360.0 * k / 10
        r = 0.092
        b.add(board((0.026, 0.03, 0.017), (x + r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)), z),
                    bevel=0.003, rot_z=a), "Brass")


def sealed_tin():
    b = Builder("Sealed Tin")
    tin_parts(b, *PIVOTS["Sealed Tin"])
    return b.finish(PIVOTS["Sealed Tin"])


def brass_key():
    b = Builder("Brass Key")
    x, y, z = PIVOTS["Brass Key"]
    ring = [(0.045, -0.006), (0.045, 0.006), (0.02, 0.006), (0.02, -0.006), (0.045, -0.006)]
    b.add(lathe(ring, (x - 0.1, y, z), segments=24, rot_x=90, cap_top=False, cap_bottom=False), "Brass", smooth=True)
    b.add(cylinder(0.01, 0.2, (x + 0.03, y, z), segments=12, rot_z=90), "Brass", smooth=True)
    b.add(board((0.02, 0.035, 0.012), (x + 0.1, y - 0.022, z), bevel=0.002), "Brass")
    b.add(board((0.018, 0.022, 0.012), (x + 0.065, y - 0.016, z), bevel=0.002), "Brass")
    b.add(knob(0.012, (x - 0.05, y, z), axis="+x"), "Brass", smooth=True)
    return b.finish(PIVOTS["Brass Key"])


def small_gear():
    b = Builder("Small Gear")
    x, y, z = PIVOTS["Small Gear"]
    gear_parts(b, x, y, z, z - 0.01)
    return b.finish(PIVOTS["Small Gear"])


def build(out_dir, quality):
    items = [wooden_stick(), iron_hook(), hook_pole(), sealed_tin(), brass_key(), small_gear()]
    bake.unwrap_atlas(items, margin=0.01)
    bake.bake_occlusion(items, FILE + " Occlusion", out_dir, 256, quality["ao_samples"])
    export.export_glb(items, "%s/%s.glb" % (out_dir, FILE))
    return items
