"""Varenso's channel to LibreOffice Writer.

    writer_bridge.py SECONDS PROFILE_FOLDER SOFFICE [OPTION...]

Each line of input is a request: ["connect"], ["read", path] or ["assign", path, value]. Each is answered with
a line {"ok": ..., "text": ...} within SECONDS. A request is only ever matched against the patterns below, never
evaluated. Writer runs on a profile of its own, with macros off and the links of documents blocked, and is reached
through a pipe.
"""

import contextlib
import fcntl
import hashlib
import json
import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.document.MacroExecMode import NEVER_EXECUTE
from com.sun.star.document.UpdateDocMode import NO_UPDATE
from com.sun.star.lang import DisposedException
from com.sun.star.view import XPrintJobListener

QUOTED = r'"((?:[^"]|"")*)"'
HANDLERS = []


def handles(pattern):
    """Registers a method for the requests that match. It is given the pattern's groups, unquoted."""

    def register(method):
        HANDLERS.append((re.compile(pattern), method))
        return method

    return register


def properties(**values):
    return tuple(PropertyValue(Name=name, Value=value) for name, value in values.items())


class PrintJob(unohelper.Base, XPrintJobListener):
    """Printing raises nothing when it fails; only a listener is told."""

    def __init__(self):
        self.outcome = queue.Queue()

    def printJobEvent(self, event):
        if event.State.value != "JOB_STARTED":
            self.outcome.put(event.State.value)

    def disposing(self, event):
        self.outcome.put("JOB_ABORTED")


