// Starts a program on the current X display, and reports the time from its
// start to the mapping of its first top-level window whose name begins with
// a given text, and the peak resident memory one second later.
// Usage: mesure_demarrage NAME-PREFIX PROGRAM
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
std::string Nom(Display* d, Window w)
{
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netNom = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long n, reste;
    unsigned char* texte = nullptr;
    std::string resultat;
    // The length is counted in 32-bit units, so up to 4096 bytes are read; n counts bytes for this
    // 8-bit text.
    if (XGetWindowProperty(d, w, netNom, 0, 1024, False, utf8, &type, &format, &n, &reste, &texte) == Success && texte)
        resultat.assign(reinterpret_cast<char*>(texte), n);
    if (texte)
        XFree(texte);
    // A window without the UTF-8 name may still carry the older WM_NAME property.
    if (resultat.empty()) {
        char* ancien = nullptr;
        if (XFetchName(d, w, &ancien) && ancien) {
            resultat = ancien;
            XFree(ancien);
        }
    }
    return resultat;
}

// Peak resident memory in kB, or -1 when the line is absent: "VmHWM:   51200 kB" gives 51200, as
// stol skips the blanks and stops before the unit.
long PicMemoire(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(status, ligne))
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::stol(ligne.substr(6));
    return -1;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s NAME-PREFIX PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string prefixe = argv[1];
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Mappings of the root's children are requested before the fork, and XSync waits until the
    // server has handled the request, so even a very fast program's window is reported.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const auto debut = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program gets its own path as argv[0], then the remaining arguments. execv returns
        // only on failure, and _exit then leaves without running the exit handlers copied from the
        // parent.
        execv(argv[2], argv + 2);
        _exit(127);
    }
    // A negative value means still waiting; the steady clock cannot give one.
    double ms = -1;
    while (ms < 0) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && Nom(d, e.xmap.window).rfind(prefixe, 0) == 0)
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Read before the signal: once the process has ended, its status no longer has the memory
    // line.
    const long kio = PicMemoire(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("%.1f %ld\n", ms, kio);
    XCloseDisplay(d);
    return 0;
}
