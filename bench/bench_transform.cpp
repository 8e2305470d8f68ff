// Transform of a name that fills the visible grid, and of one that fills
// every cell: the handler's whole run, painting excluded.

#include "bench/benchsupport.h"

#include "platform/textbox.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void BM_Transform(benchmark::State &state)
{
    benchsupport::MainWindow window;
    if (!window.complete()) {
        state.SkipWithError("the main window lacks a control");
        return;
    }
    QString name;
    for (int i = 0; i < state.range(0); ++i) {
        const int k = (i * 7) % 27; // letters and now and then a blank
        name += k == 26 ? QChar(u' ') : QChar(char16_t(u'a' + k));
    }
    window.nameBox()->setText(name);
    QPushButton *transform = window.transformButton();
    for (auto _ : state)
        transform->click();
    if (!window.shows(name))
        state.SkipWithError("the grid does not show the name");
}
BENCHMARK(BM_Transform)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
