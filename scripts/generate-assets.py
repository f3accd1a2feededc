#!/usr/bin/env python3
"""Makes the colouring toy's resources: palette and part materials, sprites, the music loop and
the click, and the scenes. Everything under App/Resources except what a designer edits by hand is
written here, so running it again gives the same files.

    python3 scripts/generate-assets.py [--no-ui]

--no-ui leaves the interface widgets out of the scenes (for engines built without them)."""

import argparse
import base64
import json
import math
import os
import struct
import sys
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "App", "Resources")

# --- the palette ---------------------------------------------------------------------------------
# 61 colours, in the order of the grid: warm to cool, then neutrals. docs/palette.md lists them.
PALETTE = [
    ("Cherry", "#D7263D"), ("Scarlet", "#F03A2E"), ("Tomato", "#FF6347"), ("Coral", "#FF7F66"),
    ("Salmon", "#FA9A85"), ("Tangerine", "#F28C28"), ("Pumpkin", "#FF7518"), ("Apricot", "#FBB36B"),
    ("Marigold", "#F6A91B"), ("Sunflower", "#FFC512"), ("Lemon", "#FFE74C"), ("Butter", "#FFF1A8"),
    ("Lime", "#A4DE02"), ("Chartreuse", "#7FD13B"), ("Leaf", "#4CAF50"), ("Grass", "#2E9E44"),
    ("Emerald", "#1B8A5A"), ("Forest", "#1F5F3A"), ("Olive", "#7A8B2B"), ("Sage", "#A3B899"),
    ("Mint", "#98E2C6"), ("Seafoam", "#4FD1A8"), ("Teal", "#14918C"), ("Turquoise", "#2EC4D6"),
    ("Aqua", "#6FE3F0"), ("Sky", "#74B9FF"), ("Cornflower", "#5B8DEF"), ("Azure", "#2F7FE0"),
    ("Cobalt", "#1F4FBF"), ("Navy", "#1B2A6B"), ("Denim", "#3B5B92"), ("Periwinkle", "#A5A8F0"),
    ("Lavender", "#C4A8F0"), ("Violet", "#8A4FE0"), ("Purple", "#6A2C9E"), ("Plum", "#8E3B7A"),
    ("Grape", "#5B2A6E"), ("Orchid", "#D67BD9"), ("Magenta", "#E0339E"), ("Bubblegum", "#FF8AC2"),
    ("Rose", "#F5A3B5"), ("Raspberry", "#C2185B"), ("Blush", "#FBD3D9"), ("Peach", "#FFD2AE"),
    ("Sand", "#E6CFA1"), ("Caramel", "#C68A4C"), ("Cinnamon", "#A0522D"), ("Chocolate", "#6B3E26"),
    ("Coffee", "#4A2E21"), ("Brick", "#9E3B2C"), ("Rust", "#B7472A"), ("Gold", "#D4AF37"),
    ("Silver", "#C0C4CC"), ("Bronze", "#B0793B"), ("Snow", "#FAFAFA"), ("Cloud", "#E3E6EA"),
    ("Pebble", "#B5B9BF"), ("Slate", "#7D8590"), ("Graphite", "#4D525A"), ("Charcoal", "#2B2E33"),
    ("Ink", "#111317"),
]
assert len(PALETTE) == 61

# Finishes the parts cycle through when tapped. Neighbours in a part's list differ at a glance.
FINISHES = {
    "CandyRed": "#E03A3E", "OceanBlue": "#2F80ED", "SunYellow": "#FFC93C", "MintGreen": "#3DDC97",
    "Snow": "#F4F5F7", "Charcoal": "#2D3038", "Chrome": "#C9CED6", "Tyre": "#1E1F22",
    "Tangerine": "#FF8A3D", "Violet": "#9B5DE5", "Bubblegum": "#FF7EB6", "GoldLeaf": "#E3B341",
    "Teal": "#1AA6A6", "Cocoa": "#7B4B2A", "Lamp": "#FFF4C2", "Glass": "#9FD8F5",
}


# How the finishes read besides their colour: metals mirror their surroundings, glass is
# see-through, paint is glossy and rubber is not. Others get the engine's soft default.
SURFACES = {
    "Chrome": {"floats": {"_Metallic": 1.0, "_Glossiness": 0.85}},
    # Everything not named below: a soft satin sheen.
    "GoldLeaf": {"floats": {"_Metallic": 1.0, "_Glossiness": 0.7}},
    "Glass": {"shader": "Standard (Transparent)", "alpha": 0.45, "floats": {"_Glossiness": 0.95}},
    "Tyre": {"floats": {"_Glossiness": 0.05}},
    "Charcoal": {"floats": {"_Glossiness": 0.15}},
    "CandyRed": {"floats": {"_Glossiness": 0.6}}, "OceanBlue": {"floats": {"_Glossiness": 0.6}},
    "SunYellow": {"floats": {"_Glossiness": 0.6}}, "Violet": {"floats": {"_Glossiness": 0.6}},
}


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)]


