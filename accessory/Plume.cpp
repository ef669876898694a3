/*
 * Shows a picture beside a sentence of thanks and closes at a key or a press. The picture is
 * loaded when the window opens and dropped in done, and the paint handler reads Image_ afresh each
 * time, so it needs no change when the bitmap does.
 */
#include "accessory/Plume.h"

#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>

#include "platform/Couleurs.h"
#include "platform/Ressources.h"

TReferenceForme<TPlumeF> PlumeF;

namespace {

// The picture keeps the presses it gets: a click on it does not close the window.
class TImagePlume : public TPaintBox {
public:
    using TPaintBox::TPaintBox;

protected:
    // Accepting the event stops Qt from passing it to the parent, whose mousePressEvent would
    // close the window.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

}  // namespace

TPlumeF::TPlumeF() : TDialogue(QStringLiteral("PlumeF"), QStringLiteral(" Remerciements"), 235, 111)
{
    Affiche = new TImagePlume(QStringLiteral("Affiche"), this);
    Affiche->setGeometry(8, 8, 105, 95);
    Affiche->OnPaint = [this] {
        TCanvas c(Affiche);
        c.Draw(0, 0, Image_);
    };
    Label1 = new QLabel(QStringLiteral("Je tiens à remercier Plume pour l'aide qu'elle m'a apportée tout au long "
                                       "du développement de ce logiciel."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(120, 10, 105, 87);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFont(Police(QStringLiteral("Arial"), 11, false, true));
}

void TPlumeF::showEvent(QShowEvent* e)
{
    // Only an opening loads the picture; a show event from the window system finds it still there.
    if (!e->spontaneous())
        Image_ = ChargeBitmap(QStringLiteral("PLUME"), RatioBitmap(this));
    TDialogue::showEvent(e);
}

void TPlumeF::done(int r)
{
    Image_ = TBitmap();
    TDialogue::done(r);
}

void TPlumeF::keyPressEvent(QKeyEvent*)
{
    close();
}

void TPlumeF::mousePressEvent(QMouseEvent*)
{
    // On the window's own surface or on the sentence, which passes its presses on.
    close();
}
