#pragma once
// Tests whose outcome depends on file modes, which root ignores: the case runs
// in a child of an ordinary user. As root, the child drops to nobody, who is
// first given the paths named; as anyone else it runs as that user.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

inline constexpr uid_t Personne = 65534;

// Gives the child's exit code: 90 when no unprivileged user could be had,
// 128 + n when signal n ended it, -1 when the child could not be run.
template <typename F>
int EnUtilisateur(const std::vector<std::filesystem::path>& donnes, F essai)
{
    const bool root = ::geteuid() == 0;
    if (root)
        for (const auto& chemin : donnes)
            if (::lchown(chemin.c_str(), Personne, Personne) != 0)
                return -1;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(Personne) != 0 || ::setuid(Personne) != 0))
            ::_exit(90);
        ::_exit(essai());
    }
    int etat = 0;
    if (enfant < 0 || ::waitpid(enfant, &etat, 0) != enfant)
        return -1;
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
}
