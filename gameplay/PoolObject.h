#pragma once

#include "engine/core/Component.h"
#include "gameplay/ObjectPoolKind.h"

namespace orchard {

/// Marks an object as the pool's and says which of its free lists it returns to.
class PoolObject : public engine::Component {
public:
    [[nodiscard]] int Kind() const { return kind_; }
    void SetKind(int kind) { kind_ = kind; }

private:
    int kind_ = 0;
};

}  // namespace orchard
