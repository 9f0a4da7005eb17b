#pragma once
// JSON for plain records, described once by a schema:
//
//   struct ItemInfo { int itemType = 0; int price = 0; bool bought = false; };
//   template <> struct platform::RecordSchema<ItemInfo> {
//       static auto Describe() {
//           return platform::RecordFields<ItemInfo>()
//               .Field("itemType", &ItemInfo::itemType)
//               .Field("price", &ItemInfo::price)
//               .Field("bought", &ItemInfo::bought);
//       }
//   };
//
// ToJson writes the members in the order the schema lists them, compactly:
// {"itemType":0,"price":0,"bought":false}. Enums are written as integers, booleans as literals.
// FromJsonOverwrite reads member by member over an existing record: members absent from the text keep
// their value, unknown members and members of the wrong type are ignored, and a present array
// replaces the list wholesale with freshly constructed elements, each overwritten from its own text.
// So a list of std::shared_ptr<Record> holds new objects after every read, never the old ones.
//
// The schema is written at global scope (or inside namespace platform), beside the record. A record
// that contains itself names its return type, `static RecordFields<Node> Describe()`, instead of auto.
//
// Member types: bool, integers, enums, float, double, std::string, described records,
// std::shared_ptr of a described record, and std::vector of any of these.
#include "platform/storage/JsonScalars.hpp"
#include "platform/storage/JsonTextWriter.hpp"
#include "platform/storage/JsonView.hpp"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Every record type gets a RecordSchema<T> with `static RecordFields<T> Describe()`.
template <typename T> struct RecordSchema;

template <typename T>
concept JsonRecord = requires {
    {RecordSchema<T>::Describe()};
};

// How one member type is written and read. Read returns false, leaving `into` alone, when the JSON
// value is of the wrong kind.
template <typename V> struct JsonCodec;

template <typename V>
concept JsonEncodable = requires(JsonTextWriter& writer, const V& value, JsonView json, V& into) {
    JsonCodec<V>::Write(writer, value);
    { JsonCodec<V>::Read(json, into) } -> std::same_as<bool>;
};

