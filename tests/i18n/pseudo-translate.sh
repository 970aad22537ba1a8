#!/usr/bin/env bash
# The pseudo-language of the tests: msgfilter runs this on each English text (standard input) and
# takes what it prints as the translation. Every line keeps its leading blanks, its placeholders
# (%d, %1$s) and its accelerator marks, has its letters accented and grows by 40 % inside
# brackets: "[Ëñçödér Böàrd ëñçöd]". A text cut short loses its "]"; a text that is not in the
# catalogue, or was glued from pieces, shows without brackets or with brackets inside.
LC_ALL=C exec awk '
BEGIN {
    split("a á b ƀ c ç d ð e é f ƒ g ĝ h ĥ i í j ĵ k ķ l ļ m ɱ n ñ o ö p þ q ǫ r ŕ s š t ţ u ü v ṽ w ŵ x ẋ y ý z ž A Å B Ɓ C Ç D Ð E É F Ƒ G Ĝ H Ĥ I Î J Ĵ K Ķ L Ļ M Ṁ N Ñ O Ö P Þ Q Ǫ R Ŕ S Š T Ţ U Ü V Ṽ W Ŵ X Ẋ Y Ý Z Ž", pairs, " ")
    for (i = 1; i in pairs; i += 2) accent[pairs[i]] = pairs[i + 1]
}
function pseudo(line,    lead, body, out, count, letters, n, i, c, extra, pad) {
    match(line, /^[ \t]*/)
    lead = substr(line, 1, RLENGTH)
    body = substr(line, RLENGTH + 1)
    if (body == "") return line
    out = ""; count = 0; letters = 0; n = length(body)
    for (i = 1; i <= n; i++) {
        c = substr(body, i, 1)
        # Bytes, not characters: a UTF-8 continuation byte adds no character.
        if (c < "\200" || c >= "\300") count++
        if (c == "%" && match(substr(body, i), /^%([0-9]+\$)?[-+ #0]*[0-9*]*(\.[0-9*]+)?(hh|h|ll|l|L|z|j|t)?[diouxXeEfgGcsp%]/)) {
            out = out substr(body, i, RLENGTH)
            i += RLENGTH - 1
        } else if (c in accent) {
            out = out accent[c]
            letter[++letters] = accent[c]
        } else {
            out = out c
        }
    }
    # 40 % more, at least one character, taken from the accented letters themselves.
    extra = int((count * 4 + 9) / 10)
    pad = ""
    for (i = 0; i < extra; i++) pad = pad (letters ? letter[i % letters + 1] : "ŵ")
    return lead "[" out " " pad "]"
}
{ lines[NR] = $0 }
END {
    for (i = 1; i <= NR; i++) printf "%s%s", pseudo(lines[i]), (i < NR ? "\n" : "")
}'
