"""Room 4, the orrery workshop: an astronomer's attic full of brass instruments.

The chain: three star-chart pieces dropped on their marked places on the table's board read
1 2 6; the calculator beside it brought to 126 loads the cannon; aimed up at the cage hanging
out of reach and fired, the cannon knocks the cage down and the iron key falls behind the
grate; the magnet switched on draws the key out to the grate's front; the key opens the
teleporter's console; the globe turned round shows the power the console needs (3); the gauge
set to 3 sends the star crystal from its sealed case to the open pad; the crystal set in the
orrery's heart starts the star train and frees the door's bolt; the three lamps by the door set
to the planets' colours, inner to outer, and the bolt drawn open the door onto the way out.
"""
from roomkit import (DIGITS, R, at_spot, collider, comp, digit, hints, int_is, mat, mesh, obj, pic, point,
                     save_progress, save_values, sound, spot, with_next, write, write_shots)

KEY, CRYSTAL = 0, 1
PIECES = [("Red", (0.9, 0.3, 0.25, 1), 1, "Pictures/Circle"), ("Green", (0.35, 0.8, 0.4, 1), 2, "Pictures/Gear"),
          ("Blue", (0.35, 0.55, 0.95, 1), 6, "Pictures/Lightbulb")]
TARGET = 126
GAUGE_STOPS = [-0.21, -0.07, 0.07, 0.21]
BOLT_STOPS = [-0.2, 0]  # drawn, then shot home in the door frame (the track is turned about: left is -z)
MODEL = "Models/Room 4"


def drawn(name, mesh_name, pos=(0, 0, 0), rot=None, scale=None, oid=None, active=None):
    """An object drawing one mesh of the room's model file, built at the object's own origin."""
    return obj(name, pos, rot, scale, [comp("ModelRenderer", model=MODEL, mesh=mesh_name)], oid=oid, active=active)


# what is still drawn from primitives: the glass of the crystal case and the spot markers
materials = obj("Materials", components=[
    mat("glassMat", (0.7, 0.85, 0.95, 0.3)), mat("markerMat", (0.45, 0.88, 0.96, 0.5), (0.12, 0.3, 0.34, 1)),
    mat("markerDotMat", (0.85, 0.98, 1.0, 0.8), (0.3, 0.45, 0.5, 1))])

shell = obj("Shell", children=[
    obj("Room 4 Shell", components=[comp("ModelRenderer", model="Models/Room 4", mesh="Room 4 Shell")]),
    obj("Room 4 Rug", (0, 0, -0.8), components=[comp("ModelRenderer", model="Models/Room 4", mesh="Room 4 Rug")]),
    obj("Floor", (0, -0.05, 0), scale=(6, 0.1, 6), components=[comp("BoxCollider", size=[1, 1, 1])]),
    drawn("Corridor", "Room 4 Corridor"),
])

# --- life: the star projector turns, the lamp sways, the orrery's planets circle ---
ambience = obj("Ambience", children=[
    obj("Star Projector", (0.9, 2.8, 0.4), components=[comp("CameraRotator", speed=20)], children=[
        drawn("Hub and Vanes", "Star Projector")]),
    obj("Lamp Hook", (-1.8, 2.98, -1.6), children=[
        obj("Hanging Lamp", components=[comp("Waver", moveOrientation="Y", moveSpeed=0, moveRange=0,
                                             rotateOrientation="X", rotateSpeed=8, rotateRange=5)],
            children=[drawn("Rope and Glow", "Hanging Lamp")])]),
])

# --- the table: the star-chart board and the calculator (west wall) ---
BOARD = (-2.45, 0.82, -0.2)
CALC_Z = -0.82  # the calculator stands at the table's left end


def chart_piece(i, name, color, number, icon):
    pid = "piece" + name
    # The player faces -x: the near edge of the table is +x, their left is -z. Board local.
    start = [0.27, 0, [0.28, -0.3, 0.0][i]]  # scattered along the near edge, out of order
    target = [0.0, 0, -0.2 + 0.2 * i]         # the board's places, left to right
    return obj(name + " Piece", start, oid=pid + "Object", components=[
        comp("Jigsaw", pid, roomController=R, spot="tableSpot", colliders=[pid + "Touch"], minPos=[-0.25, 0, -0.5],
             maxPos=[0.25, 0, 0.45], place="chartBoard", targetPos=target, tolerance=0.06, dragElevation=0.03,
             objectActions=[pid + "Click", "chartDone"]),
        sound(pid + "Click", "MetalClick")],
        children=[drawn("Tile", "Chart Piece"),
                  pic("Stars", None, icon, (0, 0.022, 0.04), 0.06, color, (90, 270, 0)),
                  pic("Number", None, digit(number), (0, 0.022, -0.03), 0.08, (0.95, 0.92, 0.8, 1), (90, 270, 0)),
                  collider("Touch", pid + "Touch", (0.17, 0.05, 0.17))]), target


pieces, targets = [], []
for i, (name, color, number, icon) in enumerate(PIECES):
    p, t = chart_piece(i, name, color, number, icon)
    pieces.append(p)
    targets.append(t)
piece_ids = ["piece" + n for n, _, _, _ in PIECES]


def calc_key(label, op, value, z, y):
    """A key whose label (the figures it adds, or an arrow) is raised on its modelled cap."""
    kid = "calcKey" + label
    return obj("Key " + label, (-2.77, y, z), oid=kid, components=[
        comp("RoomObject", roomController=R, objectActions=[kid + "Press"]),
        with_next(comp("EnterCalculator", kid + "Press", calculator="calculator", operation=op, value=value),
                  kid + "Click", "saveCalc", checkers=["atTable"]),
        sound(kid + "Click", "MetalClick")],
        children=[drawn("Cap", "Key %s Cap" % label),
                  collider("Touch", None, (0.04, 0.075, 0.115))])


