#pragma once
#include <string>
#include <vector>

#include "Common.h"

namespace assetgen {

const std::vector<std::string>& effectNames();
bool writeEffect(const std::string& out, const std::string& name);  // sounds/NAME.ogg
bool writeMusic(const std::string& out, bool game);                 // sounds/bgm_menu.mp3 or bgm_game.mp3

// Building blocks of the synthesised sounds, mono at kSoundRate.
constexpr int kSoundRate = 44100;
double noteHz(int midi);
// A decaying tone with a few harmonics, added at time t0 (wrapping when loop is set).
void addTone(std::vector<float>& buf, double t0, double dur, double f0, double f1, double amp, double attack,
             double decay, const std::vector<double>& harmonics, bool loop = false);
// Low-passed noise with a decay, added at time t0.
void addNoise(std::vector<float>& buf, double t0, double dur, double amp, double decay, double lowpass, Rng& rng,
              bool loop = false);
void normalise(std::vector<float>& s, double peak);
extern const std::vector<double> kBell;
extern const std::vector<double> kSoft;
extern const std::vector<double> kSquareish;
// 16-bit mono PCM.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace assetgen
