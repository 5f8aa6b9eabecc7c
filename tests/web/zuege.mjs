// SPDX-License-Identifier: GPL-3.0-or-later
// The draws that pose z1 <kind> z2 with every block in the place of its slot
// and, in mode aaSprechgestalt (wort), row zeile + 1 of the wordings shown: the
// kind, the operands (a divisor is drawn less one), then k - 1 from [0, k) for
// k = n down to 2, which exchanges nothing.
export function Zuege(art, z1, z2, { wort = false, zeile = 0 } = {}) {
    const bloecke = wort ? 3 : 14;
    const ohneTausch = Array.from({ length: bloecke - 1 }, (_, i) => bloecke - 1 - i);
    return [art, z1, art === 3 ? z2 - 1 : z2, ...ohneTausch, ...(wort ? [zeile] : [])];
}
