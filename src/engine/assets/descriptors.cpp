/*
 * Turns the store's JSON texts into sprite layouts, clips and materials. Optional keys fall back
 * to defaults, while a missing required key, a wrong type or a value that fails a check throws, so
 * that no half-filled result is returned. Clips and materials call LoadSprite() for the sprites
 * they name, and so load them while being parsed.
 */
#include "engine/assets/descriptors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace qv {
namespace {

using nlohmann::json;

SpriteLayout ParseLayout(const json& entry) {
    SpriteLayout layout;
    layout.texels = {entry.at("width").get<int>(), entry.at("height").get<int>()};
    layout.texelsPerUnit = entry.value("ppu", layout.texelsPerUnit);
    layout.zoom = entry.value("zoom", layout.zoom);
    const auto pivot = entry.value("pivot", std::array{layout.pivot.x, layout.pivot.y});
    layout.pivot = {pivot[0], pivot[1]};
    const auto border = entry.value("border", std::array<int, 4>{});
    layout.border = {border[0], border[1], border[2], border[3]};
    layout.repeats = entry.value("repeat", false);
    layout.detailScale = entry.value("detailScale", layout.detailScale);
    layout.details = entry.value("details", layout.details);
    // Sprite::Size() divides by `texelsPerUnit`, and Sprite::AtScale() by a quotient of both
    // scales, so zero is refused here.
    if (layout.texels.x <= 0 || layout.texels.y <= 0 || layout.texelsPerUnit <= 0 || layout.detailScale <= 0) {
        throw std::runtime_error("a sprite has no size");
    }
    if (std::ranges::any_of(layout.details, [](int factor) { return factor < 2; })) {
        throw std::runtime_error("a detail is no finer than its sprite");
    }
    return layout;
}

// Names match exactly, case included; an unknown one throws rather than falling back to the
// default shader.
Shader ShaderNamed(const std::string& name) {
    if (name == "Sprites/Default") return Shader::Default;
    if (name == "GrayScale") return Shader::GrayScale;
    if (name == "ColorTint") return Shader::ColorTint;
    if (name == "Flash") return Shader::Flash;
    if (name == "Additive") return Shader::Additive;
    throw std::runtime_error("no shader is called " + name);
}

}  // namespace

SpriteIndex ParseSpriteIndex(std::string_view text) {
    const json entries = json::parse(text);
    SpriteIndex index;
    for (const auto& [path, entry] : entries.items()) index.emplace(path, ParseLayout(entry));
    return index;
}

Clip ParseClip(std::string_view text) {
    const json descriptor = json::parse(text);
    Clip clip;
    // A frame that cannot be loaded is null but keeps its place, so the clip's length does not
    // change.
    for (const json& frame : descriptor.at("frames")) clip.frames.push_back(LoadSprite(frame.get<std::string>()));
    clip.fps = descriptor.value("fps", clip.fps);
    clip.loops = descriptor.value("loop", false);
    // Seconds() divides by `fps`, and a clip without frames would last no time.
    if (clip.frames.empty() || clip.fps <= 0) throw std::runtime_error("it has no length");
    return clip;
}

Material ParseMaterial(std::string_view text) {
    const json descriptor = json::parse(text);
    const std::string texture = descriptor.value("texture", "");
    // The shader is required, and at() throws without it; a material that names no texture gets a
    // null one.
    return {ShaderNamed(descriptor.at("shader")), texture.empty() ? nullptr : LoadSprite(texture)};
}

}  // namespace qv
