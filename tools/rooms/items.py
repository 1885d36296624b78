"""The item models of Rooms 3 and 4, one prefab file each under assets/Prefabs/Items."""
import json
import os

from roomkit import comp, obj

ITEMS = {
    # Room 3's three items are drawn from the room's model file, as the room shows them
    "Glass Fuse": ([], [obj("Model", components=[comp("ModelRenderer", model="Models/Room 3", mesh="Glass Fuse")])]),
    "Brass Weight": ([], [obj("Model", components=[comp("ModelRenderer", model="Models/Room 3", mesh="Brass Weight")])]),
    "Lead Weight": ([], [obj("Model", components=[comp("ModelRenderer", model="Models/Room 3", mesh="Lead Weight")])]),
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
