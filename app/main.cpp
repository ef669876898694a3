/*
 * Hands the command line to Demarre and returns its result as exit status.
 */
#include "app/Demarrage.h"

int main(int argc, char** argv)
{
    return Demarre(argc, argv);
}
