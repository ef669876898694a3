#include "modules/framework/ModuleF.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QShowEvent>

#include "app/Mainu.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "settings/Placement.h"
#include "settings/Services.h"
#include "settings/Settings.h"

namespace {
constexpr int HauteurBarre = 63;
constexpr int LargeurMin = 400;
constexpr int HauteurMin = 300;
}  // namespace

TModuleF::TModuleF(const QString& nom, const QString& titre, int largeur, int hauteur, const QString& motCleAide,
                   TRegle regle, bool boucleAuDepart, bool shiftAvance, int hautCanevas)
    : hautCanevas_(hautCanevas), motCleAide_(motCleAide), boucleAuDepart_(boucleAuDepart), shiftAvance_(shiftAvance)
{
    ConcoitForme(this, nom, titre, largeur, hauteur);
    Lecture.Regle = regle;

    Canevas = new TPaintBox(QStringLiteral("Canevas"), this);
    Canevas->setGeometry(8, hautCanevas_, 333, 185);
    Canevas->OnPaint = [this] { CanevasPaint(); };

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto bouton = [this](TSpeedButton*& b, const char* nom, const char* glyphe, int x, int y, const char* bulle,
                         bool bascule = false) {
        b = new TSpeedButton(QLatin1String(nom), QLatin1String(glyphe), Panel1, bascule);
        b->setGeometry(x, y, 33, 28);
        if (bulle)
            b->setToolTip(QString::fromUtf8(bulle));
    };
    bouton(AideBout, "AideBout", "Aide", 3, 3, " Accéder à l'aide");
    bouton(CloseBout, "CloseBout", "Close", 3, 32, " Fermer la fenêtre");
    bouton(CopierBout, "CopierBout", "Copier", 37, 3, " Copier l'image dans le presse-papiers");
    bouton(CalcBout, "CalcBout", "Calc", 37, 32, " Accéder à la calculatrice de Windows");
    Bevel1 = new TBevel(QStringLiteral("Bevel1"), TBevel::LigneDroite, false, Panel1);
    Bevel1->setGeometry(72, 2, 3, 59);
    IpsCombo = new QComboBox(Panel1);
    IpsCombo->setObjectName(QStringLiteral("IpsCombo"));
    IpsCombo->addItems({QStringLiteral(" 2,5 ips"), QStringLiteral(" 5 ips"), QStringLiteral(" 10 ips"),
                        QStringLiteral(" 20 ips")});
    IpsCombo->setGeometry(80, 4, 61, 22);
    auto trace = [this](QCheckBox*& c, const char* nom, int y) {
        c = new QCheckBox(QStringLiteral(" Suivi du point"), Panel1);
        c->setObjectName(QLatin1String(nom));
        c->setGeometry(148, y, 85, 17);
        // The caption fits the designed 85 pixels only with a narrow gap after the box.
        c->setStyleSheet(QStringLiteral("QCheckBox { spacing: 1px; }"));
        connect(c, &QCheckBox::clicked, this, &TModuleF::TraceCheckClick);
    };
    trace(TraceACheck, "TraceACheck", 3);
    trace(TraceBCheck, "TraceBCheck", 23);
    trace(TraceCCheck, "TraceCCheck", 43);
    auto carre = [this](TShape*& s, const char* nom, int y) {
        s = new TShape(QLatin1String(nom), TShape::Carre, Panel1);
        s->setGeometry(236, y, 12, 12);
        s->setEnabled(false);
    };
    carre(CarreA, "CarreA", 5);
    carre(CarreB, "CarreB", 25);
    carre(CarreC, "CarreC", 45);
    Bevel2 = new TBevel(QStringLiteral("Bevel2"), TBevel::LigneDroite, false, Panel1);
    Bevel2->setGeometry(251, 2, 3, 59);
    bouton(DebutBout, "DebutBout", "Debut", 257, 3, nullptr);
    bouton(StopBout, "StopBout", "Stop", 257, 32, nullptr);
    bouton(ArriereBout, "ArriereBout", "Arriere", 291, 3, nullptr);
    bouton(PlayBout, "PlayBout", "Play", 291, 32, nullptr);
    bouton(AvantBout, "AvantBout", "Avant", 325, 3, nullptr);
    bouton(BoucleBout, "BoucleBout", "Boucle", 325, 32, nullptr, true);
    bouton(FinBout, "FinBout", "Fin", 359, 3, nullptr);

    connect(AideBout, &QToolButton::clicked, this, &TModuleF::AideBoutClick);
    connect(CloseBout, &QToolButton::clicked, this, &TModuleF::CloseBoutClick);
    connect(CopierBout, &QToolButton::clicked, this, &TModuleF::CopierBoutClick);
    connect(CalcBout, &QToolButton::clicked, this, &TModuleF::CalcBoutClick);
    connect(DebutBout, &QToolButton::clicked, this, &TModuleF::DebutBoutClick);
    connect(StopBout, &QToolButton::clicked, this, &TModuleF::StopBoutClick);
    connect(ArriereBout, &QToolButton::clicked, this, &TModuleF::ArriereBoutClick);
    connect(PlayBout, &QToolButton::clicked, this, &TModuleF::PlayBoutClick);
    connect(AvantBout, &QToolButton::clicked, this, &TModuleF::AvantBoutClick);
    connect(BoucleBout, &QToolButton::clicked, this, &TModuleF::BoucleBoutClick);
    connect(FinBout, &QToolButton::clicked, this, &TModuleF::FinBoutClick);
    connect(IpsCombo, &QComboBox::activated, this, &TModuleF::IpsComboChange);

    PlayTimer.setTimerType(Qt::PreciseTimer);
    PlayTimer.setInterval(100);
    connect(&PlayTimer, &QTimer::timeout, this, &TModuleF::PlayTimerTimer);

    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
}

