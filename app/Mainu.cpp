/*
 * Builds and runs the home window: a launcher list and a menu bar that open the modules and
 * dialogs, over a patterned surface with a display check at the bottom. The constructor creates
 * the controls, then FormCreate reads the settings and applies them. The first show hands out the
 * remembered window places, keeping those of modules not built yet in PlacesPromises until
 * PlaceFenetre claims them. Closing the window gathers the places back into Settings, writes the
 * file and ends the message loop, so each way of quitting has to go through close().
 */
#include "app/Mainu.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <string>
#include <vector>

#include "accessory/AboutU.h"
#include "app/Formes.h"
#include "app/MessagesOptions.h"
#include "accessory/SplashU.h"
#include "accessory/Tipu.h"
#include "app/Modules.h"
#include "modules/framework/ModuleF.h"
#include "platform/Aide.h"
#include "platform/Application.h"
#include "platform/Avertissement.h"
#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "platform/Fontes.h"
#include "platform/IniFile.h"
#include "platform/Ressources.h"
#include "platform/Systeme.h"
#include "platform/TailleAffichage.h"
#include "settings/Optionu.h"
#include "settings/Placement.h"
#include "settings/Services.h"
#include "settings/Settings.h"

// Set at the start of the constructor, and put back to null by DetruitFormes after the delete.
// TSurface reaches the window through it, so it must be valid whenever the surface gets an event.
TMainF* MainF = nullptr;

namespace {
constexpr TColor Bleu = RGBCouleur(0, 0, 255);
constexpr TColor Gris = RGBCouleur(128, 128, 128);
constexpr int LargeurMin = 500;
constexpr int HauteurMin = 390;

QString Utf8(const std::string& s)
{
    return QString::fromStdString(s);
}

// The lines of the modules' part of the launcher list that no row takes, grey:
// the numbers left in their order, at the tops left in theirs.
std::vector<TLigneLanceur> LignesNonUtilisees()
{
    // 5, 6, 11 and 12 are left out: the constructor gives them to its own fixed lines. The eight
    // numbers here go with eight tops 24 pixels apart, from 16 to 184.
    constexpr int numeros[] = {1, 2, 3, 4, 7, 8, 9, 10};
    const std::vector<const TModule*> modules = ModulesAuLanceur();
    auto prise = [&modules](auto champ, int valeur) {
        return std::any_of(modules.begin(), modules.end(), [&](const TModule* m) { return m->Ligne.*champ == valeur; });
    };
    std::vector<int> libres, hauts;
    for (std::size_t i = 0; i < std::size(numeros); ++i) {
        if (!prise(&TLigneLanceur::Numero, numeros[i]))
            libres.push_back(numeros[i]);
        if (const int haut = 16 + 24 * int(i); !prise(&TLigneLanceur::Haut, haut))
            hauts.push_back(haut);
    }
    std::vector<TLigneLanceur> lignes;
    // The two lists differ in length when a module's number or top is not among the eight; the
    // shorter one sets the count.
    for (std::size_t i = 0; i < std::min(libres.size(), hauts.size()); ++i)
        lignes.push_back({libres[i], hauts[i], " Non utilisé ( pour l'instant ) "});
    return lignes;
}

// The windows whose place and size the settings remember: the home window
// (no row), and each module whose description names a section.
std::vector<std::pair<const TModule*, TPlacement*>> Memorisees()
{
    // The pointers lead to the placements held by Settings, so what closeEvent writes through them
    // is in place when EcritOptions runs.
    std::vector<std::pair<const TModule*, TPlacement*>> fenetres = {{nullptr, &Settings.Place(TMainF::Section)}};
    for (const TModule& m : Modules())
        if (const char* section = m.Description->Section)
            fenetres.emplace_back(&m, &Settings.Place(section));
    return fenetres;
}

// The window of a row if it is built; the home window for none.
QWidget* Existante(const TModule* m)
{
    // Null here means a module not built yet, which the callers must test for.
    if (m)
        return m->Existante();
    return MainF;
}

// What adjustSize() gives a one-line label with neither frame nor margin (its
// sizeHint()), from one layout of its text where QLabel's hints lay it out three times.
void AjusteLigne(QLabel* label)
{
    label->resize(label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, label->text()).size());
}
}  // namespace

