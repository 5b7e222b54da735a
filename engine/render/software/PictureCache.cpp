#include "engine/render/software/PictureCache.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Far more pictures than a frame draws (a full box of fruit with faces, the HUD, a popup), and
// a fixed count, so looking one up never allocates.
constexpr std::size_t kEntryCount = 2048;

[[nodiscard]] std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

[[nodiscard]] std::uint64_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

}  // namespace

std::uint64_t PictureKey::Hash() const {
    std::uint64_t hash = Mix(texture, generation);
    for (const float value : source) hash = Mix(hash, BitsOf(value));
    for (const std::int32_t step : steps) hash = Mix(hash, static_cast<std::uint32_t>(step));
    return Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32) | static_cast<std::uint32_t>(height));
}

PictureCache::PictureCache(std::size_t byteBudget) : slots_(2 * kEntryCount, kEmptySlot), budget_(byteBudget) { entries_.reserve(kEntryCount); }

PictureCache::Picture PictureCache::Find(const void* owner, int part, const PictureKey& key, int width, int height, int roomPixels,
                                         int roomRows, bool& fresh) {
    const std::uint64_t hash = owner != nullptr ? Mix(Mix(0, reinterpret_cast<std::uintptr_t>(owner)), static_cast<std::uint32_t>(part)) : key.Hash();
    const auto pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::int32_t index = Lookup(owner, part, key, hash);
    fresh = index == kEmptySlot;
    if (!fresh && !(entries_[static_cast<std::size_t>(index)].key == key)) {
        // The owner's look changed: its picture is made again where it is.
        Entry& entry = entries_[static_cast<std::size_t>(index)];
        entry.key = key;
        if (entry.pixels.capacity() < pixelCount || entry.spans.capacity() < static_cast<std::size_t>(height)) {
            // Outgrown (a fruit popping in grows every frame): it trades storage with a picture
            // not drawn lately that has room, before any is made.
            const std::int32_t spare = ChooseVictim(pixelCount, static_cast<std::size_t>(height));
            Entry* donor = spare == kEmptySlot ? nullptr : &entries_[static_cast<std::size_t>(spare)];
            if (donor != nullptr && donor->pixels.capacity() >= pixelCount && donor->spans.capacity() >= static_cast<std::size_t>(height)) {
                if (donor->used) Erase(spare);
                donor->used = false;
                std::swap(entry.pixels, donor->pixels);
                std::swap(entry.spans, donor->spans);
            }
        }
        Resize(entry, width, height, roomPixels, roomRows);
        fresh = true;
    } else if (fresh) {
        index = ChooseVictim(pixelCount, static_cast<std::size_t>(height));
        if (index == kEmptySlot) {
            // Every picture is drawn this frame or the last, which will likely draw them again.
            if (entries_.size() == kEntryCount) return {};
            entries_.emplace_back();
            index = static_cast<std::int32_t>(entries_.size() - 1);
        } else if (entries_[static_cast<std::size_t>(index)].used) {
            Erase(index);
        }
        Entry& entry = entries_[static_cast<std::size_t>(index)];
        entry.key = key;
        entry.owner = owner;
        entry.part = part;
        entry.hash = hash;
        entry.used = true;
        Resize(entry, width, height, roomPixels, roomRows);
        Insert(index);
    }
    Entry& entry = entries_[static_cast<std::size_t>(index)];
    entry.lastFrame = frame_;
    return {entry.pixels.data(), entry.spans.data()};
}

void PictureCache::EndFrame() {
    ++frame_;
    // Storage of pictures not drawn in the frame that ended is kept up to the budget, for the
    // pictures of the next frames to reuse; past it, the oldest gives its storage back.
    std::size_t staleBytes = 0;
    for (const Entry& entry : entries_) {
        if (IsStale(entry)) staleBytes += (entry.pixels.capacity() + entry.spans.capacity()) * sizeof(std::uint32_t);
    }
    while (staleBytes > budget_) {
        std::int32_t oldest = kEmptySlot;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (entry.pixels.capacity() == 0 || !IsStale(entry)) continue;
            if (oldest == kEmptySlot || entry.lastFrame < entries_[static_cast<std::size_t>(oldest)].lastFrame) oldest = static_cast<std::int32_t>(i);
        }
        if (oldest == kEmptySlot) return;
        Entry& entry = entries_[static_cast<std::size_t>(oldest)];
        if (entry.used) Erase(oldest);
        entry.used = false;
        const std::size_t freed = (entry.pixels.capacity() + entry.spans.capacity()) * sizeof(std::uint32_t);
        staleBytes -= std::min(staleBytes, freed);
        bytes_ -= freed;
        std::vector<std::uint32_t>().swap(entry.pixels);
        std::vector<std::uint32_t>().swap(entry.spans);
    }
}

