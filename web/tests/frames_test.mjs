// The page draws what the desktop draws: pictures of the same frames (by the
// game's frame number, or a replay's tick), taken by both builds after the
// frame is drawn and before it is shown, compared pixel by pixel. The
// desktop runs under an Xvfb of the test's own.
//   node web/tests/frames_test.mjs SITE_DIR DESKTOP_BUILD_DIR
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Hang, check, openPage, runCases, untilFrame } from './browser.mjs';

const site = process.argv[2] || 'build-web/site';
const desktop = path.resolve(process.argv[3] || 'build');
const golden = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tests/replay/golden');

// A pixel differs when any channel differs by more than this; a frame passes
// when at most MaxDiffering of its pixels differ.
const ChannelLimit = 25;
const MaxDiffering = 0.01;

const every = (from, to, step) => Array.from({ length: Math.floor((to - from) / step) + 1 }, (_, i) => from + i * step);
// The attract sequence: the title picture, the logo flying in, the title
// screen; then the demonstration game.
const AttractFrames = [...every(120, 600, 80), ...every(700, 1500, 200)];
const DemoFrames = every(1640, 2340, 50);
// A replayed game through its first boss (it arrives at tick 5300 and is
// destroyed at 5570), four ticks a frame (F held): the ticks are counted from
// the replay's start.
const ReplayFile = 'hunter-loop.replay';
const ReplayTicks = [...every(800, 4800, 800), ...every(5304, 5584, 40)];

// The differing share of a pair of PPM pictures of the same size.
function differing(a, b) {
  const header = (buf) => {
    const m = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(buf.subarray(0, 32).toString('latin1'));
    if (!m)
      throw new Error('not a PPM picture');
    return { width: Number(m[1]), height: Number(m[2]), at: m[0].length };
  };
  const ha = header(a);
  const hb = header(b);
  if (ha.width !== hb.width || ha.height !== hb.height)
    throw new Error(`sizes differ: ${ha.width}x${ha.height} and ${hb.width}x${hb.height}`);
  const pixels = ha.width * ha.height;
  let count = 0;
  for (let i = 0; i < pixels; i++) {
    const pa = ha.at + 3 * i;
    const pb = hb.at + 3 * i;
    if (Math.abs(a[pa] - b[pb]) > ChannelLimit || Math.abs(a[pa + 1] - b[pb + 1]) > ChannelLimit ||
        Math.abs(a[pa + 2] - b[pb + 2]) > ChannelLimit)
      count++;
  }
  return count / pixels;
}

const name = (n) => `${String(n).padStart(6, '0')}.ppm`;

// A private X server, for the desktop build's window, that repeats no held
// key (a repeat would let a frame of the replay viewer see F up); it tells
// its display number on a pipe.
async function startXvfb() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-ardelay', '3600000', '-screen', '0', '640x480x24', '-nolisten', 'tcp'],
                       { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    server.stdio[3].on('data', (d) => {
      text += d.toString();
      if (text.includes('\n'))
        resolve(text.trim());
    });
    server.on('exit', () => reject(new Error('Xvfb did not start')));
  });
  return { server, display: `:${number}` };
}

// A folder for a desktop program to run in: the build's resources linked,
// with the files of replace (name -> path) in their place.
function gameFolder(replace = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'braxel-frames-'));
  fs.mkdirSync(path.join(dir, 'resources'));
  fs.mkdirSync(path.join(dir, 'capture'));
  const from = path.join(desktop, 'resources');
  for (const f of fs.readdirSync(from))
    fs.symlinkSync(replace[f] || path.join(from, f), path.join(dir, 'resources', f));
  return dir;
}

// Runs a desktop program in dir until the pictures of frames are written,
// then ends it; after is called once its window is up (keys).
async function desktopPictures(x, dir, program, args, frames, after) {
  const env = { ...process.env, DISPLAY: x.display, SDL_AUDIODRIVER: 'dummy',
                BRAXEL_CAPTURE: `${path.join(dir, 'capture')}:${frames.join(',')}` };
  const log = fs.openSync(path.join(dir, 'printed.txt'), 'w');
  const child = spawn(path.join(desktop, program), args, { cwd: dir, env, stdio: ['ignore', log, log] });
  const last = path.join(dir, 'capture', name(Math.max(...frames)));
  const started = Date.now();
  const pause = () => new Promise((r) => setTimeout(r, 50));
  if (after)
    await after(child);
  while (!fs.existsSync(last) && child.exitCode === null && Date.now() - started < Hang)
    await pause();
  await pause();
  child.kill('SIGKILL');
  const pictures = { printed: fs.readFileSync(path.join(dir, 'printed.txt')).toString().slice(-300) };
  for (const n of frames) {
    const f = path.join(dir, 'capture', name(n));
    if (fs.existsSync(f))
      pictures[n] = fs.readFileSync(f);
  }
  return pictures;
}