// The window's own surface: the pattern, the hover reset, the launcher list.
class TSurface : public QWidget {
public:
    explicit TSurface(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Surface"));
        // Without tracking, moves would arrive only with a button held, and the hover colour would
        // not be reset.
        setMouseTracking(true);
        // FormPaint may draw nothing, with few colours or the pattern switched off; this plain
        // fill is then what shows.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, VersQColor(clBtnFace));
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override { MainF->FormPaint(this); }
    void mouseMoveEvent(QMouseEvent*) override { MainF->FormMouseMove(); }
    void resizeEvent(QResizeEvent*) override
    {
        // Bevel1, Panel1 and Bevel2 must exist by the first resize event; the constructor creates
        // them before it sizes the window. At a height of 352 the panel starts at 332 and Bevel2
        // takes the three rows above it, from 329.
        MainF->Bevel1->setGeometry(0, 0, width(), 3);
        MainF->Panel1->setGeometry(0, height() - 20, width(), 20);
        MainF->Bevel2->setGeometry(0, height() - 23, width(), 3);
    }
};

TMainF::TMainF()
{
    // First of all, since the surface's handlers and the functions above use MainF rather than a
    // pointer of their own.
    MainF = this;
    setObjectName(QLatin1String(Section));
    setFont(Police());
    setWindowIcon(IconeProgramme());
    auto* surface = new TSurface(this);
    setCentralWidget(surface);

    // Controls that raise no hover event: the pointer over them reaches nobody.
    auto muet = [](QWidget* w) { w->setAttribute(Qt::WA_NoMousePropagation); };

    // A line of the list, l<n> with its bullet b<n>.
    std::vector<TLabel*> lignes;
    // Also records the label in lignes, so that the launcher font can be set on all the lines at
    // the end, once the fonts are ready.
    auto ligne = [&](const TLigneLanceur& l) {
        auto* label = new TLabel(QString::fromUtf8(l.Texte), surface);
        label->setObjectName(QStringLiteral("l%1").arg(l.Numero));
        label->move(56, l.Haut);
        auto* puce = new QLabel(surface);
        puce->setObjectName(QStringLiteral("b%1").arg(l.Numero));
        puce->setGeometry(32, l.Haut + 5, 13, 9);
        muet(puce);
        lignes.push_back(label);
        return std::pair{label, puce};
    };
    // The modules' lines first, from their rows, then the grey ones no row takes.
    for (const TModule* m : ModulesAuLanceur()) {
        const auto [label, puce] = ligne(m->Ligne);
        // The menu item stays null until the Utiliser menu is filled further down.
        Lanceurs.push_back({m, label, puce, nullptr});
    }
    for (const TLigneLanceur& l : LignesNonUtilisees()) {
        const auto [label, puce] = ligne(l);
        label->SetCouleur(Gris);
        muet(label);
        nonUtilises_.push_back(puce);
    }
    // These four must be set before the first call of Actifs(), which returns their pointers along
    // with the modules' lines.
    std::tie(l11, b11) = ligne({11, 220, " Autres logiciels de physique "});
    std::tie(l12, b12) = ligne({12, 244, " Accès aux options "});
    std::tie(l6, b6) = ligne({6, 268, " Aide"});
    std::tie(l5, b5) = ligne({5, 292, " Quitter"});
    for (TLabel* actif : Actifs()) {
        actif->setMouseTracking(true);
        connect(actif, &TLabel::MouseMove, this, [this, actif] { l1MouseMove(actif); });
    }
    for (TLabel* l : {l5, l6, l12})
        connect(l, &TLabel::Click, this, [this, l] { l1Click(l); });
    connect(l11, &TLabel::Click, this, &TMainF::l11Click);

    // Never shown: FormCreate loads the three bullet images into them and copies the pixmaps to
    // the visible bullets.
    bgris = new QLabel(surface);
    brouge = new QLabel(surface);
    bbleu = new QLabel(surface);
    for (QLabel* source : {bgris, brouge, bbleu})
        source->hide();
    bgris->setObjectName(QStringLiteral("bgris"));
    brouge->setObjectName(QStringLiteral("brouge"));
    bbleu->setObjectName(QStringLiteral("bbleu"));

    Bevel1 = new TBevel(QStringLiteral("Bevel1"), TBevel::LigneHaut, true, surface);
    Bevel2 = new TBevel(QStringLiteral("Bevel2"), TBevel::LigneHaut, true, surface);
    Panel1 = new QWidget(surface);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    muet(Bevel1);
    muet(Bevel2);
    muet(Panel1);
    Panel1->setAutoFillBackground(true);
    ModeLab = new QLabel(Panel1);
    ModeLab->setObjectName(QStringLiteral("ModeLab"));
    ModeLab->move(8, 2);
    WarningLab = new QLabel(Panel1);
    WarningLab->setObjectName(QStringLiteral("WarningLab"));
    WarningLab->move(8, 2);

    Button1 = new QPushButton(QStringLiteral("Button1"), surface);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(272, 264, 89, 33);
    Button1->setVisible(false);
    connect(Button1, &QPushButton::clicked, this, &TMainF::Button1Click);

    TipTimer.setTimerType(Qt::PreciseTimer);
    // Repeating, not single-shot: while the splash card is up, TipTimerTimer lets the tick go by
    // and tries again half a second later.
    TipTimer.setInterval(500);
    connect(&TipTimer, &QTimer::timeout, this, &TMainF::TipTimerTimer);

    // The menu bar.
    auto action = [this](QMenu* menu, const char* nom, const char* texte) {
        QAction* a = menu->addAction(QString::fromUtf8(texte));
        a->setObjectName(QLatin1String(nom));
        return a;
    };
    QMenuBar* barre = menuBar();
    Utilise1 = barre->addMenu(QStringLiteral("&Utiliser"));
    Utilise1->setObjectName(QStringLiteral("Utilise1"));
    // Each module's line runs its item.
    for (TLanceur& l : Lanceurs) {
        l.Item = Utilise1->addAction(QString::fromUtf8(l.Module->TexteItem));
        l.Item->setObjectName(QStringLiteral("m%1").arg(l.Module->Ligne.Numero));
        connect(l.Item, &QAction::triggered, this, [this, m = l.Module] { OuvreDepuisLanceur(*m); });
        connect(l.Ligne, &TLabel::Click, l.Item, &QAction::trigger);
    }
    Utilise1->addSeparator();
    m5 = action(Utilise1, "m5", "&Quitter");
    Edition1 = barre->addMenu(QStringLiteral("&Edition"));
    Edition1->setObjectName(QStringLiteral("Edition1"));
    CalcMenu = action(Edition1, "CalcMenu", "&Calculatrice");
    Edition1->addSeparator();
    ClearMenu = action(Edition1, "ClearMenu", "&Vider le presse-papiers");
    Options1 = barre->addMenu(QStringLiteral("&Options"));
    Options1->setObjectName(QStringLiteral("Options1"));
    Option1Menu = action(Options1, "Option1Menu", "&Générales");
    Option2Menu = action(Options1, "Option2Menu", "&Modules");
    Option3Menu = action(Options1, "Option3Menu", "&Couleurs");
    Options1->addSeparator();
    ImportMenu = action(Options1, "ImportMenu", "&Importer les options depuis une disquette");
    ExportMenu = action(Options1, "ExportMenu", "&Exporter les options vers une disquette");
    Aide1 = barre->addMenu(QStringLiteral("&Aide"));
    Aide1->setObjectName(QStringLiteral("Aide1"));
    m6 = action(Aide1, "m6", "&Aide de Kinovex");
    Aproposde1 = action(Aide1, "Aproposde1", "A &propos de...");
    Aide1->addSeparator();
    Astucedujour1 = action(Aide1, "Astucedujour1", "A&stuce du jour");
    Aide1->addSeparator();
    Lisezmoi1 = action(Aide1, "Lisezmoi1", "&Lisez moi");

    connect(m5, &QAction::triggered, this, &TMainF::m5Click);
    connect(m6, &QAction::triggered, this, &TMainF::m6Click);
    connect(CalcMenu, &QAction::triggered, this, &TMainF::CalcMenuClick);
    connect(ClearMenu, &QAction::triggered, this, &TMainF::ClearMenuClick);
    // Refreshes the state of ClearMenu just before the menu opens, as the clipboard may have
    // changed since the last time.
    connect(Edition1, &QMenu::aboutToShow, this, &TMainF::Edition1Click);
    for (QAction* a : {Option1Menu, Option2Menu, Option3Menu})
        connect(a, &QAction::triggered, this, [this, a] { Option1MenuClick(a); });
    connect(ImportMenu, &QAction::triggered, this, &TMainF::ImportMenuClick);
    connect(ExportMenu, &QAction::triggered, this, &TMainF::ExportMenuClick);
    connect(Aproposde1, &QAction::triggered, this, &TMainF::Aproposde1Click);
    connect(Astucedujour1, &QAction::triggered, this, &TMainF::Astucedujour1Click);
    connect(Lisezmoi1, &QAction::triggered, this, &TMainF::Lisezmoi1Click);

    // Needs the labels, the bullets and the launcher rows, and so comes after them; it reads the
    // settings that the rest of the window depends on.
    FormCreate();

    // Text is measured from here on, and not before: the fonts, prepared on
    // their own thread meanwhile, are waited for.
    AttendsFontes();
    // The family the window's font was found in ("Arial" where it is installed, the
    // family fontconfig gives for it elsewhere), named: the bold italic face is then
    // found without sorting every installed font for "Arial" a second time.
    const QFont policeLanceur = ::Police(QFontInfo(font()).family(), 16, true, true);
    // The font goes first, since AjusteLigne measures the text with the label's current font.
    for (TLabel* l : lignes) {
        l->setFont(policeLanceur);
        AjusteLigne(l);
    }
    // The menu bar's height is added so that the surface gets 352 rows: the last line, at 292,
    // then stays clear of the bevel at 329.
    resize(461, 352 + barre->sizeHint().height());
}

// Static, because Demarre hands this font to PrepareFonte before the window exists. The :: in the
// body is needed: the member's name hides the free function.
QFont TMainF::Police()
{
    return ::Police(QStringLiteral("Arial"), 11);
}

TMainF::~TMainF()
{
    // FormDestroy: the pattern goes, and so does the help viewer.
    motif_ = QImage();
    Aide().Ferme();
}

// Gives the lines that react to the pointer, with the grey unused ones left out. The list is
// rebuilt at each call, so it must not be asked for before l5, l6, l11 and l12 are set.
std::vector<TLabel*> TMainF::Actifs() const
{
    std::vector<TLabel*> actifs;
    for (const TLanceur& l : Lanceurs)
        actifs.push_back(l.Ligne);
    actifs.insert(actifs.end(), {l5, l6, l11, l12});
    return actifs;
}

void TMainF::FormCreate()
{
    // Paths and settings come before any other window exists.
    InitChemins(RepertoireProgramme().toStdString(), RepertoireConfiguration());
    // The paths must be known by now. The result is kept for showEvent, which reports a file that
    // could not be taken once there is a window to put the message over.
    EtatOptions = LitOptions("");
    setWindowTitle(Utf8(Settings.Titre));
    VerifieEcran();

    Aide().DefinitFichier(Utf8(Settings.RepProgramme) + QStringLiteral("/Kinovex.html"));
    DefinitPauseBulles(700);
    DefinitBulles(Settings.HintFlag);
    // The hand is registered under number 1 before the labels ask for cursor 1.
    DefinitCurseur(1, CurseurMain());
    for (TLabel* actif : Actifs())
        actif->setCursor(Curseur(1));

    // Bullets: the background colour, taken at column 12, row 1, becomes the panel's.
    auto puce = [](QLabel* source, const char* nom) {
        QImage image = ChargeBitmap(QLatin1String(nom), RatioBitmap(source)).convertToFormat(QImage::Format_RGB32);
        if (!image.isNull())
            RemplaceCouleurDe(image, 12, 1, clBtnFace);
        source->setPixmap(QPixmap::fromImage(image));
        return image;
    };
    // Blue marks the modules, red the options, help and quit lines, grey the unused lines and the
    // one for other software.
    const QPixmap gris = QPixmap::fromImage(puce(bgris, "bgris"));
    const QPixmap rouge = QPixmap::fromImage(puce(brouge, "brouge"));
    const QPixmap bleu = QPixmap::fromImage(puce(bbleu, "bbleu"));
    for (const TLanceur& l : Lanceurs)
        l.Puce->setPixmap(bleu);
    for (QLabel* b : {b5, b6, b12})
        b->setPixmap(rouge);
    for (QLabel* b : nonUtilises_)
        b->setPixmap(gris);
    b11->setPixmap(gris);
}

const QImage& TMainF::Motif()
{
    // Decoded for the first paint that shows it, not before the window is up.
    if (motif_.isNull() && !motifCharge_) {
        motifCharge_ = true;
        motif_ = ChargeBitmap(QStringLiteral("FOND"), RatioBitmap(this)).convertToFormat(QImage::Format_RGB32);
        if (!motif_.isNull())
            RemplaceCouleurDe(motif_, 1, 1, clBtnFace);
    }
    return motif_;
}

void TMainF::VerifieEcran()
{
    // With no screen at all, the check still runs on zeros, so that Affichage is filled in.
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran) {
        Affichage = VerifieAffichage(0, 0, 0);
        return;
    }
    // Qt gives the geometry in logical pixels; the ratio turns it into the screen's own. 1280 ×
    // 720 at a ratio of 1.5 is shown as 1920 × 1080.
    const QSize taille = ecran->geometry().size() * ecran->devicePixelRatio();
    Affichage = VerifieAffichage(ecran->depth(), taille.width(), taille.height());
}

