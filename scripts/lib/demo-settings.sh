# Sourced by the scripts that run the operator program headless on a settings file of its own.
#
# make_demo_settings DIR: writes DIR/oxma.ini with a password made for this run only, for the
# Operator level and the ones above it, and exports it as QUORVEL_DEMO_PASSWORD; the program turns it
# into a digest at its start, and the walk enters it. The Expert level, which the parameter trees
# need for editing, takes the same one, and so do service and developer mode: the spectrum view and
# the XY diagram during automatic balancing need service mode, the diagnosis view and pre-balancing
# developer mode.
make_demo_settings() {
    local dir=$1
    mkdir -p -m 700 "$dir"
    QUORVEL_DEMO_PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    export QUORVEL_DEMO_PASSWORD
    (umask 077; printf '[RightsManager]\ninitialPassword/1=%s\ninitialPassword/2=%s\ninitialPassword/4=%s\ninitialPassword/5=%s\n' \
        "$QUORVEL_DEMO_PASSWORD" "$QUORVEL_DEMO_PASSWORD" "$QUORVEL_DEMO_PASSWORD" \
        "$QUORVEL_DEMO_PASSWORD" >"$dir/oxma.ini")
}
