// What the browser tests share: a static server for the page on 127.0.0.1,
// headless chromium on SwiftShader, the game's counters, waits tied to the
// game's frame numbers (the time limit only ends a test that hangs), and a
// runner that reports each case.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const Hang = 300000;  // ms: a test that waits longer has hung
export const Mode = { NewGame: 2, Play: 3, Paused: 4, AttractReset: 7, Attract: 8 };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

function serve(site) {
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
export function check(ok, what) {
  if (!ok) {
    failures++;
    console.log(`  FAILED: ${what}`);
  }
}

export async function openPage(browser, url, errors, setup) {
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

export const game = (page, what) => page.evaluate((w) => window.Module[`_page_${w}`](), what);

// Waits until the game's counter (frame_number, or passes, which runs on
// while nothing is drawn) reaches n.
export async function untilFrame(page, n, counter = 'frame_number') {
  await page.waitForFunction((c, n) => window.Module && window.Module.calledRun &&
                                  window.Module[`_page_${c}`]() >= n,
                             { timeout: Hang, polling: 'raf' }, counter, n);
}

export async function untilMode(page, mode) {
  try {
    await page.waitForFunction((m) => (window.Module._page_mode() & 0xff) === m,
                               { timeout: Hang, polling: 'raf' }, mode);
  } catch (e) {
    throw new Error(`mode ${mode} never came (mode ${await game(page, 'mode')} at frame ` +
                    `${await game(page, 'frame_number')}): ${e.message}`);
  }
}

// A key held for a few of the game's passes, then released.
export async function press(page, key, passes = 3) {
  const at = await game(page, 'passes');
  await page.keyboard.down(key);
  await untilFrame(page, at + passes, 'passes');
  await page.keyboard.up(key);
  await untilFrame(page, at + passes + 2, 'passes');
}

// Runs the cases whose names contain PAGE_TEST_FILTER against the page in
// site; exits 0 when every check held.
export async function runCases(site, cases) {
  const server = await serve(path.resolve(site));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    protocolTimeout: Hang,
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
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
}
