/*
 * Lets a test check the order of lifecycle hooks across objects: recorders given the same journal
 * append to it as the engine calls them, so its order is the order of the calls.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace orchard::testing {

/// A component that writes "<name>.<hook>" into a shared journal for every lifecycle hook.
class LifecycleRecorder : public engine::Component {
public:
    // The journal is kept by reference and has to outlive the component, including the OnDisable
    // and OnDestroy lines written at its end.
    LifecycleRecorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // Off by default, so lines repeated every frame do not bury the one-time hooks.
    bool recordFrames = false;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override {
        if (recordFrames) Record("FixedUpdate");
    }
    void Update() override {
        if (recordFrames) Record("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Record("LateUpdate");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Background" : "Foreground"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* hook) { journal_.push_back(name_ + "." + hook); }

    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace orchard::testing
