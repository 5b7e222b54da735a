/*
 * Builds the hidden skin shop: a tab row with the coin balance, a scrolling list with a card per
 * skin, and the coin claim beneath. BuildShopPopup has a TabControl create its tab and page
 * through MakeTab and MakeTabPage, then fills that page with AddList and AddCard. The helpers lay
 * out elements and record them in Setup structs, and the behaviours built from those structs work
 * on the recorded elements. A Setup must therefore be complete before its component is added.
 */
#include "ui/scene/ShopPopupBuilder.h"

#include "effects/ZRotation.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "layout/ScrollContents.h"
#include "settings/LocalizedString.h"
#include "settings/RightToLeftMirror.h"
#include "ui/CoinProductBehaviour.h"
#include "ui/PopupContainer.h"
#include "ui/PopupShop.h"
#include "ui/SkinBehaviour.h"
#include "ui/Tab.h"
#include "ui/TabControl.h"
#include "ui/TabPage.h"
#include "ui/scene/CoinClaimBuilder.h"
#include "ui/scene/PopupShell.h"
#include "ui/scene/UiBuilder.h"

namespace orchard {

namespace {

constexpr float kFrameWidth = 960.0f;
constexpr float kFrameHeight = 1620.0f;
constexpr float kRestY = -20.0f;
// What the panel holds keeps this far from its sides, clear of the rim.
constexpr float kSideInset = 60.0f;
// The row of tabs with the balance beside them, the list of cards under it, the claim under that.
constexpr float kTabRowTop = -100.0f;
constexpr float kTabRowHeight = 110.0f;
constexpr float kTabWidth = 300.0f;
constexpr float kTabLineHeight = 8.0f;
// The list starts where the tab row ends: -100 - 110 = -210. Down to kListBottom that leaves 1040
// units of height, and the claim begins 60 units lower still.
constexpr float kListTop = kTabRowTop - kTabRowHeight;
constexpr float kListBottom = -1250.0f;
constexpr float kClaimTop = -1310.0f;
constexpr float kListInset = 14.0f;
// A card and the gap under it take a slot of the list each.
constexpr float kCardSlot = 330.0f;
// Taken out of the slot, not added to it: a plate is 330 - 20 = 310 high, and the next card still
// starts exactly 330 lower.
constexpr float kCardGap = 20.0f;
// Equal to the overhang of the glow around a card, so a glowing card reaches the sides of the
// list's mask without being cut there. Change the two together.
constexpr float kCardSideGap = 12.0f;
// Banner and column have to share a card's width. A 960 panel leaves 960 - 120 = 840 for the list,
// 812 inside its inset and 788 for the plate; taking off two inner margins of 20, the framed
// banner's 414 and the column's 320 leaves a gap of 14.
constexpr float kBannerWidth = 400.0f;
constexpr float kBannerHeight = 200.0f;
constexpr float kBannerRim = 7.0f;
constexpr float kCardInner = 20.0f;
constexpr float kColumnWidth = 320.0f;
constexpr float kButtonHeight = 120.0f;
constexpr float kButtonWidth = 280.0f;
constexpr float kAboveButton = 66.0f;
constexpr float kButtonLift = 8.0f;
// As tall as a button with the text above it, plus a little: 120 + 66 + 10 = 196. The equipped
// mark thus fills about the same area as the buttons it shares the column with.
constexpr float kEquippedHeight = kButtonHeight + kAboveButton + 10.0f;
constexpr float kBadgeSide = 92.0f;
constexpr float kLightSide = 240.0f;

constexpr engine::Vector4 kTabBorder{40.0f, 40.0f, 40.0f, 8.0f};
constexpr engine::Vector4 kCardBorder{56.0f, 56.0f, 56.0f, 56.0f};
constexpr engine::Vector4 kPillBorder{32.0f, 32.0f, 32.0f, 32.0f};
constexpr engine::Color kActiveTab{1.0f, 0.7f, 0.28f, 1.0f};
constexpr engine::Color kInactiveTab{0.86f, 0.8f, 0.72f, 1.0f};
constexpr engine::Color kActiveTabText = engine::Color::White();
constexpr engine::Color kInactiveTabText{0.55f, 0.45f, 0.35f, 1.0f};
constexpr engine::Color kTabOutline{0.6f, 0.32f, 0.05f, 1.0f};
constexpr engine::Color kEquippedInk{0.2f, 0.5f, 0.12f, 1.0f};
constexpr engine::Color kOwnedInk{0.55f, 0.4f, 0.25f, 1.0f};
constexpr engine::Color kLight{1.0f, 0.93f, 0.55f, 0.75f};

// Handed to Placement::At, these serve as anchor and pivot at once, with y counted from the
// bottom. An element at kTop therefore hangs from its parent's top edge and needs a negative y to
// move down.
const engine::Vector2 kTop{0.5f, 1.0f};
const engine::Vector2 kBottom{0.5f, 0.0f};
const engine::Vector2 kLeft{0.0f, 0.5f};

/// A band across the panel between two heights below its top edge.
Placement BandBelowTop(float top, float bottom) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0.0f, top}, {-2.0f * kSideInset, top - bottom}}; }

