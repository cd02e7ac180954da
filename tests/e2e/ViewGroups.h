#pragma once
// The groups of views that random play reports its actions by: where on the map of the game a
// player is, rather than which of its some eighty views.
#include <string>
#include <vector>

namespace e2e {

/// The group of a screen and, on the game scene, its top view (the class names that
/// scenario::currentSceneName and currentViewName give).
std::string viewGroup(const std::string& scene, const std::string& view);
/// Every group, in the order of a report.
const std::vector<std::string>& viewGroups();

}  // namespace e2e
