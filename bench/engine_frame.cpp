// One headless frame of a busy scene: 1,000 moving nodes and 200 timers.
#include <benchmark/benchmark.h>

#include "fennel2d.h"

using namespace fennel2d;

// Builds the scene outside the timed loop, with a renderer that draws nothing, and times
// Director::stepFrame alone.
static void BM_EngineFrame(benchmark::State& state) {
    setLogToStderr(false);
    Director* director = Director::getInstance();
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->stepFrame();

    int fired = 0;
    for (int i = 0; i < 1000; ++i) {
        Node* n = Node::create();
        n->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
        scene->addChild(n, i % 7);
        // Move times run from 0.5 to 0.9 s, so the sequences do not all turn over on the same
        // frame.
        n->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f + (i % 5) * 0.1f, Vec2(10, -10)), ScaleTo::create(0.3f, 1.0f + (i % 3) * 0.1f))));
    }
    for (int i = 0; i < 200; ++i) {
        Node* holder = Node::create();
        scene->addChild(holder);
        // The callback writes to a local by reference, so the director and its timers must go
        // before this function returns.
        holder->schedule([&fired](float) { ++fired; }, 0.05f + (i % 10) * 0.01f, "tick");
    }
    director->runFrames(2);  // settle: pool drained, clocks started

    for (auto _ : state) {
        director->stepFrame();
    }
    benchmark::DoNotOptimize(fired);
    state.counters["timer_fires"] = static_cast<double>(fired);
    // The renderer is a local too, so it is detached first; destroying the director gives the next
    // repetition an empty start.
    director->setRenderer(nullptr);
    Director::destroyInstance();
    AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
