#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/quests/PrizeTier.h"

/// The tiers of the two collecting quests, as the designers set them in `quests.json`.
struct QuestTiers {
    std::vector<PrizeTier> CompasTiers;
    std::vector<PrizeTier> BooksTiers;
};

/// Reads `quests.json`; empty with `error` set to "FILE: FIELD: FAULT" when the file is missing, unreadable
/// or has a tier that could never be paid sensibly.
[[nodiscard]] std::optional<QuestTiers> LoadQuestTiers(const std::filesystem::path& file, std::string& error);
