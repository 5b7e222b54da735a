// The page in a headless Chromium, served from the loopback address: the game starts, draws the
// box and the HUD, takes touches and clicks as fingers, keeps its saved game across a reload and
// switches language from its settings. Reference screenshots of phone-sized windows land in
// ORCHARD_WEB_SHOTS (the working folder unless set).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { decodePng } = require('./png');
const { servePage } = require('./serve');

const pageFolder = process.env.ORCHARD_WEB_PAGE || path.join(__dirname, '../../build/web/web');
const shots = process.env.ORCHARD_WEB_SHOTS || process.cwd();
// The game's layout is drawn for 1080 x 1920; a 9:16 window shows it at one scale throughout.
const reference = { width: 1080, height: 1920 };
const nineBySixteen = { width: 405, height: 720 };
const spots = {
  settingsButton: [990, 90],
  settingsButtonFace: [950, 90],
  rankingButtonFace: [120, 1640],
  // The settings' first row (music): its icon at the reader's start.
  musicIcon: [190, 490, 280, 570],
  musicIconRightToLeft: [800, 490, 890, 570],
  boxMiddle: [540, 1000],
  leftWall: [200, 1000],
  languageField: [730, 994],
  firstListedLanguage: [730, 1116],
  // The list's third row: the rows are 84 units apart.
  japaneseInTheList: [730, 1284],
  listLowerEnd: [730, 1600],
  listUpperEnd: [730, 1130],
  settingsShare: [539, 1192],
  lastChanceDecline: [540, 1476],
  gameoverShare: [820, 784],
  gameoverShareFace: [770, 784],
};

let server;
let browser;
const outside = [];

before(async () => {
  server = await servePage(pageFolder);
  browser = await chromium.launch({
    executablePath: process.env.ORCHARD_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  assert.deepEqual(outside, [], 'the page asked for nothing but its own loopback origin');
});

async function openGameScene(context, query) {
  const page = await context.newPage();
  // Nothing may leave the machine: every request elsewhere is refused and remembered.
  await page.route('**/*', (route) => {
    if (new URL(route.request().url()).origin === server.origin) return route.continue();
    outside.push(route.request().url());
    return route.abort();
  });
  page.on('pageerror', (error) => { throw error; });
  page.fetched = [];
  page.on('request', (request) => page.fetched.push(new URL(request.url()).pathname));
  await page.goto(`${server.origin}/${query}`);
  await waitForFigures(page, (f) => f.scene === 'InGame', 'the game scene');
  return page;
}

async function openGame(context, query = '') {
  const page = await openGameScene(context, query);
  await waitForHud(page);
  return page;
}

// The game scene's HUD comes in after the title: play starts once it shows.
async function waitForHud(page, seconds = 30) {
  await waitForFigures(page, (f) => f.scene === 'InGame', 'the game scene', seconds);
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const frame = await look(page);
    const missing = hudButtons.filter((button) => !isOrange(pixelAt(page, frame, spots[button])));
    if (missing.length === 0) return frame;
    if (Date.now() > deadline) assert.fail(`waited ${seconds} s for the HUD; missing: ${missing.join(', ')}`);
    await page.waitForTimeout(100);
  }
}

async function figures(page) {
  return page.evaluate(() => window.orchardFigures());
}

async function waitForFigures(page, holds, what, seconds = 30) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const now = await page.evaluate(() => (window.Module && Module.calledRun ? window.orchardFigures() : null));
    if (now && holds(now)) return now;
    if (Date.now() > deadline) assert.fail(`waited ${seconds} s for ${what}; the game says ${JSON.stringify(now)}`);
    await page.waitForTimeout(100);
  }
}

// A spot of the reference layout in a 9:16 viewport's CSS pixels.
function at(page, [x, y]) {
  const size = page.viewportSize();
  return [(x * size.width) / reference.width, (y * size.height) / reference.height];
}

