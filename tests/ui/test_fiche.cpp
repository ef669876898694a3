// The worksheet: the picture printed at a true round scale.
#include <QCheckBox>
#include <QDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "modules/framework/EchelleFiche.h"
#include "modules/framework/Mesure.h"
#include "modules/framework/ModuleF.h"
#include "modules/framework/Positions.h"
#include "modules/balle/Balleu.h"
#include "settings/Options.h"
#include "settings/Settings.h"

namespace {
using FicheTest = FormesTest;
}  // namespace

// Each module's picture, as it opens and in a window twice as wide, takes a
// round scale that fills at least 60 % of an A4 page's width, upright (18 cm
// inside its margins) or on its side (25,7 cm).
TEST_F(FicheTest, EveryModulesPictureFillsTheWidthAtARoundScale)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        for (double agrandi : {1.0, 2.0}) {
            if (agrandi > 1) {
                f->resize(f->width() * 2, f->height());
                QCoreApplication::processEvents();
            }
            const double etendue = f->LargeurCanevas() * f->Mesure()->UniteParPixel();
            const std::string unite = f->Mesure()->Tableau().Unite;
            const TEchelleFiche e = ChoisitEchelle(etendue, unite, {18, 25.7});
            EXPECT_GE(e.LargeurCm, 0.6 * e.PapierCm) << PhraseEchelle(e) << " for " << etendue << " " << unite;
            EXPECT_LE(e.LargeurCm, e.PapierCm);
        }
        f->close();
    }
}

