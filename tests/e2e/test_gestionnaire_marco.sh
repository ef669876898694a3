#!/usr/bin/env bash
# The windows' places, the maximised home window and the dialogs' openers under marco.
source "$(dirname "$0")/gestionnaire.sh" "$@"
parcours marco
