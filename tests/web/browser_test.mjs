// The browser build's test: Debian's headless Chromium, driven by playwright-core, plays the
// build in build-web/ in a phone's viewport (390 x 844, touch) the way a player would.
//
//   node tests/web/browser_test.mjs BUILD_WEB_DIR DESKTOP_BINARY
//
// 1. "?autoplay&seed=7&levels=3" prints the same LevelSummary lines as the desktop's headless
//    run of the same seed (every figure but the wall-clock seconds).
// 2. Level 1 played with touch swipes only: start, every case, the results button; the page
//    neither scrolls nor zooms under a swipe; a reload finds level 2 and the money kept.
// 3. With the network cut, a second load still starts the game (the service worker's copy).
// 4. The page's plugins: a button tap vibrates (navigator.vibrate), the privacy link opens its
//    address in a new tab with noopener, the online state follows the page's online and offline
//    events, and the game's log levels reach the console as info, warnings and errors.
// 5. Stored progress of the wrong kinds is kept aside and the game starts at level 1; where the
//    storage is full it is left alone and the reason reads as words.
// 6. With a notch emulated (safe-area insets), the level bar lies below it.
// 7. Builds deployed in turn on a server that sends no caching headers: the page announces the
//    second while it runs the first, and runs the second within two reloads; a third, waiting
//    in the worker when the page loads, runs at that load, before any game begins; the loading
//    bar moves before the first frame and is gone at it.
// 8. A phone on its side in a German browser: the page's "turn your phone" screen speaks German
//    once the game has chosen its language, and the page's lang says so.
// Level 1 by touch also checks that the tap which resumes a paused start menu presses nothing,
// and that a swipe pressed while the first case slides in counts once it waits.
// It prints the figures it measured (time to the first frame, frames per second) and ends
// with a "N passed, N failed" line.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

import { framesPerSecond, launchChromium, serve, TYPES } from "./web_page.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const [buildDir, desktopBinary] = process.argv.slice(2);
const VIEWPORT = { width: 390, height: 844 };
// One drawing-buffer pixel a page unit: software WebGL on a busy CI machine keeps a steady pace.
const SCALE = 1;
const SEED = 7;
const LEVELS = 3;

let passed = 0;
let failed = 0;
function check(ok, what, detail = "") {
  if (ok) {
    passed += 1;
    console.log(`ok: ${what}`);
  } else {
    failed += 1;
    console.log(`FAILED: ${what}${detail ? `\n  ${detail}` : ""}`);
  }
  return ok;
}
function finish(code) {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(code ?? (failed === 0 ? 0 : 1));
}
function fatal(message) {
  failed += 1;
  console.log(`FAILED: ${message}`);
  finish(1);
}

if (!buildDir || !desktopBinary) {
  fatal("usage: node browser_test.mjs BUILD_WEB_DIR DESKTOP_BINARY");
}
for (const file of ["index.html", "beltscan.js", "beltscan.wasm", "beltscan.data", "sw.js"]) {
  if (!fs.existsSync(path.join(buildDir, file))) {
    fatal(`${path.join(buildDir, file)} is missing: build the browser build first (./web)`);
  }
}
{
  // The page shows the version the desktop binary prints: one number for every build.
  const printed = spawnSync(desktopBinary, ["--version"], { encoding: "utf8", timeout: 30000 }).stdout.trim();
  const page = fs.readFileSync(path.join(buildDir, "index.html"), "utf8");
  const version = printed.replace(/^beltscan /, "");
  check(/^\d+\.\d+\.\d+$/.test(version) && page.includes(`<meta name="version" content="${version}">`) &&
      page.includes(`<div id="version">${version}</div>`), "the page shows the game's version",
    `--version printed "${printed}"`);
}
const chromiumPath = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find((p) => fs.existsSync(p));
if (!chromiumPath) {
  fatal("Debian's Chromium is not installed (scripts/install-web-deps installs it)");
}

// ---- the page's console as a stream of the game's JSON lines -----------------------------------

