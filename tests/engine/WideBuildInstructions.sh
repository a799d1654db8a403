#!/bin/sh
# The engine's loops over the trials are built twice, for baseline x86-64 and for AVX2 (TrialPairs.h). A
# baseline caller that reached an AVX instruction would crash on a processor without AVX2, so no function
# but the wide build's entry points (the engine's functions named ...Wide) may hold one: an AVX
# instruction's name starts with "v" (vaddpd, vzeroupper...), no baseline instruction's does. And the wide
# build is there: without it the check would pass on nothing.
#
# Usage: WideBuildInstructions.sh <objdump> <program or library>
set -u
objdump="$1"
binary="$2"
"$objdump" -d --no-show-raw-insn "$binary" | awk '
    /^[0-9a-f]+ <.*>:$/ { name = $2; next }
    /^ *[0-9a-f]+:[ \t]+v[a-z0-9]+/ {
        if (name ~ /quovix.*Wide/) wide[name] = 1
        else if (!(name in outside)) { outside[name] = 1; print "AVX instruction outside the wide build: " name }
    }
    END {
        n = 0
        for (f in wide) n++
        for (f in outside) bad = 1
        if (n == 0) { print "no wide build found"; exit 1 }
        if (bad) exit 1
        print n " functions of the wide build hold its instructions, no other function does"
    }'
