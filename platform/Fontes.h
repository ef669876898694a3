#pragma once
// The system's font configuration is read on a thread of its own from the
// start of the run, while the program loads Qt's plugins, connects to the
// display and builds its first widgets; the first font asked for then finds
// it read instead of reading it.

// Starts that reading: once, before the application object.
void LisFontesEnFond();
// Waits for the reading to end: before any text is measured or drawn. Does
// nothing once it has ended, or when it was never started.
void AttendsFontes();