class GameConsole {
  constructor(page) {
    this.lines = [];
    this.errors = [];
    this.logs = [];
    // What WebGL refused: the browser reports it on the console, frame after frame.
    this.glErrors = [];
    this.waiters = [];
    page.on("console", (message) => {
      const text = message.text();
      if (message.type() === "error") {
        this.errors.push(text);
      }
      if (text.includes("GL_INVALID") || text.includes("WebGL: ")) {
        this.glErrors.push(text);
      }
      if (text.startsWith("[")) {
        this.logs.push({ type: message.type(), text });
      }
      let event = null;
      try {
        event = text.startsWith("{") ? JSON.parse(text) : null;
      } catch {
        event = null;
      }
      if (event) {
        this.lines.push(event);
        this.waiters = this.waiters.filter((w) => !w.test(event) || (w.resolve(event), false));
      }
    });
    page.on("pageerror", (error) => this.errors.push(String(error)));
  }
  // The first log line of the game holding text, within timeoutMs.
  async waitLog(text, timeoutMs) {
    for (const end = Date.now() + timeoutMs; Date.now() < end;) {
      const line = this.logs.find((l) => l.text.includes(text));
      if (line) {
        return line;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    return null;
  }
  // The first event (from index `from` on) that test accepts.
  wait(test, what, timeoutMs, from = 0) {
    const seen = this.lines.slice(from).find(test);
    if (seen) {
      return Promise.resolve(seen);
    }
    return new Promise((resolve, reject) => {
      const waiter = { test, resolve };
      this.waiters.push(waiter);
      setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== waiter);
        const errors = this.errors.length ? `; page errors: ${this.errors.slice(-3).join(" | ")}` : "";
        reject(new Error(`no ${what} within ${timeoutMs / 1000} s${errors}`));
      }, timeoutMs);
    });
  }
}

async function phoneContext(browser) {
  return browser.newContext({
    viewport: VIEWPORT,
    deviceScaleFactor: SCALE,
    isMobile: true,
    hasTouch: true,
  });
}

