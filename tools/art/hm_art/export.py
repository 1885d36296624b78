"""Writing models: each file is a set of objects exported as one glTF binary, mesh names as
the objects' names, custom properties as extras, no pictures inside (materials name their
textures, which are shared between files)."""

import bpy

from .common import select_only


def export_glb(objects, path):
    for o in objects:
        o.data.name = o.name
    select_only(objects)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", use_selection=True, export_extras=True,
        export_image_format="NONE", export_texcoords=True, export_normals=True,
        export_materials="EXPORT", export_colors=False, export_cameras=False, export_lights=False,
        export_animations=False, export_skins=False, export_morph=False, export_yup=True,
        export_apply=False, export_tangents=False, export_draco_mesh_compression_enable=False)
