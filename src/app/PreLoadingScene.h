#pragma once
// The first screen: once per host platform version it decodes the sprite
// sheets from WebP into PNG files in the writable folder, one sheet a frame
// behind a progress bar, then hands over to the splash.
#include <string>
#include <vector>

#include "nodes/Scene.h"

namespace fennel2d {
class ProgressTimer;
class Sprite;
}

class PreLoadingScene : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Runs once: leaves for the splash.
    void update(float dt) override;
    void decodeImgage(float dt);
    void decodeWebp(int index);

    int getDecodedCount() const { return m_decodedCount; }
    fennel2d::ProgressTimer* getProgressTimer() const { return m_progressTimer; }
    const std::vector<std::string>& getSheetNames() const { return m_sheetNames; }

protected:
    int m_decodedCount = 0;
    fennel2d::ProgressTimer* m_progressTimer = nullptr;
    fennel2d::Sprite* m_progressEmpty = nullptr;
    std::vector<std::string> m_sheetNames;
};
