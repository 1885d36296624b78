"""Unwrapping a room onto its atlases and baking its light.

Things that never move share one lightmap: direct and bounced light of the room's lamps and
window, soft shadows and contact shading, baked without colour (the game multiplies it with
the material's texture) and stored sRGB-encoded over an exposure scale so that it does not
clip near lamps. Things that move share one occlusion map and are lit by the game's lamps.
Cycles is run with denoising off (Debian's build has no denoiser: a denoised bake comes out
blank without an error) and every baked image is checked for content."""

import math
import os
from array import array

import bpy

from . import materials
from .common import select_only
from .shapes import UV0, UV1


def unwrap_atlas(objects, margin=0.004):
    """Packs the second UV map of all `objects` into one shared 0..1 space, at even density."""
    if not objects:
        return
    for o in objects:
        o.data.uv_layers.active = o.data.uv_layers[UV1]
    select_only(objects)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(50), island_margin=margin, area_weight=0.0,
                             correct_aspect=True, scale_to_bounds=False)
    bpy.ops.uv.select_all(action="SELECT")
    bpy.ops.uv.average_islands_scale()
    bpy.ops.uv.pack_islands(rotate=True, margin=margin)
    bpy.ops.object.mode_set(mode="OBJECT")
    for o in objects:
        o.data.uv_layers.active = o.data.uv_layers[UV0]


def _target(image):
    """Points every material's bake-target node at `image` and makes it the active node."""
    for mat in bpy.data.materials:
        if not mat.use_nodes or mat.name.startswith("Tile "):
            continue
        nodes = mat.node_tree.nodes
        node = nodes.get("Bake Target") or nodes.new("ShaderNodeTexImage")
        node.name = "Bake Target"
        node.image = image
        node.location = (-600, 400)
        nodes.active = node


def _bake(objects, image, bake_type, samples, pass_filter=None):
    scene = bpy.context.scene
    scene.cycles.samples = samples
    _target(image)
    for o in objects:
        o.data.uv_layers.active = o.data.uv_layers[UV1]
    select_only(objects)
    kwargs = dict(type=bake_type, margin=4, use_clear=True, target="IMAGE_TEXTURES")
    if pass_filter:
        kwargs["pass_filter"] = pass_filter
    bpy.ops.object.bake(**kwargs)
    for o in objects:
        o.data.uv_layers.active = o.data.uv_layers[UV0]
    materials.check_content(image, image.name)


def bake_lightmap(objects, name, out_dir, size, samples):
    """Bakes light onto `objects`' atlas; writes Textures/<name>.png and returns its scale."""
    image = bpy.data.images.new(name, size, size, alpha=False, float_buffer=True)
    image.colorspace_settings.name = "Linear"
    _bake(objects, image, "DIFFUSE", samples, {"DIRECT", "INDIRECT"})
    px = array("f", [0.0]) * (size * size * 4)
    image.pixels.foreach_get(px)
    # exposure: the brightest 0.5 % may clip, the rest keeps its gradations
    px = _smooth(px, size)
    lum = sorted(max(px[i], px[i + 1], px[i + 2]) for i in range(0, len(px), 16))
    scale = max(lum[int(len(lum) * 0.995)], 1e-3)
    scale = float("%.3f" % scale)
    out = array("f", px)
    inv = 1.0 / scale
    for i in range(0, len(px), 4):
        for c in range(3):
            x = min(max(px[i + c] * inv, 0.0), 1.0)
            out[i + c] = x * 12.92 if x <= 0.0031308 else 1.055 * x ** (1.0 / 2.4) - 0.055
        out[i + 3] = 1.0
    _save_bytes(name, size, out, os.path.join(out_dir, "Textures", name + ".png"), srgb=True)
    for o in objects:
        o.data["lightmap"] = "Textures/" + name
        o.data["lightmapScale"] = scale
    return scale


def _smooth(px, size):
    """A light 3x3 blur of the baked light: Debian's Cycles has no denoiser, and what noise
    the samples leave is finer than any lighting detail a lightmap texel can hold. Texels of
    empty atlas space (black) neither give nor take."""
    out = array("f", px)
    row = size * 4
    for y in range(1, size - 1):
        base = y * row
        for x in range(1, size - 1):
            i = base + x * 4
            if px[i] + px[i + 1] + px[i + 2] <= 0.0:
                continue
            for c in range(3):
                total, weight = px[i + c] * 4.0, 4.0
                for j, w in ((i - 4, 2.0), (i + 4, 2.0), (i - row, 2.0), (i + row, 2.0),
                             (i - row - 4, 1.0), (i - row + 4, 1.0), (i + row - 4, 1.0), (i + row + 4, 1.0)):
                    v = px[j + c]
                    if px[j] + px[j + 1] + px[j + 2] > 0.0:
                        total += v * w
                        weight += w
                out[i + c] = total / weight
    return out


def bake_occlusion(objects, name, out_dir, size, samples, distance=0.25):
    image = bpy.data.images.new(name, size, size, alpha=False, float_buffer=True)
    image.colorspace_settings.name = "Linear"
    bpy.context.scene.world.light_settings.distance = distance
    _bake(objects, image, "AO", samples)
    px = array("f", [0.0]) * (size * size * 4)
    image.pixels.foreach_get(px)
    _save_bytes(name, size, px, os.path.join(out_dir, "Textures", name + ".png"), srgb=False)
    for o in objects:
        o.data["occlusionMap"] = "Textures/" + name


def _save_bytes(name, size, linear_pixels, path, srgb):
    """Writes pixels (already encoded as they are to be stored) as an 8-bit PNG."""
    img = bpy.data.images.new(name + " Out", size, size, alpha=False)
    img.colorspace_settings.name = "sRGB" if srgb else "Non-Color"
    img.pixels.foreach_set(linear_pixels)
    img.filepath_raw = path
    img.file_format = "PNG"
    scene = bpy.context.scene
    scene.render.image_settings.compression = 90
    img.save()