def write_json(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def make_materials():
    for index, (name, colour) in enumerate(PALETTE):
        write_json(f"Palette/{name}.material.json", {"shader": "Standard", "color": rgb(colour) + [1],
                                                     "floats": {"_Glossiness": 0.5}})
    # Unlit: a flat floor shades the same everywhere, and it covers half the screen.
    write_json("Materials/Floor.material.json", {"shader": "Unlit/Color", "color": rgb("#D3DAE5") + [1]})
    write_json("Materials/SoftShadow.material.json", {"shader": "Unlit/Transparent", "color": rgb("#1B2A4A") + [0.55],
                                                      "texture": "Sprites/SoftShadow"})
    for name, colour in FINISHES.items():
        surface = SURFACES.get(name, {})
        material = {"shader": surface.get("shader", "Standard"), "color": rgb(colour) + [surface.get("alpha", 1)]}
        material["floats"] = surface.get("floats", {"_Glossiness": 0.35})
        write_json(f"Materials/{name}.material.json", material)


# --- pictures --------------------------------------------------------------------------------
def write_png(relative, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..1, y downwards."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b, a = pixel(x + 0.5, y + 0.5)
            rows.extend(max(0, min(255, int(round(c * 255)))) for c in (r, g, b, a))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def coverage(distance):
    """Anti-aliased coverage of a signed distance (negative inside), one pixel wide."""
    return max(0.0, min(1.0, 0.5 - distance))


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def segment(x, y, ax, ay, bx, by, r):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - dx * t, py - dy * t) - r


def white(alpha):
    return (1.0, 1.0, 1.0, alpha)


def icon(relative, shape, size=96):
    write_png(relative, size, size, lambda x, y: white(coverage(shape(x * 96 / size, y * 96 / size) * size / 96)))


def speaker(x, y):
    body = rounded_box(x, y, 30, 48, 10, 12, 2)
    cone = max(abs(y - 48) - (x - 28) * 0.9 - 4, x - 52, 28 - x)
    return min(body, cone)


def sound_on(x, y):
    d = speaker(x, y)
    for radius in (14, 26):
        ring = abs(math.hypot(x - 52, y - 48) - radius) - 3.5
        ring = max(ring, 52 - x + 2, abs(math.atan2(y - 48, x - 52)) * radius - radius * 0.85)
        d = min(d, ring)
    return d


def sound_off(x, y):
    return min(speaker(x, y), segment(x, y, 60, 34, 84, 62, 4), segment(x, y, 84, 34, 60, 62, 4))


def back_arrow(x, y):
    return min(segment(x, y, 26, 48, 72, 48, 6), segment(x, y, 26, 48, 46, 28, 6), segment(x, y, 26, 48, 46, 68, 6))


def info(x, y):
    return min(math.hypot(x - 48, y - 26) - 7, rounded_box(x, y, 48, 60, 6, 20, 3))


def power(x, y):
    ring = abs(math.hypot(x - 48, y - 52) - 26) - 5
    if y < 44:  # the gap at the top of the ring, where the stroke comes down
        ring = max(ring, 12 - abs(x - 48))
    return min(ring, segment(x, y, 48, 16, 48, 46, 5))


def grid_icon(x, y):
    d = 1e9
    for cx in (30, 66):
        for cy in (30, 66):
            d = min(d, rounded_box(x, y, cx, cy, 13, 13, 4))
    return d


def brush(x, y):
    return min(segment(x, y, 30, 70, 66, 30, 6), math.hypot(x - 26, y - 74) - 10)


def afresh(x, y):
    """A circular arrow: start again."""
    angle = math.atan2(y - 50, x - 48)
    ring = abs(math.hypot(x - 48, y - 50) - 26) - 5
    if -2.2 < angle < -1.2:  # the gap at the top left, where the arrow head sits
        ring = max(ring, 6)
    head = min(segment(x, y, 34, 26, 50, 20, 5), segment(x, y, 34, 26, 40, 42, 5))
    return min(ring, head)


# Pictures drawn sliced: their rounded corners keep their radius at any size. The border (left,
# bottom, right, top, in pixels) covers each corner's curve and goes into the import settings.
SLICED_BORDERS = {"Button": [32, 32, 32, 32], "Panel": [56, 56, 56, 56]}


def sprite_fields(sprite):
    fields = {"sprite": asset(f"Sprites/{sprite}")}
    if sprite in SLICED_BORDERS:
        fields["type"] = "Sliced"
    return fields


def model_template(name, layout):
    """The model as an object template with only what draws it, for its picture on the menu."""
    def strip(o):
        o["components"] = [c for c in o["components"]
                           if c["type"] in ("Engine.Transform", "Engine.MeshFilter", "Engine.MeshRenderer")]
        o.pop("id", None)
        for c in o["components"]:
            c.pop("id", None)
        for child in o["children"]:
            strip(child)
        return o
    body, _, _ = model(Scene(), name, layout, 0)
    return {"root": strip(body)}


def model_button(scene, name, b):
    """A menu button showing a picture of its model, rendered at start, above its label."""
    label = b["children"][0]
    label["components"][0] = rect((0, 0), (-16, 0), (0, 8), (0.5, 0), (1, 0.34))
    b["children"].insert(0, scene.obj("Picture", [
        rect((0, 0.3), (-12, -10), (0, -5), (0.5, 0.5), (1, 1)),
        comp("Engine.UI.Image", {"color": [1, 1, 1, 1], "raycastTarget": False}),
        comp("ModelPicture", {"model": asset(f"Models/{name}"), "width": 268, "height": 96}),
    ]))
    return b


def make_sprites():
    for name, border in SLICED_BORDERS.items():
        write_json(f"Sprites/{name}.png.meta", {"spriteBorder": border})
    write_png("Sprites/Swatch.png", 64, 64, lambda x, y: (
        (1, 1, 1, coverage(rounded_box(x, y, 32, 32, 30, 30, 10)))))
    write_png("Sprites/Button.png", 96, 96, lambda x, y: white(coverage(rounded_box(x, y, 48, 48, 46, 46, 22))))
    write_png("Sprites/Panel.png", 384, 384, lambda x, y: white(coverage(rounded_box(x, y, 192, 192, 190, 190, 40))))
    write_png("Sprites/Round.png", 96, 96, lambda x, y: white(coverage(math.hypot(x - 48, y - 48) - 46)))
    icon("Sprites/SoundOn.png", sound_on)
    icon("Sprites/SoundOff.png", sound_off)
    icon("Sprites/Back.png", back_arrow)
    icon("Sprites/Info.png", info)
    icon("Sprites/Quit.png", power)
    icon("Sprites/MoreGames.png", grid_icon)
    icon("Sprites/Finish.png", brush)
    icon("Sprites/Afresh.png", afresh)
    # The shadow under a model: dark in the middle, fading to nothing at the rim.
    write_png("Sprites/SoftShadow.png", 128, 128, lambda x, y: (
        0, 0, 0, max(0.0, 1 - math.hypot(x - 64, y - 64) / 62) ** 1.6))

    # The studio's mark for the splash screen: three overlapping paint drops.
    drops = [((88, 100), (0.94, 0.23, 0.24)), ((168, 100), (0.18, 0.5, 0.93)), ((128, 160), (1.0, 0.79, 0.24))]
    def logo(x, y):
        r = g = b = a = 0.0
        for (cx, cy), colour in drops:
            c = coverage(math.hypot(x - cx, y - cy) - 58) * 0.85
            r, g, b = (r * (1 - c) + colour[0] * c, g * (1 - c) + colour[1] * c, b * (1 - c) + colour[2] * c)
            a = a + c * (1 - a)
        return (r / a if a else 0, g / a if a else 0, b / a if a else 0, a) if a else (0, 0, 0, 0)
    write_png("Sprites/Logo.png", 256, 256, logo)


# --- sounds ------------------------------------------------------------------------------------
RATE = 22050


def write_wav(relative, samples):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def note(frequency, start, length, volume, out, bright=0.3):
    begin, count = int(start * RATE), int(length * RATE)
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / 0.01) * math.exp(-3.0 * t / length)
        value = math.sin(2 * math.pi * frequency * t) + bright * math.sin(4 * math.pi * frequency * t)
        if begin + i < len(out):
            out[begin + i] += value * envelope * volume


