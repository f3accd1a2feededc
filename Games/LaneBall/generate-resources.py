#!/usr/bin/env python3
"""Makes the lane game's resources: materials, sounds, the localisation table, the game's own
window templates and the scenes (menu, level select and the ten levels). Everything under
Games/LaneBall/Resources is written here, so running it again gives the same files.

    python3 Games/LaneBall/generate-resources.py

A level is a list of segments laid out along +z: a row of spikes, then a row of coins in the
lane the spikes leave free. The last segment is the bonus gate: a bar along one lane holding
star 3 and two coins, which opens when every coin before it was collected."""

import json
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "Resources")
FRAMEWORK = os.path.join(HERE, "..", "..", "Brantel", "Resources")

LANE_WIDTH = 1.6
LANES = 3
WORLDS = [(1, 5), (6, 10)]
# Level 1's segment lanes are fixed, so that a ball left in the middle lane meets a spike in
# three segments (and loses by health) while every coin and star stays reachable.
LEVEL1_PATH = [0, 2, 1, 0, 2, 0]


def write_json(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def rgb(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [alpha]


# --- materials and sounds -------------------------------------------------------------------------
MATERIALS = {
    "Lane": ("Unlit/Color", "#3A4A6B"), "Stripe": ("Unlit/Color", "#DDE6F5"),
    "Ball": ("Standard", "#F2F4F8"), "BallRed": ("Standard", "#E5484D"), "BallGold": ("Standard", "#E3B341"),
    "Coin": ("Standard", "#FFC93C"), "Spike": ("Standard", "#D7263D"), "Star": ("Standard", "#FFE74C"),
    "Gate": ("Standard (Transparent)", "#8A4FE0"), "Pole": ("Standard", "#C9CED6"), "Flag": ("Standard", "#3DDC97"),
    "Spark": ("Unlit/Color", "#FFE9A0"),
}


def make_materials():
    for name, (shader, colour) in MATERIALS.items():
        material = {"shader": shader, "color": rgb(colour, 0.55 if "Transparent" in shader else 1.0),
                    "floats": {"_Glossiness": 0.5}}
        write_json(f"Materials/{name}.material.json", material)


RATE = 22050


def write_wav(relative, samples):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def tone(notes, length, volume=0.5):
    out = [0.0] * int(length * RATE)
    for frequency, start, duration in notes:
        begin = int(start * RATE)
        for i in range(int(duration * RATE)):
            t = i / RATE
            envelope = min(1.0, t / 0.005) * math.exp(-4.0 * t / duration)
            if begin + i < len(out):
                out[begin + i] += math.sin(2 * math.pi * frequency * t) * envelope * volume
    return out


def make_sounds():
    write_wav("Sounds/Coin.wav", tone([(1318.5, 0, 0.08), (1760.0, 0.07, 0.15)], 0.25))
    write_wav("Sounds/Star.wav", tone([(880, 0, 0.1), (1108.7, 0.08, 0.1), (1318.5, 0.16, 0.25)], 0.45))
    write_wav("Sounds/Hurt.wav", tone([(220, 0, 0.2), (164.8, 0.1, 0.25)], 0.4, 0.6))
    # A four-bar loop (A minor, F, C, G) in eighth notes at 120 beats a minute.
    chords = [[220.0, 261.63, 329.63], [174.61, 220.0, 261.63], [130.81, 164.81, 196.0], [196.0, 246.94, 293.66]]
    notes = []
    for bar, chord in enumerate(chords):
        for step in range(8):
            notes.append((chord[step % 3] * 2, bar * 2 + step * 0.25, 0.24))
        notes.append((chord[0] / 2, bar * 2, 1.9))
    write_wav("Sounds/Music.wav", tone(notes, 8.0, 0.12))


# --- localisation ---------------------------------------------------------------------------------
TEXTS = [
    ("LaneBall.Title", "Lane Ball", "Lane Ball", "Lane Ball", "Lane Ball"),
    ("LaneBall.Play", "Play", "Jouer", "Spielen", "Jugar"),
    ("LaneBall.Levels", "Choose a level", "Choisis un niveau", "Wähle ein Level", "Elige un nivel"),
    ("LaneBall.Characters", "Balls", "Balles", "Bälle", "Bolas"),
    ("LaneBall.Settings", "Settings", "Réglages", "Einstellungen", "Ajustes"),
    ("LaneBall.Back", "Back", "Retour", "Zurück", "Atrás"),
    ("LaneBall.Coins", "Coins {0}", "Pièces {0}", "Münzen {0}", "Monedas {0}"),
    ("LaneBall.Score", "Score {0}", "Score {0}", "Punkte {0}", "Puntos {0}"),
    ("LaneBall.Lives", "Lives {0}", "Vies {0}", "Leben {0}", "Vidas {0}"),
    ("LaneBall.Health", "Health {6:0}%", "Santé {6:0}%", "Gesundheit {6:0}%", "Salud {6:0}%"),
    ("LaneBall.Level", "Level {0}", "Niveau {0}", "Level {0}", "Nivel {0}"),
    ("LaneBall.Time", "Time {0}", "Temps {0}", "Zeit {0}", "Tiempo {0}"),
    ("LaneBall.Pause", "II", "II", "II", "II"),
    ("LaneBall.Worlds", "Worlds", "Mondes", "Welten", "Mundos"),
    ("LaneBall.FreePrize", "Free prize!", "Cadeau !", "Geschenk!", "¡Premio!"),
    ("LaneBall.WatchAdvert", "Advert: +25", "Pub : +25", "Werbung: +25", "Anuncio: +25"),
    ("LaneBall.Steer", "Steer with the arrow keys, A and D, a drag or a tap on either side",
     "Dirige avec les flèches, A et D, en glissant ou en touchant un côté",
     "Lenke mit den Pfeiltasten, A und D, durch Ziehen oder Tippen auf eine Seite",
     "Dirige con las flechas, A y D, arrastrando o tocando un lado"),
]


def make_localisation():
    def quote(value):
        return '"' + value.replace('"', '""') + '"'
    lines = ['KEY,"English","French","German","Spanish"']
    for key, *values in TEXTS:
        lines.append(",".join([quote(key)] + [quote(v) for v in values]))
    path = os.path.join(ROOT, "Localisation.csv")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# --- windows -------------------------------------------------------------------------------------
# The game's settings of the framework's windows: the rating prompt when the play count reaches
# RATING_PROMPT_AT (the count grows with each start of the game and each level played, so 4 is the
# end of the second level of a player who plays one level per start), back to the level list
# from the game-over window.
RATING_PROMPT_AT = 4
WINDOW_SETTINGS = {
    "GameOver": {"TimesPlayedBeforeRatingPrompt": RATING_PROMPT_AT, "ContinueScene": "LevelSelect"},
    "PauseWindow": {"ShowRestart": True, "ShowOptions": True, "ShowExitLevel": True, "ExitLevelScene": "LevelSelect"},
}


def renumber(node, offset):
    if isinstance(node, dict):
        out = {}
        for key, value in node.items():
            if key in ("id", "ref") and isinstance(value, int):
                out[key] = value + offset
            else:
                out[key] = renumber(value, offset)
        return out
    if isinstance(node, list):
        return [renumber(v, offset) for v in node]
    return node


def window(name, offset):
    """A framework window placed in the scene, as a designer drops its template in: the
    template's objects with their file-local ids moved clear of the scene's, and the game's
    settings on its component."""
    with open(os.path.join(FRAMEWORK, "Dialog", f"{name}.prefab.json"), encoding="utf-8") as f:
        root = renumber(json.load(f)["root"], offset)
    for component in root["components"]:
        if component["type"] == f"Brantel.UI.Dialogs.Components.{name}":
            component.setdefault("fields", {}).update(WINDOW_SETTINGS.get(name, {}))
    return root


# --- scene building -------------------------------------------------------------------------------
class Scene:
    def __init__(self):
        self.next_id = 1
        self.roots = []

    def id(self):
        self.next_id += 1
        return self.next_id - 1

    def document(self):
        return {"objects": self.roots}


def obj(name, components=(), children=(), active=True, tag=None, id=None):
    o = {"fields": {"name": name}, "components": list(components)}
    if children:
        o["children"] = list(children)
    if id is not None:
        o["id"] = id
    if not active:
        o["fields"]["active"] = False
    if tag:
        o["fields"]["tag"] = tag
    return o


def comp(kind, fields=None, id=None):
    c = {"type": kind}
    if id is not None:
        c["id"] = id
    if fields:
        c["fields"] = fields
    return c


def transform(position=(0, 0, 0), euler=(0, 0, 0), scale=(1, 1, 1)):
    fields = {"localPosition": [round(v, 4) for v in position]}
    if any(euler):
        fields["localEulerAngles"] = list(euler)
    if tuple(scale) != (1, 1, 1):
        fields["localScale"] = [round(v, 4) for v in scale]
    return comp("Engine.Transform", fields)


def asset(path):
    return {"asset": path}


def shape(name, primitive, material, position, scale=(1, 1, 1), euler=(0, 0, 0), extra=(), children=(), tag=None,
          active=True, id=None):
    return obj(name, [transform(position, euler, scale), comp("Engine.MeshFilter", {"primitive": primitive}),
                      comp("Engine.MeshRenderer", {"sharedMaterials": [asset(f"Materials/{material}")]})]
               + list(extra), children, tag=tag, active=active, id=id)


def action(name, data=None, refs=None):
    a = {"_className": name}
    if refs:
        a["_objectReferences"] = refs
    if data:
        a["_data"] = data
    return a


def handler(actions, **fields):
    return comp("Brantel.GameStructure.Game.Components.CollisionHandler",
                dict({"_enter": {"_actionReferences": actions}}, **fields))


def trigger_box(size):
    return comp("Engine.BoxCollider", {"isTrigger": True, "size": list(size)})


def lane_x(lane):
    return round((lane - (LANES - 1) / 2) * LANE_WIDTH, 4)


def game_manager():
    return obj("GameManager", [comp("Brantel.GameStructure.GameManager", {
        "GameName": "Lane Ball",
        "DisplayChangeCheckDelay": 0,
        "WorldSetupMode": "Automatic", "NumberOfAutoCreatedWorlds": len(WORLDS),
        "WorldUnlockMode": "Coins", "CoinsToUnlockWorlds": 40,
        "WorldLevelNumbers": [{"Min": a, "Max": b} for a, b in WORLDS],
        "LevelSetupMode": "Automatic", "LevelUnlockMode": "Completion",
        "CharacterSetupMode": "Automatic", "NumberOfAutoCreatedCharacters": 3,
        "CharacterUnlockMode": "Coins", "CoinsToUnlockCharacters": 25,
    })])


def ui_rect(anchor=(0.5, 0.5), size=(100, 100), position=(0, 0), pivot=None, anchor_max=None):
    return comp("Engine.UI.RectTransform", {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot or anchor),
        "sizeDelta": list(size), "anchoredPosition": list(position)})


def ui_text(name, words, r, size=28, colour=(1, 1, 1, 1), bold=False, align="MiddleCenter", extra=()):
    fields = {"text": words, "fontSize": size, "color": list(colour), "alignment": align, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    return obj(name, [r, comp("Engine.UI.Text", fields)] + list(extra))


def ui_button(scene, name, r, calls, colour, label, label_size=30, extra=()):
    graphic = scene.id()
    return obj(name, [r, comp("Engine.UI.Image", {"color": list(colour)}, id=graphic),
                      comp("Engine.UI.Button", {"targetGraphic": {"ref": graphic}, "onClick": calls})] + list(extra),
               [ui_text("Label", label, ui_rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1)), size=label_size, bold=True)])


