/*
 * Turns each cloud save request into a coroutine that waits until the service has finished
 * starting, then runs one of two closures: the request itself or a report of failure. Waking
 * creates the service component and starts it, and its answer moves `start_` out of `Pending`,
 * which releases the requests waiting by then. The closures hold copies of their arguments,
 * because a caller's references may be gone by the time they run.
 */
#include "online/CloudSaveClient.h"

#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/tasks/Task.h"

namespace orchard {

CloudSaveClient::CloudSaveClient(OnlineOptions options) : options_(std::move(options)) {}

void CloudSaveClient::OnSingletonAwake() {
    const std::filesystem::path folder =
        options_.servicesFolder.empty() ? engine::GetApplication().DataFolder() / "services" : options_.servicesFolder;
    service_ = &GetObject().AddComponent<sdk::CloudSaveService>(folder, options_.offline);
    // Until this answer arrives `start_` stays `Pending` and requests wait.
    service_->Initialize([this](bool started) { start_ = started ? Start::Started : Start::Failed; });
}

void CloudSaveClient::WhenStarted(std::function<void()> call, std::function<void()> fail) {
    StartTask(Co_WhenStarted(std::move(call), std::move(fail)));
}

engine::Task CloudSaveClient::Co_WhenStarted(std::function<void()> call, std::function<void()> fail) {
    // Waits for any answer, not for success: a failed start has to release the waiting requests
    // too, so that they can report failure.
    co_await engine::WaitUntil([this] { return start_ != Start::Pending; });
    (start_ == Start::Started ? call : fail)();
}

std::function<void()> CloudSaveClient::Failure(const ResultCallback& callback) {
    // Calling an empty `std::function` throws, so the wrapper tests the callback and can itself be
    // called without a check.
    return [callback] {
        if (callback) callback(false);
    };
}

void CloudSaveClient::SignInAnonymouslyAsync(ResultCallback onSignedIn) {
    WhenStarted([this, onSignedIn] { service_->SignInAnonymously(onSignedIn); }, Failure(onSignedIn));
}

void CloudSaveClient::SignInWithGameServiceIdentityAsync(std::string signature, std::string teamPlayerId, std::string publicKeyUrl, std::string salt,
                                                         std::uint64_t timestamp, sdk::SignInOptions options, ResultCallback onSignedIn) {
    sdk::IdentityProof proof{std::move(signature), std::move(teamPlayerId), std::move(publicKeyUrl), std::move(salt), timestamp};
    WhenStarted([this, proof = std::move(proof), options, onSignedIn] { service_->SignInWithIdentity(proof, options, onSignedIn); },
                Failure(onSignedIn));
}

void CloudSaveClient::SaveAsync(const std::string& key, const nlohmann::json& value, ResultCallback onSaveSucceed) {
    // A JSON string is stored without quotes, so the string "5" and the number 5 both become the
    // text 5. With `replace`, bytes that are not valid UTF-8 become the replacement character,
    // where the default handler would throw.
    std::string text = value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    WhenStarted([this, entry = std::map<std::string, std::string>{{key, std::move(text)}}, onSaveSucceed] { service_->Save(entry, onSaveSucceed); },
                Failure(onSaveSucceed));
}

void CloudSaveClient::LoadAsync(const std::string& key, LoadCallback onLoadSucceed) {
    // Serves both outcomes: a failed start passes an empty map. A load that succeeds without the
    // key counts as not found, and `entry` is read only when `found` holds.
    const auto report = [key, onLoadSucceed](bool success, const std::map<std::string, std::string>& entries) {
        if (!onLoadSucceed) return;
        const auto entry = entries.find(key);
        const bool found = success && entry != entries.end();
        onLoadSucceed(found, found ? entry->second : std::string());
    };
    WhenStarted([this, key, report] { service_->Load({key}, report); }, [report] { report(false, {}); });
}

void CloudSaveClient::DeleteAllAsync(ResultCallback onDeleted) {
    WhenStarted([this, onDeleted] { service_->DeleteAll(onDeleted); }, Failure(onDeleted));
}

}  // namespace orchard
