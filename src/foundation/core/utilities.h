#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qv {

class Object;

class Utilities {
public:
    // An index drawn by percentages, or -1 when the draw falls beyond their total.
    static int GetPercent(std::span<const float> percents);

    static std::string GetOrdinalNum(int number);

    // A plus sign and the digits, as glyphs of the digit set.
    static std::string IntToBulletFontText(int number, std::string_view color);

    // Keeps the alpha.
    static void SetRandomColor(Color& color);

    // Only a fade to 0 is animated; any other alpha is taken at once.
    static void DOFadeObjectInChildren(Object& object, float alpha, float duration);

    static void SetColorInChildren(Object& object, Color color);
    static void CameraShakeInPlace(float duration);

    // The debug board's text. A cell that the text lacks is empty.
    static std::vector<std::vector<std::string>> GetMatrixFromResourcesData(int rows, int columns);

    // `board` gives the value of the tile at a row and column, if there is one.
    static std::string ShowMatrixOnConsole(const std::function<std::optional<int>(int, int)>& board, int rows,
                                           int columns);
};

}  // namespace qv