def make_sounds():
    # A gentle four-chord loop (C, Am, F, G), two beats a chord at 100 beats a minute, that
    # ends where it starts so it loops without a seam.
    beat = 0.6
    chords = [[261.63, 329.63, 392.0], [220.0, 261.63, 329.63], [174.61, 220.0, 261.63], [196.0, 246.94, 293.66]]
    melody = [523.25, 587.33, 659.25, 587.33, 523.25, 440.0, 349.23, 392.0,
              440.0, 523.25, 587.33, 523.25, 392.0, 440.0, 493.88, 392.0]
    length = beat * 2 * len(chords) * 2
    music = [0.0] * int(length * RATE)
    for bar in range(len(chords) * 2):
        chord = chords[bar % len(chords)]
        for f in chord:
            note(f, bar * 2 * beat, 2 * beat, 0.09, music, bright=0.1)
        note(chord[0] / 2, bar * 2 * beat, beat * 0.9, 0.16, music, bright=0.5)
        note(chord[0] / 2, bar * 2 * beat + beat, beat * 0.9, 0.12, music, bright=0.5)
    for i, f in enumerate(melody):
        note(f, i * beat, beat * 0.95, 0.12, music, bright=0.2)
    write_wav("Sounds/MusicLoop.wav", music)

    click = [0.0] * int(0.06 * RATE)
    for i in range(len(click)):
        t = i / RATE
        click[i] = math.sin(2 * math.pi * (1800 - 12000 * t) * t) * math.exp(-t * 90) * 0.8
    write_wav("Sounds/Click.wav", click)


# --- scenes ------------------------------------------------------------------------------------
class Scene:
    def __init__(self):
        self.next_id = 1
        self.roots = []

    def id(self):
        self.next_id += 1
        return self.next_id - 1

    def obj(self, name, components=(), children=(), active=True, tag=None, id=None, transform=None):
        o = {"fields": {"name": name}, "components": list(components), "children": list(children)}
        if id is not None:
            o["id"] = id
        if not active:
            o["fields"]["active"] = False
        if tag:
            o["fields"]["tag"] = tag
        if transform:
            o["components"].insert(0, transform)
        return o

    def document(self):
        return {"objects": self.roots}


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


def game_manager(scene):
    return scene.obj("GameManager", [comp("Brantel.GameStructure.GameManager", {"GameName": "Colour Toy"})])


def camera(scene, position, euler, background):
    return scene.obj("Main Camera", [
        comp("Engine.Camera", {"clearFlags": 2, "backgroundColor": background + [1], "fieldOfView": 40}),
    ], tag="MainCamera", transform=transform(position, euler))


def light(scene):
    return scene.obj("Directional Light", [comp("Engine.Light", {"type": 1, "intensity": 1.0, "shadows": "Soft",
                                                                 "shadowStrength": 0.6})],
                     transform=transform((0, 5, -5), (40, -30, 0)))


# --- model meshes ------------------------------------------------------------------------------
# Softer shapes than the engine's primitives, written as glTF. Each mesh spans -0.5..0.5 on every
# axis, so an object's scale is its size; the rounding is made for that size, so the scale does not
# stretch it. Normals are given for the unscaled mesh: the renderer's normal matrix undoes the scale.


