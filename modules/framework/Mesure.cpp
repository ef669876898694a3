/*
 * Lets the user measure a distance on a module's picture by dragging, drawing over the composed
 * image and leaving the bitmaps untouched. While the tool is on, an event filter on the picture
 * turns press, move and release into calls to Pose, which sets the second end, builds the text and
 * asks the window to repaint. That repaint comes back through the window's paint handler to
 * Dessine, which draws from the stored ends and text. Efface and Active clear that state when the
 * picture changes or the tool is switched off.
 */
#include "modules/framework/Mesure.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "modules/framework/ModuleF.h"
#include "modules/framework/Positions.h"
#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "settings/Settings.h"

namespace {
QFont PoliceMesure()
{
    return Police(QStringLiteral("Arial"), PointsVersPixels(8));
}
constexpr int Tic = 4;  // half the length of the tick at each end
}  // namespace

TMesure::TMesure(TModuleF& fenetre, TPaintBox* canevas)
    : QObject(&fenetre),
      fenetre_(fenetre),
      canevas_(canevas),
      echap_(new QShortcut(QKeySequence(Qt::Key_Escape), &fenetre))
{
    setObjectName(QStringLiteral("Mesure"));
    echap_->setObjectName(QStringLiteral("MesureEchap"));
    echap_->setEnabled(false);
    connect(echap_, &QShortcut::activated, this, [this] { Active(false); });
}

std::vector<TMarqueEcran> TMesure::Marques() const
{
    return fenetre_.MarquesEcran();
}

TTableauPositions TMesure::Tableau() const
{
    TTableauPositions t = fenetre_.TableauPositions();
    if (fenetre_.Lecture().Trace(Flag::Noms))
        NommePoints(t, fenetre_.Description().Points);
    return t;
}

double TMesure::UniteParPixel() const
{
    return fenetre_.UniteParPixel();
}

void TMesure::Active(bool actif)
{
    // The window also passes false when it closes, tool on or not; Change is emitted only on a
    // real switch.
    if (actif == actif_)
        return;
    actif_ = actif;
    // Switching off in mid-drag, by Escape for instance, ends the drag too.
    tire_ = false;
    echap_->setEnabled(actif);
    // Installed last, the filter sees the picture's mouse before the
    // module's own (the free fall's cursor line).
    if (actif) {
        canevas_->installEventFilter(this);
        canevas_->setCursor(Qt::CrossCursor);
    } else {
        canevas_->removeEventFilter(this);
        canevas_->unsetCursor();
        if (montre_) {
            // Cleared before the repaint, which runs Dessine at once and must find nothing to
            // draw.
            montre_ = false;
            fenetre_.PeintEcran(zone_);
        }
    }
    emit Change(actif);
}

void TMesure::Efface()
{
    tire_ = false;
    if (!montre_)
        return;
    montre_ = false;
    // Queued, not painted at once: DessineFond calls this before it has redrawn the background.
    canevas_->update(zone_);
}

QRect TMesure::CadreTexte() const
{
    const QFontMetrics fm(PoliceMesure());
    const QSize taille(fm.horizontalAdvance(texte_) + 6, fm.height() + 2);
    // Beside the end, inside the picture.
    const int x = std::clamp(static_cast<int>(std::lround(b_.X)) + 8, 1,
                             std::max(1, canevas_->width() - taille.width() - 1));
    const int y = std::clamp(static_cast<int>(std::lround(b_.Y)) - taille.height() - 4, 1,
                             std::max(1, canevas_->height() - taille.height() - 1));
    return {QPoint(x, y), taille};
}

QRect TMesure::Zone() const
{
    const QPoint pa(static_cast<int>(std::lround(a_.X)), static_cast<int>(std::lround(a_.Y)));
    const QPoint pb(static_cast<int>(std::lround(b_.X)), static_cast<int>(std::lround(b_.Y)));
    // A drag up or to the left gives negative sizes, so the rectangle is normalized before it is
    // widened for the ticks.
    return QRect(pa, pb).normalized().adjusted(-Tic - 1, -Tic - 1, Tic + 1, Tic + 1) | CadreTexte();
}

