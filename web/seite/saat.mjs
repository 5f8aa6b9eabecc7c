// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh 64-bit seed for every seeding of the engine's generator, as its two
// unsigned 32-bit halves, [high, low]: numbers that every browser has, BigInt
// or not. The page's clock alone is too coarse (WebAssembly's system clock
// counts milliseconds, and browsers round their high-resolution time), so its
// reading in nanoseconds is mixed with 64 bits from the browser's random source.
const Halb = 2 ** 32;
// Older browsers give no time origin: the page's start then by the wall clock.
const Anfang = performance.timeOrigin ?? Date.now() - performance.now();

// jetzt gives milliseconds since the epoch; the tests pass a frozen clock.
export function Saat(jetzt = () => Anfang + performance.now()) {
    // Beyond 2^53 a double keeps steps of 256 ns, finer than any browser's clock.
    const zeit = Math.round(jetzt() * 1e6);
    const zufall = new Uint32Array(2);
    crypto.getRandomValues(zufall);
    return [(Math.floor(zeit / Halb) ^ zufall[0]) >>> 0, ((zeit % Halb) ^ zufall[1]) >>> 0];
}
