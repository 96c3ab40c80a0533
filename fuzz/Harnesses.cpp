/*
 * Ties each harness name to its entry function in one table, built on the first call and shared by
 * later ones.
 */
#include "Harnesses.h"

#include "FuzzSupport.h"

namespace vexo_fuzz {

const std::vector<Harness>& harnesses() {
    // Never changed once built, so the pointers findHarness returns into it stay valid.
    static const std::vector<Harness> all{
        {"plist", fuzzPlist},           {"sprite_frames", fuzzSpriteFrames},
        {"particles", fuzzParticles},   {"bmfont", fuzzBMFont},
        {"tmx", fuzzTMX},               {"level", fuzzLevel},
        {"track", fuzzTrack},           {"strip", fuzzStrip},
        {"settings", fuzzSettings},     {"arcade_run", fuzzArcadeRun},
        {"records", fuzzRecords},       {"defence_tables", fuzzDefenceTables},
        {"pictures", fuzzPictures},     {"codecs", fuzzCodecs},
        {"campaign_store", fuzzCampaignStore},
    };
    return all;
}

}  // namespace vexo_fuzz
