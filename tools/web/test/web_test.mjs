// The browser build tested in Debian's headless Chromium, through puppeteer-core:
//   1. Room 1 played from its first frame to its end by the touches the desktop walkthrough
//      test makes (recorded by it into a file), dispatched as real touch events on the page;
//   2. the data folder as the game left it is there again after the browser is closed and
//      opened anew (IndexedDB);
//   3. a frame of Room 1 matches the desktop build's screenshot of the same frame;
//   4. the next room's package is fetched when its level is entered, a refused fetch says so and
//      lets the player go back, and the package is kept by the browser after it is reopened;
//   5. figures: transferred sizes (gzip) of the page, the code and each package, time to the
//      first frame, frame times.
// Options: --dir build-web --touches FILE --desktop-shot FILE --desktop-frame N
//          [--screenshots DIR] [--phone-shots DIR] [--bench-only]
// Prints "N passed, N failed" last; exits non-zero on any failure.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

const options = parseOptions(process.argv.slice(2));
const dir = resolve(options.dir || 'build-web');
const results = { passed: 0, failed: 0 };

function parseOptions(args) {
  const out = {};
  for (let i = 0; i < args.length; ++i) {
    const name = args[i].replace(/^--/, '');
    if (i + 1 < args.length && !args[i + 1].startsWith('--')) out[name] = args[++i];
    else out[name] = true;
  }
  return out;
}

const startedAt = Date.now();
const note = (what) => console.log(`  ${((Date.now() - startedAt) / 1000).toFixed(1)} s: ${what}`);

function check(ok, what, detail = '') {
  if (ok) results.passed++;
  else results.failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

// A browser with its own profile folder, so a second launch on the same folder is the same
// browser opened again.
async function launch(profile) {
  const args = [
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
    '--autoplay-policy=no-user-gesture-required',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile, args });
}

async function openGame(browser, url, viewport) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  page.on('console', (m) => { if (m.type() === 'error') console.log('page:', m.text()); });
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction('window.Module && Module.hmStartedAt !== undefined', { timeout: 120000 });
  return page;
}

const step = (page, frames) => page.evaluate((n) => Module.ccall('hm_step', 'number', ['number'], [n]), frames);
const frameCount = (page) => page.evaluate(() => Module.ccall('hm_frame_count', 'number', [], []));
const storeValue = (page, key) => page.evaluate((k) => Module.ccall('hm_store_value', 'string', ['string'], [k]), key);
const shown = (page, path) => page.evaluate((p) => Module.ccall('hm_object_active', 'number', ['string'], [p]) === 1, path);

// The desktop run's input tape ("hollowmere-input 1", then "<frame> <kind> <finger or key> <x> <y>",
// "<frame> resize <width> <height>" and "end <frames>" lines) as the touches and back presses
// below replay, each with the screen size it was recorded on.
function readTape(text) {
  const [header, ...lines] = text.trim().split('\n');
  if (header !== 'hollowmere-input 1') throw new Error(`${options.touches} is not an input tape`);
  const kinds = { fdown: 'down', fmove: 'move', fup: 'up', kdown: 'key' };
  const events = [];
  let size = { width: 0, height: 0 };
  for (const line of lines) {
    const [frame, kind, a, b, c] = line.split(' ');
    if (kind === 'resize') size = { width: Number(a), height: Number(b) };
    else if (kinds[kind]) events.push({ frame: Number(frame), kind: kinds[kind], finger: Number(a), x: Number(b), y: Number(c), ...size });
  }
  return events;
}