def write_gltf(relative, positions, normals, indices):
    assert len(positions) < 65536
    flat = [c for p in positions for c in p]
    flat_n = [c for n in normals for c in n]
    data = struct.pack(f"<{len(flat)}f", *flat) + struct.pack(f"<{len(flat_n)}f", *flat_n)
    index_offset = len(data)
    data += struct.pack(f"<{len(indices)}H", *indices)
    data += b"\0" * (-len(data) % 4)
    lows = [min(p[i] for p in positions) for i in range(3)]
    highs = [max(p[i] for p in positions) for i in range(3)]
    count = len(positions)
    write_json(relative, {
        "asset": {"version": "2.0", "generator": "generate-assets.py"},
        "buffers": [{"uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode(),
                     "byteLength": len(data)}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": count * 12},
                        {"buffer": 0, "byteOffset": count * 12, "byteLength": count * 12},
                        {"buffer": 0, "byteOffset": index_offset, "byteLength": len(indices) * 2}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": count, "type": "VEC3",
             "min": [round(v, 6) for v in lows], "max": [round(v, 6) for v in highs]},
            {"bufferView": 1, "componentType": 5126, "count": count, "type": "VEC3"},
            {"bufferView": 2, "componentType": 5123, "count": len(indices), "type": "SCALAR"}],
        "meshes": [{"name": os.path.splitext(os.path.basename(relative))[0].split(".")[0],
                    "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2}]}],
    })


def normalised(v):
    length = math.sqrt(sum(c * c for c in v)) or 1.0
    return [c / length for c in v]


def to_unit(size, position, normal):
    """A point and normal of a shape of `size` as the -0.5..0.5 mesh drawn at that scale."""
    return ([position[i] / size[i] for i in range(3)], normalised([normal[i] * size[i] for i in range(3)]))


def add_quad(indices, a, b, c, d, positions, normals):
    """Two triangles a-b-c, a-c-d, turned to face along the vertices' normals (a quad may have
    two corners in one place, at the centre of a disc)."""
    corners = [positions[i] for i in (a, b, c, d)]
    # Newell's normal of the outline: sound for such folded quads too.
    face = [0.0, 0.0, 0.0]
    for k in range(4):
        p, q = corners[k], corners[(k + 1) % 4]
        face[0] += (p[1] - q[1]) * (p[2] + q[2])
        face[1] += (p[2] - q[2]) * (p[0] + q[0])
        face[2] += (p[0] - q[0]) * (p[1] + q[1])
    n = [sum(normals[k][i] for k in (a, b, c, d)) for i in range(3)]
    if sum(face[i] * n[i] for i in range(3)) < 0:
        b, d = d, b
    indices += [a, b, c, a, c, d]


def rounded_box_mesh(relative, size, radius, steps=3):
    """A box of `size` whose edges and corners are rounded with `radius` (world units)."""
    half = [v / 2 for v in size]
    r = min(radius, *(h * 0.95 for h in half))
    inner = [h - r for h in half]

    def stops(axis):
        # Face coordinates along one axis: the flat middle and `steps` samples round each edge.
        arc = [inner[axis] + r * math.sin(math.pi / 2 * k / steps) for k in range(steps + 1)]
        return [-v for v in reversed(arc)] + arc

    positions, normals, indices = [], [], []
    for axis in range(3):
        u_axis, v_axis = [a for a in range(3) if a != axis]
        for sign in (-1, 1):
            us, vs = stops(u_axis), stops(v_axis)
            base = len(positions)
            for u in us:
                for v in vs:
                    p = [0.0, 0.0, 0.0]
                    p[axis], p[u_axis], p[v_axis] = sign * half[axis], u, v
                    q = [max(-inner[i], min(inner[i], p[i])) for i in range(3)]
                    n = normalised([p[i] - q[i] for i in range(3)])
                    point = [q[i] + r * n[i] for i in range(3)]
                    unit_p, unit_n = to_unit(size, point, n)
                    positions.append(unit_p)
                    normals.append(unit_n)
            width = len(vs)
            for i in range(len(us) - 1):
                for j in range(width - 1):
                    a = base + i * width + j
                    add_quad(indices, a, a + width, a + width + 1, a + 1, positions, normals)
    write_gltf(relative, positions, normals, indices)


def tyre_mesh(relative, diameter, width, radius, segments=36, steps=4):
    """A wheel's tyre about the y axis: a drum with rounded shoulders and flat side walls."""
    size = (diameter, width, diameter)
    outer, half = diameter / 2, width / 2
    r = min(radius, half * 0.95, outer * 0.5)
    # The profile from the centre of the top wall, over the shoulder, down the tread, to the bottom.
    profile = [(0.0, half, 0.0, 1.0), (outer - r, half, 0.0, 1.0)]
    for k in range(1, steps + 1):
        a = math.pi / 2 * k / steps
        profile.append((outer - r + r * math.sin(a), half - r + r * math.cos(a), math.sin(a), math.cos(a)))
    for k in range(1, steps + 1):
        a = math.pi / 2 + math.pi / 2 * k / steps
        profile.append((outer - r + r * math.sin(a), -half + r + r * math.cos(a), math.sin(a), math.cos(a)))
    profile.append((0.0, -half, 0.0, -1.0))
    positions, normals, indices = [], [], []
    # A ring of vertices per profile point, the walls' centres included.
    rings = []
    for radial, y, nr, ny in profile:
        ring = []
        for step in range(segments):
            t = 2 * math.pi * step / segments
            c, sn = math.cos(t), math.sin(t)
            unit_p, unit_n = to_unit(size, [radial * c, y, radial * sn], [nr * c, ny, nr * sn])
            ring.append(len(positions))
            positions.append(unit_p)
            normals.append(unit_n)
        rings.append(ring)
    for k in range(len(rings) - 1):
        for step in range(segments):
            t = (step + 1) % segments
            add_quad(indices, rings[k][step], rings[k + 1][step], rings[k + 1][t], rings[k][t], positions, normals)
    write_gltf(relative, positions, normals, indices)


# A part of a model: a primitive with its own shape and a list of finishes it cycles through.
def axis_map(euler):
    """For rotations by multiples of 90 degrees about one axis: which parent axis each local axis
    lies along (so a scaled parent can be undone on each of them)."""
    ex, ey, ez = (round(a / 90) % 4 for a in euler)
    mapping = [0, 1, 2]
    if ex % 2:
        mapping = [0, 2, 1]
    if ey % 2:
        mapping = [2, 1, 0]
    if ez % 2:
        mapping = [1, 0, 2]
    return mapping


def mesh_filter(shape, size, options):
    """The engine's primitive, or a mesh of our own made for this size: "Rounded" is a box with
    rounded edges, "Tyre" a drum with rounded shoulders about the y axis."""
    if shape not in ("Rounded", "Tyre"):
        return comp("Engine.MeshFilter", {"primitive": shape})
    path = f"Models/{options['mesh']}"
    if shape == "Rounded":
        rounded_box_mesh(path + ".gltf", size, options.get("round", 0.08))
    else:
        tyre_mesh(path + ".gltf", size[0], size[1], options.get("round", 0.1))
    return comp("Engine.MeshFilter", {"sharedMesh": asset(path)})


def tap_shape(shape):
    """The shape that fits a mesh: the engine's cylinder and capsule are twice as tall as wide."""
    if shape == "Sphere":
        return "Engine.SphereCollider"
    if shape in ("Cylinder", "Capsule"):
        return ("Engine.BoxCollider", {"size": [1, 2, 1]})
    return "Engine.BoxCollider"


def collider_of(shape):
    """A tap shape named alone or with its fields."""
    return comp(*shape) if isinstance(shape, tuple) else comp(shape)


def placed(position, size, parent_size, euler):
    """Local position and scale of a child given in its parent's own axes and real sizes."""
    mapping = axis_map(euler)
    return ([position[i] / parent_size[i] for i in range(3)],
            [size[i] / parent_size[mapping[i]] for i in range(3)])


def trim(scene, name, shape, finish, position, size, parent_size, euler=(0, 0, 0), options=None):
    """Detail drawn on a part that belongs to it: no shape of its own, so a tap on it is a tap on
    the part (a rim is its wheel's)."""
    local_position, local_scale = placed(position, size, parent_size, euler)
    return scene.obj(name, [
        mesh_filter(shape, size, options or {}),
        comp("Engine.MeshRenderer", {"sharedMaterials": [asset(f"Materials/{finish}")]}),
    ], transform=transform(local_position, euler, local_scale))


def part(scene, name, shape, finishes, position, size, parent_scale=(1, 1, 1), euler=(0, 0, 0), options=None):
    """A tappable part: its shape, a tap shape fitted to it, the finishes it cycles through and its
    trims. `options` may name the tap shape ("collider"), the mesh and its rounding, and trims."""
    options = options or {}
    local_position, local_scale = placed(position, size, parent_scale, euler)
    materials = [asset(f"Materials/{f}") for f in finishes]
    collider = options.get("collider") or tap_shape(shape)
    trims = [trim(scene, *t[:5], size, *t[5:]) for t in options.get("trims", [])]
    return scene.obj(name, [
        mesh_filter(shape, size, options),
        comp("Engine.MeshRenderer", {"sharedMaterials": [materials[0]]}),
        collider_of(collider),
        comp("ClickObjectToChangeColor", {"materials": materials}),
    ], children=trims, transform=transform(local_position, euler, local_scale))


SPHERE_TAP = {"collider": "Engine.SphereCollider"}


def wheel(name, x, z):
    # A tyre with a chrome rim and a dark hub; its tap shape is the disc's outline.
    rim = ("Rim", "Cylinder", "Chrome", (0, 0, 0), (0.48, 0.165, 0.48))
    hub = ("Hub", "Cylinder", "Charcoal", (0, 0, 0), (0.16, 0.18, 0.16))
    return (name, "Tyre", ["Tyre", "OceanBlue", "SunYellow"], (x, -0.38, z), (0.8, 0.3, 0.8), (90, 0, 0),
            {**SPHERE_TAP, "mesh": "CarTyre", "round": 0.1, "trims": [rim, hub]})


def rounded(mesh, radius, **more):
    return {"mesh": mesh, "round": radius, **more}


MODELS = {
    "Car": {
        "title": "Car",
        "body": ("Rounded", (3.2, 0.7, 1.5), "CandyRed", ["CandyRed", "OceanBlue", "SunYellow", "Snow"],
                 rounded("CarBody", 0.2)),
        "yaw": 25,
        "lift": 1.0,
        "parts": [
            # Glass all round; the pillars at its corners make the windows.
            ("Cabin", "Rounded", ["Glass", "Snow", "Charcoal", "SunYellow"], (-0.25, 0.62, 0), (1.7, 0.55, 1.3), (0, 0, 0),
             rounded("CarCabin", 0.12, trims=[
                 (f"Pillar{n}", "Cube", "Snow", (x, 0, z), (0.07, 0.54, 0.07))
                 for n, (x, z) in enumerate([(-0.78, -0.58), (0.78, -0.58), (-0.78, 0.58), (0.78, 0.58)])])),
            ("Roof", "Rounded", ["Snow", "Charcoal", "OceanBlue", "SunYellow"], (-0.25, 0.93, 0), (1.76, 0.08, 1.36), (0, 0, 0),
             rounded("CarRoof", 0.04)),
            wheel("WheelFrontLeft", 1.0, -0.7),
            wheel("WheelFrontRight", 1.0, 0.7),
            wheel("WheelBackLeft", -1.0, -0.7),
            wheel("WheelBackRight", -1.0, 0.7),
            ("HeadlightLeft", "Sphere", ["Lamp", "OceanBlue", "CandyRed"], (1.58, 0.05, -0.48), (0.28, 0.28, 0.28), (0, 0, 0)),
            ("HeadlightRight", "Sphere", ["Lamp", "OceanBlue", "CandyRed"], (1.58, 0.05, 0.48), (0.28, 0.28, 0.28), (0, 0, 0)),
            ("BumperFront", "Rounded", ["Chrome", "Charcoal", "SunYellow"], (1.62, -0.24, 0), (0.16, 0.16, 1.56), (0, 0, 0),
             rounded("CarBumper", 0.06)),
            ("BumperBack", "Rounded", ["Chrome", "Charcoal", "SunYellow"], (-1.62, -0.24, 0), (0.16, 0.16, 1.56), (0, 0, 0),
             rounded("CarBumper", 0.06)),
            # A wing on two struts, above the boot.
            ("Spoiler", "Rounded", ["Charcoal", "CandyRed", "Chrome", "GoldLeaf"], (-1.38, 0.68, 0), (0.5, 0.07, 1.5), (0, 0, 0),
             rounded("CarSpoiler", 0.03, trims=[
                 (f"Strut{n}", "Cube", "Charcoal", (0.02, -0.17, z), (0.1, 0.3, 0.08)) for n, z in enumerate((-0.5, 0.5))])),
        ],
    },
    "Robot": {
        "title": "Robot",
        "body": ("Rounded", (1.4, 1.5, 0.9), "Chrome", ["Chrome", "OceanBlue", "Tangerine", "MintGreen", "Violet"],
                 rounded("RobotBody", 0.14)),
        "yaw": -20,
        "lift": 0.8,
        "parts": [
            ("Head", "Rounded", ["Snow", "SunYellow", "Bubblegum", "OceanBlue"], (0, 1.2, 0), (0.9, 0.75, 0.8), (0, 0, 0),
             rounded("RobotHead", 0.14, trims=[
                 ("Mouth", "Rounded", "Charcoal", (0, -0.18, -0.4), (0.44, 0.09, 0.04), (0, 0, 0), rounded("RobotMouth", 0.02)),
                 ("EarLeft", "Cylinder", "Charcoal", (-0.46, 0.04, 0), (0.2, 0.03, 0.2), (0, 0, 90)),
                 ("EarRight", "Cylinder", "Charcoal", (0.46, 0.04, 0), (0.2, 0.03, 0.2), (0, 0, 90))])),
            ("EyeLeft", "Sphere", ["Teal", "CandyRed", "Lamp"], (-0.22, 1.28, -0.41), (0.22, 0.22, 0.22), (0, 0, 0),
             {"trims": [("Pupil", "Sphere", "Charcoal", (0, 0, -0.08), (0.1, 0.1, 0.08))]}),
            ("EyeRight", "Sphere", ["Teal", "CandyRed", "Lamp"], (0.22, 1.28, -0.41), (0.22, 0.22, 0.22), (0, 0, 0),
             {"trims": [("Pupil", "Sphere", "Charcoal", (0, 0, -0.08), (0.1, 0.1, 0.08))]}),
            ("Antenna", "Sphere", ["CandyRed", "SunYellow", "MintGreen"], (0, 1.78, 0), (0.25, 0.25, 0.25), (0, 0, 0),
             {"trims": [("Stalk", "Cylinder", "Charcoal", (0, -0.17, 0), (0.05, 0.09, 0.05))]}),
            ("ArmLeft", "Capsule", ["OceanBlue", "Charcoal", "Tangerine", "Snow"], (-0.95, 0.05, 0), (0.35, 0.6, 0.35), (0, 0, 0)),
            ("ArmRight", "Capsule", ["OceanBlue", "Charcoal", "Tangerine", "Snow"], (0.95, 0.05, 0), (0.35, 0.6, 0.35), (0, 0, 0)),
            ("HandLeft", "Sphere", ["SunYellow", "Charcoal", "CandyRed"], (-0.95, -0.6, 0), (0.32, 0.32, 0.32), (0, 0, 0)),
            ("HandRight", "Sphere", ["SunYellow", "Charcoal", "CandyRed"], (0.95, -0.6, 0), (0.32, 0.32, 0.32), (0, 0, 0)),
            ("LegLeft", "Cylinder", ["Charcoal", "OceanBlue", "Chrome"], (-0.35, -1.1, 0), (0.4, 0.35, 0.4), (0, 0, 0)),
            ("LegRight", "Cylinder", ["Charcoal", "OceanBlue", "Chrome"], (0.35, -1.1, 0), (0.4, 0.35, 0.4), (0, 0, 0)),
            ("FootLeft", "Rounded", ["OceanBlue", "SunYellow", "Charcoal"], (-0.35, -1.5, -0.06), (0.5, 0.18, 0.66), (0, 0, 0),
             rounded("RobotFoot", 0.07)),
            ("FootRight", "Rounded", ["OceanBlue", "SunYellow", "Charcoal"], (0.35, -1.5, -0.06), (0.5, 0.18, 0.66), (0, 0, 0),
             rounded("RobotFoot", 0.07)),
            ("Badge", "Sphere", ["SunYellow", "CandyRed", "MintGreen", "Violet"], (0, 0.25, -0.46), (0.35, 0.35, 0.1), (0, 0, 0)),
        ],
    },
    "Rocket": {
        "title": "Rocket",
        "body": ("Cylinder", (1.1, 1.4, 1.1), "Snow", ["Snow", "CandyRed", "OceanBlue", "GoldLeaf"], {}),
        "yaw": -15,
        "lift": 0.6,
        "parts": [
            # Only the top half of the nose shows above the body, and only that half takes taps.
            ("Nose", "Sphere", ["CandyRed", "OceanBlue", "SunYellow", "Violet"], (0, 1.45, 0), (1.1, 1.3, 1.1), (0, 0, 0),
             {"collider": ("Engine.BoxCollider", {"center": [0, 0.23, 0], "size": [1, 0.54, 1]})}),
            # A porthole: dark inside the glass, a chrome ring round it.
            ("Window", "Sphere", ["Glass", "Lamp", "Teal"], (0, 0.45, -0.5), (0.45, 0.45, 0.2), (0, 0, 0),
             {"trims": [("Frame", "Cylinder", "Chrome", (0, 0, -0.045), (0.6, 0.006, 0.6), (90, 0, 0)),
                        ("Inside", "Cylinder", "Charcoal", (0, 0, -0.052), (0.44, 0.006, 0.44), (90, 0, 0))]}),
            ("BandTop", "Cylinder", ["OceanBlue", "CandyRed", "SunYellow", "Violet"], (0, 1.0, 0), (1.14, 0.05, 1.14), (0, 0, 0)),
            ("BandBottom", "Cylinder", ["OceanBlue", "CandyRed", "SunYellow", "Violet"], (0, -0.75, 0), (1.14, 0.05, 1.14), (0, 0, 0)),
            ("FinLeft", "Rounded", ["CandyRed", "OceanBlue", "Tangerine", "Charcoal"], (-0.72, -1.05, 0), (0.5, 0.8, 0.1), (0, 0, 0),
             rounded("RocketFin", 0.04)),
            ("FinRight", "Rounded", ["CandyRed", "OceanBlue", "Tangerine", "Charcoal"], (0.72, -1.05, 0), (0.5, 0.8, 0.1), (0, 0, 0),
             rounded("RocketFin", 0.04)),
            ("FinBack", "Rounded", ["CandyRed", "OceanBlue", "Tangerine", "Charcoal"], (0, -1.05, 0.72), (0.5, 0.8, 0.1), (0, 90, 0),
             rounded("RocketFin", 0.04)),
            ("Nozzle", "Cylinder", ["Charcoal", "Chrome", "CandyRed"], (0, -1.6, 0), (0.7, 0.2, 0.7), (0, 0, 0)),
            ("Flame", "Sphere", ["Tangerine", "OceanBlue", "SunYellow", "CandyRed"], (0, -2.05, 0), (0.5, 0.7, 0.5), (0, 0, 0)),
        ],
    },
}


def model(scene, name, layout, finish_component):
    shape, size, first, finishes, options = layout["body"]
    children = [part(scene, n, p, f, pos, sz, size, eu, *extra) for n, p, f, pos, sz, eu, *extra in layout["parts"]]
    body_renderer = scene.id()
    palette = [asset(f"Palette/{n}") for n, _ in PALETTE]
    body = scene.obj(name, [
        mesh_filter(shape, size, options),
        comp("Engine.MeshRenderer", {"sharedMaterials": [asset(f"Materials/{first}")]}, id=body_renderer),
        collider_of(tap_shape(shape)),
        comp("ColorPickerItems", {"BodyColorMat": palette}),
        comp("RotateObject", {"rotSpeed": 2}),
        comp("MoveObjectYAxis", {"dragSpeed": 0.01, "minY": -layout["lift"], "maxY": layout["lift"]}),
        comp("RememberPainting", {"finishButton": {"ref": finish_component}}),
    ], children=children, transform=transform((0, 0, 0), (0, layout["yaw"], 0), size))
    return body, body_renderer, [asset(f"Materials/{f}") for f in finishes]


def music(scene):
    return scene.obj("Music", [
        comp("Engine.AudioSource", {"clip": asset("Sounds/MusicLoop"), "loop": True, "playOnAwake": True, "volume": 0.6}),
        comp("PauseAudio", {"backgroundMusic": asset("Sounds/MusicLoop")}),
        comp("MusicAcrossScenes"),
    ])


# --- interface ------------------------------------------------------------------------------
INK = rgb("#1B2A4A") + [1]
AD_APP_ID = "test-app"


def portrait(o, anchor=(0.5, 0.5), size=(100, 100), position=(0, 0), pivot=None, anchor_max=None, columns=0):
    """Gives a UI object a second placement for tall windows; returns it."""
    fields = {"portraitAnchorMin": list(anchor), "portraitAnchorMax": list(anchor_max or anchor),
              "portraitPivot": list(pivot or anchor), "portraitSizeDelta": list(size),
              "portraitAnchoredPosition": list(position)}
    if columns:
        fields["portraitConstraintCount"] = columns
    o["components"].append(comp("OrientationLayout", fields))
    return o


def rect(anchor=(0.5, 0.5), size=(100, 100), position=(0, 0), pivot=None, anchor_max=None):
    return comp("Engine.UI.RectTransform", {
        "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot or anchor),
        "sizeDelta": list(size), "anchoredPosition": list(position)})


def text(scene, name, words, r, size=28, colour=INK, bold=False, align="MiddleCenter"):
    fields = {"text": words, "fontSize": size, "color": colour, "alignment": align, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    return scene.obj(name, [comp("Engine.UI.Text", fields)], transform=r)


def image(scene, name, sprite, r, colour=(1, 1, 1, 1), children=(), raycast=False, active=True):
    fields = {"color": list(colour), "raycastTarget": raycast}
    if sprite:
        fields.update(sprite_fields(sprite))
    return scene.obj(name, [comp("Engine.UI.Image", fields)], children=children, transform=r, active=active)


def button(scene, name, r, calls, sprite="Button", colour=(1, 1, 1, 1), label=None, icon=None, click=None,
           extra=(), label_size=30, id=None):
    """A button: picture, optional label or icon, bound calls, and the click sound."""
    graphic = scene.id()
    children = []
    if icon:
        children.append(image(scene, "Icon", icon, rect((0.5, 0.5), (56, 56)), colour=(1, 1, 1, 1)))
    if label:
        children.append(text(scene, "Label", label, rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1)),
                             size=label_size, colour=(1, 1, 1, 1), bold=True))
    components = [
        comp("Engine.UI.Image", dict(sprite_fields(sprite), color=list(colour)), id=graphic),
        comp("Engine.UI.Button", {"targetGraphic": {"ref": graphic}, "onClick": calls}),
    ]
    if click:
        components.append(comp("Assets.Plugins.ButtonSoundsEditor.ButtonClickSound",
                               {"AudioSource": {"ref": click}, "ClickSound": asset("Sounds/Click")}))
    components += list(extra)
    return scene.obj(name, components, children=children, transform=r, id=id)


