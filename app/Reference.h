#pragma once
// A form reference (`RoueF`) created and destroyed through the type it points to.
#include <type_traits>

template <auto& Reference>
void CreeForme()
{
    Reference = new std::remove_pointer_t<std::remove_reference_t<decltype(Reference)>>;
}

template <auto& Reference>
void DetruitForme()
{
    delete Reference;
    Reference = nullptr;
}
