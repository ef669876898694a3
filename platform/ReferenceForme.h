#pragma once
// A form reference (`RoueF`): the program-wide pointer to one window, which the
// form set builds the first time anyone uses it, so that a window nobody opens
// costs nothing at start-up. `Existante()` asks without building.

template <class T>
class TReferenceForme {
public:
    using Type = T;

    TReferenceForme() = default;
    TReferenceForme(const TReferenceForme&) = delete;
    TReferenceForme& operator=(const TReferenceForme&) = delete;

    // The window, built now if it is not yet; null outside the form set's life.
    T* Forme() const
    {
        if (!forme_ && construit_ && !enConstruction_) {
            enConstruction_ = true;
            construit_();
            enConstruction_ = false;
        }
        return forme_;
    }
    operator T*() const { return Forme(); }
    T* operator->() const { return Forme(); }

    T* Existante() const { return forme_; }
    TReferenceForme& operator=(T* forme)
    {
        forme_ = forme;
        return *this;
    }
    // How the form set builds it (and ties it to the others); none: it stays null.
    void DefinitConstruction(void (*construit)()) { construit_ = construit; }

private:
    // Built on first use even through a const reference: to its users the window always exists.
    T* forme_ = nullptr;
    void (*construit_)() = nullptr;
    mutable bool enConstruction_ = false;
};
