/*
 * Declares the entry functions, which share one signature so the table can hold them as Entry
 * pointers.
 */
#pragma once
// One entry function per reader; the table of them is in Harnesses.cpp.
#include <cstddef>
#include <cstdint>

namespace vexo_fuzz {

int fuzzPlist(const uint8_t* data, size_t size);
int fuzzSpriteFrames(const uint8_t* data, size_t size);
int fuzzParticles(const uint8_t* data, size_t size);
int fuzzBMFont(const uint8_t* data, size_t size);
int fuzzTMX(const uint8_t* data, size_t size);
// The same bytes serve as level 1 of all three modes.
int fuzzLevel(const uint8_t* data, size_t size);
int fuzzTrack(const uint8_t* data, size_t size);
int fuzzStrip(const uint8_t* data, size_t size);
int fuzzSettings(const uint8_t* data, size_t size);
int fuzzArcadeRun(const uint8_t* data, size_t size);
int fuzzRecords(const uint8_t* data, size_t size);
int fuzzDefenceTables(const uint8_t* data, size_t size);
int fuzzPictures(const uint8_t* data, size_t size);
int fuzzCodecs(const uint8_t* data, size_t size);
// Splits the input at newlines, one line per settings key, so a short input leaves later keys
// unset.
int fuzzCampaignStore(const uint8_t* data, size_t size);

}  // namespace vexo_fuzz
