// The print module: all the program's use of Qt's print library, loaded by
// the first print (Impression.cpp). Its entry point is its only export.
#include <QCheckBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include "platform/Impression.h"

namespace {
bool Demande(QPrinter& imprimante, QWidget* parent, bool& couleursImpression)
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
    couleursImpression = couleurs->isChecked();
    return true;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int KinovexImprime(TTravailImpression* travail)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!travail->Parent) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(travail->Fichier);
    } else {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            imprimante.setOutputFileName(travail->Fichier);
        if (!Demande(imprimante, travail->Parent, travail->CouleursImpression))
            return int(TImpression::Annulee);
    }
    const TPage page = travail->Page(travail->CouleursImpression);
    imprimante.setDocName(page.Document);
    QPainter p;
    if (!p.begin(&imprimante))
        return int(TImpression::Echouee);
    travail->Dessine(p, imprimante.pageRect(QPrinter::DevicePixel).size().toSize(), page.Image, page.Legende);
    return int(p.end() ? TImpression::Faite : TImpression::Echouee);
}
