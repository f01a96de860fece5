#pragma once

#include <glm/glm.hpp>

namespace qv::bake {

/// A fixed random value from 0 to 1 for each lattice point.
float Hash(int x, int y, int seed = 0);

/// Smooth value noise from 0 to 1 with features one unit wide. It repeats every `period` units, where that is not 0.
float Noise(glm::vec2 point, int seed = 0, glm::ivec2 period = {});

/// Octaves of Noise, each twice as fine and half as strong.
float Fractal(glm::vec2 point, int octaves, int seed = 0, glm::ivec2 period = {});

/// A sequence of random numbers that is the same on every machine.
class Dice {
public:
    explicit Dice(int seed) : _seed(seed) {}

    float Range(float low, float high) { return low + (high - low) * Hash(_thrown++, 0, _seed); }
    int Below(int limit) { return static_cast<int>(Range(0, 1) * limit); }

private:
    int _seed;
    int _thrown = 0;
};

}  // namespace qv::bake
