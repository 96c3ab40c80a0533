// Campaign art: stage maps and monster sheets.
#include "Campaign.h"
#include "Common.h"

namespace assetgen {

void addCampaignBattleJobs(const std::string& out, std::vector<Job>& jobs) {
    for (const char* sub : {"png", "wav", "fonts"}) makeDirs(out + "/" + sub);
}

}  // namespace assetgen
