#pragma once

namespace orchard {

/// What a fruit is going through; each state shows its own face.
enum class FruitState : int { Idle = 0, Deadline = 1, Collision = 2, Died = 3 };

}  // namespace orchard
