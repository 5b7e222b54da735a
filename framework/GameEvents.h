#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector.h"
#include "framework/GameEvent.h"
#include "framework/ObjectRef.h"

namespace orchard {

// One class per argument type that data can name, so that data names the class of each event
// and code can ask for exactly that class.

class GameEventVoid final : public GameEvent<> {};
class GameEventByte final : public GameEvent<std::uint8_t> {};
/// Carries one UTF-16 code unit.
class GameEventChar final : public GameEvent<char16_t> {};
class GameEventShort final : public GameEvent<std::int16_t> {};
class GameEventInt final : public GameEvent<std::int32_t> {};
class GameEventLong final : public GameEvent<std::int64_t> {};
class GameEventFloat final : public GameEvent<float> {};
class GameEventDouble final : public GameEvent<double> {};
class GameEventString final : public GameEvent<std::string> {};
class GameEventObject final : public GameEvent<ObjectRef> {};
class GameEventVector2 final : public GameEvent<engine::Vector2> {};
class GameEventVector3 final : public GameEvent<engine::Vector3> {};
class GameEventVector4 final : public GameEvent<engine::Vector4> {};

}  // namespace orchard
