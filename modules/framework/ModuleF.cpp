#include "modules/framework/ModuleF.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QShowEvent>
#include <optional>
#include <utility>

#include "modules/framework/Dessin.h"
#include "modules/framework/Mesure.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "settings/Services.h"
#include "settings/Settings.h"

const TModuleF::TPoint TModuleF::PointsSuivis[3] = {
    {Points::A, Flag::TraceA, &TModuleF::TraceACheck, &TModuleF::CarreA, &TSettings::clTraceA},
    {Points::B, Flag::TraceB, &TModuleF::TraceBCheck, &TModuleF::CarreB, &TSettings::clTraceB},
    {Points::C, Flag::TraceC, &TModuleF::TraceCCheck, &TModuleF::CarreC, &TSettings::clTraceC},
};

namespace {
// Sees each key once, at its first receiver in the window: the focused
// control, or the window itself; it consumes none.
class TApercuTouches : public QObject {
public:
    explicit TApercuTouches(TModuleF* fenetre) : QObject(fenetre), fenetre_(fenetre) {}

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !objet->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(objet);
        QWidget* focus = QApplication::focusWidget();
        const bool premier = (focus && focus->window() == fenetre_) ? w == focus : w == fenetre_;
        if (premier && fenetre_->isVisible()) {
            auto* touche = static_cast<QKeyEvent*>(e);
            fenetre_->FormKeyDown(touche->key(), touche->modifiers());
        }
        return false;
    }

private:
    TModuleF* fenetre_;
};
}  // namespace

TModuleF::TModuleF(const TDescriptionModule& description)
    : description_(description), apercuTouches_(new TApercuTouches(this))
{
    ConcoitForme(this, QLatin1String(description.Nom), QString::fromUtf8(description.Titre), description.Largeur,
                 description.Hauteur);
    if (description.X >= 0 && description.Y >= 0)
        move(description.X, description.Y);
    lecture_.Regle = description.Regle;

    Canevas = new TPaintBox(QStringLiteral("Canevas"), this);
    Canevas->setGeometry(8, description.HautCanevas, 333, 185);
    Canevas->OnPaint = [this] { CanevasPaint(); };
    ConstruitBarre();
    ConstruitMenuImage();
    mesure_ = new TMesure(*this, Canevas);
    connect(mesure_, &TMesure::Change, MesurerItem, &QAction::setChecked);

    playTimer_.setTimerType(Qt::PreciseTimer);
    playTimer_.setInterval(100);
    connect(&playTimer_, &QTimer::timeout, this, &TModuleF::PlayTimerTimer);

    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(apercuTouches_);
}

TModuleF::~TModuleF()
{
    qApp->removeEventFilter(apercuTouches_);
}

TVue TModuleF::Vue() const
{
    return {lecture_.NumImage, lecture_.PlayFlags, largeurCanevas_, hauteurCanevas_,
            couleursAutres_ ? *couleursAutres_ : CouleursDe(Settings)};
}

// --- Playback -------------------------------------------------------------

namespace {
void SuitLecture(const TLecture& l, QTimer& minuterie)
{
    if (l.Playing()) {
        if (!minuterie.isActive())
            minuterie.start();
    } else {
        minuterie.stop();
    }
}
}  // namespace

void TModuleF::PlayTimerTimer()
{
    if (lecture_.Occupe)
        return;
    lecture_.Occupe = true;
    lecture_.Tick();
    SuitLecture(lecture_, playTimer_);
    DessineImage();
    lecture_.Occupe = false;
}

void TModuleF::PlayBoutClick()
{
    lecture_.Play();
    SuitLecture(lecture_, playTimer_);
    DessineImage();
}

void TModuleF::StopBoutClick()
{
    lecture_.Stop();
    SuitLecture(lecture_, playTimer_);
}

void TModuleF::DebutBoutClick()
{
    lecture_.Debut();
    DessineImage();
}

void TModuleF::FinBoutClick()
{
    lecture_.Fin();
    DessineImage();
}

void TModuleF::AvantBoutClick()
{
    lecture_.Avant();
    SuitLecture(lecture_, playTimer_);
    DessineImage();
}

