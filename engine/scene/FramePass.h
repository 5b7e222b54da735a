#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// The started components whose type overrides one update, in the order every pass has always
/// walked them: by object creation, then by their order on the object. Components join when they
/// start and leave when their memory is freed; neither happens during a pass.
class FramePass {
public:
    /// Reserves room for `capacity` members, so that steady play never allocates.
    explicit FramePass(std::size_t capacity) { members_.reserve(capacity); }

    /// Takes a started component in at its place in the order.
    void Join(Component& component);
    /// Lets go of every member for which `leaves` is true.
    template <typename Leaves>
    void LeaveIf(Leaves leaves) {
        std::erase_if(members_, leaves);
    }
    /// Calls `call` on every member enabled on an active, undestroyed object, in order; a member
    /// disabled, deactivated or destroyed by an earlier call is passed over.
    template <typename Call>
    void Run(Call call) const {
        for (Component* member : members_) {
            if (member->IsActiveAndEnabled() && !member->GetObject().IsDestroyed()) call(*member);
        }
    }

private:
    std::vector<Component*> members_;
};

}  // namespace engine
