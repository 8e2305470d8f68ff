// Transform of a name that fills the visible grid, and of one that fills
// every cell: the handler's whole run, painting excluded.

#include "platform/messagebox.h"
#include "platform/textbox.h"
#include "transcriber/form2.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication &application()
{
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "sild_bench";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

void transform(benchmark::State &state)
{
    application();
    platform::setMessageAnswerer([](const QString &) {});
    auto form = std::make_unique<Form2>();
    QString name;
    for (int i = 0; i < state.range(0); ++i) {
        const int k = (i * 7) % 27; // letters and now and then a blank
        name += k == 26 ? QChar(u' ') : QChar(char16_t(u'a' + k));
    }
    form->findChild<platform::TextBox *>(QStringLiteral("Text1"))->setText(name);
    auto *transform = form->findChild<QPushButton *>(QStringLiteral("Command1"));
    for (auto _ : state) {
        transform->click();
        benchmark::DoNotOptimize(form->state().counter);
    }
    platform::setMessageAnswerer({});
}

} // namespace

BENCHMARK(transform)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);
