#pragma once
// The scene-file section "map": a Tiled map built into the scene, before the scene's references are
// resolved (so scene data may point at "/ObjectLayerName/ObjectName").
//
//   "map": "maps/showcase.tmj"
//   "map": {"file": "maps/showcase.tmj", "pixelsPerUnit": 32, "layer": "Ground", "tag": "Wall",
//           "triggerLayer": "Default"}
//
// Each tile layer becomes a root object named after it with a TileMapRenderer, and with its tiles'
// colliders as children: "Colliders" for the solid ground (tag `tag`, physics layer `layer`) and one
// child per trigger kind, named and tagged after the kind (for example "Water"), on `triggerLayer`. Where the
// section leaves them out, the map's own properties "solidTag", "solidLayer" and "triggerLayer" apply,
// then "Untagged" and layer 0. A tile layer's properties "sortingLayer" and "orderInLayer" place it in
// the draw order (default: "Level", in Tiled's layer order); a hidden tile layer keeps its colliders and
// starts with its renderer disabled.
//
// Each object layer becomes a root object named after it; under it each Tiled object instances the
// template named by its type (or class), named after the object, at the object's anchor (tile objects:
// bottom-left, rectangles: top-left, points: the point; y up), turned counter-clockwise by Tiled's
// clockwise rotation. The object's custom properties are overrides ("Type.field", "Child/Path:Type.field").
// A polygon's or polyline's points (world units, relative to the object's position, y up, before its
// rotation) go to the field "points" of every component on the template's root that registers one, as
// [[x, y], ...], unless a property already sets it. An object without a type becomes an empty marker
// object at its anchor.
namespace platform {

// Registers the section with the scene loader (once per process).
void RegisterMapSection();

} // namespace platform
