// The page against the desktop build: the same arithmetic, replays that
// pass between the two.
//   node web/tests/same_test.mjs SITE_DIR DESKTOP_BUILD_DIR
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { check, openPage, runCases, untilFrame } from './browser.mjs';

const site = process.argv[2] || 'build-web/site';
const desktop = path.resolve(process.argv[3] || 'build');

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
};

await runCases(site, cases);
