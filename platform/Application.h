#pragma once
// What the desktop's application object held: the hint pause, whether hints
// show, and the table of screen cursors.
#include <QCursor>

class QApplication;

// Installs the hint pause, the hint switch and Qt's French texts on the application;
// once per application, however often it is called.
void InitApplication(QApplication& app);
void DefinitPauseBulles(int ms);  // pause before a hint bubble shows
void DefinitBulles(bool visibles);
bool BullesVisibles();

// Screen cursor n (1: the pointing hand "C_MAIN", hot spot at its top-left pixel).
void DefinitCurseur(int n, const QCursor& curseur);
QCursor Curseur(int n);
QCursor CurseurMain();  // the pointing hand, built from its picture