void TMainF::AfficheEtat()
{
    ModeLab->setText(Utf8(Affichage.Texte));
    // ModeLab must have its final width before WarningLab is placed 10 pixels to its right.
    AjusteLigne(ModeLab);
    WarningLab->move(ModeLab->x() + ModeLab->width() + 10, 2);
    QPalette p = WarningLab->palette();
    if (Affichage.Faible) {
        WarningLab->setText(QString::fromUtf8(TexteConseil));
        p.setColor(QPalette::WindowText, VersQColor(RGBCouleur(255, 0, 0)));
    } else {
        WarningLab->setText(QString::fromUtf8(TexteConvenable));
        p.setColor(QPalette::WindowText, VersQColor(RGBCouleur(0, 128, 0)));
    }
    WarningLab->setPalette(p);
    AjusteLigne(WarningLab);
}

void TMainF::FormPaint(QWidget* surface)
{
    // Motif() is tested last, so the image is not decoded when the colours or the option rule the
    // pattern out. The call also fills motif_, which the lines below use directly.
    if (Affichage.NbCouleurs <= 256 || !Settings.MotifFlag || Motif().isNull())
        return;
    TCanvas c(surface);
    const int w = TailleLogique(motif_).width();
    const int h = TailleLogique(motif_).height();
    // The <= adds the partial tile at the edge: a width of 461 with tiles of 64 gives j from 0 to
    // 7, which covers 512.
    for (int i = 0; i <= surface->height() / h; ++i)
        for (int j = 0; j <= surface->width() / w; ++j)
            c.Draw(w * j, h * i, motif_);
}