// A finger's swipe through Chromium's touch input, in page units from (x, y).
async function swipe(cdp, x, y, dx, dy) {
  const steps = 6;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  for (let i = 1; i <= steps; ++i) {
    await cdp.send("Input.dispatchTouchEvent", {
      type: "touchMove",
      touchPoints: [{ x: x + (dx * i) / steps, y: y + (dy * i) / steps }],
    });
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function tap(cdp, x, y) {
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await new Promise((r) => setTimeout(r, 60));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// ---- 1. autoplay against the desktop -----------------------------------------------------------

function desktopSummaries() {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "beltscan-web-test-"));
  const run = spawnSync(desktopBinary, ["--headless", "--autoplay", "--seed", String(SEED),
    "--levels", String(LEVELS), "--quiet", "--data-dir", dataDir],
    { encoding: "utf8", timeout: 180000 });
  fs.rmSync(dataDir, { recursive: true, force: true });
  // A run that never ends must fail the test, not hold it until CTest's limit.
  if (run.error && run.error.code === "ETIMEDOUT") {
    fatal("the desktop's headless run did not finish within 180 s");
  }
  if (run.status !== 0) {
    fatal(`the desktop's headless run failed (${run.status}): ${run.stderr}`);
  }
  return run.stdout.split("\n").filter((l) => l.startsWith("{")).map((l) => JSON.parse(l))
    .filter((e) => e.event === "LevelSummary");
}

function compareSummaries(desktop, browser) {
  const differences = [];
  for (let i = 0; i < Math.max(desktop.length, browser.length); ++i) {
    const d = desktop[i] || {};
    const b = browser[i] || {};
    for (const key of new Set([...Object.keys(d), ...Object.keys(b)])) {
      if (key !== "wallSeconds" && d[key] !== b[key]) {
        differences.push(`level ${i + 1} ${key}: desktop ${d[key]}, browser ${b[key]}`);
      }
    }
  }
  return differences;
}

async function autoplay(browser, base) {
  const desktop = desktopSummaries();
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const game = new GameConsole(page);
  await page.goto(`${base}/?autoplay&seed=${SEED}&levels=${LEVELS}&quiet`);
  const first = await game.wait((e) => e.event === "FirstFrame", "first frame", 30000);
  console.log(`figure: time to first frame ${first.ms} ms (autoplay page, first load)`);
  for (let level = 1; level <= LEVELS; ++level) {
    await game.wait((e) => e.event === "LevelSummary" && e.level === level,
      `LevelSummary of level ${level}`, 120000);
  }
  const summaries = game.lines.filter((e) => e.event === "LevelSummary");
  for (const s of summaries) {
    console.log(`browser: ${JSON.stringify(s)}`);
  }
  const differences = compareSummaries(desktop, summaries);
  check(differences.length === 0,
    `autoplay seed ${SEED}, ${LEVELS} levels: the browser's LevelSummary lines match the desktop's`,
    differences.join("\n  "));
  check(game.glErrors.length === 0, "three levels drawn without a WebGL error",
    game.glErrors.slice(0, 3).join(" | "));
  await context.close();
}

// ---- 2. a level played by touch, then a reload -------------------------------------------------

async function pageIsStill(page) {
  return page.evaluate(() => ({
    scrollX: window.scrollX,
    scrollY: window.scrollY,
    scale: window.visualViewport ? window.visualViewport.scale : 1,
    offsetTop: window.visualViewport ? window.visualViewport.offsetTop : 0,
  }));
}

// Where the interface puts a control: its canvas has a 1080 x 1920 reference scaled by
// min(width / 1080, height / 1920); x from the middle, y from the bottom, in canvas units.
function canvasPoint(x, yFromBottom) {
  const scale = Math.min(VIEWPORT.width / 1080, VIEWPORT.height / 1920);
  return { x: VIEWPORT.width / 2 + x * scale, y: VIEWPORT.height - yFromBottom * scale };
}
// The start menu's lowest piece (SETTINGS, 120 high) lies 740 above the bottom; START, 190
// high, 900 above it.
const MENU_BOTTOM = 740;
async function pressStart(cdp) {
  const p = canvasPoint(0, MENU_BOTTOM + 160 + 95);
  await tap(cdp, p.x, p.y);
}
// The results window's NEXT LEVEL: 160 high, 190 above the bottom of its box in the middle of
// the canvas, 860 high and 300 more for the records' rows.
async function pressResults(cdp) {
  const canvasHeight = VIEWPORT.height / Math.min(VIEWPORT.width / 1080, VIEWPORT.height / 1920);
  const p = canvasPoint(0, canvasHeight / 2 - (860 + 300) / 2 + 190 + 80);
  await tap(cdp, p.x, p.y);
}

// The canvas's height in its units, and a point at (x, y) from the canvas's middle.
function canvasHeight() {
  return VIEWPORT.height / Math.min(VIEWPORT.width / 1080, VIEWPORT.height / 1920);
}
function fromMiddle(x, y) {
  return canvasPoint(x, canvasHeight() / 2 + y);
}

async function playLevelByTouch(browser, base) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const game = new GameConsole(page);
  await page.goto(`${base}/?seed=${SEED}`);
  await game.wait((e) => e.event === "FirstFrame", "first frame", 30000);
  const created = await game.wait((e) => e.event === "LevelCreated", "LevelCreated", 30000);
  check(created.LevelNumber === 1, "a fresh page starts at level 1", `level ${created.LevelNumber}`);
  // The offline load later needs the worker to hold the build.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));

  // Paused on the start menu (Escape, as a hidden page would), the tap on START resumes only.
  await page.keyboard.press("Escape");
  await page.waitForTimeout(300);
  await pressStart(cdp);
  await page.waitForTimeout(800);
  check(!game.lines.some((e) => e.event === "LevelStarted"),
    "the tap that resumes a paused start menu does not press START");
  await pressStart(cdp);
  const started = await game.wait((e) => e.event === "LevelStarted", "LevelStarted after the start tap", 15000);
  const fps = await framesPerSecond(page, 3);
  console.log(`figure: ${fps.toFixed(1)} frames per second at 390x844 (pixel ratio ${SCALE}), software WebGL`);

  // The first case: the finger goes down while the case slides in and lifts once it waits.
  let from = game.lines.indexOf(started) + 1;
  const prepared = await game.wait((e) => e.event === "PrepareXRay", "the first case nearing the scanner",
    60000, from);
  const x0 = VIEWPORT.width / 2;
  const y0 = VIEWPORT.height * 0.55;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x0, y: y0 }] });
  const waiting = await game.wait((e) => e.event === "AwaitPlayerDecision", "the first case waiting",
    30000, game.lines.indexOf(prepared) + 1);
  const earlyDeny = waiting.BoxType === "Outlaw";
  for (let i = 1; i <= 6; ++i) {
    await cdp.send("Input.dispatchTouchEvent", {
      type: "touchMove", touchPoints: [{ x: x0 + ((earlyDeny ? 160 : -160) * i) / 6, y: y0 }],
    });
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  from = game.lines.indexOf(waiting) + 1;
  const early = await game.wait((e) => e.event === "PlayerAnswerResult", "the answer to the early press",
    5000, from).catch(() => null);
  check(Boolean(early && early.isSuccess),
    "a swipe pressed while the first case slides in counts once it waits", JSON.stringify(early));
  from = early ? game.lines.indexOf(early) + 1 : from;

  let cases = early ? 1 : 0;
  let stillPage = true;
  for (;;) {
    const next = await game.wait(
      (e) => e.event === "AwaitPlayerDecision" || e.event === "LevelFinished",
      "a case in the scanner or the end of level 1", 90000, from);
    from = game.lines.indexOf(next) + 1;
    if (next.event === "LevelFinished") {
      break;
    }
    // Left accepts, right denies; a case hiding a forbidden item is denied.
    const deny = next.BoxType === "Outlaw";
    await swipe(cdp, VIEWPORT.width / 2, VIEWPORT.height * 0.55, deny ? 160 : -160, 0);
    // The level's time may run out while the case is still in the scanner.
    const result = await game.wait(
      (e) => e.event === "PlayerAnswerResult" || e.event === "LevelFinished",
      `the answer to the swipe ${deny ? "right" : "left"} of case ${cases + 1}`, 30000, from);
    if (result.event === "LevelFinished") {
      from = game.lines.indexOf(result) + 1;
      break;
    }
    from = game.lines.indexOf(result) + 1;
    cases += 1;
    const still = await pageIsStill(page);
    if (still.scrollX !== 0 || still.scrollY !== 0 || still.scale !== 1 || still.offsetTop !== 0) {
      stillPage = false;
      console.log(`page moved under a swipe: ${JSON.stringify(still)}`);
    }
  }
  check(stillPage, "the page neither scrolls nor zooms under a swipe");
  // The results window opens after the level's end and fades in.
  await page.waitForTimeout(2500);
  // The next level's LevelCreated already came with the level's end; the button's own work is
  // the scene's restart, and a level 2 built by the new scene.
  const pressedAt = game.lines.length;
  await pressResults(cdp);
  const restart = await game.wait((e) => e.event === "SceneRestarted",
    "the scene's restart after the results button", 20000, pressedAt).catch(() => null);
  const nextLevel = restart && await game.wait((e) => e.event === "LevelCreated" && e.LevelNumber === 2,
    "level 2 after the results button", 20000, game.lines.indexOf(restart) + 1).catch(() => null);
  check(Boolean(nextLevel), "the results button leads to level 2");
  // Every answer of level 1 as the game reported it. The answer to a swipe in the level's last
  // frame is announced a step after the level's end, and after the next level's LevelCreated
  // (which comes in that frame too); its points count. Level 2 has not started, so every answer
  // from level 1's start on is level 1's.
  const answers = game.lines.slice(game.lines.indexOf(started))
    .filter((e) => e.event === "PlayerAnswerResult");
  const points = answers.reduce((sum, e) => sum + e.points, 0);
  const wrong = answers.filter((e) => !e.isSuccess).length;
  check(cases > 1 && answers.length >= cases && wrong === 0,
    `level 1 played by touch swipes: ${answers.length} cases, all answered right`,
    `${wrong} of ${answers.length} wrong, ${cases} swipes answered before the level's end`);

  const stored = await page.evaluate(() => window.localStorage.getItem("beltscan.prefs"));
  const prefs = JSON.parse(stored || "{}");
  check(prefs.CurrentLevel !== undefined && prefs.Money === points,
    `the page's local storage holds the progress (Money ${points})`,
    `stored: ${stored}; answers: ${answers.map((e) => `${e.frame}:${e.points}`).join(" ")}; ` +
    `decisions at ${game.lines.filter((e) => e.event === "PlayerDecision").map((e) => e.frame).join(" ")}`);

  await page.reload();
  const reloaded = new GameConsole(page);
  const again = await reloaded.wait((e) => e.event === "LevelCreated", "LevelCreated after reload", 30000);
  check(again.LevelNumber === 2, "after a reload the game is at level 2", `level ${again.LevelNumber}`);
  const afterReload = JSON.parse(await page.evaluate(() => window.localStorage.getItem("beltscan.prefs")) || "{}");
  check(afterReload.Money === points, `after a reload the money is kept (${points})`,
    `stored: ${JSON.stringify(afterReload)}`);
  return { context, page };
}

