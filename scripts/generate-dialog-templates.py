#!/usr/bin/env python3
"""Makes the framework's default dialog templates under Brantel/Resources/Dialog: the general
message, the rating prompt, and the game-over, pause and settings windows, with the star sprite
they use. Running it again gives the same files.

    python3 scripts/generate-dialog-templates.py

Every template is laid out on a 1280 x 720 reference canvas that matches width and height
equally, so a 720 x 1280 phone screen gets the same canvas units turned on end; panels are at
most 640 units wide and fit both."""

import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Brantel", "Resources", "Dialog")
DIALOG = "Brantel.UI.Dialogs.Components.DialogInstance"
GAME_OVER = "Brantel.UI.Dialogs.Components.GameOver"
PAUSE_WINDOW = "Brantel.UI.Dialogs.Components.PauseWindow"
# Id of the window component on a template's root, after the dialog's own id 1.
WINDOW = 2

INK = [0.106, 0.165, 0.290, 1]
MUTED = [0.357, 0.420, 0.549, 1]
PANEL = [0.976, 0.980, 0.992, 1]
BACKDROP = [0.02, 0.03, 0.08, 0.62]
BLUE = [0.184, 0.498, 0.878, 1]
GREY = [0.55, 0.58, 0.64, 1]
GREEN = [0.18, 0.62, 0.27, 1]
RED = [0.80, 0.20, 0.24, 1]
GOLD = [0.98, 0.76, 0.12, 1]
DIM_STAR = [0.80, 0.82, 0.86, 1]
WHITE = [1, 1, 1, 1]


class Ids:
    """File-local ids, handed out in document order."""

    def __init__(self):
        self.next = 1

    def take(self):
        value = self.next
        self.next += 1
        return value


def rect(anchor_min, anchor_max, pivot, size, position):
    return {"type": "Engine.UI.RectTransform",
            "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
                       "sizeDelta": size, "anchoredPosition": position}}


def stretch(size=(0, 0), position=(0, 0)):
    return rect([0, 0], [1, 1], [0.5, 0.5], list(size), list(position))


def at(anchor, pivot, size, position):
    return rect(list(anchor), list(anchor), list(pivot), list(size), list(position))


def obj(name, components, children=(), active=True, object_id=None):
    fields = {"name": name}
    if not active:
        fields["active"] = False
    node = {"fields": fields, "components": components, "children": list(children)}
    if object_id is not None:
        node = {"id": object_id, **node}
    return node


def text(value, size, color=INK, alignment="MiddleCenter", bold=False, best_fit=False):
    fields = {"text": value, "fontSize": size, "color": color, "alignment": alignment, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    if best_fit:
        fields.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(14, size // 2),
                       "resizeTextMaxSize": size})
    return {"type": "Engine.UI.Text", "fields": fields}


def image(color, sprite=None, raycast=True, component_id=None):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = {"asset": sprite}
    if not raycast:
        fields["raycastTarget"] = False
    component = {"type": "Engine.UI.Image", "fields": fields}
    if component_id is not None:
        component["id"] = component_id
    return component


def button(ids, name, label, placement, calls, color=BLUE, active=True, label_size=30):
    """A coloured button with a white label; `calls` are (method, argument or None) on the dialog,
    or (method, argument, component id, component type) on another component of the file."""
    graphic = ids.take()
    on_click = []
    for method, argument, *owner in calls:
        target, component = owner if owner else (1, DIALOG)
        call = {"target": {"ref": target}, "component": component, "method": method}
        if argument is not None:
            call["argument"] = argument
        on_click.append(call)
    components = [placement, image(color, component_id=graphic),
                  {"type": "Engine.UI.Button", "fields": {"targetGraphic": {"ref": graphic}, "onClick": on_click}},
                  {"type": "Engine.UI.Shadow", "fields": {"effectColor": [0, 0, 0, 0.25],
                                                          "effectDistance": [0, -3]}}]
    return obj(name, components, [obj("Text", [stretch(), text(label, label_size, WHITE, bold=True)])],
               active=active)


