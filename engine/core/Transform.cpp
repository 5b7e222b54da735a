/*
 * Stores an object's pose relative to its parent and derives the world pose on demand. Setters
 * write local fields and then call Invalidate, which marks the transform and its descendants
 * stale, stamps new versions and raises the pose event; the matrix is rebuilt when LocalToWorld is
 * next read. World-space setters first convert their argument into the parent's space. Reads and
 * Invalidate walk the hierarchy recursively, so the parent links must stay free of cycles, which
 * SetParent enforces.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
// Every transform moves its version forward from one shared counter, so a version seen once never
// comes back, even for a transform that is destroyed and another allocated in its place.
std::uint64_t nextPoseVersion = 1;
}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localEulerAngles_ = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Invalidate();
}

const Affine2& Transform::LocalToWorld() const {
    // The parent call below refreshes stale ancestors first, so one read brings the whole chain
    // above up to date.
    if (worldDirty_) {
        const Affine2 local = Affine2::FromPose(localPosition_.XY(), localEulerAngles_.z, {localScale_.x, localScale_.y});
        localToWorld_ = parent_ ? parent_->LocalToWorld().Then(local) : local;
        worldDepth_ = ComputeWorldDepth();
        worldDirty_ = false;
    }
    return localToWorld_;
}

Vector3 Transform::Position() const {
    // This call also refreshes worldDepth_, so it has to come before the depth is read.
    const Affine2& world = LocalToWorld();
    return {world.tx, world.ty, worldDepth_};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(InverseTransformPointOfParent(position));
}

float Transform::Rotation() const {
    return parent_ ? parent_->Rotation() + localEulerAngles_.z : localEulerAngles_.z;
}

void Transform::SetRotation(float degrees) {
    Vector3 angles = localEulerAngles_;
    // Under a parent turned 30 degrees, a world angle of 90 is stored as 60; the x and y angles
    // are kept.
    angles.z = LocalAngleOf(degrees);
    SetLocalEulerAngles(angles);
}

void Transform::SetPlanarPose(Vector2 position, std::optional<float> degrees) {
    // The depth comes without working out this transform's world matrix, which the change would
    // throw away at once.
    localPosition_ = InverseTransformPointOfParent({position.x, position.y, ComputeWorldDepth()});
    if (degrees) localEulerAngles_.z = LocalAngleOf(*degrees);
    Invalidate();
}

float Transform::ComputeWorldDepth() const { return localPosition_.z + (parent_ ? parent_->Position().z : 0.0f); }

float Transform::LocalAngleOf(float worldDegrees) const { return parent_ ? worldDegrees - parent_->Rotation() : worldDegrees; }

Vector2 Transform::LossyScale() const { return LocalToWorld().Scale(); }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 xy = LocalToWorld().Apply(local.XY());
    return {xy.x, xy.y, Position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector2 xy = LocalToWorld().Inverse().Apply(world.XY());
    return {xy.x, xy.y, world.z - Position().z};
}

Vector3 Transform::InverseTransformPointOfParent(Vector3 world) const {
    return parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (!ORCHARD_CHECK(parent == nullptr || (parent != this && !parent->IsChildOf(*this)),
                       "A transform cannot become a child of itself or of its own descendant.")) {
        return;
    }
    // Read before the links change, since both values come through the old parent.
    const Vector3 worldPosition = Position();
    const float worldRotation = Rotation();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = InverseTransformPointOfParent(worldPosition);
        localEulerAngles_.z = parent_ ? worldRotation - parent_->Rotation() : worldRotation;
    }
    Invalidate();
    owner_.OnParentChanged();
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->GetObject().Name() == childName) return child;
    }
    return nullptr;
}

// Starts at the parent, so a transform does not count as its own child; SetParent tests that case
// separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::Invalidate() {
    // Set before the event, so a listener that reads this world pose gets the new one. Children
    // are visited even when already stale, because their version and event must still report the
    // change.
    worldDirty_ = true;
    poseVersion_ = nextPoseVersion++;
    onPoseChanged_.Invoke();
    for (Transform* child : children_) child->Invalidate();
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Relies on this transform being in its parent's list, where SetParent puts it; erase keeps
    // the order of the remaining siblings.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

}  // namespace engine
