#pragma once
// The table of positions a module gives for a spreadsheet: for every image its
// number, its time where the module has a time step, and x, y of each marked
// point in the table's unit; written as text to paste or to save.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "modules/framework/Point32.h"
#include "modules/framework/TableauPositions.h"

// Times are written to the millisecond: the last row is seldom a whole step after the one before.
inline constexpr int DecimalesTemps = 3;
inline constexpr int ToutesLesImages = std::numeric_limits<int>::max();

// numerateur / denominateur rounded to `decimales` decimals, halves to even,
// in integer arithmetic, so that a value on a half rounds the same whatever
// its binary neighbour would do. `denominateur` is positive.
double ValeurArrondie(int64_t numerateur, int64_t denominateur, int decimales);

// A number as a French spreadsheet reads it: a decimal comma, a hyphen for the
// sign, never "-0,000"; a value that is not finite is an empty cell.
std::string EcritNombre(double x, int decimales);

// The headings of the positions: "Image", "t (s)" where there is a time, then
// "x A (cm)", "y A (cm)" … or "x (m)", "y (m)" for a single unnamed point.
std::vector<std::string> ColonnesPositions(const TTableauPositions& t);
// The cells of one row, under those headings.
std::vector<std::string> CellulesPositions(const TTableauPositions& t, const TLignePositions& ligne);
// Every heading: the positions', then for each point the distance from the
// previous position and the speed on that interval, "d A (cm)",
// "v A (cm/intervalle)" or "d (m)", "v (m/s)".
std::vector<std::string> Colonnes(const TTableauPositions& t);
// The letters of the module's points (bits 1, 2, 4 for A, B, C), in order,
// given to the points the table leaves unnamed: the names shown with the picture's.
void NommePoints(TTableauPositions& t, uint8_t points);
// The cells of every row under those headings, d and v empty on the first.
std::vector<std::vector<std::string>> CellulesTableau(const TTableauPositions& t);
// The number of rows up to image `derniereImage`.
int NbLignes(const TTableauPositions& t, int derniereImage);

// The clipboard's text: tabs between cells, a decimal comma, the headings
// first, LF after every line; a spreadsheet pastes it as columns.
// The file's text, French conventions: a UTF-8 byte-order mark (so that every
// spreadsheet reads the accents), semicolons between cells, a decimal comma,
// the headings first, CRLF after every line; every cell that holds something
// between double quotes (a quote inside doubled), an empty one empty. The
// quotes keep each cell whole whichever separators the spreadsheet splits on:
// LibreOffice's import, at its first use, splits on tabs, commas and
// semicolons alike, which cut "10,32" into 10 and 32 and "y (cm, vers le haut)"
// in two; a quoted number is still read as a number.
enum class TFormatTableau { Tsv, Csv };
std::string EcritTableau(const TTableauPositions& t, TFormatTableau format, int derniereImage = ToutesLesImages);

// The rows of a motion of one point timed by a fixed step: row i at
// (i - 1) x `pas`, the last row at `tempsFinal`; x and y are the table's
// positions divided by `parUnite` (1000 mm or 1000000 um a metre, 10000 um a
// centimetre). The caller names the unit, the point and the origin.
TTableauPositions TableauPasFixe(std::span<const TPoint32> positions, double pas, double tempsFinal,
                                 int64_t parUnite, int decimales);

// The table of a module whose images have no time of their own (the wheel,
// the disk), timed by the duration a pupil gives between two images, in
// seconds, to the millisecond: row i at (image - 1) x `duree`. A duration of
// 0 takes the times away again: the speeds are per interval.
TTableauPositions AvecDuree(TTableauPositions t, double duree);
