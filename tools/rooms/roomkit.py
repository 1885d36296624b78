"""Building blocks for writing room templates as data.

A room script builds plain dicts (objects, components) with these helpers and writes the
room's JSON file; the JSON is what the game loads and what is committed. Run a room script
from the repository root: python3 tools/rooms/room_3.py
"""
import json

R = "room"  # the room controller's id in every room


def obj(name, pos=None, rot=None, scale=None, components=None, children=None, oid=None, active=None, tag=None):
    o = {}
    if oid:
        o["id"] = oid
    o["name"] = name
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    t = {}
    if pos is not None:
        t["position"] = list(pos)
    if rot is not None:
        t["rotation"] = list(rot)
    if scale is not None:
        t["scale"] = list(scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_, cid=None, **fields):
    c = {"type": type_}
    if cid:
        c["id"] = cid
    c.update(fields)
    return c


def mat(cid, color, emission=None, unlit=None):
    c = comp("Material", cid, color=list(color))
    if emission:
        c["emission"] = list(emission)
    if unlit is not None:
        c["unlit"] = unlit
    return c


def mesh(name, shape, material, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, extra=None, oid=None, active=None):
    cs = [comp("MeshRenderer", mesh=shape, material=material)]
    if extra:
        cs += extra
    return obj(name, pos, rot, scale, cs, oid=oid, active=active)


def box(name, material, pos, scale, rot=None, **kw):
    return mesh(name, "Box", material, pos, scale, rot, **kw)


def collider(name, cid, size, pos=(0, 0, 0), tag=None, enabled=None, trigger=None):
    c = comp("BoxCollider", cid, size=list(size))
    if enabled is not None:
        c["enabled"] = enabled
    if trigger:
        c["isTrigger"] = True
    return obj(name, pos, components=[c], tag=tag)


def sprite(name, cid, picture, pos=(0, 0, 0), scale=(1, 1, 1), color=None, rot=None, active=None):
    c = comp("SpriteRenderer", cid, sprite=picture)
    if color:
        c["color"] = list(color)
    return obj(name, pos, rot, scale, [c], active=active)


PICTURE_SIZE = {"Pictures/Circle": 0.64}  # world units at scale 1; the others are 1.28


def pic(name, cid, picture, pos, size, color=None, rot=None, active=None):
    """A sprite `size` world units across."""
    k = size / PICTURE_SIZE.get(picture, 1.28)
    return sprite(name, cid, picture, pos, (k, k, 1), color, rot, active)


def digit(d):
    return "Pictures/Digits/%d" % d


DIGITS = [digit(d) for d in range(10)]


def spot(oid, name, marker_pos, point_id, spot_index, prev=None, rotatable=False, min_y=0, max_y=0,
         kind="StandSpot", extra=None, marker_mat="markerMat", dot_mat="markerDotMat"):
    """A stand spot with its floor marker; tapping it walks there and saves the place."""
    c = comp(kind, None, roomController=R, colliders=[oid + "Marker"], point=point_id, isRotatable=rotatable,
             minYAngle=min_y, maxYAngle=max_y, cameraDistance=0, objectActions=["walkTo" + oid])
    if prev:
        c["prevSpot"] = prev
    if extra:
        c.update(extra)
    return obj(name, marker_pos, oid=oid, components=[
        c,
        comp("MoveHero", "walkTo" + oid, roomController=R, spot=oid, nextActions=["saveAt" + oid]),
        comp("SaveGame", "saveAt" + oid, roomController=R, spotId=spot_index)],
        children=[
            obj("Marker", scale=(0.6, 0.01, 0.6), components=[
                comp("MeshRenderer", mesh="Cylinder", material=marker_mat),
                comp("BoxCollider", oid + "Marker", size=[1, 6, 1])]),
            mesh("Marker Dot", "Cylinder", dot_mat, (0, 0.006, 0), (0.22, 0.008, 0.22))])


def point(oid, name, pos, rot):
    return obj(name, pos, rot, oid=oid)


def save_progress(cid, key, value=True, next_actions=None):
    c = comp("SaveGame", cid, roomController=R, saveProgressStructs=[{"progressKey": key, "progressValue": value}])
    if next_actions:
        c["nextActions"] = next_actions
    return c


def save_values(cid, pairs, next_actions=None):
    c = comp("SaveCombination", cid, roomController=R,
             saveCombinationStructs=[{"key": k, "roomObject": o} for k, o in pairs])
    if next_actions:
        c["nextActions"] = next_actions
    return c


def sound(cid, name, next_actions=None):
    c = comp("PlaySound", cid, soundName=name)
    if next_actions:
        c["nextActions"] = next_actions
    return c


def at_spot(cid, spots):
    return comp("SpotChecker", cid, roomController=R, spots=list(spots))


def int_is(cid, pairs, key="value"):
    return comp("IntChecker", cid, isAnd=True,
                intCheckersStruct=[{"roomObject": o, "key": key, "value": v} for o, v in pairs])


def bool_is(cid, pairs):
    return comp("BoolChecker", cid, isAnd=True,
                boolCheckersStruct=[{"roomObject": o, "key": k, "value": v} for o, k, v in pairs])


def with_next(c, *actions, checkers=None):
    c["nextActions"] = list(actions)
    if checkers:
        c["objectCheckers"] = list(checkers)
    return c


def write(path, room):
    """One object per line at the top levels, so diffs stay readable."""
    def dump(o, indent):
        pad = " " * indent
        if "children" not in o:
            return pad + json.dumps(o)
        head = {k: v for k, v in o.items() if k != "children"}
        text = json.dumps(head)[:-1] + ', "children": [\n'
        text += ",\n".join(dump(c, indent + 2) for c in o["children"])
        return pad + text + "]}"
    with open(path, "w") as f:
        f.write('{"objects": [\n' + dump(room, 2) + "\n]}\n")


def hints(level, stages, extra_checkers=()):
    """The room's hint stages: (name, checkers, pages), a page being (from point, look, mark,
    ring). Returns the Hints object and the hint pictures the room shots render."""
    stubs, shots = [], []
    for n, (name, checkers, pages) in enumerate(stages, 1):
        sprites = []
        for k, (from_, look, mark, ring) in enumerate(pages, 1):
            out = "Hints/Room %d/%d %s %d" % (level, n, name, k)
            sprites.append("Pictures/" + out)
            shots.append({"out": out, "level": level, "from": "Spot Points/" + from_, "look": look, "mark": mark, "ring": ring})
        c = comp("HintStub", "hint%d" % n, hintSprites=sprites)
        if checkers:
            c["objectCheckers"] = list(checkers)
        stubs.append(c)
    loader = comp("HintsLoader", "hints", hintStubs=[s["id"] for s in stubs])
    return obj("Hints", components=[loader] + stubs + list(extra_checkers)), shots


def write_shots(path, level, shots):
    """Puts this room's hint pictures into the shared shots file, one line each, keeping the rest."""
    with open(path) as f:
        data = json.load(f)
    old = data["hints"]
    at = next((i for i, s in enumerate(old) if s.get("level") == level), len(old))
    before = [s for s in old[:at] if s.get("level") != level]
    after = [s for s in old[at:] if s.get("level") != level]
    data["hints"] = before + shots + after  # the room's pictures stay where they stood
    lines = [json.dumps(s) for s in data["hints"]]
    rest = {k: v for k, v in data.items() if k != "hints"}
    text = "{" + "".join('"%s": %s, ' % (k, json.dumps(v)) for k, v in rest.items())
    text += '"hints": [\n  ' + ",\n  ".join(lines) + "\n]}\n"
    with open(path, "w") as f:
        f.write(text)
