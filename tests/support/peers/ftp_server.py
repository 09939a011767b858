"""An FTP server on loopback. It prints its port and serves a folder until its input closes.

    ftp_server.py FOLDER USER PASSWORD plain|tls

It notes the name of each command that it gets in FOLDER/commands.log. With "tls" it offers explicit TLS with a
certificate of its own, FOLDER/certificate.pem, made for 127.0.0.1.
"""

import logging
import pathlib
import subprocess
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password, security = pathlib.Path(sys.argv[1]), *sys.argv[2:]
log = open(folder / "commands.log", "a", buffering=1)


class Noting:
    def pre_process_command(self, line, command, argument):
        log.write(command + "\n")
        super().pre_process_command(line, command, argument)


class Handshaking(TLS_DTPHandler):
    """A client may begin the data connection's handshake before it asks for the file, as libcurl does; the
    handler would take that for a client that has gone."""

    def readable(self):
        return self._ssl_accepting or super().readable()


if security == "tls":
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    request = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
    names = "-subj /CN=peer -addext subjectAltName=IP:127.0.0.1"
    subprocess.run([*request.split(), *names.split(), "-out", certificate, "-keyout", key],
                   check=True, capture_output=True)
    Handler = type("Handler", (Noting, TLS_FTPHandler),
                   {"certfile": str(certificate), "keyfile": str(key), "dtp_handler": Handshaking})
else:
    Handler = type("Handler", (Noting, FTPHandler), {})

logging.disable()
Handler.authorizer = DummyAuthorizer()
Handler.authorizer.add_user(user, password, str(folder))
Handler.auth_failed_timeout = 0
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
