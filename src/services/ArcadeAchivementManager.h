#pragma once
// The table of the 20 best arcade runs, highest score first, written to the
// settings store after every finished run.
#include <vector>

#include "base/Ref.h"
#include "services/Record.h"

class ArcadeAchivementManager : public fennel2d::Ref {
public:
    static const int RECORD_COUNT = 20;

    static ArcadeAchivementManager* sharedArcadeAchivementManager();
    static void purgeArcadeAchivementManager();

    ~ArcadeAchivementManager() override;
    virtual bool init();

    // The same records, highest score first; the copy holds no references.
    std::vector<ArcadeRecord*> getRecords() const { return m_records; }
    void save(ArcadeRecord* record);

private:
    ArcadeAchivementManager() = default;
    void append(ArcadeRecord* record);

    std::vector<ArcadeRecord*> m_records;
};
