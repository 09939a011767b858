"""An SMTP server on loopback. It prints its port and serves until its input closes.

Each mail is left in the folder as NNNN.eml and, taken apart, as NNNN.json. The first word of a recipient's
address can ask for trouble: see Handler.
"""

import asyncio
import base64
import email
import email.policy
import json
import logging
import pathlib
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

folder, security, user, password = pathlib.Path(sys.argv[1]), *sys.argv[2:]


def tls_context():
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    request = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
    names = "-subj /CN=peer -addext subjectAltName=IP:127.0.0.1"
    subprocess.run([*request.split(), *names.split(), "-out", certificate, "-keyout", key],
                   check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def authenticate(server, session, envelope, mechanism, login):
    return AuthResult(success=(login.login, login.password) == (user.encode(), password.encode()), handled=False)


def layout(part):
    if not part.is_multipart():
        return part.get_content_type()
    return f"{part.get_content_subtype()}({' '.join(map(layout, part.iter_parts()))})"


def described(part):
    return {
        "type": part.get_content_type(),
        "disposition": part.get_content_disposition(),
        "name": part.get_filename(),
        "description": part["Content-Description"],
        "id": part["Content-ID"],
        "content": base64.b64encode(part.get_payload(decode=True)).decode(),
    }


def hang_up(transport):
    """As a server does when a connection has been idle too long, or has carried enough mails."""
    transport.write(b"421 4.4.2 peer closing connection\r\n")
    transport.close()


def stop_serving(listening, transport):
    """As a server that goes down: it takes no more connections, and drops the one that it has."""
    listening.close()
    transport.abort()


class Handler:
    count = 0
    listening = None

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("refuse"):
            return "550 No such user"
        if address.startswith("hold"):
            (folder / "holding").touch()
            await asyncio.Future()
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if envelope.rcpt_tos[0].startswith("drop"):
            server.transport.abort()
        if envelope.rcpt_tos[0].startswith(("drop", "stall")):
            await asyncio.Future()
        if envelope.rcpt_tos[0].startswith("slow"):
            (folder / "waiting").touch()
            while not (folder / "answer").exists():
                await asyncio.sleep(0.05)
        self.keep(session, envelope, encrypted=server.transport.get_extra_info("ssl_object") is not None)
        if envelope.rcpt_tos[0].startswith("close"):
            asyncio.get_running_loop().call_soon(hang_up, server.transport)
        if envelope.rcpt_tos[0].startswith("quit"):
            asyncio.get_running_loop().call_soon(stop_serving, self.listening, server.transport)
        return "250 OK"

    def keep(self, session, envelope, encrypted):
        self.count += 1
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        (folder / f"{self.count:04}.eml").write_bytes(envelope.content)
        unfinished = folder / "unfinished"
        unfinished.write_text(json.dumps({
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "greeting": session.host_name,
            "connection": session.peer[1],
            "encrypted": encrypted,
            "headers": dict(message.items()),
            "layout": layout(message),
            "parts": [described(part) for part in message.walk() if not part.is_multipart()],
        }))
        unfinished.rename(folder / f"{self.count:04}.json")


async def main():
    context, handler = tls_context(), Handler()
    starttls = security == "starttls"

    def connection():
        return SMTP(handler, hostname="peer", tls_context=context if starttls else None, require_starttls=starttls,
                    authenticator=authenticate, auth_required=bool(user), auth_require_tls=starttls)

    loop = asyncio.get_running_loop()
    server = await loop.create_server(connection, "127.0.0.1", 0, ssl=context if security == "tls" else None)
    handler.listening = server
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(main())