async function click(page, spot) {
  const [x, y] = at(page, spot);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.waitForTimeout(60);
  await page.mouse.up();
  await page.waitForTimeout(60);
}

// A finger on the touch screen, held for a moment as a player's is.
async function touch(page, spot) {
  const [x, y] = at(page, spot);
  const session = await page.context().newCDPSession(page);
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.waitForTimeout(60);
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await session.detach();
}

async function drag(page, from, to) {
  const [fromX, fromY] = at(page, from);
  const [toX, toY] = at(page, to);
  await page.mouse.move(fromX, fromY);
  await page.mouse.down();
  await page.mouse.move(toX, toY, { steps: 12 });
  // Resting before letting go leaves no speed for the list to coast on.
  await page.waitForTimeout(240);
  await page.mouse.up();
  await page.waitForTimeout(60);
}

async function look(page, name) {
  const png = await page.screenshot(name ? { path: path.join(shots, `${name}.png`) } : {});
  return decodePng(png);
}

function pixelAt(page, image, spot) {
  const [x, y] = at(page, spot);
  return image.pixel(x, y);
}

const isInk = ([r, g, b]) => r < 150 && g < 110 && b < 80 && r > b;

// The share of an area of the reference layout whose pixels hold, one pixel in four looked at.
function share(page, image, [left, top, right, bottom], holds) {
  const [x0, y0] = at(page, [left, top]);
  const [x1, y1] = at(page, [right, bottom]);
  let hits = 0, all = 0;
  for (let y = Math.ceil(y0); y < y1; y += 2) {
    for (let x = Math.ceil(x0); x < x1; x += 2, ++all) hits += holds(image.pixel(x, y)) ? 1 : 0;
  }
  return hits / all;
}

const hudButtons = ['settingsButtonFace', 'rankingButtonFace'];
const isWood = ([r, g, b]) => r > 150 && r > g + 30 && g > b + 20;
const isOrange = ([r, g, b]) => r > 200 && g > 90 && g < 190 && b < 100;

test('the first frame of play shows the box between its walls and the HUD', async () => {
  const context = await browser.newContext({ viewport: nineBySixteen });
  const page = await openGame(context);
  // openGame saw the HUD's buttons; the same frame has the box.
  const frame = await look(page, 'web_first_frame');
  assert.ok(isWood(pixelAt(page, frame, spots.leftWall)), `the box's left wall is wood: ${pixelAt(page, frame, spots.leftWall)}`);
  assert.ok(!isWood(pixelAt(page, frame, spots.boxMiddle)), `the box's inside is not: ${pixelAt(page, frame, spots.boxMiddle)}`);
  await context.close();
});

test('a touch drops a fruit that lands, and the saved box survives a reload', async () => {
  const context = await browser.newContext({ viewport: nineBySixteen, hasTouch: true });
  const page = await openGame(context);
  await touch(page, spots.boxMiddle);
  const landed = await waitForFigures(page, (f) => f.drops === 1 && f.fruits >= 1, 'the dropped fruit in the box');
  // A landed drop is flushed to the store; its copy in the browser's storage follows.
  const copied = await page.evaluate(() => Module.orchardStorage.copies);
  await page.waitForFunction((before) => Module.orchardStorage.copies > before && !Module.orchardStorage.busy, copied);
  await page.reload();
  await waitForHud(page);
  const restored = await waitForFigures(page, (f) => f.fruits === landed.fruits, `the ${landed.fruits} saved fruit(s) back in the box`);
  assert.equal(restored.score, landed.score);
  await context.close();
});