void TMainF::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // needs nothing more.
    if (e->spontaneous())
        return;
    // Forgets the last hover at each return to the window: the line clicked to open a module may
    // still be blue, and the next move must recolour the list.
    DernierSurvol = nullptr;
    // The window is shown again each time a module closes; the tip, the message and the places
    // belong to the first show alone.
    if (!PremierAffichage)
        return;
    if (Settings.TipFlag)
        TipTimer.start();
    // Once, over the window: the file that could not be taken stays as it is.
    if (const std::string message = MessageOptionsLocales(EtatOptions, CheminOptions("")); !message.empty())
        QTimer::singleShot(0, this, [this, message] { Avertissement(QFile::decodeName(QByteArray::fromStdString(message)), this); });
    // A window not built yet takes its place when it is, as the file gave it now.
    for (const auto& [module, placement] : Memorisees()) {
        // The home window is always found here, so a promise never has a null module, and
        // PlaceFenetre can use its pointer unchecked.
        if (QWidget* fenetre = Existante(module))
            AppliquePlacement(fenetre, *placement);
        else
            PlacesPromises.emplace_back(module, *placement);
    }
    AfficheEtat();
    PremierAffichage = false;
}

// The order matters: places are gathered into Settings, converted if the program restarts at
// another size, then written, and the loop ends last.
void TMainF::closeEvent(QCloseEvent* e)
{
    TipTimer.stop();
    for (const auto& [module, placement] : Memorisees()) {
        // After the first show, a remembered module is either built, and read from its window, or
        // still has its promise, since PlaceFenetre drops the promise only for a window that
        // exists.
        if (QWidget* fenetre = Existante(module))
            RelevePlacement(fenetre, *placement);
        else
            for (const auto& [promis, place] : PlacesPromises)
                if (promis == module)
                    *placement = place;  // never opened: as it was read
    }
    // The next run shows the windows at the new size, where they are now.
    if (Redemarrage)
        PlacesAutreTaille(Settings, TailleAffichageEnCours(), Settings.Affichage);
    int code = 0;
    try {
        EcritOptions("");
    } catch (const EEcriture& erreur) {
        // The program still ends; the old file is whole.
        if (FinParSignal) {
            // On a signal the error goes to stderr, as a dialog would hold up the end of the
            // session. The messages may break their lines with \r, which becomes a space to keep
            // the output on one line, and the exit code is 1.
            std::string ligne = erreur.what();
            std::replace(ligne.begin(), ligne.end(), '\r', ' ');
            std::fprintf(stderr, "Kinovex : %s\n", ligne.c_str());
            code = 1;
        } else {
            Avertissement(QString::fromUtf8(erreur.what()), this);
        }
    }
    e->accept();
    // Demarre turned off quitting on the last window closed, so the loop has to be ended here.
    // This happens even when the save failed.
    QCoreApplication::exit(code);
}

