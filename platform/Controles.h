#pragma once
// The few controls of the desktop's component library that Qt lacks as such.
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegion>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "platform/Couleur.h"

class QKeyEvent;

// A text label that reports clicks and the pointer moving over it.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(const QString& texte, QWidget* parent);
    void SetCouleur(TColor couleur);  // font colour
    TColor Couleur() const { return couleur_; }

signals:
    void Click();
    void MouseMove();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TColor couleur_ = 0;
    bool appuye_ = false;
};

// A toolbar button with a picture; with `bascule`, each click flips it down or up.
// Drawn as the desktop's toolbars draw it: raised, or sunken with the picture one
// pixel lower right while pressed or down.
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    TSpeedButton(const QString& nom, const QString& glyphe, QWidget* parent, bool bascule = false);
    bool Down() const { return isChecked(); }
    void SetDown(bool bas);  // without running the click

protected:
    void paintEvent(QPaintEvent*) override;
};

// A drop-down list that the mouse wheel turns only once it has the focus, so that
// scrolling over a window never changes its choice by accident.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    TComboBox(const QString& nom, QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* e) override;
};

// A bevel: a raised or sunken line.
class TBevel : public QFrame {
public:
    enum Forme { LigneHaut, LigneDroite };
    TBevel(const QString& nom, Forme forme, bool sureleve, QWidget* parent);
};

// A filled square or rounded rectangle, outlined in black; a square in the
// panel's own colour (the trace lock's) vanishes into it, outline included.
class TShape : public QWidget {
    Q_OBJECT

public:
    enum Forme { Carre, RectangleArrondi };
    TShape(const QString& nom, Forme forme, QWidget* parent);
    void SetCouleur(TColor couleur);
    TColor Couleur() const { return couleur_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Forme forme_;
    TColor couleur_ = 16777215;
};

// A paint box: the owner draws it through OnPaint, inside the paint event.
// It reports the mouse; with a focus policy it takes keys, which OnKeyDown
// uses (true) or lets go on to the window (false), and shows a focus
// ring inside its edge while it has them, on the screen alone. Its menu
// is Qt's own context menu request (Qt::CustomContextMenu).
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    TPaintBox(const QString& nom, QWidget* parent);
    std::function<void()> OnPaint;
    // While OnPaint runs: the part of the box being painted.
    const QRegion& Zone() const { return zone_; }
    std::function<bool(const QKeyEvent&)> OnKeyDown;

signals:
    void MouseDown(Qt::MouseButton bouton, Qt::MouseButtons boutons, QPoint p);
    void MouseMove(Qt::MouseButtons boutons, QPoint p);
    void MouseUp(Qt::MouseButton bouton, Qt::MouseButtons boutons, QPoint p);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void DessineAnneau();
    QRegion zone_;
};

// A form as designed: its name, caption, window font (Arial 11 px), client size.
void ConcoitForme(QWidget* forme, const QString& nom, const QString& titre, int largeur, int hauteur);
// Places a window at the centre of the screen, its frame included.
void CentreEcran(QWidget* forme);

// A dialog as designed: of a fixed size, centred on the screen each time it
// is shown, above the window that opened it.
class TDialogue : public QDialog {
    Q_OBJECT
public:
    TDialogue(const QString& nom, const QString& titre, int largeur, int hauteur);
    // The window that opens it, when it is always the same one: the dialog is
    // transient for it even when no window of the program is active yet (the
    // tip of the day, shown by a timer at start-up). Otherwise, the active window.
    void DefinitOuvreur(QWidget* ouvreur) { ouvreur_ = ouvreur; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Centre();

    QPointer<QWidget> ouvreur_;
    bool centreSansCadre_ = false;
};

// An input box of at most `longueurMax` characters. Enter is swallowed and
// runs the same steps as leaving the box (`Sortie`), the focus staying in it;
// the module then reads the box and writes back the value it used.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(const QString& nom, int longueurMax, QWidget* parent);
    // What was typed since the box was last written, with neither Enter nor
    // leaving the box, is applied now (`Sortie`); otherwise nothing happens.
    void AppliqueSaisie();

signals:
    void Sortie();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Two small buttons stacked, an arrow up and an arrow down, that repeat
// while held, as a spin button beside an input box.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    TSpinButton(const QString& nom, QWidget* parent);
    QToolButton* Haut() const { return haut_; }
    QToolButton* Bas() const { return bas_; }
    // The box it steps: a click never takes the focus from it, so what was
    // typed there is applied first, as leaving the box would, and the step
    // starts from the value typed.
    void SetBoite(TEdit* boite) { boite_ = boite; }
    // What it sets, for a screen reader ("l'angle de tir"): the arrows read
    // "Augmenter l'angle de tir" and "Diminuer l'angle de tir".
    void SetGrandeur(const QString& grandeur);

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* haut_;
    QToolButton* bas_;
    QPointer<TEdit> boite_;
};
