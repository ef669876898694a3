/*
 * Computes which image comes next or before under each stepping rule, and keeps the playback state
 * that uses it. Avant and Arriere stop playback and step by Regle, while Tick moves one image at a
 * time whatever the rule. Both honour the Loop flag, except under UneImageBornee, which ignores it
 * when stepping.
 */
#include "modules/framework/Lecture.h"

#include <algorithm>

namespace {

// Whatever n and nb come in, the image stays in 1..nb.
int16_t Borne(int32_t n, int16_t nb)
{
    // The upper bound is raised to 1 because clamp is undefined when its bounds cross, as with an
    // empty series.
    return static_cast<int16_t>(std::clamp<int32_t>(n, 1, std::max<int16_t>(nb, 1)));
}

}  // namespace

int16_t ImageSuivante(TRegle regle, int16_t n, int16_t nb, bool loop)
{
    // Widened to 32 bits so that adding to an image near 32767 cannot overflow.
    const int32_t i = n;
    switch (regle) {
    case TRegle::UneImageBouclee:
        if (i < nb)
            return Borne(i + 1, nb);
        return loop ? int16_t{1} : Borne(nb, nb);
    case TRegle::ImagesImpaires:
        if (i >= nb)
            return loop ? int16_t{1} : Borne(nb, nb);
        // 3 goes to 5 and 4 also to 5; with 10 images, 9 goes to 10, the last one, though it is
        // even.
        return Borne(std::min<int32_t>(i % 2 != 0 ? i + 2 : i + 1, nb), nb);
    case TRegle::MultiplesDeCinq:
        if (i >= nb)
            return loop ? int16_t{1} : Borne(nb, nb);
        // 1 goes to 5 and 7 to 10; with 12 images, 10 goes to 12.
        return Borne(std::min<int32_t>(i / 5 * 5 + 5, nb), nb);
    case TRegle::UneImageBornee:
        return Borne(i < nb ? i + 1 : i, nb);
    }
    return Borne(i, nb);
}

int16_t ImagePrecedente(TRegle regle, int16_t n, int16_t nb, bool loop)
{
    const int32_t i = n;
    switch (regle) {
    case TRegle::UneImageBouclee:
        if (i > 1)
            return Borne(i - 1, nb);
        return loop ? Borne(nb, nb) : int16_t{1};
    case TRegle::ImagesImpaires:
        if (i <= 1)
            return loop ? Borne(nb, nb) : int16_t{1};
        if (i == 2)
            return 1;
        return Borne(i % 2 == 0 ? i - 1 : i - 2, nb);
    case TRegle::MultiplesDeCinq:
        if (i <= 1)
            return loop ? Borne(nb, nb) : int16_t{1};
        if (i <= 5)
            return 1;
        // 12 goes back to 10, and 10 to 5.
        return Borne(i % 5 == 0 ? i - 5 : i / 5 * 5, nb);
    case TRegle::UneImageBornee:
        return Borne(i > 1 ? i - 1 : i, nb);
    }
    return Borne(i, nb);
}

int ItemIps(int16_t ips)
{
    for (int item = 0; item < 3; ++item)
        if (ips == IpsItems[item])
            return item;
    return 3;
}

int16_t IpsItem(int item, int16_t ipsActuel)
{
    if (item < 0 || item > 3)
        return ipsActuel;
    return IpsItems[item];
}

void TLecture::Pose(uint8_t flag, bool oui)
{
    if (oui)
        PlayFlags |= flag;
    else
        PlayFlags &= static_cast<uint8_t>(~flag);
}

void TLecture::Play()
{
    Pose(Flag::Playing, true);
    if (NumImage == NbImages && Loop())
        NumImage = 1;
}

void TLecture::Stop()
{
    Pose(Flag::Playing, false);
}

void TLecture::Debut()
{
    NumImage = 1;
}

void TLecture::Fin()
{
    NumImage = NbImages;
}

void TLecture::Avant()
{
    Stop();
    NumImage = ImageSuivante(Regle, NumImage, NbImages, Loop());
}

void TLecture::Arriere()
{
    Stop();
    NumImage = ImagePrecedente(Regle, NumImage, NbImages, Loop());
}

void TLecture::ChangeNbImages(int16_t nb)
{
    // Set first, since the image number is then bounded by the new count.
    NbImages = std::max<int16_t>(nb, 1);
    NumImage = Borne(NumImage, NbImages);
}

void TLecture::Tick()
{
    // Without Loop, the last image stays up for a full interval: the tick after it is the one that
    // stops.
    if (NumImage < NbImages)
        ++NumImage;
    else if (Loop())
        NumImage = 1;
    else
        Stop();
}
