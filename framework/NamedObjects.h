#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace orchard {

/// Shared objects by name: one object per name, owned here for the whole run and handed out by
/// pointer to every component that names it. An object, once added, is never replaced, so the
/// pointers stay valid.
template <typename Base>
class NamedObjects {
public:
    /// `kind` names the objects in log lines ("variable").
    explicit NamedObjects(std::string_view kind) : kind_(kind) {}

    /// Takes `object` under `name`; a name that is already taken keeps its object, and the new
    /// one is dropped with one error line.
    void Add(std::string name, std::string_view typeName, std::unique_ptr<Base> object) {
        if (entries_.contains(name)) {
            engine::Log::Error("The {0} '{1}' is declared twice; the first declaration is kept", kind_, name);
            return;
        }
        entries_.emplace(std::move(name), Entry{std::string(typeName), std::move(object)});
    }

    /// The object named `name`; an unknown name gives one error line and null.
    [[nodiscard]] Base* Find(std::string_view name) const {
        const Entry* entry = EntryOf(name);
        return entry != nullptr ? entry->object.get() : nullptr;
    }

    /// The object named `name` as a `T`; an unknown name or an object of another type gives one
    /// error line and null.
    template <typename T>
    [[nodiscard]] T* Get(std::string_view name) const {
        const Entry* entry = EntryOf(name);
        if (entry == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(entry->object.get());
        if (typed == nullptr) {
            engine::Log::Error("The {0} '{1}' is of type {2}, not of the type asked for", kind_, name, entry->typeName);
        }
        return typed;
    }

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const auto& [name, entry] : entries_) visit(*entry.object);
    }

private:
    struct Entry {
        std::string typeName;
        std::unique_ptr<Base> object;
    };

    const Entry* EntryOf(std::string_view name) const {
        const auto found = entries_.find(name);
        if (found == entries_.end()) {
            engine::Log::Error("There is no {0} named '{1}'", kind_, name);
            return nullptr;
        }
        return &found->second;
    }

    std::string kind_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace orchard
