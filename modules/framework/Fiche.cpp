/*
 * Fills a measuring worksheet and paints it. RemplitFiche turns the crosses into table rows and a
 * sentence about time, and needs the title, image and scale set separately; the scale must be
 * there before a teacher's sheet is filled, since the distances on paper come from it.
 * DessineFiche then lays everything out from top to bottom, with y carrying the current height
 * from the picture to the table. Lengths are set in centimetres and converted by the resolution,
 * so that a ruler laid on the print agrees with the scale.
 */
#include "modules/framework/Fiche.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

#include "modules/framework/Positions.h"
#include "modules/framework/Vitesses.h"

namespace {
constexpr double CmParPouce = 2.54;
constexpr double HauteurLigneCm = 0.7;
constexpr int LignesTexte = 6;  // the title, the name lines, the scale, the time, gaps
constexpr double LongueurBarreCm = 2;

QString Nombre(double x, int decimales)
{
    return QString::fromStdString(EcritNombre(x, decimales));
}

QString Duree(double s)
{
    QString texte = Nombre(s, 3);
    // Stops at two decimals: "0,250" becomes "0,25", and "1,000" becomes "1,00".
    while (texte.endsWith(u'0') && texte.indexOf(u',') >= 0 && texte.indexOf(u',') < texte.size() - 3)
        texte.chop(1);
    return texte;
}
}  // namespace

void RemplitFiche(TFiche& f, const TTableauPositions& t, std::span<const TMarqueEcran> croix, bool professeur)
{
    const QString unite = QString::fromStdString(t.Unite);
    const bool temps = ATemps(t);
    f.Colonnes = {QStringLiteral("Croix"), QStringLiteral("d mesurée sur la feuille (cm)"),
                  QStringLiteral("d réelle (%1)").arg(unite),
                  temps ? QStringLiteral("Δt (s)") : QStringLiteral("Δt (intervalles)"),
                  QStringLiteral("v (%1)").arg(QString::fromStdString(UniteVitesse(t)))};
    // Cleared first, so the same sheet can be filled again for the pupil after the teacher.
    f.Lignes.clear();
    std::vector<double> durees;
    // Each row joins a cross to the one before it, so fewer than two crosses give no row. Ligne
    // indexes the table unchecked: the marks must come from this same table.
    for (std::size_t i = 1; i < croix.size(); ++i) {
        const TLignePositions& a = t.Lignes[static_cast<std::size_t>(croix[i - 1].Ligne)];
        const TLignePositions& b = t.Lignes[static_cast<std::size_t>(croix[i].Ligne)];
        // A row stores x and y side by side for each point: point 1 has its values at 2 and 3.
        const std::size_t p = static_cast<std::size_t>(croix[i].Point) * 2;
        const double d = std::hypot(b.Valeurs[p] - a.Valeurs[p], b.Valeurs[p + 1] - a.Valeurs[p + 1]);
        const double dt = temps ? b.Temps - a.Temps : double(b.Image - a.Image);
        durees.push_back(dt);
        QStringList ligne{QStringLiteral("%1 à %2").arg(i).arg(i + 1)};
        // With 5 m to the centimetre, a real distance of 30 m is 6 cm on paper. Without a scale
        // that cell stays empty, as does the speed when no time separates the crosses. The pupil's
        // row keeps the same number of cells, all blank.
        if (professeur)
            ligne << (f.Echelle.ParCm > 0 ? Nombre(d / f.Echelle.ParCm, 1) : QString()) << Nombre(d, t.Decimales)
                  << (temps ? Duree(dt) : Nombre(dt, 0)) << (dt > 0 ? Nombre(d / dt, 1) : QString());
        else
            ligne << QString() << QString() << QString() << QString();
        f.Lignes.push_back(ligne);
    }
    auto ecrit = [&](double dt) {
        if (temps)
            return Duree(dt) + QStringLiteral(" s");
        return Nombre(dt, 0) + (std::lround(dt) == 1 ? QStringLiteral(" intervalle") : QStringLiteral(" intervalles"));
    };
    // Crosses on images 1, 5, 10, 15 are 4, then 5 intervals apart, so the first gap may need its
    // own mention. Only the first two gaps are compared: the sentence takes the later ones to
    // equal the second. The tolerance absorbs rounding in the times.
    if (durees.empty())
        f.LigneTemps = QStringLiteral("Entre deux croix : —");
    else if (durees.size() > 1 && std::abs(durees[0] - durees[1]) > 1e-6)
        f.LigneTemps = QStringLiteral("Entre deux croix : %1 ; entre la 1re et la 2e : %2").arg(ecrit(durees[1]),
                                                                                             ecrit(durees[0]));
    else
        f.LigneTemps = QStringLiteral("Entre deux croix : %1").arg(ecrit(durees[0]));
}

double HauteurImageFiche(double hauteurCm)
{
    // Six lines of 0.7 cm take 4.2 cm: a page 29.7 cm tall leaves 25.5 cm.
    return hauteurCm - HauteurLigneCm * LignesTexte;
}

