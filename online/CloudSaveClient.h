#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Singleton.h"
#include "online/OnlineOptions.h"
#include "sdk/cloudsave/CloudSaveService.h"

namespace engine {
class Task;
}

namespace orchard {

/// A thin client of the cloud save service (`sdk::CloudSaveService`): sign-in, and texts saved,
/// loaded and deleted by key in the signed-in player's data. The account record does not use it
/// (it goes through the platform facade); it is there for tools that look at a player's data.
///
/// Every operation returns at once and reports only through its callback, which may be empty and
/// runs once, on the main thread, a few frames later. Calls made while the service is starting
/// wait for it; when it could not start (offline), they fail.
class CloudSaveClient : public engine::Singleton<CloudSaveClient> {
public:
    using ResultCallback = std::function<void(bool success)>;
    /// `found` is false, and `value` empty, when the key holds nothing or the call failed.
    using LoadCallback = std::function<void(bool found, const std::string& value)>;

    /// The service keeps its data in `options.servicesFolder` (`<data folder>/services` when
    /// empty), and fails every call when `options.offline`.
    explicit CloudSaveClient(OnlineOptions options = {});

    void SignInAnonymouslyAsync(ResultCallback onSignedIn = {});
    /// Signs in as the player the phone's game service vouches for, with the proof it gave.
    void SignInWithGameServiceIdentityAsync(std::string signature, std::string teamPlayerId, std::string publicKeyUrl, std::string salt,
                                            std::uint64_t timestamp, sdk::SignInOptions options, ResultCallback onSignedIn = {});
    /// Saves `value` under `key`: a JSON text as its text, anything else as its compact JSON.
    void SaveAsync(const std::string& key, const nlohmann::json& value, ResultCallback onSaveSucceed = {});
    /// The text under `key`, as `SaveAsync` stored it.
    void LoadAsync(const std::string& key, LoadCallback onLoadSucceed = {});
    /// Deletes everything the signed-in player has in the service.
    void DeleteAllAsync(ResultCallback onDeleted = {});

    [[nodiscard]] bool IsSignedIn() const { return service_ != nullptr && service_->IsSignedIn(); }

protected:
    /// Starts the service, without waiting for it.
    void OnSingletonAwake() override;

private:
    enum class Start { Pending, Started, Failed };

    /// Runs `call` once the service has started, or `fail` if it could not, on a later frame
    /// either way.
    void WhenStarted(std::function<void()> call, std::function<void()> fail);
    engine::Task Co_WhenStarted(std::function<void()> call, std::function<void()> fail);
    /// Reports failure through `callback`, if there is one.
    [[nodiscard]] static std::function<void()> Failure(const ResultCallback& callback);

    OnlineOptions options_;
    sdk::CloudSaveService* service_ = nullptr;
    Start start_ = Start::Pending;
};

}  // namespace orchard
