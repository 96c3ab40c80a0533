/*
 * Relays arcade scores to the HUD while a frame is registered, and instantiates the shared bridge
 * template for the arcade classes.
 */
#include "play/ArcadeSceneBridge.h"

#include "modes/arcade/ArcadeScene.h"
#include "play/ArcadeFrameLayer.h"
#include "play/ModeSceneBridgeRelays.h"

template class ModeSceneBridge<ArcadeSceneBridge, ArcadeScene, ArcadeGameLayer, ArcadeFrameLayer>;

void ArcadeSceneBridge::updateLbScoreAndBar(unsigned int runScore, int levelScore, int levelTarget) {
    if (frameLayer) frameLayer->updateLbScoreAndBar(runScore, levelScore, levelTarget);
}