QRectF CadreImageFiche(const TFiche& f, QSize taille, int resolution)
{
    // Dots per inch to dots per centimetre: 300 gives about 118.
    const double pxCm = resolution / CmParPouce;
    // Three lines down: one for the title, one and a half for the name, half a line of gap.
    // DessineFiche places its texts by the same figures, so the two must change together.
    const double y = 3 * HauteurLigneCm * pxCm;
    double largeur = f.Echelle.ParCm > 0 ? f.Echelle.LargeurCm * pxCm : taille.width();
    if (f.Image.isNull())
        return {};
    // The height follows the image's own proportions, so the scale holds vertically as well as
    // across.
    const double hauteur = largeur * f.Image.height() / f.Image.width();
    return QRectF(0, y, largeur, hauteur);
}

void DessineFiche(QPainter& p, QSize taille, int resolution, const TFiche& f)
{
    const double pxCm = resolution / CmParPouce;
    const double ligne = HauteurLigneCm * pxCm;
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(10);
    QFont titre = police;
    titre.setBold(true);
    titre.setPointSizeF(12);
    p.setPen(Qt::black);
    auto texte = [&](const QRectF& r, const QString& s, int alignement = Qt::AlignLeft | Qt::AlignVCenter) {
        p.drawText(r, alignement | Qt::TextSingleLine, s);
    };
    p.setFont(titre);
    texte(QRectF(0, 0, taille.width(), ligne), f.Titre);
    p.setFont(police);
    const double tiers = taille.width() / 3.0;
    int i = 0;
    for (const QString& s : {QStringLiteral("Nom :"), QStringLiteral("Classe :"), QStringLiteral("Date :")})
        texte(QRectF(tiers * i++, ligne, tiers, ligne * 1.5), s);

    const QRectF cadre = CadreImageFiche(f, taille, resolution);
    // Nearest pixels: the picture was drawn at about the printer's resolution.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(cadre, f.Image);
    double y = cadre.bottom() + ligne * 0.5;
    if (f.Echelle.ParCm > 0) {
        const QString phrase = QStringLiteral("Échelle : ") + QString::fromStdString(PhraseEchelle(f.Echelle));
        texte(QRectF(0, y, taille.width(), ligne), phrase);
        // The bar, its ends and middle ticked, right of the phrase.
        const double x0 = QFontMetricsF(police, p.device()).horizontalAdvance(phrase) + pxCm;
        const double yb = y + ligne * 0.6;
        QPen trait(Qt::black);
        trait.setWidthF(resolution / 150.0);
        trait.setCapStyle(Qt::FlatCap);
        p.setPen(trait);
        p.drawLine(QPointF(x0, yb), QPointF(x0 + LongueurBarreCm * pxCm, yb));
        // The end ticks within the bar: its length is the one stated, from edge to edge.
        for (int k = 0; k <= 2; ++k) {
            // The shift is half a pen width inward at each end and none in the middle: at 300 dpi
            // the pen is 2 pixels wide, so the ticks move by +1, 0 and -1.
            const double x = x0 + k * LongueurBarreCm / 2 * pxCm + (1 - k) * trait.widthF() / 2;
            p.drawLine(QPointF(x, yb - ligne * 0.25), QPointF(x, yb));
        }
        p.setPen(Qt::black);
        texte(QRectF(x0 + LongueurBarreCm * pxCm + pxCm * 0.3, y, taille.width(), ligne),
              QStringLiteral("%1 cm = %2")
                  .arg(Nombre(LongueurBarreCm, 0),
                       QString::fromStdString(LongueurEcrite(LongueurBarreCm * f.Echelle.ParCm, f.Echelle.Unite))));
        // Counted only when a scale line was written; without one, the time sentence moves up into
        // its place.
        y += ligne;
    }
    texte(QRectF(0, y, taille.width(), ligne), f.LigneTemps);
    y += ligne * 1.5;
    // A table too long for what is left goes on a page of its own.
    const std::size_t nb = f.Lignes.size() + 1;
    // The count includes the heading row. On a device without pages, or if the new page fails, y
    // is kept and the table follows on below.
    if (y + double(nb) * ligne > taille.height())
        if (auto* pages = dynamic_cast<QPagedPaintDevice*>(p.device()); pages && pages->newPage())
            y = 0;

    // The table: the first column narrow, the others alike.
    const double premiere = taille.width() * 0.12;
    // Five columns give 12 % to the first and 22 % to each of the others; the minimum of 1 avoids
    // dividing by zero when there is a single column.
    const double autre = (taille.width() - premiere) / std::max<qsizetype>(f.Colonnes.size() - 1, 1);
    auto colonne = [&](int c) { return c == 0 ? QPair<double, double>{0, premiere} :
                                                QPair<double, double>{premiere + (c - 1) * autre, autre}; };
    QFont petite = police;
    petite.setPointSizeF(9);
    p.setFont(petite);
    QPen cadreCellule(Qt::black);
    cadreCellule.setWidthF(resolution / 300.0);
    for (std::size_t r = 0; r < nb; ++r)
        for (int c = 0; c < f.Colonnes.size(); ++c) {
            const auto [x, l] = colonne(c);
            const QRectF cellule(x, y + double(r) * ligne, l, ligne);
            p.setPen(cadreCellule);
            p.drawRect(cellule);
            p.setPen(Qt::black);
            // Row 0 is the headings, so the data are shifted by one; value() gives an empty text
            // where a row has fewer cells than there are columns.
            const QString s = r == 0 ? f.Colonnes[c] : f.Lignes[r - 1].value(c);
            texte(cellule.adjusted(ligne * 0.15, 0, 0, 0), s);
        }
}
