#pragma once

namespace qv {

class Playtest;

// A new player's way through the 5x5 campaign in the first fighter, without adverts or the tutorial's gift.
struct Career {
    // Until enough was earned for the fighter's second level.
    float firstLevelMinutes = 0;
    // The longest time without a new stage or a level-up.
    float longestWaitMinutes = 0;
    float minutes = 0;
    int runs = 0;
    int stagesCleared = 0;
    int fighterLevel = 0;
    int skillLevels = 0;
};

// Each run starts at the furthest stage; after it the cheapest level-ups are bought, as far as the coins go.
Career PlayCareer(Playtest& game, int seed);

}  // namespace qv