// A tap by touch on the centre of the UI object at `path` (see hm_object_center).
async function tapObject(page, cdp, path, viewport) {
  const at = await page.evaluate((p) => Module.ccall('hm_object_center', 'string', ['string'], [p]), path);
  if (!at) throw new Error(`${path} is not on the screen`);
  const [x, y, width, height] = at.split(' ').map(Number);
  const scale = viewport.width / width;
  const point = { x: x * scale, y: (height - y) * scale, id: 0 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await step(page, 2);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await step(page, 2);
}

// Steps frames (letting the page's fetches run between them) until `done` or the cap.
async function stepUntil(page, done, frames = 1200) {
  for (let ran = 0; ran < frames; ran += 10) {
    if (await done()) return true;
    await step(page, 10);
    await new Promise((next) => setTimeout(next, 5));
  }
  return done();
}

// Replays the recorded touches: each lands between the same two frames as in the desktop run.
// Positions were recorded in game pixels from the bottom-left of the recorded screen; the page
// takes CSS pixels from the top-left of a viewport of that size. At a device pixel ratio of
// one quarter the game draws a sixteenth of the pixels but measures everything alike (a CSS
// pixel stays a density-independent pixel, and drags and layout follow the screen's size), so
// it plays the same and draws faster: drawing is most of the replay's time in software GL.
async function replayTouches(page, events, viewport) {
  const cdp = await page.createCDPSession();
  const last = new Map();
  for (const [i, e] of events.entries()) {
    if (i % 20 === 0) note(`touch ${i} of ${events.length}, frame ${e.frame}`);
    const now = await frameCount(page);
    if (e.frame > now) await step(page, e.frame - now);
    if (e.kind === 'key') {
      const back = page.evaluate(() => new Promise((done) => addEventListener('popstate', () => done(), { once: true })));
      await page.evaluate(() => history.back());
      await back;
      continue;
    }
    const scale = viewport.width / e.width;
    if (e.kind === 'down' || e.kind === 'move') last.set(e.finger, { x: e.x * scale, y: (e.height - e.y) * scale });
    const point = last.get(e.finger) || { x: 0, y: 0 };
    const type = { down: 'touchStart', move: 'touchMove', up: 'touchEnd' }[e.kind];
    await cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: e.finger }],
    });
  }
}

// The files under /data with their sizes and a checksum of their bytes.
const dataFiles = (page) => page.evaluate(() => {
  const out = {};
  const walk = (path) => {
    for (const name of FS.readdir(path)) {
      if (name === '.' || name === '..') continue;
      const full = path + '/' + name;
      if (FS.isDir(FS.stat(full).mode)) walk(full);
      else {
        const bytes = FS.readFile(full);
        let sum = 0;
        for (const b of bytes) sum = (sum * 31 + b) >>> 0;
        out[full] = bytes.length + ':' + sum;
      }
    }
  };
  walk('/data');
  return out;
});

// Mean difference per channel (0-255) and the share of pixels that differ by more than 48 in
// any channel, computed by the browser itself from two PNGs.
async function compareImages(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const load = async (data) => createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
    const [ia, ib] = [await load(a), await load(b)];
    if (ia.width !== ib.width || ia.height !== ib.height) return { sizes: `${ia.width}x${ia.height} vs ${ib.width}x${ib.height}` };
    const pixels = (image) => {
      const c = new OffscreenCanvas(image.width, image.height);
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height).data;
    };
    const [pa, pb] = [pixels(ia), pixels(ib)];
    let total = 0, off = 0;
    for (let i = 0; i < pa.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(pa[i + c] - pb[i + c]);
        total += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) off++;
    }
    const n = pa.length / 4;
    return { mean: total / (n * 3), offShare: off / n };
  }, pngA.toString('base64'), pngB.toString('base64'));
}

const gzipped = (file) => gzipSync(readFileSync(join(dir, file)), { level: 9 }).length;

// The page's own files, and each package by its name in packages.json.
function gzipSizes() {
  const code = {};
  for (const name of ['index.html', 'packages.js', 'packages.json', 'hollowmere.js', 'hollowmere.wasm']) code[name] = gzipped(name);
  const packages = {};
  const manifest = JSON.parse(readFileSync(join(dir, 'packages.json'), 'utf8'));
  for (const [name, entry] of Object.entries(manifest.packages)) packages[name] = { file: entry.file, gzip: gzipped(entry.file) };
  return { code, packages };
}

const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

