/*
 * Looks up layers of the running campaign scene by tag and freezes or wakes them together with the
 * engine. Both pausing and resuming start from campaignScene() and layerOf(), so they do not touch
 * the layers of any other scene.
 */
#include "games/campaign/UtilTool.h"

#include "base/Director.h"
#include "base/Log.h"
#include "games/campaign/CampaignArea.h"
#include "nodes/Scene.h"

using namespace fennel2d;

namespace campaign {

namespace {

// The running scene when it is a campaign scene (a transition is not).
Scene* campaignScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || scene->getTag() != CAMPAIGN_SCENE_TAG) return nullptr;
    return scene;
}

// Walks one level of children only.
void pauseChildren(Node* layer, bool pause) {
    for (Node* child : layer->getChildren()) {
        if (pause) child->pause();
        else child->resume();
    }
}

}  // namespace

Size UtilTool::getSize() { return areaSize(); }

Layer* UtilTool::layerOf(Scene* scene, NodeTag tag) {
    if (!scene) return nullptr;
    // Direct children of the scene win over those one level down; deeper nodes are not searched. A
    // node with the right tag that is not a Layer is passed over.
    if (auto* layer = dynamic_cast<Layer*>(scene->getChildByTag(tag))) return layer;
    // The layers sit under the scene's fitting root.
    for (Node* root : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(root->getChildByTag(tag))) return layer;
    }
    return nullptr;
}

Layer* UtilTool::getLayerByTag(NodeTag tag) { return layerOf(campaignScene(), tag); }

bool UtilTool::pauseLayerByTag(NodeTag tag) {
    Scene* scene = campaignScene();
    Layer* layer = layerOf(scene, tag);
    // The lookup comes before any pausing, so a false result leaves everything running.
    if (!layer) return false;
    pauseChildren(layer, true);
    layer->pause();
    scene->pause();
    Director::getInstance()->pause();
    log("---Pause---");
    return true;
}

bool UtilTool::resumeLayerByTag(NodeTag tag) {
    // The engine is resumed before any lookup, so a missing scene or layer cannot leave it paused.
    Director::getInstance()->resume();
    Scene* scene = campaignScene();
    if (!scene) return false;
    scene->resume();
    Layer* layer = layerOf(scene, tag);
    if (!layer) return false;
    layer->resume();
    pauseChildren(layer, false);
    log("---Resume---");
    return true;
}

}  // namespace campaign
