#pragma once

namespace engine {
class Image;
}

namespace orchard {

/// One slot of the ring of evolution: a fruit kind's body and resting face.
struct FruitDisplay {
    engine::Image* ImageTarget = nullptr;
    engine::Image* FaceTarget = nullptr;
};

}  // namespace orchard
