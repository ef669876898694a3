/*
 * Builds the three-page options dialog and edits the global Settings through it. Each showing
 * takes a snapshot and fills the controls from Settings. Colour changes then go straight into
 * Settings, while the check boxes and the display size wait in their controls until AppliqueCases
 * copies them for "Ok" or "Appliquer". "Annuler" restores the snapshot, which undoes the colours
 * and also whatever "Appliquer" has already stored. The rest of the program is told by signals:
 * CouleurChangee after a colour edit, OptionsAppliquees after the options are stored or restored,
 * and RedemarrageDemande when the user agrees to restart.
 */
#include "settings/Optionu.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

#include "platform/Aide.h"
#include "platform/Application.h"
#include "platform/Couleurs.h"
#include "platform/Ressources.h"
#include "platform/TailleAffichage.h"
#include "settings/CouleurU.h"
#include "settings/Settings.h"

TReferenceForme<TOptionF> OptionF;

namespace {
// The row's index is the slot number, shared with Radios, Shapes and ChampEmplacement, so the rows
// must keep the order of the colour fields.
struct TEmplacement {
    const char* radio;
    const char* shape;
    int haut;  // of the radio button; its swatch lies 2 pixels lower
    const char* texte;
};
constexpr TEmplacement Emplacements[NbEmplacements] = {
    {"TARadio", "TAShape", 16, " Marqueur coloré A"},
    {"TBRadio", "TBShape", 38, " Marqueur coloré B"},
    {"TCRadio", "TCShape", 60, " Marqueur coloré C"},
    {"FRadio", "FShape", 80, " Fond de l'écran"},
    {"ORadio", "OShape", 100, " Objets ( roue, disque... )"},
    {"CRadio", "CShape", 124, " Contour des objets"},
    {"TeRadio", "TeShape", 148, " Texte, règles..."},
    {"CaRadio", "CaShape", 172, " Cadre de l'écran de travail"},
};

// The parent owns the button and deletes it. An "&" in the text marks the letter that works with
// Alt.
QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte, int gauche, int haut, int largeur)
{
    auto* b = new QPushButton(QString::fromUtf8(texte), parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(gauche, haut, largeur, 25);
    return b;
}

// Sized to its label once the text is set, so a longer text needs no width given here.
QCheckBox* Case(QWidget* parent, const char* nom, const char* texte, int gauche, int haut)
{
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(QLatin1String(nom));
    c->move(gauche, haut);
    c->adjustSize();
    return c;
}
}  // namespace

