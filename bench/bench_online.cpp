// One edit of the name in online mode: the name box's whole Change run
// (length warning, character check, transcription into the cells), without
// painting: no events are handled while the clock runs.

#include "platform/fonts.h"
#include "platform/messagebox.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "transcriber/form2.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include <memory>

namespace {

// The benchmark program has no main of its own to make the application in.
void ensureApplication()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::installFontSubstitutions();
        static int argc = 1;
        static char name[] = "sild_bench";
        static char *argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(app);
}

QString letters(int n, int shift)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'a' + (i + shift) % 26);
    return s;
}

// The main window shown, in online mode, with `name` in the name box and
// the message boxes (the length warning over 40) answered at once.
class OnlineWindow
{
public:
    explicit OnlineWindow(const QString &name)
    {
        ensureApplication();
        m_previous = platform::setMessageAnswerer([](const QString &) {});
        form = std::make_unique<Form2>();
        form->show();
        form->focusNameBox();
        form->findChild<QAction *>(QStringLiteral("online"))->trigger();
        nameBox = form->findChild<platform::TextBox *>(QStringLiteral("Text1"));
        nameBox->setText(name);
        QApplication::processEvents();
    }
    ~OnlineWindow()
    {
        form.reset();
        platform::setMessageAnswerer(std::move(m_previous));
    }
    OnlineWindow(const OnlineWindow &) = delete;
    OnlineWindow &operator=(const OnlineWindow &) = delete;

    // Whether cells 1 to 100 show the signs of `name`, a name of letters.
    bool shows(const QString &name) const
    {
        for (int i = 1; i <= 100; ++i) {
            const QString key = i <= name.size() ? name.mid(i - 1, 1) : QStringLiteral("space");
            if (form->letter(i)->picture().cacheKey() != form->signBox(key)->picture().cacheKey())
                return false;
        }
        return true;
    }

    std::unique_ptr<Form2> form;
    platform::TextBox *nameBox = nullptr;

private:
    platform::MessageAnswerer m_previous;
};

// The name replaced by another of the same length, every cell changing.
void BM_OnlineEdit(benchmark::State &state)
{
    const int length = int(state.range(0));
    const QString names[2] = {letters(length, 0), letters(length, 1)};
    OnlineWindow window(names[1]);
    platform::TextBox *box = window.nameBox;
    int next = 0;
    for (auto _ : state) {
        box->setText(names[next]);
        next ^= 1;
    }
    if (!window.shows(names[next ^ 1]))
        state.SkipWithError("the grid does not show the name");
}
BENCHMARK(BM_OnlineEdit)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

// Typing at the end of the name: a Backspace and a letter, two edits, each
// through the name box's own key handling.
void BM_OnlineKeystroke(benchmark::State &state)
{
    const int length = int(state.range(0));
    const QString name = letters(length, 0);
    OnlineWindow window(name);
    platform::TextBox *box = window.nameBox;
    box->end(false);
    const QString last = name.right(1);
    for (auto _ : state) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(box, &backspace);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A + (last.at(0).unicode() - u'a'), Qt::NoModifier, last);
        QApplication::sendEvent(box, &letter);
    }
    if (box->text() != name || !window.shows(name))
        state.SkipWithError("the name box or the grid went wrong");
    state.counters["per_edit"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OnlineKeystroke)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
