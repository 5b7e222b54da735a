/*
 * Builds the pictures, confetti, sparks and words that mark the largest merges, and hands back
 * pointers through which a caller starts them. The pictures and particles are scene objects under
 * one root, each created inactive with its components already in place. The banners' words are
 * labels on a separate canvas, and a component on the banner's object ties the two together. The
 * canvas layer therefore has to exist before the banners, and the list of words is shared out only
 * once all three banners are built.
 */
#include "gameplay/scene/Celebrations.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "effects/BannerWord.h"
#include "effects/ParticleEffect.h"
#include "effects/Tween.h"
#include "engine/Services.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/InGameScaler.h"
#include "gameplay/scene/FruitPrefab.h"
#include "settings/LocalizedString.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

// Picture pixels to a world unit, so a 256-pixel side spans two units.
constexpr float kPixelsPerUnit = 128.0f;
constexpr float kCutInY = -0.2f;
constexpr float kCutInSlideSeconds = 0.35f;
constexpr float kCutInHoldSeconds = 0.9f;
constexpr float kFanfareY = 3.4f;
constexpr float kFanfareSeconds = 1.8f;
constexpr float kFireworksSeconds = 2.2f;
// Over the cat (30) and under the flash (100); the particles take the next order up, 41.
constexpr int kCelebrationOrder = 40;
// What the banners' scaler gives on a 16:9 portrait screen (0.5625 x 1.1 x 0.5): their pictures
// are drawn dense enough to have their designed size there, smaller on narrower screens.
constexpr float kBannerScaleAt16By9 = 0.309375f;
// Each picture's whole name, so the build's asset check finds it.
constexpr std::array<const char*, 4> kCutInPictures{"game/celebrations/doge01.png", "game/celebrations/doge02.png",
                                                    "game/celebrations/doge03.png", "game/celebrations/doge04.png"};
constexpr std::array<const char*, 3> kFanfarePictures{"game/celebrations/fanfare01.png", "game/celebrations/fanfare02.png",
                                                      "game/celebrations/fanfare03.png"};
// The plain face of the banners' ribbon, which tools/art/make_effect_art.py leaves for the word
// (its WORD_BOX, as fractions of the picture from its lower-left corner).
constexpr engine::Vector2 kWordBoxMin{92.0f / 512.0f, 1.0f - 196.0f / 256.0f};
// Rows count down from the picture's top, hence the subtraction from one: the box runs from about
// 0.18 to 0.82 across and from 0.23 to 0.52 up.
constexpr engine::Vector2 kWordBoxMax{420.0f / 512.0f, 1.0f - 124.0f / 256.0f};
// A banner's word, the mildest first; the largest merge shows every banner and one word.
constexpr std::array<const char*, 3> kWords{"{celebration_great}", "{celebration_amazing}", "{celebration_fantastic}"};
constexpr const char* kWordTogether = "{celebration_legendary}";
// The ribbons' own outlines, so each word reads as printed on its ribbon.
constexpr std::array<engine::Color, 3> kWordOutlines{engine::Color{0.18f, 0.34f, 0.53f, 1.0f}, engine::Color{0.54f, 0.14f, 0.09f, 1.0f},
                                                     engine::Color{0.26f, 0.13f, 0.49f, 1.0f}};
// Over the HUD (0), under the coins (10), the letterbox and the popups.
constexpr int kWordsOrder = 5;
constexpr float kWordFontSize = 96.0f;

// The position is local to the parent. Children added later need no hiding of their own, since
// they sit under an inactive object.
engine::Object& Hidden(const std::string& name, engine::Transform& parent, engine::Vector2 position) {
    engine::Object& object = engine::GetScenes().CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    object.SetActive(false);
    return object;
}

void AddPicture(engine::Object& object, const std::string& file, float pixelsPerUnit = kPixelsPerUnit) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::LoadSpriteAsset(file, pixelsPerUnit));
    renderer.SetSortingOrder(kCelebrationOrder);
}