table = obj("Table", children=[
    obj("Room 4 Table", (-2.5, 0, -0.2), components=[comp("ModelRenderer", model="Models/Room 4", mesh="Room 4 Table")]),
    obj("Chart Board", BOARD, oid="chartBoard", components=[at_spot("atTable", ["tableSpot"]),
        comp("BoolChecker", "allPlaced", isAnd=True, boolCheckersStruct=[{"roomObject": p, "key": "isPlaced", "value": True} for p in piece_ids]),
        comp("BoolChecker", "chartOpen", isAnd=True, boolCheckersStruct=[{"roomObject": "chartFlag", "key": "done", "value": False}]),
        comp("RoomObject", "chartFlag", boolValuesStruct=[{"key": "done", "value": False}]),
        with_next(sound("chartDone", "Rise"), "chartMarked", checkers=["allPlaced", "chartOpen"]),
        with_next(comp("SetBoolValue", "chartMarked", boolSetterStruct=[{"roomObject": "chartFlag", "key": "done", "value": True}]), "saveChart"),
        save_progress("saveChart", "chartDone")],
        children=[drawn("Board", "Chart Board")] + [
                  pic("Place %d" % i, None, icon, (t[0], 0.012, t[2]), 0.12, (color[0], color[1], color[2], 0.45), (90, 270, 0))
                  for i, ((_, color, _, icon), t) in enumerate(zip(PIECES, targets))] + pieces),
    obj("Calculator", oid="calculatorObject", components=[
        comp("Calculator", "calculator", roomController=R, displays=["calcD0", "calcD1", "calcD2"], numberSprites=DIGITS,
             minLimit=0, maxLimit=999, objectActions=["calcLoads"]),
        # saved by the keys: the calculator's own chain also runs when the room is built
        save_values("saveCalc", [("calculator", "calculator")]),
        int_is("atTarget", [("calculator", TARGET)]),
        comp("BoolChecker", "notLoadedYet", isAnd=True, boolCheckersStruct=[{"roomObject": "cannonFire", "key": "loaded", "value": False}]),
        with_next(sound("calcLoads", "Rise"), "loadCannon", checkers=["atTarget", "notLoadedYet"])],
        children=[drawn("Case", "Calculator")] + [
                  pic("Digit %d" % i, "calcD%d" % i, None, (-2.765, 1.11, CALC_Z + (i - 1) * 0.1), 0.1, (0.95, 0.9, 0.6, 1), (0, 270, 0))
                  for i in range(3)] + [
                  calc_key("100", "ADD", 100, CALC_Z - 0.13, 0.98),
                  calc_key("10", "ADD", 10, CALC_Z, 0.98),
                  calc_key("1", "ADD", 1, CALC_Z + 0.13, 0.98),
                  calc_key("Clear", "RESET", 0, CALC_Z, 0.88)]),
])