// Only lays out and connects. The values, the pictures and the snapshot come in FormShow, at each
// showing, so the same dialog can be opened again.
TOptionF::TOptionF() : TDialogue(QStringLiteral("OptionF"), QStringLiteral(" Options de Kinovex"), 448, 318)
{
    Classeur = new QTabWidget(this);
    Classeur->setObjectName(QStringLiteral("Classeur"));
    Classeur->setGeometry(1, 0, 444, 281);
    QWidget* pages[3];
    const char* titres[] = {"Générales", "Modules", "Couleurs"};
    for (int i = 0; i < 3; ++i) {
        // Created without a parent: addTab hands the page over to the tab widget.
        pages[i] = new QWidget;
        pages[i]->setObjectName(QString::fromUtf8(titres[i]));
        Classeur->addTab(pages[i], QString::fromUtf8(titres[i]));
    }

    QWidget* generales = pages[0];
    MotifCheck = Case(generales, "MotifCheck", " Afficher un motif en fond de page principale", 16, 24);
    TipCheck = Case(generales, "TipCheck", " Afficher les astuces du jour au démarrage", 16, 48);
    HintCheck = Case(generales, "HintCheck", " Afficher les bulles d'aide", 16, 72);
    SplashCheck = Case(generales, "SplashCheck", " Afficher l'écran de démarrage", 16, 96);
    SonsCheck = Case(generales, "SonsCheck", " Effets sonores audibles", 16, 120);
    // Below the flags, left of the logo.
    AffichageLab = new QLabel(QStringLiteral("&Taille de l'affichage :"), generales);
    AffichageLab->setObjectName(QStringLiteral("AffichageLab"));
    AffichageCombo = new QComboBox(generales);
    AffichageCombo->setObjectName(QStringLiteral("AffichageCombo"));
    // The number travels as the item's data. FormShow looks it up with findData and AppliqueCases
    // reads it with currentData, so the visible text is free to change.
    for (const int32_t taille : TaillesAffichage)
        AffichageCombo->addItem(QStringLiteral("%1 %").arg(taille), taille);
    AffichageLab->setBuddy(AffichageCombo);
    AffichageLab->move(18, 160);
    AffichageLab->adjustSize();
    AffichageCombo->adjustSize();
    // Placed from the label's final geometry, so the label must be moved and sized first. A label
    // 16 high at 160 has its centre at 167, and a combo 24 high then starts at 155.
    AffichageCombo->move(AffichageLab->geometry().right() + 8,
                         AffichageLab->geometry().center().y() - AffichageCombo->height() / 2);
    Logo = new TPaintBox(QStringLiteral("Logo"), generales);
    Logo->setGeometry(292, 118, 125, 113);
    Logo->setAttribute(Qt::WA_OpaquePaintEvent, false);  // the page shows through its ground
    Logo->OnPaint = [this] { LogoPaint(); };

    QWidget* modules = pages[1];
    LockCheck = Case(modules, "LockCheck", " Verrouillage du suivi des points de trajectoire", 20, 16);
    LockLab = new QLabel(QStringLiteral("( Combinaison \" Ctrl + V \" dans tous les modules )"), modules);
    LockLab->setObjectName(QStringLiteral("LockLab"));
    LockLab->move(40, 36);
    LockLab->adjustSize();

    QWidget* couleurs = pages[2];
    for (int i = 0; i < NbEmplacements; ++i) {
        const TEmplacement& e = Emplacements[i];
        auto* radio = new QRadioButton(QString::fromUtf8(e.texte), couleurs);
        radio->setObjectName(QLatin1String(e.radio));
        radio->move(44, e.haut);
        radio->adjustSize();
        // The signal also comes from the button that loses the mark; only the one that gains it
        // names the new slot.
        connect(radio, &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche)
                RadioClick(i);
        });
        Radios[i] = radio;
        auto* shape = new TShape(QLatin1String(e.shape), TShape::RectangleArrondi, couleurs);
        shape->setGeometry(22, e.haut + 2, 16, 12);
        // Mouse events on the swatch pass through eventFilter first, which turns a click on it
        // into a colour choice.
        shape->installEventFilter(this);
        Shapes[i] = shape;
    }
    Canevas = new TPaintBox(QStringLiteral("Canevas"), couleurs);
    Canevas->setGeometry(228, 24, 180, 100);
    Canevas->OnPaint = [this] { CanevasPaint(); };
    ChangeBout = Bouton(couleurs, "ChangeBout", "C&hanger...", 22, 210, 89);
    DefautBout = Bouton(couleurs, "DefautBout", "&Couleurs par défaut", 125, 210, 137);
    AdapteBout = Bouton(couleurs, "AdapteBout", "&Adapter à l'impression", 276, 210, 137);
    connect(ChangeBout, &QPushButton::clicked, this, &TOptionF::ChangeBoutClick);
    connect(DefautBout, &QPushButton::clicked, this, &TOptionF::DefautBoutClick);
    connect(AdapteBout, &QPushButton::clicked, this, &TOptionF::AdapteBoutClick);

    AideBout = Bouton(this, "AideBout", "&Aide", 172, 285, 66);
    AnnulBout = Bouton(this, "AnnulBout", "&Annuler", 240, 285, 66);
    AppliqueBout = Bouton(this, "AppliqueBout", "A&ppliquer", 308, 285, 66);
    OkBout = Bouton(this, "OkBout", "&Ok", 376, 285, 66);
    // Enter triggers this button.
    OkBout->setDefault(true);
    connect(AideBout, &QPushButton::clicked, this, &TOptionF::AideBoutClick);
    connect(AnnulBout, &QPushButton::clicked, this, &TOptionF::AnnulBoutClick);
    connect(AppliqueBout, &QPushButton::clicked, this, &TOptionF::AppliqueBoutClick);
    connect(OkBout, &QPushButton::clicked, this, &TOptionF::OkBoutClick);
}

