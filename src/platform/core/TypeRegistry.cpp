/*
 * Keeps the descriptions of types and records and answers lookups by name or type index. The
 * byName map owns each TypeInfo while byType holds plain pointers to the same objects, so a
 * priority changed through one is seen through the other. Lookups on a TypeInfo search its own
 * lists first, then climb to the base through the single registry, so a base has to be registered
 * before its members can be found.
 */
#include "platform/core/TypeRegistry.hpp"

namespace platform {

const FieldInfo* RecordInfo::FindField(std::string_view field) const {
    for (const auto& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    // A type's own field hides a base field of the same name. The search climbs one base at a time
    // and ends with null at typeid(void) or at a base that is not registered.
    if (base != typeid(void)) {
        if (const TypeInfo* b = TypeRegistry::Instance().Find(base)) {
            return b->FindField(field);
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
    for (const auto& o : operations) {
        if (o.name == op) {
            return &o;
        }
    }
    if (base != typeid(void)) {
        if (const TypeInfo* b = TypeRegistry::Instance().Find(base)) {
            return b->FindOperation(op);
        }
    }
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base != typeid(void)) {
        if (const TypeInfo* b = TypeRegistry::Instance().Find(base)) {
            // Inherited fields come first, from the root of the chain down. A name declared in
            // both base and derived type appears twice, unlike in FindField.
            out = b->AllFields();
        }
    }
    for (const auto& f : fields) {
        out.push_back(&f);
    }
    return out;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // The reference is taken before ownership moves into the map. The object stays at its heap
    // address, so the reference and the byType pointer remain good.
    TypeInfo& ref = *owned;
    byType[ref.type] = &ref;
    byName[ref.name] = std::move(owned);
    return ref;
}

RecordInfo& TypeRegistry::AddRecord(std::type_index type, RecordInfo info) {
    auto& slot = records[type];
    // Adding the same type again replaces the record and destroys the earlier one, along with the
    // use of pointers to it.
    slot = std::make_unique<RecordInfo>(std::move(info));
    return *slot;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const RecordInfo* TypeRegistry::FindRecord(std::type_index type) const {
    auto it = records.find(type);
    return it == records.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : byName) {
        out.push_back(info.get());
    }
    return out;
}

void TypeRegistry::SetPriority(std::string_view name, int priority) {
    auto it = byName.find(name);
    // An unknown name is ignored, so a priority only takes hold once its type is registered.
    if (it != byName.end()) {
        it->second->priority = priority;
    }
}

} // namespace platform