# --- the cannon, the cage out of reach, the grate and the magnet (east side) ---
CANNON = (1.3, 0.95, 0.2)
CAGE = (2.3, 2.45, 2.3)
KEY_FALLEN = [2.45, 0.25, 2.55]
MAGNET = (2.55, 0.25, 1.2)
cannon = obj("Cannon Works", children=[
    drawn("Stand", "Cannon Stand", (CANNON[0], 0, CANNON[2])),
    obj("Cannon", CANNON, oid="cannonObject", components=[
        comp("Cannon", "cannon", roomController=R, spot="cannonSpot", cannonOutlet="barrel", moveSpeed=6, minRotX=-50, maxRotX=10)],
        children=[drawn("Carriage", "Cannon Carriage"),
                  obj("Barrel", (0, 0.14, 0), oid="barrel", children=[
                      drawn("Tube", "Cannon Barrel"),
                      obj("Muzzle", (0, 0, 0.4), oid="muzzle")]),
                  obj("Fire Button", (0.18, 0.32, -0.1), oid="fireButton", components=[
                      comp("RoomObject", "cannonFire", roomController=R, boolValuesStruct=[{"key": "loaded", "value": False}],
                           objectActions=["fire", "fizzle"]),
                      comp("BoolChecker", "loaded", isAnd=True, boolCheckersStruct=[{"roomObject": "cannonFire", "key": "loaded", "value": True}]),
                      comp("BoolChecker", "empty", isAnd=True, boolCheckersStruct=[{"roomObject": "cannonFire", "key": "loaded", "value": False}]),
                      at_spot("atCannon", ["cannonSpot"]),
                      comp("CannonShoot", "fire", objectCheckers=["atCannon", "loaded"], cannon="muzzle",
                           bulletTemplates=["cannonBall"], poolSize=3, power=480, reloadTime=1.2),
                      with_next(dict(sound("fizzle", "Off"), buzz=60), checkers=["atCannon", "empty"]),
                      with_next(comp("SetBoolValue", "loadCannon", boolSetterStruct=[{"roomObject": "cannonFire", "key": "loaded", "value": True}]),
                                "saveLoaded")],
                      children=[drawn("Knob", "Fire Knob"),
                                collider("Touch", None, (0.1, 0.12, 0.1), (0, 0.04, 0))])]),
    obj("Cannon Saves", components=[save_progress("saveLoaded", "cannonLoaded")]),
    obj("Cannon Ball", oid="cannonBall", active=False, tag="Uninteractable", components=[
        comp("SphereCollider", radius=0.05), comp("Rigidbody", mass=1, useGravity=False)],
        children=[drawn("Ball", "Cannon Ball")]),
    # the cage hangs by a chain from a beam near the ceiling, out of reach
    obj("Cage", CAGE, oid="cage", components=[
        comp("BoxCollider", size=[0.4, 0.4, 0.4], isTrigger=True),
        comp("ColliderDetector", "cageHit", roomController=R, objectActions=["cageDown"]),
        with_next(sound("cageDown", "MetalClick"), "cageGone", "keyDrops", "saveCageDown"),
        comp("DeactivateObject", "cageGone", boolValuesStruct=[{"gObject": "cage", "value": False},
                                                               {"gObject": "ironKey", "value": True}]),
        save_progress("saveCageDown", "cageDown")],
        children=[drawn("Bars", "Cage")]),
    drawn("Beam", "Cage Beam", (CAGE[0], 2.9, CAGE[2])),
    # the grate keeps what falls behind it out of reach; the magnet draws iron out through its gap
    obj("Grate", children=[drawn("Bars", "Grate")]),
    obj("Iron Key", CAGE, oid="ironKey", active=False, tag="Uninteractable", components=[
        comp("SphereCollider", radius=0.04), comp("Rigidbody", "keyBody", mass=1, useGravity=False, isKinematic=True),
        comp("RoomObject", roomController=R, objectActions=["takeKey"]),
        with_next(comp("ObtainItem", "takeKey", roomController=R, itemIds=[KEY], objectCheckers=["atCannon", "keyOut"]), "keyGone"),
        comp("BoolChecker", "keyOut", isAnd=True, boolCheckersStruct=[{"roomObject": "magnetObject", "key": "keyOut", "value": True}]),
        with_next(comp("DeactivateObject", "keyGone", boolValuesStruct=[{"gObject": "ironKey", "value": False}]), "saveKey"),
        save_progress("saveKey", "keyTaken"),
        with_next(comp("MoveObjectConstant", "keyDrops", time=0.6, targetPos=KEY_FALLEN, targetRot=[0, 0, 0]), "keyLoose"),
        comp("SetIsKinematic", "keyLoose", roomController=R, kinematicsStruct=[{"rb": "keyBody", "isKinematic": False}])],
        children=[drawn("Bow and Bit", "Iron Key"),
                  collider("Touch", None, (0.16, 0.24, 0.16))]),
    obj("Magnet", MAGNET, oid="magnetDevice", components=[
        comp("Magnet", "magnet", target="ironKey", isOn=False, isAttract=True, power=3)],
        children=[drawn("Horseshoe", "Magnet"),
                  obj("Catch Zone", (0, 0, 0.45), components=[
                      comp("BoxCollider", size=[0.5, 0.5, 0.4], isTrigger=True),
                      comp("ColliderDetector", "keyCaught", roomController=R, objectActions=["keyHeld"])]),
                  obj("Key Flag", components=[comp("RoomObject", "magnetObject", roomController=R,
                                                   boolValuesStruct=[{"key": "keyOut", "value": False}])]),
                  obj("Holder", components=[
                      with_next(comp("SetIsKinematic", "keyHeld", roomController=R, kinematicsStruct=[{"rb": "keyBody", "isKinematic": True}]),
                                "magnetOff", "keyOutFlag", "keyRests", "saveKeyOut"),
                      save_progress("saveKeyOut", "keyOut"),
                      comp("SwitchMagnet", "magnetOff", magnet="magnet"),
                      comp("SetBoolValue", "keyOutFlag", boolSetterStruct=[{"roomObject": "magnetObject", "key": "keyOut", "value": True}]),
                      comp("SetObjectTransform", "keyRests", targetObject="ironKey", targetPos=[2.5, 0.25, 1.6], targetRot=[0, 0, 0])])]),
    obj("Magnet Switch", (2.93, 1.2, 1.0), oid="magnetSwitch", components=[
        comp("RoomObject", roomController=R, objectActions=["switchOn", "switchDead"]),
        comp("BoolChecker", "keyBehindGrate", isAnd=True, boolCheckersStruct=[{"roomObject": "magnetObject", "key": "keyOut", "value": False}]),
        comp("ActiveChecker", "keyFallen", isAnd=True, activeCheckersStruct=[{"gObject": "ironKey", "value": True}]),
        comp("ActiveChecker", "noKeyYet", isAnd=False, activeCheckersStruct=[{"gObject": "ironKey", "value": False}]),
        with_next(sound("switchOn", "MetalClick"), "magnetOn", "leverDown", checkers=["atCannon", "keyFallen", "keyBehindGrate"]),
        comp("SwitchMagnet", "magnetOn", magnet="magnet"),
        comp("MoveObjectConstant", "leverDown", time=0.4, targetPos=[2.93, 1.2, 1.0], targetRot=[0, 0, 60]),
        with_next(dict(sound("switchDead", "Off"), buzz=60), checkers=["atCannon", "noKeyYet"])],
        children=[drawn("Lever", "Switch Lever"), collider("Touch", None, (0.18, 0.32, 0.18))]),
    # the switch's plate stays on the wall while the lever turns
    drawn("Magnet Switch Plate", "Switch Plate", (2.93, 1.2, 1.0)),
])