void TModuleF::ArriereBoutClick()
{
    lecture_.Arriere();
    SuitLecture(lecture_, playTimer_);
    DessineImage();
}

void TModuleF::BoucleBoutClick()
{
    if (BoucleBout)
        lecture_.Pose(Flag::Loop, BoucleBout->Down());
}

void TModuleF::IpsComboChange(int item)
{
    Settings.Ips = IpsItem(item, Settings.Ips);
    playTimer_.setInterval(Settings.Ips);
}

void TModuleF::TraceCheckClick()
{
    for (const TPoint& p : PointsSuivis)
        if (QCheckBox* boite = this->*p.boite)
            lecture_.Pose(p.flag, boite->isChecked());
    if (!lecture_.Playing())
        DessineImage();
}

void TModuleF::CopierBoutClick()
{
    if (!imageBmp_.isNull())
        QApplication::clipboard()->setImage(imageBmp_.copy());
}

void TModuleF::CalcBoutClick()
{
    LanceCalculatrice();
}

void TModuleF::AideBoutClick()
{
    Aide().Rubrique(QString::fromUtf8(description_.MotCleAide));
}

void TModuleF::CloseBoutClick()
{
    close();
}

void TModuleF::AppliqueVerrou()
{
    for (const TPoint& p : PointsSuivis) {
        if (QCheckBox* boite = this->*p.boite) {
            CocheSansClic(boite, false);
            boite->setEnabled(!Settings.LockFlag);
        }
        lecture_.Pose(p.flag, false);
    }
    verrouApplique_ = Settings.LockFlag;
    ColoreCarres();
}

void TModuleF::ColoreCarres()
{
    for (const TPoint& p : PointsSuivis)
        if (TShape* carre = this->*p.carre)
            carre->SetCouleur(Settings.LockFlag ? clBtnFace : Settings.*p.couleur);
}

void TModuleF::Recolore()
{
    if (!affichee_)
        return;
    // A new lock unticks the traces; new colours alone leave them as they are.
    if (Settings.LockFlag != verrouApplique_)
        AppliqueVerrou();
    else
        ColoreCarres();
    DessineFond();
    DessineImage();
}

void TModuleF::FormKeyDown(int touche, Qt::KeyboardModifiers etat)
{
    if ((etat & Qt::ControlModifier) && touche == Qt::Key_V) {
        Settings.LockFlag = !Settings.LockFlag;
        AppliqueVerrou();
        DessineImage();
    } else if (touche == Qt::Key_Shift && description_.ShiftAvance) {
        AvantBout->click();
    }
}

// --- The picture ----------------------------------------------------------

void TModuleF::DessineImage()
{
    // Composed at once; on the screen, only where it changed.
    ComposeImage();
    PeintEcran(change_);
}

void TModuleF::ComposeImage()
{
    if (imageBmp_.isNull() || fondBmp_.isNull())
        return;
    const QSize taille = TailleLogique(imageBmp_);
    const bool entier = fondNeuf_ || imageBmp_.size() != fondBmp_.size() ||
                        imageBmp_.devicePixelRatio() != fondBmp_.devicePixelRatio();
    fondNeuf_ = false;
    aComposer_ = false;
    // What this frame paints, pixel for pixel: beside what the last one
    // painted, it tells the pixels to write, the rest being right already.
    {
        TCanvas c(prochaine_, taille, qRound(imageBmp_.devicePixelRatio()));
        DessineMobiles(c);
    }
    if (!entier) {
        if (std::optional<QRegion> change = Remplace(empreinte_, prochaine_, imageBmp_, fondBmp_)) {
            change_ = std::move(*change);
            std::swap(empreinte_, prochaine_);
            return;
        }
    }
    // Moving parts a footprint cannot hold (text), or a new background: the
    // whole background, the moving parts over it, and the whole picture to the screen.
    TCanvas c(&imageBmp_);
    c.Draw(0, 0, fondBmp_);
    DessineMobiles(c);
    change_ = QRegion(QRect(QPoint(0, 0), taille));
    std::swap(empreinte_, prochaine_);
}

