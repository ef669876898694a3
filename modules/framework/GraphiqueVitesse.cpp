#include "modules/framework/GraphiqueVitesse.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "modules/framework/Positions.h"
#include "platform/Couleurs.h"

namespace {

// Pixels kept around the curve area for the figures and the axis titles.
constexpr int MargeGauche = 58, MargeDroite = 14, MargeHaut = 24, MargeBas = 40;

// Round steps, 1, 2 or 5 times a power of ten, some five to the axis.
TEchelleGraphique Echelle(double min, double max)
{
    // An empty range, as when all the speeds are zero, is widened to one unit: the logarithm below
    // and the divisions in Place need a range above zero.
    if (!(max > min))
        max = min + 1;
    // From 0 to 0.73, brut is 0.146 and puissance 0.1; 0.1 is too small, so pas becomes 0.2. Max
    // is then rounded up to 0.8 and the figures get one decimal.
    const double brut = (max - min) / 5;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    double pas = puissance;
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * puissance >= brut) {
            pas = f * puissance;
            break;
        }
    TEchelleGraphique e;
    e.Pas = pas;
    // The 1e-9 absorbs rounding noise: a quotient of 3.0000000000000004 must not add a whole empty
    // step to the axis.
    e.Min = std::floor(min / pas + 1e-9) * pas;
    e.Max = std::ceil(max / pas - 1e-9) * pas;
    e.Decimales = std::max(0, static_cast<int>(-std::floor(std::log10(pas) + 1e-9)));
    return e;
}

// The graduations of an axis, from the first step in it.
std::vector<double> Graduations(const TEchelleGraphique& e)
{
    std::vector<double> g;
    const double premiere = std::ceil(e.Min / e.Pas - 1e-9);
    for (double k = premiere; (k - 1e-9) * e.Pas <= e.Max; ++k)
        g.push_back(k * e.Pas);
    return g;
}

// The range `longueur` long holding `e`: from its end at 0 where the values
// keep to one side of it (the origin stays in its corner), else around its middle.
TEchelleGraphique Allonge(const TEchelleGraphique& e, double longueur)
{
    double min = (e.Min + e.Max - longueur) / 2;
    if (e.Min >= 0)
        min = e.Min;
    else if (e.Max <= 0)
        min = e.Max - longueur;
    TEchelleGraphique a = Echelle(min, min + longueur);
    a.Min = min;
    a.Max = min + longueur;
    return a;
}

QString Nombre(double x, int decimales)
{
    return QString::fromStdString(EcritNombre(x, decimales));
}

}  // namespace

// Recalcule comes last because it reads the table moved into tableau_. The background needs no
// automatic fill, as Dessine paints the whole widget white.
TGraphiqueVitesse::TGraphiqueVitesse(TTableauPositions tableau, std::vector<TColor> couleurs, QWidget* parent)
    : QWidget(parent), tableau_(std::move(tableau)), couleurs_(std::move(couleurs))
{
    setObjectName(QStringLiteral("Graphique"));
    setAutoFillBackground(false);
    Recalcule();
}

void TGraphiqueVitesse::ChoisitCourbe(TCourbe c)
{
    courbe_ = c;
    Recalcule();
    update();
}

void TGraphiqueVitesse::ChoisitTableau(TTableauPositions tableau)
{
    tableau_ = std::move(tableau);
    Recalcule();
    update();
}

// The vertical scale depends on the component, so the caches are rebuilt before the repaint is
// requested.
void TGraphiqueVitesse::ChoisitComposante(TComposante c)
{
    composante_ = c;
    Recalcule();
    update();
}

QColor TGraphiqueVitesse::Couleur(std::size_t point) const
{
    if (point < couleurs_.size())
        return VersQColor(couleurs_[point]);
    // Beyond the given colours the three usual ones repeat by index: point 4 gets blue, as point 1
    // would.
    const QColor usuelles[] = {Qt::red, Qt::blue, Qt::darkGreen};
    return usuelles[point % 3];
}

