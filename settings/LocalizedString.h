#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "framework/Language.h"

namespace orchard {

class GoogleSheetTable;
class VariableBase;
class VariableLanguage;

/// A variable a label's template may name: `{ID}` stands for the variable's value.
struct LocalVariable {
    std::string ID;
    VariableBase* Variable = nullptr;
};

/// A label's words: fills a template's `{name}` placeholders with the texts of a table in the
/// current language, or with the values of the label's variables, and writes the result into its
/// text whenever the language or one of the variables changes. The text is drawn in the current
/// language's face, and in a right-to-left language a label aligned to one side moves to the other,
/// where a reader of that language starts.
class LocalizedString : public engine::Component {
public:
    /// A label of `textComponent`, or of its own object's text when that is nullptr.
    LocalizedString(engine::Text* textComponent, const GoogleSheetTable* table, std::string text,
                    std::vector<LocalVariable> localVariables = {});

    /// The template expanded with this label's table and variables in the current language.
    [[nodiscard]] std::string Parse(std::string_view text) const;
    /// The template expanded with `table` alone in the current language, for texts that are not
    /// labels (messages, what is shared).
    [[nodiscard]] static std::string Parse(const GoogleSheetTable* table, std::string_view text);
    /// Writes the expanded template into the text.
    void UpdateString();
    /// A designer's check of the label: the same as UpdateString.
    void Test() { UpdateString(); }

    [[nodiscard]] const std::string& Text() const { return text_; }
    /// Replaces the template and shows it at once.
    void SetText(std::string text);
    [[nodiscard]] engine::Text* TextComponent() const { return textComponent_; }
    [[nodiscard]] const std::vector<LocalVariable>& LocalVariables() const { return localVariables_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguage(Language language);
    void OnVariable();
    /// The distinct variables of the list, each subscribed once.
    [[nodiscard]] std::vector<VariableBase*> Watched() const;

    engine::Text* textComponent_;
    const GoogleSheetTable* table_;
    std::string text_;
    std::vector<LocalVariable> localVariables_;
    // The language variable heard while enabled, so the same one is let go of on disabling.
    VariableLanguage* language_ = nullptr;
    engine::Text::HorizontalAlignment designedAlignment_ = engine::Text::HorizontalAlignment::Center;
};

/// The language labels are shown in now: the localization owner's, or English when there is none.
[[nodiscard]] Language CurrentLanguage();

}  // namespace orchard
