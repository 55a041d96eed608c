// The module's bytes travel inside this script (-sSINGLE_FILE), so that the page works
// opened from disk. Emscripten would fetch them back as a data: address, a load the
// browser queues behind the page's own, and decode that in a loop of script: here they
// are decoded natively where the browser can, and compiled at once. A browser without
// WebAssembly rejects the module's promise, as emscripten's own loading does.
Module['instantiateWasm'] = function (imports, receive) {
  new Promise(function (resolve) {
    var bytes = Uint8Array.fromBase64
      ? Uint8Array.fromBase64(wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1))
      : getBinary(wasmBinaryFile);
    resolve(WebAssembly.instantiate(bytes, imports));
  }).then(function (result) {
    receive(result['instance'], result['module']);
  }, readyPromiseReject);
  return {};
};
