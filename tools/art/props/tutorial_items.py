"""The tutorial's items as the player finds and turns them: one mesh each in
Models/Tutorial Items.glb, around the item's own origin, lit by the lamps with baked occlusion.
The room draws the same meshes where the items lie. Built apart from one another (PIVOTS) so
that none shades another while baking. Written for Blender 3.4."""

from hm_art import bake, export
from hm_art.shapes import Builder, board, cylinder, lathe, screw

FILE = "Tutorial Items"
NAMES = ["Screwdriver Grip", "Teal Book", "Screwdriver Head", "Screwdriver", "Red Wheel", "Gift Box", "Keycard"]
PIVOTS = {name: (40.0 + 2.0 * i, 0.0, 40.0) for i, name in enumerate(NAMES)}


def _grip(b, x, y, z):
    """A fluted handle standing on the y axis with its steel ferrule on top."""
    b.add(lathe([(0.0, -0.11), (0.03, -0.11), (0.045, -0.09), (0.045, 0.04), (0.035, 0.06), (0.0, 0.06)],
                (x, y, z), segments=12), "Grip Yellow", smooth=True)
    b.add(cylinder(0.022, 0.03, (x, y + 0.075, z), segments=14), "Steel", smooth=True)


def _shaft(b, x, y, z, length):
    b.add(cylinder(0.009, length, (x, y, z), segments=10), "Steel", smooth=True)
    b.add(board((0.03, 0.025, 0.006), (x, y + length / 2 + 0.01, z), bevel=0.002), "Steel")


def screwdriver_grip():
    b = Builder("Screwdriver Grip")
    _grip(b, *PIVOTS["Screwdriver Grip"])
    return b.finish(PIVOTS["Screwdriver Grip"])


def teal_book():
    b = Builder("Teal Book")
    x, y, z = PIVOTS["Teal Book"]
    b.add(board((0.16, 0.22, 0.04), (x, y, z), bevel=0.004), "Tin Paint")
    b.add(board((0.145, 0.205, 0.036), (x + 0.008, y, z), bevel=0.001), "Paper")
    b.add(board((0.11, 0.025, 0.004), (x, y + 0.06, z - 0.021), bevel=0.001), "Paper")
    b.add(board((0.07, 0.07, 0.004), (x, y, z + 0.021), bevel=0.001, rot_z=45), "Ribbon Gold")
    return b.finish(PIVOTS["Teal Book"])


def screwdriver_head():
    b = Builder("Screwdriver Head")
    x, y, z = PIVOTS["Screwdriver Head"]
    _shaft(b, x, y, z, 0.26)
    return b.finish(PIVOTS["Screwdriver Head"])


def screwdriver():
    b = Builder("Screwdriver")
    x, y, z = PIVOTS["Screwdriver"]
    _grip(b, x, y - 0.1, z)
    _shaft(b, x, y + 0.07, z, 0.2)
    return b.finish(PIVOTS["Screwdriver"])


def red_wheel():
    b = Builder("Red Wheel")
    x, y, z = PIVOTS["Red Wheel"]
    rim = [(0.13, -0.012), (0.13, 0.012), (0.105, 0.012), (0.105, -0.012), (0.13, -0.012)]
    b.add(lathe(rim, (x, y, z), segments=32, rot_x=90, cap_top=False, cap_bottom=False), "Wheel Red", smooth=True)
    b.add(cylinder(0.035, 0.03, (x, y, z), segments=16, rot_x=90, bevel=0.004), "Steel", smooth=True)
    for rot in (0, 90):
        b.add(board((0.22, 0.022, 0.014), (x, y, z), bevel=0.003, rot_z=rot), "Wheel Red")
    return b.finish(PIVOTS["Red Wheel"])


def gift_box():
    b = Builder("Gift Box")
    x, y, z = PIVOTS["Gift Box"]
    b.add(board((0.2, 0.16, 0.2), (x, y, z), bevel=0.006), "Gift Pink")
    b.add(board((0.206, 0.166, 0.035), (x, y, z), bevel=0.002), "Ribbon Gold")
    b.add(board((0.035, 0.166, 0.206), (x, y, z), bevel=0.002), "Ribbon Gold")
    for rot in (35, -35):
        b.add(board((0.07, 0.02, 0.035), (x, y + 0.092, z), bevel=0.008, rot_y=rot), "Ribbon Gold")
    return b.finish(PIVOTS["Gift Box"])


def keycard():
    b = Builder("Keycard")
    x, y, z = PIVOTS["Keycard"]
    b.add(board((0.2, 0.13, 0.006), (x, y, z), bevel=0.002), "Card Blue")
    b.add(board((0.2, 0.025, 0.002), (x, y + 0.035, z + 0.004), bevel=0.0005), "Iron")
    b.add(board((0.035, 0.03, 0.002), (x - 0.05, y - 0.02, z + 0.004), bevel=0.0005), "Brass")
    return b.finish(PIVOTS["Keycard"])


def build(out_dir, quality):
    items = [screwdriver_grip(), teal_book(), screwdriver_head(), screwdriver(), red_wheel(), gift_box(), keycard()]
    bake.unwrap_atlas(items, margin=0.01)
    bake.bake_occlusion(items, FILE + " Occlusion", out_dir, 256, quality["ao_samples"])
    export.export_glb(items, "%s/%s.glb" % (out_dir, FILE))
    return items
