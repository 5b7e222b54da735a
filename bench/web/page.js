// Measures the page in the headless Chromium the tests use, served from the loopback address:
// when the first frame is drawn (the files fetched afresh, then from the browser's cache), and,
// after the built-in player has played and again in a box filled full, the browser's frame rate
// and what each frame costs the game inside it. Prints one line of JSON; docs/performance.md says what each figure means.
'use strict';
const path = require('node:path');
const { chromium } = require(path.join(__dirname, '../../web/tests/node_modules/playwright-core'));
const { servePage } = require('../../web/tests/serve');

const pageFolder = process.env.ORCHARD_WEB_PAGE || path.join(__dirname, '../../build/web/web');
const playSeconds = Number(process.env.ORCHARD_WEB_PLAY_SECONDS || 40);
// As long as the desktop's full box settles before its frames are measured.
const fillSettleSeconds = 5;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

async function firstFrameMs(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.orchardFirstFrameMs !== undefined, null, { timeout: 60000 });
  return page.evaluate(() => window.orchardFirstFrameMs);
}

// Ten seconds of the browser's animation frames and of what the game's frames cost meanwhile,
// with the fruit in the box at the end, each figure's name after `prefix`.
async function measureFrames(page, prefix) {
  const played = await page.evaluate(async () => {
    const intervals = [];
    let last = performance.now();
    await new Promise((done) => {
      const until = last + 10000;
      const tick = (now) => {
        intervals.push(now - last);
        last = now;
        if (now < until) requestAnimationFrame(tick);
        else done();
      };
      requestAnimationFrame(tick);
    });
    return { intervals, costs: window.orchardFrameCosts.slice(-Math.min(600, intervals.length)), fruits: window.orchardFigures().fruits };
  });
  return {
    [`${prefix}browser_fps`]: Math.round((1000 / median(played.intervals)) * 10) / 10,
    [`${prefix}browser_frame_ms_p95`]: Math.round([...played.intervals].sort((a, b) => a - b)[Math.floor(played.intervals.length * 0.95)] * 10) / 10,
    [`${prefix}game_frame_ms`]: Math.round(median(played.costs) * 100) / 100,
    [`${prefix}fruits`]: played.fruits,
  };
}

(async () => {
  const server = await servePage(pageFolder);
  const browser = await chromium.launch({
    executablePath: process.env.ORCHARD_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const url = `${server.origin}/?autoplay&seed=1`;
  const figures = {};
  figures.first_frame_ms_fresh = Math.round(await firstFrameMs(page, url));
  const cached = [];
  for (let round = 0; round < 3; ++round) cached.push(await firstFrameMs(page, url));
  figures.first_frame_ms_cached = Math.round(median(cached));

  // The built-in player fills the box; the last ten seconds are measured.
  await page.waitForTimeout(Math.max(0, playSeconds - 10) * 1000);
  Object.assign(figures, await measureFrames(page, ''));
  // The box filled as the desktop's benchmark fills it, settled while the player drops on top; in
  // a browser context of its own, whose storage holds no saved box to fill on top of.
  const fullContext = await browser.newContext({ viewport: { width: 390, height: 844 } });
  const full = await fullContext.newPage();
  await firstFrameMs(full, `${server.origin}/?fill&autoplay&seed=1`);
  await full.waitForTimeout(fillSettleSeconds * 1000);
  Object.assign(figures, await measureFrames(full, 'full_'));
  console.log(JSON.stringify(figures));
  await browser.close();
  server.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