/// Just over the top edge of a button, for what a card says above it.
const Placement kOverButton{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 4.0f}, {kButtonWidth, kAboveButton}};

/// A tab: the tab's picture, pressed as a whole, with its label; the control tints both.
engine::Object* MakeTab(engine::Transform* parent, const GoogleSheetTable* table) {
    // The button, the Tab component and the picture share one object, which is what the control
    // gets back. `parent` is dereferenced unchecked, so it must not be null.
    engine::Image& face = AddImage("Tab", *parent, Placement::At({0.0f, 0.0f}, {0.0f, 0.0f}, {kTabWidth, kTabRowHeight}), UiSprite("ui/popup/tab.png", kTabBorder));
    // The template starts empty because one factory serves whichever tab is added; BuildShopPopup
    // sets the wording afterwards through the label's LocalizedString.
    engine::Text& label = AddLabel("Label", face.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.0f, -2.0f}, {-40.0f, -30.0f}}, table, {}, 52.0f,
                                   engine::Color::White());
    label.SetOutline(kTabOutline, 3.0f);
    face.GetObject().AddComponent<engine::Button>();
    face.GetObject().AddComponent<Tab>().SetText(&label);
    return &face.GetObject();
}

engine::Object* MakeTabPage(engine::Transform* parent) {
    engine::RectTransform& page = AddElement("TabPage", *parent, Placement::Fill());
    page.GetObject().AddComponent<TabPage>();
    return &page.GetObject();
}

/// The balance on a pill: the coin leading, the number after it.
engine::Text& AddBalance(engine::Transform& row) {
    // Raised by 10 so that the pill stays clear of the tab line, which is centred on the row's
    // bottom edge and reaches 4 units above it.
    engine::Image& pill = AddImage("Balance", row, Placement::At({1.0f, 0.0f}, {0.0f, 10.0f}, {330.0f, 90.0f}), UiSprite("ui/hud/coin_pill.png", kPillBorder));
    pill.SetRaycastTarget(false);
    AddImage("Coin", pill.GetTransform(), Placement::At(kLeft, {-10.0f, 0.0f}, {104.0f, 104.0f}), UiSprite("ui/common/coin.png")).SetRaycastTarget(false);
    // The text is narrowed by 120 and shifted right by 40, so on the 330-wide pill it runs from
    // 100 to 310. The coin ends at 94, and a long balance shrinks to fit instead of running under
    // it.
    engine::Text& balance = AddText("CoinText", pill.GetTransform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40.0f, 2.0f}, {-120.0f, -20.0f}}, "0", 54.0f, kPopupInk);
    balance.SetBestFit(true, 24.0f);
    return balance;
}

