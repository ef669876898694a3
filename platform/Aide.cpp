/*
 * Shows the HTML help in a single window, built on first use and kept until Ferme. Sommaire and
 * Rubrique both go through Ouvre, which loads the current file and brings the window forward,
 * before the browser jumps to the anchor. With no existing file set, an "Aide introuvable" page
 * takes its place.
 */
#include "platform/Aide.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "platform/Ressources.h"

TAide& Aide()
{
    static TAide aide;
    return aide;
}

void TAide::DefinitFichier(const QString& fichier)
{
    fichier_ = fichier;
}

void TAide::Ouvre()
{
    if (!fenetre_) {
        fenetre_ = new QWidget(nullptr, Qt::Window);
        fenetre_->setObjectName(QStringLiteral("AideF"));
        fenetre_->setWindowTitle(QStringLiteral("Aide de Kinovex"));
        fenetre_->setWindowIcon(IconeProgramme());
        fenetre_->resize(640, 560);
        auto* disposition = new QVBoxLayout(fenetre_);
        disposition->setContentsMargins(0, 0, 0, 0);
        texte_ = new QTextBrowser(fenetre_);
        texte_->setObjectName(QStringLiteral("AideTexte"));
        texte_->setOpenExternalLinks(true);
        texte_->document()->setDocumentMargin(12);
        disposition->addWidget(texte_);
    }
    // The viewer reports a missing file itself.
    if (!QFileInfo::exists(fichier_))
        texte_->setHtml(QStringLiteral("<h3>Aide introuvable</h3><p>Le fichier d'aide <b>%1</b> est absent.</p>")
                            .arg(fichier_.toHtmlEscaped()));
    else if (texte_->source() != QUrl::fromLocalFile(fichier_))
        texte_->setSource(QUrl::fromLocalFile(fichier_));
    // Opened from a modal dialog (the options), the viewer belongs to it, so
    // that the dialog does not block it; on its own it belongs to nobody.
    QWidget* modal = QApplication::activeModalWidget();
    // Forces the native window into being: before the first show, windowHandle() would otherwise
    // be null and the transient parent left unset.
    fenetre_->winId();
    if (QWindow* fenetre = fenetre_->windowHandle())
        fenetre->setTransientParent(modal && modal != fenetre_ ? modal->windowHandle() : nullptr);
    fenetre_->show();
    fenetre_->raise();
    fenetre_->activateWindow();
}

void TAide::Sommaire()
{
    Rubrique(QStringLiteral("Sommaire"));
}

void TAide::Rubrique(const QString& motCle)
{
    // Must come first: texte_ is null until Ouvre has run, and the anchor is sought in the page it
    // loads.
    Ouvre();
    rubrique_ = motCle;
    texte_->scrollToAnchor(motCle);
}

void TAide::Ferme()
{
    // Deletes the child browser too, hence both pointers are cleared; the next Ouvre then builds a
    // new window.
    delete fenetre_;
    fenetre_ = nullptr;
    texte_ = nullptr;
}

QWidget* TAide::Fenetre() const
{
    return fenetre_;
}

QString TAide::RubriqueAffichee() const
{
    return rubrique_;
}
