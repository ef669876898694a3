#pragma once
// A curve of each traced point, in the point's trace colour: its speed, x or
// y against the time (or the image number where the module has no time
// step), or its path y(x). Drawn with QPainter: a few polylines and
// graduated axes need no charting library.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "modules/framework/Courbes.h"
#include "platform/Couleur.h"

// An axis's range, graduated by round steps; its ends on a step, except
// where the path's axis is stretched to the other's scale.
struct TEchelleGraphique {
    double Min = 0, Max = 1, Pas = 1;
    int Decimales = 0;
};

class TGraphiqueVitesse : public QWidget {
    Q_OBJECT
public:
    // One colour a point of the table; missing ones are the usual red, blue, green.
    TGraphiqueVitesse(TTableauPositions tableau, std::vector<TColor> couleurs, QWidget* parent = nullptr);

    void ChoisitCourbe(TCourbe c);
    // The same positions timed otherwise (a duration between two images given or taken away).
    void ChoisitTableau(TTableauPositions tableau);
    TCourbe Courbe() const { return courbe_; }
    // The speed's component, for the speed's curve.
    void ChoisitComposante(TComposante c);
    TComposante Composante() const { return composante_; }
    QColor Couleur(std::size_t point) const;

    // The graph as it stands on the screen, for the clipboard and a PNG file.
    QImage Image() const;
    // Where the curve of `point` is drawn at row `ligne` (the speed: on the interval ending there).
    QPoint PointCourbe(std::size_t point, std::size_t ligne) const;
    QRect ZoneCourbe() const;

    // "v (m/s)", "vx (m/s)", "x (cm)": the vertical axis's title; "t (s)", "Image", "x (m)" the other.
    QString TitreVertical() const;
    QString TitreHorizontal() const;

    QSize sizeHint() const override { return {380, 260}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Recalcule();
    void AjusteAxes();
    void Dessine(QPainter& p) const;
    QRect Zone(const QSize& taille) const;
    QPointF Place(const QRect& zone, double x, double y) const;

    TTableauPositions tableau_;
    std::vector<TColor> couleurs_;
    TCourbe courbe_ = TCourbe::Vitesse;
    TComposante composante_ = TComposante::Norme;
    std::vector<std::vector<TPointCourbe>> courbes_;  // a point, a row
    TEchelleGraphique ex_, ey_;          // round, around the values
    TEchelleGraphique axeX_, axeY_;      // as drawn: the path at one scale on both axes
};
