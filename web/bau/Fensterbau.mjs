// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window written from the desktop's form: the menu bar and the
// controls of the client area as elements, with the form's ids, captions, tips,
// accessible names and check marks, in the form's Tab order, and each shown
// and enabled as the window starts, which the handlers' FormCreate says, run
// here in the engine; and the style of the desktop geometry, every control
// where the form puts it, relative to its parent, in pixels at 96 per inch.
// The page keeps by hand what only the web needs: the narrow layout, the
// menu's keys and clicks, the look, the policy.
import Lade from "../Engine.mjs";
import { Controls } from "./Formular.mjs";

// The menu bar's height on the page: the form leaves it to the toolkit.
const Menueleiste = 19;

// The window's size: the menu bar above the client area and the status bar.
export const Fenstergroesse = ({ flaeche, statusleiste }) =>
    ({ breite: flaeche.breite, hoehe: Menueleiste + flaeche.hoehe + statusleiste.hoehe });

const Html = (text) => String(text).replace(/[&<>"]/g, (z) => `&${{ "&": "amp", "<": "lt", ">": "gt", '"': "quot" }[z]};`);
const Attribute = (attribute) => Object.entries(attribute)
    .filter(([, wert]) => wert !== undefined && wert !== false)
    .map(([name, wert]) => (wert === true ? ` ${name}` : ` ${name}="${Html(wert)}"`)).join("");
// A caption with its access key, "&Ende", as the page underlines it.
const Zugang = (text) => text.match(/^(.*?)&(.)(.*)$/).slice(1);
const Unterstrichen = (text) => {
    const [vor, taste, nach] = Zugang(text);
    return `${Html(vor)}<u>${Html(taste)}</u>${Html(nach)}`;
};

// What the window's FormCreate shows, hides, enables and disables, by control.
async function Startzustand(wasm) {
    const engine = Lade({ wasmBinary: wasm });
    const start = { sichtbar: {}, an: {} };
    engine.SetzeSteuerelemente(new Proxy({}, {
        get: (_, aufruf) => ({
            zeige: (name, sichtbar) => { start.sichtbar[name] = sichtbar; },
            aktiviere: (name, an) => { start.an[name] = an; },
        })[aufruf] ?? (() => { throw new Error(`FormCreate calls ${String(aufruf)}, which the page's build cannot show`); }),
    }));
    engine.FormCreate(new engine.TAufgabe());
    return start;
}

// The bar is one stop of Tab, which its first item holds at start (menue.mjs).
function Menue(formular, start) {
    const an = (name) => start.an[name] !== false;
    const punkt = (name, text, stelle, weitere) => `<span${Attribute({ id: name, role: "menuitem",
        tabindex: stelle === 0 ? "0" : "-1", "aria-keyshortcuts": `Alt+Shift+${Zugang(text)[1]}`, ...weitere })}>` +
        `${Unterstrichen(text)}</span>`;
    const befehl = ({ name, text }, stelle) =>
        `    <li role="none">${punkt(name, text, stelle, { "aria-disabled": !an(name) && "true" })}</li>`;
    const aufklapper = ({ name, title, punkte }, stelle) => [
        `    <li role="none" class="aufklapper">`,
        `      ${punkt(name, title, stelle, { "aria-haspopup": "menu", "aria-expanded": "false",
                                                "aria-controls": `${name}Menue` })}`,
        `      <ul${Attribute({ id: `${name}Menue`, role: "menu", "aria-label": title.replace("&", ""), hidden: true })}>`,
        ...punkte.map(({ name: punkt, text, checked }) =>
            `        <li role="none"><span${Attribute({ id: punkt, role: "menuitemcheckbox", tabindex: "-1",
                "aria-checked": String(checked === true), "aria-keyshortcuts": Zugang(text)[1] })}>` +
            `${Unterstrichen(text)}</span></li>`),
        `      </ul>`,
        `    </li>`,
    ].join("\n");
    return [
        `<nav aria-label="Menüleiste">`,
        `  <ul id="MainMenu1" role="menubar" aria-label="Menü">`,
        ...formular.menue.map((eintrag, stelle) => (eintrag.punkte ? aufklapper : befehl)(eintrag, stelle)),
        `  </ul>`,
        `</nav>`,
    ].join("\n");
}

// Each kind of control of the form as the page's element. A label's
// description is its box's tip, which the box carries; the focus goes first to
// the first control of the Tab order.
function Element(control, eltern, kontext, einzug) {
    const { klasse, name, eigenschaften: e } = control;
    const versteckt = kontext.start.sichtbar[name] === false || e.visible === false;
    const innen = (kinder) => kinder.map((k) => Element(k, control, kontext, `${einzug}  `)).join("\n");
    switch (klasse) {
        case "QPushButton":
            return `${einzug}<button${Attribute({ id: name, type: "button", title: e.toolTip,
                "aria-label": e.accessibleName !== e.text && e.accessibleName, hidden: versteckt,
                "data-zuerst": name === kontext.erster })}>${Html(e.text)}</button>`;
        case "QCheckBox":
            return `${einzug}<label${Attribute({ title: e.toolTip })}><input${Attribute({ id: name, type: "checkbox",
                checked: e.checked === true })}>${Html(e.text)}</label>`;
        case "TPanel":
            return [`${einzug}<div${Attribute({ id: name, role: "group", "aria-label": e.accessibleName })}>`,
                    innen(control.kinder), `${einzug}</div>`].join("\n");
        case "QGroupBox":
            return [`${einzug}<div${Attribute({ id: name, class: "gruppe", role: "group",
                         "aria-labelledby": `${name}Titel`, title: e.toolTip })}>`,
                    `${einzug}  <span id="${name}Titel" class="titel">${Html(e.title)}</span>`,
                    innen(control.kinder), `${einzug}</div>`].join("\n");
        case "TLabel":
            return `${einzug}<span${Attribute({ id: name, class: "beschriftung" })}></span>`;
        case "QTextEdit":
            return `${einzug}<textarea${Attribute({ id: name, "aria-labelledby": `${eltern.name}Titel`,
                title: e.accessibleDescription, spellcheck: "false", autocomplete: "off", hidden: versteckt })}></textarea>`;
        case "TListBox":
            return `${einzug}<div${Attribute({ id: name, role: "listbox", tabindex: "0", "aria-label": e.accessibleName,
                title: e.toolTip })}></div>`;
        case "TImage":
            return `${einzug}<img${Attribute({ id: name, class: "bild", "data-src": `@${name}.svg@`,
                width: control.platz[2], height: control.platz[3], alt: e.accessibleName,
                "aria-describedby": `${name}Text`, hidden: versteckt })}>`;
        default:
            throw new Error(`the form's ${klasse} ${name} has no element on the page`);
    }
}

function Statusleiste({ name, accessibleName, toolTip }) {
    return [
        `<div${Attribute({ id: name, role: "group", "aria-label": accessibleName, title: toolTip })}>`,
        `  <span id="StatusPanel0" class="feld"></span><span id="StatusPanel1" class="feld"></span>` +
            `<span id="StatusPanel2" class="feld"></span>`,
        `  <!-- Two regions in turn, so that the same message twice in a row is read twice. -->`,
        `  <div class="ansage" role="status"></div>`,
        `  <div class="ansage" role="status"></div>`,
        `</div>`,
    ].join("\n");
}

// The client area's controls in the page's order: the boxes first, then the
// controls that stand loose on it, each in the form's order.
function Reihe({ controls }) {
    const box = ({ klasse }) => klasse === "TPanel" || klasse === "QGroupBox";
    return [...controls.filter(box), ...controls.filter((c) => !box(c))];
}

// The window's title heads its area, as the window bar shows it on the
// desktop: a screen reader finds the page by its headings. The pictures'
// descriptions stand after the pictures.
function Flaeche(formular, kontext) {
    const reihe = Reihe(formular);
    const bilder = reihe.filter(({ klasse }) => klasse === "TImage");
    const zeilen = reihe.map((control) => Element(control, null, kontext, "  "));
    zeilen.splice(reihe.indexOf(bilder.at(-1)) + 1, 0, ...bilder.map(({ name, eigenschaften }) =>
        `  <span id="${name}Text" hidden>${Html(eigenschaften.accessibleDescription)}</span>`));
    const titel = `  <h1 id="Fenstertitel">${Html(formular.titel)}</h1>`;
    return [`<main id="Flaeche">`, titel, ...zeilen, Statusleiste(formular.statusleiste).replace(/^/gm, "  "), `</main>`]
        .join("\n");
}

// The desktop geometry: each control's rectangle in its parent, its own font.
// A check box's place is its label's; a label sizes itself to its text, from
// its width as the least.
function Stil(formular) {
    const { breite, hoehe } = Fenstergroesse(formular);
    const px = (n) => `${n}px`;
    const regeln = [
        `.fenster { width: ${px(breite)}; height: ${px(hoehe)}; font-size: ${px(formular.flaeche.schrift)}; }`,
        `#Probe { font-size: ${px(formular.flaeche.schrift)}; }`,
        `#MainMenu1 { width: ${px(breite)}; height: ${px(Menueleiste)}; line-height: ${px(Menueleiste)}; }`,
        ...formular.menue.filter(({ punkte }) => punkte).map(({ name }) => `#${name}Menue { top: ${px(Menueleiste)}; }`),
        `#Flaeche { top: ${px(Menueleiste)}; width: ${px(breite)}; height: ${px(hoehe - Menueleiste)}; }`,
        `#StatusBar { left: 0; top: ${px(formular.flaeche.hoehe)}; width: ${px(breite)}; ` +
            `height: ${px(formular.statusleiste.hoehe)}; }`,
    ];
    const regel = (control, eltern) => {
        const [x, y, w, h] = control.platz;
        const eigene = control.eigenschaften.schrifthoehe;
        const schrift = eigene === undefined ? "" : ` font-size: ${px(eigene)};`;
        if (control.klasse === "QCheckBox") {
            const stelle = eltern.kinder.filter((k) => k.klasse === "QCheckBox").indexOf(control) + 1;
            return `#${eltern.name} label:nth-of-type(${stelle}) { left: ${px(x)}; top: ${px(y)}; width: ${px(w)}; ` +
                   `height: ${px(h)};${schrift} }`;
        }
        const breit = control.klasse === "TLabel" ? `min-width: ${px(w)};` : `width: ${px(w)}; height: ${px(h)};`;
        return `#${control.name} { left: ${px(x)}; top: ${px(y)}; ${breit}${schrift} }`;
    };
    const sammle = (control, eltern) => {
        regeln.push(regel(control, eltern));
        for (const kind of control.kinder) sammle(kind, control);
    };
    for (const control of formular.controls) sammle(control, null);
    return `@layer fenster {\n${regeln.map((r) => `  ${r}`).join("\n")}\n}\n`;
}

// The page's elements stand in the form's Tab order, which the browser follows.
function PruefeTabfolge(formular) {
    const folge = Object.keys(Controls({ controls: Reihe(formular) })).filter((n) => formular.tabfolge.includes(n));
    if (folge.join() !== formular.tabfolge.join()) {
        throw new Error(`the form's Tab order ${formular.tabfolge.join(", ")} is not the page's ${folge.join(", ")}`);
    }
}

// The window's title (for the page's @TForm1.titel@), its elements
// (@TForm1.html@), the geometry's style (@TForm1.css@), and its size, for the
// layout's choice.
export async function Fensterbau(formular, wasm) {
    PruefeTabfolge(formular);
    const kontext = { start: await Startzustand(wasm), erster: formular.tabfolge[0] };
    return {
        titel: Html(formular.titel),
        html: [Menue(formular, kontext.start), Flaeche(formular, kontext)].join("\n\n"),
        css: Stil(formular),
        groesse: Fenstergroesse(formular),
    };
}
