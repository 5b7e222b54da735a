/*
 * Turns a label's template into its displayed text and keeps it current. Awake finds the text
 * component and records its alignment, OnEnable draws the label and subscribes to the language and
 * the variables, and each notice leads back to UpdateString, which redoes font, alignment and
 * words together. Both Parse forms share Expand and differ in their lookup: the member form tries
 * the table and then the label's variables, the static form the table alone.
 */
#include "settings/LocalizedString.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/Variables.h"
#include "settings/FontManager.h"
#include "settings/GoogleSheetTable.h"
#include "settings/Localization.h"

namespace orchard {

namespace {

using Alignment = engine::Text::HorizontalAlignment;

// Center is its own mirror, and a value outside the three comes back unchanged.
Alignment Mirrored(Alignment alignment) {
    switch (alignment) {
        case Alignment::Left: return Alignment::Right;
        case Alignment::Right: return Alignment::Left;
        case Alignment::Center: return Alignment::Center;
    }
    return alignment;
}

/// Expands `{name}` placeholders: a name is looked up with `lookup`, which appends its text and
/// says whether it knew the name. Braces are ASCII, and UTF-8 never uses their bytes inside a
/// character, so walking bytes walks characters here. There is no escape: a closing brace outside
/// a placeholder is literal, an opening one inside it is dropped, an unclosed one vanishes.
template <typename Lookup>
std::string Expand(std::string_view text, Lookup&& lookup) {
    // If row "hi" holds "Hello" and "x" is unknown, "{hi}, {x}!" becomes "Hello, !" with one
    // warning, and "{h{i}" also finds "hi". What a lookup appends is not scanned again, so braces
    // inside a row's text are shown as they are.
    std::string output;
    std::string name;
    bool inPlaceholder = false;
    for (const char c : text) {
        if (c == '{') {
            inPlaceholder = true;
        } else if (!inPlaceholder) {
            output.push_back(c);
        } else if (c != '}') {
            name.push_back(c);
        } else {
            if (!lookup(name, output)) engine::Log::Warning("GoogleSheetRow[{0}] does not exist.", name);
            name.clear();
            inPlaceholder = false;
        }
    }
    return output;
}

// True means the row exists, even if its text came from the English entry or is empty; a missing
// translation therefore never falls through to a variable.
bool AppendRow(const GoogleSheetTable* table, Language language, const std::string& name, std::string& output) {
    const GoogleSheetRow* row = table != nullptr ? table->FindRow(name) : nullptr;
    if (row == nullptr) return false;
    output += row->Text(language);
    return true;
}

}  // namespace

Language CurrentLanguage() {
    const Localization* localization = Localization::Instance();
    if (localization == nullptr) return Language::English;
    const Language language = localization->CurrentLanguage().Value();
    // A value that is no language (never stored: the settings store checks what it reads) still
    // finds no column rather than one past the table.
    return NameOf(language).empty() || language == Language::End ? Language::English : language;
}

LocalizedString::LocalizedString(engine::Text* textComponent, const GoogleSheetTable* table, std::string text,
                                 std::vector<LocalVariable> localVariables)
    : textComponent_(textComponent), table_(table), text_(std::move(text)), localVariables_(std::move(localVariables)) {}

std::string LocalizedString::Parse(std::string_view text) const {
    const Language language = CurrentLanguage();
    return Expand(text, [&](const std::string& name, std::string& output) {
        // The table goes first: a row hides a variable of the same name.
        if (AppendRow(table_, language, name, output)) return true;
        const auto variable = std::find_if(localVariables_.begin(), localVariables_.end(), [&](const LocalVariable& local) {
            // A variable without an ID is skipped, so "{}" cannot pick it up.
            return !local.ID.empty() && local.ID == name && local.Variable != nullptr;
        });
        if (variable == localVariables_.end()) return false;
        output += variable->Variable->BoxedValue().Text();
        return true;
    });
}

std::string LocalizedString::Parse(const GoogleSheetTable* table, std::string_view text) {
    const Language language = CurrentLanguage();
    return Expand(text, [&](const std::string& name, std::string& output) { return AppendRow(table, language, name, output); });
}

void LocalizedString::UpdateString() {
    if (textComponent_ == nullptr) return;
    const Language language = CurrentLanguage();
    if (FontManager* fonts = FontManager::Instance()) textComponent_->SetFont(fonts->FontFor(language));
    // Mirroring starts from the alignment recorded in Awake, not from the component's present one.
    // Otherwise a second update in a right-to-left language would turn Left, already shown as
    // Right, back to Left.
    const Alignment alignment = IsRightToLeft(language) ? Mirrored(designedAlignment_) : designedAlignment_;
    textComponent_->SetAlignment(alignment, textComponent_->GetVerticalAlignment());
    textComponent_->SetValue(Parse(text_));
}

void LocalizedString::SetText(std::string text) {
    text_ = std::move(text);
    UpdateString();
}

void LocalizedString::Awake() {
    if (textComponent_ == nullptr) textComponent_ = GetComponent<engine::Text>();
    // This must run before the first UpdateString, which overwrites the component's alignment;
    // read later, the value could already be a mirrored one.
    if (textComponent_ != nullptr) designedAlignment_ = textComponent_->GetHorizontalAlignment();
}

void LocalizedString::OnEnable() {
    // Changes made while the label was disabled were not heard, so it is redrawn before listening
    // starts.
    UpdateString();
    if (Localization* localization = Localization::Instance()) {
        language_ = &localization->CurrentLanguage();
        language_->OnValueChanged().AddListener<&LocalizedString::OnLanguage>(this);
    }
    for (VariableBase* variable : Watched()) variable->OnBoxedValueChanged().AddListener<&LocalizedString::OnVariable>(this);
}

void LocalizedString::OnDisable() {
    // The remembered variable is used instead of asking Localization again, whose instance may be
    // gone or replaced by now. The variable itself must still exist.
    if (language_ != nullptr) language_->OnValueChanged().RemoveListener<&LocalizedString::OnLanguage>(this);
    language_ = nullptr;
    // Watched gives the same list as in OnEnable because the label's variables are set only in the
    // constructor, so each subscription finds its removal.
    for (VariableBase* variable : Watched()) variable->OnBoxedValueChanged().RemoveListener<&LocalizedString::OnVariable>(this);
}

void LocalizedString::OnLanguage(Language) { UpdateString(); }

void LocalizedString::OnVariable() { UpdateString(); }

std::vector<VariableBase*> LocalizedString::Watched() const {
    std::vector<VariableBase*> watched;
    for (const LocalVariable& local : localVariables_) {
        // A variable listed under two IDs appears once, so one change causes one redraw.
        if (local.Variable != nullptr && std::find(watched.begin(), watched.end(), local.Variable) == watched.end()) {
            watched.push_back(local.Variable);
        }
    }
    return watched;
}

}  // namespace orchard
