// What the picture offers besides being seen: its menu (copy, save as PNG,
// the animation as a GIF, print, the table of positions, the measuring tool,
// the points' names), the window's shortcuts to them and to the help, the
// keys of the picture once it has the focus, and the order in which Tab goes
// through the window's controls.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <memory>

#include "modules/framework/Animation.h"
#include "modules/framework/Dessin.h"
#include "modules/framework/Enregistrement.h"
#include "modules/framework/Fiche.h"
#include "modules/framework/Mesure.h"
#include "modules/framework/Positions.h"
#include "modules/framework/TableauF.h"
#include "modules/framework/ModuleF.h"
#include "platform/Avertissement.h"
#include "platform/Controles.h"
#include "platform/Impression.h"
#include "settings/Options.h"
#include "settings/Settings.h"

namespace {
// A print's bitmap ratio, near the paper's resolution; 0: the screen's.
int ratioImpose = 0;
// The worksheet dialog's choices, as last made: white paper at first, the pupils' sheet.
bool couleursFiche = true;
bool professeurFiche = false;

// About 600 dots per inch for a picture `largeurCm` wide, within a bitmap of reasonable size.
int RatioImpression(double largeurCm, int largeurPixels)
{
    return std::clamp(int(std::ceil(largeurCm * 600 / 2.54 / std::max(largeurPixels, 1))), 1, 8);
}
}  // namespace