def call(target, component, method, argument=None):
    c = {"target": {"ref": target}, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def canvas(children, name="Canvas"):
    return obj(name, [comp("Engine.UI.RectTransform"), comp("Engine.UI.Canvas"),
                      comp("Engine.UI.CanvasScaler", {"uiScaleMode": "ScaleWithScreenSize",
                                                      "referenceResolution": [1280, 720],
                                                      "matchWidthOrHeight": 0.5})], children)


def camera(position, euler, background):
    return obj("Main Camera", [transform(position, euler),
                               comp("Engine.Camera", {"clearFlags": 2, "backgroundColor": background,
                                                      "fieldOfView": 55})], tag="MainCamera")


def light():
    return obj("Directional Light", [transform((0, 6, -4), (45, -25, 0)),
                                     comp("Engine.Light", {"type": 1, "intensity": 1.0})])


def music():
    return obj("Music", [comp("Engine.AudioSource", {"clip": asset("Sounds/Music"), "loop": True,
                                                     "playOnAwake": True, "volume": 0.5})])


def windows(names):
    return [window(name, 1000 * (i + 1)) for i, name in enumerate(names)]


# --- levels ---------------------------------------------------------------------------------------
def level_plan(number):
    """Segment lanes, spikes per spike row, and speed of a level: later levels are longer,
    faster and denser."""
    rng = random.Random(number * 7919)
    segments = 6 + (number - 1) // 2
    if number == 1:
        path = list(LEVEL1_PATH)
    else:
        path = [rng.randrange(LANES) for _ in range(segments)]
    spikes_per_row = 1 if number < 4 else 2
    speed = round(6.0 + 0.45 * (number - 1), 2)
    return path, spikes_per_row, speed, rng


def make_level(number):
    path, spikes_per_row, speed, rng = level_plan(number)
    s = Scene()
    # Segments take the same two seconds at every speed, so the time to change lanes between a
    # segment's last pickup and the next spikes does not shrink as the levels get faster.
    segment_length = round(2 * speed, 2)
    start = 8.0
    coins, spikes, stars = [], [], []
    star_segments = {len(path) // 3: 1, (2 * len(path)) // 3: 2}
    for index, lane in enumerate(path):
        z = start + index * segment_length
        others = [l for l in range(LANES) if l != lane]
        if number == 1:
            # Spikes always in the middle lane when the path leaves it, else on a side.
            blocked = [1] if lane != 1 else [others[index % 2]]
        else:
            blocked = rng.sample(others, spikes_per_row)
        for l in blocked:
            spikes.append((lane_x(l), z))
        for k in range(3):
            coins.append((lane_x(lane), z + 4 + 1.5 * k))
        if index in star_segments:
            stars.append((star_segments[index], lane_x(lane), z + 8.5))
    gate_z = start + len(path) * segment_length + 4
    gate_lane = path[-1]
    length = gate_z + 10
    before_gate = len(coins)

    objects = [game_manager(),
               obj("LevelManager", [comp("Brantel.GameStructure.Levels.LevelManager", {
                   "AutoStart": True, "GameOverWhenHealthIsZero": True, "ShowGameOverDialogDelay": 0.6})]),
               # Each level starts at full health: the counter is kept between runs.
               obj("FullHealth", [comp("Brantel.GameStructure.Game.Components.RunGameActions", {
                   "_automaticallyRun": "OnStart",
                   "_actionReferences": [action("GameActionGameItemSetCounterAmount", {
                       "_gameItemType": "Player", "_counter": "Health", "_floatAmount": 1.0})]})]),
               obj("EventSystem", [comp("Engine.UI.EventSystem")]),
               obj("Dialogs", [comp("Brantel.UI.Dialogs.Components.DialogManager")]),
               # The back key pauses into the pause window and resumes from it.
               obj("BackKey", [comp("Brantel.Input.Components.OnEscapePauseLevel")]),
               light(), music()]

    # The lane, its stripes and the ball with the camera behind it.
    track = [shape("Lane", "Cube", "Lane", (0, -0.05, length / 2 - 4), (LANE_WIDTH * LANES + 0.4, 0.1, length + 8))]
    for edge in (-0.5, 0.5):
        track.append(shape(f"Stripe {edge:+}", "Cube", "Stripe", (edge * LANE_WIDTH, 0.01, length / 2 - 4),
                           (0.06, 0.02, length + 8)))
    objects.append(obj("Track", [transform()], track))

    mesh_id = s.id()
    ball_transform = s.id()
    ball = obj("Ball", [dict(transform((0, 0.4, 0)), id=ball_transform), comp("Engine.SphereCollider", {"radius": 0.4}),
                        comp("Engine.Rigidbody", {"bodyType": "Kinematic", "useGravity": False}),
                        comp("LaneBall.RollingBall", {"forwardSpeed": speed, "laneWidth": LANE_WIDTH,
                                                      "laneCount": LANES, "rollingPart": {"ref": mesh_id}})],
               [obj("Mesh", [comp("Engine.Transform", {"localScale": [0.8, 0.8, 0.8]}, id=mesh_id),
                             comp("Engine.MeshFilter", {"primitive": "Sphere"}),
                             comp("Engine.MeshRenderer", {"sharedMaterials": [asset("Materials/Ball")]})])],
               tag="Player")
    objects.append(ball)
    # The camera keeps its distance behind and above the ball; the
    # sky is a gradient behind everything.
    follow = camera((0, 2.8, -5.2), (16, 0, 0), rgb("#8EC5FF"))
    follow["components"] += [
        comp("Brantel.Display.Placement.Components.MoveWithTransform",
             {"Target": {"ref": ball_transform}, "Smoothing": 50}),
        comp("Brantel.Display.Components.GradientBackground",
             {"TopColor": rgb("#4A7FD6"), "BottomColor": rgb("#CFE8FF"), "GradientLayer": 9})]
    objects.append(follow)
    # Debug aids, in debug builds only: the log written to the data folder, Win and Lose buttons.
    objects.append(obj("Debugging", [
        comp("Brantel.Debugging.Components.DestroyUnlessDebugBuild"),
        comp("Brantel.Debugging.Components.LogToDisk", {"LogFileName": "lane-ball-log.txt", "DebugBuildsOnly": True}),
        comp("Brantel.Debugging.Components.DummyGameLoop", {"Placement": "BottomLeft"})]))

    pickup = [action("GameActionChangeLevelCoins", {"_amount": 1}),
              action("GameActionChangePlayerCoins", {"_amount": 1}),
              action("GameActionChangeLevelScore", {"_amount": 10}),
              action("GameActionPlayAudioClip", refs=[asset("Sounds/Coin")]),
              action("GameActionInstantiatePrefab", {"_locationTargetType": "ThisGameObject"},
                     refs=[asset("Prefabs/Sparkle")]),
              action("GameActionDestroyGameObject", {"_targetType": "ThisGameObject"})]
    items = []
    for i, (x, z) in enumerate(coins):
        items.append(shape(f"Coin {i + 1}", "Cylinder", "Coin", (x, 0.5, z), (0.5, 0.05, 0.5), (90, 0, 0),
                           [trigger_box((1, 1, 1)), handler(pickup)]))
    for i, (x, z) in enumerate(spikes):
        items.append(shape(f"Spike {i + 1}", "Cube", "Spike", (x, 0.35, z), (0.6, 0.6, 0.6), (45, 0, 45),
                           [trigger_box((1, 1, 1)),
                            handler([action("GameActionChangePlayerHealth", {"_amount": -0.34}),
                                     action("GameActionPlayAudioClip", refs=[asset("Sounds/Hurt")])])]))
    star_actions = lambda n: [action("GameActionWinStar", {"_starNumber": n}),
                              action("GameActionChangeLevelScore", {"_amount": 50}),
                              action("GameActionPlayAudioClip", refs=[asset("Sounds/Star")]),
                              action("GameActionDestroyGameObject", {"_targetType": "ThisGameObject"})]
    for n, x, z in stars:
        items.append(shape(f"Star {n}", "Sphere", "Star", (x, 0.6, z), (0.55, 0.55, 0.55),
                           extra=[trigger_box((1, 1, 1)), handler(star_actions(n))]))
    # The bonus gate: star 3 and two coins behind a bar that opens once every coin before it is in.
    gx = lane_x(gate_lane)
    gate_id = s.id()
    items.append(shape("Bonus Gate", "Cube", "Gate", (gx, 0.6, gate_z), (LANE_WIDTH * 0.9, 1.2, 8), id=gate_id,
                       extra=[trigger_box((1, 1, 1)),
                              handler([action("GameActionChangePlayerHealth", {"_amount": -0.5}),
                                       action("GameActionPlayAudioClip", refs=[asset("Sounds/Hurt")])])]))
    items.append(shape("Star 3", "Sphere", "Star", (gx, 0.6, gate_z), (0.55, 0.55, 0.55),
                       extra=[trigger_box((1, 1, 1)), handler(star_actions(3))]))
    for k, dz in enumerate((-2.5, 2.5)):
        items.append(shape(f"Bonus Coin {k + 1}", "Cylinder", "Coin", (gx, 0.5, gate_z + dz), (0.5, 0.05, 0.5),
                           (90, 0, 0), [trigger_box((1, 1, 1)), handler(pickup)]))
    items.append(obj("Gate Opener", [comp("Brantel.GameStructure.Game.Components.ConditionalAction", {
        "_conditionReferences": [{"_className": "GameConditionLevelCoins",
                                  "_data": {"_comparison": "GreaterThanOrEqual", "_value": before_gate}}],
        "_actionReferencesConditionMet": [action("GameActionDisableGameObject", {"_targetType": "Specified"},
                                                 refs=[{"ref": gate_id}])]})]))
    # The flag spans the lanes: reaching it wins.
    items.append(obj("Flag", [transform((0, 0, length)), trigger_box((LANE_WIDTH * LANES + 1, 3, 0.6)),
                              handler([action("GameActionWinLevel")])],
                     [shape("Pole", "Cylinder", "Pole", (lane_x(2) + 1, 1.2, 0), (0.12, 1.2, 0.12)),
                      shape("Cloth", "Cube", "Flag", (lane_x(2) + 0.55, 2.0, 0), (0.8, 0.5, 0.05)),
                      shape("Line", "Cube", "Stripe", (0, 0.02, 0), (LANE_WIDTH * LANES + 0.4, 0.03, 0.3))]))
    objects.append(obj("Items", [transform()], items))

    # The interface: what the player has and a pause button.
    level_manager_id = s.id()
    objects[1]["id"] = level_manager_id
    hud = [
        ui_text("LevelName", "", ui_rect((0.5, 1), (400, 44), (0, -14), (0.5, 1)), size=30, bold=True,
                extra=[comp("Brantel.GameStructure.Levels.Components.ShowLevelInfo",
                            {"Text": {"IsLocalised": True, "Data": "LaneBall.Level"}})]),
        ui_text("Coins", "", ui_rect((0, 1), (260, 40), (20, -14), (0, 1)), size=28, colour=rgb("#FFD84D"),
                align="MiddleLeft", extra=[comp("Brantel.GameStructure.Levels.Components.ShowLevelCoins",
                                                {"LocalisationKey": "LaneBall.Coins"})]),
        ui_text("Score", "", ui_rect((0, 1), (260, 40), (20, -56), (0, 1)), size=28, align="MiddleLeft",
                extra=[comp("Brantel.GameStructure.Levels.Components.ShowLevelScore",
                            {"LocalisationKey": "LaneBall.Score"})]),
        ui_text("Lives", "", ui_rect((0, 1), (260, 40), (20, -98), (0, 1)), size=28, colour=rgb("#FF8A8A"),
                align="MiddleLeft", extra=[comp("Brantel.GameStructure.Players.Components.ShowLives",
                                                {"LocalisationKey": "LaneBall.Lives"})]),
        ui_text("Health", "", ui_rect((0, 1), (260, 34), (20, -140), (0, 1)), size=24, colour=rgb("#9CF0B0"),
                align="MiddleLeft", extra=[comp("Brantel.GameStructure.Players.Components.ShowPlayerCounter", {
                    "Counter": "Health", "Text": {"IsLocalised": True, "Data": "LaneBall.Health"}})]),
        obj("HealthBar", [ui_rect((0, 1), (220, 12), (20, -180), (0, 1)),
                          comp("Engine.UI.Image", {"color": rgb("#3DDC97"), "type": "Filled",
                                                   "fillMethod": "Horizontal", "fillAmount": 1,
                                                   "raycastTarget": False}),
                          comp("Brantel.GameStructure.GameItems.Components.SetImageFillFromCounter",
                               {"GameItemType": "Player", "Counter": "Health"})]),
        # One icon per star of the level, lit as each is collected.
        obj("Stars", [ui_rect((0.5, 1), (170, 50), (0, -62), (0.5, 1)),
                      comp("Engine.UI.GridLayoutGroup", {"cellSize": [50, 50], "spacing": [10, 0],
                                                         "childAlignment": "MiddleCenter",
                                                         "constraint": "FixedColumnCount", "constraintCount": 3}),
                      comp("Brantel.GameStructure.Levels.Components.CreateStarIcons",
                           {"Prefab": asset("Prefabs/HudStar"), "UseLevelStarCount": True})]),
        # The seconds the level has run; the limit only caps the count.
        ui_text("Time", "", ui_rect((1, 1), (200, 40), (-120, -14), (1, 1)), size=28, align="MiddleRight",
                extra=[comp("Brantel.UI.Other.Components.TimeRemaining",
                            {"CounterMode": "Up", "Limit": 5999, "LocalisationKey": "LaneBall.Time"})]),
        ui_button(s, "PauseButton", ui_rect((1, 1), (80, 80), (-20, -20), (1, 1)),
                  [call(level_manager_id, "Brantel.GameStructure.Levels.LevelManager", "PauseLevel")],
                  rgb("#1B2A4A", 0.8), "II", 34),
    ]
    objects.append(canvas(hud, "Hud"))
    objects += windows(["GameOver", "PauseWindow", "Settings"])
    s.roots = objects
    write_json(f"Level{number}.scene.json", s.document())
    return {"number": number, "speed": speed, "coins": len(coins) + 2, "coinsBeforeGate": before_gate,
            "spikes": len(spikes), "length": length}


def showcase():
    """A short stretch of lane with a ball and a few coins behind the menus."""
    parts = [shape("Lane", "Cube", "Lane", (0, -0.05, 8), (LANE_WIDTH * LANES + 0.4, 0.1, 30)),
             shape("Ball", "Sphere", "Ball", (0, 0.4, 0), (0.8, 0.8, 0.8))]
    for k in range(4):
        parts.append(shape(f"Coin {k + 1}", "Cylinder", "Coin", (lane_x(k % 3), 0.5, 3 + 2.5 * k), (0.5, 0.05, 0.5),
                           (90, 0, 0)))
    parts.append(shape("Spike", "Cube", "Spike", (lane_x(2), 0.35, 5), (0.6, 0.6, 0.6), (45, 0, 45)))
    return obj("Showcase", [transform()], parts)


def menu_basics(s):
    return [game_manager(), obj("EventSystem", [comp("Engine.UI.EventSystem")]),
            obj("Dialogs", [comp("Brantel.UI.Dialogs.Components.DialogManager")]), light(), music(),
            camera((0, 2.4, -5.2), (16, 0, 0), rgb("#8EC5FF")), showcase()]


def localised(key):
    return comp("Brantel.Localisation.Components.LocaliseText", {"Key": key})


def load_scene(scene):
    return comp("Brantel.UI.Buttons.Components.OnButtonClickLoadScene", {"SceneName": scene})


def localised_button(scene, name, r, colour, key, label_size=30, extra=()):
    """A button whose label follows the language; `extra` says what a click does."""
    button = ui_button(scene, name, r, [], colour, key, label_size, extra)
    button["children"][0]["components"].append(localised(key))
    return button


# Each language button is labelled in its own language, so it is never localised.
LANGUAGES = [("English", "English"), ("French", "Français"), ("German", "Deutsch"), ("Spanish", "Español")]


def make_menu():
    s = Scene()
    settings = window("Settings", 3000)
    settings["id"] = s.id()
    languages = []
    for i, (language, label) in enumerate(LANGUAGES):
        languages.append(ui_button(s, f"Language{language}",
                                   ui_rect((0.5, 0), (170, 52), ((i - 1.5) * 186, 84), (0.5, 0)),
                                   [], rgb("#1B2A4A", 0.85), label, 24,
                                   [comp("Brantel.Localisation.Components.OnButtonClickSetLanguage",
                                         {"Language": language})]))
    # The free prize: a claim button while a prize waits, the time to the next one otherwise.
    available, counting = s.id(), s.id()
    prize = obj("FreePrize", [ui_rect((0, 1), (280, 64), (24, -84), (0, 1)),
                              comp("Brantel.FreePrize.Components.EnableIfPrizeAvailable", {
                                  "Run": "Periodically", "PrizeAvailableGameObject": {"ref": available},
                                  "PrizeCountdownGameObject": {"ref": counting}})], [
        dict(localised_button(s, "FreePrizeButton", ui_rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1)),
                              rgb("#E3B341", 0.95), "LaneBall.FreePrize", 28,
                              [comp("Brantel.FreePrize.Components.OnButtonClickShowFreePrizeDialog")]), id=available),
        ui_text("TimeToPrize", "", ui_rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1)), size=24, align="MiddleLeft",
                extra=[comp("Brantel.FreePrize.Components.TimeToFreePrizeDisplay", {"Run": "Periodically"})]),
    ])
    prize["children"][1]["id"] = counting
    ui = [
        prize,
        localised_button(s, "WatchAdvertButton", ui_rect((0, 1), (280, 64), (24, -160), (0, 1)), rgb("#1B2A4A", 0.85),
                         "LaneBall.WatchAdvert", 28,
                         [comp("Brantel.Advertising.VideoAds.Components.OnButtonClickWatchAdvertForCoins",
                               {"Coins": 25})]),
        ui_text("Title", "LaneBall.Title", ui_rect((0.5, 1), (800, 110), (0, -40), (0.5, 1)), size=86, bold=True,
                extra=[localised("LaneBall.Title")]),
        ui_text("Coins", "", ui_rect((0, 1), (300, 44), (24, -24), (0, 1)), size=32, colour=rgb("#FFD84D"),
                align="MiddleLeft", extra=[comp("Brantel.GameStructure.Players.Components.ShowCoins",
                                                {"LocalisationKey": "LaneBall.Coins"})]),
        localised_button(s, "PlayButton", ui_rect((0.5, 0.5), (320, 96), (0, 20)), rgb("#2E9E62", 0.95),
                         "LaneBall.Play", 44, [load_scene("LevelSelect")]),
        ui_button(s, "SettingsButton", ui_rect((1, 1), (220, 64), (-24, -24), (1, 1)),
                  [call(settings["id"], "Brantel.UI.Dialogs.Components.Settings", "Show")], rgb("#1B2A4A", 0.85),
                  "LaneBall.Settings", 28),
        localised_button(s, "CharactersButton", ui_rect((0.5, 0.5), (320, 72), (0, -80)), rgb("#1B2A4A", 0.85),
                         "LaneBall.Characters", 32, [load_scene("Characters")]),
        obj("Languages", [ui_rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1))], languages),
        ui_text("Hint", "LaneBall.Steer", ui_rect((0.5, 0), (1100, 40), (0, 24), (0.5, 0)), size=24,
                extra=[localised("LaneBall.Steer")]),
    ]
    ui[5]["children"][0]["components"].append(localised("LaneBall.Settings"))
    free_prize = obj("FreePrizeManager", [comp("Brantel.FreePrize.Components.FreePrizeManager", {
        "DelayRangeToNextCountdown": {"Min": 0, "Max": 0}, "TimeRangeToNextPrize": {"Min": 600, "Max": 1800},
        "ValueRange": {"Min": 10, "Max": 20}, "SaveAcrossRestarts": True,
        "PrizeDialogClosedAudioClip": asset("Sounds/Coin")})])
    s.roots = menu_basics(s) + [free_prize, canvas(ui), settings]
    write_json("Menu.scene.json", s.document())