void TMainF::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    BorneTailleExterieure(this, QSize(LargeurMin, HauteurMin));
}

void TMainF::l1MouseMove(TLabel* sender)
{
    // A move within the same line changes nothing, which spares recolouring the whole list for
    // each pixel.
    if (DernierSurvol == sender)
        return;
    // All lines go back to black first, so that at most one is blue, even if the pointer jumped
    // from line to line without crossing the surface.
    for (TLabel* actif : Actifs())
        actif->SetCouleur(clBlack);
    sender->SetCouleur(Bleu);
    DernierSurvol = sender;
}

void TMainF::FormMouseMove()
{
    if (DernierSurvol == this)
        return;
    for (TLabel* actif : Actifs())
        actif->SetCouleur(clBlack);
    // The window itself stands for "on no line"; it equals no label, so the next line entered is
    // coloured.
    DernierSurvol = this;
}

void TMainF::l1Click(TLabel* sender)
{
    // Each launcher label runs the click of its menu item.
    const std::pair<TLabel*, QAction*> items[] = {{l5, m5}, {l6, m6}, {l12, Option1Menu}};
    for (const auto& [label, item] : items)
        if (label == sender)
            item->trigger();
}

void TMainF::l11Click() { Aide().Rubrique(QStringLiteral("SOFTS")); }

