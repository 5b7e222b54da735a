#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Vector.h"
#include "engine/events/Event.h"

namespace engine {

class Object;

/// Position, rotation and scale of an object relative to its parent, and the hierarchy.
///
/// The engine is 2D: x and y are composed through the parents' rotation about z and their x/y
/// scale; z is a drawing depth that adds up along the parents (their z scale does not apply, so a
/// flat z scale of 0 keeps children's depths). Rotation is kept as Euler angles in degrees; only
/// the z angle turns things.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Object& GetObject() const { return owner_; }

    [[nodiscard]] Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Vector3 LocalEulerAngles() const { return localEulerAngles_; }
    void SetLocalEulerAngles(Vector3 degrees);
    [[nodiscard]] Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    /// World position: x and y through the parents, z the summed depth.
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    /// World rotation about z, in degrees.
    [[nodiscard]] float Rotation() const;
    void SetRotation(float degrees);
    /// Moves to `position` in the world's x and y, keeping the depth, and turns to world rotation
    /// `degrees` when given: as SetPosition then SetRotation would, in one change of pose.
    void SetPlanarPose(Vector2 position, std::optional<float> degrees);
    /// World scale along the object's own axes (exact unless a parent is scaled unevenly and turned).
    [[nodiscard]] Vector2 LossyScale() const;

    [[nodiscard]] const Affine2& LocalToWorld() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    [[nodiscard]] Transform* Parent() const { return parent_; }
    /// Reparents; with `worldPositionStays` the world pose is kept, otherwise the local one.
    /// A parent that is this transform or one of its descendants is refused.
    void SetParent(Transform* parent, bool worldPositionStays = false);
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children_; }
    [[nodiscard]] Transform* Find(std::string_view childName) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    /// Changes whenever the world pose of this transform changes (its own or a parent's move),
    /// so that systems mirroring it (physics) can tell that code moved it.
    [[nodiscard]] std::uint64_t PoseVersion() const { return poseVersion_; }
    /// Raised at once, inside the change, whenever the world pose changes (its own or a parent's
    /// move), so that systems mirroring it (physics) look only at what moved.
    [[nodiscard]] Event<>& OnPoseChanged() { return onPoseChanged_; }

private:
    friend class SceneManager;

    void Invalidate();
    void DetachFromParent();
    [[nodiscard]] float ComputeWorldDepth() const;
    [[nodiscard]] float LocalAngleOf(float worldDegrees) const;
    [[nodiscard]] Vector3 InverseTransformPointOfParent(Vector3 world) const;

    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Vector3 localEulerAngles_;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    mutable Affine2 localToWorld_;
    mutable float worldDepth_ = 0.0f;
    mutable bool worldDirty_ = true;
    std::uint64_t poseVersion_ = 0;
    Event<> onPoseChanged_;
};

}  // namespace engine
