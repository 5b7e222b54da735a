/*
 * Works the debug popup's log and account panels through taps and finger drags, then compares the
 * rows on show with the log manager's lines or the account record. The helpers read panels through
 * the object tree, so a panel has to be opened from its tool button before its rows are examined.
 * Cloud replies arrive only while frames are stepped, so the account tests wait for a visible
 * result before checking memory, the local store and the cloud.
 */
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "online/CloudData.h"
#include "online/CloudDataFormat.h"
#include "sdk/vibration/Vibrator.h"
#include "tests/common/LogCapture.h"
#include "tests/ui/debug/DebugPopupFixture.h"
#include "ui/debug/CloudDataScrollView.h"
#include "ui/debug/LogManager.h"
#include "ui/debug/LogScrollViewItem.h"

namespace orchard::testing {
namespace {

class DebugPanelsTest : public DebugPopupFixture {
protected:
    /// The log panel's rows of the lines that hold `marker`.
    [[nodiscard]] static std::vector<engine::Object*> MarkedRows(const std::string& marker) {
        std::vector<engine::Object*> marked;
        for (engine::Object* row : Rows("LogPanel")) {
            // Other log lines share the panel, so tests pick out their own by a marker instead of
            // relying on row positions.
            if (RowText(*row, "Text").find(marker) != std::string::npos) marked.push_back(row);
        }
        return marked;
    }

    /// How many lines the log panel lists, in view or not.
    [[nodiscard]] static std::size_t ListedLines() {
        // The content is as tall as all its lines together, so dividing by one row's height gives
        // the count without needing a row object for each line. For instance, content 8000 high
        // with rows of 40 means 200 lines. Rounding absorbs float error that truncation could turn
        // into 199.
        const float height = Panel("LogPanel", "Frame/List/Content").GetComponent<engine::RectTransform>()->SizeDelta().y;
        return static_cast<std::size_t>(std::lround(height / RowHeight()));
    }
    // Measured from the first existing row, so it needs a log panel with at least one row; `at`
    // throws on an empty list.
    [[nodiscard]] static float RowHeight() { return Rows("LogPanel").at(0)->GetComponent<engine::RectTransform>()->LocalRect().height; }

    /// A finger that drags the list from one screen point to another and lets go, and the list
    /// coasting to a stop.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        harness.Input().PressFinger(0, from);
        harness.StepFrames(1);
        constexpr int kSteps = 12;
        for (int step = 1; step <= kSteps; ++step) {
            // Moves in twelfths, one per frame: step 6 is halfway and step 12 is exactly `to`, so
            // the release adds no further movement. The cast matters, as integer division would
            // give 0 until the last step.
            harness.Input().MoveFinger(0, from + (to - from) * (static_cast<float>(step) / kSteps));
            harness.StepFrames(1);
        }
        harness.Input().ReleaseFinger(0, to);
        harness.StepSeconds(3.0);
    }

    [[nodiscard]] static engine::Color LevelColour(const engine::Object& row) {
        return row.GetTransform().Find("Level")->GetObject().GetComponent<engine::Image>()->GetColor();
    }

    // Turns the callback into a plain return value by stepping frames until the reply comes. The
    // separate flag lets an empty text count as an answer; if no reply arrives, the expectation
    // fails and the text returned is empty.
    [[nodiscard]] std::string CloudText() {
        std::string text;
        bool answered = false;
        Platform::Instance()->LoadCloud(CloudData::kCloudKey, [&](bool, const std::string& value) {
            text = value;
            answered = true;
        });
        EXPECT_TRUE(StepUntil([&] { return answered; }));
        return text;
    }

    /// A played account, saved on the device and in the cloud.
    void PlayedRecord() {
        SignIn();
        data.cloudData.MaxScore = 1500;
        data.cloudData.ClearCount = 7;
        data.cloudData.Review = true;
        data.cloudData.Save();
        // Confirms that the cloud really holds a played record, since otherwise a delete test
        // could pass with nothing there to delete. A failure here leaves only this helper, and the
        // calling test carries on.
        ASSERT_NE(CloudText(), ToJson(CloudDataFormat{}));
    }

