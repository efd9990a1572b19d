/*
 * Fills the dice asset's two scratch vectors with six separate draws in a fixed order, so equal
 * generators give equal values.
 */
#include "game/dice/DiceData.h"

#include "platform/random/Random.h"

void DiceData::TestRandom(platform::Random& random)
{
    TestVector.x = random.Range(-180.0f, 180.0f);
    TestVector.y = random.Range(-180.0f, 180.0f);
    TestVector.z = random.Range(-180.0f, 180.0f);
    TestEuler.x = random.Range(-180.0f, 180.0f);
    TestEuler.y = random.Range(-180.0f, 180.0f);
    TestEuler.z = random.Range(-180.0f, 180.0f);
}
