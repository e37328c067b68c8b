#pragma once

#include <cstdint>

namespace thales::chapters {

// The program's one pseudo-random generator of numbers in [0, 1).
// It starts from the same state at every start of the program, so a run in
// which no page has reseeded it draws the same sequence every time.
class RandomGenerator
{
public:
    static RandomGenerator &program();

    // Restarts the sequence from the clock.
    void reseedFromClock();

    // Next number of the sequence, uniformly in [0, 1); never 1.
    double next();

    static constexpr std::uint64_t defaultState = 0x5DEECE66D2101ULL;

private:
    std::uint64_t state_ = defaultState;
};

// Where an introduction page puts M on (AB): the abscissa of M in the frame
// (A, B) is a multiple of 0.1 drawn once per opening of the page.
struct AbscissaRange
{
    int first;    // smallest k
    int count;    // number of values of k
    double step;  // 0.1, or -0.1 when M lies beyond A
    bool reseeds; // whether the page restarts the generator from the clock first

    // step x k with k = first + floor(count x r), r in [0, 1).
    double fromDraw(double r) const;
    // Reseeds when the range says so, then draws from the program's generator.
    double draw() const;
};

} // namespace thales::chapters