def component_of(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


def call(target, component, method, argument=None):
    c = {"target": {"ref": target}, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def canvas(scene, children):
    return scene.obj("Canvas", [
        comp("Engine.UI.Canvas"),
        comp("Engine.UI.CanvasScaler", {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                        "matchWidthOrHeight": 0.5}),
    ], children=children, transform=comp("Engine.UI.RectTransform"))


def ui_basics(scene):
    """The event system and the source the buttons click on; returns (objects, click source id)."""
    click = scene.id()
    return [scene.obj("EventSystem", [comp("Engine.UI.EventSystem")]),
            scene.obj("ButtonSounds", [comp("Engine.AudioSource", {"playOnAwake": False}, id=click)])], click


def sound_button(scene, click, position):
    me = scene.id()
    manager = scene.id()
    b = button(scene, "SoundButton", rect((1, 1), (72, 72), position), [call(manager, "SoundManager", "SoundControl")],
               sprite="Round", colour=rgb("#5B8DEF") + [1], icon="SoundOn", click=click, id=me)
    # The picture that shows the state is the icon; the manager looks for it on the button object.
    b["children"] = []
    component_of(b, "Engine.UI.Image")["fields"]["sprite"] = asset("Sprites/SoundOn")
    holder = scene.obj("SoundManager", [comp("SoundManager", {
        "soundControlButton": {"ref": me}, "audioOffSprite": asset("Sprites/SoundOff"),
        "audioOnSprite": asset("Sprites/SoundOn")})], id=manager)
    return b, holder


def hint(scene):
    """The how-to line of a colouring scene; it goes once the player has had time to read it."""
    o = text(scene, "Hint", "Tap a part to change it. Drag the model to turn and lift it.",
             rect((0, 0), (760, 40), (440, 80), (0.5, 0.5)), size=22, colour=rgb("#5B6B8C") + [1])
    portrait(o, (0.5, 0), (700, 40), (0, 486))
    o["components"].append(comp("SelfDestruct", {"time": 12}))
    return o


def make_scenes(with_ui):
    background = [0.93, 0.95, 0.98]

    # Splash: the studio's mark for three seconds, then the menu.
    s = Scene()
    s.roots = [game_manager(s), camera(s, (0, 0, -10), (0, 0, 0), [0.13, 0.14, 0.2]), light(s),
               s.obj("SceneTimer", [comp("TimerChangeScene3F", {"sceneName": "Menu"})])]
    if with_ui:
        s.roots.append(canvas(s, [
            image(s, "Logo", "Logo", rect((0.5, 0.5), (300, 300), (0, 60))),
            text(s, "Studio", "Little Paint Studio", rect((0.5, 0.5), (800, 60), (0, -140)), size=44,
                 colour=(1, 1, 1, 1), bold=True),
            text(s, "Presents", "presents", rect((0.5, 0.5), (400, 40), (0, -190)), size=24,
                 colour=(0.75, 0.78, 0.85, 1)),
        ]))
    write_json("Splash.scene.json", s.document())

    # Menu: a button per model, the sound switch, more games, about, quit, music and a banner.
    s = Scene()
    s.roots = [game_manager(s), camera(s, (0, 0, -10), (0, 0, 0), background), light(s), music(s)]
    if with_ui:
        basics, click = ui_basics(s)
        loader = s.id()
        about = s.id()
        opener = s.id()
        quitter = s.id()
        link = s.id()
        colours = {"Car": "#E03A3E", "Robot": "#2F80ED", "Rocket": "#FF8A3D"}
        model_buttons = [
            portrait(model_button(s, name, button(s, f"{name}Button", rect((0.5, 0.5), (280, 150), (-320 + 320 * i, 10)),
                            [call(loader, "LoadSceneButton", "LoadScene", name)], colour=rgb(colours[name]) + [1],
                            label=MODELS[name]["title"], click=click, label_size=34)),
                     (0.5, 0.5), (280, 150), (0, 170 - 190 * i))
            for i, name in enumerate(MODELS)]
        sound, sound_manager = sound_button(s, click, (-40, -40))
        corner = [
            sound,
            button(s, "MoreGamesButton", rect((1, 1), (72, 72), (-124, -40)), [call(link, "LaunchURL", "urlLinkOrWeb")],
                   sprite="Round", colour=rgb("#3DDC97") + [1], icon="MoreGames", click=click),
            button(s, "AboutButton", rect((1, 1), (72, 72), (-208, -40)), [call(opener, "Open_Panel", "OpenPanel")],
                   sprite="Round", colour=rgb("#9B5DE5") + [1], icon="Info", click=click),
            button(s, "QuitButton", rect((0, 1), (72, 72), (40, -40)), [call(quitter, "QuitApplication", "quit")],
                   sprite="Round", colour=rgb("#2D3038") + [1], icon="Quit", click=click),
        ]
        about_box = s.obj("Box", [comp("Engine.UI.Image", dict(sprite_fields("Panel"), color=[1, 1, 1, 1]))],
            children=[
                text(s, "Title", "About Colour Toy", rect((0.5, 1), (560, 60), (0, -24)), size=36, bold=True),
                text(s, "Text", "Tap a part of a model to change it, pick a colour from the palette to paint "
                     "its body, and drag the model to turn it round and lift it up. Each model keeps its paint until you start it afresh.\n\nMade by Little Paint Studio.",
                     rect((0.5, 0.5), (540, 170), (0, -6)), size=22),
                button(s, "CloseButton", rect((0.5, 0), (200, 60), (0, 24)), [call(opener, "Open_Panel", "OpenPanel")],
                       colour=rgb("#9B5DE5") + [1], label="Close", click=click, label_size=26),
            ], transform=rect((0.5, 0.5), (620, 380)))
        # The dimmed screen behind the box also keeps taps away from the menu while it shows.
        about_panel = s.obj("AboutPanel", [comp("Engine.UI.Image", {"color": [0.05, 0.07, 0.12, 0.45]})],
                            children=[about_box], transform=rect((0, 0), (0, 0), (0, 0), (0.5, 0.5), (1, 1)),
                            active=False, id=about)
        s.roots.append(canvas(s, [
            # Tall windows: below the row of corner buttons rather than between them.
            portrait(text(s, "Title", "Colour Toy", rect((0.5, 1), (900, 110), (0, -70)), size=84, bold=True),
                     (0.5, 1), (700, 110), (0, -140)),
            portrait(text(s, "Subtitle", "Pick a model to paint", rect((0.5, 1), (900, 50), (0, -185)), size=30,
                          colour=rgb("#5B6B8C") + [1]),
                     (0.5, 1), (700, 50), (0, -255)),
            *model_buttons, *corner, about_panel]))
        s.roots += basics + [
            sound_manager,
            s.obj("Navigation", [comp("LoadSceneButton")], id=loader),
            s.obj("About", [comp("Open_Panel", {"Panel": {"ref": about}})], id=opener),
            s.obj("Quit", [comp("QuitApplication")], id=quitter),
            s.obj("MoreGames", [comp("LaunchURL", {"URL": "https://example.org/little-paint-studio/games"})], id=link),
            s.obj("MenuBanner", [comp("HideAdmobBanner")]),
        ]
    write_json("Menu.scene.json", s.document())

    # A colouring scene per model.
    for name, layout in MODELS.items():
        s = Scene()
        body_id = s.id()
        finish_component = s.id()
        body, body_renderer, finishes = model(s, name, layout, finish_component)
        body["id"] = body_id
        view = camera(s, (0, 0.8, -9), (7, 0, 0), background)
        view["components"].append(comp("FrameModel", {"model": {"ref": body_id}}))
        floor_id = s.id()
        floor = s.obj("Floor", [comp("Engine.MeshFilter", {"primitive": "Plane"}),
                                comp("Engine.MeshRenderer", {"sharedMaterials": [asset("Materials/Floor")],
                                                             "shadowCastingMode": "Off"})],
                      transform=transform((0, -3, 6), scale=(4, 1, 4)), id=floor_id)
        shadow = s.obj("Shadow", [comp("Engine.MeshFilter", {"primitive": "Plane"}),
                                  comp("Engine.MeshRenderer", {"sharedMaterials": [asset("Materials/SoftShadow")]}),
                                  comp("ShadowUnderModel", {"model": {"ref": body_id}, "floor": {"ref": floor_id}})])
        s.roots = [game_manager(s), view, light(s), floor, shadow, body, music(s)]
        if not with_ui:
            s.roots.append(s.obj("FinishButton", [comp("ChangeMultiMaterialsButton",
                                                       {"materials": finishes, "Rend": {"ref": body_renderer}},
                                                       id=finish_component)]))
            write_json(f"{name}.scene.json", s.document())
            continue
        basics, click = ui_basics(s)
        adverts = s.id()
        swatches = [
            button(s, f"Swatch{n}", rect((0, 1), (48, 48)), [call(body_id, "ColorPickerItems", f"Item{n}")],
                   sprite="Swatch", colour=rgb(colour) + [1], click=click)
            for n, (_, colour) in enumerate(PALETTE)]
        content = s.id()
        viewport = s.id()
        palette_panel = s.obj("Palette", [comp("Engine.UI.Image", dict(sprite_fields("Panel"), color=[1, 1, 1, 0.9]))],
            children=[
                text(s, "Title", "Palette", rect((0.5, 1), (300, 40), (0, -10)), size=26, bold=True),
                s.obj("Viewport", [comp("Engine.UI.ScrollRect", {"content": {"ref": content}, "viewport": {"ref": viewport},
                                                                 "horizontal": False, "vertical": True,
                                                                 "movementType": "Clamped"})],
                      children=[s.obj("Content", [comp("Engine.UI.GridLayoutGroup", {
                          "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}, "cellSize": [48, 48], "spacing": [6, 6],
                          "constraint": "FixedColumnCount", "constraintCount": 6})],
                          children=swatches, transform=dict(rect((0.5, 1), (318, 588), (0, 0)), id=content))],
                      transform=dict(rect((0.5, 1), (318, 590), (0, -56)), id=viewport)),
            ], transform=rect((1, 1), (350, 660), (-16, -16)))
        # Tall windows: a wide, low palette under the model, twelve swatches to a row.
        portrait(palette_panel, (0.5, 0), (690, 396), (0, 66))
        viewport_object = palette_panel["children"][1]
        portrait(viewport_object, (0.5, 1), (648, 326), (0, -56))
        portrait(viewport_object["children"][0], (0.5, 1), (648, 324), (0, 0), columns=12)
        finish = button(s, "FinishButton", rect((0, 1), (72, 72), (124, -40)), [], sprite="Round",
                        colour=rgb("#9B5DE5") + [1], icon="Finish", click=click,
                        extra=[comp("ChangeMultiMaterialsButton", {"materials": finishes, "Rend": {"ref": body_renderer}},
                                    id=finish_component)])
        afresh_button = button(s, "AfreshButton", rect((0, 1), (72, 72), (208, -40)),
                               [call(body_id, "RememberPainting", "StartAfresh")], sprite="Round",
                               colour=rgb("#14918C") + [1], icon="Afresh", click=click)
        finish_id = s.id()
        finish["id"] = finish_id
        component_of(finish, "Engine.UI.Button")["fields"]["onClick"] = [call(finish_id, "ChangeMultiMaterialsButton", "buttonPressed")]
        sound, sound_manager = sound_button(s, click, (-382, -40))
        portrait(sound, (1, 1), (72, 72), (-40, -40))
        s.roots.append(canvas(s, [
            button(s, "BackButton", rect((0, 1), (72, 72), (40, -40)), [call(adverts, "AdMobInterstitial", "ShowAds", "Menu")],
                   sprite="Round", colour=rgb("#2D3038") + [1], icon="Back", click=click),
            finish, afresh_button, sound,
            portrait(text(s, "Title", layout["title"], rect((0, 1), (400, 72), (470, -40), (0.5, 0.5)), size=48, bold=True),
                     (0.5, 1), (400, 72), (0, -124)),
            hint(s),
            palette_panel]))
        s.roots += basics + [
            sound_manager,
            s.obj("Adverts", [comp("AdMobInterstitial", {"AppID": AD_APP_ID, "InterstitialAdUnitID": "test-interstitial-unit",
                                                         "levelToLoad": "Menu"})], id=adverts),
            s.obj("Banner", [comp("AdMobBanner", {"AppID": AD_APP_ID, "BannerAdUnitID": "test-banner-unit"})]),
        ]
        write_json(f"{name}.scene.json", s.document())


def write_palette_doc():
    path = os.path.join(ROOT, "..", "..", "docs", "palette.md")
    lines = ["# The palette", "",
             "The 61 colours of the colouring scenes' palette, in grid order (six to a row). Swatch N",
             "calls `ColorPickerItems.ItemN()`, which paints the model's main part with",
             "`Palette/<Name>` from the resources folder. Made by `scripts/generate-assets.py`.", "",
             "| N | name | colour |", "|---|---|---|"]
    lines += [f"| {i} | {name} | `{colour}` |" for i, (name, colour) in enumerate(PALETTE)]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--no-ui", action="store_true", help="leave the interface widgets out of the scenes")
    args = parser.parse_args()
    make_materials()
    make_sprites()
    make_sounds()
    make_scenes(not args.no_ui)
    for name, layout in MODELS.items():
        write_json(f"Models/{name}.prefab.json", model_template(name, layout))
    write_palette_doc()
    return 0


if __name__ == "__main__":
    sys.exit(main())
