#pragma once
// The best stars and score of every Adventure and Puzzle level, kept in
// memory and written to the settings store whenever a level's result rises.
#include <map>
#include <string>

#include "base/Ref.h"
#include "services/GameModes.h"
#include "services/Record.h"

class AchivementManager : public fennel2d::Ref {
public:
    static AchivementManager* sharedAchivementManager();
    static void purgeAchivementManager();

    ~AchivementManager() override;
    virtual bool init();

    int getStar(GameModes mode, int level) const;
    unsigned int getScore(GameModes mode, int level) const;
    int getSeasonStar(GameModes mode, int season) const;
    int getAllStar(GameModes mode) const;
    unsigned int getAllScore(GameModes mode) const;
    void save(GameModes mode, int level, Record* record);

private:
    using RecordMap = std::map<int, Record*>;
    AchivementManager() = default;
    static void initRecord(RecordMap& records, const std::string& text);
    static void clearRecords(RecordMap& records);
    const RecordMap* recordsOf(GameModes mode) const;
    void rewrite(GameModes mode);

    RecordMap m_puzzleRecords;
    RecordMap m_adventureRecords;
};