void TOptionF::showEvent(QShowEvent* e)
{
    // A spontaneous show comes from the window system, as when a minimized window returns. Running
    // FormShow then would replace the snapshot with colours already edited and reset the boxes the
    // user has changed.
    if (!e->spontaneous())
        FormShow();
    TDialogue::showEvent(e);
}

// The order matters: the preview bitmap must exist before Rafraichit, or nothing is drawn into it,
// and the snapshot must be taken before the user can change a colour.
void TOptionF::FormShow()
{
    // Its ground left out rather than painted: the style paints the page in
    // a colour of its own, not the button face.
    logoBmp_ = ChargeBitmap(QStringLiteral("LogoG"), RatioBitmap(this)).convertToFormat(QImage::Format_ARGB32);
    if (!logoBmp_.isNull()) {
        // The mask is laid pixel for pixel: on a picture of ratio 2, Qt would
        // lay it over the picture's logical size, and so twice too large.
        const qreal ratio = logoBmp_.devicePixelRatio();
        logoBmp_.setDevicePixelRatio(1);
        // The top left pixel gives the ground's colour. Every pixel of exactly that colour becomes
        // transparent, wherever it lies in the picture.
        logoBmp_.setAlphaChannel(logoBmp_.createMaskFromColor(logoBmp_.pixel(0, 0), Qt::MaskOutColor));
        logoBmp_.setDevicePixelRatio(ratio);
    }
    // The same 180 by 100 logical pixels as Canevas, so the paint copies it at the origin without
    // scaling.
    apercu_ = NouveauBitmap(180, 100, RatioBitmap(this));
    // Sets indiceCouleur_ by way of toggled and RadioClick. When the first button is still marked
    // from the last time, no signal comes, but the index is already 0.
    Radios[0]->setChecked(true);
    sauvegarde_ = Sauvegarde(Settings);
    MotifCheck->setChecked(Settings.MotifFlag);
    TipCheck->setChecked(Settings.TipFlag);
    HintCheck->setChecked(Settings.HintFlag);
    SplashCheck->setChecked(Settings.SplashFlag);
    LockCheck->setChecked(Settings.LockFlag);
    // findData returns -1 for a size that is not in the list; the first entry is then selected,
    // and AppliqueCases will store that one.
    AffichageCombo->setCurrentIndex(std::max(0, AffichageCombo->findData(Settings.Affichage)));
    Rafraichit();
}

void TOptionF::hideEvent(QHideEvent* e)
{
    // The pictures are dropped only when the dialog really closes. A minimized window keeps them,
    // since its return does not go through FormShow, which loads them.
    if (!e->spontaneous()) {
        logoBmp_ = TBitmap();
        apercu_ = TBitmap();
    }
    TDialogue::hideEvent(e);
}

// The colours are absent because they are already in Settings. Setting the flag alone does not
// switch the help bubbles, hence the call at the end.
void TOptionF::AppliqueCases()
{
    Settings.MotifFlag = MotifCheck->isChecked();
    Settings.TipFlag = TipCheck->isChecked();
    Settings.HintFlag = HintCheck->isChecked();
    Settings.SplashFlag = SplashCheck->isChecked();
    Settings.LockFlag = LockCheck->isChecked();
    Settings.Affichage = AffichageCombo->currentData().toInt();
    DefinitBulles(Settings.HintFlag);
}

