#include "platform/sharedicon.h"

#include <QHash>

namespace platform {

QIcon sharedIcon(const QString &file)
{
    // Only the GUI thread makes windows, so no lock is needed. A copy of a
    // QIcon shares its data: every caller gets the same icon.
    static QHash<QString, QIcon> icons;
    auto found = icons.find(file);
    if (found == icons.end())
        found = icons.insert(file, QIcon(file));
    return found.value();
}

} // namespace platform