def make_level_select():
    s = Scene()
    ui = [ui_text("Title", "LaneBall.Levels", ui_rect((0.5, 1), (800, 90), (0, -30), (0.5, 1)), size=60,
                  bold=True, extra=[localised("LaneBall.Levels")]),
          ui_text("Coins", "", ui_rect((0, 1), (300, 44), (24, -24), (0, 1)), size=32, colour=rgb("#FFD84D"),
                  align="MiddleLeft", extra=[comp("Brantel.GameStructure.Players.Components.ShowCoins",
                                                  {"LocalisationKey": "LaneBall.Coins"})]),
          # A world button selects its world and shows the list again with that world's levels.
          obj("WorldButtons", [ui_rect((0.5, 1), (500, 210), (0, -118), (0.5, 1)),
                               comp("Engine.UI.GridLayoutGroup", {"cellSize": [180, 210], "spacing": [40, 0],
                                                                  "childAlignment": "MiddleCenter",
                                                                  "constraint": "FixedColumnCount",
                                                                  "constraintCount": 2}),
                               comp("Brantel.GameStructure.Worlds.Components.CreateWorldButtons",
                                    {"ClickUnlockedSceneToLoad": "LevelSelect", "ClickToUnlock": True})]),
          obj("LevelButtons", [ui_rect((0.5, 0), (1000, 200), (0, 110), (0.5, 0)),
                               comp("Engine.UI.GridLayoutGroup", {"cellSize": [150, 176], "spacing": [14, 12],
                                                                  "childAlignment": "MiddleCenter",
                                                                  "constraint": "FixedColumnCount",
                                                                  "constraintCount": 5}),
                               comp("Brantel.GameStructure.Levels.Components.CreateLevelButtons",
                                    {"ClickUnlockedSceneToLoad": "Level{0}"})]),
          localised_button(s, "BackButton", ui_rect((0, 0), (200, 64), (24, 24), (0, 0)), rgb("#1B2A4A", 0.85),
                           "LaneBall.Back", 28, [load_scene("Menu")])]
    s.roots = menu_basics(s) + [canvas(ui)]
    write_json("LevelSelect.scene.json", s.document())


