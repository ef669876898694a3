// One frame of the wheel and disk windows: DessineImage's composition into
// the image bitmap (background copy, moving parts), at the design size and
// at a 1920 × 1080 canvas with every trace on at the last image.
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"

namespace {
void Prepare(TModuleF* f, QSize canevas, bool traces)
{
    MainF->OuvreModule(f);
    f->resize(canevas.width() + 10, canevas.height() + 80);
    if (traces) {
        for (QCheckBox* b : {f->TraceACheck, f->TraceBCheck, f->TraceCCheck})
            b->click();
        f->FinBout->click();
    }
}

void Image(benchmark::State& etat, TModuleF* f, QSize canevas, bool traces)
{
    Prepare(f, canevas, traces);
    for (auto _ : etat) {
        f->ComposeImage();
        benchmark::DoNotOptimize(f->ImageBmp.constBits());
    }
    etat.SetLabel(QStringLiteral("%1x%2").arg(f->LargeurCanevas).arg(f->HauteurCanevas).toStdString());
    f->close();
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

    benchmark::RegisterBenchmark("Roue/conception", [](benchmark::State& e) { Image(e, RoueF, {467, 248}, false); });
    benchmark::RegisterBenchmark("Roue/1920x1080/traces", [](benchmark::State& e) { Image(e, RoueF, {1920, 1080}, true); });
    benchmark::RegisterBenchmark("Disque/conception", [](benchmark::State& e) { Image(e, DisqueF, {467, 248}, false); });
    benchmark::RegisterBenchmark("Disque/1920x1080/traces", [](benchmark::State& e) { Image(e, DisqueF, {1920, 1080}, true); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DetruitFormes();
    return 0;
}
