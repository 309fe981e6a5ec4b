// The game's own work per frame in the page: the main thread's time for
// each pass of the page's frame loop (the game's logic, its drawing through
// the GL emulation, the viewer), while a replay recorded on the desktop
// plays in the page at the game's pace; prints the median, p99 and
// longest. A measurement, not a test.
//   node web/bench/frame_cost.mjs SITE_DIR REPLAY
import fs from 'node:fs';
import { Hang, check, openPage, runCases, untilFrame } from '../tests/browser.mjs';

const [site, replay] = process.argv.slice(2);

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

await runCases(site, {
  async 'frame cost while a replay plays'(browser, url) {
    const errors = [];
    const page = await openPage(browser, url, errors);
    await untilFrame(page, 30);
    const refused = await page.evaluate((bytes) => window.Module.braxelWatchReplay(new Uint8Array(bytes)),
                                        Array.from(fs.readFileSync(replay)));
    check(refused === 0, `the replay opens (${refused})`);
    const from = await page.evaluate(() => window.Module._page_passes_timed());
    await page.waitForFunction(() => window.Module._page_replay_over() === 1, { timeout: 20 * Hang, polling: 1000 });
    const to = await page.evaluate(() => window.Module._page_passes_timed());
    const costs = await page.evaluate((a, b) => {
      const out = [];
      for (let n = Math.max(a, b - 8192); n < b; n++)
        out.push(window.Module._page_pass_cost(n));
      return out;
    }, from, to);
    costs.sort((a, b) => a - b);
    const mean = costs.reduce((a, b) => a + b, 0) / costs.length;
    console.log(`passes ${costs.length}: median ${percentile(costs, 0.5).toFixed(2)} ms, ` +
                `p99 ${percentile(costs, 0.99).toFixed(2)} ms, longest ${costs[costs.length - 1].toFixed(2)} ms, ` +
                `mean ${mean.toFixed(2)} ms`);
    await page.close();
  },
});