TModuleF::~TModuleF()
{
    qApp->removeEventFilter(this);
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
    if (Lecture.Occupe)
        return;
    Lecture.Occupe = true;
    Lecture.Tick();
    SuitLecture(Lecture, PlayTimer);
    DessineImage();
    Lecture.Occupe = false;
}

void TModuleF::PlayBoutClick()
{
    Lecture.Play();
    SuitLecture(Lecture, PlayTimer);
    DessineImage();
}

void TModuleF::StopBoutClick()
{
    Lecture.Stop();
    SuitLecture(Lecture, PlayTimer);
}

void TModuleF::DebutBoutClick()
{
    Lecture.Debut();
    DessineImage();
}

void TModuleF::FinBoutClick()
{
    Lecture.Fin();
    DessineImage();
}

void TModuleF::AvantBoutClick()
{
    Lecture.Avant();
    SuitLecture(Lecture, PlayTimer);
    DessineImage();
}

void TModuleF::ArriereBoutClick()
{
    Lecture.Arriere();
    SuitLecture(Lecture, PlayTimer);
    DessineImage();
}

void TModuleF::BoucleBoutClick()
{
    Lecture.Pose(Flag::Loop, BoucleBout->Down());
}

void TModuleF::IpsComboChange(int item)
{
    Settings.Ips = IpsItem(item, Settings.Ips);
    PlayTimer.setInterval(Settings.Ips);
}

void TModuleF::TraceCheckClick()
{
    Lecture.Pose(Flag::TraceA, TraceACheck->isChecked());
    Lecture.Pose(Flag::TraceB, TraceBCheck->isChecked());
    Lecture.Pose(Flag::TraceC, TraceCCheck->isChecked());
    if (!Lecture.Playing())
        DessineImage();
}

void TModuleF::CopierBoutClick()
{
    if (!ImageBmp.isNull())
        QApplication::clipboard()->setImage(ImageBmp.copy());
}

void TModuleF::CalcBoutClick()
{
    LanceCalculatrice();
}

void TModuleF::AideBoutClick()
{
    Aide().Rubrique(motCleAide_);
}

void TModuleF::CloseBoutClick()
{
    close();
}

void TModuleF::AppliqueVerrou()
{
    for (QCheckBox* boite : {TraceACheck, TraceBCheck, TraceCCheck}) {
        CocheSansClic(boite, false);
        boite->setEnabled(!Settings.LockFlag);
    }
    Lecture.Pose(Flag::TraceA, false);
    Lecture.Pose(Flag::TraceB, false);
    Lecture.Pose(Flag::TraceC, false);
    CarreA->SetCouleur(Settings.LockFlag ? clBtnFace : Settings.clTraceA);
    CarreB->SetCouleur(Settings.LockFlag ? clBtnFace : Settings.clTraceB);
    CarreC->SetCouleur(Settings.LockFlag ? clBtnFace : Settings.clTraceC);
}

void TModuleF::FormKeyDown(int touche, Qt::KeyboardModifiers etat)
{
    if ((etat & Qt::ControlModifier) && touche == Qt::Key_V) {
        Settings.LockFlag = !Settings.LockFlag;
        AppliqueVerrou();
        DessineImage();
    } else if (touche == Qt::Key_Shift && shiftAvance_) {
        AvantBout->click();
    }
}