// Asks only when a restart would change something; `avant` is the size stored before AppliqueCases
// ran. With 100 running, going from 100 to 125 asks, but going back from 125 to 100 does not, as
// 100 is what already shows.
bool TOptionF::DemandeRedemarrage(int32_t avant)
{
    const int32_t enCours = TailleAffichageEnCours();
    // Under the user's own QT_SCALE_FACTOR a restart would show the same size.
    if (Settings.Affichage == avant || enCours == 0 || Settings.Affichage == enCours)
        return false;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Taille de l'affichage"),
                         QStringLiteral("La nouvelle taille s'appliquera au prochain démarrage."),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("QuestionRedemarrage"));
    question.setInformativeText(QStringLiteral("Les options et la place de chaque fenêtre sont gardées."));
    QPushButton* maintenant = question.addButton(QStringLiteral("&Redémarrer maintenant"), QMessageBox::AcceptRole);
    maintenant->setObjectName(QStringLiteral("RedemarreBout"));
    QPushButton* plusTard = question.addButton(QStringLiteral("&Plus tard"), QMessageBox::RejectRole);
    plusTard->setObjectName(QStringLiteral("PlusTardBout"));
    question.setDefaultButton(maintenant);
    // Escape and the box's close button count as "Plus tard", so leaving the question never
    // restarts.
    question.setEscapeButton(plusTard);
    question.exec();
    return question.clickedButton() == maintenant;
}

void TOptionF::OkBoutClick()
{
    // Read before AppliqueCases overwrites it, or DemandeRedemarrage would see no change.
    const int32_t avant = Settings.Affichage;
    AppliqueCases();
    emit OptionsAppliquees();
    // Asked while the dialog is still open, as it is the question's parent. The request to restart
    // goes out only after accept, so whoever handles it finds the dialog closed.
    const bool redemarre = DemandeRedemarrage(avant);
    accept();
    if (redemarre)
        emit RedemarrageDemande();
}

// Stays open unless the user chooses to restart now. The snapshot is not renewed, so "Annuler"
// still goes back to the values at opening.
void TOptionF::AppliqueBoutClick()
{
    const int32_t avant = Settings.Affichage;
    AppliqueCases();
    emit OptionsAppliquees();
    if (DemandeRedemarrage(avant)) {
        accept();
        emit RedemarrageDemande();
    }
}

void TOptionF::AnnulBoutClick()
{
    Restaure(sauvegarde_, Settings);
    // "Appliquer" may have switched the bubbles meanwhile, and listeners may have taken over
    // edited colours, so both are brought back in line with the restored Settings.
    DefinitBulles(Settings.HintFlag);
    emit OptionsAppliquees();
    reject();
}

void TOptionF::AideBoutClick()
{
    Aide().Rubrique(QLatin1String(RubriqueOptions(Classeur->currentIndex())));
}

void TOptionF::RadioClick(int emplacement)
{
    // Only remembers the slot; ChangeBoutClick reads it when the chooser is wanted.
    indiceCouleur_ = emplacement;
}

void TOptionF::ShapesMouseUp(int emplacement)
{
    // Reaches RadioClick before it returns, so indiceCouleur_ already names this slot when
    // ChangeBoutClick reads it.
    Radios[emplacement]->setChecked(true);
    // The slot shows selected before the chooser covers the dialog.
    repaint();
    ChangeBoutClick();
}

void TOptionF::ChangeBoutClick()
{
    TColor TSettings::*champ = ChampEmplacement(indiceCouleur_);
    // A chooser closed without "Ok" returns the colour it was given, so the assignment then
    // changes nothing, though the refresh and the signal still follow.
    Settings.*champ = ChoisitCouleur(Settings.*champ);
    Rafraichit();
    emit CouleurChangee();
}

