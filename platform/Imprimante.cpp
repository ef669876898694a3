// The print module: all the program's use of Qt's print library, loaded by
// the first print (Impression.cpp). Its entry point is its only export.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Impression.h"

namespace {
// The dialog's own check of a file name opens it for writing: through a link,
// and for ever on a FIFO. With a file chosen, the program's check stands in
// for it, before the dialog's can run: the button box's "clicked" comes before
// its "accepted", which is held back while the name is looked at.
void VerifieNomAvantLeDialogue(QPrintDialog& dialogue, const TTravailImpression& travail)
{
    auto* boutons = dialogue.findChild<QDialogButtonBox*>();
    auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!boutons || !nom || !travail.Confirme)
        return;
    QObject::connect(boutons, &QDialogButtonBox::clicked, &dialogue, [&dialogue, boutons, nom, &travail](QAbstractButton* b) {
        if (boutons->buttonRole(b) != QDialogButtonBox::AcceptRole || !nom->isEnabled())
            return;
        boutons->blockSignals(true);
        QTimer::singleShot(0, &dialogue, [&dialogue, boutons, nom, &travail] {
            boutons->blockSignals(false);
            if (travail.Confirme(&dialogue, nom->text()))
                dialogue.accept();
        });
    });
}

bool Demande(QPrinter& imprimante, TTravailImpression& travail)
{
    QPrintDialog dialogue(&imprimante, travail.Parent);
    // One page: no range to choose, no copies to collate.
    dialogue.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog takes the page into its tabs, titled by its window title.
    auto* page = new QWidget(&dialogue);
    page->setWindowTitle(QStringLiteral("Couleurs"));
    auto* couleurs = new QCheckBox(QStringLiteral("Couleurs d'impression"), page);
    couleurs->setObjectName(QStringLiteral("CouleursImpressionCheck"));
    couleurs->setToolTip(
        QStringLiteral(" Fond blanc et traits noirs, pour ce tirage seulement ; l'écran garde ses couleurs"));
    couleurs->setChecked(travail.CouleursImpression);
    auto* disposition = new QVBoxLayout(page);
    disposition->addWidget(couleurs);
    disposition->addStretch();
    dialogue.setOptionTabs({page});
    VerifieNomAvantLeDialogue(dialogue, travail);
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    travail.CouleursImpression = couleurs->isChecked();
    return true;
}

// The page into the file `chemin` through the program's writer: the PDF
// engine writes into the writer's new file, which takes the name only once
// the painter has ended without an error.
TImpression EnPdf(const QString& chemin, const QPrinter& modele, TTravailImpression& travail)
{
    const TPage page = travail.Page(travail.CouleursImpression);
    const bool fait = travail.Ecrit(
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
            travail.Dessine(p, pdf.pageLayout().paintRectPixels(pdf.resolution()).size(), page.Image, page.Legende);
            return p.end();
        },
        travail.Erreur);
    return fait ? TImpression::Faite : TImpression::Echouee;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int KinovexImprime(TTravailImpression* travail)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!travail->Parent) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        return int(EnPdf(travail->Fichier, imprimante, *travail));
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        imprimante.setOutputFileName(travail->Fichier);  // proposé au dialogue : pas une écriture
    if (!Demande(imprimante, *travail))
        return int(TImpression::Annulee);
    if (!imprimante.outputFileName().isEmpty())
        return int(EnPdf(imprimante.outputFileName(), imprimante, *travail));
    const TPage page = travail->Page(travail->CouleursImpression);
    imprimante.setDocName(page.Document);
    QPainter p;
    if (!p.begin(&imprimante))
        return int(TImpression::Echouee);
    travail->Dessine(p, imprimante.pageRect(QPrinter::DevicePixel).size().toSize(), page.Image, page.Legende);
    return int(p.end() ? TImpression::Faite : TImpression::Echouee);
}