# --- the teleporter on the north wall: the sealed case, the console, the open pad; the globe ---
CASE_PAD = (-1.5, 0.95, 2.6)
OPEN_PAD = (1.3, 0.95, 2.55)
teleporter = obj("Teleporter Wall", children=[
    obj("Teleporter", oid="teleporterObject", components=[
        comp("Teleporter", "teleporter", roomController=R,
             teleporterItemStruct=[{"itemParent": "crystalParent", "item": "crystalLook", "dismissEffect": "crystalDismiss",
                                    "chargeEffect": "crystalCharge"}],
             teleporterPanels=["openPad"], itemPositions=["openPlace"], lookSpots=["padSpot"], centerSpot="teleSpot",
             centerSpotColliders=["caseGlassTouch", "crystalTouch", "sendTouch"], itemScale=[1, 1, 1],
             objectActions=["teleDone", "saveSent"]),
        comp("SetIsAnimating", "teleDone", roomController=R, isAnimating=False),
        save_progress("saveSent", "crystalSent"),
        at_spot("atTele", ["teleSpot"])]),
    # the sealed case: the crystal stands on the case's pad behind glass
    obj("Case Pad", CASE_PAD, oid="casePadObject", components=[
        comp("RoomObject", "casePad", roomController=R, intValuesStruct=[{"key": "value", "value": 0}])],
        children=[drawn("Case", "Crystal Case", (0, -CASE_PAD[1], 0))]),
    obj("Case Glass", (-1.5, 1.3, 2.3), components=[
        comp("RoomObject", roomController=R, colliders=["caseGlassTouch"], objectActions=["glassKnock"]),
        sound("glassKnock", "MetalClick")],
        children=[mesh("Pane", "Box", "glassMat", (0, 0, 0), (0.62, 0.9, 0.02)),
                  collider("Touch", "caseGlassTouch", (0.62, 0.9, 0.05))]),
    obj("Crystal Parent", (CASE_PAD[0], CASE_PAD[1] + 0.12, CASE_PAD[2]), oid="crystalParent", components=[
        comp("RoomObject", roomController=R, objectActions=["takeCrystal"]),
        with_next(comp("ObtainItem", "takeCrystal", roomController=R, itemIds=[CRYSTAL], objectCheckers=["atPad"]), "crystalGone"),
        at_spot("atPad", ["padSpot"]),
        with_next(comp("DeactivateObject", "crystalGone", boolValuesStruct=[{"gObject": "crystalParent", "value": False}]), "saveCrystal"),
        save_progress("saveCrystal", "crystalTaken")],
        children=[obj("Crystal Look", oid="crystalLook", children=[drawn("Gem", "Star Crystal")]),
                  obj("Crystal Dismiss", components=[comp("ParticleEmitter", "crystalDismiss", playOnCreate=False,
                                                          startColor=[0.6, 0.85, 1, 1], rate=60, lifetime=0.8, speed=0.6, size=0.04, spread=60)]),
                  obj("Crystal Charge", components=[comp("ParticleEmitter", "crystalCharge", playOnCreate=False,
                                                         startColor=[1, 0.9, 0.6, 1], rate=60, lifetime=0.8, speed=0.5, size=0.04, spread=50)]),
                  collider("Touch", "crystalTouch", (0.2, 0.26, 0.2), enabled=False)]),
    obj("Open Pad", OPEN_PAD, oid="openPadObject", components=[
        comp("RoomObject", "openPad", roomController=R, intValuesStruct=[{"key": "value", "value": -1}])],
        children=[drawn("Pad and Plinth", "Open Pad")]),
    obj("Open Place", (OPEN_PAD[0], OPEN_PAD[1] + 0.12, OPEN_PAD[2]), oid="openPlace"),
    # the console: a keyhole lid, the power gauge and the send button
    obj("Console", (-0.1, 1.05, 2.85), children=[
        drawn("Body", "Console"),
        obj("Console Lid", (0, 0, -0.06), oid="consoleLid", components=[
            comp("RoomObject", "lid", roomController=R, colliders=["lidTouch"], objectActions=["lidUnlock", "lidLocked"]),
            comp("EquippedChecker", "keyInHand", roomController=R, itemId=KEY),
            comp("EquippedChecker", "noKeyInHand", roomController=R, itemId=-1),
            with_next(comp("RemoveItem", "lidUnlock", roomController=R, itemIds=[KEY]), "lidClick", "lidSwing", "lidFree", "saveLid",
                      checkers=["atTele", "keyInHand"]),
            sound("lidClick", "MetalClick"),
            comp("MoveObjectConstant", "lidSwing", time=0.8, targetPos=[0, 0.55, -0.06], targetRot=[0, 0, 0]),
            comp("DeactivateCollider", "lidFree", boolValuesStruct=[{"collider": "lidTouch", "value": False}]),
            save_progress("saveLid", "consoleOpen"),
            with_next(dict(sound("lidLocked", "Off"), buzz=60), checkers=["atTele", "noKeyInHand"])],
            children=[drawn("Plate", "Console Lid"),
                      collider("Touch", "lidTouch", (0.86, 0.56, 0.06))]),
        obj("Gauge Track", (0.05, 0.12, -0.01), children=[
            obj("Gauge Knob", (GAUGE_STOPS[0], 0, 0), oid="gaugeKnobObject", components=[
                comp("ScaleSlider", "gauge", roomController=R, spot="teleSpot", scaleObject="gaugeBar", moveSpeed=0.25,
                     clampX=GAUGE_STOPS, scaleX=0.04, scaleYStart=0.5, scaleYMultiplier=0.08, sliderDistFromCenter=-GAUGE_STOPS[0],
                     intValuesStruct=[{"key": "value", "value": 0}], objectActions=["gaugeClick", "saveGauge"]),
                sound("gaugeClick", "MetalClick"), save_values("saveGauge", [("gauge", "gauge")])],
                children=[drawn("Knob", "Gauge Knob"), collider("Touch", None, (0.08, 0.12, 0.05))])]),
        obj("Gauge Bar", (-0.33, -0.05, -0.01), oid="gaugeBar", scale=(0.04, 0.04, 1), children=[
            drawn("Fill", "Gauge Fill")]),
        obj("Send Button", (0.3, -0.12, -0.02), oid="sendButton", components=[
            comp("RoomObject", roomController=R, objectActions=["sendCrystal", "sendRefused"]),
            int_is("powerThree", [("gauge", 3)]),
            comp("IntNotChecker", "powerWrong", isAnd=False, intCheckersStruct=[{"roomObject": "gauge", "key": "value", "value": 3}]),
            with_next(comp("EnterTeleporter", "sendCrystal", teleporter="teleporter", panel="casePad", targetSpot=0),
                      checkers=["atTele", "powerThree"]),
            with_next(dict(sound("sendRefused", "Off"), buzz=60), checkers=["atTele", "powerWrong"])],
            children=[drawn("Cap", "Send Button"),
                      collider("Touch", "sendTouch", (0.12, 0.12, 0.06))])]),
    # the globe on its stand: turned round, its far side shows the console's power
    obj("Globe Stand", (0.85, 0, 2.2), children=[
        drawn("Stem", "Globe Stand"),
        obj("Globe", (0, 1.3, 0), oid="globeObject", components=[
            comp("Pillar", "globe", roomController=R, spot="teleSpot", orientation="Y", isRotateDirHorizontal=True, rotationSpeed=30)],
            children=[drawn("Sphere", "Globe"),
                      pic("Power Sign", None, digit(3), (0, 0, 0.175), 0.16, (1.0, 0.9, 0.5, 1), (0, 180, 0)),
                      collider("Touch", None, (0.36, 0.36, 0.36))])]),
])

