"""Room 3, the harbour signal house: a keeper's watch room at night.

The chain: the signal lamp outside blinks 3, 1, 4; the cipher machine on the desk turns 3 1 4
into 4 2 8; the chest's three number wheels set to 4 2 8 open it (a fuse and a brass weight);
the fuse powers the shutter track under the window; both shutters moved off the two marked
windows open its drawer (a lead weight); lead on the left pan and brass on the right tilt the
scale the way its arrow shows and lift the glass off the clock's slider; the clock stopped at
its marked stop unlocks the door, and the walk out ends the level.
"""
from roomkit import (DIGITS, R, at_spot, bool_is, box, collider, comp, digit, hints, int_is, mat, mesh, obj, pic, point,
                     save_progress, save_values, sound, spot, sprite, with_next, write, write_shots)

FUSE, BRASS, LEAD = 0, 1, 2


def model(mesh_name):
    return comp("ModelRenderer", model="Models/Room 3", mesh=mesh_name)


def lamp(name, mesh_name, glow, pos=None, scale=None, oid=None, active=None):
    """An object drawing a lamp's mesh with its glass in the look of the `glow` material."""
    return obj(name, pos, scale=scale, oid=oid, active=active,
               components=[comp("ModelRenderer", model="Models/Room 3", mesh=mesh_name, glowMaterial=glow)])


def modelled(name, mesh_name, pos=None):
    """A child object that only draws one mesh of the room's model at `pos`."""
    return obj(name, pos, components=[model(mesh_name)])

CODE = (4, 2, 8)  # the lamp's 3 1 4, enciphered

materials = obj("Materials", components=[
    mat("floorMat", (0.36, 0.27, 0.2, 1)), mat("wallMat", (0.22, 0.3, 0.42, 1)),
    mat("ceilingMat", (0.7, 0.72, 0.74, 1)), mat("skyMat", (0.05, 0.08, 0.2, 1), unlit=True),
    mat("seaMat", (0.05, 0.18, 0.24, 1)), mat("lampOffMat", (0.35, 0.32, 0.28, 1)),
    mat("lanternGlowMat", (1.0, 0.86, 0.5, 1), (0.7, 0.5, 0.16, 1)),
    mat("powerOnMat", (0.3, 1.0, 0.4, 1), (0.25, 0.85, 0.3, 1)),
    mat("markerMat", (0.45, 0.88, 0.96, 0.5), (0.12, 0.3, 0.34, 1)),
    mat("markerDotMat", (0.85, 0.98, 1.0, 0.8), (0.3, 0.45, 0.5, 1)),
    mat("corridorMat", (0.95, 0.85, 0.6, 1), unlit=True)])

# --- the shell: walls with a window and a door in the north wall, the night outside ---
shell = obj("Shell", children=[
    modelled("Room 3 Shell", "Room 3 Shell"),
    modelled("Room 3 Rug", "Room 3 Rug", (0, 0, -0.4)),
    box("Night Sky", "skyMat", (0, 3, 9), (30, 12, 0.1)),
    # the sea stands off the wall and either side of the corridor: touching the wall's face it
    # flickered through it as a line along the room, and it ran through the corridor
    box("Sea West", "seaMat", (-7.05, 0.3, 6.2), (15.9, 0.05, 5.6)),
    box("Sea East", "seaMat", (8.65, 0.3, 6.2), (12.7, 0.05, 5.6)),
    box("Corridor Floor", "floorMat", (1.6, -0.05, 4.2), (1.0, 0.1, 2.3)),
    box("Corridor West", "wallMat", (1.05, 1.1, 4.2), (0.1, 2.2, 2.3)),
    box("Corridor East", "wallMat", (2.15, 1.1, 4.2), (0.1, 2.2, 2.3)),
    box("Corridor Ceiling", "ceilingMat", (1.6, 2.15, 4.2), (1.0, 0.1, 2.3)),
    box("Corridor Light", "corridorMat", (1.6, 1.1, 5.3), (1.0, 2.2, 0.1)),
])

# --- life: the lantern swings, the buoy bobs ---
ambience = obj("Ambience", children=[
    obj("Lantern Hook", (0, 2.98, 0.6), children=[
        obj("Lantern", components=[comp("Waver", moveOrientation="Y", moveSpeed=0, moveRange=0,
                                        rotateOrientation="Z", rotateSpeed=9, rotateRange=6),
                                   comp("ModelRenderer", model="Models/Room 3", mesh="Lantern", glowMaterial="lanternGlowMat")])]),
    obj("Buoy", (-0.4, 0.38, 5.4), components=[comp("VerticalMover", moveSpeed=12, moveRange=0.06), model("Buoy")]),
])

