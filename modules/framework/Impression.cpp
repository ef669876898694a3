/*
 * Lays a picture and its caption on one page, sends that page to a printer, and asks for the print
 * settings. DemandeImpression only fills in the printer and the colour option; the caller then
 * prepares the image and hands it to ImprimePage, which opens the painter and leaves the layout to
 * DessinePage.
 */
#include "modules/framework/Impression.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

void DessinePage(QPainter& p, QSize taille, const QImage& image, const QString& legende)
{
    if (image.isNull() || taille.isEmpty())
        return;
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(10);
    p.setFont(police);
    // Measured on the painter's device: 10 points cover far more pixels on a printer than on a
    // screen.
    const QFontMetrics mesure(police, p.device());
    const int hauteurLigne = mesure.height();
    const int ecart = hauteurLigne / 2;
    // On a 1000 by 1400 page with a 40 pixel line and a gap of 20, a 400 by 300 image could grow
    // 2.5 times in width and 4.47 in height. The smaller wins: 1000 by 750, with the caption at
    // 770.
    const double echelle = std::min(double(taille.width()) / image.width(),
                                    double(taille.height() - ecart - hauteurLigne) / image.height());
    // A page too short for the caption alone gives a zero or negative scale.
    if (echelle <= 0)
        return;
    const QRect cadre(0, 0, qRound(image.width() * echelle), qRound(image.height() * echelle));
    // Nearest pixels: lines and crosses stay sharp, however large.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(cadre, image);
    p.setPen(Qt::black);
    const QRect ligne(0, cadre.bottom() + 1 + ecart, taille.width(), hauteurLigne);
    p.drawText(ligne, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               mesure.elidedText(legende, Qt::ElideRight, taille.width()));
}

bool ImprimePage(QPrinter& imprimante, const QImage& image, const QString& legende)
{
    QPainter p;
    if (!p.begin(&imprimante))
        return false;
    DessinePage(p, imprimante.pageRect(QPrinter::DevicePixel).size().toSize(), image, legende);
    return p.end();
}

bool DemandeImpression(QPrinter& imprimante, QWidget* parent, bool& couleursImpression)
{
    QPrintDialog dialogue(&imprimante, parent);
    // One page: no range to choose, no copies to collate.
    dialogue.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog takes the page into its tabs, titled by its window title.
    auto* page = new QWidget(&dialogue);
    page->setWindowTitle(QStringLiteral("Couleurs"));
    auto* couleurs = new QCheckBox(QStringLiteral("Couleurs d'impression"), page);
    couleurs->setObjectName(QStringLiteral("CouleursImpressionCheck"));
    couleurs->setToolTip(
        QStringLiteral(" Fond blanc et traits noirs, pour ce tirage seulement ; l'écran garde ses couleurs"));
    couleurs->setChecked(couleursImpression);
    auto* disposition = new QVBoxLayout(page);
    disposition->addWidget(couleurs);
    disposition->addStretch();
    dialogue.setOptionTabs({page});
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    // Written only on acceptance, so cancelling leaves the caller's choice as it was.
    couleursImpression = couleurs->isChecked();
    return true;
}
