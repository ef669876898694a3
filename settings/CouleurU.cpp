/*
 * Runs the modal colour chooser and hands the chosen colour back to ChoisitCouleur. Each opening
 * draws the swatches once into imagePalette_; every change of phase or selection then copies that
 * picture into imageTravail_ and adds the dotted frame, and the paint handler puts the result on
 * the screen. The timer, the mouse and the arrow keys all go through DessineSelection. selection_
 * follows the user while choix_ changes only on a preselection or on Ok, so Preselectionne must
 * come before exec.
 */
#include "settings/CouleurU.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

#include "platform/Aide.h"
#include "settings/Palette.h"

// Only an empty reference at static initialisation, since a widget cannot be built before the
// QApplication exists.
TReferenceForme<TCouleurF> CouleurF;

namespace {
constexpr TColor Gris = RGBCouleur(128, 128, 128);
}

TCouleurF::TCouleurF() : TDialogue(QStringLiteral("CouleurF"), QStringLiteral(" Choix d'une couleur"), 233, 97)
{
    zAffiche = new TPaintBox(QStringLiteral("zAffiche"), this);
    zAffiche->setGeometry(5, 4, 224, 56);
    zAffiche->OnPaint = [this] { zAffichePaint(); };
    // The paint box's mouse presses are caught by eventFilter, in the box's own coordinates.
    zAffiche->installEventFilter(this);
    Bevel1 = new TBevel(QStringLiteral("Bevel1"), TBevel::LigneHaut, false, this);
    Bevel1->setGeometry(4, 64, 226, 3);

    // Flat buttons that never take the focus: every key reaches the dialog.
    auto bouton = [this](const char* nom, const char* texte, int gauche) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nom));
        b->setText(QString::fromUtf8(texte));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(gauche, 72, 63, 21);
        return b;
    };
    AnnulBout = bouton("AnnulBout", "A&nnuler", 17);
    AideBout = bouton("AideBout", "&Aide", 85);
    OkBout = bouton("OkBout", "&Ok", 153);
    connect(AnnulBout, &QToolButton::clicked, this, &TCouleurF::AnnulBoutClick);
    connect(AideBout, &QToolButton::clicked, this, &TCouleurF::AideBoutClick);
    connect(OkBout, &QToolButton::clicked, this, &TCouleurF::OkBoutClick);

    PointiTimer.setTimerType(Qt::PreciseTimer);
    PointiTimer.setInterval(300);
    connect(&PointiTimer, &QTimer::timeout, this, &TCouleurF::DessineSelection);
}

void TCouleurF::Preselectionne(int indice)
{
    // Both are set, so nothing from an earlier, cancelled opening remains.
    selection_ = int16_t(indice);
    choix_ = selection_;
}

void TCouleurF::showEvent(QShowEvent* e)
{
    // Spontaneous events come from the window system, as when a minimised window is restored: the
    // pictures are then still there and need no rebuilding.
    if (!e->spontaneous()) {
        largeurZone_ = int16_t(zAffiche->width());
        hauteurZone_ = int16_t(zAffiche->height());
        // A zone of 224 by 56 gives cells of 28 by 28.
        largeurCase_ = int16_t(largeurZone_ / 8);
        hauteurCase_ = int16_t(hauteurZone_ / 2);
        imageTravail_ = NouveauBitmap(largeurZone_, hauteurZone_, RatioBitmap(this));
        imagePalette_ = NouveauBitmap(largeurZone_, hauteurZone_, RatioBitmap(this));
        // With no frame waiting, the first paint composes its own and so shows the preselected
        // colour without waiting for the timer.
        copieEnAttente_ = false;
        DessinePalette();
        PointiTimer.start();
    }
    TDialogue::showEvent(e);
}

void TCouleurF::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous()) {
        // The timer stops before the pictures go; they are built again at the next opening.
        PointiTimer.stop();
        imagePalette_ = TBitmap();
        imageTravail_ = TBitmap();
    }
    TDialogue::hideEvent(e);
}

// Drawn once an opening: the swatches, each with its left and top edges grey, sunken.
void TCouleurF::DessinePalette()
{
    TCanvas c(&imagePalette_);
    c.Pen.Color = clBtnFace;
    c.Brush.Color = clBtnFace;
    c.Rectangle(0, 0, largeurZone_, hauteurZone_);
    // Colours are numbered from 1, as selection_ is.
    for (int i = 1; i <= NbCouleursPalette; ++i) {
        const int x0 = largeurCase_ * ColonneDe(i);
        const int y0 = hauteurCase_ * RangeeDe(i);
        c.Brush.Color = CouleurPalette(i);
        c.Pen.Color = clBlack;
        // A margin of 3 inside the cell leaves room for the frame, which runs 1 pixel in: in the
        // first cell, 28 wide, the swatch goes from 3 to 25 and the frame from 1 to 27.
        c.Rectangle(x0 + 3, y0 + 3, x0 + largeurCase_ - 3, y0 + hauteurCase_ - 3);
        c.Pen.Color = Gris;
        c.MoveTo(x0 + 3, y0 + hauteurCase_ - 5);
        c.LineTo(x0 + 3, y0 + 3);
        c.LineTo(x0 + largeurCase_ - 4, y0 + 3);
    }
}

