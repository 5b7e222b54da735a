#pragma once

#include <string>

#include "engine/events/Event.h"
#include "online/CloudDataFormat.h"

namespace orchard {

/// The player's account record: best score, finished games, review and no-ads flags, the fields
/// of its stored form. Shared by everything that shows or changes them, it lives for the whole run.
///
/// It is kept twice: in the device's store, written on every save, so it outlasts runs without a
/// network; and in the phone platform's cloud store, so it follows the account to other devices.
/// Once per run, after sign-in, `Load` merges the two (`MergeCloudData`), so neither copy ever
/// loses a best score to the other. The cloud is written only once it is known what it holds:
/// not before the load has answered, and not at all in a run whose load failed or brought a
/// text that is no record, as writing then could replace a better record this device never saw.
class CloudData : public CloudDataFormat {
public:
    /// The cloud store's key of the record.
    static constexpr const char* kCloudKey = "data";
    /// The device store's key of this device's copy.
    static constexpr const char* kLocalCopyKey = "CloudData";

    /// A fresh record: empty device id, no flags, no counts.
    void Initialize();
    void SetData(const CloudDataFormat& format);
    [[nodiscard]] CloudDataFormat ToFormat() const;
    /// Takes this device's copy from the store, once at start; a copy that is no record gives one
    /// error line and the record stays as it is.
    void ReadLocalCopy();
    /// Writes the record to this device's copy and, once the cloud's is known, to the cloud.
    void Save();
    /// Reads the cloud's record through the platform facade and merges it with this one; the
    /// merged record is kept, and sent to the cloud when the cloud had none or lacked part of
    /// it. `OnLoaded` follows when the answer came, whatever it was. A load already under way
    /// is not asked again.
    void Load();
    /// Deletes the cloud's record and, once the cloud says it is gone, starts this one afresh
    /// (`Initialize`) and saves it, on the device and in the emptied cloud. A delete the cloud
    /// refuses changes nothing. `OnDeleted` follows with the answer; a delete already under way
    /// is not asked again.
    void Delete();
    /// The record as the debug tools list it.
    [[nodiscard]] std::string ToString() const;

    /// Whether the load of this run has answered, with a record or not.
    [[nodiscard]] bool IsCloudDataLoaded() const { return loaded_; }
    /// Raised when the load of this run has answered.
    [[nodiscard]] engine::Event<>& OnLoaded() { return onLoaded_; }
    /// Raised with the new best score when something other than the end of a game changes it.
    [[nodiscard]] engine::Event<int>& OnMaxScoreChanged() { return onMaxScoreChanged_; }
    /// Raised with whether the cloud deleted the record, when the delete has been answered.
    [[nodiscard]] engine::Event<bool>& OnDeleted() { return onDeleted_; }

private:
    void OnCloudLoaded(bool success, const std::string& text);
    void OnCloudDeleted(bool deleted);
    void WriteLocalCopy() const;
    void Upload() const;

    bool asking_ = false;
    bool deleting_ = false;
    bool loaded_ = false;
    /// The last load answered with the cloud's record, or with none: saves may go to the cloud.
    bool cloudKnown_ = false;
    engine::Event<> onLoaded_;
    engine::Event<int> onMaxScoreChanged_;
    engine::Event<bool> onDeleted_;
};

}  // namespace orchard
