// One frame of the wheel and disk: the drawing functions alone on a bitmap
// (no window), and DessineImage's composition in the window (background
// restored, moving parts), at the design size and at a 1920 × 1080 canvas
// with every trace on at the last image.
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/DessinDisque.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/DessinRoue.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

namespace {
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

template <typename Tables, typename Fond, typename Mobiles>
void Dessin(benchmark::State& etat, const Tables& t, int16_t derniere, QSize canevas, bool traces, Fond fond,
            Mobiles mobiles)
{
    const TVue v = VueDe(canevas, traces ? derniere : 1, traces);
    const TEchelle e{EchelleLargeur30000(v.Largeur)};
    TBitmap fondBmp = NouveauBitmap(v.Largeur, v.Hauteur);
    TBitmap image = NouveauBitmap(v.Largeur, v.Hauteur);
    {
        TCanvas c(&fondBmp);
        fond(c, t, e, v);
    }
    for (auto _ : etat) {
        TCanvas c(&image);
        c.Draw(0, 0, fondBmp);
        mobiles(c, t, e, v);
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
    if (traces) {
        for (const char* nom : {"TraceACheck", "TraceBCheck", "TraceCCheck"})
            if (auto* boite = f->findChild<QCheckBox*>(QLatin1String(nom)))
                boite->click();
        f->findChild<TSpeedButton*>(QStringLiteral("FinBout"))->click();
    }
}

void Fenetre(benchmark::State& etat, TModuleF* f, QSize canevas, bool traces)
{
    Ouvre(f, canevas, traces);
    for (auto _ : etat) {
        f->ComposeImage();
        benchmark::DoNotOptimize(f->ImageBmp().constBits());
    }
    etat.SetLabel(QStringLiteral("%1x%2").arg(f->LargeurCanevas()).arg(f->HauteurCanevas()).toStdString());
    f->close();
}
// What a frame is compared with: one whole copy of the background.
void CopieFond(benchmark::State& etat, TModuleF* f, QSize canevas)
{
    Ouvre(f, canevas, false);
    TBitmap image = f->FondBmp().copy();
    for (auto _ : etat) {
        TCanvas c(&image);
        c.Draw(0, 0, f->FondBmp());
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.SetLabel(QStringLiteral("%1x%2").arg(f->LargeurCanevas()).arg(f->HauteurCanevas()).toStdString());
    f->close();
}

// The free fall's cursor line dragged by one row: the old row put back, the
// new one drawn, the read-out written; the image is not composed again.
void Curseur(benchmark::State& etat)
{
    Ouvre(ChuteF, {200, 368}, false);
    int y = 100;
    for (auto _ : etat) {
        ChuteF->CanevasMouseMove(Qt::LeftButton, 50, y);
        y = y == 100 ? 101 : 100;
    }
    ChuteF->close();
}
}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()).constData(), 1);
    QApplication app(argc, argv);

    CreeFormes();
    MainF->show();
    static TTablesRoue roue;
    CalculeRoue(roue);
    static TTablesDisque disque;
    CalculeDisque(disque);
    auto fondRoue = [](TCanvas& c, const TTablesRoue&, const TEchelle& e, const TVue& v) { DessineFondRoue(c, e, v); };
    for (auto [nom, taille, traces] : {std::tuple{"conception", QSize(467, 248), false},
                                       std::tuple{"1920x1080/traces", QSize(1920, 1080), true}}) {
        benchmark::RegisterBenchmark((std::string("DessinRoue/") + nom).c_str(), [=](benchmark::State& e) {
            Dessin(e, roue, NbImagesRoue, taille, traces, fondRoue, DessineMobilesRoue);
        });
        benchmark::RegisterBenchmark((std::string("DessinDisque/") + nom).c_str(), [=](benchmark::State& e) {
            Dessin(e, disque, disque.NbImages, taille, traces, DessineFondDisque, DessineMobilesDisque);
        });
    }

    benchmark::RegisterBenchmark("Roue/conception", [](benchmark::State& e) { Fenetre(e, RoueF, {467, 248}, false); });
    benchmark::RegisterBenchmark("Roue/1920x1080/traces", [](benchmark::State& e) { Fenetre(e, RoueF, {1920, 1080}, true); });
    benchmark::RegisterBenchmark("Disque/conception", [](benchmark::State& e) { Fenetre(e, DisqueF, {467, 248}, false); });
    benchmark::RegisterBenchmark("Disque/1920x1080/traces", [](benchmark::State& e) { Fenetre(e, DisqueF, {1920, 1080}, true); });
    benchmark::RegisterBenchmark("Chute/conception", [](benchmark::State& e) { Fenetre(e, ChuteF, {200, 368}, false); });
    benchmark::RegisterBenchmark("Chute/1080/traces", [](benchmark::State& e) { Fenetre(e, ChuteF, {540, 1080}, true); });
    benchmark::RegisterBenchmark("Chute/1080/copie-du-fond", [](benchmark::State& e) { CopieFond(e, ChuteF, {540, 1080}); });
    benchmark::RegisterBenchmark("Chute/curseur", Curseur);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DetruitFormes();
    return 0;
}