template <typename T> class RecordFields {
public:
    struct Entry {
        std::string name;
        std::function<void(JsonTextWriter&, const T&)> write;
        std::function<void(JsonView, T&)> read;
    };

    // `member` may belong to a base class of T.
    template <typename M, typename C>
    requires std::derived_from<T, C> RecordFields& Field(std::string_view name, M C::*member) & {
        static_assert(JsonEncodable<M>, "this member type has no JSON form (see RecordJson.hpp)");
        entries.push_back(Entry{
            std::string(name),
            [member](JsonTextWriter& writer, const T& record) {
                JsonCodec<M>::Write(writer, record.*member);
            },
            [member](JsonView json, T& record) { JsonCodec<M>::Read(json, record.*member); },
        });
        return *this;
    }

    template <typename M, typename C>
    requires std::derived_from<T, C> RecordFields && Field(std::string_view name, M C::*member) && {
        return std::move(Field(name, member));
    }

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

// The schema of T, built once.
template <JsonRecord T> const RecordFields<T>& SchemaOf() {
    static const RecordFields<T> schema = RecordSchema<T>::Describe();
    return schema;
}

template <> struct JsonCodec<bool> {
    static void Write(JsonTextWriter& writer, bool value) { writer.Bool(value); }
    static bool Read(JsonView json, bool& into) { return json.ReadBool(into); }
};

template <typename V>
requires std::integral<V> &&(!std::same_as<V, bool>)struct JsonCodec<V> {
    static void Write(JsonTextWriter& writer, V value) {
        if constexpr (std::is_signed_v<V>) {
            writer.Int(value);
        } else {
            writer.UInt(value);
        }
    }
    static bool Read(JsonView json, V& into) {
        if constexpr (std::is_signed_v<V>) {
            std::int64_t number = 0;
            if (!json.ReadInt64(number) || !std::in_range<V>(number)) {
                return false;
            }
            into = static_cast<V>(number);
        } else {
            std::uint64_t number = 0;
            if (!json.ReadUInt64(number) || !std::in_range<V>(number)) {
                return false;
            }
            into = static_cast<V>(number);
        }
        return true;
    }
};

template <typename V>
requires std::is_enum_v<V>
struct JsonCodec<V> {
    using Underlying = std::underlying_type_t<V>;
    static void Write(JsonTextWriter& writer, V value) {
        JsonCodec<Underlying>::Write(writer, static_cast<Underlying>(value));
    }
    static bool Read(JsonView json, V& into) {
        Underlying number{};
        if (!JsonCodec<Underlying>::Read(json, number)) {
            return false;
        }
        into = static_cast<V>(number);
        return true;
    }
};

template <> struct JsonCodec<float> {
    static void Write(JsonTextWriter& writer, float value) { writer.Float(value); }
    static bool Read(JsonView json, float& into) {
        double number = 0;
        return json.ReadDouble(number) && JsonNumberToFloat(number, into);
    }
};

template <> struct JsonCodec<double> {
    static void Write(JsonTextWriter& writer, double value) { writer.Double(value); }
    static bool Read(JsonView json, double& into) { return json.ReadDouble(into); }
};

template <> struct JsonCodec<std::string> {
    static void Write(JsonTextWriter& writer, const std::string& value) { writer.String(value); }
    static bool Read(JsonView json, std::string& into) { return json.ReadString(into); }
};

template <JsonRecord R> struct JsonCodec<R> {
    static void Write(JsonTextWriter& writer, const R& record) {
        writer.BeginObject();
        for (const auto& entry : SchemaOf<R>().Entries()) {
            writer.Key(entry.name);
            entry.write(writer, record);
        }
        writer.EndObject();
    }
    // Overwrites in place: members the text does not name keep their value.
    static bool Read(JsonView json, R& into) {
        if (!json.IsObject()) {
            return false;
        }
        for (const auto& entry : SchemaOf<R>().Entries()) {
            if (auto member = json.Member(entry.name)) {
                entry.read(*member, into);
            }
        }
        return true;
    }
};

// A record held by reference. An empty pointer is written as a default record, so whatever was
// written reads back as live objects.
template <JsonRecord R> struct JsonCodec<std::shared_ptr<R>> {
    static void Write(JsonTextWriter& writer, const std::shared_ptr<R>& record) {
        JsonCodec<R>::Write(writer, record ? *record : R{});
    }
    static bool Read(JsonView json, std::shared_ptr<R>& into) {
        if (!json.IsObject()) {
            return false;
        }
        if (!into) {
            into = std::make_shared<R>();
        }
        return JsonCodec<R>::Read(json, *into);
    }
};

namespace detail {
template <typename E> struct FreshElement {
    static E Make() { return E{}; }
};
template <typename R> struct FreshElement<std::shared_ptr<R>> {
    static std::shared_ptr<R> Make() { return std::make_shared<R>(); }
};
} // namespace detail

template <JsonEncodable E> struct JsonCodec<std::vector<E>> {
    static void Write(JsonTextWriter& writer, const std::vector<E>& list) {
        writer.BeginArray();
        for (const auto& element : list) {
            JsonCodec<E>::Write(writer, element);
        }
        writer.EndArray();
    }
    // Replaces the list: every element is newly made with its defaults, then read from its text
    // (an element of the wrong kind stays at its defaults).
    static bool Read(JsonView json, std::vector<E>& into) {
        if (!json.IsArray()) {
            return false;
        }
        std::vector<E> fresh;
        fresh.reserve(json.Size());
        for (std::size_t i = 0; i < json.Size(); ++i) {
            E element = detail::FreshElement<E>::Make();
            JsonCodec<E>::Read(json.Element(i), element);
            fresh.push_back(std::move(element));
        }
        into = std::move(fresh);
        return true;
    }
};

template <JsonRecord T> std::string ToJson(const T& record) {
    JsonTextWriter writer;
    JsonCodec<T>::Write(writer, record);
    return writer.Text();
}

// False, leaving `into` untouched, for empty, blank or malformed text, or text that is not an object.
template <JsonRecord T> bool FromJsonOverwrite(std::string_view text, T& into) {
    bool read = false;
    bool parsed = ParseJsonText(text, [&](JsonView root) { read = JsonCodec<T>::Read(root, into); });
    return parsed && read;
}

} // namespace platform
