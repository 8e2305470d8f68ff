#pragma once

class Form1;

// What the program sets up before its QApplication is made: the stand-ins
// for its fonts, and its name, which every message box carries as title.
void setUpApplication();

// Starts the program inside a running QApplication: loads the splash
// window Form1, whose Load handler runs the start-up and opens the main
// window. Form1 stays loaded, hidden, for the rest of the run.
Form1 *startProgram();
