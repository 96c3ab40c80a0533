/*
 * Writes the arcade level in progress as JSON text into GameConfig and rebuilds its balls from
 * that text. Reading has two stages: RunReader checks the text while copying it into plain
 * structs, and only then does loadBalls create Ball objects and replace what the manager holds.
 * The manager keeps one reference to each chain list and each shooter ball, given back by reset,
 * which the destructor also runs. save takes the chains from its caller but the elapsed time and
 * shooter balls from the manager, so those must be current before the call.
 */
#include "modes/arcade/ArcadeSessionManager.h"

#include <cmath>
#include <limits>
#include <vector>

#include <json/json.h>

#include "services/GameConfig.h"
#include "services/RecordsJson.h"

namespace {

ArcadeSessionManager* s_sharedArcadeSessionManager = nullptr;

// A ball as the text holds it.
struct StoredBall {
    // Held as int rather than as the enum, so that a number outside the enum can be refused before
    // makeBall casts it.
    int type = 0;
    int skill = 0;
    double x = 0;
    double y = 0;
    int pos = 0;
};

struct StoredChain {
    std::string name;
    std::vector<StoredBall> balls;
};

struct StoredRun {
    int levelId = 0;
    int expendTime = 0;
    StoredBall current;
    StoredBall next;
    std::vector<StoredChain> chains;
};

// The text comes from the settings store, so it is checked before anything is
// built from it: JsonCpp's conversions throw on a wrong type, and a chain with
// a ball the game cannot show or match would be unplayable. A missing member
// reads as 0; a member of the wrong type or out of range makes the whole text
// unusable, and the level then starts afresh. A chain must name one of the
// tracks: any other name (broken UTF-8 among them) could be written back as
// another, and one chain would then replace the other.
class RunReader {
public:
    // When this returns false, run may be partly filled and must be discarded.
    static bool read(const Json::Value& root, StoredRun& run) {
        if (!root.isObject()) return false;
        // score, shoot_count and comb_count are checked for type and then dropped, yet a bad one
        // still refuses the text: a score of -1 fails isUInt.
        unsigned int unused = 0;
        int ignored = 0;
        const bool counters = integer(root, "level_id", run.levelId) && integer(root, "expend_time", run.expendTime) &&
                              unsignedInteger(root, "score", unused) && integer(root, "shoot_count", ignored) &&
                              integer(root, "comb_count", ignored) && run.expendTime >= 0;
        if (!counters || !shooterBall(root, "current_ball", run.current) || !shooterBall(root, "next_ball", run.next))
            return false;
        const Json::Value* map = find(root, "map");
        // Without a map the run is still valid and has no chains.
        if (!map) return true;
        if (!map->isArray()) return false;
        for (const Json::Value& entry : *map) {
            StoredChain chain;
            if (!entry.isObject()) return false;
            const Json::Value* name = find(entry, "pathType");
            if (!name || !name->isString()) return false;
            chain.name = name->asString();
            if (chain.name != "path1" && chain.name != "path2") return false;
            // save leaves this member out for an empty chain, so its absence gives a chain of no
            // balls.
            if (const Json::Value* balls = find(entry, "balls")) {
                if (!balls->isArray()) return false;
                for (const Json::Value& item : *balls) {
                    StoredBall ball;
                    if (!chainBall(item, ball)) return false;
                    chain.balls.push_back(ball);
                }
            }
            run.chains.push_back(chain);
        }
        return true;
    }

private:
    // Returns null for a missing key. JsonCpp allows this lookup only on an object (or null)
    // value, hence the isObject tests before each use.
    static const Json::Value* find(const Json::Value& object, const char* key) {
        return object.find(key, key + std::char_traits<char>::length(key));
    }
    // A missing key succeeds without touching out, so the initial value in the Stored structs is
    // what remains. A real such as 3.0 passes isInt; 3.5 or 2147483648 does not.
    static bool integer(const Json::Value& object, const char* key, int& out) {
        const Json::Value* v = find(object, key);
        if (!v) return true;
        if (!v->isInt()) return false;
        out = v->asInt();
        return true;
    }
    static bool unsignedInteger(const Json::Value& object, const char* key, unsigned int& out) {
        const Json::Value* v = find(object, key);
        if (!v) return true;
        if (!v->isUInt()) return false;
        out = v->asUInt();
        return true;
    }
    static bool coordinate(const Json::Value& object, const char* key, double& out) {
        const Json::Value* v = find(object, key);
        if (!v) return true;
        // JsonCpp's isDouble also accepts integers, so a coordinate written as 120 is as good as
        // 120.0.
        if (!v->isDouble()) return false;
        out = v->asDouble();
        // Narrowed to float when the ball is made.
        return std::isfinite(out) && std::fabs(out) <= std::numeric_limits<float>::max();
    }
    static bool typeAndSkill(const Json::Value& object, StoredBall& ball) {
        return integer(object, "type", ball.type) && integer(object, "skill_type", ball.skill) &&
               ball.skill >= SKILL_NONE && ball.skill <= SKILL_ARROW;
    }
    // Relies on the ball types lying between these two enumerators; one added outside them would
    // make a saved run unreadable.
    static bool validType(int type) { return type >= BUBBLE_A && type <= BUBBLE_ARROW; }
    // Type 0 is "no ball" for the shooter.
    static bool shooterBall(const Json::Value& root, const char* key, StoredBall& ball) {
        const Json::Value* v = find(root, key);
        if (!v) return true;
        return v->isObject() && typeAndSkill(*v, ball) && (ball.type == 0 || validType(ball.type));
    }
    static bool chainBall(const Json::Value& item, StoredBall& ball) {
        return item.isObject() && typeAndSkill(item, ball) && validType(ball.type) &&
               coordinate(item, "positionX", ball.x) && coordinate(item, "positionY", ball.y) &&
               integer(item, "pos", ball.pos);
    }
};

Json::Value ballJson(const Ball* ball) {
    Json::Value v(Json::objectValue);
    v["type"] = ball ? int(ball->type) : 0;
    v["skill_type"] = ball ? int(ball->getSkill()) : 0;
    return v;
}

// The casts check nothing, so stored must have passed RunReader and its type must not be 0.
Ball* makeBall(const StoredBall& stored, float x, float y) {
    return Ball::randomSkillBall(BubbleSkills(stored.skill), BubbleTypes(stored.type), x, y);
}

// Retains before releasing, so that setting the ball already held is harmless: a count of 1 goes
// to 2 and back to 1, where the other order would reach 0 and free it. A null ball empties the
// slot.
void hold(Ball*& slot, Ball* ball) {
    if (ball) ball->retain();
    if (slot) slot->release();
    slot = ball;
}

} // namespace

