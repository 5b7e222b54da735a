#pragma once

#include "engine/core/Component.h"

namespace engine {
class Object;
class Task;
}  // namespace engine

namespace orchard {

/// The first screen: the studio's logo appears after a moment, and then the game scene loads.
class Splash : public engine::Component {
public:
    static constexpr float kLogoDelay = 0.9f;
    static constexpr float kLoadDelay = 0.1f;
    /// The camera's half height on screens at least three times as tall as wide.
    static constexpr float kTallScreenOrthographicSize = 5.5f;

    explicit Splash(engine::Object& companyLogo) : companyLogo_(companyLogo) {}

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task Co_ShowLogoThenLoad();

    engine::Object& companyLogo_;
};

}  // namespace orchard
