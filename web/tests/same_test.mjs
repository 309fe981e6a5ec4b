// The page against the desktop build: the same arithmetic, replays that
// pass between the two.
//   node web/tests/same_test.mjs SITE_DIR DESKTOP_BUILD_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Hang, Mode, check, game, openPage, press, runCases, untilFrame, untilMode } from './browser.mjs';

const site = process.argv[2] || 'build-web/site';
const desktop = path.resolve(process.argv[3] || 'build');
const golden = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tests/replay/golden');

// braxelsim --replay's verdict line: "# replay: recorded score ... : match".
function desktopVerdict(replay, ...options) {
  const out = execFileSync(path.join(desktop, 'braxelsim'), ['--replay', replay, ...options],
                           { cwd: desktop }).toString();
  return out.trim().split('\n').pop();
}

// Holds keys from one frame of the game to another.
async function holdKeys(page, keys, frames) {
  const from = await game(page, 'frame_number');
  for (const k of keys)
    await page.keyboard.down(k);
  await untilFrame(page, from + frames);
  for (const k of keys)
    await page.keyboard.up(k);
}

// START, until the game pauses: it does not while the hero is down or
// dashing.
async function pause(page) {
  for (let i = 0; i < 60 && ((await game(page, 'mode')) & 0xff) !== Mode.Paused; i++)
    await press(page, 'Space');
  await untilMode(page, Mode.Paused);
}

const cases = {
  async 'sine, cosine and arc tangent give the desktop\'s bits'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 1);
    const own = await page.evaluate(() => window.Module.UTF8ToString(window.Module._page_trig_hash()));
    const desktopHash = execFileSync(path.join(desktop, 'tests/render/trig_sweep_hash')).toString().trim();
    check(own === desktopHash, `page ${own}, desktop ${desktopHash}`);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },

  async 'a game played in the page and downloaded verifies on the desktop'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'braxel-page-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await untilFrame(page, 30);
    await press(page, 'Space');  // the title screen
    await press(page, 'Space');  // a new game
    await untilMode(page, Mode.Play);
    // Fly about and fire for a while, then leave the game by Esc.
    await holdKeys(page, ['ArrowLeft', 'KeyZ'], 150);
    await holdKeys(page, ['ArrowUp', 'ArrowRight', 'KeyX'], 150);
    await holdKeys(page, ['ArrowDown', 'KeyZ', 'KeyX'], 150);
    // The score is read in a pause: a game running on would score again
    // before the Esc that follows reaches it. A pause is no part of a replay.
    await pause(page);
    const score = await game(page, 'score');
    await press(page, 'Escape');
    await untilMode(page, Mode.Attract);
    await page.click('#download-last');
    const file = path.join(downloads, 'last.replay');
    for (let i = 0; i < 600 && !fs.existsSync(file); i++)
      await untilFrame(page, (await game(page, 'passes')) + 1, 'passes');
    check(fs.existsSync(file), 'last.replay was downloaded');
    if (fs.existsSync(file)) {
      const inPage = await page.evaluate(() => Array.from(window.Module.FS.readFile('/last.replay')));
      check(Buffer.compare(fs.readFileSync(file), Buffer.from(inPage)) === 0, 'the download is the saved file');
      const verdict = desktopVerdict(file);
      check(verdict.endsWith(': match') && verdict.includes(`recorded score ${score} `),
            `the desktop replays it to score ${score}: ${verdict}`);
    }
    fs.rmSync(downloads, { recursive: true, force: true });
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },

  async 'a desktop replay plays in the page to its recorded score'(browser, url) {
    const replay = path.join(golden, 'scripted.replay');
    const timetable = path.join(golden, 'stgseq.data');
    const verdict = desktopVerdict(replay, '--schedule', timetable);
    const recorded = Number(/recorded score (\d+)/.exec(verdict)[1]);
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 30);
    // It was recorded on the timetable beside it, which the page reads as
    // the viewer does, from its resources.
    await page.evaluate((bytes) => window.Module.FS.writeFile('/resources/stgseq.data', new Uint8Array(bytes)),
                        Array.from(fs.readFileSync(timetable)));
    const chooser = await page.$('#replay-file');
    await chooser.uploadFile(replay);
    await page.waitForFunction(() => window.Module._page_viewing() === 1, { timeout: Hang, polling: 'raf' });
    await page.keyboard.down('KeyF');  // four ticks a frame
    await page.waitForFunction(() => window.Module._page_replay_over() === 1, { timeout: Hang, polling: 'raf' });
    await page.keyboard.up('KeyF');
    const score = await game(page, 'score');
    check(score === recorded, `the page plays it to score ${score}, recorded ${recorded}`);
    await untilMode(page, Mode.Attract);
    check(await game(page, 'viewing') === 0, 'the game takes over again once the replay has ended');
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },
};

await runCases(site, cases);
