#!/usr/bin/env python3
"""Checks that a level map can be played through with the hero's movement values.

    python3 tools/check_cave_jumps.py assets/scenes/level01.json [--without mushrooms|double|drop|swim]

It reads the scene's map as the game does (rock and ledge colliders, water, mushrooms, death pits, pickups,
the hero's start and the finish), then searches every place the hero can stand from the start: walking,
jumps with and without the air jump, at every take-off point along each floor, holding left, right or
nothing and switching at the air jump; drops through ledges; swimming through connected water;
mushroom bounces; riding and standing on the level's platforms. It prints the floors, pickups and
finish it could not reach.

Platforms are read from the templates the map places: a shuttle (`MovingPlatform`, `MovingPlatform3pos`,
a boat's deck) stands wherever its route takes it, so it is a floor along each level leg of its route
and at each waypoint, and a hero on any of those is carried to all of them (its reachable span); a
falling slab, a crumbling one and a bridge a lever zone drops are floors where they hang, for as long
as a hop takes; hidden parts that the level shows (a crystal bridge, a fallen tree's trunk, crystal
steps) are floors where they appear. Platforms are landed on from above only, like ledges, and never
dropped through. Doors and barriers are not modelled (the layout tests check that none shuts the way).

--without takes one ability away, to show the level needs it where it should (the finish should then
be out of reach): a level that teaches the double jump must not be finishable without it.

The model: a 0.6 x 1.5 box, fixed steps of 0.02 s, run speed 4, jump speed 11, gravity 9.81 x 2.5,
one air jump after a ground jump (two after walking off an edge or a mushroom bounce), a mushroom
bounce of 18 after 0.2 s. It is a little stricter than the game (no run-up smoothing is modelled as a
gain, no extra jump from a late ground test), so what it reaches, a player reaches.
"""

import argparse
import json
import math
import sys
from pathlib import Path

SPEED, JUMP, MUSHROOM_JUMP = 4.0, 11.0, 18.0
GRAVITY = 9.81 * 2.5
DT = 0.02
HALF_W, HEIGHT = 0.3, 1.5
MUSHROOM_SIZE = (1.36, 1.03)  # the bounce cap (level/BounceMushroom): width, top above its anchor
# Components that make the object they sit on a platform the hero stands on.
SHUTTLES = ("MovingPlatform", "MovingPlatform3pos")
DROPPING = ("FallingPlatform", "FallingPlatformFast", "FallingPlatformForewer", "LeverTrapsGravity")
PICK_RADIUS = 0.45