    void TapDelete() {
        TapOn(Tool("CloudData"));
        TapOn(Panel("CloudDataPanel", "Frame/Delete"));
    }
};

TEST_F(DebugPanelsTest, TheLogListsEachKeptLineOnceInArrivalOrderMarkedByItsLevel) {
    engine::Log::Info("marker: information");
    engine::Log::Warning("marker: warning");
    engine::Log::Error("marker: error");
    struct Expected {
        const char* text;
        engine::Color colour;
    };
    const Expected expected[] = {
        {"marker: information", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"marker: warning", {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
        {"marker: error", {1.0f, 0.0f, 0.0f, 1.0f}},
    };
    // The second opening catches rows left over from the first: there must still be three marked
    // rows, not six.
    for (int opening = 0; opening < 2; ++opening) {
        const std::size_t kept = LogManager::Instance()->LogElements().size();
        TapOn(Tool("Log"));
        // Each kept line once: the lines written since the tap may or may not be among them.
        EXPECT_GE(ListedLines(), kept);
        EXPECT_LE(ListedLines(), LogManager::Instance()->LogElements().size());
        const std::vector<engine::Object*> rows = MarkedRows("marker: ");
        ASSERT_EQ(rows.size(), 3u) << "opening " << opening;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(RowText(*rows[i], "Text"), expected[i].text);
            EXPECT_EQ(LevelColour(*rows[i]), expected[i].colour) << expected[i].text;
        }
        TapOn(Panel("LogPanel", "Frame/Close"));
        EXPECT_FALSE(Panel("LogPanel", "").ActiveSelf());
    }
}

TEST_F(DebugPanelsTest, ScrollingShowsEveryLineInItsPlace) {
    for (int i = 0; i < 200; ++i) engine::Log::Info("scrolled line {0}", i);
    TapOn(Tool("Log"));
    // A reference to the live log, so it also sees lines written later, while `listed` stays at
    // the count found on opening.
    const std::deque<LogElement>& kept = LogManager::Instance()->LogElements();
    const std::size_t listed = ListedLines();
    const engine::Rect list = Panel("LogPanel", "Frame/List").GetComponent<engine::RectTransform>()->ScreenBounds();
    // Both points lie on the list's centre line, a tenth of its height in from either end, so a
    // drag covers 80% of the height and stays inside the list.
    const engine::Vector2 top{list.x + list.width * 0.5f, list.y + list.height * 0.9f};
    const engine::Vector2 bottom{list.x + list.width * 0.5f, list.y + list.height * 0.1f};
    // Each round goes one way once and back twice, so rows are checked after being reused in both
    // directions, while the list still gains ground towards the older lines.
    for (int drag = 0; drag < 3; ++drag) {
        // Towards the older lines, a few screens' worth at a time.
        Drag(bottom, top);
        Drag(top, bottom);
        Drag(top, bottom);
        const std::vector<engine::Object*> rows = Rows("LogPanel");
        ASSERT_FALSE(rows.empty());
        for (const engine::Object* row : rows) {
            const auto index = static_cast<std::size_t>(std::lround(-row->GetTransform().LocalPosition().y / RowHeight()));
            ASSERT_LT(index, listed);
            EXPECT_EQ(RowText(*row, "Text"), kept[index].Text) << "row " << index;
        }
    }
    const auto firstShown = static_cast<std::size_t>(std::lround(-Rows("LogPanel").front()->GetTransform().LocalPosition().y / RowHeight()));
    EXPECT_LT(firstShown + 20, listed) << "the drags scrolled back from the newest lines";
}

TEST_F(DebugPanelsTest, CopyPutsTheLineOnTheClipboardAndBuzzesWithVibrationOff) {
    // With the player's setting off, the single buzz expected below shows that copying does not
    // depend on it.
    data.variables.Get<VariableBool>("Vibration")->SetValue(false);
    engine::Log::Warning("marker: copy me");
    // Cleared before both taps, so a count of 1 also means that opening the panel did not buzz.
    sdk::Vibrator::Device().Reset();
    TapOn(Tool("Log"));
    const std::vector<engine::Object*> rows = MarkedRows("marker: copy me");
    ASSERT_EQ(rows.size(), 1u);
    // The list opens on its newest lines, so the row is in view.
    TapOn(rows[0]->GetTransform().Find("Copy")->GetObject());
    EXPECT_EQ(engine::GetApplication().ClipboardText(), "marker: copy me");
    EXPECT_EQ(sdk::Vibrator::Device().Count(), 1);
    EXPECT_EQ(sdk::Vibrator::Device().LastMilliseconds(), LogScrollViewItem::kCopyVibrationMilliseconds);
}

TEST_F(DebugPanelsTest, TheAccountPanelListsTheRecordAsItStands) {
    // Changed in memory without a save, so the panel has to read the live record and not a stored
    // copy.
    data.cloudData.MaxScore = 4200;
    data.cloudData.FreeAds = true;
    TapOn(Tool("CloudData"));
    const std::vector<engine::Object*> rows = Rows("CloudDataPanel");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(RowText(*rows[0], "Name"), CloudDataScrollView::kEntryName);
    EXPECT_EQ(RowText(*rows[0], "Text"), data.cloudData.ToString());
    TapOn(Panel("CloudDataPanel", "Frame/Close"));
    EXPECT_FALSE(Panel("CloudDataPanel", "").ActiveSelf());
    // Closing the panel must leave the popup beneath it open.
    EXPECT_TRUE(Popups().IsOpenPopup(PopupKind::PopupDebug));
}

TEST_F(DebugPanelsTest, DeleteStartsTheRecordOverOnlyOnceTheCloudHasDeletedIt) {
    PlayedRecord();
    // Kept as the exact stored text, so that any early write to the local copy shows up as a
    // difference.
    const std::string played = engine::GetStore().GetString(CloudData::kLocalCopyKey);
    TapDelete();
    // The cloud has not answered yet: nothing has changed or been saved.
    EXPECT_EQ(data.cloudData.MaxScore, 1500);
    EXPECT_EQ(engine::GetStore().GetString(CloudData::kLocalCopyKey), played);

    // The score was 1500, so reaching 0 marks the moment the reset happened; the whole record is
    // then compared in memory, in the local store and in the cloud.
    ASSERT_TRUE(StepUntil([&] { return data.cloudData.MaxScore == 0; }));
    EXPECT_EQ(data.cloudData.ToFormat(), CloudDataFormat{});
    EXPECT_EQ(engine::GetStore().GetString(CloudData::kLocalCopyKey), ToJson(CloudDataFormat{}));
    // After the delete the cloud holds a default record in JSON form, not an empty entry.
    EXPECT_EQ(CloudText(), ToJson(CloudDataFormat{}));
    EXPECT_EQ(RowText(*Rows("CloudDataPanel").at(0), "Text"), data.cloudData.ToString()) << "the panel shows the fresh record";
}

TEST_F(DebugPanelsTest, ADeleteTheCloudRefusesKeepsTheRecord) {
    PlayedRecord();
    // Logging out after the record has been saved makes the cloud refuse the delete while there is
    // still a record to lose.
    Platform::Instance()->Logout();
    // Capturing starts after the logout, so the wait below cannot be ended by a warning written
    // while the record was being set up.
    LogCapture log;
    TapDelete();
    ASSERT_TRUE(StepUntil([&] { return !log.Warnings().empty(); }));
    EXPECT_EQ(log.Warnings().back(), "The account record could not be deleted from the cloud; it is kept as it was");
    EXPECT_EQ(data.cloudData.MaxScore, 1500);
    EXPECT_EQ(data.cloudData.ClearCount, 7);
    EXPECT_TRUE(data.cloudData.Review);
}

}  // namespace
}  // namespace orchard::testing
