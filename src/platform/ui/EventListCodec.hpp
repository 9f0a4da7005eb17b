#pragma once
// Scene-data reader for event lists (EventList.hpp). Include only from .cpp files.
#include "platform/core/FieldCodec.hpp"
#include "platform/ui/EventList.hpp"

namespace platform {

template <> struct FieldCodec<EventList> {
    static std::string Kind() { return "event list"; }
    static void Read(const nlohmann::json& v, EventList& out, LoadContext& ctx);
};

} // namespace platform
