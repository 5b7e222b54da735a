/*
 * Keeps the account record in step between memory, the device's store and the cloud.
 * `ReadLocalCopy` should come before `Load`, so that the merge sees what this device stored. Each
 * save writes the device first; the upload follows only when `cloudKnown_` says the cloud's
 * content has been taken into account. Loads and deletes each have a flag that drops a repeated
 * request until the answer arrives, and both end in a handler that clears the flag and raises an
 * event.
 */
#include "online/CloudData.h"

#include <optional>

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "online/Platform.h"

namespace orchard {

void CloudData::Initialize() { SetData({}); }

void CloudData::SetData(const CloudDataFormat& format) {
    // Compared before the assignment overwrites the old score; the event is raised after it, so
    // listeners already see the whole new record.
    const bool bestChanged = format.MaxScore != MaxScore;
    static_cast<CloudDataFormat&>(*this) = format;
    if (bestChanged) onMaxScoreChanged_.Invoke(MaxScore);
}

CloudDataFormat CloudData::ToFormat() const { return *this; }

void CloudData::ReadLocalCopy() {
    const std::string text = engine::GetStore().GetString(kLocalCopyKey);
    if (text.empty()) return;
    if (const std::optional<CloudDataFormat> copy = ParseCloudData(text, "This device's account record")) SetData(*copy);
}

void CloudData::WriteLocalCopy() const {
    engine::KeyValueStore& store = engine::GetStore();
    store.SetString(kLocalCopyKey, ToJson(ToFormat()));
    store.Flush();
}

void CloudData::Save() {
    WriteLocalCopy();
    if (cloudKnown_) Upload();
}

void CloudData::Upload() const {
    Platform* platform = Platform::Instance();
    if (platform == nullptr) return;
    platform->SaveCloud(kCloudKey, ToJson(ToFormat()), [](bool saved) {
        // Nothing is lost: the next start's load finds the cloud behind this device's copy.
        if (!saved) engine::Log::Warning("The account record did not reach the cloud; this device keeps it and sends it after the next sign-in");
    });
}

void CloudData::Load() {
    if (asking_) return;
    asking_ = true;
    Platform* platform = Platform::Instance();
    if (platform == nullptr) {
        // Without a platform the answer comes before `Load` returns, so `OnLoaded` listeners must
        // be in place beforehand.
        OnCloudLoaded(false, {});
        return;
    }
    platform->LoadCloud(kCloudKey, [this](bool success, const std::string& text) { OnCloudLoaded(success, text); });
}

void CloudData::OnCloudLoaded(bool success, const std::string& text) {
    asking_ = false;
    // Withdrawn first, so a failed or unreadable answer also ends the permission an earlier load
    // gave.
    cloudKnown_ = false;
    if (!success) {
        engine::Log::Warning("The account record could not be read from the cloud; this device's record is kept and the next sign-in reads it again");
    } else if (text.empty()) {
        cloudKnown_ = true;
        Upload();
    } else if (const std::optional<CloudDataFormat> cloud = ParseCloudData(text, "The cloud's account record")) {
        // With a cloud score of 500 and 3 clears against 400 and 5 here, the merge gives 500 and
        // 5. That differs from both sides, so it is written to the device and uploaded; a side
        // that already matches is not written.
        const CloudDataFormat merged = MergeCloudData(*cloud, ToFormat());
        if (merged != ToFormat()) {
            SetData(merged);
            WriteLocalCopy();
        }
        cloudKnown_ = true;
        if (merged != *cloud) Upload();
    }
    // Set on failure as well, and before the event, so a listener that asks `IsCloudDataLoaded`
    // gets true.
    loaded_ = true;
    onLoaded_.Invoke();
}

void CloudData::Delete() {
    if (deleting_) return;
    deleting_ = true;
    Platform* platform = Platform::Instance();
    if (platform == nullptr) {
        OnCloudDeleted(false);
        return;
    }
    platform->DeleteCloud(kCloudKey, [this](bool deleted) { OnCloudDeleted(deleted); });
}

void CloudData::OnCloudDeleted(bool deleted) {
    deleting_ = false;
    if (deleted) {
        // The cloud holds nothing now, so the fresh record may go up whatever an earlier load found.
        cloudKnown_ = true;
        // Resetting goes through `SetData`, so listeners hear of the best score if it changes;
        // only then is the fresh record saved.
        Initialize();
        Save();
    } else {
        engine::Log::Warning("The account record could not be deleted from the cloud; it is kept as it was");
    }
    onDeleted_.Invoke(deleted);
}

std::string CloudData::ToString() const {
    return engine::Format("cloud data - \ndevice id: {0}\nad flag: {1} \nmax score: {2} \nfree Ads: {3} \nclear count: {4} \nreview: {5}", DeviceId,
                          AdFlag, MaxScore, FreeAds, ClearCount, Review);
}

}  // namespace orchard
