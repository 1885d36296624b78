"""The item models of Rooms 3 and 4, one prefab file each under assets/Prefabs/Items."""
import json
import os

from roomkit import comp, mesh, obj

ITEMS = {
    "Glass Fuse": ([("fuseGlass", [0.75, 0.85, 0.9, 1], [0.1, 0.12, 0.14, 1]), ("fuseCap", [0.85, 0.66, 0.28, 1], None)],
                   [mesh("Tube", "Cylinder", "fuseGlass", (0, 0, 0), (0.05, 0.09, 0.05), (0, 0, 90)),
                    mesh("Cap Left", "Cylinder", "fuseCap", (-0.1, 0, 0), (0.058, 0.025, 0.058), (0, 0, 90)),
                    mesh("Cap Right", "Cylinder", "fuseCap", (0.1, 0, 0), (0.058, 0.025, 0.058), (0, 0, 90))]),
    "Brass Weight": ([("brassWeight", [0.9, 0.7, 0.3, 1], [0.08, 0.06, 0.02, 1])],
                     [mesh("Body", "Cylinder", "brassWeight", (0, 0, 0), (0.1, 0.05, 0.1)),
                      mesh("Knob", "Sphere", "brassWeight", (0, 0.07, 0), (0.05, 0.05, 0.05))]),
    "Lead Weight": ([("leadWeight", [0.32, 0.34, 0.38, 1], None)],
                    [mesh("Body", "Cylinder", "leadWeight", (0, 0, 0), (0.16, 0.08, 0.16)),
                     mesh("Knob", "Sphere", "leadWeight", (0, 0.1, 0), (0.07, 0.07, 0.07))]),
    # Room 4's two items are drawn from the room's model file, as the room shows them
    "Iron Key": ([], [obj("Model", components=[comp("ModelRenderer", model="Models/Room 4", mesh="Iron Key")])]),
    "Star Crystal": ([], [obj("Model", components=[comp("ModelRenderer", model="Models/Room 4", mesh="Star Crystal")])]),
}


def write_items(root):
    for name, (mats, parts) in ITEMS.items():
        model = obj(name, rot=(-20, 25, 0), active=False,
                    components=[comp("ItemPreview", itemName=name)] + [
                        dict(comp("Material", mid, color=color), **({"emission": em} if em else {}))
                        for mid, color, em in mats],
                    children=parts, oid=name.lower().replace(" ", ""))
        path = os.path.join(root, "assets/Prefabs/Items", name + ".json")
        with open(path, "w") as f:
            f.write('{"objects": [\n  ' + json.dumps(model) + "\n]}\n")


if __name__ == "__main__":
    write_items(".")