def button_row(children, y=30, cell=(220, 72)):
    """A centred row along the panel's bottom; inactive buttons take no cell."""
    return obj("Buttons", [
        rect([0, 0], [1, 0], [0.5, 0], [-40, cell[1] + 4], [0, y]),
        {"type": "Engine.UI.GridLayoutGroup",
         "fields": {"cellSize": list(cell), "spacing": [24, 0], "childAlignment": "MiddleCenter",
                    "constraint": "FixedRowCount", "constraintCount": 1}}], children)


def dialog(name, panel_size, panel_children, sorting_order=100, root_components=()):
    """Root with the canvas and the DialogInstance; its only child is the inactive body, a dimmed
    backdrop that catches every click behind the dialog and the panel in its middle."""
    body = obj("Dialog", [stretch()], [
        obj("Backdrop", [stretch(), image(BACKDROP)]),
        obj("Panel", [at((0.5, 0.5), (0.5, 0.5), panel_size, (0, 0)), image(PANEL),
                      {"type": "Engine.UI.Shadow", "fields": {"effectColor": [0, 0, 0, 0.35],
                                                              "effectDistance": [0, -8]}},
                      {"type": "Brantel.UI.Dialogs.Components.DialogShowAnimation"}],
            panel_children)], active=False)
    root = obj(name, [
        {"type": "Engine.UI.RectTransform"},
        {"type": "Engine.UI.Canvas", "fields": {"sortingOrder": sorting_order}},
        {"type": "Engine.UI.CanvasScaler",
         "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                    "matchWidthOrHeight": 0.5}},
        {"type": DIALOG, "id": 1}, *root_components], [body])
    return {"root": root}


def title(value="", y=-26):
    return obj("ph_Title", [rect([0, 1], [1, 1], [0.5, 1], [-200, 70], [0, y]), text(value, 42, bold=True,
                                                                                     best_fit=True)])


def message_body(ids, buttons, panel_height=460):
    """Title with an optional picture beside it, the two paragraphs stacked in Content, buttons."""
    content = obj("Content", [
        stretch((-80, -236), (0, 6)),
        {"type": "Engine.UI.GridLayoutGroup",
         "fields": {"cellSize": [560, 104], "spacing": [0, 8], "childAlignment": "MiddleCenter",
                    "constraint": "FixedColumnCount", "constraintCount": 1}}], [
        obj("ph_Text", [stretch(), text("", 30, best_fit=True)]),
        obj("ph_Text2", [stretch(), text("", 26, MUTED, best_fit=True)]),
    ])
    return [
        obj("ph_Image", [at((0, 1), (0, 1), (76, 76), (26, -22)), image(WHITE, raycast=False)]),
        title(),
        content,
        button_row(buttons),
    ]


def general_message():
    # No ready-made buttons: generated ones carry the localised texts of "Button.Ok" and so on.
    return with_ids("GeneralMessage", (640, 460), lambda ids: message_body(
        ids, [button(ids, "TextButton", "Button", {"type": "Engine.UI.RectTransform"}, [], active=False)]))


def with_ids(name, size, make_children, root_components=(), window=None):
    """Id 1 is the dialog component on the root, which the buttons call; a window component
    (`window`, its type) goes beside it with id 2."""
    ids = Ids()
    ids.take()
    if window:
        assert ids.take() == WINDOW
        root_components = [{"type": window, "id": WINDOW}, *root_components]
    return dialog(name, size, make_children(ids), root_components=root_components)


def game_feedback_dialog():
    # Its own buttons serve every prompt: Yes rates, No declines and Later asks again another
    # time (a custom result). The plain rating prompt's Ok is generated from TextButton.
    def children(ids):
        placement = {"type": "Engine.UI.RectTransform"}
        return message_body(ids, [
            button(ids, "YesButton", "Yes", placement, [("DoneYes", None)], GREEN),
            button(ids, "LaterButton", "Later", placement, [("DoneCustom", 0)], GREY),
            button(ids, "NoButton", "No", placement, [("DoneNo", None)], RED),
            button(ids, "TextButton", "Button", placement, [], active=False),
        ])
    return with_ids("GameFeedbackDialog", (640, 460), children)


def label_value(name, result_name, label, y, value=""):
    return obj(name, [at((0.5, 1), (0.5, 1), (520, 44), (0, y))], [
        obj(name + "Label", [rect([0, 0], [0.5, 1], [0, 0.5], [0, 0], [0, 0]), text(label, 28, MUTED, "MiddleLeft")]),
        obj(result_name, [rect([0.5, 0], [1, 1], [1, 0.5], [0, 0], [0, 0]),
                          text(value, 30, INK, "MiddleRight", bold=True)]),
    ])


def star(name, x):
    def face(face_name, color, active):
        return obj(face_name, [stretch(), image(color, "Dialog/Sprites/Star", raycast=False)], active=active)
    return obj(name, [at((0.5, 0.5), (0.5, 0.5), (92, 92), (x, 0)),
                      {"type": "Engine.Animation", "fields": {"clip": "Pop", "clips": [{"name": "Pop", "length": 0.4}],
                                                              "playAutomatically": False}}],
               [face("NotWon", DIM_STAR, True), face("Won", GOLD, False)])


def game_over():
    def children(ids):
        placement = {"type": "Engine.UI.RectTransform"}
        headline = [
            obj("Lost", [at((0.5, 1), (0.5, 1), (560, 70), (0, -22)), text("Level failed", 44, RED, bold=True)],
                active=False),
            obj("Won", [at((0.5, 1), (0.5, 1), (560, 70), (0, -22)), text("Level complete!", 44, GREEN, bold=True)],
                active=False),
            obj("GameWon", [at((0.5, 1), (0.5, 1), (560, 70), (0, -22)), text("You won the game!", 44, GREEN,
                                                                                 bold=True)], active=False),
            obj("WorldWon", [at((0.5, 1), (0.5, 1), (560, 70), (0, -22)), text("World complete!", 44, GREEN,
                                                                                  bold=True)], active=False),
            obj("LevelWon", [at((0.5, 1), (0.5, 1), (560, 70), (0, -22)), text("Level complete!", 44, GREEN,
                                                                                  bold=True)], active=False),
        ]
        return headline + [
            obj("AchievementText", [at((0.5, 1), (0.5, 1), (580, 44), (0, -92)), text("", 26, MUTED, best_fit=True)]),
            obj("Stars", [at((0.5, 1), (0.5, 1), (360, 100), (0, -146))], [
                star("Star1", -110), star("Star2", 0), star("Star3", 110),
                obj("StarWon", [at((0.5, 0), (0.5, 1), (360, 30), (0, 0)), text("New star!", 22, GOLD, bold=True)],
                    active=False),
            ]),
            label_value("Time", "TimeResult", "Time", -262, "00.00"),
            label_value("Coins", "CoinsResult", "Coins", -308, "0"),
            obj("Score", [at((0.5, 1), (0.5, 1), (560, 76), (0, -354))], [
                obj("ScoreResult", [stretch(), text("", 28, INK, bold=True, best_fit=True)])]),
            obj("TargetCoins", [at((0.5, 1), (0.5, 1), (560, 36), (0, -432)), text("", 22, MUTED, best_fit=True)]),
            button_row([button(ids, "RetryButton", "Retry", placement, [("Retry", None, WINDOW, GAME_OVER)], GREY),
                        button(ids, "ContinueButton", "Continue", placement,
                               [("Continue", None, WINDOW, GAME_OVER)], BLUE)]),
        ]
    return with_ids("GameOver", (640, 580), children, window=GAME_OVER)


def pause_window():
    def children(ids):
        placement = {"type": "Engine.UI.RectTransform"}
        column = obj("Buttons", [
            stretch((-120, -130), (0, -40)),
            {"type": "Engine.UI.GridLayoutGroup",
             "fields": {"cellSize": [360, 68], "spacing": [0, 16], "childAlignment": "UpperCenter",
                        "constraint": "FixedColumnCount", "constraintCount": 1}}], [
            button(ids, "Resume", "Resume", placement, [("Resume", None, WINDOW, PAUSE_WINDOW)], GREEN),
            button(ids, "Restart", "Restart", placement, [("Restart", None, WINDOW, PAUSE_WINDOW)], BLUE,
                   active=False),
            button(ids, "Options", "Options", placement, [("Options", None, WINDOW, PAUSE_WINDOW)], BLUE,
                   active=False),
            button(ids, "ExitLevel", "Exit level", placement, [("ExitLevel", None, WINDOW, PAUSE_WINDOW)], GREY,
                   active=False),
            button(ids, "Quit", "Quit", placement, [("Quit", None, WINDOW, PAUSE_WINDOW)], RED, active=False),
        ])
        return [title("Paused"), column]
    return with_ids("PauseWindow", (520, 560), children, window=PAUSE_WINDOW)


def slider(ids, name, label, y):
    fill = ids.take()
    handle = ids.take()
    return obj(name + "Row", [at((0.5, 1), (0.5, 1), (560, 60), (0, y))], [
        obj(name + "Label", [rect([0, 0], [0.35, 1], [0, 0.5], [0, 0], [0, 0]), text(label, 28, INK, "MiddleLeft")]),
        obj(name, [rect([0.38, 0.5], [1, 0.5], [0.5, 0.5], [0, 28], [0, 0]),
                   {"type": "Engine.UI.Slider",
                    "fields": {"minValue": 0, "maxValue": 1, "value": 1, "fillRect": {"ref": fill},
                               "handleRect": {"ref": handle}}}], [
            obj("Background", [stretch((0, -12)), image([0.82, 0.85, 0.90, 1])]),
            obj("Fill Area", [stretch((0, -12))], [
                obj("Fill", [{"type": "Engine.UI.RectTransform", "id": fill,
                              "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                             image(BLUE, raycast=False)])]),
            obj("Handle Slide Area", [stretch((-28, 0))], [
                obj("Handle", [{"type": "Engine.UI.RectTransform", "id": handle,
                                "fields": {"anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [28, 8]}},
                               image(INK)])]),
        ]),
    ])


def settings_window():
    def children(ids):
        placement = {"type": "Engine.UI.RectTransform"}
        caption = ids.take()
        language = obj("LanguageRow", [at((0.5, 1), (0.5, 1), (560, 60), (0, -260))], [
            obj("LanguageLabel", [rect([0, 0], [0.35, 1], [0, 0.5], [0, 0], [0, 0]),
                                  text("Language", 28, INK, "MiddleLeft")]),
            obj("LanguageDropdown", [rect([0.38, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
                                     image([0.90, 0.92, 0.96, 1]),
                                     {"type": "Engine.UI.Dropdown",
                                      "fields": {"captionText": {"ref": caption}, "itemHeight": 48}}], [
                obj("Label", [stretch((-24, 0)),
                              {**text("", 28, INK, "MiddleLeft"), "id": caption}])]),
        ])
        return [
            title("Settings"),
            slider(ids, "MusicSlider", "Music", -120),
            slider(ids, "SfxSlider", "Effects", -190),
            language,
            button_row([button(ids, "CancelButton", "Cancel", placement, [("DoneCancel", None)], GREY),
                        button(ids, "OkButton", "OK", placement, [("DoneOk", None)], BLUE)]),
        ]
    # The window's component follows the sliders and the list itself.
    return with_ids("Settings", (640, 460), children, [{"type": "Brantel.UI.Dialogs.Components.Settings"}])


def star_png(size=128, samples=4):
    """A white five-pointed star on transparent ground, edges smoothed by supersampling."""
    outer, inner = 0.48 * size, 0.20 * size
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = math.pi / 2 + k * math.pi / 5
        points.append((size / 2 + radius * math.cos(angle), size / 2 - radius * math.sin(angle)))

    def inside(x, y):
        hit = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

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


def main():
    os.makedirs(os.path.join(ROOT, "Sprites"), exist_ok=True)
    templates = {"GeneralMessage": general_message(), "GameFeedbackDialog": game_feedback_dialog(),
                 "GameOver": game_over(), "PauseWindow": pause_window(), "Settings": settings_window()}
    for name, document in templates.items():
        with open(os.path.join(ROOT, name + ".prefab.json"), "w", encoding="utf-8") as out:
            json.dump(document, out, indent=1, ensure_ascii=False)
            out.write("\n")
    with open(os.path.join(ROOT, "Sprites", "Star.png"), "wb") as out:
        out.write(star_png())


if __name__ == "__main__":
    main()
