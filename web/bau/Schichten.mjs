// SPDX-License-Identifier: GPL-3.0-or-later
// The page's style for the older browsers of its list, read and written by
// Debian's PostCSS:
// - Browsers that do not know cascade layers (Chrome before 99, Firefox before
//   97, Safari before 15.4) drop a layer's rules whole. Each layer's rules are
//   taken out of it, their selectors made heavier than any of an earlier layer
//   by IDs that no element has (:not(#\#)), so that the layers' order holds as
//   their weight; the rules outside any layer come after the last.
// - Safari before 15.4 does not know :focus-visible: each rule of it stands
//   again for :focus, where the browser does not know it.
import { createRequire } from "node:module";

const postcss = createRequire(import.meta.url)("postcss");

// Where a selector's pseudo-element begins, after which nothing may stand.
const Pseudoelement = /::?(before|after|first-line|first-letter|placeholder|selection|marker|backdrop)$|::[\w-]+$/;
const IDs = (selektor) => (selektor.replace(/\[[^\]]*\]|"[^"]*"/g, "").match(/#[\w\\-]/g) ?? []).length;
const Leer = ":not(#\\#)";

// The style sheets of one page, in their order, as their texts; gives them back
// without layers, every layer named in the page's @layer statement.
export function OhneSchichten(blaetter) {
    const baeume = blaetter.map((text) => postcss.parse(text));
    const reihe = [];
    for (const baum of baeume) {
        baum.walkAtRules("layer", (regel) => {
            if (regel.nodes === undefined) {
                reihe.push(...regel.params.split(",").map((name) => name.trim()).filter((name) => !reihe.includes(name)));
                regel.remove();
            }
        });
    }
    const stufe = (regel) => {
        for (let oben = regel.parent; oben !== undefined; oben = oben.parent) {
            if (oben.type === "atrule" && oben.name === "layer") {
                if (!reihe.includes(oben.params)) throw new Error(`the layer ${oben.params} is not in the @layer statement`);
                return reihe.indexOf(oben.params);
            }
        }
        return reihe.length;
    };
    const regeln = [];
    for (const baum of baeume) {
        baum.walkRules((regel) => {
            if (regel.parent.type !== "atrule" || !regel.parent.name.endsWith("keyframes")) regeln.push(regel);
        });
    }
    const schritt = Math.max(...regeln.flatMap((regel) => regel.selectors.map(IDs))) + 1;
    for (const regel of regeln) {
        const leer = Leer.repeat(stufe(regel) * schritt);
        if (leer !== "") {
            regel.selectors = regel.selectors.map((selektor) => {
                const ende = selektor.match(Pseudoelement)?.index ?? selektor.length;
                return selektor.slice(0, ende) + leer + selektor.slice(ende);
            });
        }
        if (regel.selector.includes(":focus-visible")) {
            const ersatz = postcss.atRule({ name: "supports", params: "not selector(:focus-visible)" });
            ersatz.append(regel.clone({ selectors: regel.selectors.map((s) => s.replaceAll(":focus-visible", ":focus")) }));
            regel.after(ersatz);
        }
    }
    for (const baum of baeume) baum.walkAtRules("layer", (schicht) => schicht.replaceWith(schicht.nodes));
    return baeume.map((baum) => baum.toString());
}
