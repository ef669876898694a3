#!/usr/bin/python3
"""Drives the program through its accessibility tree on the session bus, as a
screen reader would: no input events, so it works where nothing else can send
them (a Wayland compositor). Usage:
  accessibilite.py bus                 starts the accessibility bus, which
                                       the program looks for as it starts
  accessibilite.py attend TITRE        a window of this title shows
  accessibilite.py absente TITRE       no window of this title shows
  accessibilite.py active TITRE NOM... presses, in that window, the control
                                       reached by these names (menu, item);
                                       what follows is the caller's to wait for
  accessibilite.py taille TITRE        prints the window's width and height
  accessibilite.py centre TITRE NOM... prints the screen point at the centre
                                       of the control reached by these names,
                                       for a real click there
  accessibilite.py cadre TITRE NOM...  prints the control's place and size
                                       on the screen: x y width height
  accessibilite.py controles TITRE     lists the window's controls that are
                                       shown, one a line, tab-separated: role,
                                       name, value (a box's text, a number, a
                                       list's choices joined by |), and
                                       "atteint" when a pupil can reach it
                                       (it takes the focus or has an action)
Each waits up to 10 s and fails with a message."""
import sys
import time

import dbus

ACC = 'org.a11y.atspi.Accessible'
VISIBLE, SHOWING = 30, 25
FOCUSABLE = 11
# Lines and frames that only separate or hold other objects.
DECORS = {'frame', 'separator'}
# What holds its items as its value, not controls of their own.
LISTES = {'combo box', 'list', 'table', 'tree table'}


def bus():
    session = dbus.SessionBus()
    adresse = session.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(adresse)


class Noeud:
    def __init__(self, a11y, nom, chemin):
        self.a11y, self.nom, self.chemin = a11y, nom, chemin
        self.objet = a11y.get_object(nom, chemin, introspect=False)

    def propriete(self, p):
        return self.objet.Get(ACC, p, dbus_interface='org.freedesktop.DBus.Properties')

    def titre(self):
        return str(self.propriete('Name'))

    def enfants(self):
        return [Noeud(self.a11y, n, c) for n, c in self.objet.GetChildren(dbus_interface=ACC)]

    def montre(self):
        bas, _ = self.objet.GetState(dbus_interface=ACC)
        return bool(bas >> VISIBLE & 1 and bas >> SHOWING & 1)

    def taille(self):
        return self.cadre()[2:]

    def cadre(self):
        return tuple(int(v) for v in self.objet.GetExtents(dbus.UInt32(0), dbus_interface='org.a11y.atspi.Component'))

    def centre(self):
        x, y, largeur, hauteur = self.cadre()
        return x + largeur // 2, y + hauteur // 2

    def presse(self):
        actions = self.objet.GetActions(dbus_interface='org.a11y.atspi.Action')
        noms = [str(a[0]).lower() for a in actions]
        for voulu in ('press', 'click', 'toggle'):
            if voulu in noms:
                # No reply awaited: an action that opens a modal box answers only once it closes.
                return self.objet.DoAction(noms.index(voulu), dbus_interface='org.a11y.atspi.Action',
                                           ignore_reply=True)
        raise LookupError(f'aucune action sur « {self.titre()} » : {noms}')

    def etats(self):
        bas, _ = self.objet.GetState(dbus_interface=ACC)
        return int(bas)

    def role(self):
        return str(self.objet.GetRoleName(dbus_interface=ACC))

    def actions(self):
        try:
            return [str(a[0]) for a in self.objet.GetActions(dbus_interface='org.a11y.atspi.Action')]
        except dbus.DBusException:
            return []  # no action interface

    def valeur(self):
        """What the control shows as its value: a box's text, a number, a list's choices."""
        try:
            texte = str(self.objet.GetText(0, -1, dbus_interface='org.a11y.atspi.Text'))
            if texte:
                return texte
        except dbus.DBusException:
            pass
        try:
            return str(self.objet.Get('org.a11y.atspi.Value', 'CurrentValue',
                                      dbus_interface='org.freedesktop.DBus.Properties'))
        except dbus.DBusException:
            pass
        if self.role() == 'combo box':  # its choices: the one shown is among them
            return '|'.join(item.titre() for liste in self.enfants() for item in liste.enfants())
        return ''

    def controles(self, profondeur=12):
        """The shown controls below this node: (role, name, value, reached). A
        control is what a pupil can reach, or a leaf that is more than a line."""
        for e in self.enfants():
            if not e.montre():
                continue
            role, enfants = e.role(), e.enfants()
            atteint = bool(e.etats() >> FOCUSABLE & 1) or bool(e.actions())
            if atteint or (not enfants and role not in DECORS):
                yield role, e.titre(), e.valeur(), atteint
            if profondeur and role not in LISTES:
                yield from e.controles(profondeur - 1)

    def cherche(self, titre, profondeur=8):
        for e in self.enfants():
            if e.titre().strip() == titre.strip():  # a label's text may have spaces around it
                return e
            if profondeur:
                trouve = e.cherche(titre, profondeur - 1)
                if trouve:
                    return trouve
        return None


def fenetres(a11y):
    registre = Noeud(a11y, 'org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root')
    for appli in registre.enfants():
        try:
            yield from appli.enfants()
        except dbus.DBusException:
            continue  # an application gone meanwhile


def fenetre(a11y, titre):
    return next((f for f in fenetres(a11y) if f.titre() == titre and f.montre()), None)


def attend(quoi, essai):
    for _ in range(200):
        try:
            r = essai()
            if r:
                return r
        except dbus.DBusException:
            pass  # the tree changes under us: try again
        time.sleep(0.05)
    sys.exit(f'ÉCHEC : {quoi}')


def main():
    a11y = attend("pas de bus d'accessibilité", bus)
    commande, *reste = sys.argv[1:]
    if commande == 'bus':
        return
    titre, *noms = reste
    if commande == 'attend':
        attend(f'pas de fenêtre « {titre} »', lambda: fenetre(a11y, titre))
    elif commande == 'absente':
        attend(f'la fenêtre « {titre} » reste', lambda: not fenetre(a11y, titre))
    elif commande in ('active', 'centre', 'cadre'):
        def controle():
            n = fenetre(a11y, titre)
            for nom in noms:
                n = n and n.cherche(nom)
            return n
        trouve = attend(f'pas de « {"/".join(noms)} » dans « {titre} »', controle)
        if commande == 'active':
            trouve.presse()
        elif commande == 'centre':
            print(*trouve.centre())
        else:
            print(*trouve.cadre())
    elif commande == 'controles':
        f = attend(f'pas de fenêtre « {titre} »', lambda: fenetre(a11y, titre))
        for role, nom, valeur, atteint in attend(f'arbre de « {titre} » illisible', lambda: list(f.controles())):
            print(role, nom, valeur, 'atteint' if atteint else '', sep='\t')
    elif commande == 'taille':
        print(*attend(f'pas de fenêtre « {titre} »', lambda: fenetre(a11y, titre)).taille())
    else:
        sys.exit(f'commande inconnue : {commande}')


main()
