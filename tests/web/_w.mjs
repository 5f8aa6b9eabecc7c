import { StarteBrowser, Ordner } from "./browser.mjs";
import { Server } from "../../bench/web/server.mjs";
const browser = await StarteBrowser();
const seite = await Server(process.argv[2] ?? Ordner);
for (let i = 0; i < 4; i++) {
const k = await browser.newContext({serviceWorkers: "block"});
const tab = await k.newPage();
await browser.startTracing(tab, { categories: ["devtools.timeline,blink.user_timing,loading,v8,v8.wasm"] });
await tab.goto(seite.adresse);
await tab.waitForFunction(() => globalThis.Sprechgestalt !== undefined);
const ev = JSON.parse(await browser.stopTracing()).traceEvents;
await k.close();
if (i < 3) continue;
const start = ev.find(e => e.name === "navigationStart" && e.args.data.documentLoaderURL === seite.adresse).ts;
const id2url = {};
for (const e of ev.filter(e => e.ts >= start).sort((a,b)=>a.ts-b.ts)) {
  const d = e.args?.data;
  if (e.name === "ResourceSendRequest") id2url[d.requestId] = d.url.replace(/.*\//,'').replace(/\?.*/,'');
  if (/^Resource(SendRequest|Finish)$|^ParseHTML|EvaluateScript|v8.evaluateModule|firstPaint|firstContentfulPaint|^bereit|^engine|wasm.(StartStreaming|SyncInst)|^Layout|^Paint$|^Commit$|UpdateLayoutTree/.test(e.name) || (e.name === "EventDispatch" && /^(DOMContentLoaded)$/.test(d?.type)))
    console.log(((e.ts-start)/1000).toFixed(1).padStart(7), ((e.dur??0)/1000).toFixed(1).padStart(6), e.name, id2url[d?.requestId] ?? d?.url?.replace(/.*\//,'').replace(/\?.*/,'') ?? d?.type ?? "");
}
}
seite.server.kill(); await browser.close();
