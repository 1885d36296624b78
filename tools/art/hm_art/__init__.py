"""Hollowmere's art as code: shapes, materials, unwrapping, baking and export, run inside
Blender 3.4 (the version these scripts are written for: its node input names and operator
arguments are the ones used here; Blender 4 renamed several of them)."""