/// The list's well, which the cards scroll in, with the strip that holds them.
engine::RectTransform& AddList(engine::Transform& page, float contentHeight) {
    engine::Image& well = AddImage("List", page, Placement::Fill(), UiSprite("ui/settings/row.png", kRowBorder));
    engine::RectTransform& viewport = AddElement("Viewport", well.GetTransform(), Placement::Fill(kListInset));
    viewport.GetObject().AddComponent<engine::RectMask>();
    // Hung from the viewport's top edge with a fixed height. The viewport is 1040 - 28 = 1012
    // high, so three cards (990) fit without scrolling, while four (1320) leave 308 to scroll.
    engine::RectTransform& content = AddElement("Content", viewport.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0.0f, contentHeight}});
    auto& scroll = well.GetObject().AddComponent<engine::ScrollRect>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    return content;
}

/// What a card shows of its skin's state: the buy button with the price over it, the equip button
/// with "owned" over it, or the equipped mark with its light.
void AddStates(engine::Transform& column, const GoogleSheetTable* table, CoinProductBehaviour::Setup& product, SkinBehaviour::Setup& skin) {
    // The buy and equip buttons take the very same place and the equipped mark covers it too, so
    // no more than one of the three is meant to be visible. All three are created here and handed
    // over in `skin`.
    const Placement buttonPlace = Placement::At(kBottom, {0.0f, kButtonLift}, {kButtonWidth, kButtonHeight});

    skin.buyButton = &AddLabelButton("Buy", column, buttonPlace, "ui/common/button_green.png", table, "{shop_buy}", kGreenOutline);
    // Parented to the button though drawn above it, so the price moves and disappears together
    // with the button. "Owned" hangs from the equip button in the same way.
    engine::RectTransform& price = AddElement("Price", skin.buyButton->GetTransform(), kOverButton);
    AddImage("Coin", price.GetTransform(), Placement::At(kLeft, {48.0f, 0.0f}, {60.0f, 60.0f}), UiSprite("ui/common/coin.png")).SetRaycastTarget(false);
    // The left pivot makes the offset the text's left edge: 116, just past the coin's end at 108.
    // The width is 280 - 124 = 156, which leaves 8 units at the right.
    product.priceText = &AddText("Value", price.GetTransform(), {{0, 0}, {1, 1}, {0.0f, 0.5f}, {116.0f, 0.0f}, {-124.0f, 0.0f}}, "0", 50.0f, kPopupInk);
    product.priceText->SetAlignment(engine::Text::HorizontalAlignment::Left, engine::Text::VerticalAlignment::Middle);
    product.priceText->SetBestFit(true, 24.0f);
    // The product and the skin behaviour both receive this one button, so a change to it concerns
    // both of them.
    product.purchaseButton = skin.buyButton;

    skin.equipButton = &AddLabelButton("Equip", column, buttonPlace, "ui/common/button_orange.png", table, "{shop_equip}", kOrangeOutline);
    AddLabel("Owned", skin.equipButton->GetTransform(), kOverButton, table, "{shop_owned}", 44.0f, kOwnedInk);

    engine::RectTransform& equipped = AddElement("Equipped", column, {{0, 0}, {1, 0}, {0.5f, 0}, {0.0f, kButtonLift}, {0.0f, kEquippedHeight}});
    AddImage("EquippedBadge", equipped.GetTransform(), Placement::At(kTop, {0.0f, 0.0f}, {kBadgeSide, kBadgeSide}), UiSprite("ui/shop/badge_equipped.png")).SetRaycastTarget(false);
    AddLabel("Label", equipped.GetTransform(), Placement::At(kBottom, {0.0f, 6.0f}, {kColumnWidth, 76.0f}), table, "{shop_equipped}", 48.0f, kEquippedInk);
    skin.alreadyEquip = &equipped.GetObject();
}

