#!/usr/bin/env python3
"""Makes the framework's default game item button templates under Brantel/Resources/Buttons
(level, world, character, player and generic item buttons), the padlock and coin sprites they
use, the animator controller of the unlock presentation and the unlock dialogs' content
(Dialog/Content/UnlockContent). Running it again gives the same files.

    python3 scripts/generate-button-templates.py

Every part a button finds by name is there: "Name", "Sprite" (not on levels, which show their
name and stars instead), "Highlight", "Lock", "HighScore" with "HighScoreText", "ValueToUnlock"
with "ValueToUnlockAmount", and on levels "StarsWon" with "Star1Won"/"Star1NotWon" to star 3.
A game replaces a template by shipping one of the same name in its own resources folder."""

import json
import math
import os
import struct
import zlib

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Brantel", "Resources")
ROOT = os.path.join(RESOURCES, "Buttons")

INK = [0.106, 0.165, 0.290, 1]
MUTED = [0.357, 0.420, 0.549, 1]
CARD = [0.976, 0.980, 0.992, 1]
LOCK_SHADE = [0.06, 0.09, 0.16, 0.62]
BADGE = [0.106, 0.165, 0.290, 0.92]
GOLD = [0.98, 0.76, 0.12, 1]
DIM_STAR = [0.80, 0.82, 0.86, 1]
WHITE = [1, 1, 1, 1]

# Component id of the card's picture, which the button tints.
CARD_GRAPHIC = 1


def rect(anchor_min, anchor_max, pivot, size, position):
    return {"type": "Engine.UI.RectTransform",
            "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                       "sizeDelta": size, "anchoredPosition": position}}


def stretch(size=(0, 0), position=(0, 0)):
    return rect([0, 0], [1, 1], [0.5, 0.5], list(size), list(position))


def at(anchor, pivot, size, position):
    return rect(list(anchor), list(anchor), list(pivot), list(size), list(position))


def obj(name, components, children=(), active=True):
    fields = {"name": name}
    if not active:
        fields["active"] = False
    return {"fields": fields, "components": components, "children": list(children)}


def text(value, size, color=INK, bold=False, best_fit=False):
    """Fixed size unless `best_fit`: fitting draws a text several times, which a menu of a hundred
    buttons feels, so only the names of kinds with free-form names shrink to fit."""
    fields = {"text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
              "raycastTarget": False}
    if best_fit:
        fields.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(12, size // 2),
                       "resizeTextMaxSize": size})
    if bold:
        fields["fontStyle"] = "Bold"
    return {"type": "Engine.UI.Text", "fields": fields}


def image(color, sprite=None, component_id=None, raycast=False):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    if not raycast:
        fields["raycastTarget"] = False
    component = {"type": "Engine.UI.Image", "fields": fields}
    if component_id is not None:
        component["id"] = component_id
    return component


def lock():
    """A shade over the whole card with a padlock in its middle."""
    return obj("Lock", [stretch(), image(LOCK_SHADE)], [
        obj("LockIcon", [at((0.5, 0.5), (0.5, 0.5), (56, 56), (0, 14)),
                         image(WHITE, "Buttons/Sprites/Lock")])])


def price(width):
    """A badge along the bottom: a coin and the price ("x20"), drawn over the lock's shade."""
    return obj("ValueToUnlock", [at((0.5, 0), (0.5, 0), (width, 36), (0, 10)), image(BADGE)], [
        obj("CoinIcon", [at((0, 0.5), (0, 0.5), (26, 26), (8, 0)), image(WHITE, "Buttons/Sprites/Coin")]),
        obj("ValueToUnlockAmount", [rect([0, 0], [1, 1], [0.5, 0.5], [-40, 0], [16, 0]),
                                    text("x0", 22, WHITE, bold=True)]),
    ])


def high_score():
    return obj("HighScore", [at((0.5, 0), (0.5, 0), (120, 30), (0, 12))], [
        obj("HighScoreText", [stretch(), text("0", 20, MUTED)])])


def highlight(width):
    """A gold bar under the card for the selected item (Select mode)."""
    return obj("Highlight", [at((0.5, 0), (0.5, 1), (width, 8), (0, -6)), image(GOLD)], active=False)


def stars():
    def face(name, color, x, active):
        return obj(name, [at((0.5, 0.5), (0.5, 0.5), (36, 36), (x, 0)), image(color, "Dialog/Sprites/Star")],
                   active=active)
    children = []
    for number, x in ((1, -42), (2, 0), (3, 42)):
        children.append(face("Star%dNotWon" % number, DIM_STAR, x, True))
        children.append(face("Star%dWon" % number, GOLD, x, False))
    return obj("StarsWon", [at((0.5, 0.5), (0.5, 0.5), (132, 40), (0, 0))], children)