ArcadeSessionManager* ArcadeSessionManager::sharedArcadeSessionManager() {
    if (!s_sharedArcadeSessionManager) s_sharedArcadeSessionManager = new ArcadeSessionManager();
    return s_sharedArcadeSessionManager;
}

void ArcadeSessionManager::purgeArcadeSessionManager() {
    if (!s_sharedArcadeSessionManager) return;
    ArcadeSessionManager* manager = s_sharedArcadeSessionManager;
    // Cleared before the release, so the accessor cannot hand out a manager that is being
    // destroyed.
    s_sharedArcadeSessionManager = nullptr;
    manager->release();
}

ArcadeSessionManager::~ArcadeSessionManager() { reset(); }

void ArcadeSessionManager::setCurrentBall(Ball* ball) { hold(currentBall, ball); }

void ArcadeSessionManager::setNextBall(Ball* ball) { hold(nextBall, ball); }

void ArcadeSessionManager::save(ChainMap chains) {
    // Taken from the settings, since levelId may still hold the number from an earlier load.
    levelId = GameConfig::getArcadeCurrentLevel();

    Json::Value root(Json::objectValue);
    root["level_id"] = levelId;
    root["score"] = 0u;
    root["shoot_count"] = 0;
    root["comb_count"] = 0;
    root["expend_time"] = expendTime;
    root["current_ball"] = ballJson(currentBall);
    root["next_ball"] = ballJson(nextBall);

    Json::Value map(Json::arrayValue);
    for (const auto& entry : chains) {
        Json::Value path(Json::objectValue);
        // RunReader accepts only path1 and path2, so a new track must be added there too, or the
        // whole saved text is refused.
        path["pathType"] = entry.first;
        const BallList* list = entry.second;
        if (list && !list->empty()) {
            // The chain is kept tail first; the text lists it from the head.
            std::vector<Ball*> balls(list->begin(), list->end());
            Json::Value out(Json::arrayValue);
            for (auto it = balls.rbegin(); it != balls.rend(); ++it) {
                const Ball* ball = *it;
                Json::Value b(Json::objectValue);
                b["type"] = int(ball->type);
                b["skill_type"] = int(ball->getSkill());
                b["positionX"] = double(ball->getPositionX());
                b["positionY"] = double(ball->getPositionY());
                b["pos"] = ball->pathPosition;
                out.append(b);
            }
            path["balls"] = out;
        }
        map.append(path);
    }
    root["map"] = map;
    GameConfig::setArcadeSession(records_json::write(root));
}

