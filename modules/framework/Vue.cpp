/*
 * Fills TCouleursVue by position, so the order must follow its fields.
 */
#include "modules/framework/Vue.h"

TCouleursVue CouleursDe(const TSettings& s)
{
    return {s.clFond, s.clCadre, s.clObjet, s.clContour, s.clTexte, s.clTraceA, s.clTraceB, s.clTraceC, s.clCurseur};
}
