#include "platform/Impression.h"

#include "platform/Ecrasement.h"
#include "platform/FichierEcrit.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <cstdio>

namespace {
using TEntree = int (*)(TTravailImpression*);

// The print module, opened once, from beside the program (built or installed).
TEntree Entree()
{
    static const TEntree entree = []() -> TEntree {
        const QByteArray chemin =
            QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ModuleImpression));
        void* module = ::dlopen(chemin.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            std::fprintf(stderr, "Kinovex : %s\n", ::dlerror());
            return nullptr;
        }
        return reinterpret_cast<TEntree>(::dlsym(module, EntreeImpression));
    }();
    return entree;
}

bool EcritPdf(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QString& erreur)
{
    return EcritParQt(chemin, ecrit, erreur);
}

TImpression Imprime(TTravailImpression& travail)
{
    travail.Dessine = DessinePage;
    travail.Ecrit = EcritPdf;
    travail.Confirme = ConfirmeNom;
    const TEntree entree = Entree();
    return entree ? TImpression(entree(&travail)) : TImpression::Echouee;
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
    const double echelle = std::min(double(taille.width()) / image.width(),
                                    double(taille.height() - ecart - hauteurLigne) / image.height());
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

TImpression ImprimeAvecDialogue(QWidget* parent, const QString& pdf, bool& couleursImpression,
                                const std::function<TPage(bool)>& page, QString& erreur)
{
    TTravailImpression travail;
    travail.Parent = parent;
    travail.Fichier = pdf;
    travail.CouleursImpression = couleursImpression;
    travail.Page = page;
    const TImpression resultat = Imprime(travail);
    couleursImpression = travail.CouleursImpression;
    erreur = travail.Erreur;
    return resultat;
}

bool ImprimeEnPdf(const QString& chemin, const TPage& page, QString& erreur)
{
    TTravailImpression travail;
    travail.Fichier = chemin;
    travail.Page = [&page](bool) { return page; };
    const bool fait = Imprime(travail) == TImpression::Faite;
    erreur = travail.Erreur;
    return fait;
}