def make_characters():
    """The balls: a click selects an unlocked one or offers to buy a locked one with coins."""
    s = Scene()
    ui = [ui_text("Title", "LaneBall.Characters", ui_rect((0.5, 1), (800, 90), (0, -30), (0.5, 1)), size=60,
                  bold=True, extra=[localised("LaneBall.Characters")]),
          ui_text("Coins", "", ui_rect((0, 1), (300, 44), (24, -24), (0, 1)), size=32, colour=rgb("#FFD84D"),
                  align="MiddleLeft", extra=[comp("Brantel.GameStructure.Players.Components.ShowCoins",
                                                  {"LocalisationKey": "LaneBall.Coins"})]),
          obj("CharacterButtons", [ui_rect((0.5, 0.5), (700, 240), (0, 0)),
                                   comp("Engine.UI.GridLayoutGroup", {"cellSize": [200, 240], "spacing": [30, 0],
                                                                      "childAlignment": "MiddleCenter",
                                                                      "constraint": "FixedColumnCount",
                                                                      "constraintCount": 3}),
                                   comp("Brantel.GameStructure.Characters.Components.CreateCharacterButtons",
                                        {"SelectionMode": "Select", "ClickToUnlock": True})]),
          localised_button(s, "BackButton", ui_rect((0, 0), (200, 64), (24, 24), (0, 0)), rgb("#1B2A4A", 0.85),
                           "LaneBall.Back", 28, [load_scene("Menu")])]
    s.roots = menu_basics(s) + [canvas(ui)]
    write_json("Characters.scene.json", s.document())


