// Linked with every object of kinovex_core and nothing else (tests/couches/CMakeLists.txt):
// that it links at all is the check.
int main()
{
    return 0;
}
