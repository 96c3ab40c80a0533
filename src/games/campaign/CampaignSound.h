#pragma once
// The campaign's one-shot effects: no loop, normal pitch, centred, full gain.

namespace campaign {

void playEffectOnce(const char* file);

}  // namespace campaign
