#pragma once
// The system's font configuration is read on a thread of its own from the
// start of the run, while the program loads Qt's plugins and connects to the
// display; once the application object exists, the same thread goes on to
// build Qt's list of the installed fonts and to find the home window's font,
// while the program builds its widgets. The first text measured then finds
// all of it done.
class QFont;

// Starts the reading: once, before the application object.
void LisFontesEnFond();
// Once the application object exists: the font the program will measure
// its first text in. The list of fonts and the font's fallbacks are Qt's,
// kept for the whole run.
void PrepareFonte(const QFont& police);
// Waits for the thread's work to end: before any text is measured or drawn.
// Does nothing once it has ended, or when it was never started. In a debug
// build, a widget polished (sized or shown) between PrepareFonte and this call
// fails an assertion.
void AttendsFontes();