# --- the signal lamp outside the window: 3, 1, 4 ---
signal = obj("Signal Post", (-1.6, 0, 5.0), components=[model("Signal Post")], children=[
    obj("Signal Lamp", (0, 2.0, -0.16), oid="signalLampObject", components=[
        comp("Beeper", "signalLamp", roomController=R, shortDelay=0.35, longDelay=1.8, beepLifetime=0.35, beep="signalGlow",
             beepColorCounts=[{"color": [1.0, 0.78, 0.3, 1], "count": 3}, {"color": [1.0, 0.78, 0.3, 1], "count": 1},
                              {"color": [1.0, 0.78, 0.3, 1], "count": 4}])],
        children=[dict(pic("Signal Glow", None, "Pictures/Circle", (0, 0, 0), 0.3), id="signalGlow")]),
])


# --- the desk with the cipher machine (west wall) ---
def cipher_display(name, did, z, y, empty=True):
    return sprite(name, did, "Pictures/Circle" if empty else None, (-2.66, y, z), (0.08, 0.08, 1), (0.9, 0.95, 1.0, 1), (0, 270, 0))


def cipher_key(label_pics, code, z, y):
    kid = "cipherKey%s" % ("Clear" if code == -2 else "Go" if code == -1 else code)
    faces = [pic("Label %d" % i, None, p, (0.0, 0, 0), 0.06, (0.1, 0.1, 0.12, 1), (0, 270, 0)) for i, p in enumerate(label_pics)]
    return obj("Key %s" % kid[9:], (-2.64, y, z), oid=kid, components=[
        comp("RoomObject", roomController=R, objectActions=[kid + "Press"]),
        with_next(comp("EnterEncryptor", kid + "Press", encryptor="cipher", code=code), kid + "Click", checkers=["atDesk"]),
        sound(kid + "Click", "MetalClick")],
        children=[obj("Face", (0.025, 0, 0), children=faces),
                  collider("Touch", None, (0.04, 0.075, 0.075))])


