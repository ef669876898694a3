#include "modules/framework/GraphiqueVitesse.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

#include "modules/framework/Positions.h"
#include "platform/Couleurs.h"

namespace {

constexpr int MargeGauche = 58, MargeDroite = 14, MargeHaut = 24, MargeBas = 40;

// Round steps, 1, 2 or 5 times a power of ten, some five to the axis.
TEchelleGraphique Echelle(double min, double max)
{
    if (!(max > min))
        max = min + 1;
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
    e.Min = std::floor(min / pas + 1e-9) * pas;
    e.Max = std::ceil(max / pas - 1e-9) * pas;
    e.Decimales = std::max(0, static_cast<int>(-std::floor(std::log10(pas) + 1e-9)));
    return e;
}

QString Nombre(double x, int decimales)
{
    return QString::fromStdString(EcritNombre(x, decimales));
}

}  // namespace

TGraphiqueVitesse::TGraphiqueVitesse(TTableauPositions tableau, std::vector<TColor> couleurs, QWidget* parent)
    : QWidget(parent), tableau_(std::move(tableau)), couleurs_(std::move(couleurs))
{
    setObjectName(QStringLiteral("Graphique"));
    setAutoFillBackground(false);
    setAccessibleName(QStringLiteral("Graphique des vitesses"));
    Recalcule();
}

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
    const QColor usuelles[] = {Qt::red, Qt::blue, Qt::darkGreen};
    return usuelles[point % 3];
}

void TGraphiqueVitesse::Recalcule()
{
    vitesses_.clear();
    temps_.clear();
    for (std::size_t i = 0; i < tableau_.Lignes.size(); ++i)
        temps_.push_back(TempsLigne(tableau_, i));
    double vmin = 0, vmax = 0;
    for (std::size_t p = 0; p < tableau_.Points.size(); ++p) {
        vitesses_.push_back(Vitesses(tableau_, p, composante_));
        for (double v : vitesses_.back())
            if (std::isfinite(v)) {
                vmin = std::min(vmin, v);
                vmax = std::max(vmax, v);
            }
    }
    // From the start: t = 0, or the image before the first.
    ex_ = temps_.empty() ? TEchelleGraphique{} : Echelle(ATemps(tableau_) ? 0.0 : temps_.front() - 1, temps_.back());
    ey_ = Echelle(vmin, vmax);
    // What a screen reader says of the picture it cannot show.
    setAccessibleDescription(TitreVertical() + QStringLiteral(" en fonction de ") + TitreHorizontal());
}

QString TGraphiqueVitesse::TitreVertical() const
{
    const char* nom = composante_ == TComposante::X ? "vx" : composante_ == TComposante::Y ? "vy" : "v";
    return QStringLiteral("%1 (%2)").arg(QLatin1String(nom), QString::fromStdString(UniteVitesse(tableau_)));
}

QString TGraphiqueVitesse::TitreHorizontal() const
{
    return ATemps(tableau_) ? QStringLiteral("t (s)") : QStringLiteral("Image");
}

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
    return {zone.left() + (x - ex_.Min) / (ex_.Max - ex_.Min) * zone.width(),
            zone.bottom() - (y - ey_.Min) / (ey_.Max - ey_.Min) * zone.height()};
}

QPoint TGraphiqueVitesse::PointCourbe(std::size_t point, std::size_t ligne) const
{
    return Place(ZoneCourbe(), temps_.at(ligne), vitesses_.at(point).at(ligne)).toPoint();
}

void TGraphiqueVitesse::Dessine(QPainter& p) const
{
    p.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect zone = ZoneCourbe();
    const QFontMetrics fm = p.fontMetrics();

    // The grid and the graduations.
    p.setPen(QColor(225, 225, 225));
    for (double x = ex_.Min; x <= ex_.Max + ex_.Pas / 2; x += ex_.Pas)
        p.drawLine(Place(zone, x, ey_.Min), Place(zone, x, ey_.Max));
    for (double y = ey_.Min; y <= ey_.Max + ey_.Pas / 2; y += ey_.Pas)
        p.drawLine(Place(zone, ex_.Min, y), Place(zone, ex_.Max, y));
    p.setPen(Qt::black);
    for (double x = ex_.Min; x <= ex_.Max + ex_.Pas / 2; x += ex_.Pas) {
        const QPointF b = Place(zone, x, ey_.Min);
        p.drawLine(b, b + QPointF(0, 4));
        const QString texte = Nombre(x, ex_.Decimales);
        p.drawText(QPointF(b.x() - fm.horizontalAdvance(texte) / 2.0, b.y() + 5 + fm.ascent()), texte);
    }
    for (double y = ey_.Min; y <= ey_.Max + ey_.Pas / 2; y += ey_.Pas) {
        const QPointF g = Place(zone, ex_.Min, y);
        p.drawLine(g, g - QPointF(4, 0));
        const QString texte = Nombre(y, ey_.Decimales);
        p.drawText(QPointF(g.x() - 6 - fm.horizontalAdvance(texte), g.y() + fm.ascent() / 2.0 - 1), texte);
    }
    p.drawRect(zone);
    if (ey_.Min < 0 && ey_.Max > 0)
        p.drawLine(Place(zone, ex_.Min, 0), Place(zone, ex_.Max, 0));
    // The axes' titles: the speed above its axis, the time at the end of its own.
    p.drawText(QPointF(4, MargeHaut - 8), TitreVertical());
    const QString horizontal = TitreHorizontal();
    p.drawText(QPointF(zone.right() - fm.horizontalAdvance(horizontal), height() - 6), horizontal);

    // A polyline a point, broken where an interval has no speed, with a dot on every value.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t point = vitesses_.size(); point-- > 0;) {
        const QColor couleur = Couleur(point);
        QPainterPath chemin;
        bool ouvert = false;
        for (std::size_t i = 0; i < temps_.size(); ++i) {
            const double v = vitesses_[point][i];
            if (!std::isfinite(v)) {
                ouvert = false;
                continue;
            }
            const QPointF q = Place(zone, temps_[i], v);
            if (ouvert)
                chemin.lineTo(q);
            else
                chemin.moveTo(q);
            ouvert = true;
        }
        p.setPen(QPen(couleur, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chemin);
        p.setPen(Qt::NoPen);
        p.setBrush(couleur);
        for (std::size_t i = 0; i < temps_.size(); ++i)
            if (std::isfinite(vitesses_[point][i]))
                p.drawEllipse(Place(zone, temps_[i], vitesses_[point][i]), 3.5, 3.5);
    }
    // The legend, where there are several points.
    if (tableau_.Points.size() > 1) {
        double x = zone.left() + 8;
        for (std::size_t point = 0; point < tableau_.Points.size(); ++point) {
            const QString nom = QString::fromStdString(tableau_.Points[point]);
            p.setPen(Qt::NoPen);
            p.setBrush(Couleur(point));
            p.drawEllipse(QPointF(x + 4, zone.top() + 10), 4, 4);
            p.setPen(Qt::black);
            p.drawText(QPointF(x + 11, zone.top() + 10 + fm.ascent() / 2.0 - 1), nom);
            x += 24 + fm.horizontalAdvance(nom);
        }
    }
}

QImage TGraphiqueVitesse::Image() const
{
    // At the screen's resolution, as the graph shows.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setFont(font());
    Dessine(p);
    return image;
}

void TGraphiqueVitesse::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Dessine(p);
}
