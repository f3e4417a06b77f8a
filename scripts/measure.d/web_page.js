// Measures the web build in Debian's headless Chromium as scripts/measure
// measures the game in a window: the time from navigation to the first menu
// frame, and the share of a core the browser's whole process tree takes over
// 20 s (after 5 s of warm-up) in SCENE: menu (music playing), quiet (menu,
// music off), play (a level in play) or paused. Usage (puppeteer-core on NODE_PATH, as tests/web/run.sh installs it):
//   node scripts/measure.d/web_page.js SITE SCENE [RUNS]
'use strict';
const fs = require('fs');
const puppeteer = require('puppeteer-core');
const {serve} = require('../../tests/web/static_server.js');
const [site, scene, runs] = [process.argv[2], process.argv[3], Number(process.argv[4] || 3)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const ticksPerSecond = 100;   // USER_HZ on Linux

// utime + stime of `pid` and every process below it, in ticks.
function treeTicks(pid) {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({pid: Number(entry), ticks: Number(fields[11]) + Number(fields[12])});
    } catch (error) {
      // gone since the listing
    }
  }
  let total = 0;
  const own = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  const ownFields = own.slice(own.lastIndexOf(')') + 2).split(' ');
  total += Number(ownFields[11]) + Number(ownFields[12]);
  const walk = (parent) => {
    for (const child of children.get(parent) || []) {
      total += child.ticks;
      walk(child.pid);
    }
  };
  walk(pid);
  return total;
}

(async () => {
  const server = await serve(site);
  for (let run = 1; run <= runs; ++run) {
    const args = ['--autoplay-policy=no-user-gesture-required', '--mute-audio'];
    if (process.getuid() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
    const page = await browser.newPage();
    await page.setViewport({width: 1400, height: 1000});
    // The first frame that puts a lit pixel on the canvas, in ms from navigation.
    await page.evaluateOnNewDocument(() => {
      const look = () => {
        const canvas = document.getElementById('canvas');
        if (canvas && canvas.width) {
          const copy = document.createElement('canvas');
          copy.width = canvas.width;
          copy.height = canvas.height;
          const context = copy.getContext('2d');
          context.drawImage(canvas, 0, 0);
          const data = context.getImageData(0, 0, copy.width, copy.height).data;
          for (let i = 0; i < data.length; i += 4)
            if (data[i] | data[i + 1] | data[i + 2]) return (window.firstMenuFrameMs = performance.now());
        }
        requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    });
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.waitForFunction(() => window.firstMenuFrameMs !== undefined, {timeout: 30000});
    const firstFrame = await page.evaluate(() => window.firstMenuFrameMs);
    if (scene === 'quiet') await page.keyboard.press('KeyM');
    if (scene === 'play' || scene === 'paused') {
      await page.keyboard.press('Digit1');
      await sleep(1500);
      await page.keyboard.down('ArrowDown');
      await sleep(200);
      await page.keyboard.up('ArrowDown');
      if (scene === 'paused') await page.keyboard.press('KeyP');
    }
    await sleep(5000);
    const pid = browser.process().pid;
    const before = treeTicks(pid);
    await sleep(20000);
    const share = (treeTicks(pid) - before) / ticksPerSecond / 20;
    console.log(`run ${run}: ${scene}: first menu frame ${firstFrame.toFixed(0)} ms, browser tree ${(100 * share).toFixed(1)}% of a core`);
    await browser.close();
  }
  server.close();
})();