void PictureCache::Clear() {
    entries_.clear();
    std::fill(slots_.begin(), slots_.end(), kEmptySlot);
    bytes_ = 0;
}

std::int32_t PictureCache::Lookup(const void* owner, int part, const PictureKey& key, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::int32_t index = slots_[slot];
        if (index == kEmptySlot) return kEmptySlot;
        const Entry& entry = entries_[static_cast<std::size_t>(index)];
        if (entry.hash == hash && entry.owner == owner && (owner != nullptr ? entry.part == part : entry.key == key)) return index;
    }
}

void PictureCache::Insert(std::int32_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = entries_[static_cast<std::size_t>(index)].hash & mask;
    while (slots_[slot] != kEmptySlot) slot = (slot + 1) & mask;
    slots_[slot] = index;
}

void PictureCache::Erase(std::int32_t index) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = entries_[static_cast<std::size_t>(index)].hash & mask;
    while (slots_[slot] != index) slot = (slot + 1) & mask;
    // Backward shift: later entries of the probe run move up so no lookup stops early.
    for (std::size_t next = (slot + 1) & mask; slots_[next] != kEmptySlot; next = (next + 1) & mask) {
        const std::size_t home = entries_[static_cast<std::size_t>(slots_[next])].hash & mask;
        const bool movable = slot <= next ? (home <= slot || home > next) : (home <= slot && home > next);
        if (movable) {
            slots_[slot] = slots_[next];
            slot = next;
        }
    }
    slots_[slot] = kEmptySlot;
}

std::int32_t PictureCache::ChooseVictim(std::size_t pixelCount, std::size_t rowCount) const {
    // Among pictures drawn neither in this frame nor the last: the smallest storage that fits,
    // else the oldest.
    std::int32_t bestFit = kEmptySlot;
    std::int32_t oldest = kEmptySlot;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (!IsStale(entry)) continue;
        const auto index = static_cast<std::int32_t>(i);
        if (entry.pixels.capacity() >= pixelCount && entry.spans.capacity() >= rowCount &&
            (bestFit == kEmptySlot || entry.pixels.capacity() < entries_[static_cast<std::size_t>(bestFit)].pixels.capacity())) {
            bestFit = index;
        }
        if (oldest == kEmptySlot || entry.lastFrame < entries_[static_cast<std::size_t>(oldest)].lastFrame) oldest = index;
    }
    return bestFit != kEmptySlot ? bestFit : oldest;
}

void PictureCache::Resize(Entry& entry, int width, int height, int roomPixels, int roomRows) {
    const std::size_t before = entry.pixels.capacity() + entry.spans.capacity();
    // Storage grows only when the picture itself does not fit, and then to the room asked for
    // (the picture at its largest turn) or double, whichever is more: a fruit that pops in or
    // whose room wavers by a pixel as it moves makes new storage only a few times.
    const auto grow = [](std::vector<std::uint32_t>& storage, std::size_t needed, std::size_t room) {
        if (storage.capacity() < needed) storage.reserve(std::max({needed, room, 2 * storage.capacity()}));
    };
    grow(entry.pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), static_cast<std::size_t>(roomPixels));
    grow(entry.spans, static_cast<std::size_t>(height), static_cast<std::size_t>(roomRows));
    entry.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    entry.spans.resize(static_cast<std::size_t>(height));
    bytes_ += (entry.pixels.capacity() + entry.spans.capacity() - before) * sizeof(std::uint32_t);
}

}  // namespace engine
