#include "platform/Impression.h"

#include "platform/Ecrasement.h"
#include "platform/FichierEcrit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The dialog's own check of a file name opens it for writing: through a link,
// and for ever on a FIFO. With a file chosen, the program's check stands in
// for it, before the dialog's can run: the button box's "clicked" comes before
// its "accepted", which is held back while the name is looked at.
void VerifieNomAvantLeDialogue(QPrintDialog& dialogue)
{
    auto* boutons = dialogue.findChild<QDialogButtonBox*>();
    auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!boutons || !nom)
        return;
    QObject::connect(boutons, &QDialogButtonBox::clicked, &dialogue, [&dialogue, boutons, nom](QAbstractButton* b) {
        if (boutons->buttonRole(b) != QDialogButtonBox::AcceptRole || !nom->isEnabled())
            return;
        boutons->blockSignals(true);
        QTimer::singleShot(0, &dialogue, [&dialogue, boutons, nom] {
            boutons->blockSignals(false);
            if (ConfirmeNom(&dialogue, nom->text()))
                dialogue.accept();
        });
    });
}

// The dialog with its page "Couleurs"; false when it is cancelled.
bool Demande(QPrinter& imprimante, QWidget* parent, bool& couleursImpression, bool* professeur)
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
    QCheckBox* fiche = nullptr;
    if (professeur) {
        fiche = new QCheckBox(QStringLiteral("Fiche du professeur"), page);
        fiche->setObjectName(QStringLiteral("FicheProfesseurCheck"));
        fiche->setToolTip(QStringLiteral(" Le tableau rempli à partir des positions"));
        fiche->setChecked(*professeur);
        disposition->addWidget(fiche);
    }
    disposition->addStretch();
    dialogue.setOptionTabs({page});
    VerifieNomAvantLeDialogue(dialogue);
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    couleursImpression = couleurs->isChecked();
    if (fiche)
        *professeur = fiche->isChecked();
    return true;
}

void Dessine(QPainter& p, QSize taille, int resolution, const TPage& page)
{
    if (page.Dessin)
        page.Dessin(p, taille, resolution);
    else
        DessinePage(p, taille, page.Image, page.Legende);
}

// The page into the file `chemin` through the program's writer: the PDF
// engine writes into the writer's new file, which takes the name only once
// the painter has ended without an error.
TImpression EnPdf(const QString& chemin, const QPrinter& modele, const TPage& page, QString& erreur)
{
    const bool fait = EcritParQt(
        chemin,
        [&](QIODevice& fichier) {
            QPdfWriter pdf(&fichier);
            pdf.setPageLayout(modele.pageLayout());
            pdf.setResolution(modele.resolution());
            pdf.setTitle(page.Document);
            pdf.setCreator(QStringLiteral("Kinovex"));
            QPainter p;
            if (!p.begin(&pdf))
                return false;
            Dessine(p, pdf.pageLayout().paintRectPixels(pdf.resolution()).size(), pdf.resolution(), page);
            return p.end();
        },
        erreur);
    return fait ? TImpression::Faite : TImpression::Echouee;
}
}  // namespace

void DessinePage(QPainter& p, QSize taille, const QImage& image, const QString& legende)
{
    if (image.isNull() || taille.isEmpty())
        return;
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(10);
    p.setFont(police);
    const QFontMetrics mesure(police, p.device());
    const int hauteurLigne = mesure.height();
    const int ecart = hauteurLigne / 2;
    // The height left for the picture excludes the gap and caption. For a 1000x800 page, a 500x400
    // picture and a 40-pixel line, the scale is min(2, 740/400) = 1.85.
    const double echelle = std::min(double(taille.width()) / image.width(),
                                    double(taille.height() - ecart - hauteurLigne) / image.height());
    if (echelle <= 0)
        return;
    const QRect cadre(0, 0, qRound(image.width() * echelle), qRound(image.height() * echelle));
    // Nearest pixels: lines and crosses stay sharp, however large.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(cadre, image);
    p.setPen(Qt::black);
    // QRect::bottom() is the last row inside the frame, hence the + 1.
    const QRect ligne(0, cadre.bottom() + 1 + ecart, taille.width(), hauteurLigne);
    p.drawText(ligne, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               mesure.elidedText(legende, Qt::ElideRight, taille.width()));
}

TImpression ImprimeAvecDialogue(QWidget* parent, const QString& pdf, bool& couleursImpression,
                                const std::function<TPage(bool)>& page, QString& erreur,
                                const TOptionsImpression& options)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (options.Couchee)
        imprimante.setPageOrientation(QPageLayout::Landscape);
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        imprimante.setOutputFileName(pdf);  // proposé au dialogue : pas une écriture
    if (!Demande(imprimante, parent, couleursImpression, options.Professeur))
        return TImpression::Annulee;
    if (!imprimante.outputFileName().isEmpty())
        return EnPdf(imprimante.outputFileName(), imprimante, page(couleursImpression), erreur);
    const TPage contenu = page(couleursImpression);
    imprimante.setDocName(contenu.Document);
    QPainter p;
    if (!p.begin(&imprimante))
        return TImpression::Echouee;
    Dessine(p, imprimante.pageRect(QPrinter::DevicePixel).size().toSize(), imprimante.resolution(), contenu);
    return p.end() ? TImpression::Faite : TImpression::Echouee;
}

bool ImprimeEnPdf(const QString& chemin, const TPage& page, QString& erreur, bool couchee)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    if (couchee)
        imprimante.setPageOrientation(QPageLayout::Landscape);
    return EnPdf(chemin, imprimante, page, erreur) == TImpression::Faite;
}
