// The game's start in a browser page, run before main: its command line from
// the page's address, its play directory on IndexedDB, its data files, fonts
// and soundfont fetched from beside the page into the in-memory file system.
// The page (index.html) gives Module.canvas and Module.page, whose calls show
// messages and offer files for download.
var zorvexPage = Module.page || {
    message: function(text) {},
    offerDownload: function(name, bytes, type) {},
    closed: function(status) {},
};
var ZorvexPlayDirectory = '/zorvex';
var ZorvexDataFolder = '/data';
var ZorvexRecordings = '/recordings';
var ZorvexPictures = '/pictures';
// Address parameters the browser has no use for: the page's own folders stand in for them.
var ZorvexRefusedOptions = {directory: 'the play directory is kept in the browser', data: 'the data come with the page'};

// The command line from the address: ?scale=2&window gives --scale 2 --window.
// Returns the arguments and the recording to fetch, or null when one is refused.
function zorvexArguments(search) {
    var args = ['--data', ZorvexDataFolder];
    var fetches = [];
    var recordName = null;
    var refused = false;
    new URLSearchParams(search).forEach(function(value, name) {
        if (ZorvexRefusedOptions[name]) {
            zorvexPage.message('zorvex: --' + name + ' is not for the browser: ' + ZorvexRefusedOptions[name]);
            refused = true;
        } else if (name === 'play') {
            var file = ZorvexRecordings + '/' + value.replace(/^.*[\/:]/, '');
            // A recording dropped onto the page was kept for this load by the page.
            var dropped = /^dropped:/.test(value) ? sessionStorage.getItem('zorvex-dropped') : null;
            fetches.push({url: value, path: file, required: true, text: dropped});
            args.push('--play', file);
        } else if (name === 'record') {
            recordName = value || 'zorvex-recording.txt';
            args.push('--record', ZorvexRecordings + '/' + recordName.replace(/^.*\//, ''));
        } else {
            args.push('--' + name);
            if (value !== '') args.push(value);
        }
    });
    // The page scales the picture itself: the game draws it at 1x unless the address asks.
    if (!new URLSearchParams(search).has('scale')) args.push('--scale', '1');
    return refused ? null : {args: args, fetches: fetches, recordName: recordName};
}

var zorvexStart = zorvexArguments(typeof location !== 'undefined' ? location.search : '');
// A page runs in a window: full screen is the player's to ask for (Alt+Enter, F11).
Module.arguments = zorvexStart ? ['--window'].concat(zorvexStart.args) : ['--help'];

// Every file the game reads, fetched at once; all but the soundfont before its first frame.
function zorvexFiles() {
    var files = [];
    for (var n = 1; n <= 20; ++n) {
        var name = 'zorvex.p' + (n < 10 ? '0' : '') + n;
        files.push({url: 'data/' + name, path: ZorvexDataFolder + '/' + name});
    }
    ['LiberationSans-Regular.ttf', 'LiberationSans-Bold.ttf'].forEach(function(font) {
        files.push({url: 'fonts/' + font, path: '/fonts/' + font});
    });
    // The music starts when it has come; the menu does not wait for it.
    files.push({url: 'soundfont/TimGM6mb.sf2', path: '/usr/share/sounds/sf2/TimGM6mb.sf2', later: true});
    return files.concat(zorvexStart ? zorvexStart.fetches : []);
}

function zorvexMakeFolders(path) {
    var at = '';
    path.split('/').slice(1, -1).forEach(function(part) {
        at += '/' + part;
        if (!FS.analyzePath(at).exists) FS.mkdir(at);
    });
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
    [ZorvexDataFolder, ZorvexRecordings, ZorvexPictures, ZorvexPlayDirectory].forEach(function(folder) {
        FS.mkdir(folder);
    });
    // The settings file lives in the play directory, so it is kept with the scores.
    ENV.XDG_CONFIG_HOME = ZorvexPlayDirectory + '/.config';
    ENV.XDG_PICTURES_DIR = ZorvexPictures;
    zorvexFiles().forEach(function(file) {
        if (!file.later) addRunDependency(file.path);
        var fetched = file.text !== null && file.text !== undefined ? Promise.resolve(new Response(file.text))
                                                                   : fetch(file.url);
        fetched.then(function(response) {
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            return response.arrayBuffer();
        }).then(function(bytes) {
            zorvexMakeFolders(file.path);
            FS.writeFile(file.path, new Uint8Array(bytes));
        }).catch(function(error) {
            // The game says what it misses as it would on Linux; a recording asked for is said here.
            if (file.required) zorvexPage.message('zorvex: cannot fetch ' + file.url + ': ' + error.message);
        }).finally(function() {
            if (!file.later) removeRunDependency(file.path);
        });
    });
    // Without IndexedDB (a private window of some browsers) the scores last as long as the page.
    addRunDependency('play directory');
    var indexedDbThere = false;
    try {
        indexedDbThere = typeof indexedDB !== 'undefined' && indexedDB !== null;
    } catch (error) {
    }
    if (!indexedDbThere) {
        zorvexPage.message('zorvex: this browser keeps no files (no IndexedDB): the high scores and settings ' +
                           'last only until the page closes');
        FS.chdir(ZorvexPlayDirectory);
        removeRunDependency('play directory');
        return;
    }
    FS.mount(IDBFS, {}, ZorvexPlayDirectory);
    FS.chdir(ZorvexPlayDirectory);
    FS.syncfs(true, function(error) {
        if (error) zorvexPage.message('zorvex: cannot read the browser\'s storage (IndexedDB): ' + error);
        removeRunDependency('play directory');
    });
});

Module.print = function(line) {
    console.log(line);
};
Module.printErr = function(line) {
    console.error(line);
    zorvexPage.message(line);
    // PrintScreen's picture is offered as a download.
    var saved = /^zorvex: screenshot saved as (\/.*)$/.exec(line);
    if (saved) zorvexOffer(saved[1], 'image/png');
};

function zorvexOffer(path, type) {
    try {
        zorvexPage.offerDownload(path.replace(/^.*\//, ''), FS.readFile(path), type);
    } catch (error) {
        zorvexPage.message('zorvex: cannot offer ' + path + ': ' + error);
    }
}
// The recording made with ?record, offered at once (also on the key the page names).
Module.zorvexOfferRecording = function() {
    if (zorvexStart && zorvexStart.recordName)
        zorvexOffer(ZorvexRecordings + '/' + zorvexStart.recordName.replace(/^.*\//, ''), 'text/plain');
};
Module.onExit = function(status) {
    Module.zorvexOfferRecording();
    zorvexPage.closed(status);
};
