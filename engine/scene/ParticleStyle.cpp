/*
 * Builds a ParticleStyle from a plist of particle settings. The file is loaded first, then the
 * picture it names. If either is absent, load gives nothing; otherwise each remaining key is read
 * by its own name, and counts, rate and colours are put into a form ParticleSystem can use without
 * further checks.
 */
#include "engine/scene/ParticleStyle.h"

#include "engine/graphics/ResourceCache.h"
#include "engine/storage/DataNode.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Upper bound for the rate as well as for the counts.
constexpr float kMostParticles = 2000;

/// "#rrggbb", or "#rrggbbaa".
Color parseColor(const std::string& text)
{
    // "#ff8000" becomes "ff8000ff", so six digits mean opaque. With eight digits the added "ff"
    // falls outside the cut. The addition also keeps substr(1) in range for an empty text.
    const std::string digits = (text + "ff").substr(1, 8);
    std::uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

std::vector<Color> parseColors(const DataNode* list)
{
    // Never returns an empty list, because ParticleSystem::emit takes a remainder by its size.
    if (!list || list->children.empty())
        return {kWhite};
    std::vector<Color> colors;
    for (const DataNode& entry : list->children)
        colors.push_back(parseColor(entry.text));
    return colors;
}

} // namespace

std::optional<ParticleStyle> ParticleStyle::load(const std::string& path)
{
    const auto file = loadPlist(path);
    // A file that did not load ends up with a null texture too, so past the check below both file
    // and texture can be used.
    auto texture = file ? cache().texture(file->textOf("texture")) : nullptr;
    if (!texture) {
        files().reportUnusable(path, "it has no picture");
        return std::nullopt;
    }
    const auto range = [&](const std::string& key) {
        // A "life" of 2 with a "lifeVariance" of 0.5 gives lives between 1.5 and 2.5.
        return Range{file->numberOf(key), file->numberOf(key + "Variance")};
    };
    const auto count = [&](const char* key, float least) {
        // Clamping comes before the cast, so the value always fits an int: 5000 becomes 2000. For
        // shapes the least is 1, since it serves as a divisor.
        return static_cast<int>(std::clamp(file->numberOf(key), least, kMostParticles));
    };
    return ParticleStyle{.texture = std::move(texture),
                         .shapes = count("shapes", 1),
                         .colors = parseColors(file->find("colors")),
                         .duration = file->numberOf("duration"),
                         .rate = std::clamp(file->numberOf("rate"), 0.0f, kMostParticles),
                         .burst = count("burst", 0),
                         .maxParticles = count("maxParticles", 0),
                         .life = range("life"),
                         .x = range("x"),
                         .y = range("y"),
                         .angle = range("angle"),
                         .speed = range("speed"),
                         .size = range("size"),
                         .rotation = range("rotation"),
                         .spin = range("spin"),
                         .gravity = {file->numberOf("gravityX"), file->numberOf("gravityY")},
                         .drag = file->numberOf("drag"),
                         .endScale = file->numberOf("endScale", 1),
                         .fadeIn = file->numberOf("fadeIn"),
                         .fadeOut = file->numberOf("fadeOut")};
}

} // namespace engine
