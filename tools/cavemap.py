"""A small level-drawing language for the game's maps, and its writer to Tiled's JSON.

A level is drawn in world units (x right, y up, one unit per tile): solid boxes ("rock"), water, ledges,
decor tiles and template objects. `Level.write` picks each solid tile's shape from its open sides,
scatters the theme's floor and ceiling decor where it fits (seeded, so the output never changes by
itself) and writes the map with its layers. A `Theme` names the tileset and its tiles: the Crystal
Cave's rock, moss and crystals by default (CAVE), the living wood of Tankvilas in make_tankvilas.py.
Layers:

  Ground        rock (solid; tag "Wall", layer Ground)
  Ledges        the pass-through ledges' art (no colliders: their colliders are on PassPlatforms)
  Decor         moss, crystals, signposts, spikes (no colliders)
  PoolFloor     the "Bottom" zone of a pool (drawn behind the water)
  Water         "Swamp" water, drawn in front of the hero
  PassPlatforms one "world/PassLedge" polyline per ledge: the object the down key switches off
  Hazards       death pits ("world/DeathPit" polygons) with their checkpoints
  Markers       checkpoints and other named points
  Props         mushrooms, the finish, crates, chests and breakable trees
  Pickups       coins, potions and scrolls
  Actors        enemies (the hero is in the level's scene)
"""

import json
import random
from collections.abc import Callable
from dataclasses import dataclass, field
from pathlib import Path

import make_cave_tiles as tiles_def
from tilesheet import TILE, prop

# Open sides of a solid tile, as the tile tools number them.
TOP, RIGHT, BOTTOM, LEFT = tiles_def.TOP, tiles_def.RIGHT, tiles_def.BOTTOM, tiles_def.LEFT


@dataclass
class Theme:
    """What a map is drawn with: the tileset file beside the maps, its tile names in gid order, the
    solid tile for a set of open sides and a fill variant, and the names of the other tiles used."""
    tileset: str
    tile_names: Callable[[], list]
    solid: Callable[[int, int], str]
    variant_weights: list
    ledge: str
    ledge_left: str
    ledge_right: str
    floor_decor: list
    ceiling_decor: list
    # Tiled pixels the ceiling decor is drawn raised by, so its top tucks under a jagged underside
    # instead of hanging below it with a gap.
    ceiling_decor_lift: int = 0
    water_top: str = "cave/water_top"
    water: str = "cave/water"
    pool_floor: str = "cave/pool_floor"
    spikes: str = "cave/spikes"


CAVE = Theme(
    tileset="crystal_cave_tiles.tsj",
    tile_names=lambda: [t.name for t in tiles_def.tiles()],
    solid=tiles_def.rock_name,
    variant_weights=tiles_def.ROCK_VARIANT_WEIGHTS,
    ledge="cave/ledge", ledge_left="cave/ledge_left", ledge_right="cave/ledge_right",
    floor_decor=["moss_tuft", "moss_tuft", "crystal_cyan", "crystal_pink", "cave/pebbles", "cave/glow_mushrooms",
                 "cave/stalagmite"],
    ceiling_decor=["cave/stalactite", "cave/stalactite", "cave/crystal_hang", "cave/vine"],
    ceiling_decor_lift=5,  # the rock's underside rises to 28 of 32 between its points
)

# Object types: the template each kind of object instances.
LEDGE = "world/PassLedge"
DEATH_PIT = "world/DeathPit"


@dataclass
class Obj:
    layer: str
    type: str
    name: str
    x: float
    y: float
    properties: list = field(default_factory=list)
    polyline: list | None = None  # world-unit offsets, y up
    polygon: list | None = None


