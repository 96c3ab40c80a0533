#pragma once
// How the campaign's screens are made: a node initialised and handed to the
// release pool (deleted when its init fails), and a scene of tag 0 holding
// one such layer under its NodeTag.
#include "games/campaign/NodeTag.h"
#include "nodes/Scene.h"

namespace campaign {

template <typename T>
T* initialised(T* node) {
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// A scene without the layer when the layer's init fails.
template <typename L>
fennel2d::Scene* sceneWithLayer(NodeTag tag) {
    fennel2d::Scene* scene = fennel2d::Scene::create();
    if (!scene) return nullptr;
    scene->setTag(CAMPAIGN_SCENE_TAG);
    if (L* layer = L::create()) scene->addChild(layer, 0, tag);
    return scene;
}

} // namespace campaign
