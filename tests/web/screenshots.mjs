// Pictures of the browser build in phone and tablet viewports, for the README:
//
//   node tests/web/screenshots.mjs BUILD_WEB_DIR OUT_DIR
//
// Each one is the start menu about two seconds after the first frame, at pixel ratio 1.
import path from "node:path";

import { launchChromium, serve } from "./web_page.mjs";

const [buildDir, outDir] = process.argv.slice(2);
const SHOTS = [
  { file: "web-landscape.png", width: 844, height: 390, touch: true },
  { file: "web-360x640.png", width: 360, height: 640, touch: true },
  { file: "web-notch.png", width: 390, height: 844, touch: true, insets: { top: 47, bottom: 34, left: 0, right: 0 } },
  { file: "web-tablet.png", width: 768, height: 1024, touch: true },
  { file: "web-tablet-landscape.png", width: 1024, height: 768, touch: true },
];
const server = await serve(buildDir);
const browser = await launchChromium();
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