class Writer:
    def __init__(self, profile, command):
        # The name follows from the profile, so that a Writer left open by an earlier preview is found again.
        self.pipe = "pipe,name=varenso_" + hashlib.sha256(os.fsencode(profile)).hexdigest()[:16] + ";urp;"
        self.command = [*command, "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
                        "--accept=" + self.pipe, "--nologo", "--nodefault", "--norestore", "--nolockcheck"]
        os.makedirs(profile, exist_ok=True)
        self.running_mark = os.path.join(profile, "running")
        self.process = None
        self.context = None
        self.desktop = None
        self.visible = False
        self.opened = None

    def service(self, name):
        return self.context.ServiceManager.createInstanceWithContext(name, self.context)

    def reach(self):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        try:
            self.context = resolver.resolve(f"uno:{self.pipe}StarOffice.ComponentContext")
            self.desktop = self.service("com.sun.star.frame.Desktop")
        except (NoConnectException, DisposedException):
            return False
        return True

    def start(self):
        # Writer inherits a lock on the mark, by which a later bridge can tell when it has ended.
        with open(self.running_mark, "w") as mark:
            fcntl.flock(mark, fcntl.LOCK_SH)
            self.process = subprocess.Popen(self.command, start_new_session=True, stdin=subprocess.DEVNULL,
                                            stdout=mark, stderr=subprocess.DEVNULL)

    def await_end(self):
        with open(self.running_mark, "w") as mark:
            for _ in range(100):
                with contextlib.suppress(BlockingIOError):
                    return fcntl.flock(mark, fcntl.LOCK_EX | fcntl.LOCK_NB)
                time.sleep(0.1)

    def kill(self):
        """Ends a Writer that hangs, but only one that we started: another may hold the clerk's work."""
        if self.process and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)

    @property
    def document(self):
        """The active document is the one that we opened, whichever window the clerk has clicked on since."""
        if self.opened is None:
            raise RuntimeError("nenhum documento aberto")
        return self.opened

    @handles("connect")
    def connect(self):
        starts = 0
        while not self.reach():
            # A start ends at once while the previous Writer is still closing.
            if self.process is None or self.process.poll() is not None:
                if (starts := starts + 1) > 5:
                    raise RuntimeError("o programa terminou ao ser iniciado")
                self.start()
            time.sleep(0.2)
        self.keep_links_out()

    def keep_links_out(self):
        """A model may link to pictures and objects on the web: they are never fetched, so that their sender does
        not learn when and where a contract is made, and no silent server can hold the merge. Set on every
        connection, since the Writer found may be one that the clerk has been using since an earlier preview."""
        self.update("/org.openoffice.Office.Common/Security/Scripting", BlockUntrustedRefererLinks=True)
        # The block does not reach the pictures of .DOC fields, which are fetched as the file is read. Every
        # fetch goes to a proxy that is not there, then, and fails at once: port 1 of this computer is one that
        # only the system may open, so no user of it can listen there for what a model links to.
        nowhere = {"Name": "127.0.0.1", "Port": 1}
        self.update("/org.openoffice.Inet/Settings", ooInetProxyType=1, ooInetNoProxy="",
                    **{f"ooInet{scheme}Proxy{part}": value for scheme in ("HTTP", "HTTPS", "FTP")
                       for part, value in nowhere.items()})

    def update(self, nodepath, **values):
        settings = self.service("com.sun.star.configuration.ConfigurationProvider").createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationUpdateAccess", properties(nodepath=nodepath))
        for name, value in values.items():
            settings.replaceByName(name, value)
        settings.commitChanges()

    @handles(r"read Application\.Version")
    def version(self):
        product = self.service("com.sun.star.configuration.ConfigurationProvider").createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationAccess", properties(nodepath="/org.openoffice.Setup/Product"))
        return product.getByName("ooSetupVersion")

    @handles(r"read Application\.Activate")
    def activate(self):
        if self.opened and self.visible:
            self.opened.CurrentController.Frame.ContainerWindow.toFront()

    @handles(r"assign Visible ([01])")
    def show(self, flag):
        self.visible = flag == "1"
        if self.opened:
            self.opened.CurrentController.Frame.ContainerWindow.setVisible(self.visible)

    @handles(rf"read Documents\.Open\({QUOTED},0,([01])(?:,0,{QUOTED})?\)")
    def open(self, path, read_only, password):
        self.opened = None
        options = properties(Hidden=not self.visible, ReadOnly=read_only == "1", MacroExecutionMode=NEVER_EXECUTE,
                             UpdateDocMode=NO_UPDATE, PickListEntry=False,
                             **({"Password": password} if password else {}))
        document = self.desktop.loadComponentFromURL(uno.systemPathToFileUrl(path), "_blank", 0, options)
        if document and not document.supportsService("com.sun.star.text.TextDocument"):
            document.close(True)
            document = None
        if not document:
            raise RuntimeError("o arquivo não é um documento de texto legível")
        self.opened = document
        self.activate()

    @handles(r"read Documents\.Count")
    def count(self):
        return sum(hasattr(component, "getURL") for component in self.desktop.Components)

    @handles(rf"read ActiveDocument\.Content\.Find\.Execute\({QUOTED},0,0,0,0,0,1,1,0,{QUOTED},2\)")
    def replace(self, find, text):
        search = self.document.createSearchDescriptor()
        search.SearchString = find
        places = list(self.document.findAll(search))
        for place in places:
            place.String = text
        return -1 if places else 0

    @handles(r"assign ActiveWindow\.ActivePane\.View\.Type [13]")
    def show_pages(self):
        """Writer's normal view is its print layout."""
        self.document.CurrentController.ViewSettings.ShowOnlineLayout = False
        self.activate()

    @handles(r"read Application\.ActiveDocument\.PrintOut\(0,0,0,,,,,([1-9]\d{0,2}),,,0,1,,\)")
    def print(self, copies):
        job = PrintJob()
        self.document.addPrintJobListener(job)
        self.document.print(properties(CopyCount=int(copies), Collate=True, Wait=True))
        outcome = job.outcome.get()
        self.document.removePrintJobListener(job)
        if outcome not in ("JOB_SPOOLED", "JOB_COMPLETED"):
            raise RuntimeError("a impressora não aceitou o documento")

    @handles(r"read ActiveDocument\.Close\(0\)")
    def close(self):
        self.document.close(True)
        self.opened = None

    @handles("read Quit")
    def quit(self):
        with contextlib.suppress(DisposedException):
            if not self.desktop.terminate():
                raise RuntimeError("o programa recusou-se a terminar")
        self.await_end()


def answer(ok, text):
    print(json.dumps({"ok": ok, "text": "" if text is None else str(text)}), flush=True)


def serve(writer, request):
    for pattern, method in HANDLERS:
        if match := pattern.fullmatch(request):
            try:
                return True, method(writer, *(group.replace('""', '"') for group in match.groups("")))
            except Exception as error:
                return False, str(error).strip() or type(error).__name__
    return False, "not supported"


def main(seconds, profile, *command):
    writer = Writer(profile, command)

    def give_up():
        writer.kill()
        answer(False, "o programa não respondeu a tempo")
        os._exit(1)

    for line in sys.stdin.buffer:
        watchdog = threading.Timer(int(seconds), give_up)
        watchdog.start()
        result = serve(writer, " ".join(json.loads(line)))
        watchdog.cancel()
        answer(*result)


main(*sys.argv[1:])
