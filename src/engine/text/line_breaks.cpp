#include "engine/text/line_breaks.h"

#include <string_view>

namespace qv {

namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}~’”…‥、。〉》」』】〕〜・ー々！％），．：；？］｝～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛";

bool IsChineseOrJapanese(char32_t c) {
    const bool isKanaOrPunctuation = c >= 0x3000 && c <= 0x30ff;
    const bool isIdeograph = (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff);
    const bool isFullWidth = c >= 0xff00 && c <= 0xff9f;
    return isKanaOrPunctuation || isIdeograph || isFullWidth;
}

}  // namespace

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    if (before == U'-') return after >= U'A';
    return IsChineseOrJapanese(before) || IsChineseOrJapanese(after);
}

}  // namespace qv
