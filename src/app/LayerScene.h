#pragma once
// The factory shape every screen shares: a new scene holding one new layer;
// a layer whose init fails is deleted and the scene comes back without it.
#include "nodes/Scene.h"

// `prepare` runs on the new layer before its init (fields init reads).
template <typename L, typename Prepare>
fennel2d::Scene* makeLayerScene(Prepare prepare) {
    fennel2d::Scene* scene = fennel2d::Scene::create();
    if (!scene) return nullptr;
    L* layer = new L();
    prepare(layer);
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}

template <typename L>
fennel2d::Scene* makeLayerScene() {
    return makeLayerScene<L>([](L*) {});
}
