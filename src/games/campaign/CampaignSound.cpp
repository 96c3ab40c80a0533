/*
 * Plays one effect through the shared AudioEngine with fixed settings.
 */
#include "games/campaign/CampaignSound.h"

#include "platform/AudioEngine.h"

namespace campaign {

void playEffectOnce(const char* file) { fennel2d::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace campaign
