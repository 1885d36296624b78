"""Builds every model and texture into assets/Models/:

    blender -b --factory-startup -P tools/art/build.py -- [OUTPUT_DIR] [--draft] [--only ROOM]

Written for Blender 3.4. The same scripts give the same files byte for byte on every run
(`make art` runs it; its outputs are committed, so building the game never needs Blender).
--draft bakes with few samples, for trying changes quickly; --only builds one room ("Room 1",
"Room 2", "Tutorial") besides the shared textures."""

import os
import sys

import bpy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from hm_art import common, materials  # noqa: E402
from props import items, tutorial_items  # noqa: E402
from rooms import room1, room2, room3, room4, tutorial  # noqa: E402

ROOMS = {room1.FILE: room1, room2.FILE: room2, tutorial.FILE: tutorial, room3.FILE: room3, room4.FILE: room4}


def clear_room():
    """Takes away the previous room's objects, meshes and lamps; the textures and materials
    stay for the next."""
    for o in list(bpy.data.objects):
        bpy.data.objects.remove(o)
    for m in list(bpy.data.meshes):
        bpy.data.meshes.remove(m)
    for light in list(bpy.data.lights):
        bpy.data.lights.remove(light)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    draft = "--draft" in args
    only = args[args.index("--only") + 1] if "--only" in args else None
    args = [a for i, a in enumerate(args) if not a.startswith("--") and (i == 0 or args[i - 1] != "--only")]
    out_dir = os.path.abspath(args[0] if args else os.path.join(HERE, "..", "..", "assets", "Models"))
    os.makedirs(os.path.join(out_dir, "Textures"), exist_ok=True)
    common.check_version()
    quality = {"light_samples": 24, "ao_samples": 8} if draft else {"light_samples": 384, "ao_samples": 96}

    common.empty_scene()
    materials.bake_textures(out_dir)
    for name, room in list(ROOMS.items()) + [(items.FILE, items), (tutorial_items.FILE, tutorial_items)]:
        if only and name != only:
            continue
        clear_room()
        room.build(out_dir, quality)
    print("art: wrote", out_dir)


main()