void TGraphiqueVitesse::Recalcule()
{
    courbes_.clear();
    // From 0, the origin of the times and of the positions.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (std::size_t p = 0; p < tableau_.Points.size(); ++p) {
        courbes_.push_back(PointsCourbe(tableau_, p, courbe_, composante_));
        for (const TPointCourbe& q : courbes_.back())
            if (std::isfinite(q.X) && std::isfinite(q.Y)) {
                xmin = std::min(xmin, q.X);
                xmax = std::max(xmax, q.X);
                ymin = std::min(ymin, q.Y);
                ymax = std::max(ymax, q.Y);
            }
    }
    // Without a time step, from the image before the first.
    if (courbe_ != TCourbe::Trajectoire && !ATemps(tableau_) && !tableau_.Lignes.empty())
        xmin = TempsLigne(tableau_, 0) - 1;
    // A position that does not change (the free fall's x) in the middle of its axis, not on its edge.
    if (courbe_ == TCourbe::Trajectoire && xmax - xmin < 1e-9) {
        xmin -= 1;
        xmax += 1;
    }
    if (courbe_ != TCourbe::Vitesse && ymax - ymin < 1e-9) {
        ymin -= 1;
        ymax += 1;
    }
    ex_ = tableau_.Lignes.empty() ? TEchelleGraphique{} : Echelle(xmin, xmax);
    ey_ = Echelle(ymin, ymax);
    AjusteAxes();
    const char* noms[] = {"Graphique des vitesses", "Graphique des abscisses x", "Graphique des ordonnées y",
                          "Graphique de la trajectoire"};
    setAccessibleName(QString::fromUtf8(noms[static_cast<int>(courbe_)]));
    // What a screen reader says of the picture it cannot show.
    setAccessibleDescription(TitreVertical() + QStringLiteral(" en fonction de ") + TitreHorizontal());
}

void TGraphiqueVitesse::AjusteAxes()
{
    axeX_ = ex_;
    axeY_ = ey_;
    if (courbe_ != TCourbe::Trajectoire)
        return;
    // The path as the picture shows it, a circle round: as many units a pixel on
    // both axes, the one with the fewer stretched.
    const QRect zone = ZoneCourbe();
    const double ux = (ex_.Max - ex_.Min) / zone.width(), uy = (ey_.Max - ey_.Min) / zone.height();
    if (ux > uy)
        axeY_ = Allonge(ey_, ux * zone.height());
    else
        axeX_ = Allonge(ex_, uy * zone.width());
}

void TGraphiqueVitesse::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    AjusteAxes();
}

QString TGraphiqueVitesse::TitreVertical() const
{
    return QString::fromStdString(TitreOrdonnee(tableau_, courbe_, composante_));
}

QString TGraphiqueVitesse::TitreHorizontal() const
{
    return QString::fromStdString(TitreAbscisse(tableau_, courbe_));
}

// At least one pixel each way, so a widget smaller than its margins still gives a valid rectangle.
QRect TGraphiqueVitesse::Zone(const QSize& taille) const
{
    return QRect(MargeGauche, MargeHaut, std::max(1, taille.width() - MargeGauche - MargeDroite),
                 std::max(1, taille.height() - MargeHaut - MargeBas));
}

QRect TGraphiqueVitesse::ZoneCourbe() const
{
    return Zone(size());
}

QPointF TGraphiqueVitesse::Place(const QRect& zone, double x, double y) const
{
    return {zone.left() + (x - axeX_.Min) / (axeX_.Max - axeX_.Min) * zone.width(),
            zone.bottom() - (y - axeY_.Min) / (axeY_.Max - axeY_.Min) * zone.height()};
}

QPoint TGraphiqueVitesse::PointCourbe(std::size_t point, std::size_t ligne) const
{
    const TPointCourbe& q = courbes_.at(point).at(ligne);
    return Place(ZoneCourbe(), q.X, q.Y).toPoint();
}