# --- the orrery: its heart takes the crystal; planets circle, a train of stars runs ---
ORRERY = (-0.9, 0, 0.7)
planets = []
for i, (m, r, speed) in enumerate([("Red Planet", 0.22, 1.6), ("Green Planet", 0.36, 1.0), ("Blue Planet", 0.5, 0.6)]):
    planets.append(obj("Orbit %d" % i, (0, 1.15, 0), rot=(90, 0, 0), children=[
        obj("Planet %d" % i, (0, 0, 0), components=[comp("CircularMotion", speed=speed, radius=r, isClockwise=True)],
            children=[drawn("Body", m)])]))
stars = [obj("Star %d" % i, (-2.4 + 0.8 * i, 0, 0), components=[
    comp("MoverLoop", "star%d" % i, roomController=R, speed=0.8, value=i, minPos=-2.4, maxPos=2.4, orientation="X")],
    children=[drawn("Glow", "Rail Star")]) for i in range(6)]
orrery = obj("Orrery", ORRERY, children=[
    drawn("Pedestal and Orbits", "Orrery"),
    obj("Heart", (0, 1.15, 0), oid="orreryHeart", components=[
        comp("CombinationObject", "orreryBox", roomController=R, itemObjectsStruct=[{"item": CRYSTAL, "itemObject": "heartCrystal"}],
             objectActions=["heartClick", "saveHeart", "starsGo"]),
        sound("heartClick", "MetalClick"),
        save_values("saveHeart", [("heart", "heartSocket")]),
        int_is("crystalIn", [("heartSocket", CRYSTAL)]),
        comp("BoolChecker", "starsStill", isAnd=True, boolCheckersStruct=[{"roomObject": "heartSocket", "key": "running", "value": False}]),
        with_next(comp("ActivateMoverLoop", "starsGo", moverLoops=["star%d" % i for i in range(6)]), "starsRunning", "heartRise",
                  checkers=["crystalIn", "starsStill"]),
        comp("SetBoolValue", "starsRunning", boolSetterStruct=[{"roomObject": "heartSocket", "key": "running", "value": True}]),
        sound("heartRise", "Rise"),
        at_spot("atOrrery", ["orrerySpot"])],
        children=[drawn("Cup", "Orrery Cup"),
                  obj("Socket", (0, 0.04, 0), components=[
                      comp("RoomObject", "heartSocket", roomController=R, intValuesStruct=[{"key": "value", "value": -1}],
                           boolValuesStruct=[{"key": "running", "value": False}], objectActions=["workHeart"]),
                      comp("CombinationObjectAction", "workHeart", objectCheckers=["atOrrery"], roomController=R,
                           roomObject="heartSocket", combinationObject="orreryBox")],
                      children=[collider("Touch", None, (0.24, 0.2, 0.24)),
                                drawn("Heart Crystal", "Star Crystal", oid="heartCrystal", active=False)])])] + planets + [
    obj("Star Rail", (0.0, 2.6, 1.8), children=[drawn("Rail", "Star Rail")] + stars)])

