#pragma once
// Finds and pauses the layers of the running campaign scene. Holds no state.
//
// A campaign scene (tag 0) keeps its layers under one root node that fits the
// landscape campaign area into the screen; the layers are found under their
// NodeTag either directly in the scene or in that root.
#include "base/Types.h"
#include "games/campaign/NodeTag.h"

namespace fennel2d {
class Layer;
class Node;
class Scene;
}  // namespace fennel2d

namespace campaign {

class UtilTool {
public:
    // The campaign area (1136 x 640, landscape) every campaign layer is laid out on.
    static fennel2d::Size getSize();
    // The running scene's layer under `tag`, or null (no campaign scene
    // running, a transition in progress, or no such layer).
    static fennel2d::Layer* getLayerByTag(NodeTag tag);
    // Pauses the layer's children, the layer, the scene, then the whole
    // engine; false when no campaign scene runs or the layer is missing.
    static bool pauseLayerByTag(NodeTag tag);
    // Resumes the engine in every case, then the scene, the layer and its
    // children; false when no campaign scene runs or the layer is missing.
    static bool resumeLayerByTag(NodeTag tag);

    // The layer under `tag` inside a given campaign scene (or null).
    static fennel2d::Layer* layerOf(fennel2d::Scene* scene, NodeTag tag);

    UtilTool() = delete;
};

}  // namespace campaign
