int Demarre(int, char**) { return 0; }
