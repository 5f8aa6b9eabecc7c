// SPDX-License-Identifier: GPL-3.0-or-later
// A site served for the benchmarks from a process of its own, as a real server
// is, so that serving does not wait for the browser's driver.
import { spawn } from "node:child_process";
import { fileURLToPath } from "node:url";

export async function Server(ordner) {
    const server = spawn(process.execPath, [fileURLToPath(new URL("../../web/server.mjs", import.meta.url)), ordner],
                         { stdio: ["ignore", "pipe", "inherit"] });
    // It ends with the benchmark, however that ends.
    process.once("exit", () => server.kill());
    const adresse = await new Promise((fertig, fehler) => {
        server.stdout.on("data", (text) => fertig(String(text).match(/http:\S+/)[0]));
        server.on("exit", () => fehler(new Error("the server did not start")));
    });
    return { adresse, server };
}