// ---- 3. offline ------------------------------------------------------------------------------

async function offline(context, page, server) {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await context.setOffline(true);
  await page.reload();
  const game = new GameConsole(page);
  const first = await game.wait((e) => e.event === "FirstFrame", "first frame with the network cut", 30000);
  check(Boolean(first), "with the network cut, a second load still starts the game");
  console.log(`figure: time to first frame ${first.ms} ms (offline, from the service worker's cache)`);
}

// ---- 4. the page's plugins -----------------------------------------------------------------------

// Records what the page asks of the browser's vibration and of window.open.
function recordPlatformCalls() {
  window.beltscanCalls = { vibrate: [], open: [] };
  navigator.vibrate = (pattern) => {
    window.beltscanCalls.vibrate.push(pattern);
    return true;
  };
  window.open = (...args) => {
    window.beltscanCalls.open.push(args);
    return null;
  };
}

async function plugins(browser, base) {
  const context = await phoneContext(browser);
  await context.addInitScript(recordPlatformCalls);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const game = new GameConsole(page);
  await page.goto(`${base}/?seed=${SEED}`);
  await game.wait((e) => e.event === "LevelCreated", "LevelCreated", 30000);
  await page.waitForTimeout(500);
  // SETTINGS: 120 high, at the menu's bottom; the privacy link 230 above the bottom of the
  // panel, 1120 high in the middle.
  const settings = canvasPoint(0, MENU_BOTTOM + 60);
  await tap(cdp, settings.x, settings.y);
  await page.waitForTimeout(700);
  const privacy = fromMiddle(0, -560 + 230 + 55);
  await tap(cdp, privacy.x, privacy.y);
  await page.waitForTimeout(500);
  const calls = await page.evaluate(() => window.beltscanCalls);
  const address = JSON.parse(fs.readFileSync(path.join(here, "../../assets/config/app_links.json"),
    "utf8")).PrivacyPolicy;
  check(calls.vibrate.length >= 2 && calls.vibrate.every((ms) => ms > 0),
    `button taps vibrate through navigator.vibrate (${calls.vibrate.join(", ")} ms)`,
    JSON.stringify(calls.vibrate));
  check(calls.open.length === 1 && calls.open[0][0] === address && calls.open[0][1] === "_blank" &&
    calls.open[0][2] === "noopener",
  `"Privacy policy" opens ${address} in a new tab with noopener`, JSON.stringify(calls.open));

  await context.setOffline(true);
  const offline = await game.waitLog("network: the page is offline", 8000);
  await context.setOffline(false);
  const online = offline && await game.waitLog("network: the page is online", 8000);
  check(Boolean(offline && online), "the online state follows the page's offline and online events");

  const texts = game.logs.find((l) => l.text.startsWith("[info] texts:"));
  check(Boolean(texts) && texts.type === "info" && online.type === "info",
    "the game's info lines reach the console as info", JSON.stringify(texts));
  await context.close();
}

