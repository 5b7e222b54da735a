#include "sdk/share/ShareSheet.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <span>
#include <system_error>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/OutputFile.h"
#include "engine/tasks/Task.h"
#include "sdk/share/SystemShare.h"

namespace sdk {

namespace {

/// `when` in UTC by `pattern` (strftime's): UTC names sort by time across a change of time zone
/// or of daylight saving.
std::string UtcText(std::time_t when, const char* pattern) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, pattern, &utc);
    return text;
}

/// The first base name for a share at `now`, share_yyyyMMdd_HHmmss_NNN, whose pair of files the
/// folder holds neither of; nullopt when the folder cannot be looked at (`error` says why) or
/// every counter of that second is taken.
std::optional<std::filesystem::path> FreeBaseName(const std::filesystem::path& folder, std::time_t now, std::error_code& error) {
    const std::string stamp = "share_" + UtcText(now, "%Y%m%d_%H%M%S") + "_";
    for (int counter = 1; counter <= ShareSheet::kSharesPerSecond && !error; ++counter) {
        char number[12];
        std::snprintf(number, sizeof number, "%03d", counter);
        const std::filesystem::path base = folder / (stamp + number);
        const bool taken = std::filesystem::exists(std::filesystem::path(base).concat(".json"), error) ||
                           std::filesystem::exists(std::filesystem::path(base).concat(".png"), error);
        if (!taken && !error) return base;
    }
    return std::nullopt;
}

}  // namespace

void ShareSheet::Open(const ShareRequest& request, std::function<void(const ShareResult&)> onClosed) {
    const std::filesystem::path description = Keep(request, engine::GetApplication().Now());
    const std::string& pasted = request.url.empty() ? request.text : request.url;
    if (!pasted.empty()) engine::GetApplication().SetClipboardText(pasted);
    OfferToSystem(request);
    StartTask(Co_Close({!description.empty(), description.string()}, std::move(onClosed)));
}

std::filesystem::path ShareSheet::Keep(const ShareRequest& request, std::time_t now) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::optional<std::filesystem::path> base = error ? std::nullopt : FreeBaseName(folder_, now, error);
    if (!base) {
        engine::Log::Error("Cannot keep the share in {0}: {1}", folder_.string(),
                           error ? error.message() : "every name of this second is taken");
        return {};
    }
    nlohmann::ordered_json record = {{"subject", request.subject}, {"text", request.text}, {"link", request.url}, {"picture", nullptr},
                                     {"time", UtcText(now, "%Y-%m-%dT%H:%M:%SZ")}};
    const std::filesystem::path picture = std::filesystem::path(*base).concat(".png");
    if (!request.file.empty()) {
        if (!std::filesystem::copy_file(request.file, picture, std::filesystem::copy_options::none, error)) {
            engine::Log::Error("Cannot copy the shared picture {0} to {1}: {2}", request.file.string(), picture.string(), error.message());
            return {};
        }
        record["picture"] = picture.filename().string();
    }
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    const std::string text = record.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    const std::filesystem::path described = std::filesystem::path(*base).concat(".json");
    engine::OutputFile file(described);
    file.Write(std::as_bytes(std::span(text)));
    if (file.Close()) return described;
    std::filesystem::remove(described, error);
    if (!request.file.empty()) std::filesystem::remove(picture, error);
    return {};
}

engine::Task ShareSheet::Co_Close(ShareResult result, std::function<void(const ShareResult&)> onClosed) {
    for (int frame = 0; frame < kFramesOpen; ++frame) co_await engine::NextFrame();
    if (onClosed) onClosed(result);
}

}  // namespace sdk
