/*
 * Implements the commands that need only a picture and arguments, and finds them by name in one
 * table. Each changes the picture in place or replaces it with a new one, so its size may differ
 * for the next step. Arguments are checked as they are read, and a bad one ends the command with
 * an exception. Commands that look at neighbouring pixels or reuse the old picture work from a
 * copy.
 */
#include "bake/pixels/commands.h"

namespace qv::bake {
namespace {

using Args = const Arguments&;

bool IsHorizontal(Args args) {
    if (args.Word(0) != "x" && args.Word(0) != "y") throw std::invalid_argument("the axis is x or y");
    return args.Word(0) == "x";
}

// Skips clear pixels and replaces the others without blending, so a change may also lower the
// alpha.
void Recolour(Picture& picture, const std::function<Colour(Colour)>& change) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Covered(x, y)) picture.Set(x, y, change(picture.Get(x, y)));
}

// Adds a reflection on the right for x or at the bottom for y. A width of 8 becomes 16, or 15 with
// "odd", where both halves share the middle column.
void Mirror(Picture& picture, Args args) {
    const bool horizontal = IsHorizontal(args);
    if (args.Count() > 1 && args.Word(1) != "odd") throw std::invalid_argument("expected: mirror x|y [odd]");
    const int shared = args.Count() > 1 ? 1 : 0;
    const Picture half = picture;
    const glm::ivec2 offset = horizontal ? glm::ivec2(half.Width() - shared, 0) : glm::ivec2(0, half.Height() - shared);
    const Picture other = half.Flipped(horizontal);
    picture = half.Cropped(0, 0, half.Width() + offset.x, half.Height() + offset.y);
    // Set instead of Blit, so that a translucent shared column is not blended with itself.
    for (int y = 0; y < other.Height(); ++y)
        for (int x = 0; x < other.Width(); ++x) picture.Set(offset.x + x, offset.y + y, other.Get(x, y));
}

// With no argument the colour is "ink", which the sources must then declare as a single tone. The
// outline stays inside the picture; Rim makes room for it first.
void Outline(Picture& picture, Args args) {
    picture.Outline(args.Count() > 0 ? args.ColourAt(0) : args.ColourNamed("ink"),
                    args.Count() > 1 && args.Word(1) == "square");
}

void Rim(Picture& picture, Args args) {
    picture = picture.Padded(1);
    Outline(picture, args);
}

// Right defaults to left and bottom to top, so "pad 2 1" adds 4 to the width and 2 to the height.
// Negative numbers trim.
void Pad(Picture& picture, Args args) {
    const int left = args.Int(0);
    const int top = args.Int(1, left);
    picture = picture.Cropped(-left, -top, picture.Width() + left + args.Int(2, left),
                              picture.Height() + top + args.Int(3, top));
}

// Keeps the picture centred. The halving rounds towards zero, so an odd difference falls on the
// right and bottom: going from 8 to 5 takes 1 column from the left and 2 from the right.
void Size(Picture& picture, Args args) {
    const int width = args.Int(0);
    const int height = args.Int(1);
    picture = picture.Cropped((picture.Width() - width) / 2, (picture.Height() - height) / 2, width, height);
}

// Words 1 and 2 follow the picture's name; a missing one centres the other picture on that axis.
glm::ivec2 Placement(const Picture& picture, const Picture& other, Args args) {
    return {args.Int(1, (picture.Width() - other.Width()) / 2), args.Int(2, (picture.Height() - other.Height()) / 2)};
}

void Blit(Picture& picture, Args args) {
    const Picture& other = args.PictureAt(0);
    const glm::ivec2 at = Placement(picture, other, args);
    picture.Blit(other, at.x, at.y);
}

void Shadow(Picture& picture, Args args) {
    const Colour colour = args.ColourAt(2);
    // The negated offset moves the shape right and down for positive numbers. The size stays the
    // same, so whatever is moved past an edge is lost.
    Picture result = picture.Cropped(-args.Int(0), -args.Int(1), picture.Width(), picture.Height());
    Recolour(result, [&](Colour) { return colour; });
    result.Blit(picture, 0, 0);
    picture = result;
}

void Swap(Picture& picture, Args args) {
    const Ramp from = args.RampAt(0);
    const Ramp to = args.RampAt(1);
    // One target tone serves the whole source ramp, because indexing clamps to it. Other lengths
    // must match, or the same clamping would hide the mismatch.
    if (to.Size() != 1 && to.Size() != from.Size()) throw std::invalid_argument("the ramps differ in length");
    Recolour(picture, [&](Colour colour) { return from.Find(colour) < 0 ? colour : to[from.Find(colour)]; });
}