// ---- 5. stored progress of the wrong kinds -------------------------------------------------------

async function storedKinds(browser, base) {
  const broken = JSON.stringify({ CurrentLevel: "5", Money: "lots" });
  for (const full of [false, true]) {
    const context = await phoneContext(browser);
    await context.addInitScript(([text, storageFull]) => {
      if (!sessionStorage.getItem("seeded")) {
        sessionStorage.setItem("seeded", "1");
        localStorage.setItem("beltscan.prefs", text);
      }
      if (storageFull) {
        Storage.prototype.setItem = function (key) {
          if (this === window.localStorage && key.startsWith("beltscan.")) {
            throw new DOMException("exceeded the quota", "QuotaExceededError");
          }
        };
      }
    }, [broken, full]);
    const page = await context.newPage();
    const game = new GameConsole(page);
    await page.goto(`${base}/?seed=${SEED}`);
    const created = await game.wait((e) => e.event === "LevelCreated", "LevelCreated", 30000);
    const stored = await page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
      .filter((k) => k.startsWith("beltscan.")).map((k) => [k, localStorage.getItem(k)])));
    const aside = Object.keys(stored).filter((k) => k.startsWith("beltscan.prefs.unreadable-"));
    if (!full) {
      check(created.LevelNumber === 1 && aside.length === 1 && stored[aside[0]] === broken,
        "stored progress of the wrong kinds is kept aside and the game starts at level 1",
        `level ${created.LevelNumber}, stored ${JSON.stringify(stored)}`);
    } else {
      const reason = await game.waitLog("the browser's storage for this page is full", 5000);
      check(created.LevelNumber === 1 && aside.length === 0 && stored["beltscan.prefs"] === broken &&
        Boolean(reason), "with the storage full it is left as it was and the reason reads as words",
      `stored ${JSON.stringify(stored)}; log: ${game.logs.map((l) => l.text).join(" | ")}`);
    }
    await context.close();
  }
}

