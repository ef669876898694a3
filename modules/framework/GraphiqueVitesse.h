#pragma once
// The speed of each traced point against the time (or the image number where
// the module has no time step), in the point's trace colour. Drawn with
// QPainter: a few polylines and graduated axes need no charting library.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

#include "modules/framework/Vitesses.h"
#include "platform/Couleur.h"

// An axis's range, graduated by round steps.
struct TEchelleGraphique {
    double Min = 0, Max = 1, Pas = 1;
    int Decimales = 0;
};

class TGraphiqueVitesse : public QWidget {
    Q_OBJECT
public:
    // One colour a point of the table; missing ones are the usual red, blue, green.
    TGraphiqueVitesse(TTableauPositions tableau, std::vector<TColor> couleurs, QWidget* parent = nullptr);

    void ChoisitComposante(TComposante c);
    TComposante Composante() const { return composante_; }
    QColor Couleur(std::size_t point) const;

    // The graph as it stands on the screen, for the clipboard and a PNG file.
    QImage Image() const;
    // Where the speed of `point` on the interval ending at row `ligne` is drawn.
    QPoint PointCourbe(std::size_t point, std::size_t ligne) const;
    QRect ZoneCourbe() const;

    // "v (m/s)", "vx (m/s)", "v A (cm/intervalle)" for a single point: the vertical axis's title.
    QString TitreVertical() const;
    QString TitreHorizontal() const;

    QSize sizeHint() const override { return {380, 260}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Recalcule();
    void Dessine(QPainter& p) const;
    QRect Zone(const QSize& taille) const;
    QPointF Place(const QRect& zone, double x, double y) const;

    TTableauPositions tableau_;
    std::vector<TColor> couleurs_;
    TComposante composante_ = TComposante::Norme;
    std::vector<std::vector<double>> vitesses_;  // a point, a row
    std::vector<double> temps_;
    TEchelleGraphique ex_, ey_;
};