void TOptionF::DefautBoutClick()
{
    // Written to Settings at once, without waiting for "Appliquer"; the check boxes and the
    // display size are left alone.
    CouleursParDefaut(Settings);
    Rafraichit();
    emit CouleurChangee();
}

void TOptionF::AdapteBoutClick()
{
    CouleursImpression(Settings);
    Rafraichit();
    emit CouleurChangee();
}

// The swatches and the preview hold copies of the colours and do not follow Settings, so this must
// run after every change to one. The preview is redrawn before update(), which only asks for a
// later paint.
void TOptionF::Rafraichit()
{
    for (int i = 0; i < NbEmplacements; ++i)
        Shapes[i]->SetCouleur(Settings.*ChampEmplacement(i));
    DessineApercu();
    Canevas->update();
}

// A miniature work area: the framed field, a disc on a hatched ruler, the
// three markers, the title in the top right-hand corner.
void TOptionF::DessineApercu()
{
    // There is no bitmap before the first showing or after the dialog has closed.
    if (apercu_.isNull())
        return;
    TCanvas c(&apercu_);
    c.Brush.Color = Settings.clFond;
    c.Pen.Color = Settings.clCadre;
    c.Rectangle(0, 0, 180, 100);
    c.Pen.Color = Settings.clContour;
    c.Brush.Color = Settings.clObjet;
    // A disc 50 across, centred on (90, 50). The markers below are 4 across and centred on y = 50:
    // A at x = 115 on its right edge, B at 78 inside it, C at 90 on its centre.
    c.Ellipse(65, 25, 115, 75);
    c.Pen.Color = Settings.clTexte;
    c.Brush.Color = Settings.clContour;
    c.Brush.Style = TBrushStyle::FDiagonal;
    // Together with the hatched brush, lets the field's colour show between the ruler's strokes.
    c.BkMode = TBkMode::Transparent;
    c.Rectangle(10, 75, 170, 85);
    // Back to a full brush, or the markers would be hatched as well.
    c.Brush.Style = TBrushStyle::Solid;
    struct Marqueur {
        TColor couleur;
        int gauche;
    } marqueurs[] = {{Settings.clTraceA, 113}, {Settings.clTraceB, 76}, {Settings.clTraceC, 88}};
    for (const Marqueur& m : marqueurs) {
        c.Pen.Color = m.couleur;
        c.Brush.Color = m.couleur;
        c.Ellipse(m.gauche, 48, m.gauche + 4, 52);
    }
    c.BkMode = TBkMode::Transparent;
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(7), true);
    c.TextColor = Settings.clTexte;
    const QString titre = QString::fromStdString(Settings.Titre);
    // Right-aligned at x = 175: a title 60 wide starts at 115. The font must be set before the
    // width is measured.
    c.TextOut(175 - c.TextWidth(titre), 5, titre);
}

void TOptionF::LogoPaint()
{
    QPainter(Logo).drawImage(0, 0, logoBmp_);
}

void TOptionF::CanevasPaint()
{
    TCanvas c(Canevas);
    // Without a preview, the area is filled with the button face so that it is not left unpainted.
    if (apercu_.isNull()) {
        c.Brush.Color = clBtnFace;
        c.FillRect(Canevas->rect());
        return;
    }
    c.Draw(0, 0, apercu_);
}

bool TOptionF::eventFilter(QObject* objet, QEvent* e)
{
    // Qt sends the release to the widget where the button was pressed, even when the pointer has
    // since left it, so the position has to be tested. On a swatch of 16 by 12, a release at (20,
    // 5) selects nothing.
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < NbEmplacements; ++i) {
            if (objet != Shapes[i])
                continue;
            // Released on the swatch itself: dragging off it lets go.
            if (Shapes[i]->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                ShapesMouseUp(i);
            // A swatch's release stops here, whether it counted as a click or not; events of other
            // objects go on to the base class.
            return true;
        }
    }
    return TDialogue::eventFilter(objet, e);
}
