#pragma once
// The angles of a turning module's images, as its tables were always
// computed: kept as a double and advanced by repeated addition, each sum
// rounded to a double. The tables depend on those roundings.

// Calls f(i, a) for the images i = 1 to nb, with a the angle of image i in
// extended precision: `depart` at image 1, then the one before plus `pas`.
template <class F>
void PourChaqueAngle(int nb, double depart, double pas, F&& f)
{
    double angle = depart;
    for (int i = 1; i <= nb; ++i) {
        const long double a = angle;
        f(i, a);
        angle = static_cast<double>(a + pas);
    }
}