void TModuleF::ConstruitMenuImage()
{
    Canevas->setFocusPolicy(Qt::StrongFocus);
    Canevas->setAccessibleName(QStringLiteral("Image du mouvement"));
    Canevas->setAccessibleDescription(
        QStringLiteral("Espace : lecture ou arrêt ; flèches : image suivante ou précédente ; "
                       "Début, Fin : première ou dernière image ; menu : copier, enregistrer, imprimer"));
    Canevas->OnKeyDown = [this](const QKeyEvent& e) { return CanevasKeyDown(e); };
    Canevas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Canevas, &QWidget::customContextMenuRequested, this, &TModuleF::CanevasMenu);

    // White paper unless the dialog is told otherwise.
    couleursImpression_ = true;
    MenuImage = new QMenu(this);
    MenuImage->setObjectName(QStringLiteral("MenuImage"));
    // The shortcut works wherever the focus is in the window, or on the
    // picture alone: Ctrl+C is the input boxes' own copy elsewhere.
    auto item = [this](const char* nom, const QString& texte, QKeyCombination touche, QWidget* ou, auto clic) {
        auto* a = new QAction(texte, this);
        a->setObjectName(QLatin1String(nom));
        if (touche.key() != Qt::Key_unknown)
            a->setShortcut(touche);
        a->setShortcutContext(ou == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
        ou->addAction(a);
        connect(a, &QAction::triggered, this, clic);
        MenuImage->addAction(a);
        return a;
    };
    CopierItem = item("CopierItem", QStringLiteral("Copier l'image"), Qt::CTRL | Qt::Key_C, Canevas,
                      &TModuleF::CopierBoutClick);
    EnregistrerItem = item("EnregistrerItem", QStringLiteral("Enregistrer l'image…"), Qt::CTRL | Qt::Key_S, this,
                           &TModuleF::EnregistrerItemClick);
    item("AnimationItem", QStringLiteral("Enregistrer l'animation…"), {}, this, [this] {
        // Each image drawn by the module's own hooks into bitmaps of its own,
        // NumImage set for that image alone: the window's image and bitmaps stay.
        if (imageBmp_.isNull())
            return;
        StopBoutClick();
        const QString chemin =
            DemandeFichier(this, QStringLiteral("Enregistrer l'animation"), QStandardPaths::PicturesLocation,
                           NomAnimation(description_.NomCourt), QStringLiteral("Images GIF animées (*.gif)"),
                           QStringLiteral("gif"));
        if (chemin.isEmpty())
            return;
        // At the picture's own size, whatever the screen's ratio.
        TBitmap fond = NouveauBitmap(largeurCanevas_, hauteurCanevas_);
        {
            TCanvas c(&fond);
            DessineCadre(c, Vue());
            DessineDecor(c);
        }
        const int16_t montree = lecture_.NumImage;
        EnregistreAnimation(this, chemin, fond.size(), lecture_.NbImages, CentiemesParImage(playTimer_.interval()),
                            [this, &fond, montree](int n) {
                                lecture_.NumImage = static_cast<int16_t>(n);
                                TBitmap image = fond;
                                {
                                    TCanvas c(&image);
                                    DessineMobiles(c);
                                }
                                lecture_.NumImage = montree;
                                return image;
                            });
    });
    ImprimerItem =
        item("ImprimerItem", QStringLiteral("Imprimer…"), Qt::CTRL | Qt::Key_P, this, &TModuleF::ImprimerItemClick);
    item("FicheItem", QStringLiteral("Imprimer une fiche…"), Qt::CTRL | Qt::SHIFT | Qt::Key_P, this,
         [this] {
             // Traces and names on, whatever the window shows; the image shown.
             if (imageBmp_.isNull())
                 return;
             StopBoutClick();
             const uint8_t montres = lecture_.PlayFlags;
             lecture_.PlayFlags |= Flag::TraceA | Flag::TraceB | Flag::TraceC | Flag::Noms;
             TTableauPositions tableau = TableauPositions();
             NommePoints(tableau, description_.Points);
             std::vector<TMarqueEcran> croix;
             for (const TMarqueEcran& m : MarquesEcran())
                 if (m.Point == 0)
                     croix.push_back(m);
             if (!croix.empty())
                 croix.pop_back();  // the position shown, a marker or the body, not a cross
             lecture_.PlayFlags = montres;
             const double etendue = largeurCanevas_ * UniteParPixel();
             // Upright or on its side: whichever a round scale fills best, on an A4
             // page inside its margins, the picture's height within the page's.
             const double rapport = double(largeurCanevas_) / std::max<int>(hauteurCanevas_, 1);
             const double debout = std::min(18.0, HauteurImageFiche(25.7) * rapport);
             const TEchelleFiche nominale = ChoisitEchelle(etendue, tableau.Unite,
                                                           {debout, std::min(25.7, HauteurImageFiche(18.0) * rapport)});
             const bool couchee = nominale.PapierCm != debout;
             const QString pdf =
                 QDir(DossierPropose(QStandardPaths::DocumentsLocation)).filePath(NomImage(QStringLiteral("fiche.pdf")));
             auto page = [&, this](bool couleurs) {
                 TSettings impression = Settings;
                 if (couleurs)
                     CouleursImpression(impression);
                 const TCouleursVue c = CouleursDe(impression);
                 auto fiche = std::make_shared<TFiche>();
                 fiche->Titre = QStringLiteral("Kinovex — ") + QString::fromUtf8(description_.Titre).trimmed();
                 ratioImpose = RatioImpression(nominale.LargeurCm, largeurCanevas_);
                 lecture_.PlayFlags |= Flag::TraceA | Flag::TraceB | Flag::TraceC | Flag::Noms;
                 fiche->Image = ImageEnCouleurs(c);
                 lecture_.PlayFlags = montres;
                 ratioImpose = 0;
                 const bool prof = professeurFiche;
                 const std::vector<TMarqueEcran> lesCroix = croix;
                 const TTableauPositions t = tableau;
                 return TPage{fiche->Titre, fiche->Image, QString(),
                              [fiche, prof, lesCroix, t, etendue](QPainter& p, QSize taille, int resolution) {
                                  // The scale for this page as it is: its width, and its height
                                  // less the sheet's text.
                                  const double largeur = taille.width() * 2.54 / resolution;
                                  const double hauteur = HauteurImageFiche(taille.height() * 2.54 / resolution);
                                  const double rapport = double(fiche->Image.width()) / fiche->Image.height();
                                  fiche->Echelle =
                                      ChoisitEchelle(etendue, t.Unite, std::min(largeur, hauteur * rapport));
                                  RemplitFiche(*fiche, t, lesCroix, prof);
                                  DessineFiche(p, taille, resolution, *fiche);
                              }};
             };
             QString erreur;
             if (ImprimeAvecDialogue(this, pdf, couleursFiche, page, erreur,
                                     TOptionsImpression{couchee, &professeurFiche})
                 == TImpression::Echouee)
                 Avertissement(erreur.isEmpty()
                                   ? QStringLiteral("L'impression n'a pas pu commencer.\rVérifiez l'imprimante choisie.")
                                   : erreur + QStringLiteral("\rLe fichier n'a pas été enregistré."),
                               this);
         });
    TableauItem = item("TableauItem", QStringLiteral("Tableau des positions…"), Qt::CTRL | Qt::Key_T, this,
                       &TModuleF::TableauItemClick);
    MesurerItem =
        item("MesurerItem", QStringLiteral("Mesurer"), Qt::CTRL | Qt::Key_M, this, &TModuleF::MesurerItemClick);
    MesurerItem->setCheckable(true);
    // Off at each opening, as the traces are: the flag is the playback's.
    QAction* noms = item("NomsItem", QStringLiteral("Noms des points"), {}, this, [this](bool oui) {
        lecture_.Pose(Flag::Noms, oui);
        if (!lecture_.Playing())
            DessineImage();
    });
    noms->setCheckable(true);

    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), this);
    aide->setObjectName(QStringLiteral("AideTouche"));
    connect(aide, &QShortcut::activated, this, &TModuleF::AideBoutClick);
}