// Ramps run from dark to light, so a pixel with nothing of the ramp above it goes one tone lighter
// and one with nothing below goes one darker. Flat tone 1 of three gets a top edge of 2 and a
// bottom edge of 0. A strip one pixel high gets both and stays as it is, and the end tones clamp.
void Bevel(Picture& picture, Args args) {
    const Ramp ramp = args.RampAt(0);
    const Picture flat = picture;
    const auto outside = [&](int x, int y) { return ramp.Find(flat.Get(x, y)) < 0 ? 1 : 0; };
    picture.Shade([&](int x, int y) {
        return outside(x, y) ? kClear : ramp[ramp.Find(flat.Get(x, y)) + outside(x, y - 1) - outside(x, y + 1)];
    });
}

void Gradient(Picture& picture, Args args) {
    const Ramp ramp = args.RampAt(0);
    const float spread = args.Number(1, 0);
    // At least 1, so that a picture one row high does not divide by zero. Five rows get the levels
    // 1, 0.75, 0.5, 0.25 and 0 from the top.
    const float lastRow = std::max(picture.Height() - 1, 1);
    picture.Shade(
        [&](int x, int y) { return picture.Covered(x, y) ? ramp.Dithered(1 - y / lastRow, x, y, spread) : kClear; });
}

void Tint(Picture& picture, Args args) {
    const Colour tint = args.ColourAt(0);
    const float amount = args.Number(1, 1);
    // The tint takes on the pixel's own alpha, so mixing moves the colour and leaves the
    // transparency alone; the alpha of the tint is ignored.
    Recolour(picture, [&](Colour colour) { return Mix(colour, {tint.r, tint.g, tint.b, colour.a}, amount); });
}

void Fade(Picture& picture, Args args) {
    Recolour(picture, [opacity = args.Number(0)](Colour colour) { return colour.Faded(opacity); });
}

void Turn(Picture& picture, Args args) {
    // The mask reduces any count to 0 to 3 clockwise turns: 5 becomes 1, and -1 becomes 3, a
    // quarter turn back.
    for (int turns = args.Int(0, 1) & 3; turns > 0; --turns) picture = picture.Turned();
}

void Polygon(Picture& picture, Args args) {
    std::vector<glm::vec2> corners;
    // Takes pairs up to the last word, which is the colour: seven words give three corners and the
    // colour at index 6. An even count always fails, either on reading the last word as a number
    // or on the missing colour.
    for (int i = 0; i < args.Count() - 1; i += 2) corners.push_back(args.Point(i));
    picture.Polygon(corners, args.ColourAt(static_cast<int>(corners.size()) * 2));
}

// Lambdas here must capture nothing, since the table holds plain function pointers.
const std::map<std::string, Painter::Function> kCommands = {
    {"bevel", Bevel},
    {"blit", Blit},
    {"crop", [](Picture& p, Args a) { p = p.Cropped(a.Int(0), a.Int(1), a.Int(2), a.Int(3)); }},
    {"disc", [](Picture& p, Args a) { p.Disc(a.Point(0), a.Number(2), a.ColourAt(3)); }},
    {"fade", Fade},
    {"fill", [](Picture& p, Args a) { p.Rect(0, 0, p.Width(), p.Height(), a.ColourAt(0)); }},
    {"flip", [](Picture& p, Args a) { p = p.Flipped(IsHorizontal(a)); }},
    {"from", [](Picture& p, Args a) { p = a.PictureAt(0); }},
    {"gradient", Gradient},
    {"line", [](Picture& p, Args a) { p.Line(a.Point(0), a.Point(2), a.ColourAt(4)); }},
    {"mirror", Mirror},
    {"outline", Outline},
    {"pad", Pad},
    {"poly", Polygon},
    {"rect", [](Picture& p, Args a) { p.Rect(a.Int(0), a.Int(1), a.Int(2), a.Int(3), a.ColourAt(4)); }},
    {"rim", Rim},
    {"ring", [](Picture& p, Args a) { p.Ring(a.Point(0), a.Number(2), a.Number(3), a.ColourAt(4)); }},
    {"scale", [](Picture& p, Args a) { p = p.Scaled(a.Int(0)); }},
    {"shadow", Shadow},
    {"size", Size},
    {"stroke", [](Picture& p, Args a) { p.Stroke(a.Point(0), a.Point(2), a.Number(4), a.Number(5), a.ColourAt(6)); }},
    {"swap", Swap},
    {"tint", Tint},
    {"turn", Turn},
};

}  // namespace

// Returns null instead of throwing, so that the caller can report the unknown command itself.
Painter::Function FindPictureCommand(const std::string& name) {
    const auto found = kCommands.find(name);
    return found == kCommands.end() ? nullptr : found->second;
}

}  // namespace qv::bake
