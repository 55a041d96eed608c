#!/usr/bin/python3
# webkit-browser.py: WebKitGTK for the page's tests, under the tests' Xvfb.
#
#   webkit-browser.py [--automation]   the browser WebKitWebDriver starts: one window a
#       session asks for, which writes to standard output each console message, each
#       request ("request URI") and each finished download ("download PATH", saved in
#       $NAZORIO_DOWNLOADS), none of which the driver itself reports.
#   webkit-browser.py --print URL OUT.pdf [SCRIPT [PAPER]]   opens URL, runs SCRIPT in it
#       when the page is ready, and prints it to OUT.pdf through WebKit's own GTK print
#       path (PAPER portrait: A4 unless given, or B5, B4 (JIS), A3; no margins of a
#       printer's own), as a user picks the paper in the print dialog; WebKitWebDriver
#       has no print command. Then writes the page's state as JSON: {"title", "number",
#       "url", "puzzle"}.
import json
import os
import sys

import gi

gi.require_version('Gtk', '3.0')
gi.require_version('WebKit2', '4.1')
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

TIMEOUT_S = 60
PAPERS = {'A4': Gtk.PAPER_NAME_A4, 'B5': 'jis_b5', 'B4': 'jis_b4', 'A3': Gtk.PAPER_NAME_A3}


def new_settings():
    settings = WebKit2.Settings()
    settings.set_enable_write_console_messages_to_stdout(True)
    settings.set_allow_file_access_from_file_urls(True)
    return settings


def say(line):
    print(line, flush=True)


def show(view):
    window = Gtk.Window()
    window.set_default_size(1024, 768)
    window.add(view)
    window.show_all()
    view.connect('close', lambda v: window.destroy())
    view.connect('resource-load-started', lambda v, resource, request: say('request ' + request.get_uri()))
    return view


def automation():
    context = WebKit2.WebContext.get_default()
    context.set_automation_allowed(True)
    # Each tab loads as on a first visit: what an earlier tab left in the cache would be
    # served with no request to report.
    context.set_cache_model(WebKit2.CacheModel.DOCUMENT_VIEWER)
    settings = new_settings()
    downloads = os.environ.get('NAZORIO_DOWNLOADS', GLib.get_tmp_dir())

    def destination(download, name):
        download.set_destination(GLib.filename_to_uri(os.path.join(downloads, name), None))
        return True

    def download_started(context, download):
        download.set_allow_overwrite(True)
        download.connect('decide-destination', destination)
        download.connect('finished', lambda d: say('download ' + GLib.filename_from_uri(d.get_destination())[0]))

    def started(context, session):
        info = WebKit2.ApplicationInfo()
        info.set_name('nazorio-webkit')
        info.set_version(WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version())
        session.set_application_info(info)
        session.connect('create-web-view', lambda s: show(WebKit2.WebView(
            web_context=context, settings=settings, is_controlled_by_automation=True)))

    context.connect('automation-started', started)
    context.connect('download-started', download_started)
    Gtk.main()


def print_to_pdf(url, out, script, paper):
    failure = []
    result = {}

    def fail(message):
        failure.append(message)
        Gtk.main_quit()

    def evaluate(view, source, then):
        def done(v, task):
            try:
                value = v.evaluate_javascript_finish(task)
                then(None if value.is_null() or value.is_undefined() else value.to_string())
            except GLib.Error as e:
                fail('script failed: ' + e.message)
        view.evaluate_javascript(source, -1, None, None, None, done)

    def print_page(view):
        settings = Gtk.PrintSettings()
        settings.set_printer('Print to File')
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_FILE_FORMAT, 'pdf')
        settings.set(Gtk.PRINT_SETTINGS_OUTPUT_URI, GLib.filename_to_uri(out, None))
        setup = Gtk.PageSetup()
        setup.set_paper_size(Gtk.PaperSize.new(PAPERS[paper]))
        setup.set_orientation(Gtk.PageOrientation.PORTRAIT)
        for side in ('top', 'bottom', 'left', 'right'):
            getattr(setup, 'set_' + side + '_margin')(0, Gtk.Unit.MM)
        operation = WebKit2.PrintOperation.new(view)
        operation.set_print_settings(settings)
        operation.set_page_setup(setup)
        operation.connect('failed', lambda op, error: fail('print failed: ' + error.message))
        operation.connect('finished', lambda op: GLib.idle_add(read_state, view))
        operation.print_()

    # WebKit may tell the page 'afterprint' after the print operation has finished: the
    # state is read once the page has had it (the listener was added after the page's own).
    def read_state(view):
        def seen(value):
            if value != '1' and tries[0] <= 400:
                tries[0] += 1
                GLib.timeout_add(10, read_state, view)
                return
            source = ('(() => { const state = {};'
                      ' document.dispatchEvent(new CustomEvent("nazorio-state", {detail: state}));'
                      ' return JSON.stringify({title: document.title, number: document.getElementById("number").value,'
                      ' url: location.href, puzzle: state.puzzle}); })()')
            evaluate(view, source, lambda text: (result.update(json.loads(text)), Gtk.main_quit()))
        evaluate(view, 'window.__nazorioAfterPrint ? "1" : ""', seen)
        return False

    tries = [0]

    def wait_ready(view):
        def seen(value):
            if value == '1':
                listen = 'addEventListener("afterprint", () => { window.__nazorioAfterPrint = true; }), '
                evaluate(view, listen + '(' + script + ')(), ""', lambda ignored: (tries.__setitem__(0, 0), print_page(view)))
            elif tries[0] > 400:
                fail('the page never became ready')
            else:
                tries[0] += 1
                GLib.timeout_add(50, wait_ready, view)
        evaluate(view, 'document.documentElement.dataset.ready || ""', seen)
        return False

    view = show(WebKit2.WebView(settings=new_settings()))
    view.connect('load-changed', lambda v, event: event == WebKit2.LoadEvent.FINISHED and wait_ready(v))
    view.connect('load-failed', lambda v, e, u, error: fail('load failed: ' + error.message) or True)
    GLib.timeout_add_seconds(TIMEOUT_S, lambda: fail('no print in %d s' % TIMEOUT_S))
    view.load_uri(url)
    Gtk.main()
    if failure:
        print('webkit-browser: ' + failure[0], file=sys.stderr)
        sys.exit(1)
    say(json.dumps(result, ensure_ascii=False))


if len(sys.argv) >= 4 and sys.argv[1] == '--print':
    print_to_pdf(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else '() => {}',
                 sys.argv[5] if len(sys.argv) > 5 else 'A4')
else:
    automation()
