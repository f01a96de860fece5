/*
 * Small helpers for gameplay and debugging: a weighted draw, glyph text, colour and fade changes
 * over an object's children, a camera shake, and reading and printing a board as text. They keep
 * no state of their own and work on what the caller passes, the main camera or a text asset.
 */
#include "foundation/core/utilities.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/motion.h"
#include "foundation/core/strings.h"
#include "platform/log.h"

namespace qv {

// Lays the percentages end to end and returns the span that holds the draw. With 30 and 20, a draw
// of 35 lies in 30 to 50 and gives 1, while 60 gives -1.
int Utilities::GetPercent(std::span<const float> percents) {
    const auto draw = static_cast<float>(Random().Int(0, 100));
    float sum = 0;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        if (sum <= draw && draw < sum + percents[i]) return static_cast<int>(i);
        sum += percents[i];
    }
    return -1;
}

std::string Utilities::GetOrdinalNum(int number) {
    constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    return fmt::format("{}{}", number, kSuffixes[number >= 1 && number <= 3 ? number : 0]);
}

std::string Utilities::IntToBulletFontText(int number, std::string_view color) {
    std::string text = fmt::format("<sprite=10 color={}>", color);
    // 42 becomes sprite 10 followed by sprites 4 and 2, since each digit serves as its own sprite
    // number.
    for (const char digit : std::to_string(number)) text += fmt::format("<sprite={} color={}>", digit, color);
    return text;
}

void Utilities::SetRandomColor(Color& color) {
    for (int channel = 0; channel < 3; ++channel) color[channel] = CosmeticRandom().Float();
}

void Utilities::DOFadeObjectInChildren(Object& object, float alpha, float duration) {
    for (const auto& sprite : object.FindAllInChildren<SpriteRenderer>(Search::All)) {
        if (alpha != 0) sprite->SetAlpha(alpha);
        // Finishes earlier tweens on the sprite, so that they do not run against the new fade.
        CompleteTweens(*sprite);
        TweenFade(*sprite, alpha, duration);
    }
}

void Utilities::SetColorInChildren(Object& object, Color color) {
    object.ForEachInChildren<Graphic>(Search::All, [color](Graphic& graphic) { graphic.MaterialTint = color; });
}

void Utilities::CameraShakeInPlace(float duration) {
    constexpr float kStrength = 0.1f;
    constexpr int kShakesPerSecond = 20;
    constexpr float kRandomness = 90;
    constexpr float kSettleSeconds = 0.1f;
    Object& camera = Camera::Main().Self();
    // The shake fills half of the duration, and the move back follows it: a duration of 1 shakes
    // for 0.5 seconds and settles in another 0.1.
    TweenShake(camera, duration * 0.5f, kStrength, kShakesPerSecond, kRandomness).OnComplete(camera, [&camera] {
        TweenMove(camera, {0, 0, -10}, kSettleSeconds);
    });
}

std::vector<std::vector<std::string>> Utilities::GetMatrixFromResourcesData(int rows, int columns) {
    // Without this, each line of a file with Windows line ends would keep a carriage return in its
    // last field.
    const std::string text = Replace(LoadText("debugLevel").value_or(""), "\r\n", "\n");
    std::vector<std::vector<std::string>> matrix;
    for (const std::string_view line : Split(text, '\n')) {
        const auto fields = Split(line, '|');
        // Blank lines take up no row. The fields are copied into strings because the views point
        // into the local text.
        if (!line.empty()) matrix.emplace_back(fields.begin(), fields.end());
    }
    // Cuts spare rows and pads missing ones, so the caller may index the full size even when the
    // asset is missing.
    matrix.resize(rows);
    for (auto& row : matrix) row.resize(columns);
    return matrix;
}

std::string Utilities::ShowMatrixOnConsole(const std::function<std::optional<int>(int, int)>& board, int rows,
                                           int columns) {
    std::string text;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::optional<int> value = board(row, column);
            text += value ? fmt::format("{}|", *value) : "X|";
        }
        text += '\n';
    }
    LogInfo("{}", text);
    return text;
}

}  // namespace qv
