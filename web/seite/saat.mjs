// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh 64-bit seed for every seeding of the engine's generator. The page's
// clock alone is too coarse (WebAssembly's system clock counts milliseconds, and
// browsers round their high-resolution time), so its reading in nanoseconds is
// mixed with 64 bits from the browser's random source.
const Maske64 = (1n << 64n) - 1n;

// jetzt gives milliseconds since the epoch; the tests pass a frozen clock.
export function Saat(jetzt = () => performance.timeOrigin + performance.now()) {
    const zeit = BigInt(Math.round(jetzt() * 1e6));
    const zufall = new BigUint64Array(1);
    crypto.getRandomValues(zufall);
    return (zeit ^ zufall[0]) & Maske64;
}
