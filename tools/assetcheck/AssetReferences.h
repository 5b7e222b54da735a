#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/assetcheck/SourceLiterals.h"

namespace orchard::assetcheck {

/// A file the game will ask the asset folders for, and where it is asked for.
struct AssetReference {
    /// Relative to an asset folder, as the game spells it: "ui/hud/icon_crown.png".
    std::string asset;
    /// As the referrer writes it: the pattern "game/fruits/fruit{0}.png" for a kind's picture.
    std::string written;
    /// "data/sounds.json sfx[3].file" or "gameplay/scene/HudBuilder.cpp:54".
    std::string referrer;
    /// The fruit kind's number (from 1) a pattern was filled in for, else 0.
    int kind = 0;
};

/// Whether `text` names a file of a kind the game loads from its asset folders (a picture, a
/// sound or a data file).
[[nodiscard]] bool HasAssetExtension(std::string_view text);

/// Every asset a designer data file names: each string ending in an asset extension, and each
/// pattern among them (a "{0}" that stands for a fruit kind's two-digit number) once per kind,
/// from 01 to `kindCount`.
[[nodiscard]] std::vector<AssetReference> DataReferences(const nlohmann::json& root, std::string_view file, int kindCount);

/// What the literals of one C++ source refer to.
struct SourceReferences {
    std::vector<AssetReference> references;
    /// Names built in code (joined with `+`), which no check can follow: one line each.
    std::vector<std::string> problems;
};

/// The assets the literals of `file` name. `assetFolders` are the top folders of the asset tree
/// ("game", "ui", "sounds"): a literal that starts with one and is joined to more text is a name
/// built in code.
[[nodiscard]] SourceReferences SourceReferencesOf(const std::vector<SourceLiteral>& literals, std::string_view file,
                                                  const std::vector<std::string>& assetFolders);

}  // namespace orchard::assetcheck
