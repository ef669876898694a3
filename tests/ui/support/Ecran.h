#pragma once
// What is really on the screen after playback's partial updates.
#include <QImage>
#include <vector>

#include "Formes.h"

class TModuleF;

// Every module window, each with its own layout and moving parts, in the
// order of the table of modules; built when asked for.
std::vector<TModuleF*> FenetresModules();
// A click on a control the window may not have (a trace box of a point it does not trace).
void ClicSiPresent(TModuleF* f, const char* nom);
// The window's backing store, cut to its picture, in device pixels: what is on the screen.
QImage EcranDuCanevas(TModuleF* f);

class EcranTest : public FormesTest {
protected:
    // Each module through ticks, traces, the free fall's cursor line, the
    // measuring line and the buttons, its screen read from the backing store
    // after each step: pixel for pixel what a whole repaint shows. A tick
    // repaints once, much less than the picture, and the bitmaps keep their
    // pixels where they were made, on a page boundary.
    void EcranApresMisesAJourPartielles();
};
