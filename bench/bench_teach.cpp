// Words a simulated child has learned after thirty days of fifteen puzzles, with the
// scheduler choosing the words and with the plain game's random choice, side by side.
// Medians over seeded children; a pool of 100 words, as the default folder's levels need.

#include "teach/schedule.h"
#include "tests/support/simulated_child.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

int main()
{
    const QList<QByteArray> pool = sim::wordPool(100);
    std::vector<int> scheduled, random;
    for (quint32 seed = 1; seed <= 21; ++seed) {
        sim::Child a(seed), b(seed);
        scheduled.push_back(
            sim::learnedCount(sim::playDays(a, pool, 30, 15, teach::nextWord), pool));
        random.push_back(
            sim::learnedCount(sim::playDays(b, pool, 30, 15, sim::randomChoice), pool));
    }
    std::printf("teach/learned-30d/scheduled: %.1f words\n", median(scheduled));
    std::printf("teach/learned-30d/random: %.1f words\n", median(random));
    return 0;
}
