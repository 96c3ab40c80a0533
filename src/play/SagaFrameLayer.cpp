/*
 * Builds the frame in two steps: the plain Layer init first, then the level-dependent time bar.
 */
#include "play/SagaFrameLayer.h"

SagaFrameLayer* SagaFrameLayer::create(Level* level) {
    SagaFrameLayer* frame = new SagaFrameLayer();
    if (!frame->Layer::init()) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    frame->initTimeBar(level);
    return frame;
}
