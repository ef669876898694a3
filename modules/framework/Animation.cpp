/*
 * Encodes a module's images into an animated GIF while a progress box lets the user cancel.
 * EcritParQt supplies the device, and the function given to it returns false on a cancel or a
 * failed image. Only a failure that is not a cancel brings up the warning.
 */
#include "modules/framework/Animation.h"

#include <QProgressDialog>
#include <algorithm>

#include "platform/AnimationGif.h"
#include "platform/Avertissement.h"
#include "platform/FichierEcrit.h"

int CentiemesParImage(int intervalle)
{
    // Adding 5 rounds to the nearest hundredth: 44 ms gives 4 and 45 ms gives 5. The floor of 1
    // keeps a very short interval from giving a zero delay.
    return std::max(1, (intervalle + 5) / 10);
}

QString NomAnimation(const char* nomCourt)
{
    return QString::fromUtf8(nomCourt) + QStringLiteral("-animation.gif");
}

bool EnregistreAnimation(QWidget* parent, const QString& chemin, QSize taille, int nbImages, int centiemes,
                         const std::function<QImage(int)>& image)
{
    QProgressDialog progres(QStringLiteral("Enregistrement de l'animation…"), QStringLiteral("Annuler"), 0, nbImages,
                            parent);
    progres.setObjectName(QStringLiteral("ProgresAnimation"));
    progres.setWindowTitle(QStringLiteral("Kinovex"));
    // The window's state must stay as it is until the file is made.
    progres.setWindowModality(Qt::ApplicationModal);
    progres.setMinimumDuration(0);
    // With automatic reset, reaching the maximum would clear the cancelled state just before
    // annule reads it.
    progres.setAutoReset(false);
    progres.setAutoClose(false);
    bool annulee = false;
    QString erreur;
    const bool fait = EcritParQt(
        chemin,
        [&](QIODevice& fichier) {
            // The box answers its button while it is told how far the images are.
            const auto annule = [&](int faites) {
                progres.setValue(faites);
                annulee = progres.wasCanceled();
                return annulee;
            };
            TAnimationGif gif(fichier, taille, centiemes);
            for (int n = 1; n <= nbImages; ++n)
                if (annule(n - 1) || !gif.Ajoute(image(n)))
                    return false;
            // One last check, so that a cancel during the final image still counts before the GIF
            // is ended.
            return !annule(nbImages) && gif.Termine();
        },
        erreur);
    progres.close();
    if (!fait && !annulee)
        Avertissement(erreur + QStringLiteral("\rLe fichier n'a pas été enregistré."), parent);
    return fait;
}
