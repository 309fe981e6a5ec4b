// The page in headless chromium, driven by puppeteer-core against a local
// server on 127.0.0.1: it loads without a page error and runs; START, pause
// and Esc by keys; the saves survive a reload; without storage it plays and
// says so. Every wait is for a frame number of the game, never for a time
// (the time limit only ends a test that hangs).
//   node web/tests/page_test.mjs SITE_DIR
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const site = path.resolve(process.argv[2] || 'build-web/site');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const Hang = 300000;  // ms: a test that waits longer has hung
const Mode = { NewGame: 2, Play: 3, Paused: 4, AttractReset: 7, Attract: 8 };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures++;
    console.log(`  FAILED: ${what}`);
  }
}

async function openPage(browser, url, errors, setup) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  // The game's own complaints about a sound it could not load count too.
  page.on('console', (m) => {
    if (m.type() === 'error' || /Mix_\w*Error/.test(m.text()))
      errors.push(m.text());
  });
  if (setup)
    await setup(page);
  await page.goto(url);
  return page;
}

const game = (page, what) => page.evaluate((w) => window.Module[`_page_${w}`](), what);

// Waits until the game's frame counter reaches n (or its pass counter,
// which runs on while nothing is drawn).
async function untilFrame(page, n, counter = 'frame_number') {
  await page.waitForFunction((c, n) => window.Module && window.Module.calledRun &&
                                  window.Module[`_page_${c}`]() >= n,
                             { timeout: Hang, polling: 'raf' }, counter, n);
}

async function untilMode(page, mode) {
  try {
    await page.waitForFunction((m) => (window.Module._page_mode() & 0xff) === m,
                               { timeout: Hang, polling: 'raf' }, mode);
  } catch (e) {
    throw new Error(`mode ${mode} never came (mode ${await game(page, 'mode')} at frame ` +
                    `${await game(page, 'frame_number')}): ${e.message}`);
  }
}

// A key held for a few of the game's passes, then released.
async function press(page, key, passes = 3) {
  const at = await game(page, 'passes');
  await page.keyboard.down(key);
  await untilFrame(page, at + passes, 'passes');
  await page.keyboard.up(key);
  await untilFrame(page, at + passes + 2, 'passes');
}