// RaccordeModule calls this for a module window just built. If it was built before the home
// window's first show, no promise is found and showEvent places it instead.
void TMainF::PlaceFenetre(QWidget* module)
{
    for (auto p = PlacesPromises.begin(); p != PlacesPromises.end(); ++p)
        if (p->first->Existante() == module) {
            AppliquePlacement(module, p->second);
            // A promise serves once, or the place read at start would stay on after the user moved
            // the window. The erase invalidates the iterator, hence the return at once.
            PlacesPromises.erase(p);
            return;
        }
}

void TMainF::OuvreModule(QWidget* module)
{
    // Shown before the home window hides, so that one of the two is on screen throughout. The
    // module's Ferme signal, connected in RaccordeModule, brings the home window back.
    module->show();
    hide();
}

// Compares addresses, so the argument must be the table's own entry and not a copy. A module with
// no line in the launcher throws std::invalid_argument.
const TMainF::TLanceur& TMainF::LanceurDe(const TModule& module) const
{
    for (const TLanceur& l : Lanceurs)
        if (l.Module == &module)
            return l;
    throw std::invalid_argument("module sans ligne au lanceur");
}

// Forme() gives the window, built at its first use. A module with launcher access replaces the
// home window on screen; another one opens beside it.
void TMainF::OuvreDepuisLanceur(const TModule& module)
{
    if (module.Acces == TAcces::Lanceur)
        OuvreModule(module.Forme());
    else
        module.Forme()->show();
}

