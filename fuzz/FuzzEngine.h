#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "fuzz/FuzzCheck.h"
#include "tests/common/TemporaryFolder.h"

namespace orchard::testing {

/// A headless engine for the whole run of a target, on a data folder of its own that goes once
/// the engine is gone.
class FuzzEngine {
public:
    explicit FuzzEngine(std::string culture) {
        engine::EngineOptions options;
        options.dataFolder = folder_.Path();
        options.culture = std::move(culture);
        engine_ = std::make_unique<engine::Engine>(options);
        Require(engine_->Ok(), "the headless engine starts");
    }

    [[nodiscard]] engine::Engine& Get() { return *engine_; }

private:
    TemporaryFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace orchard::testing