void TGraphiqueVitesse::Dessine(QPainter& p) const
{
    p.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect zone = ZoneCourbe();
    const QFontMetrics fm = p.fontMetrics();

    // The grid and the graduations.
    const TEchelleGraphique &ex = axeX_, &ey = axeY_;
    const std::vector<double> gx = Graduations(ex), gy = Graduations(ey);
    p.setPen(QColor(225, 225, 225));
    for (double x : gx)
        p.drawLine(Place(zone, x, ey.Min), Place(zone, x, ey.Max));
    for (double y : gy)
        p.drawLine(Place(zone, ex.Min, y), Place(zone, ex.Max, y));
    p.setPen(Qt::black);
    for (double x : gx) {
        const QPointF b = Place(zone, x, ey.Min);
        p.drawLine(b, b + QPointF(0, 4));
        const QString texte = Nombre(x, ex.Decimales);
        p.drawText(QPointF(b.x() - fm.horizontalAdvance(texte) / 2.0, b.y() + 5 + fm.ascent()), texte);
    }
    for (double y : gy) {
        const QPointF g = Place(zone, ex.Min, y);
        p.drawLine(g, g - QPointF(4, 0));
        const QString texte = Nombre(y, ey.Decimales);
        p.drawText(QPointF(g.x() - 6 - fm.horizontalAdvance(texte), g.y() + fm.ascent() / 2.0 - 1), texte);
    }
    p.drawRect(zone);
    if (ey.Min < 0 && ey.Max > 0)
        p.drawLine(Place(zone, ex.Min, 0), Place(zone, ex.Max, 0));
    if (ex.Min < 0 && ex.Max > 0)
        p.drawLine(Place(zone, 0, ey.Min), Place(zone, 0, ey.Max));
    // The axes' titles: the ordinate above its axis, the abscissa at the end of its own.
    p.drawText(QPointF(4, MargeHaut - 8), TitreVertical());
    const QString horizontal = TitreHorizontal();
    p.drawText(QPointF(zone.right() - fm.horizontalAdvance(horizontal), height() - 6), horizontal);

    // A polyline a point, broken where a row has no value, with a dot on every value.
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto existe = [](const TPointCourbe& q) { return std::isfinite(q.X) && std::isfinite(q.Y); };
    for (std::size_t point = courbes_.size(); point-- > 0;) {
        const QColor couleur = Couleur(point);
        QPainterPath chemin;
        bool ouvert = false;
        for (const TPointCourbe& q : courbes_[point]) {
            if (!existe(q)) {
                ouvert = false;
                continue;
            }
            if (ouvert)
                chemin.lineTo(Place(zone, q.X, q.Y));
            else
                chemin.moveTo(Place(zone, q.X, q.Y));
            ouvert = true;
        }
        p.setPen(QPen(couleur, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chemin);
        p.setPen(Qt::NoPen);
        p.setBrush(couleur);
        for (const TPointCourbe& q : courbes_[point])
            if (existe(q))
                p.drawEllipse(Place(zone, q.X, q.Y), 3.5, 3.5);
    }
    // The legend, where there are several points or the only one is named:
    // above the curves, at the right, where no curve goes.
    if (tableau_.Points.size() > 1 || (tableau_.Points.size() == 1 && !tableau_.Points[0].empty())) {
        double x = zone.right();
        for (const std::string& point : tableau_.Points)
            x -= 24 + fm.horizontalAdvance(QString::fromStdString(point));
        const double milieu = MargeHaut - 8 - fm.ascent() / 2.0 + 1;
        for (std::size_t point = 0; point < tableau_.Points.size(); ++point) {
            const QString nom = QString::fromStdString(tableau_.Points[point]);
            p.setPen(Qt::NoPen);
            p.setBrush(Couleur(point));
            p.drawEllipse(QPointF(x + 4, milieu), 4, 4);
            p.setPen(Qt::black);
            p.drawText(QPointF(x + 11, MargeHaut - 8), nom);
            x += 24 + fm.horizontalAdvance(nom);
        }
    }
}

QImage TGraphiqueVitesse::Image() const
{
    // At the screen's resolution, as the graph shows.
    const qreal ratio = devicePixelRatioF();
    // A 380 by 260 widget at ratio 2 gives 760 by 520 real pixels. The ratio is set before the
    // painter opens, so that Dessine still works in widget coordinates.
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    // A painter on an image does not take the widget's font, and the figures are placed by its
    // metrics.
    p.setFont(font());
    Dessine(p);
    return image;
}

void TGraphiqueVitesse::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Dessine(p);
}