test('picking Arabic in the settings redraws them from the right', async () => {
  const context = await browser.newContext({ viewport: nineBySixteen });
  const page = await openGame(context);
  assert.equal((await figures(page)).language, 'English');
  await click(page, spots.settingsButton);
  await page.waitForTimeout(800);
  const english = await look(page, 'web_settings_English');
  assert.ok(share(page, english, spots.musicIcon, isInk) > 0.05, 'the music icon starts the row');
  assert.ok(share(page, english, spots.musicIconRightToLeft, isInk) < 0.01);
  await click(page, spots.languageField);
  await page.waitForTimeout(400);
  // Arabic is the first of the last seven languages: three drags take the list to its end.
  for (let i = 0; i < 3; ++i) await drag(page, spots.listLowerEnd, spots.listUpperEnd);
  await page.waitForTimeout(800);
  await click(page, spots.firstListedLanguage);
  await waitForFigures(page, (f) => f.language === 'Arabic', 'the language to become Arabic');
  await page.waitForTimeout(400);
  const arabic = await look(page, 'web_settings_Arabic');
  assert.ok(share(page, arabic, spots.musicIconRightToLeft, isInk) > 0.05, 'the music icon moved to the right-hand end');
  assert.ok(share(page, arabic, spots.musicIcon, isInk) < 0.01);
  await context.close();
});

test('picking Japanese in a page without the CJK faces starts it again with them', async () => {
  const context = await browser.newContext({ viewport: nineBySixteen });
  const page = await openGame(context);
  await click(page, spots.settingsButton);
  await page.waitForTimeout(800);
  await click(page, spots.languageField);
  await page.waitForTimeout(600);
  assert.ok(!page.fetched.includes('/cjk.data'));
  const fetchingFaces = page.waitForRequest((request) => request.url().endsWith('/cjk.data'));
  await click(page, spots.japaneseInTheList);
  await fetchingFaces;
  await waitForFigures(page, (f) => f.scene === 'InGame' && f.language === 'Japanese', 'the game again, in Japanese');
  await context.close();
});

// The settings' share passes on the store's address: to the browser's share sheet where it has
// one (the headless browser has none: a stand-in keeps what it got), else as a downloaded file.
for (const sheet of [true, false]) {
  test(`the settings' share goes ${sheet ? "to the browser's share sheet" : 'into a download without one'}`, async () => {
    const context = await browser.newContext({ viewport: nineBySixteen, acceptDownloads: true });
    await context.addInitScript((withSheet) => {
      window.orchardShared = [];
      if (withSheet) navigator.share = async (data) => window.orchardShared.push(data);
      else delete Navigator.prototype.share;
    }, sheet);
    const page = await openGame(context);
    await click(page, spots.settingsButton);
    await page.waitForTimeout(800);
    const download = sheet ? null : page.waitForEvent('download');
    await click(page, spots.settingsShare);
    let passedOn;
    if (sheet) {
      await page.waitForFunction(() => window.orchardShared.length > 0);
      const [shared] = await page.evaluate(() => window.orchardShared);
      assert.equal(shared.title, 'Orchard Drop');
      passedOn = shared.url;
    } else {
      passedOn = await (await download).createReadStream().then(async (stream) => {
        let text = '';
        for await (const chunk of stream) text += chunk;
        return text;
      });
    }
    assert.match(passedOn, /https:\/\/play\.google\.com\/store\/apps\/details\?id=/);
    await context.close();
  });
}

// The game's calls of the phone's motor, kept instead of run: the headless browser has none.
async function recordVibrations(context) {
  await context.addInitScript(() => {
    window.orchardVibrations = [];
    navigator.vibrate = (pattern) => window.orchardVibrations.push(pattern) > 0;
  });
}

test('every merge vibrates the phone for some milliseconds', async () => {
  const context = await browser.newContext({ viewport: nineBySixteen });
  await recordVibrations(context);
  // The built-in player drops onto fruit of the kind it holds, merging within a few drops.
  const page = await openGameScene(context, '?autoplay&seed=1');
  await waitForFigures(page, (f) => f.merges >= 1, 'a merge', 60);
  // Read in one go: the next merge may come between two reads.
  const [merges, vibrations] = await page.evaluate(() => [window.orchardFigures().merges, window.orchardVibrations]);
  assert.equal(vibrations.length, merges, `one vibration a merge: ${JSON.stringify(vibrations)}`);
  assert.ok(vibrations.every((milliseconds) => milliseconds > 0), `vibrations: ${JSON.stringify(vibrations)}`);
  await context.close();
});

