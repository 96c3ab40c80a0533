#pragma once

// Brings the shared services up at launch and takes the stateful ones down
// before the application ends.
class GameModule {
public:
    static void initLoad();
    static void end();
};
