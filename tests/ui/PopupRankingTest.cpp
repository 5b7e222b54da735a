/*
 * Checks the ranking popup from the boards held by the online facade down to the text, medals and
 * pictures of its rows. The offline tests put boards straight into the facade and cover rows,
 * tabs, reload timing and the end of listening. The shared-service tests first let other players
 * report scores from installs of their own, then boot this install, report its score and step
 * frames until names arrive. Both kinds reduce each row to a plain value that can be compared and
 * printed, and the last test saves screenshots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "online/Platform.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"
#include "tests/online/OnlineRun.h"
#include "tests/ui/InGamePopupFixture.h"
#include "ui/PopupRanking.h"
#include "ui/RankScrollView.h"
#include "ui/RankScrollViewItem.h"
#include "ui/scene/TitleScene.h"

namespace orchard::testing {
namespace {

constexpr const char* kPopup = "PopupRanking";
// Indexed by the popup's own page number, the one CurrentIndex and SetCurrentTapPage use: 0 is
// daily, 1 is all-time.
constexpr const char* kPages[] = {"Frame/DailyPage", "Frame/AllTimePage"};

/// What a row shows: its place mark (a medal, or the rank's number when `medal` is 0), name and
/// score, or nothing at all when it is not shown.
struct RowLook {
    bool shown = true;
    // 1 is gold, 2 silver, 3 bronze. -1 means more than one medal was active, which no expected
    // row has, so the comparison fails.
    int medal = 0;
    std::string rank;
    std::string name;
    std::string score;
    bool operator==(const RowLook&) const = default;
};

/// A row that is not shown.
const RowLook kHidden{false, 0, {}, {}, {}};

// GoogleTest finds this operator by the type's namespace and prints rows with it when a comparison
// fails, also those inside a vector.
std::ostream& operator<<(std::ostream& out, const RowLook& row) {
    if (!row.shown) return out << "(hidden)";
    return out << "{medal " << row.medal << ", rank '" << row.rank << "', '" << row.name << "', '" << row.score << "'}";
}

// Reads the rank's text only while its object is active, so a number left behind a medal does not
// count. A hidden row gives kHidden whatever texts it still holds; a test that cares about such
// leftovers has to read the item itself.
RowLook LookOf(const RankScrollViewItem& item) {
    if (!item.GetObject().ActiveSelf()) return kHidden;
    RowLook look;
    const engine::Image* medals[] = {item.GoldMedal(), item.SilverMedal(), item.BronzeMedal()};
    for (int i = 0; i < 3; ++i) {
        // Gold alone gives 1 at i = 0 and keeps it. Gold and bronze together give 1 at i = 0 and
        // then -1 at i = 2, since the mark is no longer 0.
        if (medals[i]->GetObject().ActiveSelf()) look.medal = look.medal == 0 ? i + 1 : -1;
    }
    if (item.Rank()->GetObject().ActiveSelf()) look.rank = item.Rank()->Value();
    look.name = item.Nickname()->Value();
    look.score = item.Score()->Value();
    return look;
}

/// The game scene with the popup built as the game builds it, opened through the popup manager
/// as the debug tools do.
class RankingFixture : public InGamePopupFixture {
protected:
    using InGamePopupFixture::InGamePopupFixture;

    // The popup object outlives its closing, so a reference returned here can still be used after
    // the popup is closed and opened again.
    PopupRanking& OpenRanking() {
        auto& popup = Open<PopupRanking>(PopupKind::PopupRanking);
        harness.StepFrames(1);
        return popup;
    }

    [[nodiscard]] static Platform& Facade() { return *Platform::Instance(); }
    [[nodiscard]] static RankScrollView& Page(int index) { return *Part(kPopup, kPages[index]).GetComponent<RankScrollView>(); }
    [[nodiscard]] static std::vector<RowLook> Rows(int page) {
        std::vector<RowLook> rows;
        for (const RankScrollViewItem* item : Page(page).Items()) rows.push_back(LookOf(*item));
        return rows;
    }
    [[nodiscard]] static RowLook Mine(int page) { return LookOf(*Page(page).MyRankItem()); }
};

/// Offline, so the facade's views hold only what a test puts in them; every load the popup asks
/// for fails, and the facade still says it is done, as it does for any load.
class RankingOffline : public RankingFixture {
protected:
    // Offline() is called before the base class is built, so it is static and touches no member.
    RankingOffline() : RankingFixture({}, Offline()) {}

    static OnlineOptions Offline() {
        OnlineOptions online;
        online.offline = true;
        return online;
    }

    /// A page of `count` players, the first scoring 1000 and each next one 10 less, seen by the
    /// player "me", listed at `myPlace` (0: not listed) with `myScore` as their best.
    static LeaderboardData Board(int count, int myPlace, std::int64_t myScore = 0) {
        LeaderboardData data;
        data.UserID = "me";
        data.Value = myScore;
        for (int place = 1; place <= count; ++place) {
            auto entry = std::make_shared<LeaderboardElement>();
            entry->UserID = place == myPlace ? "me" : "player" + std::to_string(place);
            entry->Rank = place;
            // Place 1 gets 1000, place 4 gets 970 and place 10 gets 910. Listed repeats this
            // formula, so the two must change together.
            entry->Value = 1010 - 10 * place;
            data.Scores.push_back(std::move(entry));
        }
        return data;
    }

    /// What the rows of a board of `count` show before any name has arrived.
    static std::vector<RowLook> Listed(int count) {
        // Starts from kRows hidden rows, so a comparison also covers the rows past the board's
        // end. `count` must not be above kRows, because rows[place - 1] is written without a
        // check.
        std::vector<RowLook> rows(RankScrollView::kRows, kHidden);
        for (int place = 1; place <= count; ++place) {
            // Place 3 becomes medal 3 with an empty number and score 980; place 4 becomes medal 0
            // with the number "4" and score 970.
            rows[place - 1] = {true, place <= 3 ? place : 0, place <= 3 ? "" : std::to_string(place), "", std::to_string(1010 - 10 * place)};
        }
        return rows;
    }
};

TEST_F(RankingOffline, RowsShowTheBoardAndThePlayersOwnRowTheirPlaceAmongTheTen) {
    OpenRanking();
    struct Case {
        const char* what;
        int count;
        int myPlace;
        std::int64_t myScore;
        RowLook mine;
    };
    // A listed player's own row takes its score from the list: the third case passes 0 as the best
    // score and still expects 980. Only a player who is not listed shows the board's own value,
    // 640 or 75 here, with "10+" as the place.
    const Case cases[] = {
        {"first", 4, 1, 0, {true, 1, "", "", "1000"}},
        {"third: the bronze medal and no number", 4, 3, 0, {true, 3, "", "", "980"}},
        {"tenth", 10, 10, 0, {true, 0, "10", "", "910"}},
        {"beyond the ten", 10, 0, 640, {true, 0, "10+", "", "640"}},
        {"an empty board", 0, 0, 75, {true, 0, "10+", "", "75"}},
    };
    for (const Case& c : cases) {
        // No frame is stepped between setting the board and reading the rows, so the update has to
        // reach them within this call. The popup stays open through all cases, so the last one
        // also has to clear the ten rows of the case before it.
        Facade().DailyLeaderboard().SetData(Board(c.count, c.myPlace, c.myScore));
        EXPECT_EQ(Rows(0), Listed(c.count)) << c.what;
        EXPECT_EQ(Mine(0), c.mine) << c.what;
        EXPECT_EQ(Part(kPopup, "Frame/DailyPage/NoScores").ActiveSelf(), c.count == 0) << c.what;
    }
}

TEST_F(RankingOffline, AShorterBoardAfterALongerOneClearsTheRowsPastItsEnd) {
    OpenRanking();
    Facade().DailyLeaderboard().SetData(Board(7, 6));
    ASSERT_EQ(Rows(0), Listed(7));
    Facade().DailyLeaderboard().SetData(Board(2, 0, 5));
    EXPECT_EQ(Rows(0), Listed(2));
    EXPECT_EQ(Mine(0), (RowLook{true, 0, "10+", "", "5"})) << "the place the player had on the longer board is gone";
    // Rows 3 to 7 were filled by the longer board. LookOf reports each of them as kHidden without
    // reading its texts, so the score and the picture are checked on the items directly.
    for (std::size_t i = 2; i < 7; ++i) {
        const RankScrollViewItem& row = *Page(0).Items()[i];
        EXPECT_EQ(row.Score()->Value(), "") << "row " << i + 1 << " keeps nothing of the longer board";
        EXPECT_EQ(row.Picture()->GetSprite(), nullptr);
    }
    Facade().DailyLeaderboard().SetData(Board(4, 0));
    EXPECT_EQ(Rows(0), Listed(4)) << "rows come back with the board";
}

TEST_F(RankingOffline, TheTabsShowOnePageAtATimeAndTheChoiceOutlastsAClosing) {
    // Both boards are set before the popup opens and not again, so it has to show what the facade
    // already holds.
    Facade().DailyLeaderboard().SetData(Board(5, 2));
    Facade().AllTimeLeaderboard().SetData(Board(8, 7));
    PopupRanking& popup = OpenRanking();
    // The order is daily selected, daily unselected, all-time selected, all-time unselected.
    // Exactly one look of each tab may show, so the daily page gives true, false, false, true.
    const auto tabsShown = [] {
        return std::vector<bool>{Shows(kPopup, "Frame/Tabs/DailyTab"), Shows(kPopup, "Frame/Tabs/DailyTabInactive"),
                                 Shows(kPopup, "Frame/Tabs/AllTimeTab"), Shows(kPopup, "Frame/Tabs/AllTimeTabInactive")};
    };
    EXPECT_TRUE(Shows(kPopup, kPages[0]));
    EXPECT_FALSE(Shows(kPopup, kPages[1]));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{true, false, false, true}));

    // A tab is two objects, one for each look. The unselected look is the one on screen for the
    // other page, so that is the one to tap.
    TapOn(Part(kPopup, "Frame/Tabs/AllTimeTabInactive"));
    EXPECT_EQ(popup.CurrentIndex(), 1);
    EXPECT_FALSE(Shows(kPopup, kPages[0]));
    EXPECT_TRUE(Shows(kPopup, kPages[1]));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(Rows(1), Listed(8)) << "the all-time page shows the all-time board";
    EXPECT_EQ(Mine(1).rank, "7");
    EXPECT_EQ(Mine(0).medal, 2) << "the daily page keeps its own board";

    TapOn(Part(kPopup, "Frame/Tabs/AllTimeTab"));
    // The pages are 0 and 1, so 2 is the first number past the end and -1 the first before the
    // start.
    for (const int outside : {5, 2, -1}) popup.SetCurrentTapPage(outside);
    EXPECT_EQ(popup.CurrentIndex(), 1) << "the selected tab and pages that do not exist change nothing";
    EXPECT_TRUE(Shows(kPopup, kPages[1]));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{false, true, true, false}));

    TapOn(Part(kPopup, "Frame/Close"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupKind::PopupRanking));
    // The popup was closed on the all-time page, so a page reset on opening would show up here as
    // the daily page.
    OpenRanking();
    EXPECT_TRUE(Shows(kPopup, kPages[1])) << "opening selects no page";
    TapOn(Part(kPopup, "Frame/Tabs/DailyTabInactive"));
    EXPECT_TRUE(Shows(kPopup, kPages[0]));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(RankingOffline, TheFirstOpeningReloadsBothBoardsAtOnceAndLaterOnesOnlyAfterTheirPeriod) {
    // Captures from before the first opening and is never emptied, so the counts below are totals:
    // 2 after the second opening means that it added none.
    const LogCapture log;
    const auto loads = [&log](const char* span) {
        // The whole line must match, so loads of the daily and the all-time board are counted
        // apart.
        return std::count(log.Infos().begin(), log.Infos().end(), std::string("LoadLeaderboard Callback.(") + span + ")");
    };
    harness.StepSeconds(60.0);
    ASSERT_EQ(loads("Daily"), 0) << "nothing is loaded in the first three minutes unless forced";
    OpenRanking();
    harness.StepSeconds(1.0);
    EXPECT_EQ(loads("Daily"), 2) << "the top and the rows around the player";
    EXPECT_EQ(loads("All Time"), 2);
    const std::string refreshIn = Row("ranking_refresh");
    // With the period of three minutes started again by the opening, one second and a few frames
    // leave a little under 179 seconds. Dropping the fraction gives 178, which is 02:58.
    EXPECT_EQ(TextOf(Part(kPopup, "Frame/DailyPage/Captions/NextRefresh")), engine::Format(refreshIn, "02:58")) << "the countdown starts again";

    TapOn(Part(kPopup, "Frame/Close"));
    harness.StepSeconds(30.0);
    OpenRanking();
    harness.StepSeconds(1.0);
    EXPECT_EQ(loads("Daily"), 2) << "a board loaded within its period is not loaded again";
    EXPECT_EQ(loads("All Time"), 2);
    // The countdown ran on while the popup was closed: a little under 179 seconds less 30 and 1
    // more leaves a little under 148, shown as 02:27.
    EXPECT_EQ(TextOf(Part(kPopup, "Frame/DailyPage/Captions/NextRefresh")), engine::Format(refreshIn, "02:27"));
    TapOn(Part(kPopup, "Frame/Tabs/AllTimeTabInactive"));
    // The same time on the other page shows that both boards were reloaded together.
    EXPECT_EQ(TextOf(Part(kPopup, "Frame/AllTimePage/Captions/NextRefresh")), engine::Format(refreshIn, "02:27"));
}

TEST_F(RankingOffline, ADestroyedPopupNoLongerHearsTheFacade) {
    Platform& facade = Facade();
    // Counts the listeners of two events of the facade itself and of the update events of two
    // boards, the ones the end of the test raises.
    const auto listeners = [&facade] {
        return std::vector<std::size_t>{facade.OnLeaderboardUpdate().ListenerCount(), facade.OnUserLoaded().ListenerCount(),
                                        facade.DailyLeaderboard().OnUpdate().ListenerCount(), facade.MyDailyLeaderboard().OnUpdate().ListenerCount()};
    };
    const std::vector<std::size_t> before = listeners();
    OpenRanking();
    // Proves that opening the popup adds listeners at all; without this, the equal counts at the
    // end would say nothing.
    ASSERT_NE(listeners(), before);
    // The popup goes with its scene; the facade lives on through every scene.
    RegisterTitleScene(harness.Scenes(), data);
    harness.Scenes().LoadScene(kTitleSceneName);
    harness.StepFrames(1);
    // The lambda and the calls below use the reference taken at the start, so the facade must
    // still be the same object after the scene change.
    ASSERT_EQ(Platform::Instance(), &facade);
    EXPECT_EQ(engine::GetScenes().Find(kPopup), nullptr);
    EXPECT_EQ(listeners(), before);
    // Each would reach the popup's freed memory if it still listened.
    facade.DailyLeaderboard().SetData(Board(3, 1));
    facade.MyDailyLeaderboard().SetData(Board(3, 1));
    facade.OnLeaderboardUpdate().Invoke();
    facade.OnUserLoaded().Invoke();
    harness.StepFrames(1);
}

struct Player {
    std::string name;
    std::int64_t score;
};

/// A game service folder shared by installs, each on a device of its own, and the players who
/// played on other installs before this test's install starts: each signs in once and reports
/// their score, on the service clock `now`.
class SharedService {
protected:
    // The installs run one after another. At the end of each turn the run is destroyed before its
    // device folder, being declared after it, and only the service folder keeps the score.
    explicit SharedService(const std::vector<Player>& others) {
        for (const Player& player : others) {
            const TemporaryFolder device;
            OnlineRun run(OnlineFor(player.name), device.Path());
            // Set before the report, so that the score is counted on the day of `now` and not on
            // the day the test happens to run.
            run.Service().SetClock(ClockAt(now));
            EXPECT_TRUE(run.SignIn()) << player.name;
            EXPECT_EQ(run.Report(player.score), true) << player.name;
        }
    }

    [[nodiscard]] OnlineOptions OnlineFor(std::string name) const { return {PlatformKind::Android, false, services.Path(), std::move(name)}; }

    /// Noon UTC, so every score of a test lands on one day.
    std::int64_t now = 1714564800;
    TemporaryFolder services;
};

/// This test's install, in the game scene, joining the players before it with a score of its own.
class SharedBoard : protected SharedService, public RankingFixture {
protected:
    // SharedService is the first base, so the other players' scores are in the folder before this
    // game boots. Bases are destroyed in reverse, so the folder also outlives the game that uses
    // it.
    SharedBoard(const std::vector<Player>& others, const Player& me, engine::EngineOptions options = {})
        : SharedService(others), RankingFixture(options, OnlineFor(me.name)) {
        // This install needs the same service clock as the others, or its score could land on
        // another day and miss their daily board.
        Facade().GetGameService()->SetClock(ClockAt(now));
        // Shared with the callback, because a wait that runs out of frames ends this constructor
        // while the answer may still be on its way; a plain local would be gone by then.
        auto reported = std::make_shared<bool>(false);
        StepUntil([] { return Facade().Authenticated(); });
        Facade().ReportLeaderboard(Facade().ScoreLeaderboardId(), me.score, [reported](bool) { *reported = true; });
        StepUntil([reported] { return *reported; });
    }

    // Asks `done` before each step, so a condition that already holds costs no frame. After at
    // most `mostFrames` steps it asks once more and returns that answer, so false means the wait
    // ran out.
    bool StepUntil(const std::function<bool()>& done, int mostFrames = 240) {
        for (int frame = 0; frame < mostFrames && !done(); ++frame) harness.StepFrames(1);
        return done();
    }

    /// Waits until the names of the first `players` rows of both pages have arrived.
    void WaitForNames(std::size_t players) {
        ASSERT_TRUE(StepUntil([players] {
            for (int page = 0; page < 2; ++page) {
                const std::vector<RowLook> rows = Rows(page);
                for (std::size_t i = 0; i < players; ++i) {
                    // A row that is not shown yet has an empty name in kHidden, so the wait covers
                    // missing rows as well as nameless ones.
                    if (rows[i].name.empty()) return false;
                }
            }
            return true;
        }));
    }
};

class ThreePlayers : public SharedBoard {
protected:
    // Alice's 2100 is the lowest of the three scores, so the player's own row carries the bronze
    // medal and the fourth row must stay hidden.
    explicit ThreePlayers(engine::EngineOptions options = {}) : SharedBoard({{"Дмитрий", 34000}, {"ليلى", 12840}}, {"Alice", 2100}, options) {}
};

TEST_F(ThreePlayers, BothPagesListThePlayersWithTheirNamesAndPicturesAndThePlayersOwnRow) {
    OpenRanking();
    // Stops at the first frame that has a score. Waiting longer could let the name arrive and
    // break the next check, which expects it to be empty.
    ASSERT_TRUE(StepUntil([] { return !Rows(0)[0].score.empty(); }));
    EXPECT_EQ(Rows(0)[0], (RowLook{true, 1, "", "", "34000"})) << "the scores come first, the names after them";

    WaitForNames(3);
    const std::vector<RowLook> listed = {{true, 1, "", "Дмитрий", "34000"}, {true, 2, "", "ليلى", "12840"}, {true, 3, "", "Alice", "2100"}};
    for (int page = 0; page < 2; ++page) {
        std::vector<RowLook> rows = Rows(page);
        EXPECT_EQ(std::vector<RowLook>(rows.begin(), rows.begin() + 3), listed) << "page " << page;
        EXPECT_EQ(rows[3], kHidden) << "page " << page;
        EXPECT_EQ(Mine(page), (RowLook{true, 3, "", "Alice", "2100"})) << "page " << page;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const RankScrollViewItem& row = *Page(0).Items()[i];
        // The board's entries and the page's items are in the same order, so index i is the same
        // player in both.
        const std::string& id = Facade().DailyLeaderboard().Scores()[i]->UserID;
        ASSERT_NE(row.Picture()->GetSprite(), nullptr) << i;
        EXPECT_EQ(row.Picture()->GetSprite()->texture, Facade().UserProfiles().at(id).Image) << i;
    }
    // The player is third, so the picture of the own row must be the texture of the item at index
    // 2.
    EXPECT_EQ(Page(0).MyRankItem()->Picture()->GetSprite()->texture, Page(0).Items()[2]->Picture()->GetSprite()->texture);
}

// Six names in Arabic, Hebrew, Han, Devanagari, Cyrillic and Latin letters, with scores falling
// from 9000 to 4000, so that they fill the first six rows in this order.
class PlayersOfEveryScript : public SharedBoard {
protected:
    PlayersOfEveryScript()
        : SharedBoard({{"ليلى", 9000}, {"נועה", 8000}, {"美咲", 7000}, {"अनीता", 6000}, {"Дмитрий", 5000}}, {"Alice", 4000}) {}
};

TEST_F(PlayersOfEveryScript, NamesAreWrittenInAFaceThatHasAllTheirLetters) {
    OpenRanking();
    WaitForNames(6);
    std::vector<const RankScrollViewItem*> items(Page(0).Items().begin(), Page(0).Items().begin() + 6);
    // The own row has a text of its own, so its face is checked in addition to that of the same
    // name in the list.
    items.push_back(Page(0).MyRankItem());
    for (const RankScrollViewItem* item : items) {
        const engine::Text& name = *item->Nickname();
        ASSERT_NE(name.GetFont(), nullptr) << name.Value();
        std::vector<char32_t> letters;
        // Glyphs are looked up by code point, and a letter outside ASCII takes several bytes in
        // UTF-8, so the name is decoded first.
        engine::DecodeUtf8(name.Value(), letters);
        for (const char32_t letter : letters) {
            EXPECT_TRUE(engine::GetFonts().HasGlyph(*name.GetFont(), letter)) << name.Value() << " in " << name.GetFont()->Family();
        }
    }
}

// Pictures of both pages for a person to look at: three players, seen by the third, in English
// and in Arabic (rows read from the right), written into the tests' working folder.
class PopupRankingLooks : public ThreePlayers {
protected:
    PopupRankingLooks() : ThreePlayers(ScreenOptions(720, 1280)) {}
};

TEST_F(PopupRankingLooks, WritesBothPagesInEnglishAndArabicForReview) {
    PopupRanking& popup = OpenRanking();
    WaitForNames(3);
    for (const Language language : {Language::English, Language::Arabic}) {
        // The language is chosen in the settings, while this popup is closed.
        popup.Close();
        data.variables.Get<VariableLanguage>("Language")->SetValue(language);
        OpenRanking();
        for (const auto& [page, name] : {std::pair{0, "daily"}, std::pair{1, "all_time"}}) {
            // The page chosen last outlasts a closing, so the Arabic round opens on the all-time
            // page. Choosing the page by number each time keeps the picture in step with its file
            // name.
            popup.SetCurrentTapPage(page);
            harness.StepFrames(2);
            EXPECT_TRUE(engine::GetGraphics().SaveFrame("ranking_" + std::string(name) + "_" + std::string(NameOf(language)) + ".png"));
        }
    }
}

}  // namespace
}  // namespace orchard::testing