namespace {
// The worksheet of `f` printed to `pdf` through the dialog, the teacher's when asked.
void ImprimeFiche(TModuleF* f, const QString& pdf, bool professeur)
{
    RepondModal([&](QWidget* modal) {
        auto* fichier = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* prof = modal->findChild<QCheckBox*>(QStringLiteral("FicheProfesseurCheck"));
        auto* couleurs = modal->findChild<QCheckBox*>(QStringLiteral("CouleursImpressionCheck"));
        if (!fichier || !prof || !couleurs || !couleurs->isChecked()) {
            ADD_FAILURE() << "not the worksheet's dialog, or not in the print colours";
            modal->close();
            return;
        }
        prof->setChecked(professeur);
        fichier->setText(pdf);
        static_cast<QDialog*>(modal)->accept();
    });
    Controle<QAction>(f, "FicheItem")->trigger();
}

// The boxes of the page's blots of `couleur` (each channel within 40) whose
// box is square and `cote` pixels across or so: the crosses.
std::vector<QRect> Croix(const QImage& page, TColor couleur, int cote)
{
    auto proche = [&](int x, int y) {
        const QRgb c = page.pixel(x, y);
        return std::abs(qRed(c) - (couleur & 255)) <= 40 && std::abs(qGreen(c) - ((couleur >> 8) & 255)) <= 40 &&
               std::abs(qBlue(c) - ((couleur >> 16) & 255)) <= 40;
    };
    std::vector<uint8_t> vu(std::size_t(page.width()) * std::size_t(page.height()));
    std::vector<QRect> croix;
    for (int y0 = 0; y0 < page.height(); ++y0)
        for (int x0 = 0; x0 < page.width(); ++x0) {
            if (vu[std::size_t(y0) * std::size_t(page.width()) + std::size_t(x0)] || !proche(x0, y0))
                continue;
            QRect boite(x0, y0, 1, 1);
            std::vector<QPoint> pile{{x0, y0}};
            vu[std::size_t(y0) * std::size_t(page.width()) + std::size_t(x0)] = 1;
            while (!pile.empty()) {
                const QPoint q = pile.back();
                pile.pop_back();
                boite |= QRect(q, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint r = q + d;
                    if (r.x() < 0 || r.y() < 0 || r.x() >= page.width() || r.y() >= page.height())
                        continue;
                    uint8_t& v = vu[std::size_t(r.y()) * std::size_t(page.width()) + std::size_t(r.x())];
                    if (!v && proche(r.x(), r.y())) {
                        v = 1;
                        pile.push_back(r);
                    }
                }
            }
            if (std::abs(boite.width() - boite.height()) <= 4 && boite.width() > cote * 0.8 &&
                boite.width() < cote * 1.2)
                croix.push_back(boite);
        }
    return croix;
}

QString Sortie(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << programme.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

// The projectile's sheet at 600 dpi: its text, white paper, a scale bar as
// long as it says, and crosses whose distance on the paper times the scale
// is the distance of the table.
TEST_F(FicheTest, TheWorksheetIsMeasurableWithARuler)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    QTemporaryDir dossier;
    Demarre();
    Ouvre(BalleF);
    Clic(BalleF, "TraceBCheck");
    Clic(BalleF, "FinBout");
    // The first and the last cross, and their distance in the table.
    std::vector<TMarqueEcran> marques = BalleF->Mesure()->Marques();
    marques.pop_back();  // the ball
    ASSERT_GT(marques.size(), 5u);
    const TTableauPositions t = BalleF->Mesure()->Tableau();
    const auto& va = t.Lignes[std::size_t(marques.front().Ligne)].Valeurs;
    const auto& vb = t.Lignes[std::size_t(marques.back().Ligne)].Valeurs;
    const double reelle = std::hypot(vb[0] - va[0], vb[1] - va[1]);
    const QString pdf = dossier.filePath(QStringLiteral("fiche.pdf"));
    ImprimeFiche(BalleF, pdf, true);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString texte = Sortie(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* attendu : {"Échelle : 1 cm sur la feuille représente", "Entre deux croix : 0,25 s",
                                "d mesurée sur la feuille (cm)", "d réelle", "Δt (s)", "v (m/s)", "Nom :",
                                "Classe :", "Date :"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
    // The teacher's table: each interval's real distance, as the table of positions gives it; the pupils' blank.
    const auto& v2 = t.Lignes[std::size_t(marques[1].Ligne)].Valeurs;
    const QString premiere =
        QString::fromStdString(EcritNombre(std::hypot(v2[0] - va[0], v2[1] - va[1]), t.Decimales));
    EXPECT_TRUE(texte.contains(premiere)) << premiere.toStdString();
    const QString eleve = dossier.filePath(QStringLiteral("eleve.pdf"));
    ImprimeFiche(BalleF, eleve, false);
    const QString texteEleve =
        Sortie(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), eleve, QStringLiteral("-")});
    EXPECT_TRUE(texteEleve.contains(QStringLiteral("d mesurée sur la feuille (cm)")));
    EXPECT_FALSE(texteEleve.contains(premiere));

    const QString base = dossier.filePath(QStringLiteral("page"));
    Sortie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, base});
    QImageReader::setAllocationLimit(1024);  // an A4 page at 600 dpi
    const QImage page = QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    SauveArtefact(page.scaled(page.size() / 4), QStringLiteral("fiche-projectile.png"));
    EXPECT_EQ(page.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(page.width() / 2, page.height() - 10), QColor(Qt::white));

    // The scale as written, in metres a centimetre of paper stands for.
    const QRegularExpression phrase(QStringLiteral("représente ([0-9,]+) (mm|cm|m|km)"));
    const QRegularExpressionMatch echelle = phrase.match(texte);
    ASSERT_TRUE(echelle.hasMatch());
    const std::map<QString, double> metres{{QStringLiteral("mm"), 0.001}, {QStringLiteral("cm"), 0.01},
                                           {QStringLiteral("m"), 1}, {QStringLiteral("km"), 1000}};
    const double parCm = echelle.captured(1).replace(u',', u'.').toDouble() * metres.at(echelle.captured(2));
    constexpr double PxParPt = 600 / 72.0, PtParCm = 72 / 2.54;

    // The bar: the only dark line of the page between 1,5 and 2,5 cm long, "2 cm" as it says.
    ASSERT_TRUE(texte.contains(QStringLiteral("2 cm = ")));
    int barre = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0, debut = -1; x <= page.width(); ++x) {
            const bool fonce = x < page.width() && qGray(page.pixel(x, y)) < 128;
            if (fonce && debut < 0)
                debut = x;
            if (!fonce && debut >= 0) {
                if (x - debut > 1.5 * PtParCm * PxParPt && x - debut < 2.5 * PtParCm * PxParPt)
                    barre = std::max(barre, x - debut);
                debut = -1;
            }
        }
    EXPECT_NEAR(barre / PxParPt, 2 * PtParCm, 0.5) << "points";

    // The crosses, in the print colours, of a size the search widens to: the first and the last, left and right.
    TSettings impression = Settings;
    CouleursImpression(impression);
    std::vector<QRect> croix;
    for (int cote = 20; cote < 200 && croix.size() < marques.size(); cote = cote * 5 / 4)
        croix = Croix(page, impression.clTraceB, cote);
    ASSERT_GE(croix.size(), marques.size());
    std::sort(croix.begin(), croix.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    const QPointF a = QRectF(croix.front()).center(), b = QRectF(croix.back()).center();
    const double surLaFeuilleCm = std::hypot(b.x() - a.x(), b.y() - a.y()) / PxParPt / PtParCm;
    EXPECT_NEAR(surLaFeuilleCm * parCm, reelle, reelle * 0.01)
        << croix.size() << " crosses, " << surLaFeuilleCm << " cm at " << parCm << " m/cm";
}

// Every module's sheet states its scale and its time between crosses.
TEST_F(FicheTest, EveryModulePrintsItsSheet)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    QTemporaryDir dossier;
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        for (int i = 0; i < 8; ++i)
            Clic(f, "AvantBout");
        const QString pdf = dossier.filePath(f->objectName() + QStringLiteral(".pdf"));
        ImprimeFiche(f, pdf, true);
        const QString texte = Sortie(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(texte.contains(QStringLiteral("Échelle : 1 cm sur la feuille représente "))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("Entre deux croix : [0-9]")))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("1\\s*à\\s*2")))) << "a row an interval";
        f->close();
    }
}
