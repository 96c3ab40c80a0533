/*
 * Accepts a node and two numbers and ignores them all, so a call has no effect.
 */
#include "services/BallUtils.h"

void BallUtils::shake(fennel2d::Node*, int, int) {}