// Asks the page for pictures of frames (before the first of them is drawn).
async function askPage(page, frames) {
  const ok = await page.evaluate((list) => {
    window.Module.FS.mkdir('/capture');
    return window.Module.ccall('page_capture', 'number', ['string'], [`/capture:${list}`]);
  }, frames.join(','));
  check(ok === 1, 'the page takes the request');
}

async function pagePictures(page, frames) {
  const pictures = {};
  for (const n of frames) {
    const bytes = await page.evaluate((f) => {
      let bytes;
      try {
        bytes = window.Module.FS.readFile(f);
      } catch (e) {
        return null;
      }
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    }, `/capture/${name(n)}`).catch(() => null);
    if (bytes !== null)
      pictures[n] = Buffer.from(bytes, 'base64');
  }
  return pictures;
}

// Compares the scene's pictures and reports each frame's share and the
// scene's worst and mean.
function compare(scene, frames, onPage, onDesktop) {
  const shares = [];
  for (const n of frames) {
    if (!onPage[n] || !onDesktop[n]) {
      check(false, `${scene} frame ${n}: ${onPage[n] ? '' : 'the page '}${onDesktop[n] ? '' : 'the desktop '}took no picture` +
                   (onDesktop.printed ? ` (the desktop printed: ${onDesktop.printed})` : ''));
      continue;
    }
    const share = differing(onPage[n], onDesktop[n]);
    shares.push(share);
    check(share <= MaxDiffering, `${scene} frame ${n}: ${(100 * share).toFixed(2)} % of pixels differ`);
    if (process.env.FRAMES_KEEP) {
      fs.mkdirSync(process.env.FRAMES_KEEP, { recursive: true });
      fs.writeFileSync(path.join(process.env.FRAMES_KEEP, `${scene}-${n}-page.ppm`), onPage[n]);
      fs.writeFileSync(path.join(process.env.FRAMES_KEEP, `${scene}-${n}-desktop.ppm`), onDesktop[n]);
    }
  }
  if (shares.length > 0) {
    const worst = Math.max(...shares);
    const mean = shares.reduce((a, b) => a + b, 0) / shares.length;
    console.log(`  ${scene}: ${shares.length} frames, worst ${(100 * worst).toFixed(3)} %, ` +
                `mean ${(100 * mean).toFixed(3)} % of pixels differ`);
  }
}

const x = await startXvfb();

const cases = {
  async 'the attract sequence and the demonstration look as on the desktop'(browser, url) {
    const frames = [...AttractFrames, ...DemoFrames];
    const dir = gameFolder();
    const onDesktop = desktopPictures(x, dir, 'braxel_window', [], frames);
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 1);
    await askPage(page, frames);
    await untilFrame(page, Math.max(...frames) + 1);
    const onPage = await pagePictures(page, frames);
    const desk = await onDesktop;
    compare('attract', AttractFrames, onPage, desk);
    compare('demonstration', DemoFrames, onPage, desk);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
    fs.rmSync(dir, { recursive: true, force: true });
  },

  async 'a replayed game through a boss looks as on the desktop'(browser, url) {
    const replay = path.join(golden, ReplayFile);
    const timetable = path.join(golden, 'stgseq.data');
    const dir = gameFolder({ 'stgseq.data': timetable });
    // F held from before the card ends: every shown tick is a multiple of four.
    const holdF = async () => {
      await new Promise((r) => setTimeout(r, 700));
      spawnSync('xdotool', ['keydown', 'f'], { env: { ...process.env, DISPLAY: x.display } });
    };
    const onDesktop = desktopPictures(x, dir, 'braxel_replay', [replay], ReplayTicks, holdF);
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 30);
    await page.evaluate((bytes) => window.Module.FS.writeFile('/resources/stgseq.data', new Uint8Array(bytes)),
                        Array.from(fs.readFileSync(timetable)));
    await askPage(page, ReplayTicks);
    await page.keyboard.down('KeyF');
    const chooser = await page.$('#replay-file');
    await chooser.uploadFile(replay);
    await page.waitForFunction(() => window.Module._page_viewing() === 1, { timeout: Hang, polling: 'raf' });
    await page.waitForFunction((f) => { try { window.Module.FS.stat(f); return true; } catch (e) { return false; } },
                               { timeout: Hang, polling: 'raf' }, `/capture/${name(Math.max(...ReplayTicks))}`);
    await page.keyboard.up('KeyF');
    const onPage = await pagePictures(page, ReplayTicks);
    const desk = await onDesktop;
    spawnSync('xdotool', ['keyup', 'f'], { env: { ...process.env, DISPLAY: x.display } });
    compare('replay', ReplayTicks, onPage, desk);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
    fs.rmSync(dir, { recursive: true, force: true });
  },
};

process.on('exit', () => {
  x.server.kill();
});
await runCases(site, cases);
