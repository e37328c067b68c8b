#include "chapters/common/random_abscissa.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace thales::chapters {

RandomGenerator &RandomGenerator::program()
{
    static RandomGenerator generator;
    return generator;
}

void RandomGenerator::reseedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    state_ = static_cast<std::uint64_t>(ticks);
}

double RandomGenerator::next()
{
    // splitmix64: every state gives a well-mixed output, so nearby clock seeds
    // still give unrelated draws.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits give a double in [0, 1) exactly.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double AbscissaRange::fromDraw(double r) const
{
    // r < 1 keeps floor(count x r) below count; the bound also holds for a
    // caller that hands in 1.
    const int offset = std::min(static_cast<int>(std::floor(count * r)), count - 1);
    const int k = first + offset;
    return step * k;
}

double AbscissaRange::draw() const
{
    RandomGenerator &generator = RandomGenerator::program();
    if (reseeds)
        generator.reseedFromClock();
    return fromDraw(generator.next());
}

} // namespace thales::chapters
