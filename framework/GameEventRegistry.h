#pragma once

#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "framework/GameEvent.h"
#include "framework/NamedObjects.h"

namespace orchard {

/// The game's events, declared in designer data and shared by name: every component that names
/// an event gets the same object. The data is one JSON object that gives each event's argument
/// type,
///
///     { "ScreenSizeChanged": "Vector2" }
///
/// one of Void, Byte, Char, Short, Int, Long, Float, Double, String, Object, Vector2, Vector3
/// and Vector4.
class GameEventRegistry {
public:
    /// Adds the events that `root` declares. Each faulty entry gives one error line naming
    /// `source` and is skipped; the others load. A name already known keeps its object. A data
    /// file is read with `ReadJsonFile`: `if (auto root = ReadJsonFile(path)) registry.Load(*root, path.string());`
    void Load(const nlohmann::json& root, std::string_view source);

    /// The event named `name`; an unknown name or an event of another class gives one error line
    /// and null.
    template <typename E>
        requires std::is_base_of_v<GameEventBase, E>
    [[nodiscard]] E* Get(std::string_view name) const {
        return events_.Get<E>(name);
    }

private:
    NamedObjects<GameEventBase> events_{"game event"};
};

}  // namespace orchard
