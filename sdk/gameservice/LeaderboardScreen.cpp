/*
 * Draws a leaderboard canvas built once and refilled at each opening. Build creates every text,
 * picture and row up front and hands the pointers to the component, so later calls change values
 * only. Open dresses the texts, clears what the last opening left, activates the object and asks
 * the service for each section's scores. The answers arrive in Show, which fills rows through
 * ShowRow. The opening counter ties an answer to the opening that asked for it, and Open and Close
 * switch the engine's background state together with the object.
 */
#include "sdk/gameservice/LeaderboardScreen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/gameservice/GameService.h"
#include "sdk/gameservice/LeaderboardScreenTexts.h"
#include "sdk/mediation/AdCanvas.h"

namespace sdk {

namespace {

using Align = engine::Text::HorizontalAlignment;

constexpr engine::Vector2 kTop{0.5f, 1.0f};
constexpr engine::Vector2 kBottom{0.5f, 0.0f};
constexpr engine::Color kAccent{0.45f, 0.86f, 0.68f, 1.0f};
constexpr engine::Color kQuiet{0.78f, 0.82f, 0.88f, 1.0f};
constexpr engine::Color kPlate{1.0f, 1.0f, 1.0f, 0.10f};
constexpr engine::Color kOwnPlate{0.18f, 0.62f, 0.45f, 0.95f};

// Canvas units of a 1080 x 1920 screen, down from the top of the safe area.
constexpr float kHeaderHeight = 160.0f;
// Has to hold the heading, ten row pitches, the gap and one more row: 86 + 620 + 10 + 56 = 772,
// which leaves 8 units before the next section.
constexpr float kSectionHeight = 780.0f;
constexpr float kHeadingHeight = 86.0f;
constexpr float kRowPitch = 62.0f;
constexpr float kRowHeight = 56.0f;
constexpr float kRowWidth = 960.0f;
/// Between the top and the player's own row below it.
constexpr float kOwnRowGap = 10.0f;
constexpr float kRowFont = 34.0f;

/// A piece of a row: where it starts from the row's reading start, and how wide it is.
struct RowSlot {
    float start;
    float width;
};
// The slots must not overlap and must end inside kRowWidth: the rank ends at 100, the picture at
// 158, the name at 694 and the score at 944 of 960.
constexpr RowSlot kRankSlot{16.0f, 84.0f};
constexpr RowSlot kPictureSlot{110.0f, 48.0f};
constexpr RowSlot kNameSlot{174.0f, 520.0f};
constexpr RowSlot kScoreSlot{700.0f, 244.0f};

// Calling an empty std::function throws, so a text the app did not supply becomes an empty string
// here.
std::string Say(const std::function<std::string()>& text) { return text ? text() : std::string(); }

float SectionTop(std::size_t section) { return -(kHeaderHeight + static_cast<float>(section) * kSectionHeight); }

// Y grows upwards, so places below the top are negative. Row 9 of section 0 starts at -160 - 86 -
// 558 = -804; row 10, the player's own, at -160 - 86 - 620 - 10 = -876.
float RowTop(std::size_t section, std::size_t row) {
    const float gap = row >= static_cast<std::size_t>(LeaderboardScreen::kTopRows) ? kOwnRowGap : 0.0f;
    return SectionTop(section) - kHeadingHeight - static_cast<float>(row) * kRowPitch - gap;
}

/// Puts a row's piece at its slot, counted from the row's left or, right to left, its right.
void PlaceInRow(engine::RectTransform& element, const RowSlot& slot, bool rightToLeft) {
    // Anchor and pivot share one edge, so the slot's start is a distance inwards from it. The name
    // sits at +174 from the left edge, or at -174 from the right one.
    const engine::Vector2 anchor{rightToLeft ? 1.0f : 0.0f, 0.5f};
    element.SetAnchors(anchor, anchor);
    element.SetPivot(anchor);
    element.SetAnchoredPosition({rightToLeft ? -slot.start : slot.start, 0.0f});
}

// The left-hand placing is provisional: Dress places each piece again at every opening, for the
// current reading direction.
engine::Text& AddRowText(engine::Transform& row, const char* name, const RowSlot& slot) {
    engine::Text& text = AddAdText(row, name, {{0.0f, 0.5f}, {slot.start, 0.0f}, {slot.width, kRowHeight}}, kRowFont, engine::Color::White());
    return text;
}

LeaderboardScreen::Row AddRow(engine::Transform& parent, std::size_t section, std::size_t index) {
    LeaderboardScreen::Row row;
    row.plate = &AddAdPicture(parent, "Row", {kTop, {0.0f, RowTop(section, index)}, {kRowWidth, kRowHeight}}, "ui/gameservice/row.png", 24.0f);
    row.plate->SetRaycastTarget(false);
    row.object = &row.plate->GetObject();
    engine::Transform& plate = row.plate->GetTransform();
    row.rank = &AddRowText(plate, "Rank", kRankSlot);
    row.picture = &AddAdElement(plate, "Picture", {{0.0f, 0.5f}, {kPictureSlot.start, 0.0f}, {kPictureSlot.width, kPictureSlot.width}})
                       .GetObject()
                       .AddComponent<engine::Image>();
    row.picture->SetRaycastTarget(false);
    row.name = &AddRowText(plate, "Name", kNameSlot);
    row.score = &AddRowText(plate, "Score", kScoreSlot);
    // A row stays hidden until ShowRow has filled it.
    row.object->SetActive(false);
    return row;
}

void SetCovered(bool covered) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->SetInBackground(covered);
}

}  // namespace