async function bench(browser, base) {
  const sizes = gzipSizes();
  const code = Object.values(sizes.code).reduce((a, b) => a + b, 0);
  const shell = sizes.packages.shell.gzip;
  console.log('figures: gzip ' + Object.entries(sizes.code).map(([k, v]) => `${k} ${mb(v)}`).join(', ') +
    `; page+script+wasm ${mb(code)}`);
  console.log('figures: packages (gzip) ' + Object.entries(sizes.packages).map(([k, v]) => `${k} ${mb(v.gzip)}`).join(', ') +
    `; all ${mb(code + Object.values(sizes.packages).reduce((a, b) => a + b.gzip, 0))}`);
  check(code <= 4e6, 'page, script and wasm within 4 MB gzip', mb(code));
  // Room 1 is in the shell's package: the first level is playable once page, code and shell are in.
  check(code + shell <= 12e6, 'the shell and the first level playable after at most 12 MB transferred', mb(code + shell));

  const page = await openGame(browser, base + '?level=1', { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  // The room is in once the game scene's HUD is; polled on every animation frame.
  const roomAt = await page.waitForFunction(
    () => Module.ccall('hm_object_active', 'number', ['string'], ['Inventory Button']) === 1 && performance.now(),
    { polling: 'raf', timeout: 60000 });
  const roomShownAt = await roomAt.jsonValue();
  await page.evaluate(() => { Module.hmFrameTimes.length = 0; Module.hmRoomFramesFrom = performance.now(); });
  await new Promise((done) => setTimeout(done, 5000));
  const f = await page.evaluate(() => {
    const t = Module.hmFrameTimes.slice();
    const sorted = [...t].sort((a, b) => a - b);
    return { first: Module.hmFirstFrameAt, started: Module.hmStartedAt, frames: t.length,
      mean: t.reduce((a, b) => a + b, 0) / Math.max(1, t.length), p95: sorted[Math.floor(sorted.length * 0.95)] || 0,
      since: performance.now() - Module.hmRoomFramesFrom };
  });
  const fps = f.frames / (f.since / 1000);
  console.log(`figures: first frame ${f.first.toFixed(0)} ms after navigation (game started ${f.started.toFixed(0)} ms,` +
    ` Room 1 on screen ${roomShownAt.toFixed(0)} ms); Room 1 at 390x844: frame work ${f.mean.toFixed(1)} ms mean,` +
    ` ${f.p95.toFixed(1)} ms p95; ${fps.toFixed(1)} frames/s shown`);
  // A time is a figure to read, not a check: it depends on the machine and its load, so a
  // slow or busy machine must not fail the test over it.
  console.log(`figures: first frame ${f.first <= 2000 ? 'within' : 'OVER'} the 2 s target`);
  await page.close();
}

// The page as a phone shows it, upright and on its side: the front of the game and Room 1.
async function phoneScreenshots(browser, base, dir) {
  for (const [width, height] of [[390, 844], [844, 390]]) {
    for (const [what, query] of [['start', ''], ['room1', '?level=1']]) {
      const page = await openGame(browser, base + query,
        { width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
      await page.waitForFunction('Module.hmFrameTimes.length > 150', { timeout: 120000 });
      await page.screenshot({ path: join(dir, `web-${what}-${width}x${height}.png`) });
      await page.close();
    }
  }
}

async function main() {
  const server = await serve(dir, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'hollowmere-chromium-'));
  let browser = await launch(profile);
  try {
    await bench(browser, base);
    if (options['phone-shots']) await phoneScreenshots(browser, base, options['phone-shots']);
    if (options['bench-only']) return;

    // A frame of the fresh room against the desktop build's screenshot of the same frame.
    const viewport = { width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true };
    const frame = Number(options['desktop-frame'] || 120);
    if (options['desktop-shot'] && existsSync(options['desktop-shot'])) {
      const page = await openGame(browser, base + '?step&level=1', viewport);
      await page.evaluate(() => indexedDB.databases());  // nothing stored yet in this profile
      await step(page, frame);
      const shot = await page.screenshot({ type: 'png' });
      if (options.screenshots) writeFileSync(join(options.screenshots, 'web-frame.png'), shot);
      const d = await compareImages(page, shot, readFileSync(options['desktop-shot']));
      check(!d.sizes && d.mean < 4 && d.offShare < 0.02, `frame ${frame} matches the desktop screenshot`,
        d.sizes || `mean difference ${d.mean.toFixed(2)} of 255, ${(d.offShare * 100).toFixed(2)}% of pixels off`);
      await page.close();
    }

    // Room 1 by touches; a fresh profile so nothing of the frame above is in it.
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
    browser = await launch(profile);
    const events = readTape(readFileSync(options.touches, 'utf8'));
    const replayView = { width: events[0].width, height: events[0].height, deviceScaleFactor: 0.25, hasTouch: true };
    let page = await openGame(browser, base + '?step&level=1', replayView);
    check(!(await shown(page, 'Normal Panel')), 'the completion panel is not shown at the start');
    await replayTouches(page, events, replayView);
    note('touches done');
    for (let i = 0; i < 60 && !(await shown(page, 'Normal Panel')); ++i) await step(page, 30);
    check(await shown(page, 'Normal Panel'), 'Room 1 played by touches to its completion panel',
      `${events.length} touch events over ${await frameCount(page)} frames`);
    if (options.screenshots) await page.screenshot({ path: join(options.screenshots, 'web-room1-end.png') });

    // On to Room 2, whose art is a package of its own: first with the server refusing it.
    const room2 = '/' + JSON.parse(readFileSync(join(dir, 'packages.json'), 'utf8')).packages['Room 2'].file;
    const cdp = await page.createCDPSession();
    server.refuse = (path) => path === room2;
    await tapObject(page, cdp, 'Next Level Button', replayView);
    const refusedShown = await stepUntil(page, () => shown(page, 'Download/Buttons'));
    check(refusedShown, 'a refused room package says so and offers to try again or go back',
      refusedShown ? '' : 'no failure shown');
    if (refusedShown) {
      if (options.screenshots) await page.screenshot({ path: join(options.screenshots, 'web-package-refused.png') });
      await tapObject(page, cdp, 'Download/Buttons/Back Button', replayView);
      await step(page, 60);
      check(await shown(page, 'Normal Panel') && !(await shown(page, 'Fade Panel')),
        'back from the refused package shows the completed room again');
    }
    server.refuse = null;
    const before2 = server.served.get(room2) || 0;
    await tapObject(page, cdp, 'Next Level Button', replayView);
    const inRoom2 = await stepUntil(page, async () => (await shown(page, 'Room 2')) && (await shown(page, 'Inventory Button')));
    check(inRoom2 && (server.served.get(room2) || 0) === before2 + 1, 'Room 2 opens once its package is fetched',
      `${(server.served.get(room2) || 0) - before2} fetches of ${room2}`);
    await page.waitForFunction('!Module.hmSaving()', { timeout: 20000 });
    note('saved');
    const before = await dataFiles(page);
    const photographed = Object.keys(before).filter((name) => name.includes('/Item Pictures/'));
    check(photographed.length === 0, 'Room 1 and Room 2 show the item pictures the build made, photographing none',
      photographed.length ? `${photographed.length} photographed: ${photographed.join(', ')}` : '');
    const progress = await storeValue(page, 'HollowmereMain');
    await page.close();
    await browser.close();

    // The same profile opened again: the data folder comes back from IndexedDB as it was.
    browser = await launch(profile);
    page = await openGame(browser, base + '?step&level=1', replayView);
    const after = await dataFiles(page);
    const progressAfter = await storeValue(page, 'HollowmereMain');
    let pack = -1;
    try { pack = JSON.parse(progressAfter).basicPackProgress; } catch {}
    check(pack === 1 && progressAfter === progress, 'progress kept across a closed and reopened browser',
      progressAfter || 'nothing stored under HollowmereMain');
    const served2 = server.served.get(room2) || 0;
    const kept = await page.evaluate(() => Module.hmFetchPackage('Room 2').then(() => Module.hmPackageFetches));
    check(kept === 0 && (server.served.get(room2) || 0) === served2, 'the reopened browser kept Room 2\'s package',
      `${kept} packages fetched from the network`);
    const names = Object.keys(before);
    const lost = names.filter((name) => after[name] !== before[name]);
    check(names.length > 0 && lost.length === 0, 'every file the game stored is back after the browser is reopened',
      lost.length ? 'missing or changed: ' + lost.join(', ') : `${names.length} files`);
    await page.close();
  } finally {
    await browser.close().catch(() => {});
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

try {
  await main();
} catch (error) {
  check(false, 'the browser test ran', error.stack || String(error));
}
console.log(`web: ${results.passed} passed, ${results.failed} failed`);
process.exit(results.failed ? 1 : 0);
