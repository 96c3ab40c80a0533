#pragma once
// Assets of the tower-defence campaign, written under png/, wav/ and fonts/:
// the title, slot and map screens with the tech screen and the doors; the
// stage maps and the monsters; the towers, bullets, ring menu, HUD and result.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

using Job = std::pair<std::string, std::function<bool()>>;

// Each appends the jobs that write its share of the campaign's files.
void addCampaignScreenJobs(const std::string& out, std::vector<Job>& jobs);
void addCampaignBattleJobs(const std::string& out, std::vector<Job>& jobs);
void addCampaignTowerJobs(const std::string& out, std::vector<Job>& jobs);

}  // namespace assetgen