void TCouleurF::ComposeSelection()
{
    phaseCadre_ = !phaseCadre_;
    if (imagePalette_.isNull())
        return;
    TCanvas c(&imageTravail_);
    // The clean grid covers the previous frame, so a moved selection leaves no trace.
    c.Draw(0, 0, imagePalette_);
    const int x = largeurCase_ * ColonneDe(selection_);
    const int y = hauteurCase_ * RangeeDe(selection_);
    // Dots and gaps swap at each call, and the frame crawls.
    c.Pen.Style = TPenStyle::Dot;
    c.Pen.Color = phaseCadre_ ? clBtnFace : clBlack;
    c.BkColor = phaseCadre_ ? clBlack : clBtnFace;
    // Opaque mode fills the gaps with BkColor; without it only the dots would show and the two
    // colours could not trade places.
    c.BkMode = TBkMode::Opaque;
    c.MoveTo(x + 1, y + 1);
    c.LineTo(x + largeurCase_ - 1, y + 1);
    c.LineTo(x + largeurCase_ - 1, y + hauteurCase_ - 1);
    c.LineTo(x + 1, y + hauteurCase_ - 1);
    c.LineTo(x + 1, y + 1);
}

void TCouleurF::DessineSelection()
{
    ComposeSelection();
    // Set before the update, so the coming paint copies this frame as it is. Were it to compose
    // again, the phase would flip twice a tick and the frame would seem to stand still.
    copieEnAttente_ = true;
    zAffiche->update();
}

void TCouleurF::zAffichePaint()
{
    // A paint of its own (the dialog uncovered) swaps the frame too.
    if (!copieEnAttente_)
        ComposeSelection();
    copieEnAttente_ = false;
    TCanvas c(zAffiche);
    // No picture exists outside an opening; the zone is then filled with the button colour.
    if (imageTravail_.isNull()) {
        c.Brush.Color = clBtnFace;
        c.FillRect(zAffiche->rect());
        return;
    }
    c.Draw(0, 0, imageTravail_);
}

void TCouleurF::zAfficheMouseDown(int x, int y)
{
    selection_ = int16_t(SelectionAuPoint(x, y, largeurZone_, hauteurZone_));
    DessineSelection();
}

bool TCouleurF::eventFilter(QObject* objet, QEvent* e)
{
    // The second press of a quick pair arrives as a double click and must select as well.
    if (objet == zAffiche && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        zAfficheMouseDown(p.x(), p.y());
        return true;
    }
    return TDialogue::eventFilter(objet, e);
}

void TCouleurF::FormKeyDown(int touche)
{
    TFleche fleche;
    switch (touche) {
    case Qt::Key_Return:
    case Qt::Key_Enter: OkBoutClick(); return;
    case Qt::Key_Escape: AnnulBoutClick(); return;
    case Qt::Key_Right: fleche = TFleche::Droite; break;
    case Qt::Key_Left: fleche = TFleche::Gauche; break;
    case Qt::Key_Up: fleche = TFleche::Haut; break;
    case Qt::Key_Down: fleche = TFleche::Bas; break;
    default: return;
    }
    const int apres = SelectionApres(selection_, fleche);
    // An arrow that leaves the selection in place redraws nothing, so the frame keeps the timer's
    // rhythm.
    if (apres == selection_)
        return;
    selection_ = int16_t(apres);
    DessineSelection();
}

void TCouleurF::keyPressEvent(QKeyEvent* e)
{
    // The base class is not called: Return and Escape act only through FormKeyDown.
    FormKeyDown(e->key());
}

void TCouleurF::OkBoutClick()
{
    // Stored before the dialog closes, as ChoisitCouleur reads Choix() once exec returns.
    choix_ = selection_;
    accept();
}

void TCouleurF::AnnulBoutClick()
{
    reject();
}

void TCouleurF::AideBoutClick()
{
    Aide().Rubrique(QStringLiteral("Options"));
}

TColor ChoisitCouleur(TColor couleur)
{
    CouleurF->Preselectionne(Preselection(couleur));
    // The caller's own value goes back, not its preselected swatch, so a colour outside the
    // palette survives a cancel unchanged.
    if (CouleurF->exec() != QDialog::Accepted)
        return couleur;
    return CouleurPalette(CouleurF->Choix());
}
