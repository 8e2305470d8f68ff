// One edit of the name in online mode: the name box's whole Change run
// (length warning, character check, transcription into the cells), without
// painting: no events are handled while the clock runs. Beside it, the same
// assignment into a plain line edit: what laying the text out costs Qt.

#include "bench/benchsupport.h"

#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "transcriber/form2.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

using benchsupport::MainWindow;

// The name replaced by another of the same length, every cell changing.
void BM_OnlineEdit(benchmark::State &state)
{
    const int length = int(state.range(0));
    const QString names[2] = {benchsupport::letters(length, 0), benchsupport::letters(length, 1)};
    MainWindow window(MainWindow::Mode::Online);
    if (!window.complete()) {
        state.SkipWithError("the main window lacks a control");
        return;
    }
    platform::TextBox *box = window.nameBox();
    box->setText(names[1]);
    QApplication::processEvents();
    window.resetCounts();
    int next = 0;
    for (auto _ : state) {
        box->setText(names[next]);
        next ^= 1;
    }
    const int warnings = length > 40 ? int(state.iterations()) : 0;
    if (box->text() != names[next ^ 1] || !window.shows(names[next ^ 1]))
        state.SkipWithError("the grid does not show the name");
    else if (window.messages != warnings || window.refusals != 0)
        state.SkipWithError("the length warnings went wrong");
}
BENCHMARK(BM_OnlineEdit)->Arg(40)->Arg(100)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

// The same assignment into a plain QLineEdit of the name box's size, font
// and length limit, alone in a shown window of the main window's size, with
// the focus: the text set and the caret put at its start, as the name box
// does.
void BM_NameBoxSetText(benchmark::State &state)
{
    const int length = int(state.range(0));
    const QString names[2] = {benchsupport::letters(length, 0), benchsupport::letters(length, 1)};
    benchsupport::ensureApplication();
    QWidget window;
    auto *edit = new QLineEdit(&window);
    {
        const MainWindow main;
        if (!main.complete()) {
            state.SkipWithError("the main window lacks a control");
            return;
        }
        platform::TextBox *box = main.nameBox();
        window.setFixedSize(main.form().size());
        edit->setGeometry(QRect(box->mapTo(&main.form(), QPoint(0, 0)), box->size()));
        edit->setFont(box->font());
        edit->setMaxLength(box->maxLength());
    }
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    edit->setFocus();
    edit->setText(names[1]);
    edit->setCursorPosition(0);
    QApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        edit->setText(names[next]);
        edit->setCursorPosition(0);
        next ^= 1;
    }
    if (edit->text() != names[next ^ 1])
        state.SkipWithError("the line edit does not hold the name");
}
BENCHMARK(BM_NameBoxSetText)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

QKeyEvent keyPress(QChar letter)
{
    return QKeyEvent(QEvent::KeyPress, Qt::Key_A + (letter.unicode() - u'a'), Qt::NoModifier, QString(letter));
}

// Typing at the end of the name: a Backspace and a letter, two edits, each
// through the name box's own key handling. Then, once, the picture boxes
// that paint after one letter typed at the end, every event handled.
void BM_OnlineKeystroke(benchmark::State &state)
{
    const int length = int(state.range(0));
    const QString name = benchsupport::letters(length, 0);
    MainWindow window(MainWindow::Mode::Online);
    if (!window.complete()) {
        state.SkipWithError("the main window lacks a control");
        return;
    }
    platform::TextBox *box = window.nameBox();
    box->setText(name);
    box->end(false);
    QApplication::processEvents();
    const QChar last = name.at(name.size() - 1);
    for (auto _ : state) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &backspace);
        QKeyEvent letter = keyPress(last);
        QApplication::sendEvent(box, &letter);
    }
    if (box->text() != name || !window.shows(name)) {
        state.SkipWithError("the name box or the grid went wrong");
        return;
    }
    state.counters["per_edit"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

    Form2 &form = window.form();
    benchsupport::PaintCounter::runEvents();
    benchsupport::PaintCounter painted(&form);
    // The count must see what paints: one cell updated is one box painted,
    // every box updated is every box shown.
    form.findChild<platform::PictureBox *>(QStringLiteral("letter(1)"))->update();
    benchsupport::PaintCounter::runEvents();
    const int one = painted.count;
    painted.count = 0;
    int shown = 0;
    for (platform::PictureBox *picture : form.findChildren<platform::PictureBox *>()) {
        picture->update();
        shown += picture->visibleRegion().isEmpty() ? 0 : 1;
    }
    benchsupport::PaintCounter::runEvents();
    if (one != 1 || painted.count != shown) {
        state.SkipWithError("the paint count does not see the boxes paint");
        return;
    }
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &backspace);
    benchsupport::PaintCounter::runEvents();
    painted.count = 0;
    QKeyEvent letter = keyPress(last);
    QApplication::sendEvent(box, &letter);
    benchsupport::PaintCounter::runEvents();
    if (box->text() != name || !window.shows(name)) {
        state.SkipWithError("the name box or the grid went wrong");
        return;
    }
    state.counters["boxes_painted_per_edit"] = painted.count;
    state.counters["boxes_shown"] = shown;
}
BENCHMARK(BM_OnlineKeystroke)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