/// A skin's card in its slot of the list: the banner leading, the name and what can be done with
/// the skin after it; a right-to-left reader meets the banner last.
void AddCard(engine::Transform& content, int skinIndex, DesignerData& data) {
    // Building runs from the back to the front of the card, and the three components come last,
    // once `product` and `skin` have been filled in here and in AddStates.
    const GoogleSheetTable* table = data.texts.Table("game");
    engine::RectTransform& slot = AddElement(engine::Format("Card{0}", skinIndex).c_str(), content,
                                             {{0, 1}, {1, 1}, {0.5f, 1}, {0.0f, -kCardSlot * static_cast<float>(skinIndex)}, {0.0f, kCardSlot}});
    engine::Image& card = AddImage("Plate", slot.GetTransform(), {{0, 1}, {1, 1}, {0.5f, 1}, {}, {-2.0f * kCardSideGap, kCardSlot - kCardGap}},
                                   UiSprite("ui/shop/card.png", kCardBorder));
    engine::Transform& face = card.GetTransform();

    CoinProductBehaviour::Setup product;
    // Skin and coin product are matched purely by number: skin 2 gets the product kind whose value
    // is 2. Reordering either the catalogue or the enum pairs cards with the wrong product.
    product.kind = static_cast<CoinProductKind>(skinIndex);
    SkinBehaviour::Setup skin;
    skin.currentFruitSkin = data.fruits.CurrentSkin();
    skin.hasSkins = data.fruits.HasSkins();
    skin.skinIndex = skinIndex;

    engine::Image& frame = AddImage("BannerFrame", face, Placement::At(kLeft, {kCardInner, 2.0f}, {kBannerWidth + 2.0f * kBannerRim, kBannerHeight + 2.0f * kBannerRim}),
                                    UiSprite("ui/settings/row.png", kRowBorder));
    frame.SetRaycastTarget(false);
    // Starts without a sprite, which AddImage accepts; the product behaviour receives the image
    // through its setup.
    product.banner = &AddImage("Banner", frame.GetTransform(), Placement::Fill(kBannerRim), nullptr);
    product.banner->SetRaycastTarget(false);
    engine::Image& locked = AddImage("Locked", frame.GetTransform(), Placement::At({0.0f, 1.0f}, {-16.0f, 16.0f}, {84.0f, 84.0f}), UiSprite("ui/shop/badge_locked.png"));
    locked.SetRaycastTarget(false);
    skin.locked = &locked.GetObject();

    // Anchored to the card's right edge, over its full height less 24, so it keeps its width of
    // 320 whatever the width of the plate.
    engine::RectTransform& column = AddElement("Column", face, {{1, 0}, {1, 1}, {1, 0.5f}, {-kCardInner, 0.0f}, {kColumnWidth, -24.0f}});
    // The light turns behind everything else of the column, under the equipped mark's badge.
    const Placement behindBadge{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, kButtonLift + kEquippedHeight - 0.5f * kBadgeSide}, {kLightSide, kLightSide}};
    // Centred on the badge, not on the column: 8 + 196 - 46 = 158 units above the column's bottom.
    // It has to be created before the name and the states to stay behind them.
    engine::Image& light = AddImage("Light", column.GetTransform(), behindBadge, UiSprite("ui/gameover/light.png"), kLight);
    light.SetRaycastTarget(false);
    light.GetObject().AddComponent<ZRotation>();
    skin.effect01 = &light.GetObject();
    engine::Text& name = AddLabel("Name", column.GetTransform(), Placement::At(kTop, {0.0f, -4.0f}, {kColumnWidth, 82.0f}), table, {}, 52.0f, kPopupInk);
    name.SetBestFit(true, 26.0f);
    // The behaviour is given the LocalizedString rather than the bare text, so the name it sets is
    // a template that follows the language.
    product.displayText = name.GetComponent<LocalizedString>();
    AddStates(column.GetTransform(), table, product, skin);

    // A negative inset grows the element: 12 units beyond the plate on each side, 24 in width and
    // height. It covers the whole card, so it must not catch touches meant for the buttons.
    engine::Image& glow = AddImage("Glow", face, Placement::Fill(-12.0f), UiSprite("ui/shop/card_glow.png", kCardBorder));
    glow.SetRaycastTarget(false);
    skin.effect02 = &glow.GetObject();
    card.GetObject().AddComponent<RightToLeftMirror>(*data.variables.Get<VariableLanguage>("Language"));
    card.GetObject().AddComponent<CoinProductBehaviour>(product);
    card.GetObject().AddComponent<SkinBehaviour>(std::move(skin));
}

}  // namespace

