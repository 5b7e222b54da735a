/*
 * Checks what the application service does with web addresses and clipboard text when the engine
 * runs without a window. Each test builds its harness before it asks for the application. For
 * addresses the log is the evidence: an accepted one shows up in a single info line, a refused one
 * in a single warning.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/platform/Application.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

TEST(ApplicationOpenUrl, WithoutAWindowLogsTheAddressInsteadOfLaunchingAnything) {
    EngineHarness harness;
    LogCapture log;
    const std::string url = "https://play.google.com/store/apps/details?id=com.example.game";
    EXPECT_TRUE(engine::GetApplication().OpenUrl(url));
    ASSERT_EQ(log.Infos().size(), 1u);
    EXPECT_NE(log.Infos()[0].find(url), std::string::npos);
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(ApplicationOpenUrl, RefusesWhatIsNoPlainWebAddress) {
    EngineHarness harness;
    const std::string_view refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://example.com/a b",
        "https://example.com/\nOpen URL https://forged.example",
        "https://example.com/\x7f",
        "https://example.com/caf\xc3\xa9",
    };
    for (const std::string_view url : refused) {
        // A fresh capture for each address makes the count of exactly one warning belong to that
        // address alone.
        LogCapture log;
        EXPECT_FALSE(engine::GetApplication().OpenUrl(url)) << url;
        ASSERT_EQ(log.Warnings().size(), 1u) << url;
        EXPECT_EQ(log.Warnings()[0].find('\n'), std::string::npos) << "the refusal cannot forge a line";
        EXPECT_TRUE(log.Infos().empty()) << url;
    }
}

TEST(ApplicationClipboard, WithoutAWindowKeepsTheTextInMemoryUntilReplaced) {
    EngineHarness harness;
    engine::Application& application = engine::GetApplication();
    EXPECT_EQ(application.ClipboardText(), "");
    // The empty string comes last so that it has to replace the text before it, and is not taken
    // for nothing to set.
    for (const std::string text : {"https://example.com/game", "Свежий урожай 🍒", ""}) {
        EXPECT_TRUE(application.SetClipboardText(text));
        EXPECT_EQ(application.ClipboardText(), text);
    }
}

}  // namespace
}  // namespace orchard::testing
