"""The material library. Each material is a procedural node pattern baked once to a small
tiling texture (Textures/<Name>.jpg), then used by every prop through that texture, so a room
draws one texture per material. `tile` is how many metres one repeat of the texture covers
on a surface (texel density = size / tile pixels a metre).

Colours are written as they look (sRGB) and turned linear for Blender, which stores baked
colour in the image's sRGB space again."""

import os

import bpy

from .nodes import Graph, TAU


def lin(r, g, b):
    def one(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return (one(r), one(g), one(b))


def hexc(h):
    return lin(int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0)


# --- patterns: each takes a Graph and returns a colour socket -------------------------------

def wood(light, dark, rings=7, streak=0.35):
    def build(g):
        u, v = g.u, g.v
        warp = g.noise(u, v, 0.35, 1.2, detail=3) * 0.9
        ring = g.sin((v * rings + warp) * TAU) * 0.5 + 0.5
        ring = g.power(ring, 3.0)
        fine = g.noise(u, v, 1.5, 36.0, detail=6, roughness=0.6)
        tone = g.clamp01(ring * 0.55 + (fine - 0.3) * streak * 2.0)
        return g.mix(hexc(light), hexc(dark), tone)
    return build


def planks(light, dark, rows=6):
    def build(g):
        u, v = g.u, g.v
        row = g.floor(v * rows)
        shift = g.hash(row)
        along = g.fract(u + shift)
        tone_var = g.hash(row + 17.0)
        warp = g.noise(u, v, 0.5, 2.0, detail=3) * 0.8
        ring = g.power(g.sin((v * rows * 3.0 + warp + shift * 5.0) * TAU) * 0.5 + 0.5, 3.0)
        fine = g.noise(u, v, 1.6, 40.0, detail=6, roughness=0.6)
        tone = g.clamp01(ring * 0.45 + (fine - 0.3) * 0.6 + tone_var * 0.45 - 0.1)
        wood_col = g.mix(hexc(light), hexc(dark), tone)
        across = g.fract(v * rows)
        gap = g.max(g.step(0.975, across), g.step(0.993, along))
        edge = g.smooth(0.0, 0.03, g.min(across, 1.0 - across))
        wood_col = g.scale_color(wood_col, edge * 0.25 + 0.75)
        return g.mix(wood_col, hexc("1e140c"), gap)
    return build


def paint(base, streaks=0.06, mottle=0.05):
    def build(g):
        u, v = g.u, g.v
        brush = g.noise(u, v, 0.6, 14.0, detail=4) - 0.5
        blot = g.noise(u, v, 1.2, 1.2, detail=5) - 0.5
        return g.scale_color(hexc(base), brush * streaks * 2.0 + blot * mottle * 2.0 + 1.0)
    return build


def plaster(base, mottle=0.07):
    def build(g):
        u, v = g.u, g.v
        big = g.noise(u, v, 0.8, 0.8, detail=3) - 0.5
        small = g.noise(u, v, 6.0, 6.0, detail=6, roughness=0.7) - 0.5
        return g.scale_color(hexc(base), big * mottle * 2.0 + small * 0.05 + 1.0)
    return build


def metal(base, brushed=0.08, spots=0.06):
    def build(g):
        u, v = g.u, g.v
        brush = g.noise(u, v, 0.5, 30.0, detail=6) - 0.5
        tarnish = g.noise(u, v, 1.4, 1.4, detail=4) - 0.5
        return g.scale_color(hexc(base), brush * brushed * 2.0 + tarnish * spots * 2.0 + 1.0)
    return build


def paper(base):
    def build(g):
        u, v = g.u, g.v
        fibre = g.noise(u, v, 8.0, 8.0, detail=8, roughness=0.7) - 0.5
        return g.scale_color(hexc(base), fibre * 0.06 + 1.0)
    return build


def book_cloth(colours):
    """One band of cloth colour per book; a book's spine maps into one band."""
    def build(g):
        u, v = g.u, g.v
        n = len(colours)
        band = g.floor(u * n)
        col = hexc(colours[0])
        for i in range(1, n):
            col = g.mix(col, hexc(colours[i]), g.step(float(i), band))
        weave = g.sin(u * 400.0 * TAU) * g.sin(v * 400.0 * TAU) * 0.04
        wear = g.noise(u, v, 2.0, 2.0, detail=4) - 0.5
        col = g.scale_color(col, weave + wear * 0.16 + 1.0)
        # gilt bands near the spine's head and foot
        gilt = g.max(g.step(0.955, v) - g.step(0.975, v), g.step(0.025, v) - g.step(0.045, v))
        return g.mix(col, hexc("c9a24a"), gilt)
    return build


def fabric(base, threads=96):
    def build(g):
        u, v = g.u, g.v
        warp = g.sin(u * threads * TAU) * 0.5 + 0.5
        weft = g.sin(v * threads * TAU) * 0.5 + 0.5
        slub = g.noise(u, v, 3.0, 3.0, detail=5) - 0.5
        return g.scale_color(hexc(base), (warp * weft - 0.25) * 0.12 + slub * 0.12 + 1.0)
    return build


def rug():
    """A whole rug on one tile: border, inner band and a field of diamonds."""
    def build(g):
        u, v = g.u, g.v
        edge = g.min(g.min(u, 1.0 - u), g.min(v, 1.0 - v))
        border = g.step(0.0, 0.09 - edge)
        band = g.step(0.0, 0.12 - edge) - border
        du = g.abs(g.fract(u * 6.0) - 0.5)
        dv = g.abs(g.fract(v * 4.0) - 0.5)
        diamond = g.step(0.0, 0.3 - (du + dv))
        field = g.mix(hexc("8c2a24"), hexc("b9894a"), diamond * 0.85)
        col = g.mix(field, hexc("2a3550"), border)
        col = g.mix(col, hexc("d8b878"), band)
        weave = g.noise(u, v, 18.0, 18.0, detail=3) - 0.5
        return g.scale_color(col, weave * 0.16 + 1.0)
    return build


def leaves():
    def build(g):
        u, v = g.u, g.v
        c = g.cells(u, v, 3.0, 3.0)
        tone = g.noise(u, v, 2.0, 2.0, detail=4)
        col = g.mix(hexc("2f5a26"), hexc("6f9a3c"), g.clamp01(tone * 1.2 - 0.2))
        return g.scale_color(col, g.clamp01(c * 1.6) * 0.4 + 0.7)
    return build


def leather(base):
    def build(g):
        u, v = g.u, g.v
        c = g.cells(u, v, 10.0, 10.0)
        wear = g.noise(u, v, 1.0, 1.0, detail=4) - 0.5
        return g.scale_color(hexc(base), g.clamp01(c * 1.4) * 0.08 + 0.94 + wear * 0.08)
    return build


def canvas_landscape():
    """The picture over the desk: an evening sky, a hill, a lake and a pale sun."""
    def build(g):
        u, v = g.u, g.v
        sky = g.mix(hexc("f2c78a"), hexc("5a7fb0"), g.clamp01((v - 0.35) * 1.6))
        hill_line = g.sin(u * TAU * 1.0 + 0.7) * 0.06 + g.noise(u, v * 0.0, 0.6, 0.1, detail=3) * 0.08 + 0.34
        hill = g.step(0.0, hill_line - v)
        col = g.mix(sky, hexc("3f5a2e"), hill)
        lake = g.step(0.0, 0.16 - v)
        col = g.mix(col, hexc("4f6f8f"), lake)
        du, dv = u - 0.7, v - 0.62
        sun = g.step(0.0, 0.0036 - (du * du + dv * dv))
        col = g.mix(col, hexc("fff0c0"), sun)
        strokes = g.noise(u, v, 4.0, 4.0, detail=6) - 0.5
        return g.scale_color(col, strokes * 0.2 + 1.0)
    return build


def sky_view():
    """What the window looks out on: sky over a line of trees."""
    def build(g):
        u, v = g.u, g.v
        sky = g.mix(hexc("f7ead0"), hexc("9cc2e6"), g.clamp01((v - 0.3) * 1.4))
        trees = g.noise(u, v * 0.0, 3.0, 0.1, detail=4) * 0.18 + 0.22
        col = g.mix(sky, hexc("4d6b3d"), g.step(0.0, trees - v))
        return col
    return build


def clay(base):
    def build(g):
        u, v = g.u, g.v
        n = g.noise(u, v, 3.0, 3.0, detail=5) - 0.5
        rings = g.sin(v * 24.0 * TAU) * 0.03
        return g.scale_color(hexc(base), n * 0.16 + rings + 1.0)
    return build


def tiles(a, b, grout, count=4):
    def build(g):
        u, v = g.u, g.v
        cu, cv = g.floor(u * count), g.floor(v * count)
        checker = g.fract((cu + cv) * 0.5) * 2.0
        col = g.mix(hexc(a), hexc(b), checker)
        fu, fv = g.fract(u * count), g.fract(v * count)
        line = g.max(g.step(0.96, fu), g.step(0.96, fv))
        n = g.noise(u, v, 4.0, 4.0, detail=4) - 0.5
        col = g.scale_color(col, n * 0.1 + 1.0)
        return g.mix(col, hexc(grout), line)
    return build


def star_chart():
    """Night-blue chart card: a faint grid of right ascension and a scatter of small stars."""
    def build(g):
        u, v = g.u, g.v
        grid = g.max(g.step(0.985, g.fract(u * 4.0)), g.step(0.985, g.fract(v * 4.0)))
        stars = g.step(0.0, 0.045 - g.cells(u, v, 6.0, 6.0))
        tone = g.noise(u, v, 2.0, 2.0, detail=4) - 0.5
        col = g.scale_color(hexc("1c2450"), tone * 0.25 + 1.0)
        col = g.mix(col, hexc("56679a"), grid * 0.6)
        return g.mix(col, hexc("efe6c0"), stars)
    return build


def globe_map():
    """A whole globe on one tile (u round the equator, v pole to pole): seas, lands, graticule."""
    def build(g):
        u, v = g.u, g.v
        land = g.smooth(0.5, 0.54, g.noise(u, v, 0.9, 0.6, detail=5))
        sea = g.mix(hexc("1d4a80"), hexc("2c659e"), g.noise(u, v, 3.0, 3.0, detail=3))
        ground = g.mix(hexc("6a8a3a"), hexc("b39a58"), g.noise(u, v, 2.0, 2.0, detail=4, offset=3.0))
        col = g.mix(sea, ground, land)
        lines = g.max(g.step(0.99, g.fract(u * 12.0)), g.step(0.985, g.fract(v * 6.0)))
        return g.mix(col, hexc("e6d9ae"), lines * 0.45)
    return build


def night_sky():
    """What a skylight shows at night: deep blue with stars."""
    def build(g):
        u, v = g.u, g.v
        stars = g.step(0.0, 0.035 - g.cells(u, v, 5.0, 5.0))
        col = g.mix(hexc("070a20"), hexc("141c44"), g.noise(u, v, 1.0, 1.0, detail=3))
        return g.mix(col, hexc("f4eed0"), stars)
    return build


def glass(base):
    """Clear glass: its tint with soft bright streaks across it on the diagonal, where the
    game lets it reflect the room more."""
    def build(g):
        u, v = g.u, g.v
        streak = g.smooth(0.5, 0.72, g.noise(u + v, u - v, 0.35, 2.0, detail=2))
        return g.mix(hexc(base), hexc("f4fbfc"), streak)
    return build


def glow_rings(inner, outer, rings=5):
    """A glowing disc's light, brighter toward its centre, in soft rings (a teleporter pad)."""
    def build(g):
        u, v = g.u, g.v
        du, dv = u - 0.5, v - 0.5
        r = g.power(du * du + dv * dv, 0.5) * 2.0
        wave = g.sin(r * rings * TAU) * 0.5 + 0.5
        return g.mix(hexc(inner), hexc(outer), g.clamp01(r * 0.8 + wave * 0.2))
    return build


# name: (pattern, tile metres, texture pixels, highlight strength, light of its own)
LIBRARY = {
    "Oak": (wood("9a6a3e", "5e3a1e", rings=6), 0.9, 512, 0.10, 0.0),
    "Walnut": (wood("6a4428", "341e10", rings=8), 0.9, 512, 0.12, 0.0),
    "Floor Planks": (planks("8a5a34", "4a2c16"), 1.2, 512, 0.06, 0.0),
    "Plaster": (plaster("d9ccb0"), 1.5, 256, 0.0, 0.0),
    "Ceiling": (plaster("ece6da", 0.04), 1.5, 256, 0.0, 0.0),
    "Trim Paint": (paint("efe8d8"), 0.6, 256, 0.08, 0.0),
    "Cabinet Paint": (paint("5f7f6e", 0.04, 0.02), 0.6, 256, 0.08, 0.0),
    "Door Paint": (paint("2f4a63"), 0.8, 256, 0.08, 0.0),
    "Brass": (metal("c8963e"), 0.3, 256, 0.9, 0.0),
    "Steel": (metal("9aa2aa", 0.12), 0.3, 256, 0.6, 0.0),
    "Iron": (metal("4a4a4e", 0.06, 0.1), 0.3, 256, 0.3, 0.0),
    "Copper": (metal("9a5a34", 0.08, 0.06), 0.3, 256, 0.7, 0.0),
    "Red Paint": (paint("a42a1e", 0.04, 0.03), 0.3, 128, 0.12, 0.0),
    "Paper": (paper("f1ead8"), 0.4, 256, 0.0, 0.0),
    "Book Cloth": (book_cloth(["7c2420", "23415e", "2f5a36", "6a4a1c", "5a2a4a", "20343a", "8a6a2a", "3a2a20"]),
                   1.0, 512, 0.05, 0.0),
    "Fabric": (fabric("efe2c0"), 0.3, 256, 0.0, 0.0),
    "Rug": (rug(), 1.0, 512, 0.0, 0.0),
    "Clay": (clay("b4643a"), 0.4, 256, 0.02, 0.0),
    "Leaves": (leaves(), 0.4, 256, 0.05, 0.0),
    "Leather": (leather("2f4d34"), 0.5, 256, 0.15, 0.0),
    "Canvas": (canvas_landscape(), 1.0, 256, 0.0, 0.0),
    "Window View": (sky_view(), 1.0, 256, 0.0, 1.0),
    "Tiles": (tiles("d9d2c2", "8a3a2e", "6a645a"), 0.8, 256, 0.1, 0.0),
    "Lamp Glow": (plaster("fff1cc", 0.01), 1.0, 64, 0.0, 1.0),
    "Ink": (paint("1c2438", 0.02, 0.02), 0.3, 64, 0.0, 0.0),
    "Tin Paint": (paint("2a8a8c", 0.03, 0.04), 0.3, 128, 0.35, 0.0),
    "Harbour Paint": (paint("384c66", 0.05, 0.05), 1.2, 256, 0.05, 0.0),
    "Plum Plaster": (plaster("6e4a64"), 1.5, 256, 0.0, 0.0),
    # the tutorial's things to find: bright, so they stand out from the wood around them
    "Grip Yellow": (paint("e8b21e", 0.03, 0.04), 0.3, 64, 0.2, 0.0),
    "Wheel Red": (paint("b82a22", 0.03, 0.04), 0.3, 64, 0.25, 0.0),
    "Gift Pink": (paint("d2386e", 0.02, 0.03), 0.3, 64, 0.1, 0.0),
    "Ribbon Gold": (paint("f2c84a", 0.02, 0.03), 0.3, 64, 0.3, 0.0),
    "Card Blue": (paint("2c7ad6", 0.02, 0.02), 0.3, 64, 0.3, 0.0),
    # the orrery workshop: chart card, globe, sky and what glows of its own
    "Star Chart": (star_chart(), 0.4, 256, 0.05, 0.0),
    "Globe Map": (globe_map(), 1.0, 256, 0.15, 0.0),
    "Night Sky": (night_sky(), 1.2, 256, 0.0, 1.0),
    "Teleport Glow": (glow_rings("e6fbff", "3fb6d8"), 1.0, 128, 0.0, 1.0),
    "Star Glow": (plaster("fff2c0", 0.02), 1.0, 64, 0.0, 1.0),
    "Crystal": (glow_rings("f4fdff", "7ad0ea", rings=3), 0.2, 64, 0.0, 1.0),
    "Planet Red": (paint("c8402e", 0.05, 0.08), 0.2, 64, 0.3, 0.0),
    "Planet Green": (paint("4aa85a", 0.05, 0.08), 0.2, 64, 0.3, 0.0),
    "Planet Blue": (paint("3f6fd0", 0.05, 0.08), 0.2, 64, 0.3, 0.0),
    # window and clock glass, lamp lenses: see-through (SEE_THROUGH), a sharp highlight
    "Glass": (glass("8fb4ba"), 0.5, 64, 0.9, 0.0),
    # a lamp's glass: pale frosted under the room's light, glowing in LAMP_LIGHT's colour
    "Lamp": (plaster("fbf3e2", 0.02), 0.3, 64, 0.2, 0.0),
}

# Materials the game draws see-through, blended over what is behind them: their opacity.
SEE_THROUGH = {"Glass": 0.22}

# Light of a material's own, added to its lit colour in the game (a lamp's glow; a level may
# switch it or give it another colour): linear colour and strength. Exported as the glTF
# emissive factor, so the bake sees it as a faint light too.
LAMP_LIGHT = {"Lamp": ((1.0, 0.72, 0.36), 1.0)}


def bake_textures(out_dir):
    """Bakes every material's pattern to Textures/<Name>.jpg; returns {name: path}."""
    scene = bpy.context.scene
    scene.cycles.samples = 1
    scene.render.bake.use_clear = True
    tex_dir = os.path.join(out_dir, "Textures")
    os.makedirs(tex_dir, exist_ok=True)
    bpy.ops.mesh.primitive_plane_add(size=1.0)
    plane = bpy.context.active_object
    plane.name = "Tile Baker"
    paths = {}
    for name, (pattern, _tile, size, _spec, _glow) in LIBRARY.items():
        mat = bpy.data.materials.new("Tile " + name)
        g = Graph(mat)
        g.emit(pattern(g))
        img = bpy.data.images.new("Tile " + name, size, size, alpha=False)
        node = g.node("ShaderNodeTexImage")
        node.image = img
        g.nodes.active = node
        plane.data.materials.clear()
        plane.data.materials.append(mat)
        bpy.ops.object.select_all(action="DESELECT")
        plane.select_set(True)
        bpy.context.view_layer.objects.active = plane
        bpy.ops.object.bake(type="EMIT", margin=0)
        check_content(img, "texture " + name)
        path = os.path.join(tex_dir, name + ".jpg")
        save_image(img, path, "JPEG")
        paths[name] = path
    bpy.data.objects.remove(plane)
    return paths


def check_content(img, what):
    """A bake that silently failed leaves a flat image: stop the build instead."""
    px = list(img.pixels[:])
    lo = [min(px[c::4]) for c in range(3)]
    hi = [max(px[c::4]) for c in range(3)]
    if max(hi) <= 0.0005:
        raise SystemExit("%s baked black: is denoising on, or the light missing?" % what)
    return lo, hi


def save_image(img, path, fmt, quality=88):
    scene = bpy.context.scene
    settings = scene.render.image_settings
    settings.file_format = fmt
    settings.color_mode = "RGB"
    settings.color_depth = "8"
    settings.quality = quality
    settings.compression = 90
    img.save_render(path, scene=scene)


def material_for(name):
    """The material props are built with: the baked texture on the first UV map feeding a
    diffuse surface (its highlight and glow go to the game through extras; a lamp's light as
    the emission colour, a see-through material's opacity as its alpha, blended)."""
    existing = bpy.data.materials.get(name)
    if existing:
        return existing
    _pattern, _tile, _size, shine, glow = LIBRARY[name]
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes = mat.node_tree.nodes
    links = mat.node_tree.links
    nodes.clear()
    uv = nodes.new("ShaderNodeUVMap")
    uv.uv_map = "UVMap"
    tex = nodes.new("ShaderNodeTexImage")
    tex.name = "Base Map"
    tex.image = bpy.data.images["Tile " + name]
    links.new(uv.outputs["UV"], tex.inputs["Vector"])
    bsdf = nodes.new("ShaderNodeBsdfPrincipled")
    links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.9 - shine * 0.5
    bsdf.inputs["Specular"].default_value = 0.2 + shine * 0.3
    if glow > 0:
        links.new(tex.outputs["Color"], bsdf.inputs["Emission"])
        bsdf.inputs["Emission Strength"].default_value = glow * 4.0
    if name in LAMP_LIGHT:
        colour, strength = LAMP_LIGHT[name]
        bsdf.inputs["Emission"].default_value = (colour[0], colour[1], colour[2], 1.0)
        bsdf.inputs["Emission Strength"].default_value = strength
    if name in SEE_THROUGH:
        bsdf.inputs["Alpha"].default_value = SEE_THROUGH[name]
        mat.blend_method = "BLEND"
    out = nodes.new("ShaderNodeOutputMaterial")
    links.new(bsdf.outputs["BSDF"], out.inputs["Surface"])
    mat["baseColorMap"] = "Textures/" + name
    if shine > 0:
        mat["specular"] = shine
    if glow > 0:
        mat["emissive"] = glow
    return mat


def tile_metres(name):
    return LIBRARY[name][1]