keys = []
for i, d in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9]):
    keys.append(cipher_key([digit(d)], d, -0.3 + (i % 3 - 1) * 0.09, 1.09 - (i // 3) * 0.076))
keys.append(cipher_key(["Pictures/ArrowLeft"], -2, -0.3 - 0.09, 1.09 - 3 * 0.076))
keys.append(cipher_key([digit(0)], 0, -0.3, 1.09 - 3 * 0.076))
keys.append(cipher_key(["Pictures/ArrowRight"], -1, -0.3 + 0.09, 1.09 - 3 * 0.076))

# The player faces -x here: their right is +z.
inputs = [cipher_display("Input %d" % i, "cipherIn%d" % i, -0.3 + (i - 1) * 0.11, 1.34) for i in range(3)]
outputs = [cipher_display("Output %d" % i, "cipherOut%d" % i, -0.3 + (i - 1) * 0.11, 1.2, False) for i in range(3)]
desk = obj("Desk", children=[
    obj("Room 3 Desk", (-2.6, 0, -0.3), components=[comp("ModelRenderer", model="Models/Room 3", mesh="Room 3 Desk")]),
    obj("Cipher Machine", oid="cipherObject", components=[
        comp("Encryptor", "cipher", roomController=R, inputDisplays=["cipherIn0", "cipherIn1", "cipherIn2"],
             outputDisplays=["cipherOut0", "cipherOut1", "cipherOut2"], sprites=DIGITS, emptySprite="Pictures/Circle",
             encryptionType="A"),
        at_spot("atDesk", ["deskSpot"])],
        children=[modelled("Cabinet", "Cipher Machine", (-2.72, 1.13, -0.3)),
                  pic("Lamp Sign", None, "Pictures/Circle", (-2.66, 1.34, -0.58), 0.07, (1.0, 0.78, 0.3, 1), (0, 270, 0)),
                  pic("Chest Sign", None, "Pictures/Bag", (-2.66, 1.2, -0.58), 0.08, (0.9, 0.9, 0.9, 1), (0, 270, 0))]
        + inputs + outputs + keys)])


# --- the chest with its number wheels, and the scale above it (east wall) ---
def wheel(i, z):
    wid = "chestWheel%d" % i
    return obj("Wheel %d" % i, (2.19, 0.36, z), oid=wid, components=[
        comp("SpriteRenderer", wid + "Face", sprite="Pictures/RoundedPanel", color=[0.95, 0.93, 0.85, 1]),
        comp("CombinationSprite", wid + "Tile", roomController=R, spot="chestSpot", resource="wheelDigits",
             targetRenderer=wid + "Digit", intValuesStruct=[{"key": "value", "value": 0}],
             objectActions=["saveWheels", "tryChest"])],
        rot=(0, 90, 0), scale=(0.16, 0.16, 1),
        children=[sprite("Digit", wid + "Digit", digit(0), (0, 0, -0.01), (0.8, 0.8, 1), (0.1, 0.1, 0.12, 1)),
                  collider("Touch", None, (1, 1, 0.2))])


wheels = [wheel(i, -0.3 + (1 - i) * 0.22) for i in range(3)]
wheel_ids = ["chestWheel%dTile" % i for i in range(3)]
chest = obj("Chest", children=[
    modelled("Body", "Chest", (2.55, 0, -0.3)),
    obj("Lid", (2.9, 0.56, -0.3), oid="chestLid", components=[
        comp("RoomObject", roomController=R, colliders=["lidCollider"], objectActions=["lidRattle"]),
        with_next(sound("lidRattle", "Off"), "lidJolt"),
        comp("MoveObject", "lidJolt", time=0.5, targetTransformsStruct=[
            {"targetPos": [2.9, 0.56, -0.3], "targetRot": [0, 0, -4]}, {"targetPos": [2.9, 0.56, -0.3], "targetRot": [0, 0, 0]}]),
        comp("MoveObject", "lidOpen", time=1.2, targetTransformsStruct=[{"targetPos": [2.9, 0.56, -0.3], "targetRot": [0, 0, -88]}]),
        model("Chest Lid")],
        children=[collider("Lid Touch", "lidCollider", (0.72, 0.12, 1.02), (-0.35, 0.04, 0))]),
    obj("Chest Lock", components=[
        comp("CombinationSpriteResource", "wheelDigits", sprites=DIGITS, baseColor=[0.95, 0.93, 0.85, 1],
             touchedColor=[0.7, 0.68, 0.6, 1]),
        int_is("codeSet", [(w, v) for w, v in zip(wheel_ids, CODE)]),
        comp("BoolChecker", "chestShut", isAnd=True, boolCheckersStruct=[{"roomObject": "chestLockObject", "key": "open", "value": False}]),
        comp("RoomObject", "chestLockObject", boolValuesStruct=[{"key": "open", "value": False}]),
        with_next(sound("tryChest", "Rise"), "chestOpened", checkers=["codeSet", "chestShut"]),
        with_next(comp("SetBoolValue", "chestOpened", boolSetterStruct=[{"roomObject": "chestLockObject", "key": "open", "value": True}]),
                  "lidOpen", "lidStill", "chestItemsShown", "saveChest"),
        comp("DeactivateCollider", "lidStill", boolValuesStruct=[{"collider": "lidCollider", "value": False}]),
        comp("DeactivateObject", "chestItemsShown", boolValuesStruct=[{"gObject": "chestFuse", "value": True},
                                                                       {"gObject": "chestBrass", "value": True}]),
        save_progress("saveChest", "chestOpen"),
        save_values("saveWheels", [("wheel%d" % i, w) for i, w in enumerate(wheel_ids)])],
        oid="chestLockHolder"),
    obj("Chest Fuse", (2.5, 0.45, -0.55), oid="chestFuse", active=False, components=[
        comp("RoomObject", roomController=R, colliders=["chestFuseTouch"], objectActions=["takeFuse"]),
        with_next(comp("ObtainItem", "takeFuse", roomController=R, itemIds=[FUSE]), "fuseGone", checkers=["atChest"]),
        with_next(comp("DeactivateObject", "fuseGone", boolValuesStruct=[{"gObject": "chestFuse", "value": False}]), "saveFuseTaken"),
        save_progress("saveFuseTaken", "fuseTaken"), at_spot("atChest", ["chestSpot"])],
        children=[modelled("Model", "Glass Fuse"), collider("Touch", "chestFuseTouch", (0.3, 0.15, 0.15))]),
    obj("Chest Brass", (2.5, 0.45, -0.05), oid="chestBrass", active=False, components=[
        comp("RoomObject", roomController=R, colliders=["chestBrassTouch"], objectActions=["takeBrass"]),
        with_next(comp("ObtainItem", "takeBrass", roomController=R, itemIds=[BRASS]), "brassGone", checkers=["atChest"]),
        with_next(comp("DeactivateObject", "brassGone", boolValuesStruct=[{"gObject": "chestBrass", "value": False}]), "saveBrassTaken"),
        save_progress("saveBrassTaken", "brassTaken")],
        children=[modelled("Model", "Brass Weight"), collider("Touch", "chestBrassTouch", (0.22, 0.2, 0.22))]),
] + wheels)

# --- under the window: the fuse box and the shutter track with its drawer ---
PANEL = (-0.8, 1.0, 2.955)  # the track's centre on the wall
TRACK = [[-0.11, 0.11, 0], [0.11, 0.11, 0], [0.11, -0.11, 0], [-0.11, -0.11, 0]]


def track_button(n, piece):
    bid = "shutterButton%d" % n
    return obj("Button %d" % n, (PANEL[0] - 0.09 + (n - 1) * 0.18, 0.74, 2.95), oid=bid, components=[
        comp("RoomObject", roomController=R, objectActions=[bid + "Push", bid + "Dead"]),
        with_next(sound(bid + "Push", "MetalClick"), bid + "Move", checkers=["atWindow", "powered"]),
        comp("MoveSliderControl", bid + "Move", sliderControl="shutterTrack", slider=piece),
        with_next(dict(sound(bid + "Dead", "Off"), buzz=60), checkers=["atWindow", "unpowered"])],
        children=[pic("Number", None, digit(n), (0, 0, -0.045), 0.07, (0.1, 0.1, 0.12, 1)),
                  # the tap area reaches past the cap, most of the way to the other button
                  collider("Touch", None, (0.15, 0.12, 0.05))])


window_panel = obj("Window Panel", children=[
    modelled("Backboard", "Window Panel", (-1.2, 0.95, 2.99)),
    # the fuse box: the fuse in its clips powers the track, and its lamp lights
    obj("Fuse Box", (-1.7, 1.0, 2.95), oid="fuseBox", components=[
        comp("CombinationObject", roomController=R, itemObjectsStruct=[{"item": FUSE, "itemObject": "fittedFuse"}],
             objectActions=["fuseClick", "saveFuse", "powerOn", "powerOff"]),
        sound("fuseClick", "MetalClick"),
        save_values("saveFuse", [("fuseSocket", "fuseSocket")]),
        int_is("powered", [("fuseSocket", FUSE)]),
        comp("IntNotChecker", "unpowered", isAnd=True, intCheckersStruct=[{"roomObject": "fuseSocket", "key": "value", "value": FUSE}]),
        with_next(comp("DeactivateObject", "powerOn", boolValuesStruct=[{"gObject": "powerLamp", "value": True}]), checkers=["powered"]),
        with_next(comp("DeactivateObject", "powerOff", boolValuesStruct=[{"gObject": "powerLamp", "value": False}]), checkers=["unpowered"]),
        at_spot("atWindow", ["windowSpot"])],
        children=[lamp("Power Lamp", "Fuse Lamp", "powerOnMat", (0, 0.13, -0.0205), (1.06, 1.06, 1.06), oid="powerLamp",
                       active=False),
                  lamp("Dark Lamp", "Fuse Lamp", "lampOffMat", (0, 0.13, -0.02)),
                  obj("Socket", (0, 0, -0.04), oid="fuseSocketObject", components=[
                      comp("RoomObject", "fuseSocket", roomController=R, intValuesStruct=[{"key": "value", "value": -1}],
                           objectActions=["workFuseSocket"]),
                      comp("CombinationObjectAction", "workFuseSocket", objectCheckers=["atWindow"], roomController=R,
                           roomObject="fuseSocket", combinationObject="fuseBox")],
                      children=[collider("Clips", None, (0.28, 0.14, 0.06)),
                                obj("Fitted Fuse", oid="fittedFuse", active=False, components=[model("Glass Fuse")])])]),
    # the shutter track: two brass shutters on a ring of four places; the two marked windows
    # are uncovered when the shutters stand on the other two places
    obj("Shutter Track", PANEL, oid="shutterTrackObject", components=[
        comp("SliderControl", "shutterTrack", roomController=R, sliders=["shutterA", "shutterB"], positions=TRACK, time=0.6,
             objectActions=["shuttersRelease", "saveShutters", "shuttersDone"]),
        comp("SetIsAnimating", "shuttersRelease", roomController=R, isAnimating=False),
        save_values("saveShutters", [("shutterA", "shutterA"), ("shutterB", "shutterB")]),
        int_is("shuttersOff", [("shutterA", 2), ("shutterB", 3)]),
        comp("BoolChecker", "drawerShut", isAnd=True, boolCheckersStruct=[{"roomObject": "trackDrawerObject", "key": "open", "value": False}]),
        with_next(sound("shuttersDone", "Rise"), "drawerOut", checkers=["shuttersOff", "drawerShut"])],
        children=[pic("Mark 1", None, "Pictures/Circle", (-0.11, 0.11, -0.006), 0.12, (0.3, 1.0, 0.45, 1)),
                  pic("Mark 2", None, "Pictures/Circle", (0.11, 0.11, -0.006), 0.12, (0.3, 1.0, 0.45, 1)),
                  obj("Shutter A", TRACK[0], oid="shutterAObject", components=[
                      comp("RoomObject", "shutterA", intValuesStruct=[{"key": "value", "value": 0}]), model("Shutter")],
                      children=[pic("Number", None, digit(1), (0, 0, -0.03), 0.1, (0.1, 0.1, 0.12, 1))]),
                  obj("Shutter B", TRACK[1], oid="shutterBObject", components=[
                      comp("RoomObject", "shutterB", intValuesStruct=[{"key": "value", "value": 1}]), model("Shutter")],
                      children=[pic("Number", None, digit(2), (0, 0, -0.03), 0.1, (0.1, 0.1, 0.12, 1))])]),
    track_button(1, 0), track_button(2, 1),
    obj("Track Drawer", (-0.8, 0.62, 2.93), oid="trackDrawer", components=[
        comp("RoomObject", "trackDrawerObject", roomController=R, boolValuesStruct=[{"key": "open", "value": False}],
             objectActions=["drawerBump"]),
        with_next(sound("drawerBump", "Off"), checkers=["drawerShut"]),
        with_next(comp("SetBoolValue", "drawerOut", boolSetterStruct=[{"roomObject": "trackDrawerObject", "key": "open", "value": True}]),
                  "drawerSlide", "saveDrawer"),
        # the weight stands taller than the drawer: it shows once the drawer is out of its housing
        with_next(comp("MoveObjectConstant", "drawerSlide", time=0.8, targetPos=[-0.8, 0.62, 2.68], targetRot=[0, 0, 0]),
                  "leadShown"),
        comp("DeactivateObject", "leadShown", boolValuesStruct=[{"gObject": "drawerLead", "value": True}]),
        save_progress("saveDrawer", "drawerOpen"), model("Track Drawer")],
        children=[collider("Pull", None, (0.4, 0.14, 0.05), (0, 0, -0.13)),
                  obj("Drawer Lead", (0, -0.01, -0.025), oid="drawerLead", active=False, components=[
                      comp("RoomObject", roomController=R, colliders=["drawerLeadTouch"], objectActions=["takeLead"]),
                      with_next(comp("ObtainItem", "takeLead", roomController=R, itemIds=[LEAD]), "leadGone", checkers=["atWindow"]),
                      with_next(comp("DeactivateObject", "leadGone", boolValuesStruct=[{"gObject": "drawerLead", "value": False}]), "saveLead"),
                      save_progress("saveLead", "leadTaken")],
                      children=[modelled("Model", "Lead Weight", (0, 0.04, 0)),
                                collider("Touch", "drawerLeadTouch", (0.2, 0.22, 0.2), (0, 0.08, 0))])])])


# --- the scale on its shelf above the chest ---
def tray(tid, z, is_left):
    return obj("Left Pan" if is_left else "Right Pan", (0, -0.02, z), oid=tid + "Object", components=[
        comp("RoomObject", tid, roomController=R, intValuesStruct=[{"key": "value", "value": -1}], objectActions=[tid + "Work"]),
        comp("WeighingScaleAction", tid + "Work", objectCheckers=["atChest"], roomController=R, roomObject=tid,
             weighingScale="scale", isLeft=is_left), model("Scale Pan")],
        children=[collider("Touch", None, (0.26, 0.2, 0.26), (0, 0.08, 0))])


# on its shelf clear above the chest lid standing open
scale_shelf = obj("Scale Shelf", (0, 0.16, 0), children=[
    modelled("Stand", "Scale Stand", (2.8, 1.2, -0.3)),
    pic("Left Goes Down", None, "Pictures/ArrowDown", (2.575, 1.16, 0.05), 0.1, (0.95, 0.9, 0.7, 1), (0, 90, 0)),
    obj("Scale Beam", (2.8, 1.52, -0.3), oid="scaleObject", components=[
        comp("WeighingScale", "scale", roomController=R, leftTray="leftPan", rightTray="rightPan",
             leftEulerAngles=[12, 0, 0], rightEulerAngles=[-12, 0, 0],
             itemObjectsStruct=[{"item": BRASS, "itemObject": "panBrass"}, {"item": LEAD, "itemObject": "panLead"}],
             objectActions=["scaleClick", "saveScale", "scaleDone"]),
        model("Scale Beam"),
        sound("scaleClick", "MetalClick"),
        save_values("saveScale", [("leftPan", "leftPan"), ("rightPan", "rightPan")]),
        int_is("scaleRight", [("leftPan", LEAD), ("rightPan", BRASS)]),
        comp("BoolChecker", "glassOn", isAnd=True, boolCheckersStruct=[{"roomObject": "clockGlassObject", "key": "open", "value": False}]),
        with_next(sound("scaleDone", "Rise"), "glassLift", checkers=["scaleRight", "glassOn"]),
        comp("UpdateWeighingScale", "reweigh", weighingScale="scale")],
        children=[tray("leftPan", 0.33, True), tray("rightPan", -0.33, False),
                  obj("Weights", children=[
                      obj("Pan Brass", oid="panBrass", active=False, children=[modelled("Model", "Brass Weight", (0, 0.05, 0))]),
                      obj("Pan Lead", oid="panLead", active=False, children=[modelled("Model", "Lead Weight", (0, 0.08, 0))])])])])

# --- the door, its clock and the clock's slider behind glass ---
CLOCK_STOPS = [0, 0.22, 0.44]
door = obj("Door Wall", children=[
    obj("Door", (1.1, 0, 3.0), oid="doorObject", components=[
        comp("RoomObject", "door", roomController=R, colliders=["doorTouch"], objectActions=["doorRattle", "doorOpen"]),
        at_spot("atDoor", ["doorSpot"]),
        comp("BoolChecker", "clockStopped", isAnd=True, boolCheckersStruct=[{"roomObject": "clockSlider", "key": "isStopped", "value": True}]),
        comp("BoolChecker", "clockRunning", isAnd=True, boolCheckersStruct=[{"roomObject": "clockSlider", "key": "isStopped", "value": False}]),
        with_next(sound("doorRattle", "Off"), "doorJolt", checkers=["atDoor", "clockRunning"]),
        comp("MoveObject", "doorJolt", time=0.5, targetTransformsStruct=[
            {"targetPos": [1.1, 0, 3.0], "targetRot": [0, -2, 0]}, {"targetPos": [1.1, 0, 3.0], "targetRot": [0, 0, 0]}]),
        with_next(comp("SetIsAnimating", "doorOpen", roomController=R, isAnimating=True), "doorCreak",
                  checkers=["atDoor", "clockStopped"]),
        sound("doorCreak", "Rise", ["doorSwing"]),
        with_next(comp("MoveObject", "doorSwing", time=1.5, targetTransformsStruct=[
            {"targetPos": [1.1, 0, 3.0], "targetRot": [0, -40, 0]}, {"targetPos": [1.1, 0, 3.0], "targetRot": [0, -100, 0]}]),
            "doorStill"),
        with_next(comp("DeactivateCollider", "doorStill", boolValuesStruct=[{"collider": "doorTouch", "value": False}]), "doorFree"),
        with_next(comp("SetIsAnimating", "doorFree", roomController=R, isAnimating=False), "saveDoor"),
        save_progress("saveDoor", "doorOpen"), model("Room 3 Door")],
        children=[collider("Touch", "doorTouch", (0.98, 2.04, 0.1), (0.5, 1.02, 0))]),
    obj("Clock", (1.6, 2.5, 2.97), components=[model("Clock")], children=[
        obj("Short Hand", (0, 0, -0.02), oid="shortHand", rot=(0, 0, 40), components=[model("Clock Short Hand")]),
        obj("Long Hand", (0, 0, -0.026), oid="longHand", rot=(0, 0, -70), components=[model("Clock Long Hand")])]),
    obj("Clock Slider Track", (2.3, 1.45, 2.95), components=[model("Clock Slider Track")], children=[
        pic("Stop Mark", None, "Pictures/Circle", (CLOCK_STOPS[2], 0.08, 0.01), 0.07, (0.3, 1.0, 0.45, 1)),
        obj("Clock Slider", (0, 0, 0), oid="clockSliderObject", components=[
            comp("TimeSlider", "clockSlider", roomController=R, spot="doorSpot", shortHand="shortHand", longHand="longHand",
                 moveSpeed=0.3, clampX=CLOCK_STOPS, stopPos=2, speedMultiplier=150,
                 objectActions=["clockClick", "saveClock"]),
            model("Clock Slider Knob"),
            sound("clockClick", "MetalClick"),
            with_next(save_progress("saveClock", "clockStopped"), checkers=["clockStopped"])],
            children=[collider("Touch", None, (0.1, 0.14, 0.06), (0, 0, -0.02))]),
        obj("Clock Glass", (0.22, 0, -0.06), oid="clockGlass", components=[
            comp("RoomObject", "clockGlassObject", roomController=R, colliders=["glassTouch"],
                 boolValuesStruct=[{"key": "open", "value": False}], objectActions=["glassTap"]),
            sound("glassTap", "MetalClick"),
            with_next(comp("SetBoolValue", "glassLift", boolSetterStruct=[{"roomObject": "clockGlassObject", "key": "open", "value": True}]),
                      "glassUp", "glassGone", "saveGlass"),
            comp("MoveObjectConstant", "glassUp", time=1.0, targetPos=[0.22, 0.42, -0.06], targetRot=[0, 0, 0]),
            comp("DeactivateCollider", "glassGone", boolValuesStruct=[{"collider": "glassTouch", "value": False}]),
            save_progress("saveGlass", "glassOpen"), model("Clock Glass Frame")],
            children=[collider("Touch", "glassTouch", (0.62, 0.2, 0.04))])]),
])

# --- the way out ---
exit_spot = obj("Exit Spot", (1.6, 0.01, 4.0), oid="exitSpot", components=[
    comp("StandSpot", roomController=R, colliders=["exitSpotMarker"], point="exitPoint", cameraDistance=0,
         objectActions=["walkOut"]),
    comp("MoveHero", "walkOut", roomController=R, spot="exitSpot", nextActions=["levelDone"]),
    comp("CompleteLevel", "levelDone", roomController=R)],
    children=[obj("Marker", scale=(0.6, 0.01, 0.6), components=[
        comp("MeshRenderer", mesh="Cylinder", material="markerMat"), comp("BoxCollider", "exitSpotMarker", size=[1, 6, 1])])])

# --- where the hero stands ---
points = obj("Spot Points", children=[
    point("centrePoint", "Centre Point", (-0.15, 1.6, -2.1), (10, 0, 0)),
    point("windowPoint", "Window Point", (-1.2, 1.55, 0.65), (0, 0, 0)),
    point("deskPoint", "Desk Point", (-1.75, 1.5, -0.3), (12, 270, 0)),
    point("chestPoint", "Chest Point", (0.5, 1.4, -0.3), (12, 90, 0)),
    point("doorPoint", "Door Point", (1.6, 1.6, 0.6), (2, 8, 0)),
    point("exitPoint", "Exit Point", (1.6, 1.6, 4.5), (0, 0, 0))])
spots = obj("Spots", children=[
    spot("centreSpot", "Centre Spot", (-0.15, 0.01, -2.1), "centrePoint", 0, rotatable=True, min_y=300, max_y=60),
    spot("windowSpot", "Window Spot", (-1.2, 0.01, 1.5), "windowPoint", 1, prev="centreSpot"),
    spot("deskSpot", "Desk Spot", (-1.1, 0.01, 0.3), "deskPoint", 2, prev="centreSpot"),
    spot("chestSpot", "Chest Spot", (0.8, 0.01, 0.3), "chestPoint", 3, prev="centreSpot"),
    spot("doorSpot", "Door Spot", (1.1, 0.01, 1.0), "doorPoint", 4, prev="centreSpot"),
    exit_spot])


# --- the continued game ---
def progress_loader(lid, key, actions):
    return comp("ProgressLoader", lid, progressKey=key, trueActions=actions)


def restore_shutter(piece, place):
    return comp("SetObjectTransform", "restore%sAt%d" % (piece, place), targetObject=piece + "Object",
                targetPos=TRACK[place], targetRot=[0, 0, 0], objectCheckers=["%sAt%d" % (piece, place)])


restore_shutters = []
for piece in ("shutterA", "shutterB"):
    for place in range(4):
        restore_shutters.append(restore_shutter(piece, place))
        restore_shutters.append(int_is("%sAt%d" % (piece, place), [(piece, place)]))

loader = obj("Room Loader", components=[
    comp("RoomLoader", "roomLoader",
         progressLoaders=["chestLoader", "fuseTakenLoader", "brassTakenLoader", "drawerLoader", "leadTakenLoader",
                          "glassLoader", "clockLoader", "doorLoader"],
         combinationLoaders=["wheelsLoader", "fuseLoader", "shuttersLoader", "scaleLoader"],
         spotLoaders=["centreLoader", "windowLoader", "deskLoader", "chestLoader2", "doorLoader2"]),
    progress_loader("chestLoader", "chestOpen", ["restoreLid", "restoreLidCollider", "restoreChestItems", "restoreChestFlag"]),
    comp("SetObjectTransform", "restoreLid", targetObject="chestLid", targetPos=[2.9, 0.56, -0.3], targetRot=[0, 0, -88]),
    comp("DeactivateCollider", "restoreLidCollider", boolValuesStruct=[{"collider": "lidCollider", "value": False}]),
    comp("DeactivateObject", "restoreChestItems", boolValuesStruct=[{"gObject": "chestFuse", "value": True}, {"gObject": "chestBrass", "value": True}]),
    comp("SetBoolValue", "restoreChestFlag", boolSetterStruct=[{"roomObject": "chestLockObject", "key": "open", "value": True}]),
    progress_loader("fuseTakenLoader", "fuseTaken", ["restoreFuseTaken"]),
    comp("DeactivateObject", "restoreFuseTaken", boolValuesStruct=[{"gObject": "chestFuse", "value": False}]),
    progress_loader("brassTakenLoader", "brassTaken", ["restoreBrassTaken"]),
    comp("DeactivateObject", "restoreBrassTaken", boolValuesStruct=[{"gObject": "chestBrass", "value": False}]),
    progress_loader("drawerLoader", "drawerOpen", ["restoreDrawer", "restoreDrawerFlag", "restoreLead"]),
    comp("SetObjectTransform", "restoreDrawer", targetObject="trackDrawer", targetPos=[-0.8, 0.62, 2.68], targetRot=[0, 0, 0]),
    comp("SetBoolValue", "restoreDrawerFlag", boolSetterStruct=[{"roomObject": "trackDrawerObject", "key": "open", "value": True}]),
    comp("DeactivateObject", "restoreLead", boolValuesStruct=[{"gObject": "drawerLead", "value": True}]),
    progress_loader("leadTakenLoader", "leadTaken", ["restoreLeadTaken"]),
    comp("DeactivateObject", "restoreLeadTaken", boolValuesStruct=[{"gObject": "drawerLead", "value": False}]),
    progress_loader("glassLoader", "glassOpen", ["restoreGlass", "restoreGlassCollider", "restoreGlassFlag"]),
    comp("SetObjectTransform", "restoreGlass", targetObject="clockGlass", targetPos=[0.22, 0.42, -0.06], targetRot=[0, 0, 0]),
    comp("DeactivateCollider", "restoreGlassCollider", boolValuesStruct=[{"collider": "glassTouch", "value": False}]),
    comp("SetBoolValue", "restoreGlassFlag", boolSetterStruct=[{"roomObject": "clockGlassObject", "key": "open", "value": True}]),
    progress_loader("clockLoader", "clockStopped", ["restoreClock"]),
    comp("SetObjectTransform", "restoreClock", targetObject="clockSliderObject", targetPos=[CLOCK_STOPS[2], 0, 0], targetRot=[0, 0, 0]),
    progress_loader("doorLoader", "doorOpen", ["restoreDoor", "restoreDoorCollider"]),
    comp("SetObjectTransform", "restoreDoor", targetObject="doorObject", targetPos=[1.1, 0, 3.0], targetRot=[0, -100, 0]),
    comp("DeactivateCollider", "restoreDoorCollider", boolValuesStruct=[{"collider": "doorTouch", "value": False}]),
    comp("CombinationLoader", "wheelsLoader", saveCombinationStruct=[{"key": "wheel%d" % i, "roomObject": w} for i, w in enumerate(wheel_ids)]),
    comp("CombinationLoader", "fuseLoader", saveCombinationStruct=[{"key": "fuseSocket", "roomObject": "fuseSocket"}],
         itemObjectsStruct=[{"item": FUSE, "itemObject": "fittedFuse"}], objectActions=["powerOn"]),
    comp("CombinationLoader", "shuttersLoader", saveCombinationStruct=[{"key": "shutterA", "roomObject": "shutterA"},
                                                                       {"key": "shutterB", "roomObject": "shutterB"}],
         objectActions=["restore%sAt%d" % (p, k) for p in ("shutterA", "shutterB") for k in range(4)]),
    comp("CombinationLoader", "scaleLoader", saveCombinationStruct=[{"key": "leftPan", "roomObject": "leftPan"},
                                                                    {"key": "rightPan", "roomObject": "rightPan"}],
         itemObjectsStruct=[{"item": BRASS, "itemObject": "panBrass"}, {"item": LEAD, "itemObject": "panLead"}],
         objectActions=["reweigh"]),
    comp("SpotLoader", "centreLoader", spot="centreSpot"), comp("SpotLoader", "windowLoader", spot="windowSpot"),
    comp("SpotLoader", "deskLoader", spot="deskSpot"), comp("SpotLoader", "chestLoader2", spot="chestSpot"),
    comp("SpotLoader", "doorLoader2", spot="doorSpot")] + restore_shutters)

# --- hints: where to look, what to do, and the clue itself ---
hint_stages, shots = hints(3, [
    ("Lamp Code", ["chestShut"], [("Centre Point", "Signal Post", "Signal Post/Signal Lamp", 60),
                                  ("Desk Point", "Cipher Machine", "Cipher Machine", 150),
                                  ("Chest Point", "Chest", "Wheel 1", 120)]),
    ("Chest Items", ["inChest"], [("Chest Point", "Chest", "Chest Fuse", 110)]),
    ("Fuse", ["unpowered"], [("Centre Point", "Window Panel", "Fuse Box", 70), ("Window Point", "Fuse Box", "Fuse Box", 110)]),
    ("Shutters", ["drawerShut"], [("Window Point", "Shutter Track", "Shutter Track", 120)]),
    ("Lead", ["leadInDrawer"], [("Window Point", "Track Drawer", "Drawer Lead", 90)]),
    ("Scale", ["glassOn"], [("Chest Point", "Scale Beam", "Scale Beam", 150), ("Chest Point", "Scale Beam", "Left Goes Down", 50)]),
    ("Clock", ["clockRunning"], [("Door Point", "Clock", "Clock", 90), ("Door Point", "Clock Slider Track", "Stop Mark", 60)]),
    ("Door", [], [("Door Point", "Door", "Door", 170)]),
], extra_checkers=[
    comp("ActiveChecker", "inChest", isAnd=False, activeCheckersStruct=[{"gObject": "chestFuse", "value": True},
                                                                         {"gObject": "chestBrass", "value": True}]),
    comp("ActiveChecker", "leadInDrawer", isAnd=True, activeCheckersStruct=[{"gObject": "drawerLead", "value": True}])])

room = obj("Room 3", oid="roomObject", components=[
    comp("RoomController", R, roomLoader="roomLoader", hintsLoader="hints", startingSpot="centreSpot",
         lightEulerAngles=[[50, 20, 0], [30, 200, 0], [70, 110, 0]], lightIntensities=[0.7, 0.3, 0.25],
         itemModels=["fuseModel", "brassModel", "leadModel"])],
    children=[materials, shell, ambience, signal, desk, chest, window_panel, scale_shelf, door, points, spots, loader, hint_stages,
              obj("Item Models", children=[{"prefab": "Prefabs/Items/Glass Fuse", "id": "fuseModel"},
                                           {"prefab": "Prefabs/Items/Brass Weight", "id": "brassModel"},
                                           {"prefab": "Prefabs/Items/Lead Weight", "id": "leadModel"}])])

if __name__ == "__main__":
    write("assets/Prefabs/Rooms/Room 3/room_3_controller.json", room)
    write_shots("tools/roomshots/shots.json", 3, shots)
