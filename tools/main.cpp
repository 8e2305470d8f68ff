// Draws the program's pictures into its assets folder:
//   draw-assets ASSETS_DIR [signs|main-window|splash|chart ...]
// With no group named, every group is drawn.

#include "tools/drawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <map>

int main(int argc, char **argv)
{
    // Must exist before a group runs, since the chart's text needs Qt's font system.
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << "usage: draw-assets ASSETS_DIR [signs|main-window|splash|chart ...]\n";
        return 2;
    }
    const QString dir = args.takeFirst();
    const std::map<QString, std::function<bool(const QString &)>> groups = {
        {QStringLiteral("signs"), tools::drawSigns},
        {QStringLiteral("main-window"), tools::drawMainWindow},
        {QStringLiteral("splash"), tools::drawSplash},
        {QStringLiteral("chart"), tools::drawChart},
    };
    // The map iterates in key order, so a full run goes chart, main-window, signs, splash.
    if (args.isEmpty())
        for (const auto &g : groups)
            args << g.first;
    // Also creates the assets folder itself and its missing parents; existing folders are left as
    // they are.
    QDir().mkpath(dir + QStringLiteral("/signs"));
    QDir().mkpath(dir + QStringLiteral("/icons"));
    for (const QString &name : args) {
        // Names are looked up only when reached: "signs foo" draws the signs, then exits with 2. A
        // group that returns false ends the run with 1, skipping the rest.
        const auto it = groups.find(name);
        if (it == groups.end()) {
            err << "unknown group: " << name << "\n";
            return 2;
        }
        if (!it->second(dir)) {
            err << "could not draw " << name << "\n";
            return 1;
        }
    }
    return 0;
}
