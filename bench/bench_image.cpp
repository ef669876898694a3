// One frame of every module: the drawing functions alone on a bitmap (no
// window), and DessineImage's composition in the window (background restored
// where the last frame drew, moving parts), at the design size and at a
// 1920 × 1080 canvas with every trace on, stepping between the last image and
// the one before, each against one whole copy of the background at the same
// size, measured just before it (the ratio is printed beside the frame; the
// goal is at most 0.5). Then one recompute after an input change (the table
// and the background alone, then the whole spin click in the window), and the
// free fall's cursor.
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "modules/balle/Balleu.h"
#include "modules/balle/DessinBalle.h"
#include "modules/bloc/Blocu.h"
#include "modules/bloc/DessinBloc.h"
#include "modules/chute/Chuteu.h"
#include "modules/framework/Dessin.h"
#include "modules/framework/DessinModule.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

namespace {
using TDessinFn = std::function<void(TCanvas&, const TEchelle&, const TVue&)>;

// The projectile's and the slope's inputs and table, computed again after a change.
struct TVol {
    int16_t V0 = 0;
    int16_t Alpha = 0;
    void (*Calcule)(TVol&) = nullptr;
    TTablesBalle Tables{};
};

// What a module's own code gives the bench beyond its row of the table of
// modules (whose drawing reads the window's tables as it opens): drawing
// functions over the bench's own tables, where a recompute is timed.
struct TPropre {
    TModuleF* Fenetre;
    TDessinFn Fond{}, Mobiles{};
    TVol* Vol = nullptr;  // recomputed after an input change
    QSize Grand = {1920, 1080};  // the free fall's picture is twice as tall as wide
};

// A module measured: its window, its canvas as designed and on a large
// screen, and its own part.
struct TBanc {
    std::string Nom;  // the form's name without its F: "Roue"
    TModuleF* Fenetre;
    QSize Conception;  // its window may keep a taller one here, where no frame counts in its minimum
    QSize Grand;
    int16_t Derniere = 0;  // the last image
    TDessinFn Fond{}, Mobiles{};
    TVol* Vol = nullptr;
};

TVue VueDe(QSize canevas, int16_t image, bool traces)
{
    TVue v;
    v.NumImage = image;
    v.PlayFlags = traces ? Flag::TraceA | Flag::TraceB | Flag::TraceC : 0;
    v.Largeur = static_cast<int16_t>(canevas.width());
    v.Hauteur = static_cast<int16_t>(canevas.height());
    v.Couleurs = CouleursDe(Settings);  // as read at start-up: the defaults
    return v;
}

TEchelle EchelleDe(const TBanc& m, const TVue& v)
{
    return {m.Fenetre->Description().Echelle(v.Largeur, v.Hauteur)};
}

// The background as the window draws it: the frame, then the module's part.
void DessineFondComplet(TBitmap& bmp, const TBanc& m, const TEchelle& e, const TVue& v)
{
    TCanvas c(&bmp);
    DessineCadre(c, v);
    m.Fond(c, e, v);
}

std::string Taille(QSize s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

void Dessin(benchmark::State& etat, const TBanc& m, QSize canevas, bool traces)
{
    const TVue v = VueDe(canevas, traces ? m.Derniere : 1, traces);
    const TEchelle e = EchelleDe(m, v);
    // In the window's order: a copy to a destination just ahead of its
    // source in the page is several times slower (each load waits on the
    // store before it), and two bitmaps made one after the other may lie so.
    TBitmap image = NouveauBitmap(v.Largeur, v.Hauteur);
    TBitmap fondBmp = NouveauBitmap(v.Largeur, v.Hauteur);
    DessineFondComplet(fondBmp, m, e, v);
    for (auto _ : etat) {
        TCanvas c(&image);
        c.Draw(0, 0, fondBmp);
        m.Mobiles(c, e, v);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The window's client size for a canvas: below the bottom panel, or left of the column.
QSize Client(const TModuleF* f, QSize canevas)
{
    if (f->Description().Barre == TPlaceBarre::ColonneDroite)
        return {std::max(canevas.width(), canevas.height() / 2) + 160, canevas.height() + 6};
    return {canevas.width() + 10, canevas.height() + 80};
}

void Ouvre(TModuleF* f, QSize canevas, bool traces)
{
    MainF->OuvreModule(f);
    f->resize(Client(f, canevas));
    QApplication::processEvents();  // exposed: a repaint paints at once
    for (const char* nom : {"TraceACheck", "TraceBCheck", "TraceCCheck"})
        if (auto* boite = f->findChild<QCheckBox*>(QLatin1String(nom)); boite && boite->isChecked() != traces)
            boite->click();
    if (traces)
        f->findChild<TSpeedButton*>(QStringLiteral("FinBout"))->click();
}

// A module's row as the bench measures it: its canvas at its designed client
// size (the bottom panel's reverse of Client; beside the column, as the window
// lays it out), its last image, and its own part where there is one.
TBanc Banc(const TModule& m, std::span<const TPropre> propres)
{
    TModuleF* f = m.Forme();
    const TDescriptionModule& d = *m.Description;
    TPropre propre{.Fenetre = f};
    for (const TPropre& p : propres)
        if (p.Fenetre == f)
            propre = p;
    MainF->OuvreModule(f);
    f->resize(d.Largeur, d.Hauteur);
    QApplication::processEvents();
    const QSize conception = d.Barre == TPlaceBarre::PanneauBas ? QSize(d.Largeur - 10, d.Hauteur - 80)
                                                                : QSize(f->LargeurCanevas(), f->HauteurCanevas());
    TBanc banc{.Nom = std::string(d.Nom, std::strlen(d.Nom) - 1),
               .Fenetre = f,
               .Conception = conception,
               .Grand = propre.Grand,
               .Derniere = f->Lecture().NbImages,
               .Fond = propre.Fond ? propre.Fond : TDessinFn(m.Dessin->Fond),
               .Mobiles = propre.Mobiles ? propre.Mobiles : TDessinFn(m.Dessin->Mobiles),
               .Vol = propre.Vol};
    f->close();
    return banc;
}

// Opens the window, times `pas` and closes it; labelled with the canvas size.
void DansFenetre(benchmark::State& etat, TModuleF* f, QSize canevas, bool traces, const std::function<void()>& pas)
{
    Ouvre(f, canevas, traces);
    for (auto _ : etat)
        pas();
    etat.SetLabel(Taille({f->LargeurCanevas(), f->HauteurCanevas()}));
    f->close();
}

// A frame as a tick composes it: one image, then the next (with the traces,
// between the last image and the one before it).
void Fenetre(benchmark::State& etat, TModuleF* f, QSize canevas, bool traces)
{
    bool arriere = true;
    DansFenetre(etat, f, canevas, traces, [f, traces, &arriere] {
        if (traces) {
            auto& lecture = const_cast<TLecture&>(f->Lecture());
            arriere ? lecture.Arriere() : lecture.Avant();
            arriere = !arriere;
        }
        f->ComposeImage();
        benchmark::DoNotOptimize(f->ImageBmp().constBits());
    });
}

// The console's rows, a frame's with its cost in whole copies of the
// background measured just before it.
class TRapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> lignes = runs;
        for (Run& r : lignes) {
            const std::string nom = r.benchmark_name();
            const auto barre = nom.rfind('/');
            if (nom.size() > 14 && nom.compare(nom.size() - 14, 14, "/copie-du-fond") == 0) {
                copies_[nom.substr(0, barre)] = r.GetAdjustedRealTime();
            } else if (!r.report_label.empty()) {
                // "Roue/1920x1080/traces" is measured against "Roue/1920x1080/copie-du-fond".
                const std::string cas = nom.size() > 7 && nom.compare(nom.size() - 7, 7, "/traces") == 0
                                            ? nom.substr(0, nom.size() - 7)
                                            : nom;
                if (const auto c = copies_.find(cas); c != copies_.end() && c->second > 0) {
                    char texte[64];
                    std::snprintf(texte, sizeof texte, "  %.2f copie (but <= 0.50)", r.GetAdjustedRealTime() / c->second);
                    r.report_label += texte;
                }
            }
        }
        ConsoleReporter::ReportRuns(lignes);
    }

private:
    std::map<std::string, double> copies_;
};

// What a frame is compared with: one whole copy of the background into the
// window's own image, as after a new background (between other bitmaps the
// cost may differ, see above).
void CopieFond(benchmark::State& etat, TModuleF* f, QSize canevas)
{
    DansFenetre(etat, f, canevas, false, [f] {
        auto& image = const_cast<TBitmap&>(f->ImageBmp());
        TCanvas c(&image);
        c.Draw(0, 0, f->FondBmp());
        benchmark::DoNotOptimize(image.constBits());
    });
}

// A spin click on the angle, up then down: the table computed again and the
// background drawn, on a bitmap of the large size.
void Recalcul(benchmark::State& etat, const TBanc& m)
{
    const TVue v = VueDe(m.Grand, 1, false);
    const TEchelle e = EchelleDe(m, v);
    TBitmap fondBmp = NouveauBitmap(v.Largeur, v.Hauteur);
    TVol& vol = *m.Vol;
    const int16_t alpha = vol.Alpha;
    for (auto _ : etat) {
        vol.Alpha = static_cast<int16_t>(vol.Alpha == alpha ? alpha + 1 : alpha);
        vol.Calcule(vol);
        DessineFondComplet(fondBmp, m, e, v);
        benchmark::DoNotOptimize(fondBmp.constBits());
    }
    vol.Alpha = alpha;
    vol.Calcule(vol);
}

// The same in the window, as the user has it at the last image with the
// trace: the spin button's half clicked, the box rewritten, the image
// composed whole and put on the screen.
void Clic(benchmark::State& etat, TModuleF* f, QSize canevas)
{
    auto* spin = f->findChild<TSpinButton*>(QStringLiteral("AlphaSpin"));
    bool haut = true;
    DansFenetre(etat, f, canevas, true, [spin, &haut] {
        (haut ? spin->Haut() : spin->Bas())->click();
        haut = !haut;
    });
}

// The free fall's cursor line dragged by one row: the old row put back, the
// new one drawn, the read-out written; the image is not composed again.
void Curseur(benchmark::State& etat, QSize canevas)
{
    int y = 100;
    DansFenetre(etat, ChuteF, canevas, false, [&y] {
        ChuteF->CanevasMouseMove(Qt::LeftButton, 50, y);
        y = y == 100 ? 101 : 100;
    });
}

template <typename F>
void Enregistre(const std::string& nom, F f)
{
    benchmark::RegisterBenchmark(nom.c_str(), f);
}
}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()).constData(), 1);
    // No splash card and no tip of the day: nothing but the windows measured waits in the event loop.
    if (QFile ini(config.filePath(QStringLiteral("Kinovex.ini"))); ini.open(QIODevice::WriteOnly))
        ini.write("[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    QApplication app(argc, argv);

    CreeFormes();
    MainF->show();
    static TVol balle{BalleF->V0(), BalleF->Alpha(), [](TVol& b) { CalculeBalle(b.Tables, b.V0, b.Alpha); }};
    static TVol pente{0, BlocF->Alpha(), [](TVol& p) { CalculeBloc(p.Tables, p.Alpha); }};
    balle.Calcule(balle);
    pente.Calcule(pente);

    const TPropre propres[] = {
        {.Fenetre = ChuteF, .Grand = {540, 1080}},
        {.Fenetre = BalleF,
         .Fond = [](TCanvas& c, const TEchelle&, const TVue& v) { DessineFondBalle(c, balle.Tables, v); },
         .Mobiles = [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesBalle(c, balle.Tables, e, v); },
         .Vol = &balle},
        {.Fenetre = BlocF,
         .Fond = [](TCanvas& c, const TEchelle& e,
                    const TVue& v) { DessineFondBloc(c, pente.Tables, pente.Alpha, e, v); },
         .Mobiles = [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesBalle(c, pente.Tables, e, v); },
         .Vol = &pente},
    };
    // Every module of the table, in its order.
    static std::vector<TBanc> modules;
    for (const TModule& m : Modules())
        modules.push_back(Banc(m, propres));
    for (const TBanc& m : modules) {
        // At the design size on the first image, on a large screen with the traces at the last.
        for (auto [taille, nom, traces] : {std::tuple{m.Conception, std::string("conception"), false},
                                           std::tuple{m.Grand, Taille(m.Grand), true}}) {
            const std::string cas = m.Nom + "/" + nom;
            const std::string image = cas + (traces ? "/traces" : "");
            // Alone, where the picture's size alone sets the scale (not the free fall's).
            if (m.Mobiles && m.Fenetre->Description().Echelle)
                Enregistre("Dessin" + image,
                           [&m, taille, traces](benchmark::State& e) { Dessin(e, m, taille, traces); });
            Enregistre(cas + "/copie-du-fond", [&m, taille](benchmark::State& e) { CopieFond(e, m.Fenetre, taille); });
            Enregistre(image, [&m, taille, traces](benchmark::State& e) { Fenetre(e, m.Fenetre, taille, traces); });
        }
        if (m.Vol) {
            const std::string cas = m.Nom + "/" + Taille(m.Grand);
            Enregistre(cas + "/recalcul", [&m](benchmark::State& e) { Recalcul(e, m); });
            Enregistre(cas + "/clic-angle", [&m](benchmark::State& e) { Clic(e, m.Fenetre, m.Grand); });
        }
        if (m.Fenetre == ChuteF)
            Enregistre("Chute/curseur", [&m](benchmark::State& e) { Curseur(e, m.Conception); });
    }
    benchmark::Initialize(&argc, argv);
    TRapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    DetruitFormes();
    return 0;
}
