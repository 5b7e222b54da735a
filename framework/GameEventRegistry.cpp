/*
 * Turns JSON data into live event objects: each entry's type text is looked up in a fixed table,
 * and the function found there makes the object that is then stored under the entry's name. A
 * faulty entry is logged and passed over, while a root of the wrong kind ends the load before
 * anything is added.
 */
#include "framework/GameEventRegistry.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/GameEvents.h"

namespace orchard {

namespace {

struct GameEventClass {
    std::string_view typeName;
    std::unique_ptr<GameEventBase> (*create)();
};

template <typename E>
std::unique_ptr<GameEventBase> Create() {
    return std::make_unique<E>();
}

// Matches the whole name, case included, so "int" finds nothing; the result stays valid because
// the table is static.
const GameEventClass* FindClass(std::string_view typeName) {
    static constexpr GameEventClass classes[] = {
        {"Void", &Create<GameEventVoid>},       {"Byte", &Create<GameEventByte>},
        {"Char", &Create<GameEventChar>},       {"Short", &Create<GameEventShort>},
        {"Int", &Create<GameEventInt>},         {"Long", &Create<GameEventLong>},
        {"Float", &Create<GameEventFloat>},     {"Double", &Create<GameEventDouble>},
        {"String", &Create<GameEventString>},   {"Object", &Create<GameEventObject>},
        {"Vector2", &Create<GameEventVector2>}, {"Vector3", &Create<GameEventVector3>},
        {"Vector4", &Create<GameEventVector4>},
    };
    for (const GameEventClass& eventClass : classes) {
        if (eventClass.typeName == typeName) return &eventClass;
    }
    return nullptr;
}

}  // namespace

void GameEventRegistry::Load(const nlohmann::json& root, std::string_view source) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the game events must be one JSON object of types by name; nothing loaded", source);
        return;
    }
    for (const auto& [name, type] : root.items()) {
        // The string test must come first: get_ref throws on a value of another type, such as 5.
        const GameEventClass* eventClass = type.is_string() ? FindClass(type.get_ref<const std::string&>()) : nullptr;
        if (eventClass == nullptr) {
            engine::Log::Error("{0}: game event '{1}' has the unknown type {2}; skipped", source, name,
                               type.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
            continue;
        }
        // The object is made before Add checks the name, so loading the same data twice logs each
        // name and drops the new objects.
        events_.Add(name, eventClass->typeName, eventClass->create());
    }
}

}  // namespace orchard
