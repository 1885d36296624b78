"""The shape library: props are built from parts (bevelled boards and panels, lathed
turnings, frames and trims, handles, knobs, screws), each added to a Builder in game
coordinates with its material. A part's first UV map is a box projection in metres over the
material's tile, with the grain along the part's longest side and a per-part offset, so no
two boards show the same stretch of wood. The second UV map (the room atlas) is made later,
when the room is unwrapped as a whole."""

import math

import bmesh
import bpy
from mathutils import Matrix, Vector

from . import materials
from .common import seed_of

UV0 = "UVMap"
UV1 = "Lightmap"


def _box_uv(bm, uv_layer, tile, seed, grain_axis=None):
    """Box projection in metres: each face on the plane of its main axis; u along the grain."""
    lo = [min(v.co[i] for v in bm.verts) for i in range(3)]
    hi = [max(v.co[i] for v in bm.verts) for i in range(3)]
    extent = [hi[i] - lo[i] for i in range(3)]
    grain = grain_axis if grain_axis is not None else max(range(3), key=lambda i: extent[i])
    ou = (seed % 997) / 997.0
    ov = ((seed // 997) % 991) / 991.0
    for face in bm.faces:
        n = face.normal
        axis = max(range(3), key=lambda i: abs(n[i]))
        others = [i for i in range(3) if i != axis]
        if grain in others:
            a = grain
            b = others[0] if others[1] == grain else others[1]
        else:
            a, b = others
        for loop in face.loops:
            co = loop.vert.co
            loop[uv_layer].uv = (co[a] / tile + ou, co[b] / tile + ov)


class Builder:
    """One mesh object made of parts. Coordinates are the game's (x right, y up, z forward), in
    the room's frame; finish() moves the mesh so that its own origin is `origin` in the room
    (the pivot the game object sits at: a door's hinge, a drawer's centre)."""

    def __init__(self, name):
        self.name = name
        self.bm = bmesh.new()
        self.bm.loops.layers.uv.new(UV0)
        self.materials = []
        self.parts = 0

    def _material_index(self, material):
        if material not in self.materials:
            self.materials.append(material)
        return self.materials.index(material)

    def add(self, part, material, grain_axis=None, uv_fn=None, smooth=False, keep=None, drop=None,
            double_sided=False):
        """Takes over a part's bmesh (already placed), unwraps it and merges it in. `keep` or
        `drop` (game-space directions) remove faces never seen: only faces turned toward
        `keep` stay, faces turned toward `drop` go (a wall's outside, a floor's underside)."""
        self.parts += 1
        if keep or drop:
            part.normal_update()
            d = Vector(keep or drop)
            gone = [f for f in part.faces if (f.normal.dot(d) > 0.5) != bool(keep)]
            bmesh.ops.delete(part, geom=gone, context="FACES")
        uv = part.loops.layers.uv.get(UV0) or part.loops.layers.uv.new(UV0)
        if uv_fn:
            uv_fn(part, uv)
        else:
            _box_uv(part, uv, materials.tile_metres(material), seed_of("%s/%d" % (self.name, self.parts)), grain_axis)
        if double_sided:  # a thin open surface (a lamp shade) seen from inside as well
            part.normal_update()
            dup = bmesh.ops.duplicate(part, geom=list(part.faces))
            inner = [g for g in dup["geom"] if isinstance(g, bmesh.types.BMVert)]
            for v in inner:  # a skin's thickness inward, so the two sides never share vertices
                v.co -= v.normal * 0.003
            bmesh.ops.reverse_faces(part, faces=[g for g in dup["geom"] if isinstance(g, bmesh.types.BMFace)])
        index = self._material_index(material)
        for f in part.faces:
            f.material_index = index
            f.smooth = smooth
        mesh = bpy.data.meshes.new("part")
        part.to_mesh(mesh)
        part.free()
        self.bm.from_mesh(mesh)
        bpy.data.meshes.remove(mesh)

    def finish(self, origin=(0.0, 0.0, 0.0)):
        """The Blender object, named as the builder; its origin is `origin` (game space)."""
        bm = self.bm
        bmesh.ops.translate(bm, vec=-Vector(origin), verts=bm.verts)
        # game (x, y, z) is Blender (x, z, y): a mirror, so faces are turned round with it
        swap = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
        bmesh.ops.transform(bm, matrix=swap, verts=bm.verts)
        bmesh.ops.reverse_faces(bm, faces=bm.faces)
        bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=0.00005)
        mesh = bpy.data.meshes.new(self.name)
        bm.to_mesh(mesh)
        bm.free()
        mesh.use_auto_smooth = True
        mesh.auto_smooth_angle = math.radians(40)
        for m in self.materials:
            mesh.materials.append(materials.material_for(m))
        mesh.uv_layers.new(name=UV1)
        mesh.uv_layers[UV0].active_render = True
        obj = bpy.data.objects.new(self.name, mesh)
        obj.location = Vector((origin[0], origin[2], origin[1]))
        bpy.context.scene.collection.objects.link(obj)
        return obj


# --- parts -----------------------------------------------------------------------------------

def _placed(bm, center, rot_y=0.0, rot_x=0.0, rot_z=0.0):
    m = (Matrix.Translation(Vector(center)) @ Matrix.Rotation(math.radians(rot_y), 4, "Y")
         @ Matrix.Rotation(math.radians(rot_x), 4, "X") @ Matrix.Rotation(math.radians(rot_z), 4, "Z"))
    bmesh.ops.transform(bm, matrix=m, verts=bm.verts)
    return bm


def board(size, center, bevel=0.004, segments=2, rot_y=0.0, rot_x=0.0, rot_z=0.0):
    """A box with softened edges: planks, boards, panels, books."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    b = min(bevel, min(size) * 0.45)
    if b > 0.0002:
        bmesh.ops.bevel(bm, geom=list(bm.edges), offset=b, segments=segments, affect="EDGES", profile=0.5)
    return _placed(bm, center, rot_y, rot_x, rot_z)


def lathe(profile, center, segments=24, rot_x=0.0, rot_z=0.0, rot_y=0.0, cap_top=True, cap_bottom=True):
    """A turning: profile is [(radius, height), ...] from the bottom up, spun about y."""
    bm = bmesh.new()
    rings = []
    for r, h in profile:
        ring = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            ring.append(bm.verts.new((max(r, 0.0) * math.cos(a), h, max(r, 0.0) * math.sin(a))))
        rings.append(ring)
    for i in range(len(rings) - 1):
        for s in range(segments):
            a0, a1 = rings[i][s], rings[i][(s + 1) % segments]
            b0, b1 = rings[i + 1][s], rings[i + 1][(s + 1) % segments]
            bm.faces.new((a0, b0, b1, a1))
    if cap_bottom and profile[0][0] > 0:
        bm.faces.new(list(reversed(rings[0])))
    if cap_top and profile[-1][0] > 0:
        bm.faces.new(rings[-1])
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=0.00001)
    bm.normal_update()
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _placed(bm, center, rot_y, rot_x, rot_z)


def cylinder(radius, height, center, segments=24, rot_x=0.0, rot_z=0.0, bevel=0.0):
    h = height / 2.0
    if bevel > 0:
        prof = [(0, -h), (radius - bevel, -h), (radius, -h + bevel), (radius, h - bevel), (radius - bevel, h), (0, h)]
    else:
        prof = [(0, -h), (radius, -h), (radius, h), (0, h)]
    return lathe(prof, center, segments, rot_x=rot_x, rot_z=rot_z)


def knob(radius, center, axis="-x", segments=16):
    """A turned knob standing out of a surface along `axis`."""
    r = radius
    prof = [(r * 0.45, 0.0), (r * 0.4, r * 0.5), (r * 0.9, r * 0.9), (r, r * 1.3), (r * 0.8, r * 1.7), (0.0, r * 1.8)]
    rot = {"-x": (0, 90), "+x": (0, -90), "-z": (-90, 0), "+z": (90, 0), "+y": (0, 0)}[axis]
    return lathe(prof, center, segments, rot_x=rot[0], rot_z=rot[1], cap_bottom=False)


def screw(center, axis="-z", radius=0.006):
    prof = [(radius, 0.0), (radius, radius * 0.3), (radius * 0.7, radius * 0.7), (0.0, radius * 0.8)]
    rot = {"-x": (0, 90), "+x": (0, -90), "-z": (-90, 0), "+z": (90, 0), "+y": (0, 0)}[axis]
    return lathe(prof, center, 10, rot_x=rot[0], rot_z=rot[1], cap_bottom=False)


def frame(width, height, border, depth, center, facing="-z"):
    """Four mitred-looking boards around an opening, in the plane facing `facing`."""
    parts = []
    w, h, b = width, height, border
    cx, cy, cz = center
    if facing in ("-z", "+z"):
        parts.append(board((w, b, depth), (cx, cy + h / 2 - b / 2, cz)))
        parts.append(board((w, b, depth), (cx, cy - h / 2 + b / 2, cz)))
        parts.append(board((b, h - 2 * b, depth), (cx - w / 2 + b / 2, cy, cz)))
        parts.append(board((b, h - 2 * b, depth), (cx + w / 2 - b / 2, cy, cz)))
    else:
        parts.append(board((depth, b, w), (cx, cy + h / 2 - b / 2, cz)))
        parts.append(board((depth, b, w), (cx, cy - h / 2 + b / 2, cz)))
        parts.append(board((depth, h - 2 * b, b), (cx, cy, cz - w / 2 + b / 2)))
        parts.append(board((depth, h - 2 * b, b), (cx, cy, cz + w / 2 - b / 2)))
    return parts


def handle(length, center, axis="x", standoff=0.03, thickness=0.012):
    """A bar handle on two posts, standing off a surface toward -z (turn with axis)."""
    parts = []
    cx, cy, cz = center
    if axis == "x":
        parts.append(board((length, thickness, thickness), (cx, cy, cz - standoff), bevel=thickness * 0.4))
        for sx in (-1, 1):
            parts.append(cylinder(thickness * 0.45, standoff, (cx + sx * (length / 2 - thickness), cy, cz - standoff / 2),
                                  segments=10, rot_x=90))
    return parts


# Mouldings' profiles for profile_run, [(out, up), ...] in metres from the wall: a skirting
# from the floor up, and a cove cornice from the ceiling down whose every face looks down into
# the room (a face turned up toward the ceiling gets no lamp light and reads as a black line).
SKIRTING = [(0, 0), (0.018, 0), (0.018, 0.1), (0.012, 0.13), (0, 0.14)]
CORNICE = [(0, 0), (0.1, 0), (0.1, -0.012)] + \
    [(round(0.1 - 0.088 * math.cos(math.radians(a)), 4), round(-0.1 + 0.088 * math.sin(math.radians(a)), 4))
     for a in (67.5, 45, 22.5, 0)] + [(0.012, -0.112), (0, -0.112)]


def profile_run(length, profile, center, along="x", facing="+z"):
    """A moulding (skirting, cornice): `profile` is [(out, up), ...] swept along `along`;
    `out` grows away from the wall toward `facing`."""
    bm = bmesh.new()
    ends = []
    for t in (-0.5, 0.5):
        ring = []
        for out, up in profile:
            ring.append(bm.verts.new((t * length, up, out)))
        ends.append(ring)
    n = len(profile)
    for i in range(n - 1):
        bm.faces.new((ends[0][i], ends[0][i + 1], ends[1][i + 1], ends[1][i]))
    bm.faces.new(ends[0])
    bm.faces.new(list(reversed(ends[1])))
    bm.normal_update()
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    rot = {"+z": 0, "-z": 180, "+x": 90, "-x": -90}[facing] if along == "x" else \
          {"+x": 90, "-x": -90, "+z": 0, "-z": 180}[facing]
    return _placed(bm, center, rot_y=rot)


def rod(radius, length, center, axis="y", segments=16):
    """A plain round bar along `axis` ("x", "y" or "z"): axles, posts, rails, chains."""
    rot = {"x": {"rot_z": 90}, "y": {}, "z": {"rot_x": 90}}[axis]
    return cylinder(radius, length, center, segments=segments, **rot)


def sphere(radius, center, segments=24, rings=12, stretch=1.0):
    """A ball (a planet, a knob, a lamp's globe), `stretch` times as tall as it is wide."""
    prof = [(radius * math.sin(math.pi * k / rings), stretch * radius * -math.cos(math.pi * k / rings))
            for k in range(rings + 1)]
    return lathe(prof, center, segments, cap_top=False, cap_bottom=False)


def ring(radius, tube, center, segments=36, sides=8, rot_x=0.0, rot_z=0.0):
    """A torus about y: wire hoops, rims, a wheel's tyre."""
    prof = [(radius + tube * math.cos(2 * math.pi * k / sides), tube * math.sin(2 * math.pi * k / sides))
            for k in range(-sides // 2, sides // 2 + 1)]
    return lathe(prof, center, segments, rot_x=rot_x, rot_z=rot_z, cap_top=False, cap_bottom=False)


def sphere_uv(center):
    """A uv_fn mapping a ball's texture once round it: u round y, v from the bottom up."""
    cx, cy, cz = center

    def uv(bm, layer):
        ys = [v.co[1] for v in bm.verts]
        lo, hi = min(ys), max(ys)
        for f in bm.faces:
            us = []
            for loop in f.loops:
                co = loop.vert.co
                us.append((math.atan2(co[2] - cz, co[0] - cx) / (2 * math.pi)) % 1.0)
            wrap = max(us) - min(us) > 0.5
            for loop, u in zip(f.loops, us):
                co = loop.vert.co
                loop[layer].uv = (u + 1.0 if wrap and u < 0.5 else u, (co[1] - lo) / max(hi - lo, 1e-6))
    return uv


def disc_uv(center, radius):
    """A uv_fn laying a whole tile once over a round top seen from above (pads, dials)."""
    cx, _cy, cz = center

    def uv(bm, layer):
        for f in bm.faces:
            for loop in f.loops:
                co = loop.vert.co
                loop[layer].uv = ((co[0] - cx) / (2 * radius) + 0.5, (co[2] - cz) / (2 * radius) + 0.5)
    return uv