def button_root(name, component, size, children):
    return {"root": obj(name, [
        {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": list(size)}},
        image(CARD, component_id=CARD_GRAPHIC, raycast=True),
        {"type": "Engine.UI.Button", "fields": {"targetGraphic": {"ref": CARD_GRAPHIC}}},
        {"type": "Engine.UI.Shadow", "fields": {"effectColor": [0, 0, 0, 0.25], "effectDistance": [0, -4]}},
        {"type": component},
        {"type": "Engine.Animator", "fields": {"runtimeAnimatorController": {"asset": "Animators/GameItemUnlock"}}},
    ], children)}


def level_button():
    size = (150, 176)
    return button_root("LevelButton", "Brantel.GameStructure.Levels.Components.LevelButton", size, [
        obj("Name", [rect([0, 1], [1, 1], [0.5, 1], [-16, 44], [0, -10]), text("Level", 26, INK, bold=True)]),
        stars(),
        high_score(),
        lock(),
        price(112),
        highlight(110),
    ])


def picture_button(name, component):
    size = (180, 210)
    return button_root(name, component, size, [
        obj("Name", [rect([0, 1], [1, 1], [0.5, 1], [-16, 40], [0, -8]), text(name, 24, INK, bold=True,
                                                                          best_fit=True)]),
        obj("Sprite", [at((0.5, 0.5), (0.5, 0.5), (104, 104), (0, 4)), image(WHITE)]),
        high_score(),
        lock(),
        price(120),
        highlight(130),
    ])


def unlock_content():
    """Content for the unlock dialogs (a flow's ...ContentPrefab): a padlock beside a coin,
    placed between the two paragraphs, which the flows fill as usual."""
    return {"root": obj("UnlockContent", [{"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [560, 104]}}], [
        obj("Lock", [at((0.5, 0.5), (0.5, 0.5), (72, 72), (-48, 0)), image(INK, "Buttons/Sprites/Lock")]),
        obj("Coin", [at((0.5, 0.5), (0.5, 0.5), (60, 60), (48, 0)), image(GOLD, "Buttons/Sprites/Coin")]),
    ])}


def unlock_controller():
    # The display changes half-way through the presentation (the animation event), as the
    # number displays do theirs.
    return {
        "parameters": [{"name": "Unlock", "type": "Trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1, "loop": True},
            {"name": "Unlock", "length": 0.4, "events": [{"time": 0.2, "function": "SetupDisplay"}]},
        ],
        "transitions": [
            {"from": "Any", "to": "Unlock", "conditions": [{"parameter": "Unlock", "mode": "If"}]},
            {"from": "Unlock", "to": "Idle", "hasExitTime": True, "exitTime": 1},
        ],
    }


def png(size, inside, samples=4):
    """A white shape on transparent ground (`inside(x, y)` in pixels), edges supersampled."""
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            covered = sum(inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                          for i in range(samples) for j in range(samples))
            row += bytes([255, 255, 255, round(255 * covered / (samples * samples))])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def padlock(size=96):
    s = size / 96.0

    def inside(x, y):
        x, y = x / s, y / s
        body = 18 <= x <= 78 and 42 <= y <= 88
        keyhole = math.hypot(x - 48, y - 60) < 6 or (45 <= x <= 51 and 60 <= y <= 74)
        ring = 14 <= math.hypot(x - 48, y - 38) <= 24 and y <= 44
        return (body and not keyhole) or ring
    return png(size, inside)


def coin(size=64):
    c = size / 2.0

    def inside(x, y):
        r = math.hypot(x - c, y - c)
        return r < 0.47 * size and not (0.33 * size < r < 0.38 * size)
    return png(size, inside)


def main():
    os.makedirs(os.path.join(ROOT, "Sprites"), exist_ok=True)
    templates = {
        "LevelButton": level_button(),
        "WorldButton": picture_button("WorldButton", "Brantel.GameStructure.Worlds.Components.WorldButton"),
        "CharacterButton": picture_button("CharacterButton",
                                          "Brantel.GameStructure.Characters.Components.CharacterButton"),
        "PlayerButton": picture_button("PlayerButton", "Brantel.GameStructure.Players.Components.PlayerButton"),
        "GenericGameItemButton": picture_button(
            "GenericGameItemButton", "Brantel.GameStructure.GenericGameItems.Components.GenericGameItemButton"),
    }
    for name, document in templates.items():
        with open(os.path.join(ROOT, name + ".prefab.json"), "w", encoding="utf-8") as out:
            json.dump(document, out, indent=1, ensure_ascii=False)
            out.write("\n")
    content = os.path.join(RESOURCES, "Dialog", "Content")
    os.makedirs(content, exist_ok=True)
    with open(os.path.join(content, "UnlockContent.prefab.json"), "w", encoding="utf-8") as out:
        json.dump(unlock_content(), out, indent=1, ensure_ascii=False)
        out.write("\n")
    with open(os.path.join(ROOT, "Sprites", "Lock.png"), "wb") as out:
        out.write(padlock())
    with open(os.path.join(ROOT, "Sprites", "Coin.png"), "wb") as out:
        out.write(coin())
    with open(os.path.join(RESOURCES, "Animators", "GameItemUnlock.controller.json"), "w", encoding="utf-8") as out:
        json.dump(unlock_controller(), out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