# --- the door (east wall): three lamps for the planets' colours and the bolt ---
TILE_COLORS = [[0.9, 0.3, 0.25, 1], [0.35, 0.8, 0.4, 1], [0.35, 0.55, 0.95, 1]]
tile_ids = ["doorLamp%d" % i for i in range(3)]
door = obj("Door Wall", children=[
    obj("Door", (3.0, 0, -1.5), oid="doorObject", components=[
        comp("RoomObject", "door", roomController=R, colliders=["doorTouch"], objectActions=["doorRattle", "doorWaits", "doorOpen"]),
        at_spot("atDoor", ["doorSpot"]),
        int_is("lampsRight", [(t, v) for v, t in enumerate(tile_ids)]),
        int_is("boltDrawn", [("bolt", 0)]),
        comp("BoolChecker", "heartRunning", isAnd=True, boolCheckersStruct=[{"roomObject": "heartSocket", "key": "running", "value": True}]),
        comp("IntNotChecker", "doorStuck", isAnd=False, intCheckersStruct=[{"roomObject": "bolt", "key": "value", "value": 0}] + [
            {"roomObject": t, "key": "value", "value": v} for v, t in enumerate(tile_ids)]),
        with_next(sound("doorRattle", "MetalClick"), "doorJolt", checkers=["atDoor", "doorStuck"]),
        comp("BoolChecker", "heartIdle", isAnd=True, boolCheckersStruct=[{"roomObject": "heartSocket", "key": "running", "value": False}]),
        with_next(sound("doorWaits", "MetalClick"), "doorJolt", checkers=["atDoor", "lampsRight", "boltDrawn", "heartIdle"]),
        comp("MoveObject", "doorJolt", time=0.5, targetTransformsStruct=[
            {"targetPos": [3.0, 0, -1.5], "targetRot": [0, 2, 0]}, {"targetPos": [3.0, 0, -1.5], "targetRot": [0, 0, 0]}]),
        with_next(comp("SetIsAnimating", "doorOpen", roomController=R, isAnimating=True), "doorCreak",
                  checkers=["atDoor", "lampsRight", "boltDrawn", "heartRunning"]),
        sound("doorCreak", "Rise", ["doorSwing"]),
        with_next(comp("MoveObject", "doorSwing", time=1.5, targetTransformsStruct=[
            {"targetPos": [3.0, 0, -1.5], "targetRot": [0, 40, 0]}, {"targetPos": [3.0, 0, -1.5], "targetRot": [0, 100, 0]}]), "doorStill"),
        with_next(comp("DeactivateCollider", "doorStill", boolValuesStruct=[{"collider": "doorTouch", "value": False}]), "doorFree"),
        with_next(comp("SetIsAnimating", "doorFree", roomController=R, isAnimating=False), "saveDoor"),
        save_progress("saveDoor", "doorOpen")],
        children=[drawn("Leaf", "Door"),
                  collider("Touch", "doorTouch", (0.1, 2.04, 0.98), (0, 1.02, -0.5))]),
    obj("Lamp Plate", (2.96, 1.55, -1.1), children=[drawn("Plate", "Lamp Plate")] + [
        obj("Door Lamp %d" % i, (-0.01, 0, 0.2 - 0.2 * i), rot=(0, 90, 0), oid=tile_ids[i] + "Object", components=[
            comp("SpriteRenderer", sprite="Pictures/Circle", color=[0.85, 0.85, 0.85, 1]),
            comp("CombinationColor", tile_ids[i], roomController=R, spot="doorSpot", colors=TILE_COLORS, baseAlpha=1,
                 touchedAlpha=0.55, intValuesStruct=[{"key": "value", "value": -1}], objectActions=["saveLamps"])],
            scale=(0.25, 0.25, 1), children=[collider("Touch", None, (0.7, 0.7, 0.2))]) for i in range(3)]),
    obj("Bolt Track", (2.93, 1.15, -1.55), rot=(0, 180, 0), children=[
        drawn("Guide", "Bolt Guide"),
        obj("Bolt", (0, 0, 0), oid="boltObject", components=[
            comp("SlideSnap", "bolt", roomController=R, spot="doorSpot", orientation="Z", isDirHorizontal=True,
                 clamps=BOLT_STOPS, moveSpeed=0.3, intValuesStruct=[{"key": "value", "value": 1}],
                 objectActions=["boltClick", "saveBolt"]),
            sound("boltClick", "MetalClick")],
            children=[drawn("Bar", "Bolt"),
                      collider("Touch", None, (0.1, 0.12, 0.26))])]),
    obj("Door Saves", components=[save_values("saveLamps", [("lamp%d" % i, t) for i, t in enumerate(tile_ids)]),
                                  save_values("saveBolt", [("bolt", "bolt")])]),
])

exit_spot = obj("Exit Spot", (4.0, 0.01, -2.0), oid="exitSpot", components=[
    comp("StandSpot", roomController=R, colliders=["exitSpotMarker"], point="exitPoint", cameraDistance=0, objectActions=["walkOut"]),
    comp("MoveHero", "walkOut", roomController=R, spot="exitSpot", nextActions=["levelDone"]),
    comp("CompleteLevel", "levelDone", roomController=R)],
    children=[obj("Marker", scale=(0.6, 0.01, 0.6), components=[
        comp("MeshRenderer", mesh="Cylinder", material="markerMat"), comp("BoxCollider", "exitSpotMarker", size=[1, 6, 1])])])

points = obj("Spot Points", children=[
    point("centrePoint", "Centre Point", (0, 1.6, -2.75), (14, 0, 0)),
    point("tablePoint", "Table Point", (-1.3, 1.5, -0.01), (32, 257, 0)),
    point("cannonPoint", "Cannon Point", (1.3, 1.55, -0.5), (0, 6, 0)),
    point("telePoint", "Teleporter Point", (-0.2, 1.6, 0.9), (10, 0, 0)),
    point("padPoint", "Pad Point", (1.3, 1.5, 1.6), (32, 0, 0)),
    point("orreryPoint", "Orrery Point", (-0.9, 1.65, -0.35), (26, 0, 0)),
    point("doorPoint", "Door Point", (0.9, 1.6, -1.75), (5, 88, 0)),
    point("exitPoint", "Exit Point", (4.5, 1.6, -2.0), (0, 90, 0))])