// ---- 6. a notch ---------------------------------------------------------------------------------

// The rows of a PNG screenshot (8 bits, RGB or RGBA, not interlaced) as RGBA bytes.
function decodePng(buffer) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 4;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString("latin1", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  const previous = Buffer.alloc(stride);
  const row = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? row[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let value = x;
      if (filter === 1) value = x + a;
      else if (filter === 2) value = x + b;
      else if (filter === 3) value = x + ((a + b) >> 1);
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        value = x + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
      }
      row[i] = value & 255;
    }
    for (let px = 0; px < width; ++px) {
      for (let ch = 0; ch < 4; ++ch) {
        out[(y * width + px) * 4 + ch] = ch < channels ? row[px * channels + ch] : 255;
      }
    }
    row.copy(previous);
  }
  return { width, height, pixel: (x, y) => out.subarray((y * width + x) * 4, (y * width + x) * 4 + 3) };
}

// The first row from the top where the level bar's time track shows (its flat grey), in the
// column 100 canvas units right of the middle.
function trackTop(image) {
  const scale = Math.min(VIEWPORT.width / 1080, VIEWPORT.height / 1920);
  const x = Math.round(image.width / 2 + 100 * scale * (image.width / VIEWPORT.width));
  for (let y = 0; y < image.height / 3; ++y) {
    const [r, g, b] = image.pixel(x, y);
    if (Math.abs(r - 64) < 14 && Math.abs(g - 59) < 14 && Math.abs(b - 69) < 14) {
      return (y * VIEWPORT.height) / image.height;
    }
  }
  return -1;
}

async function notch(browser, base) {
  const INSETS = { top: 47, bottom: 34, left: 0, right: 0 };
  const tops = [];
  for (const insets of [null, INSETS]) {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    if (insets) {
      await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
    }
    const game = new GameConsole(page);
    await page.goto(`${base}/?seed=${SEED}`);
    await game.wait((e) => e.event === "LevelCreated", "LevelCreated", 30000);
    await page.waitForTimeout(1500);
    const shot = await page.screenshot();
    if (insets) {
      fs.mkdirSync(path.join(buildDir, "test-shots"), { recursive: true });
      fs.writeFileSync(path.join(buildDir, "test-shots", "notch-390x844.png"), shot);
    }
    tops.push(trackTop(decodePng(shot)));
    await context.close();
  }
  console.log(`figure: the level bar's time track starts ${tops[0].toFixed(0)} px from the top, ` +
    `${tops[1].toFixed(0)} px with a ${INSETS.top} px notch`);
  check(tops[0] >= 0 && tops[1] >= INSETS.top + 4 && tops[1] > tops[0],
    `with a ${INSETS.top} px notch the level bar lies below it`, `track tops ${tops.join(", ")}`);
}