LeaderboardScreen& LeaderboardScreen::Build(engine::Transform& parent, GameService& service, const LeaderboardScreenTexts& texts) {
    engine::Canvas& canvas = AddAdCanvas(parent, "LeaderboardScreen", GameService::kScreenSortingOrder);
    engine::Transform& root = canvas.GetTransform();
    // The backdrop takes every touch, so nothing of the game under it can be pressed.
    AddAdPicture(root, "Backdrop", AdPlace::Fill(), "ui/gameservice/backdrop.png");
    Parts parts;
    parts.safeArea = &AddAdElement(root, "SafeArea", AdPlace::Fill());
    engine::Transform& safe = parts.safeArea->GetTransform();
    parts.title = &AddAdText(safe, "Title", {kTop, {0.0f, -40.0f}, {900.0f, 100.0f}}, 60.0f, engine::Color::White());
    // One span for each entry of Parts::sections, in the order they stand on the screen; a section
    // added there needs a span here.
    const TimeSpan spans[] = {TimeSpan::Daily, TimeSpan::AllTime};
    for (std::size_t s = 0; s < parts.sections.size(); ++s) {
        Section& section = parts.sections[s];
        section.span = spans[s];
        section.heading = &AddAdText(safe, "Heading", {kTop, {0.0f, SectionTop(s)}, {kRowWidth, kHeadingHeight - 10.0f}}, 44.0f, kAccent);
        section.message = &AddAdText(safe, "Message", {kTop, {0.0f, RowTop(s, 2)}, {900.0f, 200.0f}}, 38.0f, kQuiet);
        // Runs to kTopRows inclusive, which makes eleven rows: indexes 0 to 9 for the top, and the
        // last for the player's own row, which Show reaches with back().
        for (std::size_t r = 0; r <= static_cast<std::size_t>(kTopRows); ++r) section.rows.push_back(AddRow(safe, s, r));
    }
    engine::Image& close = AddAdPicture(safe, kCloseButtonName, {kBottom, {0.0f, 40.0f}, {520.0f, 110.0f}}, "ui/gameservice/button.png", 54.0f);
    close.SetColor(kOwnPlate);
    parts.close = &close.GetObject().AddComponent<engine::Button>();
    parts.closeCaption = &AddAdText(close.GetTransform(), "Caption", AdPlace::Fill(), 46.0f, engine::Color::White());
    // The parts must be complete before they are moved in, as OnEnable uses the close button. The
    // service and the texts are kept by reference and must outlive the screen.
    return canvas.GetObject().AddComponent<LeaderboardScreen>(std::move(parts), service, texts);
}

// The object's own active flag is the only record of being open, so there is no second flag to
// keep in step.
bool LeaderboardScreen::IsOpen() const { return GetObject().ActiveSelf(); }

void LeaderboardScreen::Open() {
    // The copy is captured by this opening's callbacks, while the member moves on with the next
    // opening.
    const int opening = ++opening_;
    FitToSafeArea(*parts_.safeArea);
    Dress();
    // Clears the previous opening's rows and messages, so old scores don't show while the new ones
    // load.
    for (Section& section : parts_.sections) {
        section.message->SetValue({});
        for (const Row& row : section.rows) row.object->SetActive(false);
    }
    // Comes before the loads because their callback drops any answer that finds the screen closed.
    GetObject().SetActive(true);
    SetCovered(true);
    const std::vector<LeaderboardConfig>& boards = service_.Options().leaderboards;
    for (Section& section : parts_.sections) {
        // With no leaderboard configured there is no id to ask for, so the section gets a
        // default-made result at once.
        if (boards.empty()) {
            Show(section, {});
            continue;
        }
        service_.LoadScores(boards.front().id, PageStart::Top, section.span, kTopRows, false, [this, opening, &section](const LeaderboardScoreData& data) {
            // Both checks are needed. After a close, IsOpen drops the answer; after a close and a
            // second opening the screen is open again, but the answer carries 1 while the counter
            // is at 2.
            if (opening == opening_ && IsOpen()) Show(section, data);
        });
    }
}

