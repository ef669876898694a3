#pragma once
// The program's start: single instance, the form set, the message loop.
int Demarre(int argc, char** argv);
