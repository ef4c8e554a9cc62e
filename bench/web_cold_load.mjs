// The browser build's cold load, measured: each case in turn, RUNS times round, in one headless
// Chromium at a phone's viewport, every load in a fresh profile (nothing cached, no worker), the
// build served by scripts/web-serve with its throttle. Two builds given are measured in turn.
//
//   node bench/web_cold_load.mjs [--runs N] [--local-only] BUILD_WEB_DIR [OTHER_BUILD_WEB_DIR]
//
// Cases: the phone's link (1.6 Mbit/s, 300 ms before each response) sending the files raw,
// gzip and brotli, then brotli without a throttle. For each load it prints the bytes on the wire
// up to the first frame, when each file's last byte came, when the game's first log line came
// (the program running), and the first frame, in ms from the navigation's start.
import { spawn } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");

const argv = process.argv.slice(2);
let RUNS = 3;
let localOnly = false;
const dirs = [];
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === "--runs") {
    RUNS = Number(argv[++i]);
  } else if (argv[i] === "--local-only") {
    localOnly = true;
  } else {
    dirs.push(argv[i]);
  }
}
if (dirs.length === 0 || dirs.some((d) => !fs.existsSync(path.join(d, "index.html"))) ||
    !(RUNS >= 1)) {
  console.error("usage: node bench/web_cold_load.mjs [--runs N] [--local-only] BUILD_WEB_DIR " +
    "[OTHER_BUILD_WEB_DIR] (build it with ./web)");
  process.exit(2);
}
const LINKS = [
  { name: "raw, slow link", encodings: "", rate: 1600, latency: 300 },
  { name: "gzip, slow link", encodings: "gzip", rate: 1600, latency: 300 },
  { name: "brotli, slow link", encodings: "br", rate: 1600, latency: 300 },
  { name: "brotli, local", encodings: "br", rate: 0, latency: 0 },
].filter((link) => !localOnly || link.rate === 0);
const CASES = dirs.flatMap((dir) => LINKS.map((link) => ({
  ...link, dir, name: dirs.length > 1 ? `${path.basename(path.resolve(dir))}: ${link.name}` : link.name,
})));

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer();
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startServer(c) {
  const port = await freePort();
  const child = spawn(path.join(here, "../scripts/web-serve"), [c.dir, "--port", String(port),
    "--rate", String(c.rate), "--latency", String(c.latency), "--encodings", c.encodings, "--quiet"],
  { stdio: ["ignore", "ignore", "pipe"] });
  await new Promise((resolve, reject) => {
    child.stderr.on("data", (d) => d.toString().includes("Serving") && resolve());
    child.on("exit", (code) => reject(new Error(`web-serve ended (${code})`)));
  });
  return { child, base: `http://127.0.0.1:${port}` };
}

async function coldLoad(browser, base) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
  });
  // When each of the game's console lines came.
  await context.addInitScript(() => {
    window.beltscanLines = [];
    for (const level of ["log", "info", "warn", "error"]) {
      const original = console[level].bind(console);
      console[level] = (...args) => {
        window.beltscanLines.push({ ms: performance.now(), text: String(args[0]) });
        original(...args);
      };
    }
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  const wire = new Map();
  let firstFrame = false;
  cdp.on("Network.loadingFinished", (e) => {
    if (!firstFrame) {
      wire.set(e.requestId, e.encodedDataLength);
    }
  });
  const urls = new Map();
  cdp.on("Network.requestWillBeSent", (e) => urls.set(e.requestId, e.request.url));
  page.on("console", (m) => { firstFrame = firstFrame || m.text().includes("\"FirstFrame\""); });
  await page.goto(`${base}/?seed=7`);
  await page.waitForFunction(() => window.beltscanFirstFrameMs !== undefined, null, { timeout: 60000 });
  const timing = await page.evaluate(() => ({
    firstFrame: window.beltscanFirstFrameMs,
    files: performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
      .map((e) => ({ name: e.name.split("/").pop().split("?")[0] || "index.html", start: e.requestStart,
        end: e.responseEnd })),
    firstLine: (window.beltscanLines.find((l) => l.text.startsWith("[")) || {}).ms,
  }));
  await context.close();
  const bytes = [...wire.values()].reduce((a, b) => a + b, 0);
  return { ...timing, bytes, requests: wire.size, urls: [...urls.values()].map((u) => u.split("/").pop()) };
}

const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
if (process.getuid && process.getuid() === 0) {
  args.push("--no-sandbox");
}
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args });
const results = new Map(CASES.map((c) => [c.name, []]));
try {
  const servers = [];
  for (const c of CASES) {
    servers.push(await startServer(c));
  }
  for (let run = 0; run < RUNS; ++run) {
    for (const [i, c] of CASES.entries()) {
      const r = await coldLoad(browser, servers[i].base);
      results.get(c.name).push(r);
      const files = r.files.filter((f) => f.end > 0).sort((a, b) => a.end - b.end)
        .map((f) => `${f.name} ${Math.round(f.start)}-${Math.round(f.end)}`).join(", ");
      console.log(`${c.name}: ${(r.bytes / 1024).toFixed(0)} KB in ${r.requests} responses; ` +
        `program running at ${Math.round(r.firstLine)} ms, first frame ${Math.round(r.firstFrame)} ms` +
        `\n  ${files}`);
    }
  }
  for (const s of servers) {
    s.child.kill();
  }
} finally {
  await browser.close();
}
console.log("\ncase: KB on the wire, first frame ms (median; every run)");
for (const [name, list] of results) {
  const frames = list.map((r) => Math.round(r.firstFrame)).sort((a, b) => a - b);
  console.log(`${name}: ${(list[0].bytes / 1024).toFixed(0)} KB, ` +
    `${frames[Math.floor(frames.length / 2)]} ms (${frames.join(", ")})`);
}
