#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The icon in `file`, made once for the whole run. Every window that shows
// it gets this same icon, so Qt caches its pixmaps once however many
// windows come and go; a new icon per window would leave new cache entries
// behind each time.
QIcon sharedIcon(const QString &file);

} // namespace platform