void BuildShopPopup(engine::Transform& parent, PopupContainer& container, DesignerData& data) {
    const GoogleSheetTable* table = data.texts.Table("game");
    // Dereferenced without a check, here and again for each card, so the "Language" variable has
    // to exist before the shop is built.
    auto& language = *data.variables.Get<VariableLanguage>("Language");
    const PopupShell shell = AddPopupShell("PopupShop", parent, {kFrameWidth, kFrameHeight}, kRestY);
    engine::Transform& frame = *shell.frame;
    AddRibbonLabel(AddRibbon(frame), table, "{shop_title}");

    PopupShop::Setup setup;
    setup.coin = data.variables.Get<VariableInt>("Coin");
    setup.coinPrev = data.variables.Get<VariableInt>("CoinPrev");

    engine::RectTransform& tabRow = AddElement("TabRow", frame, BandBelowTop(kTabRowTop, kListTop));
    setup.coinText = &AddBalance(tabRow.GetTransform());
    engine::Image& tabLine = AddImage("TabLine", tabRow.GetTransform(), {{0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {0.0f, kTabLineHeight}}, UiSprite("ui/common/white.png"));
    tabLine.SetRaycastTarget(false);
    engine::RectTransform& pages = AddElement("Pages", frame, BandBelowTop(kListTop, kListBottom));

    TabControl::Setup tabs;
    tabs.tabTarget = &tabRow.GetTransform();
    tabs.tabPageTarget = &pages.GetTransform();
    // The lambda keeps its own copy of the table pointer, so it stays valid after this function
    // returns; the table itself has to live as long as the control may create tabs.
    tabs.tabPrefab = {"Tab", [table](engine::Transform* at) { return MakeTab(at, table); }};
    tabs.tabPagePrefab = {"TabPage", MakeTabPage};
    tabs.tabLine = &tabLine;
    tabs.activeTabColor = kActiveTab;
    tabs.inactiveTabColor = kInactiveTab;
    tabs.activeTextColor = kActiveTabText;
    tabs.inactiveTextColor = kInactiveTabText;
    tabs.initialTabIndex = static_cast<int>(ShopKind::Skin);
    setup.tabControl = &pages.GetObject().AddComponent<TabControl>(std::move(tabs));
    // Must come before the lookups below, which fetch the tab and its page by the index
    // ShopKind::Skin.
    setup.tabControl->AddTab();
    Tab& skinTab = *setup.tabControl->Tabs()[static_cast<std::size_t>(ShopKind::Skin)];
    skinTab.Text()->GetComponent<LocalizedString>()->SetText("{shop_tab_skins}");
    tabRow.GetObject().AddComponent<RightToLeftMirror>(language);

    // Without the equipped-skin variable, whose absence was logged as the catalogue was read, no card
    // could show its state.
    const int skins = data.fruits.CurrentSkin() ? data.fruits.SkinCount() : 0;
    engine::Transform& skinPage = setup.tabControl->TabPages()[static_cast<std::size_t>(ShopKind::Skin)]->GetTransform();
    // The height is fixed here from the number of cards. With no skins it is 0, and the page, the
    // claim and the popup are still built around an empty list.
    engine::RectTransform& cards = AddList(skinPage, kCardSlot * static_cast<float>(skins));
    for (int skin = 0; skin < skins; ++skin) AddCard(cards.GetTransform(), skin, data);
    setup.tabControl->SetContents({&cards.GetObject().AddComponent<ScrollContents>(ScrollContentsKind::Vertical, cards)});

    setup.closeButton = &AddCloseButton(frame);
    AddCoinClaim(frame, kClaimTop, data, {"{shop_free_coins}", "{shop_claims_left}", "{shop_next_claim}", "{shop_free}"}, CoinClaimButton::Counter::LeftToPopup);

    // The setup is passed on only now that the balance text, the tab control and the close button
    // are all in it.
    auto& popup = shell.root->GetObject().AddComponent<PopupShop>(setup);
    container.SetPopup(PopupKind::PopupShop, popup);
    // Hidden as the last step, after the whole tree has been built and the popup put in its slot.
    shell.root->GetObject().SetActive(false);
}

}  // namespace orchard