bool TModuleF::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && objet->isWidgetType()) {
        // Seen once, at the first receiver: the focused control, or the window itself.
        auto* w = static_cast<QWidget*>(objet);
        QWidget* focus = QApplication::focusWidget();
        const bool premier = (focus && focus->window() == this) ? w == focus : w == this;
        if (premier && isVisible()) {
            auto* touche = static_cast<QKeyEvent*>(e);
            FormKeyDown(touche->key(), touche->modifiers());
        }
    }
    return false;  // no key is consumed
}

// --- The picture ----------------------------------------------------------

void TModuleF::DessineImage()
{
    // The paint event composes and copies; a hidden window composes alone.
    if (Canevas->isVisible())
        Canevas->repaint();
    else
        ComposeImage();
}

void TModuleF::ComposeImage()
{
    if (ImageBmp.isNull() || FondBmp.isNull())
        return;
    // Restoring the background where the last frame drew is the same as
    // copying it whole, at a fraction of the cost on a large picture.
    TCanvas c(&ImageBmp);
    if (fondNeuf_ || ImageBmp.size() != FondBmp.size())
        c.Draw(0, 0, FondBmp);
    else if (!sale_.isEmpty())
        c.CopyRect(sale_, FondBmp, sale_);
    fondNeuf_ = false;
    c.OublieTouche();
    DessineMobiles(c);
    sale_ = c.Touche();
}

void TModuleF::CanevasPaint()
{
    ComposeImage();
    if (ImageBmp.isNull())
        return;
    TCanvas c(Canevas);
    c.Draw(0, 0, ImageBmp);
}

void TModuleF::DessineFond()
{
    if (FondBmp.isNull())
        return;
    fondNeuf_ = true;
    TCanvas c(&FondBmp);
    c.Brush.Color = Settings.clFond;
    c.Pen.Color = Settings.clCadre;
    c.Rectangle(0, 0, LargeurCanevas, HauteurCanevas);
    DessineDecor(c);
}

int16_t TModuleF::Echelle30000(double rayon)
{
    Echelle.Valeur = EchelleLargeur30000(LargeurCanevas);
    return Bas16(Arrondi(rayon) / Echelle.Valeur);
}

void TModuleF::Croix(TCanvas& c, QPoint p)
{
    c.MoveTo(p.x() - 4, p.y());
    c.LineTo(p.x() + 4, p.y());
    c.MoveTo(p.x(), p.y() - 4);
    c.LineTo(p.x(), p.y() + 4);
}

void TModuleF::Marqueur(TCanvas& c, QPoint p)
{
    c.Ellipse(p.x() - 4, p.y() - 4, p.x() + 4, p.y() + 4);
}

void TModuleF::Redimensionne()
{
    // At least 400 × 300, never taller than wide (outer sizes).
    const QSize cadre = frameGeometry().size() - size();
    int largeur = width() + cadre.width();
    int hauteur = height() + cadre.height();
    const int l0 = largeur;
    const int h0 = hauteur;
    largeur = qMax(largeur, LargeurMin);
    hauteur = qMax(hauteur, HauteurMin);
    if (hauteur > largeur)
        hauteur = largeur;
    // A maximised window takes the screen as it is; the layout follows it.
    if (isMaximized() || isFullScreen()) {
        largeur = l0;
        hauteur = h0;
    }
    if (largeur != l0 || hauteur != h0)
        FixeTailleExterieure(this, largeur, hauteur);
    const int clientL = largeur - cadre.width();
    const int clientH = hauteur - cadre.height();

    Canevas->setGeometry(5, hautCanevas_, clientL - 10, clientH - 80);
    Panel1->setGeometry(0, clientH - HauteurBarre, clientL, HauteurBarre);
    LargeurCanevas = static_cast<int16_t>(Canevas->width());
    HauteurCanevas = static_cast<int16_t>(Canevas->height());
    CalculeEchelle();
    if (affichee_) {
        ImageBmp = NouveauBitmap(LargeurCanevas, HauteurCanevas);
        FondBmp = NouveauBitmap(LargeurCanevas, HauteurCanevas);
        DessineFond();
    }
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
    AppliqueVerrou();
    Lecture.Occupe = false;
    BoucleBout->SetDown(boucleAuDepart_);
    Lecture.PlayFlags = boucleAuDepart_ ? Flag::Loop : 0;
    CalculeTables();
    ImageBmp = TBitmap();
    FondBmp = TBitmap();
    if (!Dimensionne) {
        Dimensionne = true;
        Redimensionne();
    }
    PlayTimer.setInterval(Settings.Ips);
    IpsCombo->setCurrentIndex(ItemIps(Settings.Ips));
}

void TModuleF::FormClose()
{
    PlayTimer.stop();
    Lecture.Pose(Flag::Playing, false);
    ImageBmp = TBitmap();
    FondBmp = TBitmap();
    Dimensionne = false;
    affichee_ = false;
    MainF->show();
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
