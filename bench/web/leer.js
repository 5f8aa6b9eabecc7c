// SPDX-License-Identifier: GPL-3.0-or-later
// The bare page's one handler, and its mark once it is in place.
document.getElementById("bNeu").addEventListener("click", () => {});
performance.mark("bereit");
