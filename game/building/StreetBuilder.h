#pragma once

#include <glm/vec3.hpp>

#include "game/building/StreetData.h"

struct StreetPlot;

/// What the street's scene makes for the StreetController as the kept stretch of the street moves: the plots
/// with their houses, and the road and land beneath them. Set by the scene builder.
class StreetBuilder {
public:
    virtual ~StreetBuilder() = default;
    /// Builds `house` on a plot whose middle is `centre`, hidden; `next` is the house after it, whose first
    /// groups the building panel shows ahead at its end. Fills every field of the plot but its number.
    virtual StreetPlot BuildPlot(const StreetHouse& house, const StreetHouse& next, glm::vec3 centre) = 0;
    /// Builds finished `house` alone on a plot whose middle is `centre`, shown: its bed and the whole house
    /// in one mesh, to be looked at, with no house to build (a null House).
    virtual StreetPlot BuildFinishedPlot(const StreetHouse& house, glm::vec3 centre) = 0;
    /// Takes a plot made by BuildPlot or BuildFinishedPlot out of the scene, with what it alone kept.
    virtual void LetGo(const StreetPlot& plot) = 0;
    /// Lays the road and the land under plots from x `firstX` to x `lastX`, in place of any laid before.
    virtual void LayGround(float firstX, float lastX) = 0;
};
