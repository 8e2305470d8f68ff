// A long paste whose second character is refused: Ctrl+V of "x1" and
// letters into the name box. Each refusal cuts the last character, until
// "x" is left; every message is answered at once.

#include "bench/benchsupport.h"

#include "platform/textbox.h"
#include "transcriber/form2.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

using benchsupport::MainWindow;

void pasteRefusedSecond(benchmark::State &state, MainWindow::Mode mode)
{
    const int length = int(state.range(0));
    const QString text = QStringLiteral("x1") + benchsupport::letters(length - 2);
    MainWindow window(mode);
    if (!window.complete()) {
        state.SkipWithError("the main window lacks a control");
        return;
    }
    platform::TextBox *box = window.nameBox();
    QApplication::clipboard()->setText(text);
    if (QApplication::clipboard()->text() != text) {
        state.SkipWithError("the clipboard does not hold the text");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        box->selectAll();
        window.resetCounts();
        state.ResumeTiming();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // Every character after "x" refused once, the last first.
    if (box->text() != QStringLiteral("x") || window.refusals != length - 1)
        state.SkipWithError("the paste did not end with \"x\" after a refusal per character");
    else if (mode == MainWindow::Mode::Online && !window.shows(QStringLiteral("x")))
        state.SkipWithError("the grid does not show \"x\"");
}

void BM_PasteRefusedSecond(benchmark::State &state)
{
    pasteRefusedSecond(state, MainWindow::Mode::OnDemand);
}
BENCHMARK(BM_PasteRefusedSecond)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PasteRefusedSecond_Online(benchmark::State &state)
{
    pasteRefusedSecond(state, MainWindow::Mode::Online);
}
BENCHMARK(BM_PasteRefusedSecond_Online)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
