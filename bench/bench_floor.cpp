// The floor under an online run: what Qt itself takes to blank 100 cells
// and set 100 pictures, if nothing else were done. 200 setPixmap calls on
// 100 labels of 50 x 50 in a window of the main window's client size, 40 of
// the labels shown, two shared pictures taken in turn so that every call
// changes what its label shows. No events are handled while the clock runs,
// as in the online edit.

#include "bench/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <array>

namespace {

void BM_Floor_SetPixmap200(benchmark::State &state)
{
    benchsupport::ensureApplication();
    QWidget window;
    window.setFixedSize(613, 298);
    std::array<QLabel *, 100> labels{};
    for (int i = 0; i < 100; ++i) {
        auto *label = new QLabel(&window);
        // The first 40 in a grid of 4 rows of 10; the rest hidden over row 1.
        const int column = i % 10;
        const int row = i < 40 ? i / 10 : 0;
        label->setGeometry(16 + 57 * column, 16 + 57 * row, 50, 50);
        label->setVisible(i < 40);
        labels[i] = label;
    }
    QPixmap pictures[2] = {QPixmap(50, 50), QPixmap(50, 50)};
    pictures[0].fill(Qt::white);
    pictures[1].fill(Qt::darkBlue);
    for (QLabel *label : labels)
        label->setPixmap(pictures[1]);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }

    for (auto _ : state) {
        for (QLabel *label : labels)
            label->setPixmap(pictures[0]);
        for (QLabel *label : labels)
            label->setPixmap(pictures[1]);
    }

    for (QLabel *label : labels) {
        if (label->pixmap().cacheKey() != pictures[1].cacheKey()) {
            state.SkipWithError("a label does not show the last picture");
            return;
        }
    }
}
BENCHMARK(BM_Floor_SetPixmap200)->Unit(benchmark::kMicrosecond);

} // namespace
