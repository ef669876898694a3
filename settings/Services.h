#pragma once
// Small services shared by the windows: the drive check of the floppy
// import and export, the calculator, and the silent check box.
class QCheckBox;

// True when the drive can be read ('a' and 'A' are the same drive).
bool DisqueDispo(char lettre);
// Brings the calculator started from here to the front, else starts the
// desktop's calculator when there is one; silent when there is none.
void LanceCalculatrice();
// The running calculator's process id; 0 when none runs.
long long PidCalculatrice();
// Sets a check box without running its click handler.
void CocheSansClic(QCheckBox* boite, bool coche);