// ---- 7. a second build deployed ------------------------------------------------------------------

const PAGE_FILES = ["index.html", "boot.js", "beltscan.js", "beltscan.wasm", "beltscan.data", "sw.js",
  "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"];

// A copy of the build marked with its name; the worker's cache name changes with it, as it does
// with any change to a file.
function deployable(name) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `beltscan-build-${name}-`));
  for (const file of PAGE_FILES) {
    let data = fs.readFileSync(path.join(buildDir, file));
    if (file === "boot.js") {
      data = Buffer.concat([data, Buffer.from(`\nwindow.beltscanBuild = "${name}";\n`)]);
    } else if (file === "sw.js") {
      data = Buffer.from(data.toString().replace(/const CACHE = "beltscan-([^"]*)";/,
        `const CACHE = "beltscan-$1-${name}";`));
    }
    fs.writeFileSync(path.join(folder, file), data);
  }
  return folder;
}

// A page of the site that is no page of the game: it has the worker look for a new build, which
// then waits, as one that arrived while no page of the game was open does.
const UPDATE_PAGE = `<!doctype html><title>checking</title><script>
navigator.serviceWorker.getRegistration().then((reg) => {
  reg.update();
  setInterval(() => { if (reg.waiting) { document.title = "waiting"; } }, 100);
});
</script>`;

// An ordinary server: the files with an old Last-Modified and no Cache-Control, so the browser's
// HTTP cache may keep them for days by its own rule.
function serveDeployed() {
  const state = { folder: null };
  const modified = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "index.html" : url.pathname.slice(1);
    if (name === "update.html") {
      response.writeHead(200, { "Content-Type": "text/html" });
      response.end(UPDATE_PAGE);
      return;
    }
    if (!PAGE_FILES.includes(name)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const data = fs.readFileSync(path.join(state.folder, name));
    response.writeHead(200, {
      "Content-Type": TYPES[path.extname(name)] || "application/octet-stream",
      "Last-Modified": modified,
    });
    response.end(data);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({ server, state })));
}

