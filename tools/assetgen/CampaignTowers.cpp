// Campaign art: towers, bullets, ring menu, HUD, wave flag and result panel.
#include "Campaign.h"
#include "Common.h"

namespace assetgen {

void addCampaignTowerJobs(const std::string& out, std::vector<Job>& jobs) {
    for (const char* sub : {"png", "wav", "fonts"}) makeDirs(out + "/" + sub);
}

}  // namespace assetgen
