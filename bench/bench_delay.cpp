// The busy pause is a count, not a time: its length grows with the count,
// every iteration carried out, even in an optimised build.

#include "startup/form1.h"

#include <benchmark/benchmark.h>

static void BM_Delay(benchmark::State &state)
{
    const qint32 period = qint32(state.range(0));
    for (auto _ : state)
        Form1::delay(period);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The start-up's count, and a tenth of it: the times should be about ten
// to one.
BENCHMARK(BM_Delay)->Arg(900000)->Arg(9000000)->Unit(benchmark::kMillisecond);
