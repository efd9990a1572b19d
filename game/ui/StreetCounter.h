#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Label;
} // namespace platform

/// The small street counter of the building view: which house of the street the player is on ("House 7",
/// the first house being House 1). It follows Profile's HouseLevel, which the ride to the next house moves on.
class StreetCounter : public platform::Component {
public:
    platform::Label* HouseTxt = nullptr; ///< its words

    /// What the counter reads on house `houseLevel` of the street (0 the first): "House 1".
    static std::string HouseText(std::int32_t houseLevel);

protected:
    void Update() override;

private:
    std::int32_t m_shown = -1; // no house shown yet
};