void LeaderboardScreen::Dress() {
    const bool rightToLeft = texts_.rightToLeft && texts_.rightToLeft();
    const std::shared_ptr<const engine::Font> font = texts_.font ? texts_.font() : nullptr;
    parts_.title->SetValue(Say(texts_.title));
    parts_.closeCaption->SetValue(Say(texts_.close));
    for (engine::Text* text : {parts_.title, parts_.closeCaption}) text->SetFont(font);
    for (Section& section : parts_.sections) {
        section.heading->SetValue(Say(section.span == TimeSpan::Daily ? texts_.daily : texts_.allTime));
        section.heading->SetFont(font);
        section.message->SetFont(font);
        for (const Row& row : section.rows) {
            // Places the pieces for either direction each time, so a change of language between
            // openings also turns the rows back.
            PlaceInRow(*row.rank->GetComponent<engine::RectTransform>(), kRankSlot, rightToLeft);
            PlaceInRow(*row.picture->GetComponent<engine::RectTransform>(), kPictureSlot, rightToLeft);
            PlaceInRow(*row.name->GetComponent<engine::RectTransform>(), kNameSlot, rightToLeft);
            PlaceInRow(*row.score->GetComponent<engine::RectTransform>(), kScoreSlot, rightToLeft);
            // The name is aligned to the reading start and the score to the reading end, so the
            // scores line up along the row's far edge.
            row.name->SetAlignment(rightToLeft ? Align::Right : Align::Left, engine::Text::VerticalAlignment::Middle);
            row.score->SetAlignment(rightToLeft ? Align::Left : Align::Right, engine::Text::VerticalAlignment::Middle);
        }
    }
}

void LeaderboardScreen::Show(Section& section, const LeaderboardScoreData& data) {
    const StoredPlayer* player = service_.Player();
    const std::string ownId = player ? player->id : std::string();
    bool ownShown = false;
    std::size_t shown = 0;
    for (const LeaderboardScore& score : data.scores) {
        if (shown >= static_cast<std::size_t>(kTopRows)) break;
        // Without a player ownId is empty, and the first test keeps a score with an empty id from
        // being marked as the player's.
        const bool own = !ownId.empty() && score.userId == ownId;
        ownShown = ownShown || own;
        ShowRow(section.rows[shown++], score, own);
    }
    // The extra row is for a player outside the rows above. A player ranked 37th appears there;
    // one ranked 4th is marked in place and the extra row stays hidden.
    if (data.playerScore && !ownShown) ShowRow(section.rows.back(), *data.playerScore, true);
    // Failure is tested before emptiness, so a board that did not load is not reported as one
    // without scores. The empty string clears the message when there are rows.
    section.message->SetValue(!data.valid ? Say(texts_.unavailable) : data.scores.empty() ? Say(texts_.noScores) : std::string());
}

void LeaderboardScreen::ShowRow(const Row& row, const LeaderboardScore& score, bool own) {
    // Sets the colour in both cases, since a row that was the player's last time may now hold
    // someone else.
    row.plate->SetColor(own ? kOwnPlate : kPlate);
    row.rank->SetValue(std::to_string(score.rank));
    row.name->SetValue(score.userName);
    row.score->SetValue(score.formattedValue);
    row.picture->SetSprite(engine::WholeTextureSprite(service_.Picture(score.userId, score.userName)));
    row.object->SetActive(true);
}

// Paired with OnDisable, so reopening the screen does not pile up listeners and run Close several
// times for one press.
void LeaderboardScreen::OnEnable() { parts_.close->OnClick().AddListener<&LeaderboardScreen::Close>(this); }

void LeaderboardScreen::OnDisable() { parts_.close->OnClick().RemoveListener<&LeaderboardScreen::Close>(this); }

void LeaderboardScreen::Close() {
    // Deactivating the object also makes IsOpen false, which discards answers still on their way.
    GetObject().SetActive(false);
    SetCovered(false);
}

}  // namespace sdk
