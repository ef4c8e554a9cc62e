// The browser build's frames per second during a level, at pixel ratios 1 and 3 in turn, RUNS
// times round, in one headless Chromium (software WebGL) at a phone's viewport of 390 x 844; two
// builds given are measured in turn too.
// Each load taps START as a finger would and counts the page's animation frames over SECONDS
// once the first case is in the scanner (the level runs on, unanswered); it also prints the
// share of the pixel ratio the scene was drawn at (the adaptive resolution) at the end.
//
//   node bench/web_frame_rate.mjs [--runs N] [--seconds S] BUILD_WEB_DIR [OTHER_BUILD_WEB_DIR]
import fs from "node:fs";
import path from "node:path";

import { framesPerSecond, launchChromium, serve } from "../tests/web/web_page.mjs";

const argv = process.argv.slice(2);
let RUNS = 3;
let SECONDS = 5;
const dirs = [];
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === "--runs") {
    RUNS = Number(argv[++i]);
  } else if (argv[i] === "--seconds") {
    SECONDS = Number(argv[++i]);
  } else {
    dirs.push(argv[i]);
  }
}
if (dirs.length === 0 || dirs.some((d) => !fs.existsSync(path.join(d, "index.html"))) ||
    !(RUNS >= 1) || !(SECONDS > 0)) {
  console.error("usage: node bench/web_frame_rate.mjs [--runs N] [--seconds S] BUILD_WEB_DIR " +
    "[OTHER_BUILD_WEB_DIR]");
  process.exit(2);
}
// Each build on a port of its own.
const servers = [];
for (const dir of dirs) {
  servers.push(await serve(dir));
}

async function measure(browser, base, ratio) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: ratio, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  let inScanner = false;
  page.on("console", (m) => { inScanner = inScanner || m.text().includes("\"AwaitPlayerDecision\""); });
  await page.goto(`${base}/?seed=7`);
  await page.waitForFunction(() => window.beltscanFirstFrameMs !== undefined, null, { timeout: 60000 });
  await page.waitForTimeout(500);
  // START: 190 high, 900 canvas units above the bottom; the canvas is 1080 wide.
  const scale = Math.min(390 / 1080, 844 / 1920);
  const at = { x: 195, y: 844 - (900 + 95) * scale };
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
  await page.waitForTimeout(60);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  for (let i = 0; i < 600 && !inScanner; ++i) {
    await page.waitForTimeout(100);
  }
  if (!inScanner) {
    throw new Error(`no case reached the scanner at pixel ratio ${ratio}`);
  }
  const fps = await framesPerSecond(page, SECONDS);
  const drawnAt = await page.evaluate(() => window.Module && Module.sceneScale);
  await context.close();
  return { fps, scale: drawnAt };
}

const browser = await launchChromium();
const cases = dirs.flatMap((dir, i) => [1, 3].map((ratio) => ({
  name: `${dirs.length > 1 ? `${path.basename(path.resolve(dir))}: ` : ""}pixel ratio ${ratio}`,
  base: `http://127.0.0.1:${servers[i].address().port}`,
  ratio,
  runs: [],
})));
try {
  for (let run = 0; run < RUNS; ++run) {
    for (const c of cases) {
      const r = await measure(browser, c.base, c.ratio);
      c.runs.push(r);
      console.log(`${c.name}: ${r.fps.toFixed(1)} frames per second, scene at ${r.scale} of the ratio`);
    }
  }
} finally {
  await browser.close();
  for (const server of servers) {
    server.close();
  }
}
for (const c of cases) {
  const fps = c.runs.map((r) => r.fps).sort((a, b) => a - b);
  console.log(`${c.name}: median ${fps[Math.floor(fps.length / 2)].toFixed(1)} frames per second ` +
    `(${fps.map((f) => f.toFixed(1)).join(", ")})`);
}
