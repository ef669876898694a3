#pragma once
// A form reference (`RoueF`) built, tied to the others and destroyed through the type it points to.
#include <type_traits>

template <auto& Reference>
using TypeForme = typename std::remove_reference_t<decltype(Reference)>::Type;

inline void SansRaccord(void*) {}

// Builds the window, then ties it to the windows it meets (`Raccord`).
template <auto& Reference, auto Raccord = SansRaccord>
void ConstruitForme()
{
    Reference = new TypeForme<Reference>;
    Raccord(Reference.Existante());
}

// From now on the window is built the first time it is used; disarmed, it stays null.
template <auto& Reference, auto Raccord = SansRaccord>
void ArmeForme(bool arme)
{
    Reference.DefinitConstruction(arme ? ConstruitForme<Reference, Raccord> : nullptr);
}

template <auto& Reference>
void DetruitForme()
{
    delete Reference.Existante();
    Reference = nullptr;
}