spots = obj("Spots", children=[
    spot("centreSpot", "Centre Spot", (0, 0.01, -2.6), "centrePoint", 0, rotatable=True, min_y=300, max_y=60),
    # the table, the console and the door turn a little, so that a narrow screen reaches all they show
    spot("tableSpot", "Table Spot", (-1.3, 0.01, 0.3), "tablePoint", 1, prev="centreSpot", rotatable=True, min_y=235, max_y=305),
    spot("cannonSpot", "Cannon Spot", (0.7, 0.01, 0.25), "cannonPoint", 2, prev="centreSpot", rotatable=True, min_y=340, max_y=80),
    spot("teleSpot", "Teleporter Spot", (-0.1, 0.01, 1.45), "telePoint", 3, prev="centreSpot", rotatable=True, min_y=325, max_y=35),
    spot("padSpot", "Pad Spot", (1.3, 0.01, 1.35), "padPoint", 4, prev="teleSpot"),
    spot("orrerySpot", "Orrery Spot", (-0.55, 0.01, 0.0), "orreryPoint", 5, prev="centreSpot"),
    spot("doorSpot", "Door Spot", (0.6, 0.01, -0.5), "doorPoint", 6, prev="centreSpot", rotatable=True, min_y=60, max_y=120),
    exit_spot])


# --- the continued game ---
def restore(cid, type_, **fields):
    return comp(type_, cid, **fields)


loader = obj("Room Loader", components=[
    comp("RoomLoader", "roomLoader",
         progressLoaders=["chartLoader", "loadedLoader", "cageLoader", "keyOutLoader", "keyTakenLoader", "lidLoader",
                          "sentLoader", "crystalTakenLoader", "doorLoader"],
         combinationLoaders=["calcLoader", "gaugeLoader", "heartLoader", "lampsLoader"],
         spotLoaders=["centreLoader", "tableLoader", "cannonLoader", "teleLoader", "padLoader", "orreryLoader", "doorSpotLoader"]),
    comp("ProgressLoader", "chartLoader", progressKey="chartDone", trueActions=["restoreChart", "restoreChartFlag"]),
    comp("SolveJigsaw", "restoreChart", jigsaws=piece_ids),
    comp("SetBoolValue", "restoreChartFlag", boolSetterStruct=[{"roomObject": "chartFlag", "key": "done", "value": True}]),
    comp("ProgressLoader", "loadedLoader", progressKey="cannonLoaded", trueActions=["restoreLoaded"]),
    comp("SetBoolValue", "restoreLoaded", boolSetterStruct=[{"roomObject": "cannonFire", "key": "loaded", "value": True}]),
    comp("ProgressLoader", "cageLoader", progressKey="cageDown", trueActions=["restoreCage", "restoreKeyFallen", "restoreKeyLoose"]),
    comp("DeactivateObject", "restoreCage", boolValuesStruct=[{"gObject": "cage", "value": False},
                                                              {"gObject": "ironKey", "value": True}]),
    comp("SetObjectTransform", "restoreKeyFallen", targetObject="ironKey", targetPos=KEY_FALLEN, targetRot=[0, 0, 0]),
    comp("SetIsKinematic", "restoreKeyLoose", roomController=R, kinematicsStruct=[{"rb": "keyBody", "isKinematic": False}]),
    comp("ProgressLoader", "keyOutLoader", progressKey="keyOut", trueActions=["restoreKeyHeld", "restoreKeyOut", "restoreKeyRests"]),
    comp("SetIsKinematic", "restoreKeyHeld", roomController=R, kinematicsStruct=[{"rb": "keyBody", "isKinematic": True}]),
    comp("SetBoolValue", "restoreKeyOut", boolSetterStruct=[{"roomObject": "magnetObject", "key": "keyOut", "value": True}]),
    comp("SetObjectTransform", "restoreKeyRests", targetObject="ironKey", targetPos=[2.5, 0.25, 1.6], targetRot=[0, 0, 0]),
    comp("ProgressLoader", "keyTakenLoader", progressKey="keyTaken", trueActions=["restoreKeyTaken"]),
    comp("DeactivateObject", "restoreKeyTaken", boolValuesStruct=[{"gObject": "ironKey", "value": False}]),
    comp("ProgressLoader", "lidLoader", progressKey="consoleOpen", trueActions=["restoreLid", "restoreLidCollider"]),
    comp("SetObjectTransform", "restoreLid", targetObject="consoleLid", targetPos=[0, 0.55, -0.06], targetRot=[0, 0, 0]),
    comp("DeactivateCollider", "restoreLidCollider", boolValuesStruct=[{"collider": "lidTouch", "value": False}]),
    comp("ProgressLoader", "sentLoader", progressKey="crystalSent", trueActions=["restoreCrystalPlace", "restorePads", "restoreColliders"]),
    comp("SetObjectTransform", "restoreCrystalPlace", targetObject="crystalParent",
         targetPos=[OPEN_PAD[0], OPEN_PAD[1] + 0.12, OPEN_PAD[2]], targetRot=[0, 0, 0]),
    comp("SetIntValue", "restorePads", intSetterStruct=[{"roomObject": "casePad", "key": "value", "value": -1},
                                                       {"roomObject": "openPad", "key": "value", "value": 0}]),
    comp("DeactivateCollider", "restoreColliders", boolValuesStruct=[{"collider": "caseGlassTouch", "value": False},
                                                                    {"collider": "crystalTouch", "value": True},
                                                                    {"collider": "sendTouch", "value": False}]),
    comp("ProgressLoader", "crystalTakenLoader", progressKey="crystalTaken", trueActions=["restoreCrystalTaken"]),
    comp("DeactivateObject", "restoreCrystalTaken", boolValuesStruct=[{"gObject": "crystalParent", "value": False}]),
    comp("ProgressLoader", "doorLoader", progressKey="doorOpen", trueActions=["restoreDoor", "restoreDoorCollider"]),
    comp("SetObjectTransform", "restoreDoor", targetObject="doorObject", targetPos=[3.0, 0, -1.5], targetRot=[0, 100, 0]),
    comp("DeactivateCollider", "restoreDoorCollider", boolValuesStruct=[{"collider": "doorTouch", "value": False}]),
    comp("CombinationLoader", "calcLoader", saveCombinationStruct=[{"key": "calculator", "roomObject": "calculator"}]),
    comp("CombinationLoader", "gaugeLoader", saveCombinationStruct=[{"key": "gauge", "roomObject": "gauge"}]),
    comp("CombinationLoader", "heartLoader", saveCombinationStruct=[{"key": "heart", "roomObject": "heartSocket"}],
         itemObjectsStruct=[{"item": CRYSTAL, "itemObject": "heartCrystal"}], objectActions=["starsGo"]),
    comp("CombinationLoader", "lampsLoader", saveCombinationStruct=[{"key": "lamp%d" % i, "roomObject": t} for i, t in enumerate(tile_ids)]
         + [{"key": "bolt", "roomObject": "bolt"}]),
] + [comp("SpotLoader", sid + "Loader" if sid != "doorSpot" else "doorSpotLoader", spot=s) for sid, s in [
    ("centre", "centreSpot"), ("table", "tableSpot"), ("cannon", "cannonSpot"), ("tele", "teleSpot"), ("pad", "padSpot"),
    ("orrery", "orrerySpot"), ("doorSpot", "doorSpot")]])

