#pragma once

class Form1;

// Starts the program inside a running QApplication: loads the splash
// window Form1, whose Load handler runs the start-up and opens the main
// window. Form1 stays loaded, hidden, for the rest of the run.
Form1 *startProgram();
