#pragma once
// Playback of a numbered series of images: the flags, the step rules and
// what each toolbar action and each timer tick does to them. The window's
// timer and buttons drive this; it knows nothing of the screen.
#include <cstdint>

namespace Flag {
inline constexpr uint8_t Playing = 1;
inline constexpr uint8_t Loop = 2;
inline constexpr uint8_t TraceA = 4;
inline constexpr uint8_t TraceB = 8;
inline constexpr uint8_t TraceC = 16;
inline constexpr uint8_t Noms = 32;  // each point's letter beside its marker
}  // namespace Flag

enum class TRegle {
    UneImageBouclee,  // one image, wrapping when looping (wheel)
    ImagesImpaires,   // odd images (disk)
    MultiplesDeCinq,  // 1, 5, 10, 15 ... and the last (projectile, incline)
    UneImageBornee,   // one image, never wrapping (free fall)
};

int16_t ImageSuivante(TRegle regle, int16_t n, int16_t nb, bool loop);
int16_t ImagePrecedente(TRegle regle, int16_t n, int16_t nb, bool loop);

// Interval of the play timer for each item of the frame-rate list.
inline constexpr int16_t IpsItems[4] = {400, 200, 100, 50};
// The item shown for an interval: 400, 200, 100 pick theirs, anything else " 20 ips".
int ItemIps(int16_t ips);
// The interval for an item; another index leaves the interval as it was.
int16_t IpsItem(int item, int16_t ipsActuel);

class TLecture {
public:
    uint8_t PlayFlags = 0;
    int16_t NumImage = 1;
    int16_t NbImages = 1;
    bool Occupe = false;
    TRegle Regle = TRegle::UneImageBouclee;

    bool Playing() const { return PlayFlags & Flag::Playing; }
    bool Loop() const { return PlayFlags & Flag::Loop; }
    bool Trace(uint8_t flag) const { return PlayFlags & flag; }
    void Pose(uint8_t flag, bool oui);

    // The window reads Playing() after each of these to start or stop its
    // timer, then recomposes the image.
    void Play();     // starts; on the last image with Loop, back to 1
    void Stop();
    void Debut();    // image 1, timer untouched
    void Fin();      // last image, timer untouched
    void Avant();    // stops, steps forward by the rule
    void Arriere();  // stops, steps back by the rule
    // A new series in place of the old one (a flight recomputed while it
    // plays): the image number stays when the new series still has it,
    // otherwise the last image; playback goes on from there.
    void ChangeNbImages(int16_t nb);
    // One tick of the play timer: the next image, wrapping with Loop, else
    // stopping on the last. (The window guards the tick with Occupe.)
    void Tick();
};
