#!/bin/sh
# The real game started with touches.txt, the player's keys, as a player
# may leave it or an attacker make it: lines that cannot be used, something
# else than a file in its place, a file of gigabytes, a line of a megabyte,
# NUL bytes. Each case ends with exit status 1 and its one line in
# "ERROR.txt" and on standard error, never a hang (each run has 10 s) nor
# more than peak_limit_kb of memory; a file with CRLF line ends or with
# every action given a key of its own starts as usual.
set -eu
build=$1
peak_limit_kb=400000
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"

touches() { # printf-bytes
  printf "$1" > "$case_dir/touches.txt"
}
line_text() { # line number, what is wrong, printf-bytes
  printf "touches.txt, ligne $1 : $2"
}

new_case; touches 'gauche = J\nsauter = espace\n'
expect_failure "unknown action" "$(line_text 2 'action inconnue "sauter"')"
new_case; touches '# ma main droite\nsaut = espaces\n'
expect_failure "unknown key" "$(line_text 2 'touche inconnue "espaces"')"
new_case; touches 'gauche = J\nattaque = J\n'
expect_failure "a key given to two actions" "$(line_text 2 "la touche J est d\351j\340 celle de l'action gauche")"
new_case; touches 'saut = Q\n'
expect_failure "a key that walks left today" "$(line_text 1 "la touche Q est d\351j\340 celle de l'action gauche")"
new_case; touches 'gauche = J\n\ndroite L\n'
expect_failure "a line without =" "$(line_text 3 "il manque le signe = entre l'action et la touche")"
new_case; touches 'saut = esp\0ace\n'
expect_failure "a NUL byte" "$(line_text 1 "caract\350re nul dans la ligne")"
new_case; head -c 1000000 /dev/zero | tr '\0' a > "$case_dir/touches.txt"
expect_failure "a line of a megabyte" "touches.txt : fichier trop grand, plus de 16384 octets"
new_case; truncate -s 1500000000 "$case_dir/touches.txt"
expect_failure "1.5 GB of zeros" "touches.txt : fichier trop grand, plus de 16384 octets"
new_case; ln -s /proc/self/pagemap "$case_dir/touches.txt"
expect_failure "/proc/self/pagemap" "touches.txt : fichier trop grand, plus de 16384 octets"
new_case; mkfifo "$case_dir/touches.txt"
expect_failure "a FIFO without a writer" "touches.txt : pas un fichier ordinaire"
new_case; mkdir "$case_dir/touches.txt"
expect_failure "a folder" "touches.txt : pas un fichier ordinaire"

new_case; touches 'saut = espace\r\ngauche = J\r\n'
expect_start "CRLF line ends"
new_case
touches 'gauche = A\ndroite = E\nsaut = espace\nattaque = entree\nvue-haut = 8\nvue-bas = 2\nvue-gauche = 4\n'
printf 'vue-droite = 6\nchoix = F1\nretour = F3\nquitter = F2\nplein-ecran = F12\n' >> "$case_dir/touches.txt"
expect_start "every action on a key of its own"

echo "hostile touches.txt: $cases cases ok; worst peak memory $worst_peak_kb kB ($worst_peak_case)"