async function secondBuild(browser) {
  const builds = { A: deployable("A"), B: deployable("B"), C: deployable("C") };
  const { server, state } = await serveDeployed();
  const base = `http://127.0.0.1:${server.address().port}`;
  const context = await phoneContext(browser);
  // The bar's width at every change, and when the first frame came.
  await context.addInitScript(() => {
    window.beltscanBar = [];
    new MutationObserver(() => {
      const bar = document.getElementById("progress");
      if (bar && !window.beltscanFirstFrameMs) {
        window.beltscanBar.push(parseFloat(bar.style.width) || 0);
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ["style"] });
  });
  const page = await context.newPage();
  // A page that does not answer (a navigation that never commits) reads as no build.
  const build = () => Promise.race([
    page.evaluate(() => window.beltscanBuild || null).catch(() => null),
    new Promise((resolve) => setTimeout(() => resolve(null), 2000)),
  ]);
  try {
    state.folder = builds.A;
    let game = new GameConsole(page);
    await page.goto(`${base}/?seed=${SEED}`);
    await game.wait((e) => e.event === "FirstFrame", "first frame of build A", 30000);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const bar = await page.evaluate(() => window.beltscanBar);
    check(bar.length >= 3 && bar[0] < 50 && bar.some((w) => w > 0 && w < 100) &&
      bar[bar.length - 1] === 100 &&
      await page.evaluate(() => document.getElementById("loading").classList.contains("done")),
    "the loading bar moves from the first bytes to full and is gone at the first frame",
    JSON.stringify(bar));

    state.folder = builds.B;
    await page.reload();
    game = new GameConsole(page);
    await game.wait((e) => e.event === "FirstFrame", "first frame after the deploy", 30000);
    const first = await build();
    let announced = false;
    for (let i = 0; i < 100 && !announced; ++i) {
      announced = await page.evaluate(() => Boolean(window.Module && Module.updateReady)).catch(() => false);
      await page.waitForTimeout(200);
    }
    await page.waitForTimeout(1500);
    check(first === "A" && announced && await build() === "A",
      "after the deploy the page runs build A and announces B without interrupting the game",
      `running ${first}, announced ${announced}`);

    // The second reload runs the second build: the page asked the new worker to take over while
    // the first build played, and takes it before its game begins if it must. A third reload,
    // if the second fails, only says how far off it was.
    let second = null;
    let reloads = 1;
    let seconds = 0;
    while (second !== "B" && reloads < 3) {
      reloads += 1;
      const reloaded = Date.now();
      // A navigation that does not commit reads as no build, below.
      await page.reload().catch(() => {});
      for (let i = 0; i < 100 && second !== "B"; ++i) {
        await page.waitForTimeout(200);
        second = await build();
      }
      seconds = (Date.now() - reloaded) / 1000;
    }
    console.log(`figure: the second build ran after ${second === "B" ? reloads : "more than 3"} ` +
      `reloads from the deploy (${seconds.toFixed(1)} s after the last)`);
    check(second === "B" && reloads === 2, "the second build runs within two reloads",
      `running ${second} after ${reloads} reloads`);

    // A third build, waiting in the worker when the page loads: it runs at that load.
    state.folder = builds.C;
    await page.goto(`${base}/update.html`);
    let waiting = false;
    for (let i = 0; i < 100 && !waiting; ++i) {
      await page.waitForTimeout(200);
      waiting = await page.title().catch(() => "") === "waiting";
    }
    let loads = 0;
    page.on("framenavigated", (frame) => {
      if (frame === page.mainFrame()) {
        loads += 1;
      }
    });
    game = new GameConsole(page);
    await page.goto(`${base}/?seed=${SEED}`).catch(() => {});
    let third = null;
    for (let i = 0; i < 100 && third !== "C"; ++i) {
      await page.waitForTimeout(200);
      third = await build();
    }
    const begun = game.lines.filter((e) => e.event === "FirstFrame").length;
    console.log(`figure: a build waiting at the page's load ran after ${loads} page loads`);
    check(waiting && third === "C" && begun === 1,
      "a build waiting when the page loads is taken before the game begins",
      `waiting ${waiting}, running ${third}, first frames ${begun}`);
  } finally {
    // A page stuck in a navigation must not hold the test.
    await Promise.race([context.close(), new Promise((resolve) => setTimeout(resolve, 20000))]);
    server.close();
    for (const folder of Object.values(builds)) {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  }
}

// ---- 8. on its side, in German ----------------------------------------------------------------

async function turnedInGerman(browser, base) {
  const context = await browser.newContext({
    viewport: { width: VIEWPORT.height, height: VIEWPORT.width },
    deviceScaleFactor: SCALE,
    isMobile: true,
    hasTouch: true,
    locale: "de-DE",
  });
  const page = await context.newPage();
  const game = new GameConsole(page);
  await page.goto(`${base}/?seed=${SEED}`);
  await game.wait((e) => e.event === "FirstFrame", "first frame on its side", 30000);
  await page.waitForTimeout(300);
  const turn = await page.evaluate(() => ({
    shown: getComputedStyle(document.getElementById("turn")).display !== "none",
    lines: [...document.querySelectorAll("#turn div, #turn small")].map((e) => e.textContent),
    lang: document.documentElement.lang,
  }));
  check(turn.shown && turn.lines.join(" | ") ===
      "Handy hochkant drehen zum Spielen | Das Spiel ist pausiert.",
  "on its side in a German browser, the page asks in German to turn the phone upright",
  JSON.stringify(turn));
  check(turn.lang === "de", "the page's language follows the game's (German)", JSON.stringify(turn));
  await context.close();
}

// ---- run ---------------------------------------------------------------------------------------

const server = await serve(buildDir);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium({
  executablePath: chromiumPath, extraArgs: ["--autoplay-policy=no-user-gesture-required"], timeout: 60000,
});
try {
  await autoplay(browser, base);
  await plugins(browser, base);
  await storedKinds(browser, base);
  await notch(browser, base);
  await secondBuild(browser);
  await turnedInGerman(browser, base);
  const { context, page } = await playLevelByTouch(browser, base);
  await offline(context, page, server);
  await context.close();
} catch (error) {
  failed += 1;
  console.log(`FAILED: ${error.message}`);
} finally {
  await browser.close();
  server.close();
}
finish();