class Map:
    def __init__(self, path: Path):
        m = json.loads(path.read_text())
        self.w, self.h = m["width"], m["height"]
        tileset = json.loads((path.parent / m["tilesets"][0]["source"]).read_text())
        first = m["tilesets"][0]["firstgid"]
        kind = {}
        for t in tileset["tiles"]:
            for p in t.get("properties", []):
                if p["name"] == "collider":
                    kind[t["id"] + first] = p["value"]
        self.solid = set()
        self.water = set()
        for layer in m["layers"]:
            if layer["type"] != "tilelayer":
                continue
            makes = all(not (p["name"] == "collider" and p["value"] is False) for p in layer.get("properties", []))
            for i, gid in enumerate(layer["data"]):
                gid &= 0x0FFFFFFF
                if not gid or not makes:
                    continue
                x, y = i % self.w, self.h - 1 - i // self.w
                k = kind.get(gid, "none")
                if k == "solid":
                    self.solid.add((x, y))
                elif k in ("Swamp", "Bottom"):
                    self.water.add((x, y))
        self.ledges = []  # (x0, x1, y)
        self.platforms = []  # [(x0, x1, top), ...] per platform: the floors a hero on it reaches
        self.markers = {}  # "/Markers/Name": (x, y)
        placed = []
        self.mushrooms = []  # (x0, x1, top)
        self.pits = []  # (x0, y0, x1, y1)
        self.pickups = []  # (name, x, y)
        self.start = None
        self.finish = None
        for layer in m["layers"]:
            if layer["type"] != "objectgroup":
                continue
            for o in layer["objects"]:
                x, y = o["x"] / 32, self.h - o["y"] / 32
                kind_ = o.get("type") or o.get("class", "")
                if layer["name"] == "Markers" and o["name"]:
                    self.markers[f"/Markers/{o['name']}"] = (x, y)
                if "/" in kind_:
                    placed.append((kind_, x, y, {p["name"]: p["value"] for p in o.get("properties", [])}))
                if kind_ == "world/PassLedge":
                    xs = [x + p["x"] / 32 for p in o["polyline"]]
                    ys = [y - p["y"] / 32 for p in o["polyline"]]
                    self.ledges.append((min(xs), max(xs), ys[0]))
                elif kind_ == "world/DeathPit":
                    xs = [x + p["x"] / 32 for p in o["polygon"]]
                    ys = [y - p["y"] / 32 for p in o["polygon"]]
                    self.pits.append((min(xs), min(ys), max(xs), max(ys)))
                elif kind_ == "level/BounceMushroom":
                    self.mushrooms.append((x - MUSHROOM_SIZE[0] / 2, x + MUSHROOM_SIZE[0] / 2, y + MUSHROOM_SIZE[1]))
                elif kind_ == "level/Finish":
                    self.finish = (x, y)
                elif kind_.startswith("bosses/") and kind_.endswith("Arena"):
                    # A boss arena carries the level's finish (shown once the boss falls).
                    tree = json.loads((path.parent.parent / "templates" / f"{kind_}.json").read_text())["root"]
                    for child in tree.get("children", []):
                        if child.get("name") == "Finish":
                            self.finish = (x + child["position"][0], y + child["position"][1])
                elif kind_.startswith("pickups/"):
                    self.pickups.append((o["name"] or kind_.split("/")[1], x, y))

        templates = path.parent.parent / "templates"
        for kind_, x, y, props in placed:
            file = templates / f"{kind_}.json"
            if file.exists():
                self.platforms += platforms_in(json.loads(file.read_text())["root"], x, y, props, self.markers)
        self.platform_floors = [f for floors in self.platforms for f in floors]

    def box_hits_solid(self, x0, y0, x1, y1):
        for cx in range(math.floor(x0), math.floor(x1 - 1e-9) + 1):
            for cy in range(math.floor(y0), math.floor(y1 - 1e-9) + 1):
                if (cx, cy) in self.solid or not (0 <= cx < self.w) or cy < 0:
                    return True
        return False

    def box_in_water(self, x0, y0, x1, y1):
        for cx in range(math.floor(x0), math.floor(x1 - 1e-9) + 1):
            for cy in range(math.floor(y0), math.floor(y1 - 1e-9) + 1):
                if (cx, cy) in self.water:
                    return True
        return False


def platforms_in(root, x, y, props, markers):
    """The platforms of one placed template (its root at (x, y)): one list of floors per platform."""
    found = []

    def solid_top(node):
        for c in node.get("components", []):
            if c["type"] == "BoxCollider" and not c.get("isTrigger") and "size" in c:
                w, h = c["size"]
                ox, oy = c.get("offset", [0, 0])
                return ox - w / 2, ox + w / 2, oy + h / 2
        return None

    def visit(node, path, siblings, px, py):
        nx, ny = node.get("position", [0, 0])[:2]
        px, py = px + nx, py + ny
        box = solid_top(node)
        kinds = {c["type"]: c for c in node.get("components", [])}
        shuttle = next((kinds[k] for k in SHUTTLES if k in kinds), None)
        dropping = any(k in kinds for k in DROPPING)
        hidden = node.get("active", True) is False and node.get("layer") == "Ground"
        if box and shuttle:
            prefix = f"{path}:" if path else ""
            route = []
            for i in range(1, 5):
                ref = props.get(f"{prefix}{shuttle['type']}.pos{i}", shuttle.get(f"pos{i}"))
                if ref is None:
                    continue
                if ref.startswith("/"):
                    route.append(markers[ref])
                else:  # a sibling of the platform in the template, as "../A"
                    sib = siblings[ref.split("/")[-1]]
                    sx, sy = sib.get("position", [0, 0])[:2]
                    route.append((px - nx + sx, py - ny + sy))
            floors = [(wx + box[0], wx + box[1], wy + box[2]) for wx, wy in route]
            legs = list(zip(route, route[1:] + route[:1])) if len(route) > 2 else [tuple(route)]
            for (ax, ay), (bx, by) in legs:
                if abs(ay - by) < 1e-6:
                    floors.append((min(ax, bx) + box[0], max(ax, bx) + box[1], ay + box[2]))
            found.append(floors)
        elif box and (dropping or hidden):
            found.append([(px + box[0], px + box[1], py + box[2])])
        children = {c.get("name", ""): c for c in node.get("children", [])}
        for child in node.get("children", []):
            visit(child, f"{path}/{child['name']}" if path else child["name"], children, px, py)

    visit(root, "", {}, x, y)
    return found


