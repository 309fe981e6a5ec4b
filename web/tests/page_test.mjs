// The page in headless chromium, driven by puppeteer-core against a local
// server on 127.0.0.1: it loads without a page error and runs; START, pause
// and Esc by keys; the saves survive a reload; without storage it plays and
// says so. Every wait is for a frame number of the game, never for a time
// (the time limit only ends a test that hangs).
//   node web/tests/page_test.mjs SITE_DIR
import { Mode, check, game, openPage, press, runCases, untilFrame, untilMode } from './browser.mjs';

const site = process.argv[2] || 'build-web/site';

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

await runCases(site, cases);
