/*
 * Reads one object of an object layer from JSON into a MapObject. The common fields and custom
 * properties come first, then whichever shape marker is present decides the shape and what else is
 * read. Malformed input ends in Fail, with a message that carries the layer and, once it is known,
 * the object's id.
 */
#include "platform/maps/ObjectReader.hpp"

#include "platform/maps/JsonFields.hpp"
#include "platform/maps/PropertyReader.hpp"

#include <nlohmann/json.hpp>

namespace platform::mapload {

namespace {
// Called only after Has has found the field, since the list is dereferenced without a null check.
// The points stay in pixels, relative to the object's position.
std::vector<Vec2> ReadPoints(const Fields& object, std::string_view field) {
    std::vector<Vec2> points;
    const auto* list = object.Array(field);
    for (const auto& point : *list) {
        const Fields p(point, object.Where() + ": " + std::string(field) + " point");
        points.push_back({p.Float("x"), p.Float("y")});
    }
    return points;
}
} // namespace

MapObject ReadObject(const nlohmann::json& json, const std::string& layerWhere, const AssetPaths& paths,
                     const std::filesystem::path& baseDir) {
    // The same JSON is wrapped twice: an error in the id can be reported only against the layer,
    // while every later error names the object by that id.
    const Fields first(json, layerWhere + ": object");
    MapObject object;
    object.id = first.Int("id");
    const Fields fields(json, layerWhere + ": object " + std::to_string(object.id));
    if (fields.Has("template")) {
        fields.Fail("template", "object templates are not supported; detach the template in Tiled");
    }
    object.name = fields.String("name", "");
    object.type = fields.TypeOrClass();
    object.position = {fields.Float("x", 0), fields.Float("y", 0)};
    object.size = {fields.Float("width", 0), fields.Float("height", 0)};
    object.rotation = fields.Float("rotation", 0);
    object.visible = fields.Bool("visible", true);
    object.properties = ReadProperties(fields, paths, baseDir);

    // The order of the tests matters: an object with a gid is a tile object whatever other markers
    // it carries. An object with no marker at all keeps the shape MapObject starts with.
    if (fields.Has("gid")) {
        const auto& gid = fields.Get("gid");
        // Accepts whole numbers from 0 to 4294967295. The full 32-bit range is needed because
        // Tiled keeps flip flags in the top bits of a gid, which DecodeGid receives untouched.
        if (!gid.is_number_integer() || (!gid.is_number_unsigned() && gid.get<std::int64_t>() < 0) ||
            gid.get<std::uint64_t>() > 0xFFFFFFFFu) {
            fields.Fail("gid", "not a tile id");
        }
        object.tile = DecodeGid(static_cast<std::uint32_t>(gid.get<std::uint64_t>()));
        object.shape = ObjectShape::Tile;
    } else if (fields.Bool("point", false)) {
        object.shape = ObjectShape::Point;
    } else if (fields.Bool("ellipse", false)) {
        object.shape = ObjectShape::Ellipse;
    } else if (fields.Has("polygon")) {
        object.shape = ObjectShape::Polygon;
        object.points = ReadPoints(fields, "polygon");
    } else if (fields.Has("polyline")) {
        object.shape = ObjectShape::Polyline;
        object.points = ReadPoints(fields, "polyline");
    } else if (fields.Has("text")) {
        object.shape = ObjectShape::Text;
        const Fields text(fields.Get("text"), fields.Where() + ": text");
        object.text = text.String("text", "");
    }
    // Tested after the whole chain, so an empty point list is caught too. PlaceObject relies on
    // this when it takes the first point to start its bounding box.
    if ((object.shape == ObjectShape::Polygon && object.points.size() < 3) ||
        (object.shape == ObjectShape::Polyline && object.points.size() < 2)) {
        fields.Fail(object.shape == ObjectShape::Polygon ? "polygon" : "polyline", "too few points");
    }
    return object;
}

} // namespace platform::mapload