class Hero:
    """One flight, from a take-off to where the hero stands again (or drowns in a pit, or swims)."""

    def __init__(self, world: Map, use_mushrooms: bool):
        self.m = world
        self.use_mushrooms = use_mushrooms

    def blocked(self, x, y):
        return self.m.box_hits_solid(x - HALF_W, y, x + HALF_W, y + HEIGHT)

    def fly(self, x, y, vy, dirs, air_jumps, jump_at, ledges_off_until=0.0, touched=None):
        """Returns (outcome, x, y): outcome "stand" (on floor/ledge), "mushroom", "water", "pit" or "lost"."""
        t, vx_dir, jumps_done = 0.0, dirs[0], 0
        while t < 5.0:
            if jumps_done < len(jump_at) and air_jumps > jumps_done and t >= jump_at[jumps_done]:
                vy = JUMP
                jumps_done += 1
                vx_dir = dirs[min(jumps_done, len(dirs) - 1)]
            vy -= GRAVITY * DT
            nx = x + vx_dir * SPEED * DT
            if not self.blocked(nx, y):
                x = nx
            ny = y + vy * DT
            landed = None
            if vy <= 0:
                for x0, x1, top in self.m.ledges:
                    if t >= ledges_off_until and x0 - HALF_W < x < x1 + HALF_W and ny <= top <= y + 1e-6:
                        landed = top
                for x0, x1, top in self.m.platform_floors:
                    if x0 - HALF_W < x < x1 + HALF_W and ny <= top <= y + 1e-6:
                        landed = top if landed is None else max(landed, top)
                if self.use_mushrooms:
                    for x0, x1, top in self.m.mushrooms:
                        if x0 - HALF_W < x < x1 + HALF_W and ny <= top <= y + 1e-6:
                            return "mushroom", x, top
            if self.blocked(x, ny):
                if vy < 0:
                    landed = math.floor(ny) + 1 if landed is None else max(landed, math.floor(ny) + 1)
                else:
                    vy = 0
                    ny = y
            if landed is not None:
                return "stand", x, landed
            y = ny
            t += DT
            if touched is not None:
                touched.append((x, y))
            for x0, y0, x1, y1 in self.m.pits:
                if x0 < x + HALF_W and x - HALF_W < x1 and y0 < y + HEIGHT and y < y1:
                    return "pit", x, y
            if self.m.box_in_water(x - HALF_W, y + 0.2, x + HALF_W, y + HEIGHT * 0.5):
                return "water", x, y
            if y < -2:
                return "lost", x, y
        return "lost", x, y