// The game-over popup shares a picture of the lost box: the share sheet gets it as a PNG file.
test("the game over's share passes the box's picture to the share sheet", async () => {
  const context = await browser.newContext({ viewport: nineBySixteen });
  await context.addInitScript(() => {
    window.orchardShared = [];
    window.orchardAskedToShare = [];
    navigator.canShare = (data) => window.orchardAskedToShare.push(data) > 0;
    navigator.share = async (data) => {
      const files = await Promise.all((data.files || []).map(async (file) => ({
        name: file.name, type: file.type, head: [...new Uint8Array(await file.slice(0, 8).arrayBuffer())],
      })));
      window.orchardShared.push({ title: data.title, files });
    };
  });
  // A filled box overflows after a few drops at one spot.
  const page = await openGame(context, '?fill&seed=1');
  const deadline = Date.now() + 120000;
  while (!(await figures(page)).losses) {
    assert.ok(Date.now() < deadline, 'the box overflowed');
    await click(page, spots.boxMiddle);
    await page.waitForTimeout(900);
  }
  await page.waitForTimeout(1500);
  await click(page, spots.lastChanceDecline);
  await waitForFigures(page, (f) => f.games === 1, 'the game over');
  // The popup slides in: its share button is pressed once it has come to rest.
  while (!isOrange(pixelAt(page, await look(page), spots.gameoverShareFace))) {
    assert.ok(Date.now() < deadline, 'the game-over popup in place');
    await page.waitForTimeout(200);
  }
  await page.waitForTimeout(500);
  await click(page, spots.gameoverShare);
  await page.waitForFunction(() => window.orchardShared.length > 0, null, { timeout: 10000 });
  const [shared] = await page.evaluate(() => window.orchardShared);
  assert.equal(shared.title, 'Orchard Drop');
  assert.equal(shared.files.length, 1, 'the picture goes with the texts');
  assert.equal(shared.files[0].type, 'image/png');
  assert.deepEqual(shared.files[0].head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], 'the file is a PNG');
  await context.close();
});

// The review shots of phone-sized windows: play, the settings popup, and Japanese, whose faces
// are a pack of their own that only a CJK language fetches.
for (const [width, height] of [[390, 844], [1080, 2400]]) {
  test(`phone-sized shots at ${width}x${height}, the CJK faces fetched only for Japanese`, async () => {
    const context = await browser.newContext({ viewport: { width, height } });
    const english = await openPhone(context, '');
    await english.mouse.click(width / 2, height / 2, { delay: 60 });
    await waitForFigures(english, (f) => f.fruits >= 1, 'a fruit in the box');
    await english.waitForTimeout(1500);
    await look(english, `web_${width}x${height}_game`);
    await openSettings(english);
    await look(english, `web_${width}x${height}_settings`);
    assert.ok(!english.fetched.includes('/cjk.data'), 'English does without the CJK faces');
    const japanese = await openPhone(context, '?language=Japanese');
    await openSettings(japanese);
    await look(japanese, `web_${width}x${height}_settings_Japanese`);
    assert.ok(japanese.fetched.includes('/cjk.data'));
    assert.equal((await figures(japanese)).language, 'Japanese');
    await context.close();
  });
}

// The settings button keeps its place from the top right corner at the width's scale.
async function openSettings(page) {
  const { width } = page.viewportSize();
  const scale = width / reference.width;
  await page.mouse.click(width - (reference.width - spots.settingsButton[0]) * scale, spots.settingsButton[1] * scale, { delay: 60 });
  await page.waitForTimeout(800);
}

// A window of another shape than 9:16 lays the game out anew, so it is waited for by the figures.
async function openPhone(context, query) {
  const page = await openGameScene(context, query);
  await page.waitForTimeout(2500);
  return page;
}
