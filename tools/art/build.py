"""Builds every model and texture into assets/Models/:

    blender -b --factory-startup -P tools/art/build.py -- [OUTPUT_DIR] [--draft]

Written for Blender 3.4. The same scripts give the same files byte for byte on every run
(`make art` runs it; its outputs are committed, so building the game never needs Blender).
--draft bakes with few samples, for trying changes quickly."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from hm_art import common, materials  # noqa: E402
from rooms import room1  # noqa: E402


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    draft = "--draft" in args
    args = [a for a in args if not a.startswith("--")]
    out_dir = os.path.abspath(args[0] if args else os.path.join(HERE, "..", "..", "assets", "Models"))
    os.makedirs(os.path.join(out_dir, "Textures"), exist_ok=True)
    common.check_version()
    quality = {"light_samples": 24, "ao_samples": 8} if draft else {"light_samples": 384, "ao_samples": 96}

    common.empty_scene()
    materials.bake_textures(out_dir)
    room1.build(out_dir, quality)
    print("art: wrote", out_dir)


main()
