// Writes COUNT random-play replay scripts into DIR: a campaign or a training
// game started, then keys pressed and released at random frames, from a
// seeded generator so every run plays the same games. Usage: node random_scripts.js DIR COUNT
'use strict';
const fs = require('fs');
const path = require('path');
const [folder, count] = [process.argv[2], Number(process.argv[3] || 4)];
const Keys = ['Left', 'Right', 'Up', 'Down', 'Left', 'Right', 'Up', 'Down', 'P', 'Other', 'S'];

// A small generator of its own (xorshift32): the same numbers under every node.
function generator(seed) {
  let state = seed >>> 0 || 1;
  return (limit) => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state % limit;
  };
}

fs.mkdirSync(folder, {recursive: true});
for (let n = 0; n < count; ++n) {
  const random = generator(0x5eed + n * 7919);
  const lines = [`# random play ${n}`];
  const training = n % 2 === 1;
  if (training) lines.push('train 1 1 1');
  lines.push(`1 down ${training ? '2' : '1'}`, `2 up ${training ? '2' : '1'}`, 'name Random');
  let frame = 20;
  for (let event = 0; event < 120; ++event) {
    frame += 1 + random(40);
    const key = Keys[random(Keys.length)];
    lines.push(`${frame} down ${key}`, `${frame + 1 + random(30)} up ${key}`);
    if (event % 20 === 0) lines.push(`${frame} print`);
  }
  lines.push(`end ${frame + 100}`);
  fs.writeFileSync(path.join(folder, `random-${n}.txt`), lines.join('\n') + '\n');
}
