#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "scenes/GameAssets.h"

/// The data files that came with the game, read once; a fault in them ends the benchmark program.
inline scenes::GameAssets& ShippedAssets()
{
    static std::optional<scenes::GameAssets> assets = [] {
        std::string error;
        auto loaded = scenes::LoadGameAssets(scenes::InstalledAssetsDirectory(), error);
        if (!loaded) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(2);
        }
        return loaded;
    }();
    return *assets;
}
