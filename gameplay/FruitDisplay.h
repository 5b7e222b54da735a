#pragma once

namespace engine {
class Image;
}

namespace orchard {

struct FruitSkinData;

/// A fruit kind shown on the interface (the next fruit, a slot of the ring of evolution): its
/// body, its resting face and, in a skin that has them, its glasses.
struct FruitDisplay {
    engine::Image* ImageTarget = nullptr;
    engine::Image* FaceTarget = nullptr;
    engine::Image* GlassesTarget = nullptr;

    /// Shows the kind in `look`'s pictures; the glasses only where the skin has them.
    void Show(const FruitSkinData& look) const;
    /// A kind not reached yet is a faded shadow of itself, whatever the skin: the ring then reads
    /// as how far this game has come.
    void ShowReached(bool reached) const;
};

}  // namespace orchard