// The burst is a child of the celebration's object, so it stays hidden with it, and `offset` is
// measured from that object's position.
void AddBurst(engine::Object& object, const std::string& file, int count, float speed, float lifetime, engine::Vector2 offset) {
    engine::Object& burst = engine::GetScenes().CreateObject("Burst", &object.GetTransform());
    // A hair nearer than the picture, as well as one sorting order above it.
    burst.GetTransform().SetLocalPosition({offset.x, offset.y, -0.01f});
    engine::ParticleSystem::Settings settings;
    settings.sprite = engine::LoadSpriteAsset(file, kPixelsPerUnit);
    settings.count = count;
    settings.lifetime = lifetime;
    // Particles leave at between half and full speed, so a speed of 4 gives 2 to 4 and the burst
    // fills out instead of forming a ring.
    settings.minSpeed = speed * 0.5f;
    settings.maxSpeed = speed;
    settings.gravity = 2.0f;
    settings.startSize = 0.35f;
    settings.endSize = 0.1f;
    settings.sortingOrder = kCelebrationOrder + 1;
    burst.AddComponent<engine::ParticleSystem>(settings);
}

// Slides a picture in from the left, holds it in the middle and sends it out to the right, 0.35 +
// 0.9 + 0.35 = 1.6 s in all. `number` counts from 1 to 4, as the picture names do.
Tween& CutIn(int number, engine::Transform& parent, float offscreenX) {
    const std::string name = "doge0" + std::to_string(number);
    engine::Object& object = Hidden(name, parent, {-offscreenX, kCutInY});
    AddPicture(object, kCutInPictures[static_cast<std::size_t>(number - 1)]);
    Tween::Script script;
    const engine::Vector2 enter{-offscreenX, kCutInY};
    const engine::Vector2 center{0.0f, kCutInY};
    const engine::Vector2 leave{offscreenX, kCutInY};
    // The middle leg starts and ends at the same point, which is what makes the pause.
    script.positions = {{kCutInSlideSeconds, enter, center}, {kCutInHoldSeconds, center, center}, {kCutInSlideSeconds, center, leave}};
    script.preloadPositionOffset = {0.0f, -100.0f};
    return object.AddComponent<Tween>(std::move(script));
}

/// The word of banner `number` on `layer`, popping in larger than it stays.
BannerWord& AddWord(int number, engine::Object& object, engine::SpriteRenderer& banner, engine::RectTransform& layer,
                    const GoogleSheetTable* texts) {
    // Words and outlines are stored from 0 and banners count from 1, so `number` has to be 1 to 3.
    const auto index = static_cast<std::size_t>(number - 1);
    engine::Text& text = AddLabel("Word", layer.GetTransform(), Placement::At({0.5f, 0.5f}, {}, {600.0f, 120.0f}), texts, kWords[index],
                                  kWordFontSize, engine::Color::White());
    text.SetOutline(kWordOutlines[index], kWordFontSize * 0.09f);
    text.SetWrap(false);
    // The label hangs from the canvas layer, not from the banner's hidden object, so it has to be
    // switched off by itself.
    text.GetObject().SetActive(false);
    BannerWord::Setup setup;
    setup.banner = &banner;
    setup.boxMin = kWordBoxMin;
    setup.boxMax = kWordBoxMax;
    setup.layer = &layer;
    setup.label = text.GetObject().GetComponent<engine::RectTransform>();
    setup.word = text.GetObject().GetComponent<LocalizedString>();
    setup.alone = kWords[index];
    setup.together = kWordTogether;
    // Starts at 0.3 of its size, overshoots to 1.2 at 0.14 and settles at 1 by 0.26.
    setup.pop = engine::Curve::Linear({{0.0f, 0.3f}, {0.14f, 1.2f}, {0.26f, 1.0f}});
    return object.AddComponent<BannerWord>(std::move(setup));
}