void TModuleF::CanevasMenu(QPoint p)
{
    CompleteMenuImage(MenuImage);
    findChild<QAction*>(QStringLiteral("NomsItem"))->setChecked(lecture_.Trace(Flag::Noms));
    // Not modal: the free fall's right button, playback and the timer go on.
    MenuImage->popup(Canevas->mapToGlobal(p));
}

bool TModuleF::CanevasKeyDown(const QKeyEvent& e)
{
    if (e.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (e.key()) {
    case Qt::Key_Space:
        // Held down, it would start and stop at the keyboard's rate.
        if (!e.isAutoRepeat())
            lecture_.Playing() ? StopBoutClick() : PlayBoutClick();
        return true;
    case Qt::Key_Right:
        AvantBoutClick();
        return true;
    case Qt::Key_Left:
        ArriereBoutClick();
        return true;
    case Qt::Key_Home:
        DebutBoutClick();
        return true;
    case Qt::Key_End:
        FinBoutClick();
        return true;
    default:
        return false;
    }
}

void TModuleF::OrdonneTabulation()
{
    // The picture comes first: above the bottom panel, left of the column.
    // Then the controls that take the focus as they read, in rows (a control
    // whose middle lies within the first of a row joins it), left to right.
    // The speed buttons take no focus: the picture's keys do what they do.
    struct TPlaceControle {
        QWidget* w;
        QRect place;
    };
    std::vector<TPlaceControle> controles;
    for (QWidget* w : findChildren<QWidget*>())
        if (w != Canevas && w->window() == this && (w->focusPolicy() & Qt::TabFocus) && !w->isHidden())
            controles.push_back({w, QRect(w->mapTo(this, QPoint(0, 0)), w->size())});
    std::stable_sort(controles.begin(), controles.end(), [](const TPlaceControle& a, const TPlaceControle& b) {
        return a.place.center().y() < b.place.center().y();
    });
    std::vector<std::vector<TPlaceControle>> rangs;
    for (const TPlaceControle& c : controles) {
        if (rangs.empty() || c.place.center().y() > rangs.back().front().place.bottom())
            rangs.emplace_back();
        rangs.back().push_back(c);
    }
    QWidget* precedent = Canevas;
    for (auto& rang : rangs) {
        std::stable_sort(rang.begin(), rang.end(),
                         [](const TPlaceControle& a, const TPlaceControle& b) { return a.place.x() < b.place.x(); });
        for (const TPlaceControle& c : rang) {
            setTabOrder(precedent, c.w);
            precedent = c.w;
        }
    }
}

// --- Saving and printing ---------------------------------------------------

TBitmap TModuleF::ImageEnCouleurs(const TCouleursVue& couleurs)
{
    TBitmap fond = NouveauBitmap(largeurCanevas_, hauteurCanevas_, ratioImpose ? ratioImpose : RatioBitmap(this));
    if (fond.isNull())
        return fond;
    couleursAutres_ = &couleurs;
    {
        TCanvas c(&fond);
        DessineCadre(c, Vue());
        DessineDecor(c);
    }
    TBitmap image = fond;
    {
        TCanvas c(&image);
        DessineMobiles(c);
    }
    couleursAutres_ = nullptr;
    return image;
}

QString TModuleF::NomImage(const QString& suffixe) const
{
    return QStringLiteral("%1-image-%2.%3")
        .arg(QString::fromUtf8(description_.NomCourt))
        .arg(lecture_.NumImage)
        .arg(suffixe);
}

bool TModuleF::EnregistreImage(const QString& chemin)
{
    if (imageBmp_.isNull())
        return false;
    const TBitmap image = imageBmp_;
    return EcritFichier(
        chemin, [&image](QIODevice& fichier) { return image.save(&fichier, "PNG"); }, this);
}

void TModuleF::EnregistrerItemClick()
{
    if (imageBmp_.isNull())
        return;
    // The image of now: a picture still playing while the dialog is up would change.
    StopBoutClick();
    const QString chemin =
        DemandeFichier(this, QStringLiteral("Enregistrer l'image"), QStandardPaths::PicturesLocation, NomImage(),
                       QStringLiteral("Images PNG (*.png)"), QStringLiteral("png"));
    if (!chemin.isEmpty())
        EnregistreImage(chemin);
}

QString TModuleF::Legende() const
{
    QStringList morceaux{QString::fromUtf8(description_.Titre).trimmed()};
    const QString entrees = TexteEntrees();
    if (!entrees.isEmpty())
        morceaux << entrees;
    morceaux << QStringLiteral("image %1 sur %2").arg(lecture_.NumImage).arg(lecture_.NbImages)
             << QLocale(QLocale::French, QLocale::France).toString(QDate::currentDate(), QLocale::ShortFormat);
    return morceaux.join(QStringLiteral(" — "));
}

TPage TModuleF::Page(bool couleursImpression)
{
    // Drawn again for the paper, the points named, at a ratio near a printer's
    // resolution: never the screen's bitmap scaled up.
    TSettings couleurs = Settings;
    if (couleursImpression)
        CouleursImpression(couleurs);
    const uint8_t montres = lecture_.PlayFlags;
    lecture_.PlayFlags |= Flag::Noms;
    ratioImpose = RatioImpression(18, largeurCanevas_);
    const TBitmap image = ImageEnCouleurs(CouleursDe(couleurs));
    ratioImpose = 0;
    lecture_.PlayFlags = montres;
    return {QStringLiteral("Kinovex — ") + QString::fromUtf8(description_.Titre).trimmed(), image, Legende()};
}

bool TModuleF::ImprimePdf(const QString& chemin, bool couleursImpression)
{
    if (imageBmp_.isNull())
        return false;
    QString erreur;
    if (ImprimeEnPdf(chemin, Page(couleursImpression), erreur))
        return true;
    Avertissement(erreur.isEmpty() ? QStringLiteral("L'impression n'a pas pu commencer.")
                                   : erreur + QStringLiteral("\rLe fichier n'a pas été enregistré."),
                  this);
    return false;
}

void TModuleF::ImprimerItemClick()
{
    if (imageBmp_.isNull())
        return;
    StopBoutClick();
    // With no printer at all, the dialog offers a PDF file: named after the
    // image, in the documents folder.
    const QString pdf = QDir(DossierPropose(QStandardPaths::DocumentsLocation)).filePath(NomImage(QStringLiteral("pdf")));
    QString erreur;
    if (ImprimeAvecDialogue(this, pdf, couleursImpression_, [this](bool couleurs) { return Page(couleurs); }, erreur)
        == TImpression::Echouee)
        Avertissement(erreur.isEmpty() ? QStringLiteral("L'impression n'a pas pu commencer.\rVérifiez l'imprimante choisie.")
                                       : erreur + QStringLiteral("\rLe fichier n'a pas été enregistré."),
                      this);
}

void TModuleF::TableauItemClick()
{
    // The image stays put while the table is read: it counts the rows shown.
    StopBoutClick();
    // The graph draws each point in its trace colour, in the order of the table's points.
    std::vector<TColor> couleurs;
    for (const auto& [point, couleur] : {std::pair{Points::A, Settings.clTraceA}, std::pair{Points::B, Settings.clTraceB},
                                          std::pair{Points::C, Settings.clTraceC}})
        if (description_.Points & point)
            couleurs.push_back(couleur);
    TTableauPositions tableau = TableauPositions();
    if (lecture_.Trace(Flag::Noms))
        NommePoints(tableau, description_.Points);
    MontreTableau(this, QString::fromUtf8(description_.Titre), description_.NomCourt, tableau, lecture_.NumImage,
                  couleurs);
}

void TModuleF::MesurerItemClick()
{
    // The action has just toggled its own tick: the tool follows it.
    mesure_->Active(MesurerItem->isChecked());
}
