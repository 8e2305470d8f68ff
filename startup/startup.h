#pragma once

// Starts the program inside a running QApplication: opens its windows.
void startProgram();