def hud_star():
    """A star icon of the level HUD: a grey star until the star is won, then a gold one."""
    not_won, won = 2, 3

    def picture(name, colour, id, active):
        return obj(name, [ui_rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1)),
                          comp("Engine.UI.Image", {"color": rgb(colour), "sprite": asset("Dialog/Sprites/Star"),
                                                   "raycastTarget": False})], id=id, active=active)
    return {"root": obj("HudStar", [ui_rect(size=(50, 50)), comp(
        "Brantel.GameStructure.Levels.Components.EnableBasedUponNumberOfStarsWon",
        {"ConditionMetGameObject": {"ref": won}, "ConditionNotMetGameObject": {"ref": not_won}})],
        [picture("NotWon", "#5A6478", not_won, True), picture("Won", "#FFC21F", won, False)])}


def make_prefabs():
    write_json("Prefabs/HudStar.prefab.json", hud_star())
    write_json("Prefabs/Sparkle.prefab.json", {"root": obj("Sparkle", [
        transform(), comp("Engine.ParticleSystem", {"duration": 0.2, "looping": False, "playOnAwake": True,
                                                     "startLifetime": 0.4, "startSpeed": 2.5, "startSize": 0.12,
                                                     "startColor": rgb("#FFE9A0"), "rateOverTime": 60,
                                                     "maxParticles": 16, "coneAngle": 60}),
        comp("Brantel.Display.Components.AutoDestructWhenParticleSystemFinished")])})


def main():
    make_materials()
    make_sounds()
    make_localisation()
    make_prefabs()
    make_menu()
    make_level_select()
    make_characters()
    for number in range(1, WORLDS[-1][1] + 1):
        make_level(number)


if __name__ == "__main__":
    main()