hint_stages, shots = hints(4, [
    ("Chart", ["chartOpen"], [("Centre Point", "Table", "Chart Board", 80), ("Table Point", "Chart Board", "Chart Board", 170)]),
    ("Number", ["notLoadedYet"], [("Table Point", "Chart Board", "Chart Board", 170), ("Table Point", "Calculator", "Key 100", 110)]),
    ("Cage", ["cageHangs"], [("Centre Point", "Cannon Works", "Cage", 60), ("Cannon Point", "Cage", "Cage", 80),
                             ("Cannon Point", "Cannon", "Fire Button", 60)]),
    ("Magnet", ["keyInRoom"], [("Cannon Point", "Magnet Switch", "Magnet Switch", 70), ("Cannon Point", "Grate", "Iron Key", 70)]),
    ("Console", ["keyHeldNow"], [("Teleporter Point", "Console", "Console Lid", 110)]),
    ("Power", ["crystalInCase"], [("Teleporter Point", "Globe", "Globe", 80), ("Teleporter Point", "Console", "Gauge Knob", 80),
                                  ("Teleporter Point", "Console", "Send Button", 60)]),
    ("Crystal", ["crystalOnPad"], [("Pad Point", "Open Pad", "Crystal Parent", 90)]),
    ("Orrery", ["crystalHeld"], [("Orrery Point", "Orrery", "Heart", 90)]),
    ("Door", [], [("Orrery Point", "Orrery", "Orbit 2", 170), ("Door Point", "Lamp Plate", "Lamp Plate", 110),
                  ("Door Point", "Bolt Track", "Bolt", 60)]),
], extra_checkers=[
    comp("ActiveChecker", "cageHangs", isAnd=True, activeCheckersStruct=[{"gObject": "cage", "value": True}]),
    comp("ActiveChecker", "keyInRoom", isAnd=True, activeCheckersStruct=[{"gObject": "ironKey", "value": True}]),
    comp("InventoryChecker", "keyHeldNow", roomController=R, itemId=KEY),
    int_is("crystalInCase", [("casePad", 0)]),
    comp("ActiveChecker", "crystalOnPad", isAnd=True, activeCheckersStruct=[{"gObject": "crystalParent", "value": True}]),
    comp("InventoryChecker", "crystalHeld", roomController=R, itemId=CRYSTAL)])

room = obj("Room 4", oid="roomObject", components=[
    comp("RoomController", R, roomLoader="roomLoader", hintsLoader="hints", startingSpot="centreSpot",
         lightEulerAngles=[[55, 30, 0], [25, 210, 0], [70, 120, 0]], lightIntensities=[0.75, 0.3, 0.25],
         itemModels=["keyModel", "crystalModel"])],
    children=[materials, shell, ambience, table, cannon, teleporter, orrery, door, points, spots, loader, hint_stages,
              obj("Item Models", children=[{"prefab": "Prefabs/Items/Iron Key", "id": "keyModel"},
                                           {"prefab": "Prefabs/Items/Star Crystal", "id": "crystalModel"}])])

if __name__ == "__main__":
    write("assets/Prefabs/Rooms/Room 4/room_4_controller.json", room)
    write_shots("tools/roomshots/shots.json", 4, shots)