void TMainF::m5Click() { close(); }

void TMainF::Redemarre()
{
    // Set before close(): closeEvent reads it to convert the places, and Demarre reads it after
    // the loop to launch the new copy.
    Redemarrage = true;
    close();
}
void TMainF::m6Click() { Aide().Rubrique(QStringLiteral("Sommaire")); }

void TMainF::Option1MenuClick(QAction* sender)
{
    // The tab follows the item: 0 for general options, 1 for modules, 2 for colours. The
    // launcher's options line triggers Option1Menu and so lands on tab 0.
    OptionF->Classeur->setCurrentIndex(sender == Option1Menu ? 0 : sender == Option2Menu ? 1 : 2);
    OptionF->exec();
}

void TMainF::Aproposde1Click() { AboutF->exec(); }
void TMainF::Astucedujour1Click() { TipF->exec(); }

void TMainF::Lisezmoi1Click()
{
    OuvreTexte(Utf8(Settings.RepProgramme) + QStringLiteral("/lisezmoi.txt"));
}

void TMainF::Edition1Click()
{
    const QMimeData* contenu = QApplication::clipboard()->mimeData();
    // Enabled for an image alone: with text on the clipboard, or nothing, the item stays grey.
    ClearMenu->setEnabled(contenu && contenu->hasImage());
}

void TMainF::CalcMenuClick() { LanceCalculatrice(); }
void TMainF::ClearMenuClick() { QApplication::clipboard()->clear(); }

void TMainF::ImportMenuClick()
{
    // Tested first, so that a missing floppy gets its own message rather than a read error. The \r
    // in the text breaks the line.
    if (!DisqueDispo('a')) {
        Avertissement(QStringLiteral("Il n'y a pas de disquette\rdans le lecteur A\r"), this);
        return;
    }
    // A link, a file too large or unreadable is not taken: the settings stay as they are.
    if (const std::string message = MessageImport(LitOptions("A:\\")); !message.empty())
        Avertissement(QString::fromUtf8(message), this);
}

void TMainF::ExportMenuClick()
{
    if (!DisqueDispo('a')) {
        Avertissement(QStringLiteral("Il n'y a pas de disquette\rdans le lecteur A\r"), this);
        return;
    }
    // Caught here because an exception must not pass from a slot into Qt's event loop. The program
    // goes on after the warning.
    try {
        EcritOptions("A:\\");
    } catch (const EEcriture& erreur) {
        Avertissement(QString::fromUtf8(erreur.what()), this);
    }
}

void TMainF::TipTimerTimer()
{
    // Existante() looks without building: the splash card may never have been wanted, and using
    // the reference itself would create it.
    if (const TSplashF* splash = SplashF.Existante(); splash && splash->isVisible())
        return;
    // Stopped before exec(), which runs its own loop: a timer still ticking would call this again
    // and open the tip while it is already up.
    TipTimer.stop();
    TipF->exec();
}

// Shows each module whose access is not by the launcher, and leaves the home window on screen.
void TMainF::Button1Click()
{
    for (const TModule& m : Modules())
        if (m.Acces != TAcces::Lanceur)
            m.Forme()->show();
}
