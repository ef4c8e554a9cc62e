// Pictures of the browser build in phone and tablet viewports, for the README:
//
//   node tests/web/screenshots.mjs BUILD_WEB_DIR OUT_DIR
//
// Each one is the start menu about two seconds after the first frame, at pixel ratio 1.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

import { chromium } from "playwright-core";

const [buildDir, outDir] = process.argv.slice(2);
const SHOTS = [
  { file: "web-landscape.png", width: 844, height: 390, touch: true },
  { file: "web-360x640.png", width: 360, height: 640, touch: true },
  { file: "web-notch.png", width: 390, height: 844, touch: true, insets: { top: 47, bottom: 34, left: 0, right: 0 } },
  { file: "web-tablet.png", width: 768, height: 1024, touch: true },
  { file: "web-tablet-landscape.png", width: 1024, height: 768, touch: true },
];
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

const root = path.resolve(buildDir);
const server = http.createServer((request, response) => {
  const name = new URL(request.url, "http://x").pathname.slice(1) || "index.html";
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file)) {
    response.writeHead(404);
    response.end();
    return;
  }
  response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
  response.end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
if (process.getuid && process.getuid() === 0) {
  args.push("--no-sandbox");
}
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args });
try {
  for (const shot of SHOTS) {
    const context = await browser.newContext({
      viewport: { width: shot.width, height: shot.height }, deviceScaleFactor: 1,
      isMobile: shot.touch, hasTouch: shot.touch,
    });
    const page = await context.newPage();
    if (shot.insets) {
      const cdp = await context.newCDPSession(page);
      await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: shot.insets });
    }
    let first = false;
    page.on("console", (m) => { first = first || m.text().includes("FirstFrame"); });
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7`);
    for (let i = 0; i < 300 && !first; ++i) {
      await page.waitForTimeout(100);
    }
    await page.waitForTimeout(2000);
    await page.screenshot({ path: path.join(outDir, shot.file) });
    console.log(`${shot.file}: ${shot.width} x ${shot.height}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