def floors(world: Map):
    """Standing places: (y, x0, x1) runs of cells with a top under them and room for the hero above."""
    tops = {}
    for x in range(world.w):
        for y in range(1, world.h):
            under = (x, y - 1) in world.solid
            room = all((x, y + k) not in world.solid for k in range(2)) and (x, y) not in world.water
            if under and room:
                tops.setdefault(y, []).append(x)
    for x0, x1, top in world.ledges + world.platform_floors:
        for x in range(math.floor(x0), math.ceil(x1)):
            if all((x, round(top) + k) not in world.solid for k in range(2)):
                tops.setdefault(round(top), []).append(x)
    runs = []
    for y, xs in tops.items():
        xs = sorted(set(xs))
        start = prev = xs[0]
        for x in xs[1:] + [None]:
            if x is None or x != prev + 1:
                runs.append((y, start, prev + 1))
                if x is not None:
                    start = x
            prev = x if x is not None else prev
    return runs


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("scene", type=Path, help="a level scene: its map, and the hero's start")
    parser.add_argument("--without", choices=["mushrooms", "double", "drop", "swim"], action="append", default=[])
    args = parser.parse_args()
    scene = json.loads(args.scene.read_text())
    assets = args.scene.resolve().parent.parent
    world = Map(assets / (scene["map"] if isinstance(scene["map"], str) else scene["map"]["file"]))
    hero = next(o for o in scene["objects"] if o.get("name") == "Ellor")
    world.start = tuple(hero["position"][:2])
    hero = Hero(world, "mushrooms" not in args.without)
    map_name = scene["map"] if isinstance(scene["map"], str) else scene["map"]["file"]
    runs = floors(world)

    def run_at(x, y):
        for r in runs:
            if r[0] == round(y) and r[1] - HALF_W - 0.05 <= x <= r[2] + HALF_W + 0.05:
                return r
        return None

    water_cells = world.water
    reached, todo, path_points = set(), [], []
    start = run_at(*world.start)
    if start is None:
        print("the hero does not start on a floor")
        return 1
    # The runs of each platform's floors: standing on one, the hero rides it to the others.
    rides = []
    for spans in world.platforms:
        group = {run_at((x0 + x1) / 2, top) for x0, x1, top in spans} - {None}
        rides.append(group)

    def reach(r):
        if r in reached:
            return
        reached.add(r)
        todo.append(r)
        for group in rides:
            if r in group:
                for other in group:
                    reach(other)

    reach(start)
    swam = False
    bounced = set()
    air_times = [0.15, 0.3, 0.45, 0.6] if "double" not in args.without else []
    directions = [(-1,), (0,), (1,)]
    switches = [(a, b) for a in (-1, 0, 1) for b in (-1, 0, 1)]

    def arrive(outcome, x, y):
        nonlocal swam
        if outcome == "stand":
            r = run_at(x, y)
            if r:
                reach(r)
        elif outcome == "mushroom" and (round(x * 2), y) not in bounced:
            bounced.add((round(x * 2), y))
            for dirs in switches:
                for when in [[]] + [[t] for t in air_times] + ([[t, t + 0.3] for t in air_times]):
                    arrive(*hero.fly(x, y, MUSHROOM_JUMP, dirs, 2, [0.2 + w for w in when], touched=path_points))
        elif outcome == "water" and "swim" not in args.without and not swam:
            swam = True
            # Any connected water is reachable; from its surface the hero jumps out onto nearby floors.
            for (cx, cy) in water_cells:
                if (cx, cy + 1) not in water_cells and (cx, cy + 1) not in world.solid:
                    for dirs in switches:
                        arrive(*hero.fly(cx + 0.5, cy + 1.0, JUMP, dirs, 1, [0.3], touched=path_points))
                path_points.append((cx + 0.5, cy + 0.2))

    while todo:
        y, x0, x1 = todo.pop()
        xs = [x0 + 0.1 + i * 0.5 for i in range(int((x1 - x0) * 2))] + [x0 - 0.25, x1 + 0.25, x1 - 0.1]
        for x in xs:
            path_points.append((x, y))
            for dirs in switches:
                for when in [[]] + [[t] for t in air_times]:
                    arrive(*hero.fly(x, y, JUMP, dirs, 1, when, touched=path_points))
        for x, d in ((x0 - HALF_W - 0.05, -1), (x1 + HALF_W + 0.05, 1)):
            for dirs in [(d,), (0,), (d, -d), (d, 0)]:
                for when in [[]] + [[t] for t in air_times]:
                    arrive(*hero.fly(x, y, 0.0, dirs, 2, when, touched=path_points))
        if "drop" not in args.without:
            for x in xs:
                if any(round(top) == y and a <= x <= b for a, b, top in world.ledges):
                    for dirs in switches:
                        arrive(*hero.fly(x, y - 0.05, 0.0, dirs, 2, [], ledges_off_until=0.5, touched=path_points))

    # Pickups are checked against every point a flight or a walk went through.
    grid = {}
    for x, y in path_points:
        grid.setdefault((round(x), round(y)), []).append((x, y))

    def near_fast(px, py):
        for gx in range(round(px) - 1, round(px) + 2):
            for gy in range(round(py) - 3, round(py) + 2):
                for x, y in grid.get((gx, gy), []):
                    if abs(px - x) < HALF_W + PICK_RADIUS and y - PICK_RADIUS < py < y + HEIGHT + PICK_RADIUS:
                        return True
        return False

    missed = [(n, x, y) for n, x, y in world.pickups if not near_fast(x, y)]
    unreached = [r for r in runs if r not in reached]
    finish_ok = world.finish is not None and run_at(*world.finish) in reached
    print(f"{map_name}: {len(reached)} of {len(runs)} floors reached"
          + (f" without {', '.join(args.without)}" if args.without else ""))
    for y, x0, x1 in sorted(unreached, key=lambda r: (r[1], r[0])):
        print(f"  floor not reached: y={y} x={x0}..{x1}")
    for n, x, y in missed:
        print(f"  pickup not reached: {n} at ({x:g}, {y:g})")
    print("  finish: " + ("reached" if finish_ok else "NOT reached"))
    return 0 if finish_ok and not missed else 1


if __name__ == "__main__":
    sys.exit(main())
