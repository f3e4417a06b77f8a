// The web build in Debian's headless Chromium, served from 127.0.0.1 as a
// static host serves it: the menu, the dialogs, a campaign steered with real
// key events, the music, the play directory on IndexedDB, recordings played
// and made, and bad input. Usage:
//   node page_test.js SITE LINUX_REPLAY WORK   (WORK: a directory for downloads and figures)
'use strict';
const fs = require('fs');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');
const {serve} = require('./static_server.js');

const [site, linuxReplay, work] = process.argv.slice(2).map((p) => path.resolve(p));
const repoTests = path.resolve(__dirname, '..');
const failures = [];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `condition` until it holds, for at most `seconds`.
async function waitFor(seconds, condition) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await condition()) return true;
    if (Date.now() > end) return false;
    await sleep(100);
  }
}

// ZORVEX_WEB_TEST_ONLY=REGEX runs only the checks whose names match.
const only = process.env.ZORVEX_WEB_TEST_ONLY ? new RegExp(process.env.ZORVEX_WEB_TEST_ONLY) : null;
async function check(name, body) {
  if (only && !only.test(name)) return;
  const started = Date.now();
  const took = () => `(${((Date.now() - started) / 1000).toFixed(1)} s)`;
  try {
    await body();
    console.log(`ok: ${name} ${took()}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAIL: ${name} ${took()}: ${error.message}`);
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}

// A page of the site with its console kept, downloads going to `downloads`.
// `takeAway` names what the browser lacks: 'indexedDB' or 'WebAssembly'.
async function openPage(browser, server, query, downloads, takeAway) {
  const page = await browser.newPage();
  if (takeAway) await page.evaluateOnNewDocument((name) => Object.defineProperty(window, name, {value: undefined}), takeAway);
  await page.setViewport({width: 1400, height: 1000});
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push('pageerror: ' + error.message));
  if (downloads) {
    fs.mkdirSync(downloads, {recursive: true});
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  }
  page.opened = Date.now();
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html${query}`);
  return page;
}

// The canvas's pixels (of the rectangle x, y, width, height when given) as a
// string of RGBA bytes in base64, or null while they are all black.
const canvasPixels = (page, area) => page.evaluate((area) => {
  const canvas = document.getElementById('canvas');
  const [x, y, width, height] = area || [0, 0, canvas.width, canvas.height];
  const copy = document.createElement('canvas');
  copy.width = width;
  copy.height = height;
  const context = copy.getContext('2d');
  context.drawImage(canvas, x, y, width, height, 0, 0, width, height);
  const data = context.getImageData(0, 0, width, height).data;
  let lit = 0;
  for (let i = 0; i < data.length; i += 4) lit += data[i] | data[i + 1] | data[i + 2] ? 1 : 0;
  if (lit === 0) return null;
  let text = '';
  for (let i = 0; i < data.length; i += 8192) text += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
  return btoa(text);
}, area);
// The menu's panel of choices, which no ball crosses.
const MenuPanel = [210, 210, 270, 150];
const differ = async (page, before) => (await canvasPixels(page)) !== before;
const press = async (page, key, holdMs = 60) => {
  await page.keyboard.down(key);
  await sleep(holdMs);
  await page.keyboard.up(key);
};
const menuShows = async (page) => (await canvasPixels(page)) !== null;
// Where the arrow's yellow first shows in the part [x, y, width, height] of the
// page, as {x, y}; null where it does not.
const arrowIn = async (page, area) => {
  const pixels = Buffer.from((await canvasPixels(page, area)) || '', 'base64');
  for (let i = 0; i < pixels.length; i += 4)
    if (pixels[i] === 0xf7 && pixels[i + 1] === 0xbf && pixels[i + 2] === 0x10)
      return {x: area[0] + (i / 4) % area[2], y: area[1] + Math.floor(i / 4 / area[2])};
  return null;
};
const Board = [20, 18, 600, 420];

// The loudness the page's sound reaches in the next `ms`, measured on its audio graph.
const soundLevel = (page, ms) => page.evaluate((ms) => new Promise((resolve) => {
  const sdl = Module.SDL2;
  const audio = sdl && sdl.audio && sdl.audio.scriptProcessorNode;
  if (!audio) return resolve(-1);
  const analyser = sdl.audioContext.createAnalyser();
  analyser.fftSize = 2048;
  audio.connect(analyser);
  const samples = new Float32Array(analyser.fftSize);
  let peak = 0;
  const timer = setInterval(() => {
    analyser.getFloatTimeDomainData(samples);
    let sum = 0;
    for (const s of samples) sum += s * s;
    peak = Math.max(peak, Math.sqrt(sum / samples.length));
  }, 20);
  setTimeout(() => {
    clearInterval(timer);
    audio.disconnect(analyser);
    resolve(peak);
  }, ms);
}), ms);

// The Linux game in a window of a private Xvfb, started with `args` in a play
// directory holding the data, its window read (the rectangle `area`, in the form
// canvasPixels gives) until it shows `expected` or the game has had 20 s to.
// Returns how the last picture read differs from it: '' when it does not.
async function linuxPictureDifference(args, area, expected) {
  const {spawn, spawnSync} = require('child_process');
  const play = fs.mkdtempSync(path.join(work, 'linux-'));
  for (const name of fs.readdirSync(path.join(site, 'data'))) fs.copyFileSync(path.join(site, 'data', name), path.join(play, name));
  // Xvfb picks a free display itself and names it on descriptor 3.
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  let named = '';
  xvfb.stdio[3].on('data', (bytes) => (named += bytes));
  let game = null;
  try {
    expect(await waitFor(10, () => /\d+\n/.test(named)), 'no Xvfb');
    const env = {...process.env, DISPLAY: ':' + named.trim(), SDL_AUDIODRIVER: 'dummy', HOME: play, XDG_CONFIG_HOME: play};
    game = spawn(path.join(path.dirname(linuxReplay), 'zorvex'), ['--window', '--scale', '1', ...args], {cwd: play, env, stdio: 'ignore'});
    const [x, y, width, height] = area;
    let difference = 'no Linux game window';
    await waitFor(20, () => {
      const id = spawnSync('xdotool', ['search', '--name', '^Zorvex$'], {env, encoding: 'utf8'}).stdout.split('\n')[0];
      if (!id) return false;
      const rgb = spawnSync('import', ['-window', id, '-crop', `${width}x${height}+${x}+${y}`, '-depth', '8', 'rgb:-'], {env}).stdout;
      if (!rgb || rgb.length !== width * height * 3) return false;
      const rgba = Buffer.alloc(width * height * 4);
      for (let i = 0; i < width * height; ++i) {
        rgb.copy(rgba, i * 4, i * 3, i * 3 + 3);
        rgba[i * 4 + 3] = 255;
      }
      difference = pictureDifference(expected, rgba.toString('base64'));
      return !difference;
    });
    return difference;
  } finally {
    if (game) game.kill();
    xvfb.kill();
  }
}

// How two pictures of canvasPixels's form differ, in words; '' when they do not.
function pictureDifference(web, linux) {
  const a = Buffer.from(web || '', 'base64'), b = Buffer.from(linux || '', 'base64');
  if (a.length !== b.length) return `sizes ${a.length} and ${b.length}`;
  let count = 0, first = -1;
  for (let i = 0; i < a.length; i += 4)
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      if (first < 0) first = i;
      ++count;
    }
  if (!count) return '';
  return `${count} pixels differ, the first (byte ${first}) ${[...a.subarray(first, first + 3)]} here and ` +
         `${[...b.subarray(first, first + 3)]} on Linux`;
}

function linuxDigests(script) {
  const run = require('child_process').spawnSync(linuxReplay, [script], {cwd: path.join(site, 'data'), encoding: 'utf8'});
  return run.stdout.split('\n').filter(Boolean);
}

// What the page shows in its message area.
const pageMessages = (page) => page.evaluate(() => document.getElementById('messages').textContent);
// A file of the page's file system, as text, or null when it is not there.
const pageFile = (page, file) => page.evaluate((file) => {
  try {
    return new TextDecoder('latin1').decode(FS.readFile(file));
  } catch (error) {
    return null;
  }
}, file);

(async () => {
  fs.mkdirSync(work, {recursive: true});
  // Files served in place of the site's own (null: not found).
  const overrides = new Map();
  const delays = new Map();
  const server = await serve(site, overrides, delays);
  const args = ['--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.ZORVEX_CHROMIUM || '/usr/bin/chromium',
                                          headless: true, args, userDataDir: path.join(work, 'profile')});
  const figures = {};
  try {
    let page;
    await check('the menu shows', async () => {
      page = await openPage(browser, server, '', null);
      expect(await waitFor(30, () => menuShows(page)), 'the canvas stayed black: ' + page.lines.join(' | '));
      figures.firstMenuFrameMs = Date.now() - page.opened;
    });
    await check('music plays in the menu, and M stops and starts it', async () => {
      await press(page, 'Shift');
      let level = 0;
      await waitFor(10, async () => (level = await soundLevel(page, 1000)) > 0.005);
      expect(level > 0.005, `the menu is silent (level ${level})`);
      figures.menuMusicLevel = level;
      await press(page, 'KeyM');
      expect(await waitFor(10, async () => (await soundLevel(page, 500)) < 0.0005), 'M did not stop the music');
      await press(page, 'KeyM');
      expect(await waitFor(10, async () => (await soundLevel(page, 500)) > 0.005), 'M did not start the music again');
    });
    await check('the menu shows before a slow soundfont, and its music starts when the soundfont comes', async () => {
      delays.set('/soundfont/TimGM6mb.sf2', 4000);
      const slow = await openPage(browser, server, '', null);
      try {
        expect(await waitFor(30, () => menuShows(slow)), 'no menu');
        expect(Date.now() - slow.opened < 3500, 'the menu waited for the soundfont');
        expect((await soundLevel(slow, 300)) < 0.0005, 'music before its soundfont came');
        let level = 0;
        await waitFor(20, async () => (level = await soundLevel(slow, 500)) > 0.005);
        expect(level > 0.005, `no music once the soundfont came (level ${level})`);
      } finally {
        delays.clear();
        await slow.close();
      }
    });

    await check('the dialogs open, draw and close', async () => {
      await sleep(500);
      const menu = await canvasPixels(page, MenuPanel);
      // The keys that open each dialog (About from Help's second button), then those that close it.
      for (const [keys, name, closers] of [[['Digit3'], 'Top Ten', ['Enter']], [['Digit4'], 'Help', ['Enter']],
                                           [['Digit4', 'Tab', 'Enter'], 'About', ['Enter', 'Tab', 'Enter']],
                                           [['Digit2'], 'Training Options', ['Escape']]]) {
        for (const key of keys) {
          await press(page, key);
          await sleep(300);
        }
        expect(await waitFor(10, async () => (await canvasPixels(page, MenuPanel)) !== menu), `${name} did not open`);
        await page.screenshot({path: path.join(work, `dialog-${name.replace(/ /g, '-')}.png`)});
        for (const key of closers) {
          await press(page, key);
          await sleep(300);
        }
        expect(await waitFor(10, async () => (await canvasPixels(page, MenuPanel)) === menu), `${name} did not close`);
      }
    });
    if (page && !page.isClosed()) {
      await page.screenshot({path: path.join(work, 'menu.png')});
      await page.close();
    }

    await check('PrintScreen offers the page as a PNG; Alt+Enter asks for full screen', async () => {
      const downloads = path.join(work, 'shots');
      fs.rmSync(downloads, {recursive: true, force: true});
      page = await openPage(browser, server, '', downloads);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      await press(page, 'PrintScreen');
      const shot = () => fs.readdirSync(downloads).find((name) => /^zorvex-.*\.png$/.test(name));
      expect(await waitFor(20, () => shot() !== undefined), 'no picture was offered: ' + (await pageMessages(page)));
      await sleep(500);
      const png = fs.readFileSync(path.join(downloads, shot()));
      expect(png.readUInt32BE(16) === 640 && png.readUInt32BE(20) === 480, 'the picture is not the 640 x 480 page');
      await page.keyboard.down('Alt');
      await press(page, 'Enter');
      await page.keyboard.up('Alt');
      // SDL asks for full screen from the next event the player gives.
      const full = await waitFor(10, async () => {
        await press(page, 'Shift');
        return page.evaluate(() => document.fullscreenElement !== null);
      });
      expect(full, 'Alt+Enter brought no full screen');
      await page.close();
    });

    await check('a recorded campaign: steered, paused, left, and replayed on Linux', async () => {
      const downloads = path.join(work, 'record');
      fs.rmSync(downloads, {recursive: true, force: true});
      page = await openPage(browser, server, '?record=steered.txt', downloads);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      // The music off, so what is heard in play is the effects.
      await press(page, 'KeyM');
      await press(page, 'Digit1');
      await sleep(1500);
      const board = await canvasPixels(page);
      // Off the top frame, down into open ground, across, and back up: a claim.
      await press(page, 'ArrowDown', 700);
      await press(page, 'ArrowRight', 500);
      await press(page, 'ArrowUp', 1500);
      expect(await differ(page, board), 'the board never changed under the arrow keys');
      let effects = 0;
      await waitFor(10, async () => (effects = await soundLevel(page, 500)) > 0.002);
      expect(effects > 0.002, `no effect was heard in play (level ${effects})`);
      figures.playEffectsLevel = effects;
      await sleep(1000);
      await page.screenshot({path: path.join(work, 'level.png')});
      await press(page, 'KeyP');
      await sleep(500);
      const paused = await canvasPixels(page);
      await sleep(1000);
      expect((await canvasPixels(page)) === paused, 'the picture moved while paused');
      // The page hidden and shown again: the game's deactivation, kept in the recording.
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
      await sleep(300);
      await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
      await sleep(300);
      await press(page, 'Escape');
      await sleep(300);
      await press(page, 'KeyY');
      await sleep(1500);
      await press(page, 'Digit5');
      await sleep(500);
      await press(page, 'KeyY');
      const recording = path.join(downloads, 'steered.txt');
      expect(await waitFor(20, () => fs.existsSync(recording)), 'no recording was offered: ' + page.lines.join(' | '));
      await sleep(500);
      const digests = linuxDigests(recording);
      const closing = /^# digest (.*)$/m.exec(fs.readFileSync(recording, 'latin1'));
      expect(closing, 'the recording has no closing digest');
      expect(digests[digests.length - 1] === closing[1],
             `Linux ended the recording on\n${digests[digests.length - 1]}\nthe page on\n${closing[1]}`);
      expect(/ score=[1-9]/.test(closing[1]), 'the steering claimed no land: ' + closing[1]);
      const text = fs.readFileSync(recording, 'latin1');
      expect(/ activate off\n[^]* activate on\n/.test(text), 'the page losing the focus was not a deactivation');
      figures.steeredDigest = closing[1];
      await page.close();
    });

    await check('F8 offers the recording being made', async () => {
      const downloads = path.join(work, 'record-f8');
      fs.rmSync(downloads, {recursive: true, force: true});
      page = await openPage(browser, server, '?record=so-far.txt', downloads);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      await press(page, 'Digit3');
      await sleep(500);
      await press(page, 'F8');
      const recording = path.join(downloads, 'so-far.txt');
      expect(await waitFor(20, () => fs.existsSync(recording)), 'F8 offered no recording');
      await sleep(300);
      expect(/ down 3\n/.test(fs.readFileSync(recording, 'latin1')), 'the recording lacks the key pressed');
      await page.close();
    });

    await check('?play= of a Linux recording prints the digests of zorvex-replay', async () => {
      const script = path.join(repoTests, 'replays', 'pause_and_leave.txt');
      overrides.set('/test-recording.txt', fs.readFileSync(script));
      page = await openPage(browser, server, '?play=test-recording.txt', null);
      const expected = linuxDigests(script);
      const digestLines = () => page.lines.filter((line) => /^frame=/.test(line));
      expect(await waitFor(60, () => digestLines().length >= expected.length), 'the digests did not all come: ' +
             page.lines.join(' | '));
      expect(JSON.stringify(digestLines()) === JSON.stringify(expected),
             `the page printed\n${digestLines().join('\n')}\nLinux printed\n${expected.join('\n')}`);
      await page.close();
    });

    await check('the menu\'s panel and a paused level are the Linux game\'s pixels', async () => {
      page = await openPage(browser, server, '', null);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      await sleep(1000);
      const webMenu = await canvasPixels(page, MenuPanel);
      await page.close();
      const menuDifference = await linuxPictureDifference([], MenuPanel, webMenu);
      expect(!menuDifference, 'the menu\'s panel differs from Linux\'s: ' + menuDifference);
      // Paused from frame 43 to 200 of this recording: the same still picture on both.
      const script = path.join(repoTests, 'replays', 'pause_and_leave.txt');
      overrides.set('/paused.txt', fs.readFileSync(script));
      page = await openPage(browser, server, '?play=paused.txt', null);
      expect(await waitFor(30, () => menuShows(page)), 'no picture');
      await sleep(2000);
      const webLevel = await canvasPixels(page, [0, 0, 640, 480]);
      await page.screenshot({path: path.join(work, 'paused-level.png')});
      await page.close();
      overrides.clear();
      const levelDifference = await linuxPictureDifference(['--play', script], [0, 0, 640, 480], webLevel);
      expect(!levelDifference, 'the paused level differs from Linux\'s: ' + levelDifference);
    });

    await check('a recording dropped onto the page plays as ?play= does', async () => {
      const script = path.join(repoTests, 'replays', 'training.txt');
      page = await openPage(browser, server, '', null);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      await page.evaluate((text) => {
        const carried = new DataTransfer();
        carried.items.add(new File([text], 'training.txt'));
        document.dispatchEvent(new DragEvent('drop', {dataTransfer: carried, bubbles: true, cancelable: true}));
      }, fs.readFileSync(script, 'latin1'));
      const expected = linuxDigests(script);
      const digestLines = () => page.lines.filter((line) => /^frame=/.test(line));
      expect(await waitFor(60, () => digestLines().length >= expected.length), 'the dropped recording did not play: ' +
             page.lines.join(' | '));
      expect(JSON.stringify(digestLines()) === JSON.stringify(expected), 'the dropped recording printed other digests');
      await page.close();
    });

    await check('settings saved in the page are there after a reload', async () => {
      page = await openPage(browser, server, '?music-volume=40&save-settings', null);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      await page.close();
      page = await openPage(browser, server, '', null);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      const settings = await pageFile(page, '/zorvex/.config/zorvex/zorvex.conf');
      expect(settings && /music-volume = 40/.test(settings), 'the settings file holds ' + settings);
      // A damaged table in IndexedDB: the game plays on, and the table waits to be kept aside.
      await page.evaluate(() => new Promise((resolve) => {
        FS.writeFile('/zorvex/Zorvex.ten', 'damaged');
        FS.syncfs(false, resolve);
      }));
      await page.close();
    });

    await check('a high score entered in the page is in the Top Ten after a reload; the damaged table is kept', async () => {
      page = await openPage(browser, server, '', null);
      expect(await waitFor(30, () => menuShows(page)), 'no menu with a damaged table: ' + page.lines.join(' | '));
      await press(page, 'Digit1');
      await sleep(1500);
      // A small pocket off the top frame claimed first, for a score; then, until
      // the game is over, a trail from the top frame halfway down into the open, a
      // few cells towards the middle from where the arrow stood, where it waits
      // for a ball to cut it and send it back; a trail cut short is laid on
      // further. A ball's path may keep clear of a trail for good, and a claim may
      // leave the arrow on claimed ground, so an arrow that has stood unhit for a
      // while steps a short way on. The name typed each time lands in the name
      // entry once it opens.
      const towardsMiddle = (at) => (at.x < 320 ? 'ArrowRight' : 'ArrowLeft');
      const first = (await arrowIn(page, Board)) || {x: 0};
      await press(page, 'ArrowDown', 700);
      await press(page, towardsMiddle(first), 500);
      await press(page, 'ArrowUp', 1500);
      await press(page, towardsMiddle(first), 500);
      const saved = async () => (await pageFile(page, '/zorvex/Zorvex.ten.bak')) !== null;
      const started = Date.now();
      const deep = async () => ((await arrowIn(page, Board)) || {y: 0}).y >= 234;
      let last = '', stillSince = Date.now();
      const over = await waitFor(600, async () => {
        const at = await arrowIn(page, Board);
        if (at && `${at.x} ${at.y}` !== last) {
          last = `${at.x} ${at.y}`;
          stillSince = Date.now();
        }
        if (at && at.y < 198) {
          if (at.y < 30) await press(page, towardsMiddle(at), 300);
          await page.keyboard.down('ArrowDown');
          await waitFor(5, deep);
          await page.keyboard.up('ArrowDown');
          stillSince = Date.now();
        } else if (at && Date.now() - stillSince > 8000) {
          await press(page, ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'][Math.floor(Math.random() * 4)], 500);
          stillSince = Date.now();
        }
        await sleep(500);
        await page.keyboard.type('Web');
        await press(page, 'Enter');
        return saved();
      });
      figures.secondsToGameOver = (Date.now() - started) / 1000;
      expect(over, 'no name entry saved a score: ' + (await pageMessages(page)));
      await page.screenshot({path: path.join(work, 'name-entered.png')});
      expect((await pageFile(page, '/zorvex/Zorvex.ten.bak')) === 'damaged', 'the damaged table was not kept as it was');
      expect(/kept as/.test(await pageMessages(page)), 'the page did not say the table was kept aside');
      await page.close();
      page = await openPage(browser, server, '', null);
      expect(await waitFor(30, () => menuShows(page)), 'no menu');
      const table = await pageFile(page, '/zorvex/Zorvex.ten');
      expect(table && table.length === 400 && table.includes('Web'), 'the reloaded table holds no Web');
      await press(page, 'Digit3');
      await sleep(1000);
      await page.screenshot({path: path.join(work, 'top-ten-after-reload.png')});
      await page.close();
    });

    await check('bad input: a clear message on the page, no hang', async () => {
      const cases = [
        ['a missing data file', '/data/zorvex.p02', null, '', /zorvex\.p02/],
        ['a damaged data file', '/data/zorvex.p20', Buffer.from('not a picture'), '', /zorvex\.p20/],
        ['a recording not served', null, null, '?play=missing.txt', /cannot fetch missing\.txt/],
        ['a recording that cannot be read', '/bad.txt', Buffer.from('7 down Nowhere\n'), '?play=bad.txt', /bad\.txt/],
        ['an address option the browser has no use for', null, null, '?directory=/tmp', /--directory is not for/],
      ];
      for (const [name, url, bytes, query, said] of cases) {
        if (url) overrides.set(url, bytes);
        page = await openPage(browser, server, query, null);
        const shown = await waitFor(30, async () => said.test(await pageMessages(page)));
        const messages = await pageMessages(page);
        overrides.clear();
        await page.close();
        expect(shown, `${name}: the page said ${JSON.stringify(messages)}`);
      }
      page = await openPage(browser, server, '', null, 'indexedDB');
      expect(await waitFor(30, () => menuShows(page)), 'without IndexedDB no menu');
      expect(/no IndexedDB/.test(await pageMessages(page)), 'without IndexedDB the page said nothing');
      await page.close();
      page = await openPage(browser, server, '', null, 'WebAssembly');
      expect(await waitFor(30, async () => /needs a browser with WebAssembly/.test(await pageMessages(page))),
             'without WebAssembly the page said nothing');
      await page.close();
    });
  } finally {
    await browser.close();
    server.close();
    fs.writeFileSync(path.join(work, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  }
  console.log(JSON.stringify(figures));
  if (failures.length) {
    console.log(`web page tests: ${failures.length} failed: ${failures.join('; ')}`);
    process.exit(1);
  }
  console.log('web page tests passed');
})();
