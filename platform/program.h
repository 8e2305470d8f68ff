#pragma once

namespace platform {

// Ends the program at once: every window goes, and the event loop returns.
// Nothing is asked or saved.
void endProgram();

// Destroys what endProgram left for deletion; main() calls it after the
// event loop has returned.
void destroyEndedWindows();

} // namespace platform
