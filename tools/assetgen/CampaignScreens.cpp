// Campaign art: loading, title, save slots, stage map, tech screen and doors.
#include "Campaign.h"
#include "Common.h"

namespace assetgen {

void addCampaignScreenJobs(const std::string& out, std::vector<Job>& jobs) {
    for (const char* sub : {"png", "wav", "fonts"}) makeDirs(out + "/" + sub);
}

}  // namespace assetgen
