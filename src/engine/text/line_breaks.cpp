/*
 * Decides where a line may end from the two characters around the gap alone, by rules in which the
 * first match wins.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace qv {

namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}~’”…‥、。〉》」』】〕〜・ー々！％），．：；？］｝～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛";

}  // namespace

bool IsChineseOrJapanese(char32_t character) {
    const bool isKanaOrPunctuation = character >= 0x3000 && character <= 0x30ff;
    const bool isIdeograph =
        (character >= 0x3400 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xfaff);
    const bool isFullWidth = character >= 0xff00 && character <= 0xff9f;
    return isKanaOrPunctuation || isIdeograph || isFullWidth;
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // In a run of spaces the break comes after the last one.
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    // Letters sort from 'A' up and digits below it, so "well-known" may break but "-5" and "1-2"
    // hold together.
    if (before == U'-') return after >= U'A';
    return IsChineseOrJapanese(before) || IsChineseOrJapanese(after);
}

}  // namespace qv