// The map is returned by value, but its lists belong to the manager: the next loadBalls or reset
// releases them, so a caller that needs one longer must retain it.
ArcadeSessionManager::ChainMap ArcadeSessionManager::loadBalls() {
    const std::string text = GameConfig::getArcadeSession();
    Json::Value root;
    StoredRun run;
    // The order matters, as read may only see a root that parsed. On failure the held state is
    // dropped too, leaving level 1, no time and an empty map.
    if (text.empty() || !records_json::parse(text, root) || !RunReader::read(root, run)) {
        reset();
        return ballsByPath;
    }

    levelId = run.levelId;
    expendTime = run.expendTime;
    // The chains are those of this text only, never left over from an
    // earlier read.
    releaseChains();
    for (const StoredChain& chain : run.chains) {
        BallList* list = BallList::create();
        // This is the manager's own reference, matched by the release in releaseChains or in the
        // replacement below.
        list->retain();
        for (const StoredBall& stored : chain.balls) {
            const float x = float(stored.x), y = float(stored.y);
            Ball* ball = makeBall(stored, x, y);
            ball->setPathPosition(fennel2d::Vec2(x, y), stored.pos);
            list->pushBack(ball);
        }
        // When a name occurs twice the later chain wins: path1 with 3 balls and then path1 with 5
        // leaves the 5.
        auto held = ballsByPath.find(chain.name);
        if (held != ballsByPath.end()) {
            held->second->release();
            held->second = list;
        } else {
            ballsByPath[chain.name] = list;
        }
    }
    // A shooter ball of type 0 leaves the one held.
    if (run.current.type != 0) hold(currentBall, makeBall(run.current, 0, 0));
    if (run.next.type != 0) hold(nextBall, makeBall(run.next, 0, 0));
    return ballsByPath;
}

void ArcadeSessionManager::releaseChains() {
    ChainMap old;
    // Swapped out first, so ballsByPath never holds a released list.
    old.swap(ballsByPath);
    for (auto& entry : old) entry.second->release();
}

// Resets memory only; the stored text stays until clear or the next save.
void ArcadeSessionManager::reset() {
    levelId = 1;
    expendTime = 0;
    hold(currentBall, nullptr);
    hold(nextBall, nullptr);
    releaseChains();
}

// Touches the stored text only; balls and chains already loaded stay held.
void ArcadeSessionManager::clear() { GameConfig::setArcadeSession(""); }
