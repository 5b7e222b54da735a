// orchard_colorblind: shows how the fruit art looks to colour-blind players, and checks that every
// skin's kinds still look different to them.
//
//   orchard_colorblind simulate VISION IN.png OUT.png
//   orchard_colorblind compare --fruits data/fruits.json --art build/dev/assets [--skin N] [--threshold T]
//
// VISION is deuteranopia, protanopia or greyscale. `compare` prints, per skin, every pair of kinds
// with its score under each vision (colour + pattern), the lowest first, marks the pairs below the
// threshold whose sizes are too close to tell them apart and exits with 1 when there is one.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/render/PngFile.h"
#include "tools/colorblind/KindComparison.h"
#include "tools/colorblind/SkinPictures.h"

namespace {

using namespace orchard::colorblind;

int Usage() {
    std::cerr << "usage: orchard_colorblind simulate deuteranopia|protanopia|greyscale IN.png OUT.png\n"
                 "       orchard_colorblind compare --fruits FRUITS.json --art ART_DIR [--skin N] [--threshold T]\n";
    return 2;
}

int SimulateFile(std::string_view visionName, const char* in, const char* out) {
    const std::optional<Vision> vision = VisionNamed(visionName);
    if (!vision) return Usage();
    const engine::DecodedPng png = engine::DecodePng(in);
    if (png.Empty()) return 1;
    return engine::SavePng(Simulated(png.Pixels(), *vision), out) ? 0 : 1;
}

/// Prints one skin's table; false when a pair looks alike.
bool CompareSkin(const nlohmann::json& fruits, int skin, const std::filesystem::path& art, double threshold) {
    std::vector<Thumbnail> kinds;
    for (const std::filesystem::path& file : BodyPictures(fruits, skin, art)) {
        std::optional<Thumbnail> thumbnail = LoadThumbnail(file);
        if (!thumbnail) return false;
        kinds.push_back(std::move(*thumbnail));
    }
    const std::vector<double> radii = Radii(fruits);
    std::vector<std::vector<PairScore>> byVision;
    for (Vision vision : kEveryVision) byVision.push_back(ScorePairs(kinds, vision));
    std::vector<std::size_t> order(byVision.front().size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto lowest = [&](std::size_t pair) {
        double score = byVision.front()[pair].Score();
        for (const auto& scores : byVision) score = std::min(score, scores[pair].Score());
        return score;
    };
    std::ranges::sort(order, {}, lowest);

    std::cout << "skin " << skin << "   kinds";
    for (Vision vision : kEveryVision) std::cout << std::setw(16) << NameOf(vision);
    std::cout << "   (colour + pattern)";
    std::cout << '\n' << std::fixed << std::setprecision(1);
    bool distinct = true;
    for (std::size_t pair : order) {
        const PairScore& first = byVision.front()[pair];
        std::cout << "        " << std::setw(2) << first.first + 1 << "-" << std::setw(2) << first.second + 1;
        for (const auto& scores : byVision) std::cout << std::setw(8) << scores[pair].colour << " +" << std::setw(5) << scores[pair].pattern;
        const bool sized = SizesTellApart(radii[first.first], radii[first.second]);
        const bool alike = lowest(pair) < threshold;
        distinct = distinct && (sized || !alike);
        std::cout << (!alike ? "\n" : sized ? "   alike, but sizes tell apart\n" : "   LOOKS ALIKE\n");
    }
    return distinct;
}

int CompareSkins(int argc, char** argv) {
    std::filesystem::path fruitsFile;
    std::filesystem::path art;
    int onlySkin = -1;
    double threshold = kLookAlikeBelow;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--fruits") fruitsFile = argv[i + 1];
        else if (option == "--art") art = argv[i + 1];
        else if (option == "--skin") onlySkin = std::atoi(argv[i + 1]);
        else if (option == "--threshold") threshold = std::atof(argv[i + 1]);
        else return Usage();
    }
    if (fruitsFile.empty() || art.empty()) return Usage();
    std::ifstream in(fruitsFile);
    const nlohmann::json fruits = nlohmann::json::parse(in, nullptr, false);
    if (fruits.is_discarded()) {
        std::cerr << "error: " << fruitsFile.string() << " is not JSON\n";
        return 2;
    }
    bool distinct = true;
    for (int skin = 0; skin < SkinCount(fruits); ++skin) {
        if (onlySkin < 0 || skin == onlySkin) distinct = CompareSkin(fruits, skin, art, threshold) && distinct;
    }
    return distinct ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view command = argv[1];
    if (command == "simulate" && argc == 5) return SimulateFile(argv[2], argv[3], argv[4]);
    if (command == "compare") return CompareSkins(argc, argv);
    return Usage();
}