void TModuleF::CanevasPaint()
{
    if (aComposer_) {
        ComposeImage();
        // A new picture goes on the screen whole, whatever asked for this paint.
        if (Canevas->Zone() != QRegion(Canevas->rect()))
            Canevas->update();
    }
    if (imageBmp_.isNull())
        return;
    TCanvas c(Canevas);
    c.Draw(Canevas->Zone(), imageBmp_);
    // Drawn whole, clipped to the part painted.
    ApresCopie(c);
    mesure_->Dessine(c);
}

void TModuleF::PeintEcran(const QRegion& zone)
{
    if (Canevas->isVisible() && !zone.isEmpty())
        Canevas->repaint(zone);
}

void TModuleF::DessineFond()
{
    if (fondBmp_.isNull())
        return;
    // A new background is a new picture: what was measured on it is gone.
    mesure_->Efface();
    fondNeuf_ = true;
    aComposer_ = true;
    TCanvas c(&fondBmp_);
    DessineCadre(c, Vue());
    DessineDecor(c);
}

void TModuleF::Redimensionne()
{
    if (description_.Barre == TPlaceBarre::ColonneDroite)
        MiseEnPageColonne();
    else
        MiseEnPageBas();
    largeurCanevas_ = static_cast<int16_t>(Canevas->width());
    hauteurCanevas_ = static_cast<int16_t>(Canevas->height());
    if (description_.Echelle)
        echelle_.Valeur = description_.Echelle(largeurCanevas_, hauteurCanevas_);
    ApresMiseEnPage();
    if (affichee_) {
        RefaitBitmaps();
        // The new picture goes on the screen whole: a paint that the layout
        // brought about already (a control repainted at once flushes the
        // window's pending paints) showed the old one.
        Canevas->update();
    }
}

void TModuleF::RefaitBitmaps()
{
    // At the screen's resolution: the logical size, the screen's device pixels.
    const int ratio = RatioBitmap(this);
    imageBmp_ = NouveauBitmap(largeurCanevas_, hauteurCanevas_, ratio);
    fondBmp_ = NouveauBitmap(largeurCanevas_, hauteurCanevas_, ratio);
    DessineFond();
}

bool TModuleF::event(QEvent* e)
{
    const bool traite = QWidget::event(e);
    // On a screen of another density the pictures are drawn again at its resolution.
    if (e->type() == QEvent::ScreenChangeInternal && affichee_ && !imageBmp_.isNull() &&
        qRound(imageBmp_.devicePixelRatio()) != RatioBitmap(this)) {
        RefaitBitmaps();
        DessineImage();
    }
    return traite;
}

void TModuleF::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Redimensionne();
}

// --- Showing and closing --------------------------------------------------

void TModuleF::FormShow()
{
    affichee_ = true;
    OrdonneTabulation();
    AppliqueVerrou();
    ApresVerrou();
    lecture_.Occupe = false;
    const bool boucle = description_.Boucle == TBoucle::Basse;
    if (BoucleBout)
        BoucleBout->SetDown(boucle);
    // No trace: the lock above has just unticked every box.
    lecture_.PlayFlags = boucle ? Flag::Loop : 0;
    if (description_.NbImages > 0) {
        lecture_.NbImages = description_.NbImages;
        lecture_.NumImage = 1;
    }
    AvantDimension();
    imageBmp_ = TBitmap();
    fondBmp_ = TBitmap();
    if (!dimensionne_) {
        dimensionne_ = true;
        Redimensionne();
    }
    ApresDimension();
    playTimer_.setInterval(Settings.Ips);
    IpsCombo->setCurrentIndex(ItemIps(Settings.Ips));
    FinAffichage();
}

void TModuleF::FormClose()
{
    mesure_->Active(false);
    playTimer_.stop();
    lecture_.Pose(Flag::Playing, false);
    imageBmp_ = TBitmap();
    fondBmp_ = TBitmap();
    dimensionne_ = false;
    affichee_ = false;
    emit Ferme();
    ApresFermeture();
}

void TModuleF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        FormShow();
    QWidget::showEvent(e);
}

void TModuleF::closeEvent(QCloseEvent* e)
{
    e->accept();
    FormClose();
}
