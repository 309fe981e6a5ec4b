// The page in headless chromium, driven by puppeteer-core against a local
// server on 127.0.0.1: it loads without a page error and runs; START, pause
// and Esc by keys; the saves survive a reload; without storage it plays and
// says so. Every wait is for a frame number of the game, never for a time
// (the time limit only ends a test that hangs).
//   node web/tests/page_test.mjs SITE_DIR
import fs from 'node:fs';
import path from 'node:path';
import { Hang, Mode, check, game, openPage, press, runCases, untilFrame, untilMode } from './browser.mjs';

const site = path.resolve(process.argv[2] || 'build-web/site');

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
    const stored = await page.evaluate(() => window.Module.braxelStored || 0);
    await press(page, 'Escape');
    if (process.env.PAGE_TEST_TRACE)
      console.log('after Esc', await game(page, 'mode'), await game(page, 'frame_number'), await game(page, 'passes'));
    await untilMode(page, Mode.Attract);
    const replay = await page.evaluate(() => Array.from(window.Module.FS.readFile('/last.replay')));
    check(replay.length > 0, 'the game ended by Esc wrote last.replay');
    // The browser keeps the files a moment after the game wrote them.
    await page.waitForFunction((n) => (window.Module.braxelStored || 0) > n, { timeout: Hang, polling: 'raf' }, stored);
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

    // The page's own renderings decode in this browser: every effect and the
    // tracks made from MIDI (the other tracks are the desktop's Ogg and MP3
    // files, one of which the game has just played).
    const music = fs.readdirSync(path.join(site, 'resources')).map((f) => `resources/${f}`);
    check(music.length === 15, `15 music files: ${music.length}`);
    const rendered = ['bgm04', 'bgm05', 'bgm06', 'bgm07'].map((t) => `resources/${t}.ogg`);
    check(rendered.every((f) => music.includes(f)), 'the MIDI tracks as Ogg');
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
      await Promise.all(files.map(async ([name, data]) => {
        try {
          const audio = await new OfflineAudioContext(2, 1, 44100).decodeAudioData(data);
          if (!(audio.duration > 0.05))
            bad.push(`${name}: ${audio.duration} s`);
        } catch (e) {
          bad.push(`${name}: ${e}`);
        }
      }));
      return bad;
    }, rendered);
    check(failed.length === 0, `every sound decodes: ${failed.join('; ')}`);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },

  async 'keys: every key of the page\'s table is read as the stored key; short taps count'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 30);
    // Keys pressed and released before the next pass: the game still sees
    // each START once (the attract sequence gives way to the title screen,
    // that to a new game).
    check((await game(page, 'mode') & 0xff) === Mode.Attract, 'the attract sequence runs');
    for (let i = 0; i < 2; i++) {
      await page.evaluate(() => {
        for (const type of ['keydown', 'keyup']) {
          const e = new KeyboardEvent(type, { key: ' ', code: 'Space', bubbles: true });
          Object.defineProperty(e, 'keyCode', { value: 32 });
          document.dispatchEvent(e);
        }
      });
      const tappedAt = await game(page, 'passes');
      await untilFrame(page, tappedAt + 5, 'passes');
    }
    const afterTaps = await game(page, 'mode') & 0xff;
    check(afterTaps === Mode.NewGame || afterTaps === Mode.Play, `two taps of START start a game: mode ${afterTaps}`);

    // SDL 1.2's keys 256..322 as stored in the record, and the key that
    // sends each in the browser (null: none the page can tell). The keypad's
    // digits and point are pressed with Shift, which gives them the codes
    // they have with Num Lock on.
    const F = (n) => [281 + n, `F${n}`];
    const rows = [
      [256, 'Numpad0'], [257, 'Numpad1'], [258, 'Numpad2'], [259, 'Numpad3'], [260, 'Numpad4'],
      [261, 'Numpad5'], [262, 'Numpad6'], [263, 'Numpad7'], [264, 'Numpad8'], [265, 'Numpad9'],
      [266, 'NumpadDecimal'], [267, 'NumpadDivide'], [268, 'NumpadMultiply'],
      [269, 'NumpadSubtract'], [270, 'NumpadAdd'], [271, 'NumpadEnter'], [272, null],
      [273, 'ArrowUp'], [274, 'ArrowDown'], [275, 'ArrowRight'], [276, 'ArrowLeft'],
      [277, 'Insert'], [278, 'Home'], [279, 'End'], [280, 'PageUp'], [281, 'PageDown'],
      F(1), F(2), F(3), F(4), F(5), F(6), F(7), F(8), F(9), F(10), F(11), F(12), F(13), F(14), F(15),
      [297, null], [298, null], [299, null],
      [300, 'NumLock'], [301, 'CapsLock'], [302, 'ScrollLock'],
      [303, 'ShiftRight'], [304, 'ShiftLeft'], [305, 'ControlRight'], [306, 'ControlLeft'],
      [307, 'AltRight'], [308, 'AltLeft'], [309, null], [310, 'MetaLeft'],
      [311, 'MetaLeft'], [312, null],
      [313, null], [314, 'ContextMenu'], [315, null], [316, 'PrintScreen'], [317, null],
      [318, null], [319, 'ContextMenu'], [320, null], [321, null], [322, null],
    ];
    check(rows.length === 323 - 256 && rows.every(([code], i) => code === 256 + i), 'a row for each key');
    const wrong = [];
    for (const [stored, key] of rows) {
      if (key === null)
        continue;
      const numLock = stored <= 266;
      if (numLock)
        await page.keyboard.down('Shift');
      await page.keyboard.down(key);
      let at = await game(page, 'passes');
      await untilFrame(page, at + 2, 'passes');
      const down = await page.evaluate((c) => window.Module._page_key_down(c), stored);
      await page.keyboard.up(key);
      if (numLock)
        await page.keyboard.up('Shift');
      at = await game(page, 'passes');
      await untilFrame(page, at + 2, 'passes');
      const up = await page.evaluate((c) => window.Module._page_key_down(c), stored);
      if (down !== 1 || up !== 0)
        wrong.push(`${stored} ${key}: held ${down}, released ${up}`);
    }
    check(wrong.length === 0, `each key is read as its stored code: ${wrong.join('; ')}`);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },

  async 'a gamepad the browser shows is read: its stick and START'(browser, url) {
    const errors = [];
    // A gamepad of the standard layout, shown to the page only once the
    // test connects it (as a browser does after its first button press).
    const page = await openPage(browser, url, errors, (p) => p.evaluateOnNewDocument(() => {
      const pad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                    axes: [0, 0, 0, 0], buttons: [] };
      for (let i = 0; i < 17; i++)
        pad.buttons.push({ pressed: false, touched: false, value: 0 });
      window.testPad = pad;
      window.testPadShown = false;
      navigator.getGamepads = () => [window.testPadShown ? pad : null, null, null, null];
    }));
    await untilFrame(page, 30);
    const setPad = (what) => page.evaluate((w) => {
      const pad = window.testPad;
      if (w.axes)
        pad.axes = w.axes;
      for (const [b, on] of w.buttons || [])
        pad.buttons[b] = { pressed: on, touched: on, value: on ? 1 : 0 };
      if (w.connect) {
        window.testPadShown = true;
        const e = new Event('gamepadconnected');
        e.gamepad = pad;
        window.dispatchEvent(e);
      }
    }, what);
    await setPad({ axes: [-1, 0, 0, 0] });
    check(await game(page, 'direction') === 0, 'no gamepad is read before the browser shows it');
    await setPad({ connect: true });
    const stick = [];
    for (const [axes, want] of [[[-1, 0], -1], [[1, 0], 1], [[0, -1], -3], [[0, 1], 3], [[0.005, -0.005], 0]]) {
      await setPad({ axes: [...axes, 0, 0] });
      const got = await game(page, 'direction');
      if (got !== want)
        stick.push(`${axes}: ${got}`);
    }
    check(stick.length === 0, `the stick steers: ${stick.join('; ')}`);
    await setPad({ axes: [0, 0, 0, 0] });
    // START is button 8 or 7, as on the desktop: twice, from the attract
    // sequence to the title screen and then a game.
    for (let i = 0; i < 2; i++) {
      await setPad({ buttons: [[8, true]] });
      const at = await game(page, 'passes');
      await untilFrame(page, at + 3, 'passes');
      await setPad({ buttons: [[8, false]] });
      await untilFrame(page, at + 6, 'passes');
    }
    await untilMode(page, Mode.Play);
    check(errors.length === 0, `no page error: ${errors.join('; ')}`);
    await page.close();
  },

  async 'settings: a key and an option changed in the form are saved, kept and obeyed'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 30);
    await page.click('#settings');
    check(await page.$eval('#set-4', (e) => e.value) === 'Up', 'the form shows the default up key');
    await page.click('#set-4');
    await page.keyboard.press('KeyW');
    check(await page.$eval('#set-4', (e) => e.value) === 'W', 'the up field takes W');
    await page.select('#set-0', '0');
    await page.select('#set-3', '4');
    const stored = await page.evaluate(() => window.Module.braxelStored || 0);
    await page.click('#settings-form button[type=submit]');
    check(await page.$eval('#settings-form', (e) => e.hidden), 'saving closes the form');
    // The browser keeps the files a moment after the game wrote them.
    await page.waitForFunction((n) => (window.Module.braxelStored || 0) > n, { timeout: Hang, polling: 'raf' }, stored);
    // The record as the game wrote it: up in the first key slot, music and
    // frame skip in the options block.
    const record = async () => page.evaluate(() => {
      const b = window.Module.FS.readFile('/braxel.pref');
      const v = new DataView(b.buffer, b.byteOffset, b.byteLength);
      return { length: b.length, up: v.getInt32(0, true), music: v.getInt32(0x600, true),
               frameSkip: v.getInt32(0x608, true) };
    });
    const saved = await record();
    check(saved.length === 2536 && saved.up === 119 && saved.music === 0 && saved.frameSkip === 4,
          `braxel.pref holds the settings: ${JSON.stringify(saved)}`);

    await page.reload();
    await untilFrame(page, 10);
    const kept = await record();
    check(JSON.stringify(kept) === JSON.stringify(saved), `the record survives a reload: ${JSON.stringify(kept)}`);
    await page.click('#settings');
    const shown = await page.$$eval('#settings-form [data-field]', (fs) => fs.map((f) => f.value));
    check(shown[0] === '0' && shown[3] === '4' && shown[4] === 'W', `the form shows them again: ${shown}`);
    await page.click('#settings-cancel');
    // The game reads W as up, and the arrow no more.
    const heldDirection = async (key) => {
      await page.keyboard.down(key);
      const at = await game(page, 'passes');
      await untilFrame(page, at + 2, 'passes');
      const d = await game(page, 'direction');
      await page.keyboard.up(key);
      await untilFrame(page, at + 4, 'passes');
      return d;
    };
    check(await heldDirection('KeyW') === -3, 'W steers up');
    check(await heldDirection('ArrowUp') === 0, 'the arrow no longer does');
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