engine::Object* Fanfare(int number, engine::Transform& parent, GameEventVector2* screenSizeChanged, engine::RectTransform& words,
                        const GoogleSheetTable* texts, std::vector<BannerWord*>& group) {
    const std::string name = "fanfare0" + std::to_string(number);
    engine::Object& object = Hidden(name, parent, {0.0f, kFanfareY});
    // The picture gets its own child so that the scaler acts on it alone; the confetti, attached
    // to the parent, keeps its size.
    engine::Object& banner = engine::GetScenes().CreateObject("Banner", &object.GetTransform());
    // 128 x 0.309375 is 39.6 pixels a unit, so a 512-pixel width spans about 12.9 units, which the
    // scaler brings back to 4 on a 16:9 portrait screen.
    AddPicture(banner, kFanfarePictures[static_cast<std::size_t>(number - 1)], kPixelsPerUnit * kBannerScaleAt16By9);
    InGameScaler::Setup scaler;
    scaler.screenSizeChangedEvent = screenSizeChanged;
    banner.AddComponent<InGameScaler>(scaler);
    // The word needs the banner's renderer, so the picture has to be added first.
    group.push_back(&AddWord(number, object, *banner.GetComponent<engine::SpriteRenderer>(), words, texts));
    // Bigger merges throw more and faster confetti: 16, 22 and 28 pieces at top speeds of 4, 5 and
    // 6.
    AddBurst(object, "game/celebrations/confetti.png", 10 + 6 * number, 3.0f + number, kFanfareSeconds, {0.0f, 0.0f});
    object.AddComponent<ParticleEffect>(kFanfareSeconds);
    return &object;
}

engine::Object* Fireworks(engine::Transform& parent) {
    engine::Object& object = Hidden("fireworks", parent, {0.0f, 1.5f});
    const engine::Vector2 shells[] = {{-2.0f, 1.0f}, {1.8f, 2.0f}, {0.2f, -0.5f}, {-1.2f, 2.8f}};
    // Sparks live 0.8 x 2.2 = 1.76 s, less than the effect's own 2.2 s.
    for (const engine::Vector2& shell : shells) AddBurst(object, "game/effects/firework_spark.png", 14, 4.0f, kFireworksSeconds * 0.8f, shell);
    object.AddComponent<ParticleEffect>(kFireworksSeconds);
    return &object;
}

}  // namespace

Celebrations BuildCelebrations(float viewHalfWidth, GameEventVector2* screenSizeChanged, const GoogleSheetTable* texts) {
    engine::Object& root = engine::GetScenes().CreateObject("Celebrations");
    engine::Transform& parent = root.GetTransform();
    // Off-screen by the cut-in's own half width.
    const float offscreenX = viewHalfWidth + 2.5f;
    Celebrations celebrations;
    // With a half width of 4, each cut-in travels from -6.5 to 6.5.
    for (int i = 0; i < 4; ++i) celebrations.doges[static_cast<std::size_t>(i)] = &CutIn(i + 1, parent, offscreenX);
    engine::Canvas& canvas = AddCanvas("CelebrationWords", kWordsOrder);
    engine::RectTransform& words = AddElement("Layer", canvas.GetTransform(), Placement::Fill());
    std::vector<BannerWord*> group;
    celebrations.fanfare01 = Fanfare(1, parent, screenSizeChanged, words, texts, group);
    celebrations.fanfare02 = Fanfare(2, parent, screenSizeChanged, words, texts, group);
    celebrations.fanfare03 = Fanfare(3, parent, screenSizeChanged, words, texts, group);
    // Sharing waits until the three words are in the list, because it is constant from here on.
    // The words own the list jointly, so it outlives this call, but the pointers in it own
    // nothing.
    const auto shared = std::make_shared<const std::vector<BannerWord*>>(std::move(group));
    for (BannerWord* word : *shared) word->SetGroup(shared);
    celebrations.fireworks = Fireworks(parent);
    return celebrations;
}

}  // namespace orchard
