#pragma once
// The factory shape every screen shares: a new scene holding one new layer;
// a layer whose init fails is deleted and the scene comes back without it.
#include "nodes/Scene.h"

template <typename L>
fennel2d::Scene* makeLayerScene() {
    fennel2d::Scene* scene = fennel2d::Scene::create();
    if (!scene) return nullptr;
    L* layer = new L();
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        delete layer;
    }
    return scene;
}
