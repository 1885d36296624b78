"""Scene set-up shared by every build script: the Blender version check, an empty scene with
fixed settings, and the mapping from game coordinates to Blender's.

The game is left-handed with +y up and +z forward; Blender is right-handed with +z up. The
glTF exporter turns Blender's frame into glTF's and the game mirrors glTF's z on load, so a
point (x, y, z) in the game is (x, z, y) in Blender. Every script places things with G()."""

import zlib

import bpy
from mathutils import Vector

WRITTEN_FOR = (3, 4)


def check_version():
    if tuple(bpy.app.version[:2]) != WRITTEN_FOR:
        raise SystemExit("these scripts are written for Blender %d.%d, this is %s"
                         % (WRITTEN_FOR[0], WRITTEN_FOR[1], bpy.app.version_string))


def G(x, y, z):
    """A game-space point or size as a Blender vector."""
    return Vector((x, z, y))


def seed_of(name):
    """A stable number from a name (Python's hash() changes from run to run)."""
    return zlib.crc32(name.encode("utf-8"))


def empty_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    cycles = scene.cycles
    cycles.device = "CPU"
    # Debian's Blender has no denoiser: a bake with denoising on writes a blank image.
    cycles.use_denoising = False
    cycles.use_adaptive_sampling = False
    cycles.seed = 1
    cycles.use_animated_seed = False
    cycles.max_bounces = 6
    cycles.diffuse_bounces = 4
    cycles.glossy_bounces = 1
    cycles.transmission_bounces = 2
    cycles.transparent_max_bounces = 4
    cycles.caustics_reflective = False
    cycles.caustics_refractive = False
    scene.render.use_persistent_data = False
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.render.bake.margin = 4
    scene.render.bake.margin_type = "EXTEND"
    world = bpy.data.worlds.new("World")
    world.use_nodes = True
    scene.world = world
    return scene


def set_world(color, strength):
    bg = bpy.context.scene.world.node_tree.nodes["Background"]
    bg.inputs["Color"].default_value = (color[0], color[1], color[2], 1.0)
    bg.inputs["Strength"].default_value = strength


def select_only(objects, active=None):
    bpy.ops.object.select_all(action="DESELECT")
    for o in objects:
        o.select_set(True)
    bpy.context.view_layer.objects.active = active or (objects[0] if objects else None)


def stand_at(obj, position, heading=0.0):
    """Stands a mesh built in its game object's own frame where that object is in the room:
    `position` in game space, `heading` in degrees about y (a growing heading turns +z toward +x)."""
    import math
    from mathutils import Matrix
    c, s = math.cos(math.radians(heading)), math.sin(math.radians(heading))
    game = Matrix(((c, 0, s, position[0]), (0, 1, 0, position[1]), (-s, 0, c, position[2]), (0, 0, 0, 1)))
    swap = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
    obj.matrix_world = swap @ game @ swap
    return obj


def finish_placed(builder, places):
    """Finishes a mesh built in its object's own frame and stands it at places[its name],
    a (position, heading) pair."""
    position, heading = places[builder.name]
    return stand_at(builder.finish((0, 0, 0)), position, heading)


def point_lamps(lamps):
    """Adds a point lamp for each (name, game-space position, power in watts, colour, radius)."""
    for name, pos, power, color, radius in lamps:
        light = bpy.data.lights.new(name, "POINT")
        light.energy = power
        light.color = color
        light.shadow_soft_size = radius
        lo = bpy.data.objects.new(name, light)
        lo.location = G(*pos)
        bpy.context.scene.collection.objects.link(lo)