void TMesure::Dessine(TCanvas& c) const
{
    if (!montre_)
        return;
    const QPoint pa(static_cast<int>(std::lround(a_.X)), static_cast<int>(std::lround(a_.Y)));
    const QPoint pb(static_cast<int>(std::lround(b_.X)), static_cast<int>(std::lround(b_.Y)));
    c.Pen.Color = Settings.clCurseur;
    c.Pen.Style = TPenStyle::Solid;
    c.MoveTo(pa.x(), pa.y());
    c.LineTo(pb.x(), pb.y());
    // A tick across the line at each end.
    const double lx = pb.x() - pa.x(), ly = pb.y() - pa.y();
    const double l = std::hypot(lx, ly);
    // The line's direction turned a quarter and scaled to Tic: for a line of (30, 40), l is 50 and
    // the tick's half is (-3, 2). A line of no length gets a vertical tick.
    const int tx = l > 0 ? static_cast<int>(std::lround(-ly / l * Tic)) : 0;
    const int ty = l > 0 ? static_cast<int>(std::lround(lx / l * Tic)) : Tic;
    for (const QPoint& p : {pa, pb}) {
        c.MoveTo(p.x() - tx, p.y() - ty);
        c.LineTo(p.x() + tx, p.y() + ty);
    }
    const QRect cadre = CadreTexte();
    c.Font = PoliceMesure();
    c.TextColor = Settings.clCurseur;
    c.BkColor = Settings.clFond;
    c.BkMode = TBkMode::Opaque;
    // Half of the 6 and 2 pixels of margin that CadreTexte adds.
    c.TextOut(cadre.x() + 3, cadre.y() + 1, texte_);
}

void TMesure::Pose(const TBoutMesure& fin, bool relache)
{
    const QRect ancienne = montre_ ? zone_ : QRect();
    // During the drag the end follows the mouse with no marks, so the length comes from pixels;
    // only the release can snap it and bring in a time and a speed.
    b_ = relache ? BoutMesure(Marques(), fin.X, fin.Y) : fin;
    const TTableauPositions t = Tableau();
    texte_ = QString::fromStdString(TexteMesure(t, UniteParPixel(), a_, b_));
    // The point measured, where the picture shows the names.
    if (fenetre_.Lecture().Trace(Flag::Noms)) {
        const QString nom = QString::fromStdString(NomMesure(t, a_, b_));
        if (!nom.isEmpty())
            texte_ = nom + QStringLiteral(" : ") + texte_;
    }
    montre_ = true;
    // Zone reads b_ and texte_ through CadreTexte, so both must be final here.
    zone_ = Zone();
    // The old area is included so that the previous line and text are wiped.
    fenetre_.PeintEcran(QRegion(ancienne) + zone_);
}

bool TMesure::eventFilter(QObject* objet, QEvent* e)
{
    if (objet != canevas_ || !actif_)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double-click in place of a quick second press, which must start a drag as well.
    case QEvent::MouseButtonDblClick: {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() != Qt::LeftButton)
            return false;
        const QPointF p = souris->position();
        canevas_->setFocus(Qt::MouseFocusReason);
        tire_ = true;
        a_ = BoutMesure(Marques(), p.x(), p.y());
        Pose(a_, false);
        return true;
    }
    case QEvent::MouseMove: {
        if (!tire_)
            return false;
        const QPointF p = static_cast<QMouseEvent*>(e)->position();
        Pose({p.x(), p.y(), {}}, false);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() != Qt::LeftButton || !tire_)
            return false;
        tire_ = false;
        const QPointF p = souris->position();
        Pose({p.x(), p.y(), {}}, true);
        return true;
    }
    default:
        return false;
    }
}