const cases = {
  async 'loads with no page error and runs'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 120);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    check((await game(page, 'mode') & 0xff) === Mode.Attract, 'the attract sequence runs');
    const loading = await page.$eval('#loading', (e) => e.hidden);
    check(loading, 'the loading bar is gone');
    await page.close();
  },

  async 'start, pause and Esc by keys; the saves survive a reload'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 30);
    await press(page, 'Space');  // the title screen
    await press(page, 'Space');  // a new game
    await untilMode(page, Mode.Play);
    const start = await game(page, 'frame_number');
    await untilFrame(page, start + 150);  // past the first 120 ticks, when pause is allowed
    await page.keyboard.down('Space');
    const heldAt = await game(page, 'passes');
    await untilFrame(page, heldAt + 5, 'passes');
    const frameHeld = await game(page, 'frame_number');
    await untilFrame(page, heldAt + 10, 'passes');
    check(await game(page, 'frame_number') === frameHeld, 'nothing is drawn while START is held');
    await page.keyboard.up('Space');
    await untilMode(page, Mode.Paused);
    const pausedAt = await game(page, 'passes');
    const frame = await game(page, 'frame_number');
    await untilFrame(page, pausedAt + 10, 'passes');
    check(await game(page, 'frame_number') === frame, 'the pause draws nothing');
    await press(page, 'Space');
    await untilMode(page, Mode.Play);
    await untilFrame(page, frame + 20);
    if (process.env.PAGE_TEST_TRACE)
      console.log('before Esc', await game(page, 'mode'), await game(page, 'frame_number'), await game(page, 'passes'));
    await press(page, 'Escape');
    if (process.env.PAGE_TEST_TRACE)
      console.log('after Esc', await game(page, 'mode'), await game(page, 'frame_number'), await game(page, 'passes'));
    await untilMode(page, Mode.Attract);
    const replay = await page.evaluate(() => Array.from(window.Module.FS.readFile('/last.replay')));
    check(replay.length > 0, 'the game ended by Esc wrote last.replay');
    await page.reload();
    await untilFrame(page, 10);
    const again = await page.evaluate(() => Array.from(window.Module.FS.readFile('/last.replay')));
    check(JSON.stringify(again) === JSON.stringify(replay), 'last.replay survives a reload');
    const pref = await page.evaluate(() => window.Module.FS.readFile('/braxel.pref').length);
    check(pref > 0, 'braxel.pref survives a reload');
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },

  async 'sound: the note until a key, the effects and music decode, music comes with its stage'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 1);
    // What was downloaded when the first picture was drawn (the resource
    // timing of the page itself and of every file it fetched).
    const before = await page.evaluate(() => performance.getEntries()
      .filter((e) => e.decodedBodySize !== undefined)
      .map((e) => ({ name: e.name, bytes: e.decodedBodySize })));
    const beforeTitle = before.reduce((sum, e) => sum + e.bytes, 0);
    console.log(`  ${beforeTitle} bytes before the title`);
    check(beforeTitle > 1e6 && beforeTitle <= 6 * 1024 * 1024, `at most 6 MB before the title: ${beforeTitle}`);
    check(!before.some((e) => /\.(ogg|mp3)$/.test(e.name)), 'no music before the title');
    const note = await page.$eval('#sound-note', (e) => !e.hidden && e.textContent);
    check(note === 'Click or press a key for sound', `the sound note shows: ${note}`);

    await press(page, 'Space');  // the title screen
    check(await page.$eval('#sound-note', (e) => e.hidden), 'the sound note goes at the first key');
    await press(page, 'Space');  // a new game
    await untilMode(page, Mode.Play);
    await page.waitForFunction(() => window.Module._page_music_loaded() === 1,
                               { timeout: Hang, polling: 'raf' });
    const arrived = await page.evaluate(() => window.Module.braxelMusicArrived.slice());
    check(arrived.length > 0 && arrived.every((p) => /^resources\/\w+\.(ogg|mp3)$/.test(p)),
          `the stage's track was fetched: ${arrived}`);
    // The stage starts its track some seconds in.
    await page.waitForFunction(() => !!(window.SDL.music.audio && !window.SDL.music.audio.paused),
                               { timeout: Hang, polling: 'raf' });
    const track = await page.evaluate(() => window.SDL.music.audio.resource.source);
    check(arrived.includes(track.slice(1)), `the track that plays is the one fetched: ${track}`);

    // Every file the page's mixer may be given decodes in this browser.
    const music = fs.readdirSync(path.join(site, 'resources')).map((f) => `resources/${f}`);
    check(music.length === 15, `15 music files: ${music.length}`);
    const failed = await page.evaluate(async (music) => {
      const effects = window.Module.FS.readdir('/resources').filter((f) => f.endsWith('.wav'));
      const files = [];
      for (const f of effects)
        files.push([f, window.Module.FS.readFile(`/resources/${f}`).slice().buffer]);
      for (const f of music)
        files.push([f, await (await fetch(f)).arrayBuffer()]);
      const bad = [];
      if (effects.length !== 31)
        bad.push(`${effects.length} effects`);
      for (const [name, data] of files) {
        try {
          const audio = await new OfflineAudioContext(2, 1, 44100).decodeAudioData(data);
          if (!(audio.duration > 0.05))
            bad.push(`${name}: ${audio.duration} s`);
        } catch (e) {
          bad.push(`${name}: ${e}`);
        }
      }
      return bad;
    }, music);
    check(failed.length === 0, `every sound decodes: ${failed.join('; ')}`);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },

  async 'without storage it plays and says that nothing will be saved'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors, (p) => p.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new Error('no storage here'); } });
    }));
    await untilFrame(page, 60);
    const note = await page.$eval('#storage-note', (e) => !e.hidden && e.textContent);
    check(note === 'Nothing will be saved in this window.', `the note shows: ${note}`);
    await page.close();
  },
};

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({
  protocolTimeout: Hang,
  executablePath: chromium,
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=no-user-gesture-required'],
});
const only = process.env.PAGE_TEST_FILTER || '';
try {
  for (const [name, run] of Object.entries(cases)) {
    if (!name.includes(only))
      continue;
    const before = failures;
    const t0 = Date.now();
    try {
      await run(browser, url);
    } catch (e) {
      failures++;
      console.log(`  FAILED: ${e.message}`);
    }
    console.log(`${failures === before ? 'ok  ' : 'FAIL'} ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failures === 0 ? 0 : 1);
