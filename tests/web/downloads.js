// Downloads: Chromium's into a folder of the test's own, and a saved file read back in any engine.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// Lets the page download into `folder`; the function returned is a promise that a
// download completes, to be taken before the click that starts it.
async function downloadsInto(page, folder) {
  const client = await page.createCDPSession();
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  // Chromium names the file before it has written it: wait for its own word that the download is complete.
  return () => new Promise((resolve, reject) => {
    const timer = setTimeout(() => { client.off('Browser.downloadProgress', seen); reject(new Error('no download completed in 10 s')); }, 10000);
    function seen(e) {
      if (e.state === 'inProgress') return;
      client.off('Browser.downloadProgress', seen);
      clearTimeout(timer);
      e.state === 'completed' ? resolve() : reject(new Error('download ' + e.state));
    }
    client.on('Browser.downloadProgress', seen);
  });
}

// A saved file's bytes, and the name the browser saved it under as `savedAs` (not
// enumerable, so that the bytes still compare equal to a plain Buffer).
function readSaved(file) {
  return Object.defineProperty(fs.readFileSync(file), 'savedAs', { value: path.basename(file) });
}

module.exports = { downloadsInto, readSaved };
