#pragma once

#include <typeinfo>

namespace orchard {

/// A non-owning reference to an object of any type, as held by object variables and object game
/// events. It remembers the type it was made from and hands the object back only as exactly that
/// type, so a listener cannot misread it. Equality is identity (the same address); a null
/// reference equals only another null one. Whoever stores a reference clears it before the object
/// goes away: the reference cannot tell.
class ObjectRef {
public:
    ObjectRef() = default;

    template <typename T>
    ObjectRef(T* object)  // NOLINT: implicit, so a pointer can be written where a reference is expected
        : address_(object), type_(object != nullptr ? &typeid(T) : nullptr) {}

    /// The object when it was stored as a `T*`, otherwise null.
    template <typename T>
    [[nodiscard]] T* As() const {
        return type_ != nullptr && *type_ == typeid(T) ? static_cast<T*>(address_) : nullptr;
    }

    [[nodiscard]] bool IsNull() const { return address_ == nullptr; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.address_ == b.address_; }

private:
    void* address_ = nullptr;
    const std::type_info* type_ = nullptr;
};

}  // namespace orchard
