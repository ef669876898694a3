/*
 * Runs the free-fall window: builds its controls, keeps scale, table and picture in step with the
 * height, and lets the mouse drag a cursor line. The height lives in Settings.HauteurUm; the
 * methods reread it rather than pass it along, and tables_ must have been computed for its current
 * value. Canvas mouse events arrive through eventFilter, move curseurY_, repaint the rows touched
 * and refresh the read-out. A curseurY_ of -1 means no line, a state shared by the drawing, the
 * read-out and the button that removes it.
 */
#include "modules/chute/Chuteu.h"

#include <QMouseEvent>

#include "modules/chute/DessinChute.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "platform/Ressources.h"
#include "settings/Settings.h"

TReferenceForme<TChuteF> ChuteF;
const TDessinModule DessinChute = {
    [](TCanvas& c, const TEchelle&, const TVue& v) {
        // The ruler is graduated from the height and its own length, so the scale passed in is not
        // needed.
        DessineFondChute(c, Settings.HauteurUm, LongRegle(v.Hauteur), v);
    },
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesChute(c, ChuteF->Tables(), e, v); },
};

TChuteF::TChuteF() : TModuleF(DescriptionChute)
{
    Logo = new TPaintBox(QStringLiteral("Logo"), Panel2);
    Logo->setGeometry(12, 6, 125, 113);
    Logo->OnPaint = [this] { LogoPaint(); };

    NoCursBout = new TSpeedButton(QStringLiteral("NoCursBout"), QStringLiteral("NoCurs"), Panneau);
    NoCursBout->setGeometry(2, 1, 19, 17);
    NoCursBout->setToolTip(QStringLiteral(" Enlever le curseur"));
    NoCursBout->setAccessibleName(QStringLiteral("Enlever le curseur"));
    InfosZone = new TPaintBox(QStringLiteral("InfosZone"), Panneau);
    InfosZone->setGeometry(24, 1, 114, 17);
    InfosZone->OnPaint = [this] { InfosZonePaint(); };
    Bevel3 = new TBevel(QStringLiteral("Bevel3"), TBevel::LigneHaut, false, Panneau);
    Bevel3->setGeometry(3, 114, 135, 3);
    Hauteur = new TChampNombre(QStringLiteral("HauteurSpin"), QRect(5, 121, 20, 22), QStringLiteral("HautEd"),
                               QRect(28, 121, 45, 22), Panneau);
    Hauteur->Decrit(QStringLiteral(" Hauteur de chute, en centimètres (50 à 300)"), QStringLiteral("Hauteur de chute"),
                    QStringLiteral("la hauteur de chute"));
    Hauteur->Relie(Settings.HauteurUm, SaisieHauteur);
    // Without this filter, presses and drags on the canvas would not reach the cursor methods.
    Canevas->installEventFilter(this);

    connect(NoCursBout, &QToolButton::clicked, this, &TChuteF::NoCursBoutClick);
    connect(Hauteur, &TChampNombre::Change, this, &TChuteF::ChangeHauteur);
}

void TChuteF::ApresVerrou()
{
    curseurY_ = -1;
    Hauteur->Montre();
}

void TChuteF::ApresMiseEnPage()
{
    // A cursor line left below the picture is dropped; the ruler's new
    // length gives the line left on it another reading.
    if (HauteurCanevas() < curseurY_)
        curseurY_ = -1;
    // Scale first: the read-out multiplies the cursor's distance by it.
    CalculeEchelle();
    AfficheCurseur();
}

void TChuteF::ApresDimension()
{
    CalculeTable();
}

void TChuteF::FinAffichage()
{
    ChargeLogo();
    AfficheCurseur();
}

void TChuteF::DessineDecor(TCanvas& c)
{
    DessineFondChute(c, Settings.HauteurUm, LongRegle(), Vue());
}

void TChuteF::DessineMobiles(TCanvas& c)
{
    DessineMobilesChute(c, tables_, Echelle(), Vue());
}

void TChuteF::ApresCopie(TCanvas& c)
{
    // The cursor line lives on the screen only, never in the image.
    if (curseurY_ < 0)
        return;
    c.Pen.Color = Settings.clCurseur;
    c.Pen.Style = TPenStyle::Solid;
    c.MoveTo(1, curseurY_);
    c.LineTo(LargeurCanevas() - 1, curseurY_);
}

void TChuteF::ApresFermeture()
{
    // ChargeLogo fills it again from FinAffichage; while it is null, LogoPaint paints the plain
    // panel colour.
    logoBmp_ = TBitmap();
}

QString TChuteF::TexteEntrees() const
{
    return QStringLiteral("hauteur de chute %1 cm").arg(Settings.HauteurUm / UmParCm);
}

void TChuteF::CalculeEchelle()
{
    // The drop height spans the ruler: the scale follows both.
    EchelleModule().Valeur = EchelleChute(Settings.HauteurUm, LongRegle());
}

