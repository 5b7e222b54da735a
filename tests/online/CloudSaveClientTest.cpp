/*
 * Exercises the cloud save client against a service whose data lives in a folder on disk. A Device
 * is one start of the game, told apart by its data folder, and several can point at the same
 * service folder as real devices would share a server. Its helpers turn the callback calls into
 * plain return values by stepping frames until the answer comes. The fixture hands out folders
 * under one temporary root, so a test can end a run, start another and see what was kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "online/CloudSaveClient.h"
#include "sdk/cloudsave/CloudSaveDatabase.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"

namespace {

using orchard::CloudSaveClient;
using Loaded = std::pair<bool, std::string>;

/// A start of the game on `dataFolder` (a device) with the cloud save client on the service
/// folder `services`, which devices may share.
class Device {
public:
    // The two folders play different parts: `dataFolder` is what makes this device itself,
    // `services` is what it shares with others.
    Device(const std::filesystem::path& dataFolder, const std::filesystem::path& services, bool offline = false)
        : harness_(Options(dataFolder)) {
        orchard::OnlineOptions online;
        online.servicesFolder = services;
        online.offline = offline;
        client_ = &harness_.Spawn<CloudSaveClient>("CloudSave", online);
    }

    [[nodiscard]] CloudSaveClient& Client() { return *client_; }

    /// Steps frames until `answer` has come, at most a second of them, and gives it.
    template <typename T>
    T Await(std::optional<T>& answer) {
        // An answer that is already there costs no frame, so waiting on a call that has finished
        // leaves the timing unchanged.
        for (int frame = 0; frame < 60 && !answer; ++frame) harness_.StepFrames(1);
        EXPECT_TRUE(answer) << "the call answered";
        // A call that does not answer gives false or an empty result, the same as a failed call.
        // The expectation above is what keeps a test that expects failure from passing on a
        // timeout.
        return answer.value_or(T{});
    }

    bool SignIn() {
        std::optional<bool> signedIn;
        client_->SignInAnonymouslyAsync([&](bool success) { signedIn = success; });
        return Await(signedIn);
    }
    // A string passed as `value` becomes a JSON string and is stored as its bare text, while an
    // object is stored as its JSON text. Load returns plain text in both cases.
    bool Save(const std::string& key, const nlohmann::json& value) {
        std::optional<bool> saved;
        client_->SaveAsync(key, value, [&](bool success) { saved = success; });
        return Await(saved);
    }
    Loaded Load(const std::string& key) {
        std::optional<Loaded> loaded;
        client_->LoadAsync(key, [&](bool found, const std::string& value) { loaded.emplace(found, value); });
        return Await(loaded);
    }
    bool DeleteAll() {
        std::optional<bool> deleted;
        client_->DeleteAllAsync([&](bool success) { deleted = success; });
        return Await(deleted);
    }
    // Takes the player id before the signature, while the client takes them the other way round.
    // Both are strings, so a swap would compile unnoticed.
    bool SignInWithIdentity(const std::string& teamPlayerId, const std::string& signature, bool createAccount) {
        std::optional<bool> signedIn;
        // Key address, salt and time are fixed, so the tests differ just in player, signature and
        // whether an account may be made.
        client_->SignInWithGameServiceIdentityAsync(signature, teamPlayerId, "https://game-service.example/key.cer", "salt", 1700000000000ULL,
                                                    {createAccount}, [&](bool success) { signedIn = success; });
        return Await(signedIn);
    }
    void StepFrames(int count) { harness_.StepFrames(count); }

private:
    // Static because it runs while the harness is being built, before the rest of the object
    // exists.
    static engine::EngineOptions Options(const std::filesystem::path& dataFolder) {
        engine::EngineOptions options;
        options.dataFolder = dataFolder;
        return options;
    }

    // Owns the scene in which the client lives, so `client_` is valid for as long as this member
    // is.
    orchard::testing::EngineHarness harness_;
    CloudSaveClient* client_ = nullptr;
};

class CloudSaveClientTest : public ::testing::Test {
protected:
    // The same name gives the same folder each time, which is how a test starts one device twice.
    // Creating a folder that exists already is no error.
    [[nodiscard]] std::filesystem::path DataFolder(const char* device) const {
        std::filesystem::create_directories(root_.Path() / device);
        return root_.Path() / device;
    }
    // Returns the path without creating the folder, so a test normally begins with a service that
    // has not been used.
    [[nodiscard]] std::filesystem::path Services() const { return root_.Path() / "services"; }

    orchard::testing::TemporaryFolder root_;
};

TEST_F(CloudSaveClientTest, SavesLoadsAndDeletesThePlayersTextsAFewFramesAfterEachCall) {
    Device device(DataFolder("phone"), Services());
    std::optional<bool> signedIn;
    // Calls the client directly, because the SignIn helper would step past the frame in which the
    // answer must still be missing.
    device.Client().SignInAnonymouslyAsync([&](bool success) { signedIn = success; });
    device.StepFrames(1);
    EXPECT_FALSE(signedIn) << "answers come a few frames later";
    EXPECT_TRUE(device.Await(signedIn));
    EXPECT_TRUE(device.Client().IsSignedIn());

    // The text looks like JSON but is not valid as a whole, so getting it back unchanged shows
    // that strings are not parsed or escaped on the way.
    EXPECT_TRUE(device.Save("data", R"({"MaxScore":5} "quoted")"));
    EXPECT_TRUE(device.Save("record", nlohmann::json{{"MaxScore", 5}, {"Review", true}}));
    EXPECT_EQ(device.Load("data"), Loaded(true, R"({"MaxScore":5} "quoted")"));
    // The JSON library writes an object without spaces and with its keys in alphabetical order,
    // hence this exact text.
    EXPECT_EQ(device.Load("record"), Loaded(true, R"({"MaxScore":5,"Review":true})"));
    EXPECT_EQ(device.Load("missing"), Loaded(false, ""));

    // Calls made in one frame land in that order.
    std::optional<Loaded> loaded;
    // Saved without a callback, and loaded before any frame has passed: the load must still see
    // "second" and not the earlier text.
    device.Client().SaveAsync("data", "second");
    device.Client().LoadAsync("data", [&](bool found, const std::string& value) { loaded.emplace(found, value); });
    EXPECT_EQ(device.Await(loaded), Loaded(true, "second"));

    EXPECT_TRUE(device.DeleteAll());
    EXPECT_EQ(device.Load("data"), Loaded(false, ""));
    EXPECT_EQ(device.Load("record"), Loaded(false, ""));
}

// Each block ends one run before the next begins, so the later run knows its player through what
// the folders kept.
TEST_F(CloudSaveClientTest, AnAnonymousPlayerIsTheSameOnEveryStartOfItsDeviceOnly) {
    {
        Device phone(DataFolder("phone"), Services());
        ASSERT_TRUE(phone.SignIn());
        EXPECT_TRUE(phone.Save("data", "the phone's"));
    }
    {
        Device phone(DataFolder("phone"), Services());
        ASSERT_TRUE(phone.SignIn());
        EXPECT_EQ(phone.Load("data"), Loaded(true, "the phone's"));
    }
    {
        // The service folder is the same and the data folder is not, so an anonymous player
        // belongs to the device's data.
        Device tablet(DataFolder("tablet"), Services());
        ASSERT_TRUE(tablet.SignIn());
        EXPECT_EQ(tablet.Load("data"), Loaded(false, ""));
        // The tablet saves under the phone's key and then deletes, so a delete that went by key or
        // by folder, not by player, would show up in the last check.
        EXPECT_TRUE(tablet.Save("data", "the tablet's"));
        EXPECT_TRUE(tablet.DeleteAll());
    }
    Device phone(DataFolder("phone"), Services());
    ASSERT_TRUE(phone.SignIn());
    EXPECT_EQ(phone.Load("data"), Loaded(true, "the phone's")) << "another player's delete leaves this one's data";
}

TEST_F(CloudSaveClientTest, AGameServiceIdentityIsOnePlayerOnEveryDevice) {
    {
        Device phone(DataFolder("phone"), Services());
        orchard::testing::LogCapture log;
        EXPECT_FALSE(phone.SignInWithIdentity("T:42", "", true)) << "a proof without its signature";
        // Counted before the next attempt, so the one warning belongs to the missing signature.
        EXPECT_EQ(log.Warnings().size(), 1u);
        EXPECT_FALSE(phone.SignInWithIdentity("T:42", "signed", false)) << "an identity unknown to the service, and no account to be made";
        ASSERT_TRUE(phone.SignInWithIdentity("T:42", "signed", true));
        EXPECT_TRUE(phone.Save("data", "T:42's"));
    }
    Device tablet(DataFolder("tablet"), Services());
    // The signature differs and no account may be made, yet the sign-in succeeds: the player is
    // found by id, through the account the phone created.
    ASSERT_TRUE(tablet.SignInWithIdentity("T:42", "signed again", false));
    EXPECT_EQ(tablet.Load("data"), Loaded(true, "T:42's"));
}

TEST_F(CloudSaveClientTest, CallsThatCannotReachAPlayerFail) {
    orchard::testing::LogCapture log;
    {
        // Offline, the sign-ins fail as well, so the calls after them have neither a service nor a
        // player.
        Device offline(DataFolder("phone"), Services(), true);
        EXPECT_FALSE(offline.SignIn());
        EXPECT_FALSE(offline.SignInWithIdentity("T:42", "signed", true));
        EXPECT_FALSE(offline.Save("data", "text"));
        EXPECT_EQ(offline.Load("data"), Loaded(false, ""));
        EXPECT_FALSE(offline.DeleteAll());
    }
    // Being offline is treated as an ordinary state: five failed calls leave no line in the log.
    EXPECT_TRUE(log.Errors().empty() && log.Warnings().empty());

    // The same folders as the offline run, now online, so what fails next fails for want of a
    // sign-in or for its key.
    Device device(DataFolder("phone"), Services());
    EXPECT_FALSE(device.Save("data", "before sign-in"));
    EXPECT_EQ(device.Load("data"), Loaded(false, ""));
    EXPECT_FALSE(device.DeleteAll());
    ASSERT_TRUE(device.SignIn());
    const std::string tooLong(sdk::CloudSaveService::kLongestKey + 1, 'k');
    // An empty key, one with a space, one that steps out of a folder and one a single character
    // over the limit are refused for loading as well as saving.
    for (const std::string& key : {std::string(), std::string("two words"), std::string("../data"), tooLong}) {
        EXPECT_FALSE(device.Save(key, "text")) << key;
        EXPECT_EQ(device.Load(key), Loaded(false, "")) << key;
    }
    // The limit is inclusive: a key of exactly kLongestKey characters is accepted.
    EXPECT_TRUE(device.Save(std::string(sdk::CloudSaveService::kLongestKey, 'k'), "text"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CloudSaveClientTest, AStoreThatCannotBeReadFailsEachCallWithOneLineAndIsLeftAsItIs) {
    std::filesystem::create_directories(Services());
    const std::filesystem::path file = Services() / sdk::CloudSaveDatabase::kFileName;
    const std::string garbage(4096, '\x5a');
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // device starts.
    std::ofstream(file, std::ios::binary) << garbage;

    Device device(DataFolder("phone"), Services());
    // Anonymous sign-in succeeds even now, so it does not depend on a readable store and the calls
    // below fail on the store itself.
    ASSERT_TRUE(device.SignIn());
    // The element type is spelled out because each lambda has a type of its own, from which no
    // common one could be deduced.
    for (const std::function<bool()>& call : std::initializer_list<std::function<bool()>>{
             [&] { return device.Save("data", "text"); },
             [&] { return device.Load("data").first; },
             [&] { return device.DeleteAll(); },
             [&] { return device.SignInWithIdentity("T:42", "signed", true); },
         }) {
        // A new capture for each call, so one line is expected from every call and not one for the
        // whole run.
        orchard::testing::LogCapture log;
        EXPECT_FALSE(call());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    std::ostringstream kept;
    kept << std::ifstream(file, std::ios::binary).rdbuf();
    // The same bytes as before show that the file was not repaired, emptied or replaced after the
    // failures.
    EXPECT_EQ(kept.str(), garbage);
}

}  // namespace