class Level:
    def __init__(self, name: str, width: int, height: int, seed: int, theme: Theme = CAVE):
        self.name, self.width, self.height, self.seed, self.theme = name, width, height, seed, theme
        self.solid = [[False] * width for _ in range(height)]  # [y][x], y up
        self.water = [[False] * width for _ in range(height)]
        self.ledge = [[False] * width for _ in range(height)]
        self.decor: dict[tuple[int, int], str] = {}
        self.keep_clear: set[tuple[int, int]] = set()  # cells scattered decor must leave alone
        self.objects: list[Obj] = []
        self.hidden_layers: set[str] = set()  # object layers that start switched off

    # --- drawing -------------------------------------------------------------------------------
    def rock(self, x0, y0, x1, y1):
        """Fills cells x0 <= x < x1, y0 <= y < y1 with rock."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.solid[y][x] = True
                self.water[y][x] = False
        return self

    def hole(self, x0, y0, x1, y1):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.solid[y][x] = False
        return self

    def pool(self, x0, y0, x1, y1):
        """Water over x0..x1, from its floor y0 up to its surface y1; the floor row is the "Bottom" zone."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.solid[y][x] = False
                self.water[y][x] = True
        return self

    def ledges(self, x0, x1, top):
        """A pass-through ledge with its walking surface at height `top`, over x0..x1."""
        for x in range(x0, x1):
            self.ledge[top - 1][x] = True
        self.objects.append(Obj("PassPlatforms", LEDGE, "", x0, top, polyline=[(0, 0), (x1 - x0, 0)]))
        return self

    def put(self, name, x, y):
        """A decor tile in the cell whose bottom-left corner is (x, y)."""
        self.decor[(x, y)] = name
        return self

    def sign(self, kind, x, y):
        return self.put(f"cave/sign_{kind}", x, y)

    def hide_layers(self, *names):
        """Object layers that start switched off, for code to switch on (an intro holds them back)."""
        self.hidden_layers.update(names)
        return self

    def obj(self, layer, type_, x, y, name="", **properties):
        props = [prop(k.replace("__", "."), "string" if isinstance(v, str) else "float", v)
                 for k, v in properties.items()]
        self.objects.append(Obj(layer, type_, name, x, y, props))
        self.keep_clear.add((int(x), int(y)))
        return self

    def place(self, layer, type_, x, y, name, properties: dict):
        """An object whose properties may name a child (`"Slab:MovingPlatform.pos2"`), which keyword
        arguments cannot spell."""
        props = [prop(k, "string" if isinstance(v, str) else "float", v) for k, v in properties.items()]
        self.objects.append(Obj(layer, type_, name, x, y, props))
        self.keep_clear.add((int(x), int(y)))
        return self

    def building(self, layer, type_, x, y, name):
        """An object drawn in front of the decor round it (a dwelling's front) or placed off the map (the
        room inside it): it keeps no cell clear, so the decor scattered about it stays as it was."""
        self.objects.append(Obj(layer, type_, name, x, y))
        return self

    def coins(self, type_, points):
        for x, y in points:
            self.obj("Pickups", type_, x, y)
        return self

    def marker(self, name, x, y):
        self.objects.append(Obj("Markers", "", name, x, y))
        self.keep_clear.add((int(x), int(y)))
        return self

    def death_pit(self, x0, y0, x1, y1, checkpoint):
        """A hazard box over x0..x1, y0..y1 that hurts and sends the hero back to the marker `checkpoint`."""
        self.objects.append(Obj("Hazards", DEATH_PIT, "", x0, y0,
                                [prop("Die.checkPoint", "string", f"/Markers/{checkpoint}")],
                                polygon=[(0, 0), (x1 - x0, 0), (x1 - x0, y1 - y0), (0, y1 - y0)]))
        for x in range(x0, x1):
            self.decor[(x, y0)] = self.theme.spikes
        return self

    # --- reading ---------------------------------------------------------------------------------
    def is_solid(self, x, y):
        if x < 0 or x >= self.width or y < 0 or y >= self.height:
            return True  # the map's edge reads as rock, so the border is not outlined
        return self.solid[y][x]

    def open_sides(self, x, y):
        sides = 0
        if not self.is_solid(x, y + 1):
            sides |= TOP
        if not self.is_solid(x + 1, y):
            sides |= RIGHT
        if not self.is_solid(x, y - 1):
            sides |= BOTTOM
        if not self.is_solid(x - 1, y):
            sides |= LEFT
        return sides

    def free(self, x, y):
        return (0 <= x < self.width and 0 <= y < self.height and not self.solid[y][x] and not self.water[y][x]
                and not self.ledge[y][x] and (x, y) not in self.decor and (x, y) not in self.keep_clear)

    # --- output ------------------------------------------------------------------------------------
    def scatter(self):
        """The theme's floor decor on open ground and its ceiling decor under open ceilings."""
        rnd = random.Random(self.seed)
        floor, ceiling = self.theme.floor_decor, self.theme.ceiling_decor
        for y in range(self.height):
            for x in range(self.width):
                if not self.solid[y][x]:
                    continue
                above, below = (x, y + 1), (x, y - 1)
                if self.free(*above) and self.free(x, y + 2) and rnd.random() < 0.35:
                    self.decor[above] = rnd.choice(floor)
                if self.free(*below) and self.free(x, y - 2) and self.free(x, y - 3) and rnd.random() < 0.3:
                    self.decor[below] = rnd.choice(ceiling)

    def gids(self):
        names = self.theme.tile_names()
        return {name: i + 1 for i, name in enumerate(names)}

    def tile_layer(self, layer_id, name, cells, properties, offset_y=0):
        data = []
        for row in range(self.height):
            y = self.height - 1 - row
            data.extend(cells(x, y) for x in range(self.width))
        layer = {"data": data, "height": self.height, "id": layer_id, "name": name, "opacity": 1,
                 "properties": properties, "type": "tilelayer", "visible": True, "width": self.width, "x": 0, "y": 0}
        if offset_y:
            layer["offsety"] = offset_y
        return layer

    def write(self, path: Path):
        self.scatter()
        gid = self.gids()
        rnd = random.Random(self.seed + 1)

        def ground(x, y):
            if not self.solid[y][x]:
                return 0
            sides = self.open_sides(x, y)
            weights = self.theme.variant_weights
            variant = rnd.choices(range(len(weights)), weights)[0] if sides == 0 else 0
            return gid[self.theme.solid(sides, variant)]

        def ledges(x, y):
            if not self.ledge[y][x]:
                return 0
            left = x > 0 and self.ledge[y][x - 1]
            right = x + 1 < self.width and self.ledge[y][x + 1]
            theme = self.theme
            return gid[theme.ledge if left and right else theme.ledge_left if right else
                       theme.ledge_right if left else theme.ledge]

        def water(x, y):
            if not self.water[y][x]:
                return 0
            # A surface only where open air is above: water under rock (a flooded tunnel) has none.
            above_open = y + 1 < self.height and not self.water[y + 1][x] and not self.solid[y + 1][x]
            return gid[self.theme.water_top if above_open else self.theme.water]

        def floor(x, y):
            return gid[self.theme.pool_floor] if self.water[y][x] and (y == 0 or not self.water[y - 1][x]) else 0

        hanging = set(self.theme.ceiling_decor)

        def decor(x, y):
            name = self.decor.get((x, y))
            return gid[name] if name and name not in hanging else 0

        def ceiling_decor(x, y):
            name = self.decor.get((x, y))
            return gid[name] if name in hanging else 0

        no_colliders = prop("collider", "bool", False)
        layers = [
            self.tile_layer(1, "Ground", ground, [prop("sortingLayer", "string", "Level"), prop("orderInLayer", "int", 0)]),
            self.tile_layer(2, "Ledges", ledges, [prop("collider", "bool", False), prop("sortingLayer", "string", "Level"),
                                                  prop("orderInLayer", "int", 1)]),
            self.tile_layer(3, "Decor", decor, [no_colliders, prop("sortingLayer", "string", "Level"),
                                                prop("orderInLayer", "int", 2)]),
            self.tile_layer(4, "CeilingDecor", ceiling_decor, [no_colliders, prop("sortingLayer", "string", "Level"),
                                                              prop("orderInLayer", "int", 2)],
                            offset_y=-self.theme.ceiling_decor_lift),
            self.tile_layer(5, "PoolFloor", floor, [prop("sortingLayer", "string", "Level"), prop("orderInLayer", "int", 3)]),
            self.tile_layer(6, "Water", water, [prop("sortingLayer", "string", "Effects"), prop("orderInLayer", "int", 0)]),
        ]
        next_id = 1
        for layer_name in ["Markers", "PassPlatforms", "Hazards", "Props", "Pickups", "Actors"]:
            objects = []
            for o in (o for o in self.objects if o.layer == layer_name):
                entry = {"height": 0, "id": next_id, "name": o.name, "rotation": 0, "type": o.type, "visible": True,
                         "width": 0, "x": o.x * TILE, "y": (self.height - o.y) * TILE}
                if o.polyline is not None:
                    entry["polyline"] = [{"x": px * TILE, "y": -py * TILE} for px, py in o.polyline]
                elif o.polygon is not None:
                    entry["polygon"] = [{"x": px * TILE, "y": -py * TILE} for px, py in o.polygon]
                else:
                    entry["point"] = True
                if o.properties:
                    entry["properties"] = o.properties
                objects.append(entry)
                next_id += 1
            layers.append({"draworder": "index", "id": len(layers) + 1, "name": layer_name, "objects": objects,
                           "opacity": 1, "type": "objectgroup", "visible": layer_name not in self.hidden_layers,
                           "x": 0, "y": 0})
        tmj = {"compressionlevel": -1, "height": self.height, "infinite": False, "layers": layers,
               "nextlayerid": len(layers) + 1, "nextobjectid": next_id, "orientation": "orthogonal",
               "properties": [prop("solidLayer", "string", "Ground"), prop("solidTag", "string", "Wall"),
                              prop("triggerLayer", "string", "Water")],
               "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": TILE,
               "tilesets": [{"firstgid": 1, "source": self.theme.tileset}], "tilewidth": TILE, "type": "map",
               "version": "1.8", "width": self.width}
        path.write_text(json.dumps(tmj, indent=1) + "\n")

    def preview(self) -> str:
        """The level as text, top row first: # rock, ~ water, = ledge, letters for objects (lower case for
        actors)."""
        marks = {}
        for o in self.objects:
            if o.polyline is None and o.polygon is None:
                mark = (o.name or o.type.split("/")[-1])[:1]
                marks[(int(o.x), int(o.y))] = mark.lower() if o.layer == "Actors" else mark
            elif o.polygon is not None:
                for px in range(int(o.polygon[1][0])):
                    marks[(int(o.x) + px, int(o.y))] = "X"
        rows = []
        for y in range(self.height - 1, -1, -1):
            row = ""
            for x in range(self.width):
                if (x, y) in marks:
                    row += marks[(x, y)]
                elif self.solid[y][x]:
                    row += "#"
                elif self.water[y][x]:
                    row += "~"
                elif self.ledge[y][x]:
                    row += "="
                elif (x, y) in self.decor and "sign" in self.decor[(x, y)]:
                    row += "?"
                else:
                    row += "."
            rows.append(f"{y:3d} {row}")
        return "\n".join(rows)