void TChuteF::CalculeTable()
{
    // Back to the release point: the new table may end before the image shown, as when 300 cm (17
    // images) becomes 50 cm (8 images).
    LectureModule().NumImage = 1;
    CalculeChute(tables_, Settings.HauteurUm);
    LectureModule().NbImages = tables_.NbImages;
}

void TChuteF::ChangeHauteur()
{
    // The scale comes before both drawings, and the table before the image, which reads tables_;
    // the background needs only the height and the ruler's length.
    CalculeEchelle();
    DessineFond();
    CalculeTable();
    DessineImage();
    AfficheCurseur();  // the same row now reads another distance
}

void TChuteF::NoCursBoutClick()
{
    const int32_t ancien = curseurY_;
    // Cleared before the repaint, since ApresCopie draws a line wherever curseurY_ still stands;
    // the old row is kept to know which one to wipe.
    curseurY_ = -1;
    if (ancien >= 0)
        PeintEcran(QRect(0, ancien, LargeurCanevas(), 1));
    AfficheCurseur();
}

void TChuteF::CanevasMouseDown(Qt::MouseButton bouton, Qt::MouseButtons boutons, int x, int y)
{
    // A press acts as a drag of no length; the left button is added to the mask so that the test
    // in CanevasMouseMove passes.
    if (bouton == Qt::LeftButton)
        CanevasMouseMove(boutons | Qt::LeftButton, x, y);
}

void TChuteF::CanevasMouseMove(Qt::MouseButtons boutons, int, int y)
{
    if (!(boutons & Qt::LeftButton))
        return;
    // A drag beyond the picture holds the line at its edge; HauteurCanevas() is also the largest
    // row that ApresMiseEnPage keeps.
    y = std::clamp<int>(y, 0, HauteurCanevas());
    // Only the old row and the new one change on the screen: the image is
    // not composed again.
    QRegion zone(0, y, LargeurCanevas(), 1);
    // The old row joins the region before curseurY_ is overwritten, or its line would stay on the
    // screen.
    if (curseurY_ >= 0)
        zone += QRect(0, curseurY_, LargeurCanevas(), 1);
    curseurY_ = y;
    PeintEcran(zone);
    AfficheCurseur();
}

void TChuteF::AfficheCurseur()
{
    // Stored before the repaint, because InfosZonePaint draws this text and computes nothing
    // itself.
    texteInfos_ = QString::fromStdString(TexteCurseur(curseurY_, LongRegle(), Echelle().Valeur));
    InfosZone->repaint();
}

void TChuteF::InfosZonePaint()
{
    TCanvas c(InfosZone);
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(8));
    c.TextColor = Settings.clCurseur;
    c.Pen.Color = Settings.clCadre;
    c.Brush.Color = Settings.clFond;
    c.BkColor = Settings.clFond;
    c.BkMode = TBkMode::Opaque;
    c.Rectangle(0, 0, 114, 17);
    c.TextOut(6, 1, texteInfos_);
}

void TChuteF::ChargeLogo()
{
    logoBmp_ = ChargeBitmap(QStringLiteral("LogoG"), RatioBitmap(this)).convertToFormat(QImage::Format_RGB32);
    // The logo's background takes the panel's colour.
    if (!logoBmp_.isNull())
        RemplaceFond(logoBmp_, clBtnFace);
    Logo->update();
}

void TChuteF::LogoPaint()
{
    TCanvas c(Logo);
    if (logoBmp_.isNull()) {
        c.Brush.Color = clBtnFace;
        c.FillRect(QRect(0, 0, Logo->width(), Logo->height()));
        return;
    }
    c.Draw(0, 0, logoBmp_);
}

bool TChuteF::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == Canevas) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* souris = static_cast<QMouseEvent*>(e);
            const QPoint p = souris->position().toPoint();
            CanevasMouseDown(souris->button(), souris->buttons(), p.x(), p.y());
        } else if (e->type() == QEvent::MouseMove) {
            auto* souris = static_cast<QMouseEvent*>(e);
            const QPoint p = souris->position().toPoint();
            CanevasMouseMove(souris->buttons(), p.x(), p.y());
        }
    }
    // The mouse events are watched, not consumed: the base class still receives them and decides
    // the result.
    return TModuleF::eventFilter(objet, e);
}

TTableauPositions TChuteF::TableauPositions() const
{
    return TableauChute(tables_, Settings.HauteurUm);
}

std::vector<TMarqueEcran> TChuteF::MarquesEcran() const
{
    return MarquesChute(tables_, Echelle(), Vue());
}

double TChuteF::UniteParPixel() const
{
    // Centimetres a pixel: a scale of 4528 gives 0.4528.
    return Echelle().Valeur / double(UmParCm);
}
